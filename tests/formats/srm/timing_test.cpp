// The timing model: frame interval, largest servo step and SPEED.

#include "formats/srm/SimRobotFrameClass.h"

#include "SimRobotFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace servoloom {
namespace {

using test::kStanding;
using test::MoveLine;
using test::Servos;

// Everything but time and servos keeps its constructed value.
SimRobotFrameClass FrameAt(double time, const Servos& servos = kStanding) {
    SimRobotFrameClass frame;
    frame.mFrame = time;
    frame.mMotor = servos;
    return frame;
}

// Changing one channel of the standing pose makes that channel's change the largest step, so a
// test can choose the step exactly.
Servos WithChannel(int channel, std::int32_t value) {
    Servos servos = kStanding;
    servos[channel] = value;
    return servos;
}

struct ReadCase {
    int step;
    int speed;
    double frames;
};

// The step is first rounded down to a multiple of nine: 50 counts as 45 and 100 as 99. Steps of 8,
// 1 and 0 all round to 0, yet the move still takes one frame.
TEST(SimRobotTiming, AMoveAdvancesByTheReadingFormula) {
    const ReadCase cases[] = {
        {50, 3, 26}, {100, 3, 58}, {9, 3, 5}, {8, 3, 1}, {1, 3, 1}, {0, 3, 1},
        {45, 1, 74}, {45, 15, 5},
        // A SPEED of 0 or below reads as SPEED 1.
        {45, 0, 74}, {45, -4, 74},
        // Steps downwards count like steps upwards.
        {-50, 3, 26},
    };
    for (const ReadCase& c : cases) {
        const SimRobotFrameClass previous = FrameAt(10);
        SimRobotFrameClass frame;
        // Channel 4 stands at 100, so the step is exactly c.step. Starting at frame 10 shows that
        // the duration is added to the previous time.
        frame.SetRoboBasicMotionData(previous, MoveLine(WithChannel(4, 100 + c.step)), c.speed);
        EXPECT_EQ(frame.mFrame, 10 + c.frames) << "step " << c.step << " at SPEED " << c.speed;
        EXPECT_EQ(frame.mMotor[4], 100 + c.step);
    }
}

TEST(SimRobotTiming, MissingMoveValuesReadAsZero) {
    SimRobotFrameClass frame;
    // Also covers lower case: the keyword and the group name are matched without regard to it.
    frame.SetRoboBasicMotionData(FrameAt(0), "move g24,100,76", 3);
    Servos expected{};
    expected[0] = 100;
    expected[1] = 76;
    EXPECT_EQ(frame.mMotor, expected);
    // Channel 2 falls from 145 to 0: step 145, 144 after rounding down to nines.
    EXPECT_EQ(frame.mFrame, 84);
}

// Serves both directions: the line is the input when reading and the expected text when writing.
struct DelayCase {
    const char* line;
    double frames;
};

// Frames are milliseconds times 33 / 1000 with the fraction dropped: 500 gives 16.5 and so 16, 30
// gives 0.99 and so 0. Text that is no number counts as 0 but still holds the pose.
TEST(SimRobotTiming, ADelayHoldsThePoseFor33FramesASecond) {
    const DelayCase cases[] = {
        {"DELAY 1000", 33}, {"DELAY 500", 16}, {"DELAY 31", 1}, {"DELAY 30", 0},
        {"delay 2000", 66}, {"DELAY -1000", -33}, {"DELAY x", 0},
    };
    const Servos held = WithChannel(5, 7);
    for (const DelayCase& c : cases) {
        SimRobotFrameClass previous = FrameAt(100, held);
        // Values unlike the defaults, so that copying them by mistake would show below.
        previous.mBase = "Other";
        previous.mPosition = {1, 2, 3};
        SimRobotFrameClass frame;
        frame.SetRoboBasicMotionData(previous, c.line, 3);
        EXPECT_EQ(frame.mFrame, 100 + c.frames) << c.line;
        EXPECT_EQ(frame.mMotor, held) << c.line;
        // The pose and base name stay those of a fresh frame.
        EXPECT_EQ(frame.mBase, "Body");
        EXPECT_EQ(frame.mPosition.x, 0.0);
        EXPECT_EQ(frame.mPosition.y, 7.657);
    }
}

TEST(SimRobotTiming, OtherLinesLeaveTheFrameAsConstructed) {
    // MOVE counts only with group G24, and a DELAY without a value is no delay at all, unlike
    // DELAY x.
    for (const char* line : {"WAIT", "SPEED 5", "MOVE G6A,1,2,3,4,5,6", "DELAY", "", "GOSUB walk"}) {
        SimRobotFrameClass frame;
        // The previous frame differs in time and in channel 0, so copying either one would be
        // noticed.
        frame.SetRoboBasicMotionData(FrameAt(40, WithChannel(0, 1)), line, 3);
        EXPECT_EQ(frame.mFrame, 0.0) << line;
        EXPECT_EQ(frame.mMotor, kStanding) << line;
    }
}

struct WriteCase {
    double interval;
    int step;
    const char* speed;
};

// The shorter the interval for the same step, the higher the SPEED, held between 1 and 15: a step
// of 50 gives 3 over 26 frames, 4 over 21 and 15 over a single one.
TEST(SimRobotTiming, AMoveWritesSpeedMoveAndWait) {
    const double inf = std::numeric_limits<double>::infinity();
    const WriteCase cases[] = {
        {26, 50, "3"}, {52, 50, "1"}, {1, 50, "15"}, {21, 50, "4"}, {1000, 1, "1"},
        // A move that takes no time, or less than none, runs at the top speed.
        {0, 50, "15"}, {-5, 50, "15"},
        // An endless interval is as slow as it gets.
        {inf, 50, "1"},
    };
    for (const WriteCase& c : cases) {
        const SimRobotFrameClass previous = FrameAt(100);
        SimRobotFrameClass frame = FrameAt(100 + c.interval, WithChannel(0, 100 + c.step));
        const std::string expected = std::string("SPEED ") + c.speed + "\r\n" +
                                     MoveLine(WithChannel(0, 100 + c.step)) + "\r\nWAIT\r\n";
        EXPECT_EQ(frame.GetRoboBasicMotionData(previous), expected) << c.interval << " over " << c.step;
        EXPECT_EQ(frame.mMaxAngle, c.step);
    }
}

// Writing rounds to the nearest millisecond: one frame is 30.3 and gives 30, two are 60.6 and give
// 61.
TEST(SimRobotTiming, AStillFrameWritesADelay) {
    const DelayCase cases[] = {{"DELAY 1000\r\n", 33}, {"DELAY 30\r\n", 1}, {"DELAY 61\r\n", 2},
                               {"DELAY 0\r\n", 0},     {"DELAY -1000\r\n", -33}};
    for (const DelayCase& c : cases) {
        SimRobotFrameClass frame = FrameAt(5 + c.frames);
        // A stale value, to show that writing a DELAY resets the stored step to 0.
        frame.mMaxAngle = 99;
        EXPECT_EQ(frame.GetRoboBasicMotionData(FrameAt(5)), c.line);
        EXPECT_EQ(frame.mMaxAngle, 0.0);
    }
}

TEST(SimRobotTiming, ReadingAndWritingAgreeOnAFiftyStepAtSpeedThree) {
    const SimRobotFrameClass previous = FrameAt(0);
    SimRobotFrameClass frame;
    // Channel 7 stands at 30, so 80 is a step of 50. Reading turns it into 26 frames, and writing
    // 50 over 26 frames must lead back to SPEED 3.
    frame.SetRoboBasicMotionData(previous, MoveLine(WithChannel(7, 80)), 3);
    ASSERT_EQ(frame.mFrame, 26);
    EXPECT_EQ(frame.GetRoboBasicMotionData(previous).substr(0, 9), "SPEED 3\r\n");
}

TEST(SimRobotTiming, NegativeAndZeroServoValuesAreWrittenPlainly) {
    Servos servos = kStanding;
    servos[0] = -5;
    servos[23] = 0;
    SimRobotFrameClass frame = FrameAt(26, servos);
    const std::string text = frame.GetRoboBasicMotionData(FrameAt(0));
    EXPECT_NE(text.find("MOVE G24,-5,76,"), std::string::npos) << text;
    // Channel 23 is the last value, so its 0 is followed directly by the line end.
    EXPECT_NE(text.find(",100,0\r\nWAIT"), std::string::npos) << text;
}

TEST(SimRobotTiming, ExtremeValuesStayDefined) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // The largest possible step does not overflow.
    SimRobotFrameClass low = FrameAt(0, WithChannel(0, kMin));
    // The step is 2^32 - 1, twice what a 32-bit integer holds, so the difference has to be taken
    // in a wider type.
    SimRobotFrameClass high = FrameAt(26, WithChannel(0, kMax));
    EXPECT_EQ(high.GetRoboBasicMotionData(low).substr(0, 10), "SPEED 15\r\n");
    EXPECT_EQ(high.mMaxAngle, 4294967295.0);

