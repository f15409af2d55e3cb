// Key-frame edits on hand-built, example and generated motions: what each
// edit changes and keeps, and the clipboard round trip.

#include "motion/KeyFrameEdits.h"

#include "GeneratedMotions.h"
#include "motion/Export.h"
#include "formats/srm/SimRobotTiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace servoloom {
namespace {

// A clip: the standing pose at line 0, then three frames 10 frames apart;
// channel 7 goes 30 -> 60 -> 60 -> 90 (the third frame holds).
Motion SmallClip() {
    const auto standing = StartPose(MotionFormat::RoboBasicClip);
    Motion motion;
    motion.format = MotionFormat::RoboBasicClip;
    MotionFrame start;
    for (int c = 0; c < kChannelCount; ++c) start.values[c] = standing[c];
    motion.frames.push_back(start);
    const double arm[] = {60, 60, 90};
    for (int i = 0; i < 3; ++i) {
        MotionFrame frame = start;
        frame.time = 10.0 * (i + 1);
        frame.line = i + 2;
        frame.speed = i == 1 ? 0 : 5;
        frame.values[7] = arm[i];
        motion.frames.push_back(frame);
    }
    return motion;
}

// Whether the move into frame `i` takes the time its own SPEED gives it.
bool OwnSpeedTimes(const Motion& motion, const SimRobotMotionClass& held, std::size_t i) {
    std::int64_t step = 0;
    for (int c = 0; c < kChannelCount; ++c) {
        step = std::max<std::int64_t>(step, std::abs(held.mMotion[i].mMotor[c] - held.mMotion[i - 1].mMotor[c]));
    }
    const int speed = motion.frames[i].speed;
    return step > 0 && speed >= 1 && speed <= 15 &&
           MoveFrames(step, speed) == motion.frames[i].time - motion.frames[i - 1].time;
}

std::vector<double> Times(const Motion& motion) {
    std::vector<double> times;
    for (const MotionFrame& frame : motion.frames) times.push_back(frame.time);
    return times;
}

std::vector<double> Channel(const Motion& motion, int channel) {
    std::vector<double> values;
    for (const MotionFrame& frame : motion.frames) values.push_back(frame.values[channel].value_or(-1));
    return values;
}

TEST(KeyFrameValues, SetAndOffsetChangeOnlyWhatIsChosenAndNeverTheStartingPose) {
    const Motion clip = SmallClip();
    EXPECT_EQ(Channel(SetValue(clip, 2, 7, 75), 7), (std::vector<double>{30, 60, 75, 90}));
    EXPECT_EQ(Channel(SetValue(clip, 0, 7, 75), 7), Channel(clip, 7));   // the starting pose
    EXPECT_EQ(Channel(SetValue(clip, 9, 7, 75), 7), Channel(clip, 7));   // no such frame
    EXPECT_EQ(Channel(SetValue(clip, 1, 24, 75), 7), Channel(clip, 7));  // no such channel

    const Motion moved = OffsetValues(clip, {0, 1, 3, 3, 40}, {7, 8}, -5);
    EXPECT_EQ(Channel(moved, 7), (std::vector<double>{30, 55, 60, 85}));
    EXPECT_EQ(Channel(moved, 8), (std::vector<double>{80, 75, 80, 75}));
    EXPECT_EQ(Channel(moved, 6), Channel(clip, 6));

    Motion absent = clip;
    absent.frames[1].values[7].reset();
    EXPECT_FALSE(OffsetValues(absent, {1}, {7}, 3).frames[1].values[7].has_value());
}

TEST(KeyFrameFrames, InsertTakesThePoseAtTheCursorAndKeepsEveryTime) {
    const Motion clip = SmallClip();
    const Motion inserted = InsertFrameAt(clip, 5);
    EXPECT_EQ(Times(inserted), (std::vector<double>{0, 5, 10, 20, 30}));
    EXPECT_EQ(Channel(inserted, 7), (std::vector<double>{30, 45, 60, 60, 90}));
    EXPECT_EQ(inserted.frames[1].line, kEditedLine);
    EXPECT_EQ(inserted.frames[1].speed, 5);  // the SPEED of the step it splits
    // At a frame's time: after it, the same pose.
    EXPECT_EQ(Channel(InsertFrameAt(clip, 30), 7), (std::vector<double>{30, 60, 60, 90, 90}));
    EXPECT_EQ(InsertFrameAt(clip, 31).frames.size(), clip.frames.size());
    EXPECT_EQ(InsertFrameAt(clip, -1).frames.size(), clip.frames.size());
}

TEST(KeyFrameFrames, DuplicateAndDeleteKeepTheOtherStepsDurations) {
    const Motion clip = SmallClip();
    const Motion twice = DuplicateFrames(clip, {1, 2});
    EXPECT_EQ(Channel(twice, 7), (std::vector<double>{30, 60, 60, 60, 60, 90}));
    EXPECT_EQ(Times(twice), (std::vector<double>{0, 10, 20, 30, 40, 50}));
    // A first frame's copy comes a second after.
    Motion srm = clip;
    srm.format = MotionFormat::SimRobot;
    srm.frames.front().line = 1;
    EXPECT_EQ(Times(DuplicateFrames(srm, {0})), (std::vector<double>{0, 33, 43, 53, 63}));

    Motion uneven = clip;
    uneven.frames[3].time = 45;  // the last step takes 25 frames
    const Motion removed = DeleteFrames(uneven, {2});
    EXPECT_EQ(Times(removed), (std::vector<double>{0, 10, 35}));
    EXPECT_EQ(Channel(removed, 7), (std::vector<double>{30, 60, 90}));
    EXPECT_EQ(DeleteFrames(clip, {0}).frames.size(), clip.frames.size());  // the starting pose stays
    EXPECT_EQ(DeleteFrames(srm, {0, 1, 2, 3}).frames.size(), srm.frames.size());
    const Motion noFirst = DeleteFrames(srm, {0});
    EXPECT_EQ(Times(noFirst), (std::vector<double>{10, 20, 30}));
}

TEST(KeyFrameFrames, MoveSwapsPosesBetweenTimeSlots) {
    const Motion clip = SmallClip();
    const Motion later = MoveFrames(clip, {1}, +1);
    EXPECT_EQ(Times(later), Times(clip));
    EXPECT_EQ(Channel(later, 7), (std::vector<double>{30, 60, 60, 90}));
    EXPECT_EQ(later.frames[1].line, 3);
    EXPECT_EQ(later.frames[2].line, 2);
    EXPECT_EQ(later.frames[2].speed, 5);
    EXPECT_EQ(Channel(MoveFrames(clip, {2, 3}, -1), 7), (std::vector<double>{30, 60, 90, 60}));
    EXPECT_EQ(Channel(MoveFrames(clip, {1}, -1), 7), Channel(clip, 7));  // not past the starting pose
    EXPECT_EQ(Channel(MoveFrames(clip, {3}, +1), 7), Channel(clip, 7));
    // Moving back undoes moving forth.
    const Motion back = MoveFrames(MoveFrames(clip, {1, 2}, +1), {2, 3}, -1);
    test::ExpectSameFrames(clip, back, 0, true, "forth and back");
}

TEST(KeyFrameSteps, DurationAndSpeedRetimeTheStepAndEverythingAfter) {
    const Motion clip = SmallClip();
    EXPECT_EQ(Times(SetStepDuration(clip, 2, 33)), (std::vector<double>{0, 10, 43, 53}));
    EXPECT_EQ(Times(SetStepDuration(clip, 0, 33)), Times(clip));
    EXPECT_EQ(Times(SetStepDuration(clip, 2, -1)), Times(clip));
    EXPECT_EQ(Times(SetStepDuration(clip, 2, std::nan(""))), Times(clip));

    // The step into frame 1 moves channel 7 by 30 (the largest change).
    const Motion slow = SetStepSpeed(clip, 1, 2);
    EXPECT_EQ(slow.frames[1].speed, 2);
    EXPECT_EQ(slow.frames[1].time, MoveFrames(30, 2));
    EXPECT_EQ(slow.frames[3].time - slow.frames[1].time, 20);
    EXPECT_EQ(WrittenSpeed(slow, 1), 2);
    EXPECT_EQ(SetStepSpeed(clip, 2, 4).frames[2].time, 20);  // a hold has no SPEED
    EXPECT_EQ(WrittenSpeed(clip, 2), 0);
    EXPECT_EQ(SetStepSpeed(clip, 1, 16).frames[1].time, 10);
}

// Every example and generated motion: the selected frames copied as a clip
// and pasted at the end come back with the same poses and, for a motion
// timed by SPEED as it was read, the same SPEED and step times.
TEST(KeyFrameClipboard, CopyThenPasteGivesTheSameFrames) {
    std::vector<Motion> motions = test::ExampleMotions();
    for (const Motion& generated : test::GeneratedMotions(12)) {
        motions.push_back(generated);
        // As a reader gives it: every step timed the way its SPEED says.
        const std::string name = ExportName("again", MotionEdits{}, generated.format);
        motions.push_back(ReadMotion(ExportMotion(generated, generated.format, name), name));
    }
    std::mt19937 random(7);
    for (const Motion& motion : motions) {
        const std::size_t n = motion.frames.size();
        FrameSelection selection;
        const std::size_t first = std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        const std::size_t last = std::uniform_int_distribution<std::size_t>(first, n - 1)(random);
        for (std::size_t i = first; i <= last; ++i) selection.push_back(i);
        if (selection.size() > 2 && random() % 3 == 0) selection.erase(selection.begin() + static_cast<std::ptrdiff_t>(selection.size() / 2));
        const std::string what = motion.name + " frames " + std::to_string(first) + ".." + std::to_string(last);

        const std::string clip = ClipOfFrames(motion, selection);
        const Motion read = ReadMotion(clip, "");
        ASSERT_EQ(read.format, MotionFormat::RoboBasicClip) << what;
        const Motion pasted = PasteFrames(motion, motion.frames.back().time, read);
        ASSERT_EQ(pasted.frames.size(), n + selection.size()) << what;

        const SimRobotMotionClass held = ToSimRobotMotion(motion, StartPose(motion.format));
        for (std::size_t k = 0; k < selection.size(); ++k) {
            const std::size_t i = selection[k];
            const MotionFrame& copy = pasted.frames[n + k];
            for (int c = 0; c < kChannelCount; ++c) {
                // A channel the motion never gives stays without a value.
                if (!motion.frames[i].values[c] && !copy.values[c]) continue;
                ASSERT_TRUE(copy.values[c]) << what << ", copy " << k << ", channel " << c;
                EXPECT_EQ(*copy.values[c], held.mMotion[i].mMotor[c]) << what << ", copy " << k << ", channel " << c;
            }
            // A move its own SPEED times, after the frame before it, keeps
            // its SPEED and its duration.
            const bool contiguous = k > 0 && selection[k - 1] + 1 == i;
            if (contiguous && TimedBySpeed(motion.format) && OwnSpeedTimes(motion, held, i)) {
                EXPECT_EQ(copy.speed, motion.frames[i].speed) << what << ", copy " << k;
                EXPECT_EQ(copy.time - pasted.frames[n + k - 1].time, motion.frames[i].time - motion.frames[i - 1].time)
                    << what << ", copy " << k;
            }
        }
    }
}

TEST(KeyFrameClipboard, AFirstFrameThatStandsIsCopiedAsAHold) {
    const Motion clip = SmallClip();
    Motion standing = clip;
    standing.frames[1].values = standing.frames[0].values;  // frame 1 stands
    const std::string text = ClipOfFrames(standing, {1, 2});
    // Ten frames: 303 ms would hold only nine.
    EXPECT_TRUE(text.starts_with("DELAY 304\r\n")) << text;
    const Motion pasted = PasteFrames(standing, 0, ReadMotion(text, ""));
    ASSERT_EQ(pasted.frames.size(), 6u);
    EXPECT_EQ(Channel(pasted, 7), (std::vector<double>{30, 30, 60, 30, 60, 90}));
    EXPECT_EQ(ClipOfFrames(clip, {}), "");
    EXPECT_EQ(PasteFrames(clip, 0, Motion{}).frames.size(), clip.frames.size());
}

}  // namespace
}  // namespace servoloom
