#include "motion/MotionReport.h"

#include "core/FileIo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace servoloom {
namespace {

std::string Fixture(const std::string& name) {
    const std::optional<std::string> bytes = ReadFileBytes(std::filesystem::path(SERVOLOOM_TEST_DATA) / "motion" / name);
    if (!bytes) ADD_FAILURE() << "missing fixture " << name;
    return bytes.value_or("");
}

Profile ProfileOf(const std::string& name) {
    std::vector<Diagnostic> diagnostics;
    Profile profile = ParseProfile(Fixture(name), diagnostics);
    EXPECT_TRUE(diagnostics.empty()) << name;
    return profile;
}

// A motion of frames written out by hand, one a line: times, and channel 0
// and 1's values.
Motion Frames(std::initializer_list<std::array<double, 3>> frames) {
    Motion motion;
    for (const auto& [time, v0, v1] : frames) {
        MotionFrame frame;
        frame.line = static_cast<int>(motion.frames.size()) + 1;
        frame.time = time;
        frame.values[0] = v0;
        frame.values[1] = v1;
        motion.frames.push_back(frame);
    }
    return motion;
}

// reach.rsf: from the scripts' start (every servo at 100) to the standing
// pose at SPEED 3 (largest step 70: 36 frames), WAIT 500 (16 frames), then
// the left knee from 93 to 170 at SPEED 15 (step 77: 9 frames).
TEST(MotionInfo, FormatFramesDurationAndTheRangeOfEveryChannel) {
    const MotionInfo info = DescribeMotion(ReadMotion(Fixture("reach.rsf"), "reach.rsf"));
    EXPECT_EQ(info.format, MotionFormat::ProgramSimulator);
    EXPECT_EQ(info.frames, 4u);
    EXPECT_EQ(info.duration, 36 + 16 + 9);
    ASSERT_EQ(info.channels.size(), 24u);
    EXPECT_EQ(info.channels[3].low, 93);
    EXPECT_EQ(info.channels[3].high, 170);
    EXPECT_EQ(info.channels[7].low, 30);  // the start at 100 is implied, not the file's
    EXPECT_EQ(info.channels[7].high, 30);
    EXPECT_EQ(info.channels[0].low, 100);
    EXPECT_EQ(info.channels[0].high, 100);
}

TEST(MotionInfo, AClipOfOneGroupUsesThatGroupOnly) {
    const MotionInfo info = DescribeMotion(ReadMotion("MOVE G6C,185,30,80,0,0,0\nWAIT\n", "c.txt"));
    EXPECT_EQ(info.frames, 2u);
    // The clip reader fills the other groups with the standing pose, channels
    // without a value (the three zeros among them) stay unused.
    std::vector<int> used;
    for (const ChannelRange& range : info.channels) used.push_back(range.channel);
    const std::vector<int> expected{0, 1, 2, 3, 4, 6, 7, 8, 12, 13, 14, 18, 19, 20, 21, 22};
    EXPECT_EQ(used, expected);
    EXPECT_EQ(info.channels[8].low, 185);  // channel 12
    // A clip without moves is its starting pose alone, and that is shown.
    EXPECT_EQ(DescribeMotion(ReadMotion("PTP SETON\n", "c.txt")).channels.size(), 24u);
}

TEST(MotionInfo, ChannelsWithoutValuesAreNotUsed) {
    const MotionInfo info = DescribeMotion(Frames({{0, 1, 2}, {10, 3, 4}}));
    ASSERT_EQ(info.channels.size(), 2u);
    EXPECT_EQ(info.channels[1].channel, 1);
    EXPECT_EQ(info.channels[1].low, 2);
    EXPECT_EQ(info.channels[1].high, 4);
    EXPECT_EQ(DescribeMotion(Motion{}).duration, 0);
}

TEST(MotionCheck, ReportsEveryRangeAndSpeedBreakWithItsFrameAndLine) {
    const Motion motion = ReadMotion(Fixture("reach.rsf"), "reach.rsf");
    const CheckReport failing = CheckMotion(motion, ProfileOf("knee.profile"));
    ASSERT_EQ(failing.breaks.size(), 2u);
    const LimitBreak& range = failing.breaks[0];
    EXPECT_EQ(range.frame, 3u);
    EXPECT_EQ(range.line, 8);
    EXPECT_EQ(range.time, 61);
    EXPECT_EQ(range.channel, 3);
    EXPECT_EQ(range.kind, LimitKind::AboveRange);
    EXPECT_EQ(range.value, 170);
    EXPECT_EQ(range.limit, 160);
    const LimitBreak& speed = failing.breaks[1];
    EXPECT_EQ(speed.channel, 3);
    EXPECT_EQ(speed.kind, LimitKind::TooFast);
    EXPECT_DOUBLE_EQ(speed.value, 77.0 / (9.0 / 33.0));  // 282.3 a second
    EXPECT_EQ(speed.limit, 250);
    EXPECT_FALSE(failing.Passed());

    EXPECT_TRUE(CheckMotion(motion, ProfileOf("fast.profile")).Passed());

    // The scripts' implied start, every servo at 100, is no position of the
    // file: a range that leaves out 100 is broken by the moves only.
    Profile narrow = ProfileOf("fast.profile");
    narrow.limits[7] = {20, 40};
    const CheckReport report = CheckMotion(motion, narrow);
    ASSERT_EQ(report.breaks.size(), 0u);
    narrow.limits[7] = {20, 29};
    ASSERT_EQ(CheckMotion(motion, narrow).breaks.size(), 3u);  // frames 1 to 3 hold 30
}

TEST(MotionCheck, BoundsAreAllowedAndAStepInNoTimeIsInfinitelyFast) {
    Profile profile;
    profile.limits[0] = {10, 20};
    profile.maxServoSpeed = 33;  // one unit a frame
    const struct {
        Motion motion;
        std::vector<std::pair<LimitKind, double>> breaks;  // kind and value, in order
    } cases[] = {
        {Frames({{0, 10, 0}, {10, 20, 10}}), {}},  // on the bounds, 1 unit a frame
        {Frames({{0, 9, 0}, {10, 21, 0}}), {{LimitKind::BelowRange, 9}, {LimitKind::AboveRange, 21},
                                            {LimitKind::TooFast, 12 * 3.3}}},
        {Frames({{0, 15, 0}, {0, 16, 0}}), {{LimitKind::TooFast, INFINITY}}},
        {Frames({{5, 15, 0}, {0, 15, 7}}), {{LimitKind::TooFast, INFINITY}}},  // time going back
    };
    for (const auto& c : cases) {
        const CheckReport report = CheckMotion(c.motion, profile);
        ASSERT_EQ(report.breaks.size(), c.breaks.size());
        for (std::size_t i = 0; i < c.breaks.size(); ++i) {
            EXPECT_EQ(report.breaks[i].kind, c.breaks[i].first) << i;
            EXPECT_DOUBLE_EQ(report.breaks[i].value, c.breaks[i].second) << i;
        }
    }
}

TEST(MotionDiff, PairsFramesWhenTheCountsAgree) {
    const Motion a = Frames({{0, 100, 50}, {26, 150, 50}, {59, 150, 50}});
    const Motion b = Frames({{0, 100, 50}, {29, 147, 50}, {61, 150, 58}});
    const MotionDiff diff = DiffMotions(a, b);
    EXPECT_TRUE(diff.pairedByIndex);
    EXPECT_EQ(diff.DurationDrift(), 2);
    ASSERT_TRUE(diff.largestShift.has_value());
    EXPECT_EQ(*diff.largestShift, 3);
    EXPECT_EQ(diff.shiftFrame, 1u);
    EXPECT_EQ(diff.channels[0].largest, 3);
    EXPECT_EQ(diff.channels[0].time, 26);
    EXPECT_EQ(diff.channels[0].frame, 1u);
    EXPECT_EQ(diff.channels[1].largest, 8);
    EXPECT_EQ(diff.channels[1].frame, 2u);
    EXPECT_FALSE(diff.channels[2].compared);
    EXPECT_EQ(diff.LargestDifference(), 8);
    EXPECT_TRUE(diff.Differs(7));
    EXPECT_FALSE(diff.Differs(8));
    EXPECT_FALSE(DiffMotions(a, a).Differs(0));
}

TEST(MotionDiff, ComparesPosesAtTheSameTimeWhenTheCountsDiffer) {
    // B reaches the same pose with one more frame on the way, on A's line.
    const Motion a = Frames({{0, 100, 0}, {20, 200, 0}});
    const Motion b = Frames({{0, 100, 0}, {10, 150, 0}, {20, 200, 0}});
    const MotionDiff same = DiffMotions(a, b);
    EXPECT_FALSE(same.pairedByIndex);
    EXPECT_FALSE(same.largestShift.has_value());
    EXPECT_EQ(same.channels[0].largest, 0);
    EXPECT_TRUE(same.Differs(1000));  // a frame more is a difference of its own

    // The frame only B has is off the line: it is found there.
    const Motion bent = Frames({{0, 100, 0}, {10, 170, 0}, {20, 200, 0}});
    const MotionDiff diff = DiffMotions(a, bent);
    EXPECT_EQ(diff.channels[0].largest, 20);
    EXPECT_EQ(diff.channels[0].time, 10);
    EXPECT_TRUE(diff.channels[0].inSecond);
    EXPECT_EQ(diff.channels[0].frame, 1u);
}

TEST(MotionDiff, ClipAndItsSimRobotConversionAgreeOnJointsAndTimes) {
    // A .srm motion and the same motion written as a clip read back with the
    // same frames: the clip reader starts from the standing pose, as the
    // .srm's first frame does.
    const std::string srm =
        "F0 [ Body px=0.000, py=7.657, pz=0.057, rx=-90.000, ry=-0.055, rz=90.000 ] RThigh=0.000,RKnee=38.000,"
        "RShin=0.000,RAnkle1=21.000,RAnkle2=0.000,LThigh=0.000,LKnee=38.000,LShin=0.000,LAnkle1=21.000,"
        "LAnkle2=0.000,LShoulder=0.000,LUpperArm=-70.000,LArm=-20.000,RShoulder=0.000,RUpperArm=-70.000,"
        "RArm=-20.000;\r\n"
        "F26 [ Body px=0.000, py=7.657, pz=0.057, rx=-90.000, ry=-0.055, rz=90.000 ] RThigh=0.000,RKnee=38.000,"
        "RShin=0.000,RAnkle1=21.000,RAnkle2=0.000,LThigh=0.000,LKnee=38.000,LShin=0.000,LAnkle1=21.000,"
        "LAnkle2=50.000,LShoulder=0.000,LUpperArm=-70.000,LArm=-20.000,RShoulder=0.000,RUpperArm=-70.000,"
        "RArm=-20.000;\r\n";
    const std::string clip =
        "SPEED 3\r\nMOVE G24,150,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100\r\n";
    const MotionDiff diff = DiffMotions(ReadMotion(srm, "a.srm"), ReadMotion(clip, "a.txt"));
    EXPECT_TRUE(diff.pairedByIndex);
    EXPECT_FALSE(diff.Differs(0));
    EXPECT_FALSE(diff.channels[5].compared);  // no joint, no value in the .srm
}

}  // namespace
}  // namespace servoloom
