// Mirror, reverse and time scale on hand-built and generated motions.

#include "motion/Edits.h"

#include "GeneratedMotions.h"
#include "core/Text.h"
#include "formats/bas/RoboBasicProgram.h"
#include "formats/rsf/Rs2PsClass.h"
#include "formats/srm/SimRobotJoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace servoloom {
namespace {

using test::ExpectSameFrames;
using test::GeneratedMotions;

// Every example and a few hundred generated motions.
std::vector<Motion> PropertyMotions(int seeds) {
    std::vector<Motion> motions = test::ExampleMotions();
    EXPECT_GE(motions.size(), 4u);  // walk.rsf, bow.rsf, step.srm, wave_clip.txt
    for (Motion& motion : GeneratedMotions(seeds)) motions.push_back(std::move(motion));
    return motions;
}

using Values = std::array<std::optional<double>, kChannelCount>;

// The 24 values of four "MOVE G6x,v,..." rows, in whatever group order.
Values PoseOfRows(std::string_view rows) {
    Values pose{};
    for (std::string_view row : Split(rows, kCRLF)) {
        if (row.empty()) continue;
        const int group = row[std::string_view("MOVE G6").size()] - 'A';
        const auto fields = Split(row, ',');
        for (int i = 0; i < 6; ++i) pose[group * 6 + i] = ReadNumber(fields[static_cast<std::size_t>(i) + 1]);
    }
    return pose;
}

// The standard-pose rows the program frame writes for direction bits `dir`.
Values StandardPoseFor(const MotorSwitches& dir) {
    ConvOptions options;
    options.mDir = dir;
    return PoseOfRows(Rs2PsClass::FromText("", options).MakeStandardPose());
}

Values ToValues(const std::array<int, kChannelCount>& servos) {
    Values values{};
    for (int c = 0; c < kChannelCount; ++c) values[c] = servos[c];
    return values;
}

Motion OneFrame(MotionFormat format, const Values& values) {
    Motion motion;
    motion.format = format;
    MotionFrame frame;
    frame.values = values;
    frame.line = 1;
    motion.frames.push_back(frame);
    return motion;
}

MotionFrame FrameAt(double time, double channel0, int line, int speed = 0) {
    MotionFrame frame;
    frame.time = time;
    frame.line = line;
    frame.speed = speed;
    for (auto& value : frame.values) value = 100.0;
    frame.values[0] = channel0;
    return frame;
}

TEST(MotionMirror, TheStandardPoseOfEveryFormatMirrorsToItself) {
    const MotorSwitches simulatorBits = *MotorPreset(11);
    const MotorSwitches roboBasicBits = *MotorPreset(10);
    struct Case {
        const char* what;
        MotionFormat format;
        Values pose;
    };
    const Case cases[] = {
        // The program frame's table is the pose for servos with DIR 1, the
        // simulator's direction bits.
        {"Programming Simulator", MotionFormat::ProgramSimulator, StandardPoseFor(simulatorBits)},
        // roboScript values use roboBASIC's default bits (rs2ps inverts the others).
        {"roboScript", MotionFormat::RoboScript, StandardPoseFor(roboBasicBits)},
        {"clip", MotionFormat::RoboBasicClip, PoseOfRows(kSimRobotStandardPoseRows)},
        {"program", MotionFormat::RoboBasicProgram, PoseOfRows(kSimRobotStandardPoseRows)},
        {".srm", MotionFormat::SimRobot, ToValues(kSimRobotDefaultServos)},
    };
    for (const Case& c : cases) {
        const Motion motion = OneFrame(c.format, c.pose);
        EXPECT_EQ(Mirror(motion, DefaultMirrorTable(c.format)).frames[0].values, c.pose) << c.what;
    }
    // The two families differ: each one's pose is no mirror image under the other's table.
    EXPECT_NE(Mirror(OneFrame(MotionFormat::RoboScript, StandardPoseFor(simulatorBits)),
                     DefaultMirrorTable(MotionFormat::RoboScript))
                  .frames[0]
                  .values,
              StandardPoseFor(simulatorBits));
    EXPECT_NE(Mirror(OneFrame(MotionFormat::ProgramSimulator, ToValues(kSimRobotDefaultServos)),
                     DefaultMirrorTable(MotionFormat::ProgramSimulator))
                  .frames[0]
                  .values,
              ToValues(kSimRobotDefaultServos));
}

TEST(MotionMirror, ChannelsSwapPositionByPositionWithTheSignOfTheirPair) {
    Values numbered{};
    for (int c = 0; c < kChannelCount; ++c) numbered[c] = c;
    struct Case {
        int channel;
        double roboBasic;  // roboScript, clips, programs, .srm
        double simulator;  // Programming Simulator
    };
    const Case cases[] = {
        {0, 18, 200 - 18}, {1, 19, 200 - 19}, {4, 22, 200 - 22},
        {5, 200 - 23, 200 - 23},  // the one pair whose roboBASIC bits agree (both 0)
        {6, 12, 200 - 12}, {11, 17, 200 - 17}, {12, 6, 200 - 6}, {18, 0, 200 - 0}, {23, 200 - 5, 200 - 5},
    };
    const Values roboBasic = Mirror(OneFrame(MotionFormat::SimRobot, numbered),
                                    DefaultMirrorTable(MotionFormat::SimRobot)).frames[0].values;
    const Values simulator = Mirror(OneFrame(MotionFormat::ProgramSimulator, numbered),
                                    DefaultMirrorTable(MotionFormat::ProgramSimulator)).frames[0].values;
    for (const Case& c : cases) {
        EXPECT_EQ(roboBasic[c.channel], c.roboBasic) << "channel " << c.channel;
        EXPECT_EQ(simulator[c.channel], c.simulator) << "channel " << c.channel;
    }
}

TEST(MotionMirror, AbsentValuesMoveWithTheirChannelAndTheProfileTableWins) {
    Values values{};
    values[3] = 60.0;  // LKnee only
    const Motion motion = OneFrame(MotionFormat::RoboScript, values);
    const Values mirrored = Mirror(motion, DefaultMirrorTable(motion.format)).frames[0].values;
    EXPECT_EQ(mirrored[21], 60.0);
    EXPECT_FALSE(mirrored[3].has_value());

    // A robot whose knees reflect around 55 and whose other channels stay put;
    // a partner out of range is read as the channel itself.
    Profile profile;
    MirrorTable table{};
    for (int c = 0; c < kChannelCount; ++c) table[c] = MirrorRule{c, false, 100.0};
    table[3] = MirrorRule{21, true, 55.0};
    table[21] = MirrorRule{3, true, 55.0};
    table[7] = MirrorRule{-4, true, 100.0};
    table[8] = MirrorRule{1000, false, 100.0};
    profile.mirror = table;
    values[7] = 30.0;
    values[8] = 80.0;
    const Motion edited = ApplyEdits(OneFrame(MotionFormat::RoboScript, values), MotionEdits{true, false, 1.0}, profile);
    EXPECT_EQ(edited.frames[0].values[21], 50.0);  // 2 * 55 - 60
    EXPECT_EQ(edited.frames[0].values[7], 170.0);
    EXPECT_EQ(edited.frames[0].values[8], 80.0);
}

TEST(MotionMirror, TwiceGivesTheSameFrames) {
    for (const Motion& motion : PropertyMotions(6)) {
        const MirrorTable table = DefaultMirrorTable(motion.format);
        ExpectSameFrames(motion, Mirror(Mirror(motion, table), table), 0.0, true, motion.name);
    }
}

TEST(MotionReverse, FramesTurnRoundAndEachStepKeepsItsDuration) {
    Motion motion;
    motion.format = MotionFormat::SimRobot;
    motion.frames = {FrameAt(4, 10, 1), FrameAt(14, 20, 2, 3), FrameAt(34, 30, 3, 5), FrameAt(64, 40, 4, 1)};
    const Motion reversed = Reverse(motion);
    // Steps of 10, 20 and 30 frames play as 30, 20, 10; a step's SPEED moves with it.
    const struct {
        double time, channel0;
        int line, speed;
    } expected[] = {{4, 40, 4, 0}, {34, 30, 3, 1}, {54, 20, 2, 5}, {64, 10, 1, 3}};
    ASSERT_EQ(reversed.frames.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(reversed.frames[i].time, expected[i].time) << i;
        EXPECT_EQ(reversed.frames[i].values[0], expected[i].channel0) << i;
        EXPECT_EQ(reversed.frames[i].line, expected[i].line) << i;
        EXPECT_EQ(reversed.frames[i].speed, expected[i].speed) << i;
    }
}

TEST(MotionReverse, AStartingPoseStaysFirstWithTheFirstStepsDuration) {
    Motion motion;
    motion.format = MotionFormat::RoboScript;
    motion.frames = {FrameAt(0, 100, 0), FrameAt(5, 20, 4, 3), FrameAt(15, 30, 6, 5), FrameAt(40, 40, 8, 1)};
    const Motion reversed = Reverse(motion);
    const struct {
        double time, channel0;
        int line;
    } expected[] = {{0, 100, 0}, {5, 40, 8}, {30, 30, 6}, {40, 20, 4}};
    ASSERT_EQ(reversed.frames.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(reversed.frames[i].time, expected[i].time) << i;
        EXPECT_EQ(reversed.frames[i].values[0], expected[i].channel0) << i;
        EXPECT_EQ(reversed.frames[i].line, expected[i].line) << i;
    }
    // Nothing to turn round: the motion as it is.
    Motion single;
    single.frames = {FrameAt(0, 100, 0), FrameAt(9, 50, 2)};
    ExpectSameFrames(single, Reverse(single), 0.0, true, "start and one frame");
    ExpectSameFrames(Motion{}, Reverse(Motion{}), 0.0, true, "empty");
}

TEST(MotionReverse, TwiceGivesTheSameFrames) {
    for (const Motion& motion : PropertyMotions(6)) {
        // Fractional times go through two subtractions: a few ulps of drift.
        ExpectSameFrames(motion, Reverse(Reverse(motion)), 1e-9, true, motion.name);
    }
}

TEST(MotionTimeScale, EveryIntervalIsScaledAndSpeedsAreRewritten) {
    Motion motion;
    // From a script's starting pose (every servo at 100), a move of largest
    // step 50 in 26 frames (SPEED 3), then a pause of 33 frames.
    motion.format = MotionFormat::RoboScript;
    motion.frames = {FrameAt(0, 100, 0), FrameAt(26, 150, 1, 3), FrameAt(59, 150, 2, 0)};
    struct Case {
        double ratio;
        double moveTime, pauseTime;
        int speed;
    };
    const Case cases[] = {
        {2.0, 52, 118, 1},     // 52 frames for a step of 50: SPEED 1
        {0.5, 13, 29.5, 7},    // 1.7172 x (13 / 50)^-1.0488 = 7.04
        {0.1, 2.6, 5.9, 15},   // faster than SPEED 15 can go: 15
        {10.0, 260, 590, 1},
    };
    for (const Case& c : cases) {
        const Motion scaled = TimeScale(motion, c.ratio);
        EXPECT_DOUBLE_EQ(scaled.frames[0].time, 0.0) << c.ratio;
        EXPECT_DOUBLE_EQ(scaled.frames[1].time, c.moveTime) << c.ratio;
        EXPECT_DOUBLE_EQ(scaled.frames[2].time, c.pauseTime) << c.ratio;
        EXPECT_EQ(scaled.frames[1].speed, c.speed) << c.ratio;
        EXPECT_EQ(scaled.frames[2].speed, 0) << c.ratio;
        EXPECT_EQ(scaled.frames[1].values, motion.frames[1].values) << c.ratio;
    }
}

TEST(MotionTimeScale, OutOfRangeRatiosAndOneChangeNothing) {
    EXPECT_TRUE(IsValidTimeScale(0.1));
    EXPECT_TRUE(IsValidTimeScale(10.0));
    Motion motion;
    motion.frames = {FrameAt(0, 100, 0), FrameAt(26, 150, 1, 9)};
    for (double ratio : {1.0, 0.0999, 10.01, -2.0, 0.0, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(IsValidTimeScale(ratio), ratio == 1.0) << ratio;
        ExpectSameFrames(motion, TimeScale(motion, ratio), 0.0, true, "ratio " + std::to_string(ratio));
    }
}

// Frame times are kept exact, so R then 1/R brings every time back up to the
// rounding of double arithmetic: within 1e-9 frames for these motions (at
// most a few thousand frames long). The timing formulas' own rounding only
// enters when a motion is written (see the export tests).
TEST(MotionTimeScale, RThenOneOverRGivesTheSameFrames) {
    for (const Motion& motion : PropertyMotions(4)) {
        for (double ratio : {0.1, 0.25, 0.7, 2.0, 3.3, 10.0}) {
            const Motion back = TimeScale(TimeScale(motion, ratio), 1.0 / ratio);
            ExpectSameFrames(motion, back, 1e-9, false, motion.name + " x" + std::to_string(ratio));
            // Speeds come from the restored intervals, whatever the ratio was.
            ExpectSameFrames(TimeScale(TimeScale(motion, 2.0), 0.5), back, 1e-9, true, motion.name);
        }
    }
}

TEST(MotionEdits, CombineMirrorThenReverseThenTimeScale) {
    const Profile profile;
    for (const Motion& motion : GeneratedMotions(2)) {
        const Motion expected = TimeScale(Reverse(Mirror(motion, DefaultMirrorTable(motion.format))), 2.0);
        ExpectSameFrames(expected, ApplyEdits(motion, MotionEdits{true, true, 2.0}, profile), 0.0, true, motion.name);
        ExpectSameFrames(motion, ApplyEdits(motion, MotionEdits{}, profile), 0.0, true, motion.name);
    }
}

}  // namespace
}  // namespace servoloom
