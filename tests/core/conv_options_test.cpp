/*
 * Pins the 24-switch motor patterns bit by bit and the options a conversion kind starts with. The
 * second test compares mDir with MotorPreset results rather than with literals, so it relies on
 * the first to fix what those bits are.
 */
#include "kinds/Kinds.h"
#include "core/ConvOptions.h"

#include <gtest/gtest.h>

namespace servoloom {
namespace {

std::string Bits(const MotorSwitches& s) {
    std::string out;
    for (bool b : s) out += b ? '1' : '0';
    return out;
}

TEST(MotorPreset, FixedPatterns) {
    EXPECT_EQ(Bits(*MotorPreset(0)), "011011000000111111100101");
    EXPECT_EQ(Bits(*MotorPreset(1)), Bits(*MotorPreset(0)));
    // Preset 10 is preset 0 with each bit inverted: 0110... becomes 1001..., so a change to one
    // pattern normally needs the mirrored change here.
    EXPECT_EQ(Bits(*MotorPreset(10)), "100100111111000000011010");
    EXPECT_EQ(Bits(*MotorPreset(11)), std::string(24, '1'));
    EXPECT_FALSE(MotorPreset(2).has_value());
    EXPECT_FALSE(MotorPreset(-1).has_value());
}

TEST(DefaultOptions, FollowTheWindowAfterChoosingAKind) {
    const ConvOptions rs = DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator);
    EXPECT_TRUE(rs.mConvSpeed);
    EXPECT_EQ(rs.mMotorSpeed, 20.0);
    EXPECT_TRUE(rs.mConvDir);
    EXPECT_EQ(rs.mMoveGroup, 0);
    EXPECT_FALSE(rs.mConvDelay);
    EXPECT_EQ(rs.mDelayRatio, 1.7);
    EXPECT_EQ(rs.mDir, *MotorPreset(0));
    EXPECT_EQ(DefaultOptionsFor(ConvType::ValuesOnly).mDir, *MotorPreset(1));
    EXPECT_EQ(DefaultOptionsFor(ConvType::ProgramSimulatorToRoboBasic).mDir, *MotorPreset(10));
}

}  // namespace
}  // namespace servoloom
