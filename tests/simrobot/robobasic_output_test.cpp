// A motion written as a roboBASIC clip and as a complete roboBASIC program.

#include "simrobot/SimRobotMotionClass.h"

#include "core/ShiftJis.h"

#include "SimRobotFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <string>

namespace servoloom {
namespace {

using test::Fixture;
using test::FixturePath;
using test::kStanding;

TEST(RoboBasicOutput, ThreeFramesGiveAMoveAndADelay) {
    SimRobotMotionClass motion;
    // New frames start at time 0 in the standing pose, so the test sets only what differs. From
    // frame 0 to 26 motor 0 goes from 100 to 150, which gives the MOVE. From 26 to 59 nothing
    // moves, and those 33 frames become DELAY 1000.
    motion.mMotion.resize(3);
    motion.mMotion[1].mFrame = 26;
    motion.mMotion[1].mMotor[0] = 150;
    motion.mMotion[2].mFrame = 59;
    motion.mMotion[2].mMotor = motion.mMotion[1].mMotor;
    EXPECT_EQ(motion.GetRoboBasicMotionData(),
              "SPEED 3\r\n"
              "MOVE G24,150,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100\r\n"
              "WAIT\r\n"
              "DELAY 1000\r\n");
    // GetRoboBasicMotionData also stores in each frame the largest motor change from the frame
    // before: 150 - 100 = 50 for the second, 0 for the unmoved third and 0 for the first, which
    // has no predecessor. This is why the motion cannot be const.
    EXPECT_EQ(motion.mMotion[0].mMaxAngle, 0.0);
    EXPECT_EQ(motion.mMotion[1].mMaxAngle, 50.0);
    EXPECT_EQ(motion.mMotion[2].mMaxAngle, 0.0);
}

TEST(RoboBasicOutput, FramesAreTakenInFileOrder) {
    SimRobotMotionClass motion;
    motion.mMotion.resize(2);
    // The second frame keeps time 0, so the step is 0 - 33 = -33 frames, or -1000. Frames are
    // neither sorted nor clamped, and without a movement no SPEED line is written.
    motion.mMotion[0].mFrame = 33;
    // Earlier than its predecessor and unmoved: a negative DELAY.
    EXPECT_EQ(motion.GetRoboBasicMotionData(), "DELAY -1000\r\n");
}

TEST(RoboBasicOutput, TheFileClipIsTheHandWrittenOne) {
    SimRobotMotionClass motion = SimRobotMotionClass::FromFile(FixturePath("walk.srm"));
    EXPECT_EQ(motion.GetRoboBasicMotionData(), Fixture("walk_clip.txt"));
}

TEST(RoboBasicOutput, NoClipFromOneFrameOrNone) {
    SimRobotMotionClass motion;
    // Output comes from the step between two neighbouring frames, so a single frame yields no
    // text, just like none.
    EXPECT_EQ(motion.GetRoboBasicMotionData(), "");
    motion.mMotion.resize(1);
    EXPECT_EQ(motion.GetRoboBasicMotionData(), "");
}

TEST(RoboBasicOutput, WritesTheWholeProgramBesideTheSource) {
    TempFolder folder;
    const auto source = folder.Write("walk.srm", Fixture("walk.srm"));
    SimRobotMotionClass motion = SimRobotMotionClass::FromFile(source);
    const std::string clip = motion.GetRoboBasicMotionData();
    // Without a destination the program goes into the source's folder, and only its file name is
    // returned.
    EXPECT_EQ(motion.WriteAsRoboBasic(source, clip), "walk.bas");
    EXPECT_EQ(folder.Read("walk.bas"), Fixture("walk.bas"));
    // Just the source and the program: no temporary file may be left behind.
    EXPECT_EQ(folder.EntryCount(), 2);

    // A second run replaces the first program.
    std::filesystem::resize_file(folder.Path() / "walk.bas", 10);
    // The program was cut to 10 bytes first, so a second run that wrote nothing would be noticed.
    EXPECT_EQ(motion.WriteAsRoboBasic(source, clip), "walk.bas");
    EXPECT_EQ(folder.Read("walk.bas"), Fixture("walk.bas"));
}

// Cuts off the part before the main section so that a test can compare the rest exactly. Without
// the marker the whole program is returned, which makes the failed comparison show what was
// written.
std::string ProgramTail(const std::string& program) {
    const std::size_t from = program.rfind("'==MAIN");
    return from == std::string::npos ? program : program.substr(from);
}

TEST(RoboBasicOutput, NamesTheProgramAfterTheSource) {
    // One .srm is taken out wherever it stands and in any case, then .bas is added: my.srm.motion
    // gives my.motion.bas, and a.srm.srm keeps its other .srm. A name without .srm stays whole.
    // The label is the output name without .bas.
    const struct {
        const char* source;
        const char* output;
        const char* label;
    } cases[] = {
        {"walk.srm", "walk.bas", "walk"},
        {"a.srm.srm", "a.srm.bas", "a.srm"},
        {"Walk.SRM", "Walk.bas", "Walk"},
        {"my.srm.motion", "my.motion.bas", "my.motion"},
        {"歩く 1.srm", "歩く 1.bas", "歩く 1"},
        {"motion.txt", "motion.txt.bas", "motion.txt"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const auto source = folder.Write(c.source, "");
        EXPECT_EQ(SimRobotMotionClass().WriteAsRoboBasic(source, ""), c.output) << c.source;
        // The program is Shift_JIS on disk, so it is decoded before it is compared with the UTF-8
        // literals here.
        const std::string program = SjisToUtf8(folder.Read(c.output));
        // Searching backwards from position 0 can match only at the start, so this checks the
        // program's first line. It quotes the full source name, extension included.
        EXPECT_EQ(program.rfind(std::string("'Convert \"") + c.source + "\" with Servoloom\r\n", 0), 0u) << c.source;
        const std::string label = c.label;
        // An empty clip leaves one empty line in the motion's subroutine.
        EXPECT_EQ(ProgramTail(program), "'==MAIN==========================================\r\nGOSUB " + label +
                                            "\r\nSPEED 10\r\nGOSUB standard_pose\r\nEND\r\n\r\n"
                                            "'================================================\r\n"
                                            "standard_pose:\r\n"
                                            "MOVE G6A,100, 76,145, 93,100,100\r\n"
                                            "MOVE G6D,100, 76,145, 93,100,100\r\n"
                                            "MOVE G6B,100, 30, 80,100,100,100\r\n"
                                            "MOVE G6C,100, 30, 80,100,100,100\r\n"
                                            "WAIT\r\nRETURN\r\n\r\n"
                                            "'================================================\r\n" +
                                            label + ":\r\n\r\nRETURN\r\n\r\n"
                                            "'================================================\r\n")
            << c.source;
    }
}

#ifndef _WIN32  // only POSIX names are bytes; Windows names are always Unicode
TEST(RoboBasicOutput, AShiftJisFileNameKeepsItsBytes) {
    TempFolder folder;
    // These bytes are not valid UTF-8, so a path that treated every name as UTF-8 would damage or
    // reject them.
    const std::string name = "\x95\xE0\x82\xAD.srm";  // 歩く.srm in Shift_JIS
    const auto source = folder.Write(name, "");
    // The file keeps the name's bytes; the returned name is text to show.
    EXPECT_EQ(SimRobotMotionClass().WriteAsRoboBasic(source, ""), "\xE6\xAD\xA9\xE3\x81\x8F.bas");
    const std::string program = folder.Read("\x95\xE0\x82\xAD.bas");
    EXPECT_EQ(program.rfind("'Convert \"" + name + "\" with Servoloom\r\n", 0), 0u);
    // The label must carry the same raw bytes as the file name; encoding them to Shift_JIS a
    // second time would garble it.
    EXPECT_NE(program.find("\r\nGOSUB \x95\xE0\x82\xAD\r\n"), std::string::npos);
}
#endif

TEST(RoboBasicOutput, UsesTheClipAsGivenWithCrLfLineEnds) {
    TempFolder folder;
    const auto source = folder.Write("m.srm", "");
    SimRobotMotionClass motion;
    // The clip mixes LF, a lone CR and a last line without any end. Each becomes CR LF, and RETURN
    // must follow DELAY 10 on a line of its own, with no blank line between.
    ASSERT_EQ(motion.WriteAsRoboBasic(source, "SPEED 3\nWAIT\rDELAY 10"), "m.bas");
    const std::string program = folder.Read("m.bas");
    EXPECT_NE(program.find("\r\nm:\r\nSPEED 3\r\nWAIT\r\nDELAY 10\r\nRETURN\r\n"), std::string::npos) << program;
    // Every line ends in CR LF.
    for (std::size_t i = 0; i < program.size(); ++i) {
        // Both directions are needed: this one finds an LF without its CR, the next a CR without
        // its LF.
        if (program[i] == '\n') {
            EXPECT_TRUE(i > 0 && program[i - 1] == '\r') << i;
        }
        if (program[i] == '\r') {
            EXPECT_TRUE(i + 1 < program.size() && program[i + 1] == '\n') << i;
        }
    }
}

TEST(RoboBasicOutput, ADestinationChangesOnlyTheFileWritten) {
    TempFolder folder;
    const auto source = folder.Write("walk.srm", Fixture("walk.srm"));
    std::filesystem::create_directory(folder.Path() / "out");
    SimRobotMotionClass motion = SimRobotMotionClass::FromFile(source);
    const std::string clip = motion.GetRoboBasicMotionData();
    // The returned name is the destination's, and its .txt is kept. The content still equals
    // walk.bas, so the heading and the label go on following the source's name.
    EXPECT_EQ(motion.WriteAsRoboBasic(source, clip, folder.Path() / "out" / "other.txt"), "other.txt");
    EXPECT_EQ(folder.Read("out/other.txt"), Fixture("walk.bas"));
    EXPECT_FALSE(folder.Exists("walk.bas"));
}

#ifndef _WIN32  // folder modes are POSIX
TEST(RoboBasicOutput, NothingWrittenReturnsEmpty) {
    TempFolder folder;
    const auto source = folder.Write("walk.srm", Fixture("walk.srm"));
    SimRobotMotionClass motion = SimRobotMotionClass::FromFile(source);
    // The program would go beside the source, but the folder gone does not exist and is not
    // created.
    EXPECT_EQ(motion.WriteAsRoboBasic(folder.Path() / "gone" / "walk.srm", "x"), "");
    // A root path has no file name, so there is nothing to name the program after.
    EXPECT_EQ(motion.WriteAsRoboBasic("/", "x"), "");

    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    // For a user such as root, who can write despite the mode, the next call would succeed, so the
    // rest is skipped.
    if (::access(folder.Path().c_str(), W_OK) == 0) GTEST_SKIP() << "folder permissions are not enforced";
    EXPECT_EQ(motion.WriteAsRoboBasic(source, "x"), "");
    ::chmod(folder.Path().c_str(), 0755);
    EXPECT_FALSE(folder.Exists("walk.bas"));
}
#endif

}  // namespace
}  // namespace servoloom
