#pragma once

// The sixteen joints of a SimROBOT frame line and the servo channels they
// drive. A joint angle of 0 is the servo value `offset`.

#include <array>
#include <string_view>

namespace servoloom {

inline constexpr int kServoCount = 24;

struct SimRobotJoint {
    std::string_view name;  // as written in a frame line
    std::string_view key;   // what a reader searches for; most carry their leading comma
    int channel;
    int offset;
};

// In the order a frame line lists them.
inline constexpr std::array<SimRobotJoint, 16> kSimRobotJoints{{
    {"RThigh", "RThigh=", 22, 100},
    {"RKnee", ",RKnee=", 21, 55},
    {"RShin", ",RShin=", 20, 145},
    {"RAnkle1", ",RAnkle1=", 19, 55},
    {"RAnkle2", ",RAnkle2=", 18, 100},
    {"LThigh", "LThigh=", 4, 100},
    {"LKnee", ",LKnee=", 3, 55},
    {"LShin", ",LShin=", 2, 145},
    {"LAnkle1", ",LAnkle1=", 1, 55},
    {"LAnkle2", ",LAnkle2=", 0, 100},
    {"LShoulder", ",LShoulder=", 6, 100},
    {"LUpperArm", ",LUpperArm=", 7, 100},
    {"LArm", ",LArm=", 8, 100},
    {"RShoulder", ",RShoulder=", 12, 100},
    {"RUpperArm", ",RUpperArm=", 13, 100},
    {"RArm", ",RArm=", 14, 100},
}};

// The servo values of a fresh frame: the robot standing.
inline constexpr std::array<int, kServoCount> kSimRobotDefaultServos{
    100, 76, 145, 93, 100, 100,  //
    100, 30, 80, 100, 100, 100,  //
    100, 30, 80, 100, 100, 100,  //
    100, 76, 145, 93, 100, 100,
};

}  // namespace servoloom
