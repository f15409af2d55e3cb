/*
 * Checks how a roboBASIC program is put together: MakeRoboBasicProgram frames a motion body with
 * direction rows, a standard pose and a label, and Rs2PsClass makes those rows and that pose from
 * the motor switches. One test compares a whole program with a fixture file, and the others look
 * at labels and switch patterns.
 */
#include "formats/bas/RoboBasicProgram.h"
#include "formats/rsf/Rs2PsClass.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace servoloom {
namespace {

// Binary mode keeps each CR LF, as the comparison is byte for byte. A file that cannot be opened
// gives an empty text, so the comparison fails.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SERVOLOOM_TEST_DATA) + "/robobasic/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The script text is empty because these tests use only what follows from the switches.
Rs2PsClass WithSwitches(const MotorSwitches& dir) {
    ConvOptions options;
    options.mDir = dir;
    return Rs2PsClass::FromText("", options);
}

TEST(ProgramFrame, WholeProgramMatchesTheHandWrittenFixture) {
    const Rs2PsClass doc = WithSwitches(*MotorPreset(11));
    const std::string body =
        "SPEED 4\r\nMOVE G24,100,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100,"
        "\r\nDELAY 500\r\n\r\n";
    EXPECT_EQ(MakeRoboBasicProgram("walk.rsf", doc.MakeDirectionSetting(), doc.MakeStandardPose(), "walk", body),
              ReadFixture("walk.bas"));
}

TEST(ProgramFrame, EmptyBodyAndUnusualLabels) {
    const std::string program = MakeRoboBasicProgram("x.srm", kSimRobotDirectionRows, kSimRobotStandardPoseRows,
                                                     "歩く motion", "");
    // A label roboBASIC cannot read is made one: each other character "_",
    // and a letter first.
    EXPECT_NE(program.find("\r\nGOSUB motion___motion\r\nSPEED 10\r\n"), std::string::npos);
    // The two Japanese characters and the blank each become "_", and as "___motion" lacks a
    // leading letter, "motion" is put in front.
    EXPECT_TRUE(program.ends_with("\r\nmotion___motion:\r\n\r\nRETURN\r\n\r\n'================================================\r\n"));
    // rfind from position 0 can match only at the start, so this checks how the program begins.
    EXPECT_EQ(program.rfind("'Convert \"x.srm\" with Servoloom\r\n\r\nPTP SETON\r\n", 0), 0u);
    // Same inputs, same bytes.
    EXPECT_EQ(program, MakeRoboBasicProgram("x.srm", kSimRobotDirectionRows, kSimRobotStandardPoseRows,
                                            "歩く motion", ""));
}

TEST(DirectionAndStandardPose, AllCleared) {
    const Rs2PsClass doc = WithSwitches(MotorSwitches{});
    EXPECT_EQ(doc.MakeDirectionSetting(),
              "DIR G6A,0,0,0,0,0,0\r\nDIR G6B,0,0,0,0,0,0\r\nDIR G6C,0,0,0,0,0,0\r\nDIR G6D,0,0,0,0,0,0\r\n");
    // Switches mirror a value around 100: channel 3 is 107 when cleared and 200 - 107 = 93 when
    // set, as the next test shows.
    EXPECT_EQ(doc.MakeStandardPose(),
              "MOVE G6A,100,76,145,107,100,100\r\nMOVE G6B,100,170,120,100,100,100\r\n"
              "MOVE G6C,100,30,80,100,100,100\r\nMOVE G6D,100,124,55,93,100,100\r\n");
}

TEST(DirectionAndStandardPose, SwitchesOfTheSimRobotRowsGiveTheSameNumbers) {
    // Channels 0, 3, 6..11, 19, 20, 22 set: the preset 10 pattern.
    const Rs2PsClass doc = WithSwitches(*MotorPreset(10));
    // The fixed rows used for SimRobot programs and the rows made from switches must stay equal.
    EXPECT_EQ(doc.MakeDirectionSetting(), kSimRobotDirectionRows);
    EXPECT_EQ(doc.MakeStandardPose(),
              "MOVE G6A,100,76,145,93,100,100\r\nMOVE G6B,100,30,80,100,100,100\r\n"
              "MOVE G6C,100,30,80,100,100,100\r\nMOVE G6D,100,76,145,93,100,100\r\n");
}

}  // namespace
}  // namespace servoloom
