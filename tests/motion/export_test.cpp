// Writing motions in every format: golden files worked out by hand, names,
// starting poses and the byte conventions of each format.

#include "motion/Export.h"
#include "formats/Labels.h"

#include "GeneratedMotions.h"
#include "core/FileIo.h"
#include "core/Text.h"
#include "formats/srm/SimRobotJoints.h"
#include "formats/srm/SimRobotTiming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

TEST(MotionExport, TheShortWalkFixtureReadsAsTheHandBuiltMotion) {
    test::ExpectSameFrames(ShortWalk(), ReadMotion(ExportFixture("walk.rsf"), "walk.rsf"), 0.0, true, "walk.rsf");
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
    const char* golden[] = {"walk_mirror_reverse_x2_rs.rsf", "walk_mirror_reverse_x2_ps.rsf",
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

// Without edits, a script written in its own format keeps its statements:
// each SPEED still times its step. A DELAY is written from the frames it
// holds: 300 ms are 9 frames, written as 273 ms (which hold 9 frames too).
TEST(MotionExport, AScriptExportedToItsOwnFormatKeepsItsSpeeds) {
    std::string expected = ExportFixture("walk.rsf");
    expected.replace(expected.find("'walk.rsf"), 9, "'walk_rs.rsf");
    expected.replace(expected.find("DELAY 300"), 9, "DELAY 273");
    EXPECT_EQ(ExportMotion(ReadMotion(ExportFixture("walk.rsf"), "walk.rsf"), MotionFormat::RoboScript, "walk_rs.rsf"),
              expected);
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
        {"walk.rsf", {}, MotionFormat::ProgramSimulator, "walk_ps.rsf"},
        {"walk.rsf", {}, MotionFormat::RoboBasicClip, "walk_clip.txt"},
        {"walk.rsf", {}, MotionFormat::RoboBasicProgram, "walk.bas"},
        {"walk.rsf", {true, true, 2.0}, MotionFormat::SimRobot, "walk_mirror_reverse_x2.srm"},
        {"Step.SRM", {true, false, 1.0}, MotionFormat::RoboBasicProgram, "Step_mirror.bas"},
        {"wave_clip.txt", {false, true, 0.5}, MotionFormat::ProgramSimulator, "wave_clip_reverse_x0.5_ps.rsf"},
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
    EXPECT_EQ(ExportMotion(motion, MotionFormat::ProgramSimulator, "step_ps.rsf"),
              "This is roboScripts file!\r\nDo not edit this contents!\r\n"
              "SPEED 15\r\nMOVE G24," + standing + ",\r\n"
              "SPEED 3\r\nMOVE G24," + up + ",\r\n"
              "WAIT 1000\r\n");
    // The clip of a raised leg held for a second: four lines.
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
    // The label is one roboBASIC reads: no Japanese in it.
    EXPECT_NE(program.find("GOSUB motion__\r\n"), std::string::npos);
    EXPECT_NE(program.find("\r\nmotion__:\r\n"), std::string::npos);
    EXPECT_TRUE(program.starts_with("'Convert \"walk.rsf\" with Servoloom\r\n"));
}

TEST(MotionExport, EmptyMotions) {
    const Motion empty;
    EXPECT_EQ(ExportMotion(empty, MotionFormat::SimRobot, "e.srm"), "");
    EXPECT_EQ(ExportMotion(empty, MotionFormat::RoboBasicClip, "e_clip.txt"), "");
    EXPECT_EQ(ExportMotion(empty, MotionFormat::ProgramSimulator, "e_ps.rsf"),
              "This is roboScripts file!\r\nDo not edit this contents!\r\n");
}

// ---- writing and reading back --------------------------------------------

std::int64_t LargestStep(const MotionFrame& a, const MotionFrame& b) {
    std::int64_t largest = 0;
    for (int c = 0; c < kChannelCount; ++c) {
        if (a.values[c] && b.values[c]) {
            largest = std::max<std::int64_t>(largest, std::llabs(std::llround(*a.values[c]) - std::llround(*b.values[c])));
        }
    }
    return largest;
}

bool AtPose(const MotionFrame& frame, const std::array<std::int32_t, kChannelCount>& pose) {
    for (int c = 0; c < kChannelCount; ++c) {
        if (frame.values[c] && std::lround(*frame.values[c]) != pose[c]) return false;
    }
    return true;
}

// A motion written as `to` and read back has the same frames within the
// rounding of the timing formulas:
// - every value the motion gives comes back as the nearest whole number (in
//   a .srm file: on the sixteen channels with a joint);
// - .srm times come back exactly;
// - in the other formats each step comes back with the interval the formulas
//   give for it: a move of largest step g written for an interval of d
//   frames takes MoveFrames(g, MoveSpeed(d, g)) frames (SPEED is a whole
//   number 1..15 and the two formulas are no exact inverses, so this can be
//   far from d) unless the frame's own SPEED s still times the step
//   (MoveFrames(g, s) = d): then s is written and d comes back exactly; a
//   pause of d frames is written as the fewest milliseconds that hold
//   round(d) frames, and comes back as round(d) frames.
// Scripts, clips and programs start from their own pose; a motion that does
// not is first moved to its first frame. A starting pose (line 0) is written
// as the target's own, the standing pose in a .srm file. A program's read-back starts with
// the frame's own set-up (a DELAY 1000 and the standard pose), which the
// motion's steps follow.
void ExpectReadsBack(const Motion& motion, MotionFormat to, const std::string& what) {
    const std::string name = ExportName(motion.name.empty() ? "motion" : motion.name, {}, to);
    const std::string bytes = ExportMotion(motion, to, name);
    Motion back = ReadMotion(bytes, name);
    ASSERT_FALSE(motion.frames.empty()) << what;
    EXPECT_EQ(back.format, to) << what;
    EXPECT_FALSE(HasError(back.diagnostics)) << what;

    std::vector<MotionFrame> expected = motion.frames;
    if (to != MotionFormat::SimRobot && expected.front().line != 0 && !AtPose(expected.front(), StartPose(to))) {
        expected.insert(expected.begin(), MotionFrame{});
    }
    if (to == MotionFormat::RoboBasicProgram) {
        // Frames of the motion come from lines after its label line.
        const std::string label = RoboBasicLabel(LabelOfFileName(name)) + ":";
        int labelLine = 0;
        int line = 0;
        ForEachLine(bytes, [&](std::string_view text) {
            ++line;
            if (text == label) labelLine = line;
        });
        const auto body = std::find_if(back.frames.begin(), back.frames.end(),
                                       [&](const MotionFrame& f) { return f.line > labelLine; });
        ASSERT_NE(body, back.frames.begin()) << what;
        back.frames.erase(back.frames.begin(), body - 1);
    }
    ASSERT_EQ(back.frames.size(), expected.size()) << what;

    std::array<bool, kChannelCount> written{};
    written.fill(to != MotionFormat::SimRobot);
    for (const SimRobotJoint& joint : kSimRobotJoints) written[joint.channel] = true;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const std::string at = what + ", frame " + std::to_string(k);
        if (to == MotionFormat::SimRobot) {
            EXPECT_EQ(back.frames[k].time, expected[k].time) << at;
        }
        // A starting pose is the format's own (a .srm file starts standing).
        if (k == 0 && (to != MotionFormat::SimRobot || expected[0].line == 0)) continue;
        for (int c = 0; c < kChannelCount; ++c) {
            if (!written[c] || !expected[k].values[c]) continue;
            ASSERT_TRUE(back.frames[k].values[c].has_value()) << at << ", channel " << c;
            EXPECT_EQ(*back.frames[k].values[c], std::round(*expected[k].values[c])) << at << ", channel " << c;
        }
        if (to == MotionFormat::SimRobot || k == 0) continue;
        const double interval = expected[k].time - expected[k - 1].time;
        const double readInterval = back.frames[k].time - back.frames[k - 1].time;
        const std::int64_t step = LargestStep(back.frames[k - 1], back.frames[k]);
        if (step == 0) {
            // A hold comes back with its frames, rounded to whole frames.
            EXPECT_EQ(readInterval, std::round(interval)) << at;
        } else if (const int speed = expected[k].speed; speed >= 1 && speed <= 15 && MoveFrames(step, speed) == interval) {
            EXPECT_EQ(readInterval, interval) << at;  // the frame's own SPEED still times it
        } else {
            EXPECT_EQ(readInterval, MoveFrames(step, MoveSpeed(interval, static_cast<double>(step)))) << at;
        }
    }
}

TEST(MotionExport, EveryFormatReadsBackWithinTheTimingFormulasRounding) {
    std::vector<Motion> motions = test::ExampleMotions();
    ASSERT_GE(motions.size(), 4u);
    const std::size_t examples = motions.size();
    for (std::size_t i = 0; i < examples; ++i) {
        motions.push_back(ApplyEdits(motions[i], MotionEdits{true, true, 2.0}, Profile{}));
        motions.push_back(ApplyEdits(motions[i], MotionEdits{false, false, 0.3}, Profile{}));
    }
    // Every golden input of the conversions that holds a motion of more
    // than its starting frame.
    for (const auto& folder : std::filesystem::directory_iterator(SERVOLOOM_TEST_DATA)) {
        if (!folder.is_directory()) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().extension() != ".in") continue;
            const auto bytes = ReadFileBytes(entry.path());
            if (!bytes) continue;
            Motion motion = ReadMotion(*bytes, entry.path().filename().string());
            if (motion.frames.size() >= 2 && !HasError(motion.diagnostics)) motions.push_back(std::move(motion));
        }
    }
    const std::size_t read = motions.size();
    // 13 seeds of every shape: 520 generated motions.
    for (Motion& motion : test::GeneratedMotions(13)) motions.push_back(std::move(motion));
    ASSERT_GE(motions.size() - read, 500u);
    for (const Motion& motion : motions) {
        for (const ExportFormat& format : ExportFormats()) {
            ExpectReadsBack(motion, format.format, motion.name + " as " + std::string(format.word));
        }
    }
}

}  // namespace
}  // namespace servoloom
