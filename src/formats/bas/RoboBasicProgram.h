#pragma once

// The fixed frame of a complete roboBASIC program, shared by every writer of
// .bas programs, and the fixed direction and standard-pose rows of the
// SimROBOT writer.

#include "formats/Labels.h"

#include <string>
#include <string_view>

namespace servoloom {

// The whole program, every line ending in CR LF. The source name goes
// through RoboBasicNameText, the label through RoboBasicLabel. `directionRows` and
// `standardPoseRows` are four lines each, ending in CR LF; `motionBody` is
// inserted unchanged and followed by one CR LF.
std::string MakeRoboBasicProgram(std::string_view sourceName, std::string_view directionRows,
                                 std::string_view standardPoseRows, std::string_view motionLabel,
                                 std::string_view motionBody);

// The same program around a body kept elsewhere: the program is head, then
// the motion body, then tail. A writer of a large body can then encode and
// write the three without joining them first.
struct RoboBasicProgramFrame {
    std::string head;
    std::string tail;
};
RoboBasicProgramFrame MakeRoboBasicProgramFrame(std::string_view sourceName, std::string_view directionRows,
                                                std::string_view standardPoseRows, std::string_view motionLabel);

// The SimROBOT writer's rows: its robot's direction bits and standard pose
// (G6D before G6B, values right-aligned in three characters).
inline constexpr std::string_view kSimRobotDirectionRows =
    "DIR G6A,1,0,0,1,0,0\r\n"
    "DIR G6B,1,1,1,1,1,1\r\n"
    "DIR G6C,0,0,0,0,0,0\r\n"
    "DIR G6D,0,1,1,0,1,0\r\n";
inline constexpr std::string_view kSimRobotStandardPoseRows =
    "MOVE G6A,100, 76,145, 93,100,100\r\n"
    "MOVE G6D,100, 76,145, 93,100,100\r\n"
    "MOVE G6B,100, 30, 80,100,100,100\r\n"
    "MOVE G6C,100, 30, 80,100,100,100\r\n";

}  // namespace servoloom
