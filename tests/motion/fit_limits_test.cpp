// Fitting motions to a profile: the written motion passes check with the
// same profile, for every example and generated motion in every format it
// can be written as, and a motion that already passes is left alone.

#include "motion/FitLimits.h"

#include "GeneratedMotions.h"
#include "motion/Export.h"
#include "motion/KeyFrameEdits.h"
#include "motion/MotionReport.h"
#include "formats/srm/SimRobotTiming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace servoloom {
namespace {

Motion ReadBack(const Motion& motion, MotionFormat format) {
    const std::string name = ExportName("back", MotionEdits{}, format);
    return ReadMotion(ExportMotion(motion, format, name), name);
}

// Ranges narrower than the generated values but, as on a real robot,
// holding the poses the formats start from (a program's frame stands the
// robot up whatever the motion). The speed is one every move can keep: a
// move of fewer than 9 units takes a single frame whatever its SPEED, 8
// units in 1/33 s.
Profile Narrowed(double speed) {
    Profile profile;
    profile.maxServoSpeed = speed;
    const auto standing = StartPose(MotionFormat::RoboBasicClip);
    for (int c = 0; c < kChannelCount; ++c) {
        const double low = std::min<double>(standing[c], 100.0) - 25.0 - c % 3;
        const double high = std::max<double>(standing[c], 100.0) + 25.5 + c % 4;
        profile.limits[c] = ChannelLimit{low, high};
    }
    return profile;
}

std::vector<Motion> Inputs(int seeds) {
    std::vector<Motion> motions = test::ExampleMotions();
    EXPECT_GE(motions.size(), 4u);
    for (Motion& motion : test::GeneratedMotions(seeds)) motions.push_back(std::move(motion));
    return motions;
}

// 4 examples and 13 x 40 generated motions, each written in all five formats.
TEST(FitLimits, EveryWrittenMotionPassesCheckAfterwards) {
    const std::vector<Motion> motions = Inputs(13);
    ASSERT_GE(motions.size(), 504u);
    for (const Profile& profile : {Narrowed(300), Narrowed(1000)}) {
        for (const Motion& motion : motions) {
            for (const ExportFormat& to : ExportFormats()) {
                const std::string what = motion.name + " as " + std::string(to.word) + " at " +
                                         std::to_string(profile.maxServoSpeed);
                const FitResult fitted = FitLimits(motion, profile, to.format);
                const CheckReport report = CheckMotion(ReadBack(fitted.motion, to.format), profile);
                EXPECT_TRUE(report.Passed()) << what << ": " << report.breaks.size() << " breaks, first at frame "
                                             << (report.breaks.empty() ? 0 : report.breaks.front().frame);
                EXPECT_EQ(fitted.summary.tooFast, 0u) << what;
                EXPECT_EQ(fitted.motion.name, motion.name) << what;
            }
        }
    }
}

TEST(FitLimits, AMotionThatPassesIsLeftAsItIs) {
    Profile open;
    open.maxServoSpeed = 1e6;
    for (const Motion& motion : Inputs(3)) {
        for (const ExportFormat& to : ExportFormats()) {
            // As a file of that format holds it, passing.
            const Motion written = ReadBack(motion, to.format);
            ASSERT_TRUE(CheckMotion(written, open).Passed()) << motion.name;
            const FitResult fitted = FitLimits(written, open, to.format);
            EXPECT_FALSE(fitted.summary.Changed()) << motion.name << " as " << to.word;
            test::ExpectSameFrames(written, fitted.motion, 0, true, motion.name + " as " + std::string(to.word));
            EXPECT_EQ(ExportMotion(fitted.motion, to.format, "x"), ExportMotion(written, to.format, "x"));
        }
    }
}

TEST(FitLimits, ValuesAreClampedAndTheSummarySaysSo) {
    Motion srm;
    srm.format = MotionFormat::SimRobot;
    for (int i = 0; i < 3; ++i) {
        MotionFrame frame;
        frame.time = 100.0 * i;
        frame.line = i + 1;
        for (int c = 0; c < kChannelCount; ++c) frame.values[c] = 100;
        srm.frames.push_back(frame);
    }
    srm.frames[1].values[3] = 30;   // below 40.5 -> 41
    srm.frames[2].values[3] = 170;  // above 150.5 -> 150
    Profile profile;
    profile.maxServoSpeed = 1000;
    profile.limits[3] = ChannelLimit{40.5, 150.5};
    const FitResult fitted = FitLimits(srm, profile);
    EXPECT_EQ(fitted.summary.clamped, 2u);
    EXPECT_EQ(fitted.summary.slowed, 0u);
    EXPECT_EQ(fitted.motion.frames[1].values[3], 41);
    EXPECT_EQ(fitted.motion.frames[2].values[3], 150);
    EXPECT_TRUE(fitted.summary.Changed());
}

// A move of 45 units is slowed to the fastest SPEED that keeps 20 units a
// second in a clip; the same step in a .srm file is stretched to whole frames.
TEST(FitLimits, StepsAreSlowedJustEnoughAsTheFormatHoldsThem) {
    const auto standing = StartPose(MotionFormat::RoboBasicClip);
    Motion clip;
    clip.format = MotionFormat::RoboBasicClip;
    MotionFrame start;
    for (int c = 0; c < kChannelCount; ++c) start.values[c] = standing[c];
    clip.frames.push_back(start);
    MotionFrame raised = start;
    raised.values[7] = *start.values[7] + 45;
    raised.line = 2;
    raised.speed = 15;
    raised.time = MoveFrames(45, 15);
    clip.frames.push_back(raised);
    MotionFrame after = raised;  // a hold after it moves with it
    after.time = raised.time + 33;  // DELAY 1000, which reads back exactly
    after.line = 3;
    after.speed = 0;
    clip.frames.push_back(after);

    Profile profile;
    profile.maxServoSpeed = 20;
    const FitResult fitted = FitLimits(clip, profile);
    ASSERT_EQ(fitted.motion.frames.size(), 3u);
    // 45 units at 20 a second take 74.25 frames: SPEED 1 (74 frames) is
    // still too fast, which the summary says; SPEED 2 and up are faster.
    EXPECT_EQ(fitted.motion.frames[1].speed, 1);
    EXPECT_EQ(fitted.summary.slowed, 1u);
    EXPECT_EQ(fitted.summary.tooFast, 1u);
    profile.maxServoSpeed = 21;
    const FitResult enough = FitLimits(clip, profile);
    EXPECT_EQ(enough.motion.frames[1].speed, 1);
    EXPECT_EQ(enough.summary.tooFast, 0u);
    EXPECT_EQ(enough.motion.frames[2].time - enough.motion.frames[1].time, 33);
    EXPECT_EQ(enough.summary.addedFrames, MoveFrames(45, 1) - MoveFrames(45, 15));
    profile.maxServoSpeed = 40;
    EXPECT_EQ(FitLimits(clip, profile).motion.frames[1].speed, 2);  // 45 / (38 / 33) = 39

    Motion srm = clip;
    srm.format = MotionFormat::SimRobot;
    srm.frames.erase(srm.frames.begin());
    srm.frames[0].line = 1;
    srm.frames[0].time = 0;
    srm.frames[1].time = 1;
    srm.frames[1].values[7] = *srm.frames[0].values[7] + 45;
    srm.frames[1].values[4] = *srm.frames[0].values[4] + 20;
    profile.maxServoSpeed = 20;
    const FitResult stretched = FitLimits(srm, profile);
    ASSERT_EQ(stretched.motion.frames.size(), 2u);
    EXPECT_EQ(stretched.motion.frames[1].time, 75);  // ceil(45 x 33 / 20)
    EXPECT_EQ(stretched.summary.slowed, 1u);
}

}  // namespace
}  // namespace servoloom
