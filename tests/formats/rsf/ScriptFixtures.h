#pragma once

// Small scripts in their on-disk bytes (Shift_JIS), shared by the script
// conversion tests.

#include <string>

namespace servoloom::fixtures {

// "'歩く" (walk) in Shift_JIS.
inline const std::string kWalkCommentSjis = "'\x95\xe0\x82\xad";
inline const std::string kWalkCommentUtf8 = "'\xe6\xad\xa9\xe3\x81\x8f";

inline const std::string kRoboScriptMove =
    "MOVE24  100,   76,  145,   93,  100,  100,  100,   30,   80,  100,  100,  100,"
    "  100,  170,  120,  100,  100,  100,  100,   76,  145,  107,  100,  100,";

// A roboScript file as the robot tools write it.
inline std::string RoboScriptWalk() {
    return std::string("This is roboScript file\r\nDo not edit this contents !") + std::string("\0\0\x03", 3) +
           "'walk.rsf\r" + kWalkCommentSjis + "\rSPEED 5\r" + kRoboScriptMove + "\rDELAY 10\r";
}

inline const std::string kSimulatorMove =
    "MOVE G24,100,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100,";

// A Programming Simulator file without a name comment line.
inline std::string SimulatorWalk() {
    return "This is roboScripts file!\r\nDo not edit this contents!\r\nSPEED 2\r\n" + kSimulatorMove + "\r\nWAIT 17\r\n";
}

inline std::string EndMark() { return std::string("\0\0\x03", 3); }

}  // namespace servoloom::fixtures
