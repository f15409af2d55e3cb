#pragma once

// The motion of a script, roboScript or Programming Simulator, and a motion
// written as a script. Both dialects share the reading; the writing differs
// only in the MOVE line, the pause keyword and the line ends.

#include "formats/Motion.h"

#include <string>
#include <string_view>

namespace servoloom {

// Whether the bytes carry the dialect's two header lines (they are ASCII,
// so they show in the raw bytes).
bool HasRoboScriptHeaders(std::string_view bytes);
bool HasSimulatorHeaders(std::string_view bytes);

// The frames of a script's bytes: the starting pose (every servo at 100),
// then a frame a MOVE and a frame a DELAY or WAIT with a value, timed at
// the SPEED in force (3 before any). Warnings carry their lines.
Motion ReadScriptMotion(std::string_view bytes, std::string_view fileName);

// The script's Shift_JIS bytes.
// - roboScript: "This is roboScript file" CR LF, "Do not edit this
//   contents !" ended by 00 00 03, the name comment line "'" + `outputName`,
//   then SPEED, MOVE24 (values right-aligned in five characters, each
//   followed by a comma) and DELAY lines, every line after the header ended
//   by CR;
// - Programming Simulator: its two header lines, then SPEED, "MOVE G24,"
//   (each value followed by a comma) and WAIT lines, all ended by CR LF.
std::string WriteRoboScript(const Motion& motion, std::string_view outputName);
std::string WriteSimulatorScript(const Motion& motion, std::string_view outputName);

}  // namespace servoloom
