#include "formats/Motion.h"
#include "formats/Labels.h"

#include "core/FileIo.h"
#include "formats/srm/SimRobotMotionClass.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace servoloom {
namespace {

using Row = std::array<int, kChannelCount>;

constexpr Row kStanding{100, 76, 145, 93, 100, 100, 100, 30, 80, 100, 100, 100,
                        100, 30, 80, 100, 100, 100, 100, 76, 145, 93, 100, 100};

std::string Values(const Row& row, std::string_view separator) {
    std::string text;
    for (int v : row) text += std::to_string(v) + std::string(separator);
    return text;
}

// The same statements in each format that reads statements: a script of
// each dialect, a clip and a program.
struct Dialect {
    const char* name;
    const char* fileName;
    std::string (*head)();
    std::string (*move)(const Row&);
    std::string (*pause)(int milliseconds);
    const char* eol;
    MotionFormat format;
};

const Dialect kDialects[] = {
    {"roboScript", "m.rsf",
     [] { return std::string("This is roboScript file\r\nDo not edit this contents !") + std::string("\0\0\x03", 3) +
                 "'m.rsf\r"; },
     [](const Row& r) {
         std::string line = "MOVE24";
         for (int v : r) {
             std::string value = std::to_string(v);
             line += std::string(5 - value.size(), ' ') + value + ",";
         }
         return line;
     },
     [](int ms) { return "DELAY " + std::to_string(ms); }, "\r", MotionFormat::RoboScript},
    {"Programming Simulator", "m.rsf",
     [] { return std::string("This is roboScripts file!\r\nDo not edit this contents!\r\n"); },
     [](const Row& r) { return "MOVE G24," + Values(r, ","); },
     [](int ms) { return "WAIT " + std::to_string(ms); }, "\r\n", MotionFormat::ProgramSimulator},
    {"clip", "m.txt", [] { return std::string(); },
     [](const Row& r) {
         std::string line = "MOVE G24";
         for (int v : r) line.append(",").append(std::to_string(v));  // not "," + ...: GCC 12 -Wrestrict
         return line;
     },
     [](int ms) { return "DELAY " + std::to_string(ms); }, "\r\n", MotionFormat::RoboBasicClip},
    {"clip in group rows", "m.txt", [] { return std::string(); },
     [](const Row& r) {
         std::string text;
         for (int g = 0; g < 4; ++g) {
             text += std::string("MOVE G6") + static_cast<char>('A' + g);
             for (int i = 0; i < 6; ++i) text.append(",").append(std::to_string(r[g * 6 + i]));
             text += "\n";
         }
         return text + "WAIT";
     },
     [](int ms) { return "DELAY " + std::to_string(ms); }, "\n", MotionFormat::RoboBasicClip},
    {"program", "m.bas", [] { return std::string("m:\r\n"); },
     [](const Row& r) { return "MOVE24 " + Values(r, ", "); },
     [](int ms) { return "DELAY " + std::to_string(ms); }, "\r\n", MotionFormat::RoboBasicProgram},
};

struct TimingCase {
    int speed;
    int step;          // the largest servo step of the move, or -1 for a pause
    int milliseconds;  // the pause
    double frames;     // how far the statement moves the time on
};

// The timing model's own examples: a move advances by the reading formula
// at the SPEED in force, a pause by its milliseconds.
const TimingCase kTimingCases[] = {
    {3, 50, 0, 26}, {3, 100, 0, 58}, {3, 9, 0, 5},    {3, 8, 0, 1},     {1, 45, 0, 74},
    {15, 45, 0, 5}, {3, -1, 1000, 33}, {3, -1, 500, 16}, {3, -1, 31, 1}, {3, -1, 30, 0},
};

TEST(MotionTiming, EveryStatementFormatAdvancesByTheTimingModel) {
    for (const Dialect& d : kDialects) {
        for (const TimingCase& c : kTimingCases) {
            Row moved = kStanding;
            moved[2] += c.step;  // channel 2 (LShin) only
            std::string text = d.head();
            text += "SPEED " + std::to_string(c.speed) + d.eol;
            text += d.move(kStanding) + d.eol;
            text += (c.step >= 0 ? d.move(moved) : d.pause(c.milliseconds)) + d.eol;
            const Motion motion = ReadMotion(text, d.fileName);
            const std::string what = std::string(d.name) + " SPEED " + std::to_string(c.speed) + " step " +
                                     std::to_string(c.step) + " pause " + std::to_string(c.milliseconds);
            EXPECT_EQ(motion.format, d.format) << what;
            ASSERT_EQ(motion.frames.size(), 3u) << what;
            EXPECT_EQ(motion.frames[2].time - motion.frames[1].time, c.frames) << what;
            EXPECT_EQ(motion.frames[2].speed, c.step >= 0 ? c.speed : 0) << what;
            EXPECT_EQ(motion.frames[2].values[2], c.step >= 0 ? kStanding[2] + c.step : kStanding[2]) << what;
        }
    }
}

TEST(MotionTiming, MovesBeforeAnySpeedUseSpeedThree) {
    for (const Dialect& d : kDialects) {
        Row moved = kStanding;
        moved[0] += 50;
        const std::string text = d.head() + d.move(kStanding) + d.eol + d.move(moved) + d.eol;
        const Motion motion = ReadMotion(text, d.fileName);
        ASSERT_EQ(motion.frames.size(), 3u) << d.name;
        EXPECT_EQ(motion.frames[2].time - motion.frames[1].time, 26) << d.name;
        EXPECT_EQ(motion.frames[2].speed, 3) << d.name;
    }
}

TEST(MotionTiming, ScriptsStartWithEveryServoAtTheMiddle) {
    // From 100 everywhere to the standing pose the largest step is 70 (80 on
    // channel 8 ... 30 on channel 7): 63 after rounding down to nines.
    const Motion motion = ReadMotion(
        "This is roboScripts file!\r\nDo not edit this contents!\r\nSPEED 3\r\nMOVE G24," + Values(kStanding, ","),
        "s.rsf");
    ASSERT_EQ(motion.frames.size(), 2u);
    EXPECT_EQ(motion.frames[0].line, 0);
    for (const auto& v : motion.frames[0].values) EXPECT_EQ(v, 100.0);
    EXPECT_EQ(motion.frames[1].time, 36);  // trunc(63 x 1.6647 x 3^-0.9496)
    EXPECT_EQ(motion.frames[1].line, 4);
}

// ---- scripts -----------------------------------------------------------

TEST(MotionScripts, PlaceholdersKeepValuesAndGroupRowsFillTheirGroup) {
    const std::string text =
        "This is roboScripts file!\r\nDo not edit this contents!\r\n"
        "'comment with MOVE G24,1,2,3\r\n"
        "MOVE G24,90,?,,80\r\n"          // 4 values of 24
        "MOVE G6B,10,11,12,13,14,15,\r\n"  // a group row of a script
        "SPEED 4 ' trailing comment\r\n"
        "MOVE6 1,2,3,4,5,6\r\n"          // no group named: the first six channels
        "WAIT\r\n";
    const Motion motion = ReadMotion(text, "g.rsf");
    ASSERT_EQ(motion.frames.size(), 4u);
    const MotionFrame& first = motion.frames[1];
    EXPECT_EQ(first.line, 4);
    EXPECT_EQ(first.values[0], 90.0);
    EXPECT_EQ(first.values[1], 100.0);
    EXPECT_EQ(first.values[2], 100.0);
    EXPECT_EQ(first.values[3], 80.0);
    EXPECT_EQ(first.values[4], 100.0);
    const MotionFrame& group = motion.frames[2];
    for (int c = 6; c < 12; ++c) EXPECT_EQ(group.values[c], c + 4.0) << c;
    EXPECT_EQ(group.values[0], 90.0);
    EXPECT_EQ(motion.frames[3].speed, 4);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(motion.frames[3].values[c], c + 1.0) << c;

    const std::vector<Diagnostic> expected{
        {DiagCode::MoveValueCount, Severity::Warning, "g.rsf", 4, "4/24"},
    };
    EXPECT_EQ(motion.diagnostics, expected);
}

TEST(MotionScripts, RoboScriptLinesEndInCarriageReturnsAndKeepTheirNumbers) {
    const Motion walk = ReadMotion(*ReadFileBytes(std::filesystem::path(SERVOLOOM_EXAMPLES) / "walk.rsf"),
                                   "examples/walk.rsf");
    EXPECT_EQ(walk.format, MotionFormat::RoboScript);
    EXPECT_EQ(walk.name, "walk.rsf");
    // Six moves, six delays and the starting pose.
    ASSERT_EQ(walk.frames.size(), 13u);
    EXPECT_EQ(walk.frames[1].line, 7);  // header (2 lines), name, two comments, SPEED 5
    EXPECT_EQ(walk.frames[1].speed, 5);
    EXPECT_EQ(walk.frames[1].values[13], 170.0);
    EXPECT_EQ(walk.frames[2].time - walk.frames[1].time, 9);  // DELAY 300
    EXPECT_TRUE(walk.diagnostics.empty());
}

// ---- clips and programs ------------------------------------------------

TEST(MotionClips, FramesAgreeWithTheClipConversion) {
    const std::string clip = *ReadFileBytes(std::filesystem::path(SERVOLOOM_EXAMPLES) / "wave_clip.txt");
    const Motion motion = ReadMotion(clip, "wave_clip.txt");
    const SimRobotMotionClass converted = SimRobotMotionClass::FromClipBytes(clip);
    EXPECT_EQ(motion.format, MotionFormat::RoboBasicClip);
    ASSERT_EQ(motion.frames.size(), converted.mMotion.size());
    for (std::size_t i = 0; i < motion.frames.size(); ++i) {
        EXPECT_EQ(motion.frames[i].time, converted.mMotion[i].mFrame) << i;
        for (int c = 0; c < kChannelCount; ++c) {
            if (motion.frames[i].values[c]) {
                EXPECT_EQ(*motion.frames[i].values[c], converted.mMotion[i].mMotor[c]) << i << " " << c;
            }
        }
    }
}

TEST(MotionClips, GroupRunsTakeTheLineTheyStartOnAndUnsetChannelsStayAbsent) {
    const std::string clip =
        "SPEED 5\n"                        // 1
        "MOVE G6A,100,76,145,93,100\n"     // 2: five values
        "' only a comment\n"               // 3
        "MOVE G6D,100,76,145,93,100\n"     // 4
        "MOVE G6A,110,76,145,93,100\n"     // 5: A again starts the next pose
        "DELAY 100\n";                     // 6
    const Motion motion = ReadMotion(clip, "");
    ASSERT_EQ(motion.frames.size(), 4u);
    EXPECT_EQ(motion.frames[1].line, 2);
    EXPECT_EQ(motion.frames[2].line, 5);
    EXPECT_EQ(motion.frames[3].line, 6);
    EXPECT_EQ(motion.frames[1].speed, 5);
    EXPECT_EQ(motion.frames[3].speed, 0);
    EXPECT_EQ(motion.frames[2].values[0], 110.0);
    // Channel 5 never gets a value; the starting pose has the reader's 100.
    EXPECT_EQ(motion.frames[0].values[5], 100.0);
    EXPECT_FALSE(motion.frames[1].values[5].has_value());
    EXPECT_FALSE(motion.frames[3].values[5].has_value());
    // Row B keeps its start: 100, 30, 80 and three channels never given.
    EXPECT_EQ(motion.frames[1].values[7], 30.0);
    EXPECT_FALSE(motion.frames[1].values[9].has_value());
}

TEST(MotionClips, WarningsCarryTheirLines) {
    const std::string clip =
        "main:\n"                          // 1 label
        "GOSUB wave\n"                     // 2
        "SPEED spd\n"                      // 3 from a variable
        "SPEED 20\n"                       // 4 above 15
        "MOVE G6A,100,76,145 93,100,100\n" // 5 a missing comma: 5 values
        "MOVE G24,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25\n"  // 6: 25
        "MOVE G24,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,\n"    // 7: fine
        "MOVE G6B 100,30,80,100,100,100\n" // 8 blank for comma: no values read
        "DELAY 20\n"                       // 9 below one frame
        "DELAY 31\n"                       // 10 fine
        "WAIT 300\n"                       // 11 a script's pause: dropped
        "FOR i = 1 TO 3\n"                 // 12
        "NEXT i\n"                         // 13
        "PTP SETON\n"                      // 14 set-up, fine
        "ON x GOTO a\n"                    // 15 not placed
        "RETURN\n"                         // 16
        "MOVE G6C,100, 30, 80, , ,\n";     // 17 six values, the last three empty: fine
    const Motion motion = ReadMotion(clip, "bad name.txt");
    const std::string f = "bad name.txt";
    const std::vector<Diagnostic> expected{
        {DiagCode::ControlFlowIgnored, Severity::Warning, f, 1, "main"},
        {DiagCode::ControlFlowIgnored, Severity::Warning, f, 2, "GOSUB"},
        {DiagCode::SpeedFromVariable, Severity::Warning, f, 3, "spd"},
        {DiagCode::SpeedAboveFifteen, Severity::Warning, f, 4, "20"},
        {DiagCode::MoveValueCount, Severity::Warning, f, 5, "5/6"},
        {DiagCode::MoveValueCount, Severity::Warning, f, 6, "25/24"},
        {DiagCode::MoveValueCount, Severity::Warning, f, 8, "0/6"},
        {DiagCode::DelayBelowOneFrame, Severity::Warning, f, 9, "20"},
        {DiagCode::StatementNotPlaced, Severity::Warning, f, 11, "WAIT"},
        {DiagCode::ControlFlowIgnored, Severity::Warning, f, 12, "FOR"},
        {DiagCode::ControlFlowIgnored, Severity::Warning, f, 13, "NEXT"},
        {DiagCode::StatementNotPlaced, Severity::Warning, f, 15, "ON"},
        {DiagCode::ControlFlowIgnored, Severity::Warning, f, 16, "RETURN"},
        {DiagCode::NameNotALabel, Severity::Warning, f, 0, "bad name/bad_name"},
    };
    EXPECT_EQ(motion.format, MotionFormat::RoboBasicProgram);
    EXPECT_EQ(motion.diagnostics, expected);
    EXPECT_EQ(RoboBasicClipWarnings(clip, "bad name.txt"), expected);
    // The variable SPEED is read as 0, the slowest: a step of 45 takes 74 frames.
    const Motion slow = ReadMotion(
        "SPEED s\nMOVE G24,145,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100\n",
        "");
    ASSERT_EQ(slow.frames.size(), 2u);
    EXPECT_EQ(slow.frames[1].time, 74);
}

TEST(MotionClips, ScriptsWarnTooAboutSpeedsAndShortDelays) {
    const Motion motion = ReadMotion(
        "This is roboScripts file!\r\nDo not edit this contents!\r\nSPEED n\r\nSPEED 16\r\nWAIT 10\r\nJUMP\r\n", "a.rsf");
    const std::vector<Diagnostic> expected{
        {DiagCode::SpeedFromVariable, Severity::Warning, "a.rsf", 3, "n"},
        {DiagCode::SpeedAboveFifteen, Severity::Warning, "a.rsf", 4, "16"},
        {DiagCode::DelayBelowOneFrame, Severity::Warning, "a.rsf", 5, "10"},
        {DiagCode::StatementNotPlaced, Severity::Warning, "a.rsf", 6, "JUMP"},
    };
    EXPECT_EQ(motion.diagnostics, expected);
    // The short pause is still a frame, at the time of the one before.
    ASSERT_EQ(motion.frames.size(), 2u);
    EXPECT_EQ(motion.frames[1].time, 0);
}

// ---- .srm files --------------------------------------------------------

TEST(MotionSimRobot, FramesBringTheirOwnTimesAndOnlyJointsHaveValues) {
    const std::string text =
        "F0 [ Body px=0.000, py=7.657, pz=0.057, rx=-90.000, ry=-0.055, rz=90.000 ] RThigh=0.000,RKnee=38.000,"
        "RShin=0.000,RAnkle1=21.000,RAnkle2=0.000,LThigh=0.000,LKnee=38.000,LShin=0.000,LAnkle1=21.000,"
        "LAnkle2=0.000,LShoulder=0.000,LUpperArm=-70.000,LArm=-20.000,RShoulder=0.000,RUpperArm=-70.000,"
        "RArm=-20.000;\n"
        "\n"
        "F26.5 [ Body ] RThigh=0,LKnee=10.7,LAnkle2=50;\r";
    const Motion motion = ReadMotion(text, "x.SRM");
    EXPECT_EQ(motion.format, MotionFormat::SimRobot);
    ASSERT_EQ(motion.frames.size(), 2u);
    EXPECT_EQ(motion.frames[0].line, 1);
    EXPECT_EQ(motion.frames[1].line, 3);
    EXPECT_EQ(motion.frames[1].time, 26.5);
    EXPECT_EQ(motion.frames[0].values[3], 93.0);
    EXPECT_EQ(motion.frames[1].values[3], 65.0);  // 10.7 + 55, fraction dropped
    EXPECT_EQ(motion.frames[1].values[0], 150.0);
    EXPECT_EQ(motion.frames[1].values[22], 100.0);  // a missing joint stands at its offset
    for (int c : {5, 9, 10, 11, 15, 16, 17, 23}) {
        EXPECT_FALSE(motion.frames[0].values[c].has_value()) << c;
    }
    EXPECT_EQ(motion.frames[1].speed, 0);
    EXPECT_EQ(motion.Duration(), 26.5);
}

// ---- formats, names, empty input --------------------------------------

TEST(MotionFormats, DetectedFromHeadersThenNameThenContents) {
    struct Case {
        std::string bytes;
        const char* name;
        MotionFormat format;
    };
    const Case cases[] = {
        {"this is roboscript file\r\nDO NOT EDIT THIS CONTENTS !", "a.srm", MotionFormat::RoboScript},
        {"This is roboScripts file!\r\nDo not edit this contents!\r\n", "a.bas", MotionFormat::ProgramSimulator},
        {"anything", "dir/A.SRM", MotionFormat::SimRobot},
        {"MOVE G24,1", "walk.bas", MotionFormat::RoboBasicProgram},
        {"\r\nF0 [ Body ] RThigh=0;", "", MotionFormat::SimRobot},
        {"GOSUB x\nMOVE G24,1", "clip.txt", MotionFormat::RoboBasicProgram},
        {"\tmove g6a,1,2,3,4,5,6", "clip.txt", MotionFormat::RoboBasicClip},
        {"DELAY 100", "", MotionFormat::RoboBasicClip},
        {"hello", "notes.txt", MotionFormat::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(DetectMotionFormat(c.bytes, c.name), c.format) << c.bytes;
}

TEST(MotionFormats, EmptyInputIsAnError) {
    const Motion motion = ReadMotion("", "e.rsf");
    EXPECT_EQ(motion.format, MotionFormat::Unknown);
    EXPECT_TRUE(motion.frames.empty());
    EXPECT_TRUE(HasError(motion.diagnostics));
}

TEST(MotionFormats, TextOfNoFormatIsReadAsAClipThatSaysWhatItSkipped) {
    const Motion motion = ReadMotion("GOTO x\nworld\n", "notes.txt");
    EXPECT_EQ(motion.format, MotionFormat::Unknown);
    ASSERT_EQ(motion.frames.size(), 1u);  // the standing pose only
    ASSERT_EQ(motion.diagnostics.size(), 2u);
    EXPECT_EQ(motion.diagnostics[1].code, DiagCode::StatementNotPlaced);
    EXPECT_EQ(motion.diagnostics[1].line, 2);
    // Text without one statement is no motion at all.
    const Motion none = ReadMotion("hello\nworld\n", "notes.txt");
    EXPECT_TRUE(none.frames.empty());
    ASSERT_EQ(none.diagnostics.size(), 1u);
    EXPECT_EQ(none.diagnostics[0].code, DiagCode::NotAMotion);
}

TEST(MotionNames, ChannelsAreNamedByJointOrGroupPosition) {
    const std::pair<int, const char*> names[] = {
        {0, "LAnkle2"}, {3, "LKnee"}, {5, "G6A-6"},      {6, "LShoulder"}, {9, "G6B-4"},
        {12, "RShoulder"}, {17, "G6C-6"}, {21, "RKnee"}, {22, "RThigh"},   {23, "G6D-6"},
    };
    for (const auto& [channel, name] : names) {
        EXPECT_EQ(ChannelName(channel), name);
        EXPECT_EQ(ChannelOfName(name), channel);
    }
    EXPECT_EQ(ChannelOfName("lknee"), 3);
    EXPECT_EQ(ChannelOfName("17"), 17);
    EXPECT_EQ(ChannelOfName("24"), -1);
    EXPECT_EQ(ChannelOfName("Knee"), -1);
}

TEST(MotionNames, LabelsFromFileNames) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"walk.rsf", "walk", true},        {"Walk.SRM", "Walk", true},     {"a.srm.srm", "a.srm", false},
        {"wave_clip.txt", "wave_clip", true}, {"2walk.bas", "2walk", false}, {"歩く.srm", "歩く", false},
        {"dir/w-1.rsf", "w-1", false},
    };
    for (const auto& [name, label, valid] : cases) {
        EXPECT_EQ(LabelOfFileName(name), label) << name;
        EXPECT_EQ(IsRoboBasicLabel(LabelOfFileName(name)), valid) << name;
    }
    const Motion motion = ReadMotion("F0 [ Body ] RThigh=0;", "2step.srm");
    ASSERT_EQ(motion.diagnostics.size(), 1u);
    EXPECT_EQ(motion.diagnostics[0].code, DiagCode::NameNotALabel);
}

TEST(MotionExamples, EveryExampleReadsWithoutErrors) {
    for (const auto& entry : std::filesystem::directory_iterator(SERVOLOOM_EXAMPLES)) {
        const std::string name = entry.path().filename().string();
        const Motion motion = ReadMotion(*ReadFileBytes(entry.path()), name);
        EXPECT_NE(motion.format, MotionFormat::Unknown) << name;
        EXPECT_GT(motion.frames.size(), 2u) << name;
        EXPECT_GT(motion.Duration(), 0.0) << name;
        EXPECT_FALSE(HasError(motion.diagnostics)) << name;
    }
}

}  // namespace
}  // namespace servoloom
