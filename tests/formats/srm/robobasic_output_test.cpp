// A motion written as a roboBASIC clip and as a complete roboBASIC program.

#include "kinds/Kinds.h"
#include "formats/srm/SimRobotMotionClass.h"

#include "core/Conversion.h"
#include "core/Job.h"
#include "core/PathText.h"
#include "core/ShiftJis.h"

#include "SimRobotFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <string>
#include <vector>

namespace servoloom {
namespace {

using test::Fixture;

// Keeps order and repeats, so comparing with a whole vector also fails on one diagnostic too many.
std::vector<DiagCode> Codes(const std::vector<Diagnostic>& diagnostics) {
    std::vector<DiagCode> codes;
    for (const Diagnostic& d : diagnostics) codes.push_back(d.code);
    return codes;
}

// The program of .srm `bytes` read from a file named `sourceName`, as text.
std::string ProgramText(std::string_view bytes, std::string sourceName) {
    ConversionInput input;
    input.bytes = bytes;
    input.sourceName = std::move(sourceName);
    // No target namer is set, so the program takes its name from sourceName alone. The output is
    // Shift_JIS and is turned into UTF-8 to compare with the literals in this file.
    return SjisToUtf8(ConvertToString(ConvertSimRobotToRoboBasic, input, ConvOptions{}).output);
}

// Kind 5 run on `source`, written beside it or to `output`.
JobReport WriteProgram(const std::filesystem::path& source,
                       std::optional<std::filesystem::path> output = std::nullopt) {
    JobRequest request;
    request.row = &RowOf(ConvType::SimRobotToRoboBasic);
    request.options = DefaultOptionsFor(request.row->kind);
    request.inputs.push_back(JobInput::File(source));
    // Left empty, this makes the job name the program itself and put it in the source's folder.
    request.output = std::move(output);
    return RunJob(request);
}

// A clip is written from pairs of neighbouring frames, so three frames give two entries. From
// frame 0 to 26 servo 0 goes from 100 to 150, a step of 50 that comes out as SPEED 3. From 26 to
// 59 nothing moves, and 33 frames at 33 a second are DELAY 1000.
TEST(RoboBasicOutput, ThreeFramesGiveAMoveAndADelay) {
    SimRobotMotionClass motion;
    motion.mMotion.resize(3);
    motion.mMotion[1].mFrame = 26;
    motion.mMotion[1].mMotor[0] = 150;
    motion.mMotion[2].mFrame = 59;
    // The same pose again makes the largest step 0, which is what selects a DELAY instead of a
    // MOVE.
    motion.mMotion[2].mMotor = motion.mMotion[1].mMotor;
    EXPECT_EQ(motion.GetRoboBasicMotionData(),
              "SPEED 3\r\n"
              "MOVE G24,150,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100\r\n"
              "WAIT\r\n"
              "DELAY 1000\r\n");
    // Writing the clip also stores each frame's largest servo step in mMaxAngle. The first frame
    // has no predecessor and stays at 0.
    EXPECT_EQ(motion.mMotion[0].mMaxAngle, 0.0);
    EXPECT_EQ(motion.mMotion[1].mMaxAngle, 50.0);
    EXPECT_EQ(motion.mMotion[2].mMaxAngle, 0.0);
}

// Frames are not sorted by time: going from frame 33 back to frame 0 is -33 frames, hence -1000.
TEST(RoboBasicOutput, FramesAreTakenInFileOrder) {
    SimRobotMotionClass motion;
    motion.mMotion.resize(2);
    motion.mMotion[0].mFrame = 33;
    // Earlier than its predecessor and unmoved: a negative DELAY.
    EXPECT_EQ(motion.GetRoboBasicMotionData(), "DELAY -1000\r\n");
}

TEST(RoboBasicOutput, TheFileClipIsTheHandWrittenOne) {
    SimRobotMotionClass motion = SimRobotMotionClass::FromSrmBytes(Fixture("walk.srm"));
    EXPECT_EQ(motion.GetRoboBasicMotionData(), Fixture("walk_clip.txt"));
}

// An entry needs a frame and its predecessor, so a single frame gives no text, not even a SPEED
// line.
TEST(RoboBasicOutput, NoClipFromOneFrameOrNone) {
    SimRobotMotionClass motion;
    EXPECT_EQ(motion.GetRoboBasicMotionData(), "");
    motion.mMotion.resize(1);
    EXPECT_EQ(motion.GetRoboBasicMotionData(), "");
}

TEST(RoboBasicOutput, WritesTheWholeProgramBesideTheSource) {
    TempFolder folder;
    const auto source = folder.Write("walk.srm", Fixture("walk.srm"));
    JobReport report = WriteProgram(source);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].written, folder.Path() / "walk.bas");
    EXPECT_EQ(folder.Read("walk.bas"), Fixture("walk.bas"));
    // Only the source and the program may be there; a leftover working file would raise the count.
    EXPECT_EQ(folder.EntryCount(), 2);

    // A second run replaces the first program.
    std::filesystem::resize_file(folder.Path() / "walk.bas", 10);
    // The program was just cut to 10 bytes, so matching the fixture again proves that this run
    // wrote it anew.
    report = WriteProgram(source);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_TRUE(report.items[0].converted);
    EXPECT_EQ(folder.Read("walk.bas"), Fixture("walk.bas"));
}

// Cuts away the header and everything else before the last MAIN marker. Without a marker the whole
// program comes back, so a failed comparison shows all of it.
std::string ProgramTail(const std::string& program) {
    const std::size_t from = program.rfind("'==MAIN");
    return from == std::string::npos ? program : program.substr(from);
}

