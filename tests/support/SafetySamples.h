#pragma once

// Small scripts of both dialects for the tests that check what a run leaves
// on disk: a roboScript with its end mark, a Shift_JIS comment and every
// statement the value rules touch, and a Programming Simulator script.

#include <string>

namespace servoloom::samples {

inline const std::string kMark("\0\0\x03", 3);
inline const std::string kRoboScript = "This is roboScript file\r\nDo not edit this contents !" + kMark +
                                       "'walk.rsf\r'\x95\xe0\x82\xad\rSPEED 5\rMOVE24  100,   76,\rDELAY 10\r";
inline const std::string kSimulator =
    "This is roboScripts file!\r\nDo not edit this contents!\r\nSPEED 2\r\nWAIT 10\r\n";

}  // namespace servoloom::samples
