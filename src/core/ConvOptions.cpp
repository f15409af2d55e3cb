/*
 * Turns a preset number into a full set of motor switches; 10 is computed from the pattern of 0
 * and 1, so a change to that table changes both.
 */
#include "core/ConvOptions.h"

namespace servoloom {

std::optional<MotorSwitches> MotorPreset(int preset) {
    // Rows are the four servo groups of six, channels ascending.
    static constexpr MotorSwitches kInverted{
        false, true,  true,  false, true,  true,   // 0..5
        false, false, false, false, false, false,  // 6..11
        true,  true,  true,  true,  true,  true,   // 12..17
        true,  false, false, true,  false, true,   // 18..23
    };
    switch (preset) {
    case 0:
    case 1:
        return kInverted;
    case 10: {
        MotorSwitches complement{};
        // Channel 0 is false in the table and becomes true; channel 1 goes the other way.
        for (int i = 0; i < kMotorCount; ++i) complement[i] = !kInverted[i];
        return complement;
    }
    case 11: {
        MotorSwitches all{};
        all.fill(true);
        return all;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace servoloom