// One .srm is dropped from the name, in either case and also from the middle, and .bas is
// appended: my.srm.motion gives my.motion.bas, while motion.txt has nothing to drop and gives
// motion.txt.bas. In the label, dots, spaces and Japanese characters become one underscore each,
// so 歩く 1 turns into ___1, with motion put in front.
TEST(RoboBasicOutput, NamesTheProgramAfterTheSource) {
    const struct {
        const char* source;
        const char* output;
        const char* label;
    } cases[] = {
        {"walk.srm", "walk.bas", "walk"},
        // A label roboBASIC cannot read is made one (see the label rule).
        {"a.srm.srm", "a.srm.bas", "a_srm"},
        {"Walk.SRM", "Walk.bas", "Walk"},
        {"my.srm.motion", "my.motion.bas", "my_motion"},
        {"歩く 1.srm", "歩く 1.bas", "motion___1"},
        {"motion.txt", "motion.txt.bas", "motion_txt"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // The source is empty on purpose: it still converts, and the text that remains depends
        // only on the name.
        const JobReport report = WriteProgram(folder.Write(c.source, ""));
        ASSERT_EQ(report.items.size(), 1u) << c.source;
        EXPECT_TRUE(report.items[0].converted) << c.source;
        EXPECT_EQ(report.items[0].written, folder.Path() / PathFromUtf8(c.output)) << c.source;
        // Converting in memory under the same name must give the text the job wrote to disk, which
        // ties the two paths together.
        const std::string program = ProgramText("", c.source);
        EXPECT_EQ(SjisToUtf8(folder.Read(c.output)), program) << c.source;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The header keeps the full file name, extension included.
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
    const std::string name = "\x95\xE0\x82\xAD.srm";  // 歩く.srm in Shift_JIS
    const JobReport report = WriteProgram(folder.Write(name, ""));
    ASSERT_EQ(report.items.size(), 1u);
    // Must hold before the lines below dereference the optional; ASSERT leaves the test where
    // EXPECT would go on.
    ASSERT_TRUE(report.items[0].written.has_value());
    // The file keeps the name's bytes; the name shown is text.
    EXPECT_EQ(*report.items[0].written, folder.Path() / "\x95\xE0\x82\xAD.bas");
    EXPECT_EQ(FileNameText(*report.items[0].written), "\xE6\xAD\xA9\xE3\x81\x8F.bas");
    // Read without conversion, because the header must hold the name's own Shift_JIS bytes.
    const std::string program = folder.Read("\x95\xE0\x82\xAD.bas");
    EXPECT_EQ(program.rfind("'Convert \"" + name + "\" with Servoloom\r\n", 0), 0u);
    // Two underscores for four bytes: the label rule counts characters, so the name is decoded
    // before the label is made.
    EXPECT_NE(program.find("\r\nGOSUB motion__\r\n"), std::string::npos);
}
#endif

TEST(RoboBasicOutput, UsesTheClipAsGivenWithCrLfLineEnds) {
    // The clip mixes a lone LF, a lone CR and a last line without an end. All three must come out
    // as CR LF.
    const std::string program = SimRobotMotionClass::MakeRoboBasicProgram("m.srm", "SPEED 3\nWAIT\rDELAY 10");
    EXPECT_NE(program.find("\r\nm:\r\nSPEED 3\r\nWAIT\r\nDELAY 10\r\nRETURN\r\n"), std::string::npos) << program;
    // Every line ends in CR LF.
    for (std::size_t i = 0; i < program.size(); ++i) {
        // Checked from both sides, since a lone CR and a lone LF are different failures. The index
        // tests come first so that neither end of the string is overrun.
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
    // Both the folder and the .txt extension are taken as given; .bas is not forced on a chosen
    // destination.
    const JobReport report = WriteProgram(source, folder.Path() / "out" / "other.txt");
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].written, folder.Path() / "out" / "other.txt");
    // Label and header still come from the source.
    EXPECT_EQ(folder.Read("out/other.txt"), Fixture("walk.bas"));
    EXPECT_FALSE(folder.Exists("walk.bas"));
}

TEST(RoboBasicOutput, AProgramThatCannotBeWrittenIsReported) {
    TempFolder folder;
    const auto source = folder.Write("walk.srm", Fixture("walk.srm"));
    // The folder gone was never created, and the job does not create it but reports CannotWrite as
    // its only diagnostic.
    JobReport report = WriteProgram(source, folder.Path() / "gone" / "walk.bas");
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(Codes(report.items[0].diagnostics), std::vector<DiagCode>{DiagCode::CannotWrite});

#ifndef _WIN32  // folder modes are POSIX
    // Without write permission no file can be created in the folder, while the source in it can
    // still be read.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    // A privileged user such as root can write in spite of the mode, so the job would succeed and
    // the test would prove nothing.
    if (::access(folder.Path().c_str(), W_OK) == 0) GTEST_SKIP() << "folder permissions are not enforced";
    report = WriteProgram(source);
    ::chmod(folder.Path().c_str(), 0755);
    // The results are checked only after the mode is restored, because a failing ASSERT returns at
    // once and would leave the folder read-only.
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(Codes(report.items[0].diagnostics), std::vector<DiagCode>{DiagCode::CannotWrite});
    EXPECT_FALSE(folder.Exists("walk.bas"));
#endif
}

}  // namespace
}  // namespace servoloom
