#pragma once

// The conversion kinds and the options that travel with every script
// conversion, shared by the window's controls and the command line.

#include "core/Defaults.h"

#include <array>
#include <optional>
#include <string_view>

namespace servoloom {

inline constexpr int kMotorCount = 24;
using MotorSwitches = std::array<bool, kMotorCount>;

enum class ConvType : int {
    RoboScriptToProgramSimulator = 0,
    ProgramSimulatorToRoboScript = 1,
    ProgramSimulatorToRoboBasic = 2,
    RoboBasicClipToSimRobot = 3,
    SimRobotToRoboBasicClip = 4,
    SimRobotToRoboBasic = 5,
    ValuesOnly = 6,
};

struct ConvOptions {
    bool mConvSpeed = true;
    double mMotorSpeed = kDefaultMaxServoSpeed;
    bool mConvDir = true;
    MotorSwitches mDir{};
    int mMoveGroup = 0;  // 0: "MOVE G24" output, 1: "MOVE G6" output
    bool mConvDelay = false;
    double mDelayRatio = kDefaultDelayRatio;
};

// The fixed switch patterns: 0 and 1 (the inverted motors of the two script
// dialects), 10 (the roboBASIC default direction bits), 11 (all on).
// Nothing for any other number.
std::optional<MotorSwitches> MotorPreset(int preset);

}  // namespace servoloom
