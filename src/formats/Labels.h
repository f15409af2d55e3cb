#pragma once

// The names Servoloom writes into the files it makes: a file name quoted
// in a comment line, and the roboBASIC label a file name gives. Every
// writer of every format takes them from here, so no name can start
// statements of its own and every label is one roboBASIC can read.

#include "core/Diagnostic.h"

#include <optional>
#include <string>
#include <string_view>

namespace servoloom {

// A file name as the program may quote it in a comment: every control
// character (C0, DEL, C1, and a carried raw byte of those codes) becomes
// "_", so that no name can end a comment or a label and start statements
// of its own.
std::string RoboBasicNameText(std::string_view name);

// Whether roboBASIC reads `label` as a label: an ASCII letter, then ASCII
// letters, digits and "_".
bool IsRoboBasicLabel(std::string_view label);

// The label written for `name` (UTF-8): every character that a label
// cannot hold becomes one "_"; a result that does not begin with a letter
// (a digit or "_" first, or nothing at all) gets "motion" in front. A
// name that already is a label is returned as it is.
std::string RoboBasicLabel(std::string_view name);

// The warning a writer gives when `name` is not a label as it stands:
// NameNotALabel with the detail "name/label written"; nothing otherwise.
std::optional<Diagnostic> LabelWarning(std::string_view name);

// The roboBASIC label a file name makes before the rule above: the name
// without its first ".srm", ".rsf" or ".bas" (letter case ignored; for
// other names, without its last extension).
std::string LabelOfFileName(std::string_view fileName);

}  // namespace servoloom
