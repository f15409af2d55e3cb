// The SimROBOT readers and writers on inputs no user means to write: .srm
// files and roboBASIC clips that are huge, numeric nonsense, binary or
// empty. Each reads and writes within the linear-time bound, without a
// fault, into a motion the writers can still render.

#include "kinds/Kinds.h"
#include "RobustnessFixtures.h"

#include "formats/srm/SimRobotMotionClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace servoloom::robustness {
namespace {

constexpr std::size_t kTenMegabytes = 10'000'000;

struct MotionRun {
    SimRobotMotionClass motion;
    std::string srm;   // the motion written as .srm text
    std::string clip;  // the motion written as a roboBASIC clip
    std::chrono::steady_clock::duration elapsed{};
};

// Reads and writes the motion every way, timing the whole run.
MotionRun RunMotion(bool fromClip, std::string_view bytes) {
    MotionRun run;
    const auto start = std::chrono::steady_clock::now();
    run.motion = fromClip ? SimRobotMotionClass::FromClipBytes(bytes)
                          : SimRobotMotionClass::FromSrmBytes(bytes);
    run.srm = run.motion.GetSimRobotMotionData();
    run.clip = run.motion.GetRoboBasicMotionData();
    run.elapsed = std::chrono::steady_clock::now() - start;
    return run;
}

MotionRun ReadSrm(std::string_view bytes) { return RunMotion(false, bytes); }
MotionRun ReadClip(std::string_view bytes) { return RunMotion(true, bytes); }

std::string MoveG24(std::string_view value) {
    std::string line = "MOVE G24";
    for (int i = 0; i < 24; ++i) {
        line += ',';
        line += value;
    }
    return line + "\r\n";
}

struct BigInput {
    const char* name;
    std::string (*make)();
};

const BigInput kBigInputs[] = {
    {"CommaBlankLine", [] { return Repeat(", ", kTenMegabytes); }},
    {"CommaLine", [] { return Repeat(",", kTenMegabytes); }},
    {"MoveLineOfCommas", [] { return "MOVE G24" + Repeat(",", kTenMegabytes); }},
    {"MoveG6LineOfCommaBlanks", [] { return "MOVE G6A" + Repeat(", ", kTenMegabytes); }},
    {"MegabyteOfBlanks", [] { return Repeat(" ", 1'000'000); }},
    {"MillionFields",
     [] {
         std::string line = "F1 [ Body px=1 ] ";
         for (int i = 0; i < 1'000'000; ++i) line += "RThigh=1,";
         return line;
     }},
    {"MoveLineOfMillionValues",
     [] {
         std::string line = "MOVE G24";
         for (int i = 0; i < 1'000'000; ++i) line += ",7";
         return line;
     }},
    {"TenMegabytesOfLineEnds", [] { return Repeat("\r\n\n\r", kTenMegabytes); }},
    {"TenMegabytesOfTabsAndBlanks", [] { return Repeat("\t \t  ", kTenMegabytes); }},
};

class BigSimRobotInput : public testing::TestWithParam<BigInput> {};

// Each input read both as a .srm file and as a clip.
TEST_P(BigSimRobotInput, ReadsAndWritesInLinearTime) {
    const std::string bytes = GetParam().make();
    const MotionRun srm = ReadSrm(bytes);
    EXPECT_LT(srm.elapsed, kLinearTimeBound);
    const MotionRun clip = ReadClip(bytes);
    EXPECT_LT(clip.elapsed, kLinearTimeBound);
    EXPECT_GE(clip.motion.mMotion.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(PathologicalSimRobot, BigSimRobotInput, testing::ValuesIn(kBigInputs),
                         [](const testing::TestParamInfo<BigInput>& input) { return std::string(input.param.name); });

TEST(PathologicalSimRobot, MillionShortLines) {
    std::string clip;
    for (int i = 0; i < 1'000'000; ++i) clip += i % 10 == 0 ? "DELAY 31\r\n" : i % 2 == 0 ? "WAIT\r\n" : "'x\r\n";
    const MotionRun fromClip = ReadClip(clip);
    EXPECT_LT(fromClip.elapsed, kLinearTimeBound);
    // The standing frame and one frame per DELAY, each one frame later.
    ASSERT_EQ(fromClip.motion.mMotion.size(), 100'001u);
    EXPECT_EQ(fromClip.motion.mMotion.back().mFrame, 100'000);

    // Each frame writes a line of some 330 bytes: a tenth as many frames
    // keep the written text at a reasonable size.
    const MotionRun srm = ReadSrm(Repeat("F1\r\n", 400'000));
    EXPECT_LT(srm.elapsed, kLinearTimeBound);
    EXPECT_EQ(srm.motion.mMotion.size(), 100'000u);
}

TEST(PathologicalSimRobot, ClipOfHundredThousandMoveG6Rows) {
    std::string clip;
    for (int i = 0; i < 25'000; ++i) {
        const std::string v = std::to_string(60 + i % 80);
        for (const char* group : {"G6A", "G6B", "G6C", "G6D"}) {
            clip += std::string("MOVE ") + group + "," + v + ", " + v + "," + v + ", " + v + "," + v + "," + v + "\r\n";
        }
    }
    const MotionRun run = ReadClip(clip);
    EXPECT_LT(run.elapsed, kLinearTimeBound);
    // Each run of four groups is one MOVE G24: one frame each.
    ASSERT_EQ(run.motion.mMotion.size(), 25'001u);
    EXPECT_EQ(run.motion.mMotion.back().mMotor[23], 60 + 24'999 % 80);
    EXPECT_EQ(std::count(run.clip.begin(), run.clip.end(), '\n'), 3 * 25'000);
}

TEST(PathologicalSimRobot, FourHundredDigitNumbers) {
    const std::string digits(400, '9');
    // Beyond the double range: times and angles saturate, nothing overflows.
    const std::string line = "F" + digits + " [ Body px=" + digits + ", py=-" + digits + ", pz=0." + digits +
                             " ] RThigh=" + digits + ",RKnee=-" + digits + ",RShin=" + digits + "." + digits + ";";
    const MotionRun srm = ReadSrm(line + "\r\nF0 [ Body ] RThigh=-" + digits + ",RKnee=" + digits + ";\r\n");
    ASSERT_EQ(srm.motion.mMotion.size(), 2u);
    EXPECT_EQ(srm.motion.mMotion[0].mMotor[22], INT32_MAX);
    EXPECT_EQ(srm.motion.mMotion[0].mMotor[21], INT32_MIN);
    EXPECT_EQ(srm.motion.mMotion[1].mMotor[22], INT32_MIN);
    EXPECT_EQ(Lines(srm.srm).size(), 3u);
    // A step from the largest servo value to the smallest still gives
    // statements, SPEED within 1..15.
    EXPECT_EQ(srm.clip.substr(0, 6), "SPEED ");
    const int speed = std::stoi(srm.clip.substr(6));
    EXPECT_GE(speed, 1);
    EXPECT_LE(speed, 15);

    const MotionRun clip = ReadClip("SPEED " + digits + "\r\n" + MoveG24(digits) + MoveG24("-" + digits) + "DELAY " +
                                    digits + "\r\n");
    ASSERT_EQ(clip.motion.mMotion.size(), 4u);
    EXPECT_EQ(clip.motion.mMotion[1].mMotor[0], INT32_MAX);
    EXPECT_EQ(clip.motion.mMotion[2].mMotor[0], INT32_MIN);
    for (std::size_t i = 1; i < clip.motion.mMotion.size(); ++i) {
        EXPECT_GE(clip.motion.mMotion[i].mFrame, clip.motion.mMotion[i - 1].mFrame) << i;
    }
}

TEST(PathologicalSimRobot, ZeroNegativeAndExponentSpeeds) {
    for (const char* speed : {"SPEED 0", "SPEED -3", "SPEED 1e999"}) {
        SCOPED_TRACE(speed);
        const MotionRun run = ReadClip(std::string(speed) + "\r\nMOVE G24,150\r\nDELAY 1e999\r\nWAIT 1e999\r\n");
        ASSERT_EQ(run.motion.mMotion.size(), 3u);
        // A move always advances the time by at least one frame; 1e999 reads
        // as 1 millisecond, less than a frame.
        EXPECT_GE(run.motion.mMotion[1].mFrame, 1);
        EXPECT_EQ(run.motion.mMotion[2].mFrame, run.motion.mMotion[1].mFrame);
    }
}

TEST(PathologicalSimRobot, NulInvalidShiftJisAndByteOrderMark) {
    const std::string frame =
        "F26 [ Body px=1.250, py=7.657, pz=-2.500, rx=-90.000, ry=-1.055, rz=90.000 ] RThigh=3.000,RKnee=43.000;";
    const std::string inputs[] = {
        std::string("\0\0", 2) + frame + std::string("\0\r\n\0", 4),
        "\x82\xff\x80" + frame + "\xfd\r\n",
        "\xef\xbb\xbf" + frame + "\r\n",
    };
    for (const std::string& bytes : inputs) {
        const MotionRun srm = ReadSrm(bytes);
        EXPECT_LT(srm.elapsed, kLinearTimeBound);
        ASSERT_GE(srm.motion.mMotion.size(), 1u);
        // The joints are found wherever the line starts.
        EXPECT_EQ(srm.motion.mMotion[0].mMotor[22], 103);
        EXPECT_EQ(srm.motion.mMotion[0].mMotor[21], 98);
    }
    const std::string clips[] = {
        std::string("MOVE G24,150\0,7\r\nDELAY 1000\0\r\n", 30),
        "'\x82\xff\x80\x95\r\nMOVE G24,150\r\nDELAY 1000\r\n",
        "\xef\xbb\xbf'\xe6\xad\xa9\xe3\x81\x8f\r\nMOVE G24,150\r\nDELAY 1000\r\n",
    };
    for (const std::string& bytes : clips) {
        const MotionRun run = ReadClip(bytes);
        ASSERT_EQ(run.motion.mMotion.size(), 3u);
        EXPECT_EQ(run.motion.mMotion[1].mMotor[0], 150);
        EXPECT_EQ(run.motion.mMotion[2].mFrame - run.motion.mMotion[1].mFrame, 33);
    }
}

TEST(PathologicalSimRobot, EmptyLineEndsAndBinaryFiles) {
    const std::string noise = BinaryNoise(1'000'000, 5);
    const std::pair<const char*, std::string> inputs[] = {
        {"empty file", ""},
        {"only line ends", Repeat("\r\n\n\r", 10'000)},
        {"binary file renamed .srm", noise},
    };
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        const MotionRun srm = ReadSrm(bytes);
        EXPECT_LT(srm.elapsed, kLinearTimeBound);
        // Kind 5 gives a program even for a motion without frames.
        ConversionInput input;
        input.bytes = bytes;
        input.sourceName = "motion.srm";
        const CollectedConversion program = ConvertToString(ConvertSimRobotToRoboBasic, input, ConvOptions{});
        EXPECT_TRUE(program.ok());
        EXPECT_TRUE(program.output.starts_with("'Convert \"motion.srm\" with Servoloom\r\n"));

        const MotionRun clip = ReadClip(bytes);
        EXPECT_LT(clip.elapsed, kLinearTimeBound);
        EXPECT_GE(clip.motion.mMotion.size(), 1u);
    }
    EXPECT_TRUE(ReadSrm("").motion.mMotion.empty());
    EXPECT_TRUE(ReadSrm(Repeat("\r\n", 1000)).motion.mMotion.empty());
    EXPECT_EQ(ReadClip("").motion.mMotion.size(), 1u);
}

TEST(PathologicalSimRobot, FrameLineWithoutBrackets) {
    const MotionRun run = ReadSrm("F26 Body px=1.5, py=2 RThigh=3.000,RKnee=43.000,RArm=5;\r\nF3 [ Body px=4\r\nF4 ] py=1\r\n");
    ASSERT_EQ(run.motion.mMotion.size(), 3u);
    const SimRobotFrameClass& bare = run.motion.mMotion[0];
    EXPECT_EQ(bare.mFrame, 26);
    // No pose part: base and pose are empty, the joints are still read.
    EXPECT_EQ(bare.mBase, "");
    EXPECT_EQ(bare.mPosition.x, 0);
    EXPECT_EQ(bare.mMotor[22], 103);
    EXPECT_EQ(bare.mMotor[21], 98);
    EXPECT_EQ(bare.mMotor[14], 105);
    EXPECT_EQ(run.motion.mMotion[1].mFrame, 3);
    EXPECT_EQ(run.motion.mMotion[2].mFrame, 4);
    EXPECT_EQ(Lines(run.srm).size(), 4u);
}

}  // namespace
}  // namespace servoloom::robustness
