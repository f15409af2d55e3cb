// Writing motions in every format: golden files worked out by hand, names,
// starting poses and the byte conventions of each format.

#include "motion/Export.h"

#include "GeneratedMotions.h"
#include "core/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace servoloom {
namespace {

std::string ExportFixture(const std::string& name) {
    const auto bytes = ReadFileBytes(std::filesystem::path(SERVOLOOM_TEST_DATA) / "export" / name);
    if (!bytes) throw std::runtime_error("missing fixture " + name);
    return *bytes;
}

using Servos = std::array<double, kChannelCount>;

// The standing pose in roboScript's (roboBASIC's) motor directions.
constexpr Servos kStanding{100, 76, 145, 93, 100, 100, 100, 30, 80, 100, 100, 100,
                           100, 30, 80,  100, 100, 100, 100, 76, 145, 93, 100, 100};

MotionFrame Frame(double time, int line, int speed, const Servos& servos) {
    MotionFrame frame;
    frame.time = time;
    frame.line = line;
    frame.speed = speed;
    for (int c = 0; c < kChannelCount; ++c) frame.values[c] = servos[c];
    return frame;
}

// tests/data/export/walk.rsf as a motion: from every servo at 100, SPEED 5
// to the standing pose (largest step 70: 22 frames), SPEED 8 to a bent right
// knee (step 25: 4 frames), DELAY 300 (9 frames), SPEED 8 back (4 frames).
Motion ShortWalk() {
    Servos start;
    start.fill(100);
    Servos bent = kStanding;
    bent[20] = 120;
    bent[21] = 118;
    Motion motion;
    motion.format = MotionFormat::RoboScript;
    motion.name = "walk.rsf";
    motion.frames = {Frame(0, 0, 0, start), Frame(22, 5, 5, kStanding), Frame(26, 7, 8, bent), Frame(35, 8, 0, bent),
                     Frame(39, 10, 8, kStanding)};
    return motion;
}

// Mirrored (the bend moves to the left knee, channels 2 and 3), reversed
// (start, standing at 22, bent at 26, still bent at 35, standing at 39) and
// slowed by 2 (44, 52, 70, 78). Worked out by hand: from every servo at 100
// to standing, step 70 in 44 frames is SPEED 2 (2.79); the bends, step 25 in
// 8 frames, SPEED 5 (5.67); the pause of 18 frames DELAY 545 (545.45 ms).
// A clip and a program start standing, so their first step is a pause of
// 44 frames, DELAY 1333. A .srm file has no starting pose: its first frame
// is the standing frame at F0.
TEST(MotionExport, AShortWalkMirroredReversedAndSlowedByTwoMatchesItsGoldenFiles) {
    const MotionEdits edits{true, true, 2.0};
    const Motion edited = ApplyEdits(ShortWalk(), edits, Profile{});
    const char* golden[] = {"walk_mirror_reverse_x2_rs.rsf", "walk_mirror_reverse_x2_QW7.rsf",
                            "walk_mirror_reverse_x2_clip.txt", "walk_mirror_reverse_x2.bas",
                            "walk_mirror_reverse_x2.srm"};
    ASSERT_EQ(ExportFormats().size(), std::size(golden));
    for (std::size_t i = 0; i < std::size(golden); ++i) {
        const MotionFormat format = ExportFormats()[i].format;
        const std::string name = ExportName("walk.rsf", edits, format);
        EXPECT_EQ(name, golden[i]);
        EXPECT_EQ(ExportMotion(edited, format, name), ExportFixture(golden[i])) << golden[i];
    }
}

TEST(MotionExport, OutputNamesTellTheEditsAndTheFormat) {
    struct Case {
        const char* input;
        MotionEdits edits;
        MotionFormat to;
        const char* output;
    };
    const Case cases[] = {
        {"walk.rsf", {}, MotionFormat::RoboScript, "walk_rs.rsf"},
        {"walk.rsf", {}, MotionFormat::ProgramSimulator, "walk_QW7.rsf"},
        {"walk.rsf", {}, MotionFormat::RoboBasicClip, "walk_clip.txt"},
        {"walk.rsf", {}, MotionFormat::RoboBasicProgram, "walk.bas"},
        {"walk.rsf", {true, true, 2.0}, MotionFormat::SimRobot, "walk_mirror_reverse_x2.srm"},
        {"Step.SRM", {true, false, 1.0}, MotionFormat::RoboBasicProgram, "Step_mirror.bas"},
        {"wave_clip.txt", {false, true, 0.5}, MotionFormat::ProgramSimulator, "wave_clip_reverse_x0.5_QW7.rsf"},
        {"bow.bas", {false, false, 2.5}, MotionFormat::RoboScript, "bow_x2.5_rs.rsf"},
        // Only a known last extension goes.
        {"a.rsf.dat", {}, MotionFormat::SimRobot, "a.rsf.dat.srm"},
        {"歩行.rsf", {true, false, 1.0}, MotionFormat::RoboScript, "歩行_mirror_rs.rsf"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExportName(c.input, c.edits, c.to), c.output) << c.input;
}

TEST(MotionExport, FormatsAreFoundByTheirCommandLineNames) {
    for (const ExportFormat& format : ExportFormats()) {
        ASSERT_NE(FindExportFormat(format.word), nullptr);
        EXPECT_EQ(FindExportFormat(format.word)->format, format.format);
        EXPECT_EQ(ExportFormatOf(format.format), &format);
    }
    EXPECT_EQ(FindExportFormat("RS"), nullptr);
    EXPECT_EQ(FindExportFormat(""), nullptr);
    EXPECT_EQ(ExportFormatOf(MotionFormat::Unknown), nullptr);
    EXPECT_EQ(ExportMotion(ShortWalk(), MotionFormat::Unknown, "x"), "");
}

// A .srm motion starts at its own first frame; a script starts with every
// servo at 100, so the first frame is reached by a move, at the time the
// first frame has (0 here: as fast as SPEED goes). A clip starts standing
// and needs no such move.
TEST(MotionExport, FormatsThatStartFromAFixedPoseAreMovedToTheFirstFrame) {
    Motion motion;
    motion.format = MotionFormat::SimRobot;
    motion.name = "step.srm";
    Servos raised = kStanding;
    raised[0] = 150;
    motion.frames = {Frame(0, 1, 0, kStanding), Frame(26, 2, 0, raised), Frame(59, 3, 0, raised)};

    const std::string standing = "100,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100";
    const std::string up = "150,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100";
    EXPECT_EQ(ExportMotion(motion, MotionFormat::ProgramSimulator, "step_QW7.rsf"),
              "This is roboScripts file!\r\nDo not edit this contents!\r\n"
              "SPEED 15\r\nMOVE G24," + standing + ",\r\n"
              "SPEED 3\r\nMOVE G24," + up + ",\r\n"
              "WAIT 1000\r\n");
    // The clip of Part 4.4's example: four lines.
    EXPECT_EQ(ExportMotion(motion, MotionFormat::RoboBasicClip, "step_clip.txt"),
              "SPEED 3\r\nMOVE G24," + up + "\r\nWAIT\r\nDELAY 1000\r\n");
}

TEST(MotionExport, LeftOutValuesCarryTheChannelsLastValue) {
    Motion motion;
    motion.format = MotionFormat::RoboBasicClip;
    Servos values = kStanding;
    motion.frames = {Frame(0, 0, 0, kStanding), Frame(26, 2, 3, values), Frame(52, 4, 3, values)};
    motion.frames[1].values[0] = 150.4;  // rounded to the nearest whole value
    motion.frames[1].values[5].reset();  // never given: the standing pose's 100
    motion.frames[2].values[0].reset();  // given before: 150 again
    motion.frames[2].values[1] = 26.0;
    const std::string clip = ExportMotion(motion, MotionFormat::RoboBasicClip, "c_clip.txt");
    EXPECT_EQ(clip,
              "SPEED 3\r\nMOVE G24,150,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100"
              "\r\nWAIT\r\n"
              "SPEED 3\r\nMOVE G24,150,26,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100"
              "\r\nWAIT\r\n");
}

TEST(MotionExport, NamesAndCommentsAreShiftJis) {
    const std::string bytes = ExportMotion(ShortWalk(), MotionFormat::RoboScript, "歩行_rs.rsf");
    // 歩 is 95 E0 and 行 8D 73 in Shift_JIS; the name comment follows the end mark.
    EXPECT_NE(bytes.find(std::string("!\0\0\x03'\x95\xE0\x8D\x73_rs.rsf\r", 17)), std::string::npos);
    const std::string program = ExportMotion(ShortWalk(), MotionFormat::RoboBasicProgram, "歩行.bas");
    EXPECT_NE(program.find("GOSUB \x95\xE0\x8D\x73\r\n"), std::string::npos);
    EXPECT_NE(program.find("\r\n\x95\xE0\x8D\x73:\r\n"), std::string::npos);
    EXPECT_TRUE(program.starts_with("'Convert \"walk.rsf\" with Servoloom\r\n"));
}

TEST(MotionExport, EmptyMotions) {
    const Motion empty;
    EXPECT_EQ(ExportMotion(empty, MotionFormat::SimRobot, "e.srm"), "");
    EXPECT_EQ(ExportMotion(empty, MotionFormat::RoboBasicClip, "e_clip.txt"), "");
    EXPECT_EQ(ExportMotion(empty, MotionFormat::ProgramSimulator, "e_QW7.rsf"),
              "This is roboScripts file!\r\nDo not edit this contents!\r\n");
}

}  // namespace
}  // namespace servoloom
