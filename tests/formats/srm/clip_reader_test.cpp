// Reading roboBASIC motion clips: the rewrite into MOVE G24 lines and the
// frames built from it.

#include "formats/srm/SimRobotMotionClass.h"

#include "SimRobotFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace servoloom {
namespace {

using test::Fixture;
using test::kStanding;
using test::Servos;

// What the clip's first pass starts from, with the empty channels written
// out: the standing pose without the channels that have no joint.
constexpr const char* kStartLine = "MOVE G24,100,76,145,93,100,,100,30,80,,,,100,30,80,,,,100,76,145,93,100,";

// Puts "\r\n" after every element, the last one included. Expected texts therefore end with an
// empty element: Lines({"SPEED 5", ""}) is "SPEED 5\r\n\r\n", with the extra blank line that
// arranged text ends with, and Lines({""}) is the lone "\r\n" that an empty clip gives.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Each expected row is a leading comma and six whole numbers, however many values the text holds.
// Missing, empty and non-numeric values become 0, values past the sixth are dropped, and fractions
// are cut toward zero, so 1.9 gives 1 and -2.9 gives -2. A number beyond the 32-bit range stops at
// 2147483647 instead of wrapping.
TEST(ClipReader, ArrangeMoveDataGivesSixWholeValues) {
    const struct {
        const char* text;
        const char* row;
    } cases[] = {
        {"100, 76", ",100,76,0,0,0,0"},
        {"", ",0,0,0,0,0,0"},
        {"1,2,3,4,5,6,7,8", ",1,2,3,4,5,6"},
        {"1.9,-2.9,abc, 4", ",1,-2,0,4,0,0"},
        {",,,5", ",0,0,0,5,0,0"},
        {"99999999999", ",2147483647,0,0,0,0,0"},
    };
    for (const auto& c : cases) EXPECT_EQ(SimRobotMotionClass::ArrangeMoveData(c.text), c.row) << c.text;
}

struct ArrangeCase {
    const char* name;
    std::string clip;
    std::string arranged;
};

TEST(ClipReader, ArrangeRoboBasicDataRewritesTheClip) {
    // The 24 channels stand in the order A, B, C, D, six to a group, while runOne gives its rows
    // as A, D, B, C. The group letter decides the place, not the row order: the 102 of G6D lands
    // at channel 18. The zeros that end the rows fall on channels with no known value, which stay
    // empty.
    const std::string first = "MOVE G24,101,77,146,94,101,,103,31,81,,,,104,32,82,,,,102,78,147,95,102,";
    const std::string second = "MOVE G24,111,87,156,104,111,,113,41,91,,,,114,42,92,,,,112,88,157,105,112,";
    const std::vector<std::string> runOne = {"MOVE G6A,101,77,146,94,101,0", "MOVE G6D,102,78,147,95,102,0",
                                             "MOVE G6B,103,31,81,0,0,0", "MOVE G6C,104,32,82,0,0,0"};
    const std::vector<std::string> runTwo = {"MOVE G6A,111,87,156,104,111,0", "MOVE G6D,112,88,157,105,112,0",
                                             "MOVE G6B,113,41,91,0,0,0", "MOVE G6C,114,42,92,0,0,0"};
    // Takes its first list by value, so runOne and runTwo stay unchanged and can be joined again
    // for other cases.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::string twoLines = Lines({first, second, ""});
    // Lines ends the last row with "\r\n" as well, so cutting two characters leaves the final G6C
    // row running up to the end of the text. That row must still count, and the result must be the
    // same two lines.
    std::string withoutLastLineEnd = Lines(join(runOne, runTwo));
    withoutLastLineEnd.resize(withoutLastLineEnd.size() - 2);

    // Two rules explain most expected lines. A run of G6 rows becomes one MOVE G24 line, and a
    // channel the run leaves out, or gives as 0, keeps its last known value, starting from
    // kStartLine. In the zero case the first row sets channel 0 to 120 and channel 5 to 7; the
    // second gives only 60 for channel 1, so its line still carries 120 and 7. In the WAIT case
    // the second line likewise repeats group A's 90,70,140,90,95 beside the new group D values.
    const ArrangeCase cases[] = {
        {"G6 runs ended by WAIT", Lines(join(join(runOne, {"WAIT"}), join(runTwo, {"WAIT"}))), twoLines},
        {"G6 runs without WAIT", Lines(join(runOne, runTwo)), twoLines},
        {"G6 runs, no line end at the end", withoutLastLineEnd, twoLines},
        {"only groups A and D",
         Lines({"MOVE G6A,90,70,140,90,95,0", "MOVE G6D,95,80,150,100,105,0"}),
         Lines({"MOVE G24,90,70,140,90,95,,100,30,80,,,,100,30,80,,,,95,80,150,100,105,", ""})},
        {"MOVE24 keeps the values it does not give", "MOVE24 100,76,145",
         Lines({"MOVE G24,100,76,145,93,100,,100,30,80,,,,100,30,80,,,,100,76,145,93,100,", ""})},
        {"MOVE24 in lower case", "move24 120\r\n",
         Lines({"MOVE G24,120,76,145,93,100,,100,30,80,,,,100,30,80,,,,100,76,145,93,100,", ""})},
        {"comma-blank and blank-comma separators", "MOVE G24,110, 70 ,140",
         Lines({"MOVE G24,110,70,140,93,100,,100,30,80,,,,100,30,80,,,,100,76,145,93,100,", ""})},
        {"the standard pose rows",
         Lines({"MOVE G6A,100, 76,145, 93,100,100", "MOVE G6D,100, 76,145, 93,100,100",
                "MOVE G6B,100, 30, 80,100,100,100", "MOVE G6C,100, 30, 80,100,100,100"}),
         Lines({"MOVE G24,100,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100",
                ""})},
        {"a comment line does not end a run",
         Lines({"MOVE G6A,90,70,140,90,95,0", "   ' lift the right foot", "MOVE G6D,95,80,150,100,105,0"}),
         Lines({"MOVE G24,90,70,140,90,95,,100,30,80,,,,100,30,80,,,,95,80,150,100,105,", ""})},
        {"a WAIT line does",
         Lines({"MOVE G6A,90,70,140,90,95,0", "WAIT", "MOVE G6D,95,80,150,100,105,0"}),
         Lines({"MOVE G24,90,70,140,90,95,,100,30,80,,,,100,30,80,,,,100,76,145,93,100,",
                "MOVE G24,90,70,140,90,95,,100,30,80,,,,100,30,80,,,,95,80,150,100,105,", ""})},
        {"SPEED and DELAY are kept, other statements go",
         Lines({"SPEED 5 ' fast", "  delay 300", "WAIT", "GOSUB stand", "speed 7", "SPEEDY 9", "END"}),
         Lines({"SPEED 5", "delay 300", "speed 7", ""})},
        {"a zero keeps the last known value",
         Lines({"MOVE G24,120,0,0,0,0,7", "MOVE G24,0,60,0,0,0,0"}),
         Lines({"MOVE G24,120,76,145,93,100,7,100,30,80,,,,100,30,80,,,,100,76,145,93,100,",
                "MOVE G24,120,60,145,93,100,7,100,30,80,,,,100,30,80,,,,100,76,145,93,100,", ""})},
        {"a group prefix without its comma gives a row of zeros", "MOVE G6A 110,70", Lines({kStartLine, ""})},
        {"an unknown group changes no row", "MOVE G6E,1,2,3", Lines({kStartLine, ""})},
        {"group letters and prefixes in any case",
         Lines({"move g6b,90,40,70", "MOVE G6c,95,45,75"}),
         Lines({"MOVE G24,100,76,145,93,100,,90,40,70,,,,95,45,75,,,,100,76,145,93,100,", ""})},
        {"a MOVE G24 line ends a run",
         Lines({"MOVE G6A,90", "MOVE G24,1", "MOVE G6A,80"}),
         Lines({"MOVE G24,90,76,145,93,100,,100,30,80,,,,100,30,80,,,,100,76,145,93,100,",
                "MOVE G24,1,76,145,93,100,,100,30,80,,,,100,30,80,,,,100,76,145,93,100,",
                "MOVE G24,80,76,145,93,100,,100,30,80,,,,100,30,80,,,,100,76,145,93,100,", ""})},
        {"tabs, runs of blanks and empty values",
         Lines({"\tMOVE G6B,\t95,   35,  85, , , \t' arms", "\t\tWAIT"}),
         Lines({"MOVE G24,100,76,145,93,100,,95,35,85,,,,100,30,80,,,,100,76,145,93,100,", ""})},
        {"an empty clip", "", Lines({""})},
        {"line ends of every kind", "SPEED 1\rSPEED 2\nSPEED 3\r\n", Lines({"SPEED 1", "SPEED 2", "SPEED 3", ""})},
    };
    for (const ArrangeCase& c : cases) {
        EXPECT_EQ(SimRobotMotionClass::ArrangeRoboBasicData(c.clip), c.arranged) << c.name;
    }
}

// The standing frame comes from the reader, not from the clip, so text without a single move still
// gives one frame at time 0, and the speed stays at its default of 3.
TEST(ClipReader, EmptyClipGivesTheStandingFrameOnly) {
    for (const char* clip : {"", "\r\n", "' nothing here\r\nWAIT\r\nGOSUB x\r\n"}) {
        const SimRobotMotionClass motion = SimRobotMotionClass::FromText(clip);
        ASSERT_EQ(motion.mMotion.size(), 1u) << clip;
        EXPECT_EQ(motion.mMotion[0].mFrame, 0.0);
        EXPECT_EQ(motion.mMotion[0].mMotor, kStanding);
        EXPECT_EQ(motion.mSpeed, 3);
    }
}

// The sixth value of the G6A row is 0, which keeps the last known value, and for channel 5 that is
// empty. An empty value becomes servo 0 in the frame, although the standing frame holds 100 there.
// The move therefore takes time even though the channels with a joint do not change.
TEST(ClipReader, UntouchedChannelsAreEmptyAndMoveToZero) {
    const SimRobotMotionClass motion = SimRobotMotionClass::FromText("MOVE G6A,100,76,145,93,100,0\r\nWAIT\r\n");
    ASSERT_EQ(motion.mMotion.size(), 2u);
    const SimRobotFrameClass& frame = motion.mMotion[1];
    for (int c : {5, 9, 10, 11, 15, 16, 17, 23}) EXPECT_EQ(frame.mMotor[c], 0) << c;
    // The step from the standing frame's 100 is 100: 58 frames at SPEED 3.
    EXPECT_EQ(frame.mFrame, 58);
}

TEST(ClipReader, SpeedLinesSetTheSpeedOfTheMovesThatFollow) {
    // Repeats the standing pose on the channels that have a joint, so the largest step is the 100
    // to 0 of the others. With the step fixed at 100, the frame counts below depend on the speed
    // alone: at SPEED 1, 99 x 1.6647 = 164.8 is cut to 164.
    const std::string move = "MOVE G24,100,76,145,93,100,0,100,30,80,0,0,0,100,30,80,0,0,0,100,76,145,93,100,0";
    const struct {
        const char* prefix;
        double frames;
        int speed;
    } cases[] = {
        {"", 58, 3},
        {"SPEED 1\r\n", 164, 1},
        {"speed 15\r\n", 12, 15},
        {"SPEED 5.9\r\n", 35, 5},
        // SPEED 0 is used as SPEED 1.
        {"SPEED 0\r\n", 164, 0},
        {"SPEED 1\r\nSPEED 15\r\n", 12, 15},
    };
    for (const auto& c : cases) {
        const SimRobotMotionClass motion = SimRobotMotionClass::FromText(std::string(c.prefix) + move);
        // One standing frame and one move: a SPEED line adds no frame of its own, and of two in a
        // row the later one counts.
        ASSERT_EQ(motion.mMotion.size(), 2u) << c.prefix;
        EXPECT_EQ(motion.mMotion[1].mFrame, c.frames) << c.prefix;
        EXPECT_EQ(motion.mSpeed, c.speed) << c.prefix;
    }
}

// The first call leaves only a standing frame and SPEED 1; the second adds a standing frame, the
// move and the delay, which makes four. The move's time shows that the speed survives between the
// calls, because the second text has no SPEED line.
TEST(ClipReader, SetRoboBasicMotionDataAppendsAndKeepsTheSpeed) {
    SimRobotMotionClass motion;
    motion.SetRoboBasicMotionData("SPEED 1\r\n");
    // This text is not filled up from the standing pose first, as FromText does: the 23 values
    // that the line leaves out read as 0 instead of being kept. That is why channel 2 falls from
    // 145 to 0 and sets the length of the move.
    motion.SetRoboBasicMotionData("MOVE G24,145\r\nDELAY 1000\r\n");
    // Each call starts from a standing frame of its own.
    ASSERT_EQ(motion.mMotion.size(), 4u);
    EXPECT_EQ(motion.mMotion[1].mFrame, 0.0);
    EXPECT_EQ(motion.mMotion[1].mMotor, kStanding);
    // Step 145 (channel 2 to 0) at SPEED 1: 144 x 1.6647 = 239.7.
    EXPECT_EQ(motion.mMotion[2].mFrame, 239);
    EXPECT_EQ(motion.mMotion[2].mMotor[0], 145);
    // DELAY gives a frame of its own: the pose of the frame before it, at a later time, so that
    // the robot holds still until then.
    EXPECT_EQ(motion.mMotion[3].mFrame, 239 + 33);
    EXPECT_EQ(motion.mMotion[3].mMotor, motion.mMotion[2].mMotor);
}

// A clip as people write it: a Japanese comment, a label, tabs, runs of
// blanks, trailing comments, short and empty rows, IF and GOSUB lines,
// a group statement in lower case and a MOVE24 line.
TEST(ClipReader, ReadsARealWorldClip) {
    // The arranged text is compared before the frames, so a failure shows which of the two passes
    // changed.
    const std::string clip = Fixture("wave_clip.txt");
    EXPECT_EQ(SimRobotMotionClass::ArrangeRoboBasicData(clip), Fixture("wave_arranged.txt"));

    const SimRobotMotionClass motion = SimRobotMotionClass::FromText(clip);
    Servos raised{100, 76, 145, 93, 100, 0, 100, 30, 80, 0, 0, 0, 190, 30, 80, 0, 0, 0, 100, 76, 145, 93, 100, 0};
    Servos waving = raised;
    waving[13] = 75;
    waving[14] = 125;
    Servos lowered = raised;
    lowered[12] = 100;
    // Times add up from frame to frame: 35, then 9 more for the delay, 16 for each step of 45 at
    // SPEED 5, 1 for the repeated pose, and 16 for the step of 90 at SPEED 10.
    const struct {
        double time;
        Servos servos;
    } expected[] = {
        {0, kStanding},  // the standing frame the motion starts from
        {35, raised},    // step 100 at SPEED 5
        {44, raised},    // DELAY 300
        {60, waving},    // step 45 at SPEED 5
        {76, raised},    // step 45 back
        {77, raised},    // the same pose again: the shortest move
        {93, lowered},   // step 90 at SPEED 10
    };
    // Has to stop the test on a mismatch, since the loop indexes mMotion by the length of the
    // expected table.
    ASSERT_EQ(motion.mMotion.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(motion.mMotion[i].mFrame, expected[i].time) << "frame " << i;
        EXPECT_EQ(motion.mMotion[i].mMotor, expected[i].servos) << "frame " << i;
        EXPECT_EQ(motion.mMotion[i].mBase, "Body");
    }
    EXPECT_EQ(motion.mSpeed, 10);
}

// The comparison is byte for byte. The file tests read the same two fixtures in the other
// direction, from frames to clip, so a change to one fixture needs a matching change to the other.
TEST(ClipReader, TheRaisedLegClipGivesItsSrmFile) {
    const SimRobotMotionClass motion = SimRobotMotionClass::FromText(Fixture("raise_leg_clip.txt"));
    EXPECT_EQ(motion.GetSimRobotMotionData(), Fixture("raise_leg.srm"));
}

}  // namespace
}  // namespace servoloom
