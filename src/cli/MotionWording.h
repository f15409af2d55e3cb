#pragma once

// The English of the warnings met while a motion is read (roboBASIC clips
// and programs, profiles): one wording for the motion commands and for the
// conversions that read a motion.

#include "core/Diagnostic.h"

#include <optional>
#include <string>

namespace servoloom::cli {

// The text for `diagnostic`, or nothing when its code is not a motion
// reader's.
std::optional<std::string> MotionWarningText(const Diagnostic& diagnostic);

}  // namespace servoloom::cli
