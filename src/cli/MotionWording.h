#pragma once

// The English of the warnings met while a motion is read (roboBASIC clips
// and programs, profiles), from the one table of wordings, without the
// framing the motion commands add themselves.

#include "core/Diagnostic.h"

#include <optional>
#include <string>

namespace servoloom::cli {

// The text for `diagnostic`, or nothing when its code is no warning.
std::optional<std::string> MotionWarningText(const Diagnostic& diagnostic);

}  // namespace servoloom::cli