    SimRobotFrameClass read;
    read.SetRoboBasicMotionData(low, MoveLine(WithChannel(0, kMax)), 3);
    EXPECT_GT(read.mFrame, 1e9);
    read.SetRoboBasicMotionData(low, "MOVE G24,1e999,99999999999999999999999", 3);
    // A servo value is read as an integer: 1e999 ends at the e and gives 1, while too many digits
    // are held at the largest value.
    EXPECT_EQ(read.mMotor[0], 1);
    EXPECT_EQ(read.mMotor[1], kMax);

    // Times that are not numbers write a DELAY of 0 and the top speed.
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity minus infinity is NaN, which has no integer value and compares false with every
    // limit, so it needs an answer of its own.
    SimRobotFrameClass still = FrameAt(inf);
    EXPECT_EQ(still.GetRoboBasicMotionData(FrameAt(inf)), "DELAY 0\r\n");
    SimRobotFrameClass moving = FrameAt(inf, WithChannel(0, 0));
    EXPECT_EQ(moving.GetRoboBasicMotionData(FrameAt(inf)).substr(0, 10), "SPEED 15\r\n");

    SimRobotFrameClass delayed;
    delayed.SetRoboBasicMotionData(FrameAt(0), "DELAY 99999999999999999999999999999999999", 3);
    // The time stays a double throughout; a delay this long would not fit an integer type.
    EXPECT_GT(delayed.mFrame, 1e30);
}

}  // namespace
}  // namespace servoloom
