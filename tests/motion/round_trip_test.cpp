// diff as its users run it: does a round trip through two conversions keep
// the motion?

#include "core/Conversion.h"
#include "core/FileIo.h"
#include "kinds/Kinds.h"
#include "motion/MotionReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace servoloom {
namespace {

std::string Example(const std::string& name) {
    const std::optional<std::string> bytes = ReadFileBytes(std::filesystem::path(SERVOLOOM_EXAMPLES) / name);
    if (!bytes) ADD_FAILURE() << "missing example " << name;
    return bytes.value_or("");
}

// rs2ps, then ps2rs on its output, each with its window defaults changed by
// `adjust`.
Motion RoundTrip(const std::string& roboScript, void (*adjust)(ConvOptions&), Motion* halfway = nullptr) {
    ConvOptions toSimulator = DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator);
    ConvOptions back = DefaultOptionsFor(ConvType::ProgramSimulatorToRoboScript);
    adjust(toSimulator);
    adjust(back);
    const CollectedConversion simulator =
        ConvertToString(ConvertRoboScriptToProgramSimulator, ConversionInput{roboScript, false, "walk.rsf", {}}, toSimulator);
    EXPECT_TRUE(simulator.ok());
    if (halfway != nullptr) *halfway = ReadMotion(simulator.output, "walk_QW7.rsf");
    const CollectedConversion script =
        ConvertToString(ConvertProgramSimulatorToRoboScript, ConversionInput{simulator.output, false, "walk_QW7.rsf", {}}, back);
    EXPECT_TRUE(script.ok());
    return ReadMotion(script.output, "walk_QW7_rs.rsf");
}

TEST(MotionRoundTrip, ScriptDialectsKeepTheMotionWhenNoValueIsRecomputed) {
    const Motion original = ReadMotion(Example("walk.rsf"), "walk.rsf");
    const Motion back = RoundTrip(Example("walk.rsf"), [](ConvOptions& o) {
        o.mConvSpeed = false;
        o.mConvDir = false;
        o.mConvDelay = false;
    });
    const MotionDiff diff = DiffMotions(original, back);
    EXPECT_TRUE(diff.pairedByIndex);
    EXPECT_EQ(diff.LargestDifference(), 0);
    EXPECT_EQ(*diff.largestShift, 0);
    EXPECT_FALSE(diff.Differs(0));
}

TEST(MotionRoundTrip, RecomputedSpeedsShowAsTimingDrift) {
    // SPEED 8 goes to 360 / (8 x 20) = 2.25, written 2, and comes back as
    // (360 / 20) / 2 = 9: walk.rsf's three SPEED 8 moves get faster. SPEED
    // 5 (3.6 -> 4 -> 4.5 -> 5) and 6 (3 -> 6) come back as they were.
    const Motion original = ReadMotion(Example("walk.rsf"), "walk.rsf");
    const Motion back = RoundTrip(Example("walk.rsf"), [](ConvOptions& o) { o.mConvDir = false; });
    const MotionDiff diff = DiffMotions(original, back);
    ASSERT_EQ(original.frames.size(), back.frames.size());
    for (std::size_t i = 0; i < original.frames.size(); ++i) {
        const int expected = original.frames[i].speed == 8 ? 9 : original.frames[i].speed;
        EXPECT_EQ(back.frames[i].speed, expected) << i;
    }
    EXPECT_EQ(diff.LargestDifference(), 0);
    EXPECT_LT(diff.DurationDrift(), 0);
    EXPECT_GT(*diff.largestShift, 0);
    EXPECT_TRUE(diff.Differs(0));
}

TEST(MotionRoundTrip, TheWindowDefaultsInvertTheSameMotorsThereAndBack) {
    // rs2ps and ps2rs both start from the same inverted motors: halfway the
    // values of those motors are 200 - v, and back they are v again; only
    // the SPEED drift stays.
    const Motion original = ReadMotion(Example("walk.rsf"), "walk.rsf");
    Motion halfway;
    const Motion back = RoundTrip(Example("walk.rsf"), [](ConvOptions&) {}, &halfway);
    const MotionDiff there = DiffMotions(original, halfway);
    const MotorSwitches inverted = DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator).mDir;
    for (int c = 0; c < kChannelCount; ++c) {
        double largest = 0;
        for (std::size_t i = 1; i < original.frames.size() && inverted[c]; ++i) {
            largest = std::max(largest, std::abs(200 - 2 * *original.frames[i].values[c]));
        }
        EXPECT_EQ(there.channels[c].largest, largest) << c;
    }
    EXPECT_EQ(there.channels[1].largest, 48);  // 76 -> 124 in the standing pose
    const MotionDiff diff = DiffMotions(original, back);
    EXPECT_EQ(diff.LargestDifference(), 0);
    EXPECT_TRUE(diff.Differs(0));  // the SPEED 8 moves
}

}  // namespace
}  // namespace servoloom

namespace servoloom {
namespace {

TEST(MotionWarningsInReports, TheClipConversionReportsWhatTheMotionWarnsOf) {
    const std::string clip = Example("wave_clip.txt");
    const CollectedConversion converted =
        ConvertToString(ConvertRoboBasicClipToSimRobot, ConversionInput{clip, false, "wave_clip.txt", {}}, ConvOptions{});
    EXPECT_TRUE(converted.ok());
    EXPECT_FALSE(converted.diagnostics.empty());
    EXPECT_EQ(converted.diagnostics, ReadMotion(clip, "wave_clip.txt").diagnostics);
    // Text from the clipboard has no name to make a label of.
    const CollectedConversion pasted =
        ConvertToString(ConvertRoboBasicClipToSimRobot, ConversionInput{"SPEED x\r\n", true, "", {}}, ConvOptions{});
    const std::vector<Diagnostic> expected{{DiagCode::SpeedFromVariable, Severity::Warning, "", 1, "x"}};
    EXPECT_EQ(pasted.diagnostics, expected);
}

}  // namespace
}  // namespace servoloom
