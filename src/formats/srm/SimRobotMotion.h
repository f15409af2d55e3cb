#pragma once

// The motion of a .srm file, and a motion written as one.

#include "formats/Motion.h"

#include <string>
#include <string_view>

namespace servoloom {

// Whether the first line that is not blank is a frame line ("F0 [ ...").
bool StartsWithFrameLine(std::string_view bytes);

// A frame a line that is not empty, with the line's time; the eight
// channels without a joint have no value.
Motion ReadSimRobotMotion(std::string_view bytes, std::string_view fileName);

// One frame line per frame, CR LF, the default body pose.
std::string WriteSimRobot(const Motion& motion, std::string_view outputName);

}  // namespace servoloom
