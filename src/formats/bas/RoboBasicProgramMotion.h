#pragma once

// The motion of a roboBASIC program, and a motion written as one.

#include "formats/Motion.h"

#include <string>
#include <string_view>

namespace servoloom {

// Whether any line calls a routine (GOSUB), as a program does and a clip does not.
bool CallsRoutines(std::string_view bytes);

// The program's motion, read as a clip.
Motion ReadProgramMotion(std::string_view bytes, std::string_view fileName);

// The clip inside the roboBASIC program frame with the SimROBOT writer's
// direction and standard-pose rows; the label is `outputName` without its
// first ".bas", the header quotes the motion's source name.
std::string WriteProgram(const Motion& motion, std::string_view outputName);

}  // namespace servoloom
