#pragma once

// The header lines by which the two script dialects are recognised, and the
// three bytes that end the second roboScript header line.

#include <string_view>

namespace servoloom {

inline constexpr std::string_view kRoboScriptHeader1 = "This is roboScript file";
inline constexpr std::string_view kRoboScriptHeader2 = "Do not edit this contents !";
inline constexpr std::string_view kSimulatorHeader1 = "This is roboScripts file!";
inline constexpr std::string_view kSimulatorHeader2 = "Do not edit this contents!";
inline constexpr std::string_view kEndMark{"\0\0\x03", 3};

}  // namespace servoloom
