// A SimROBOT frame line read into a frame and written back.

#include "formats/srm/SimRobotFrameClass.h"

#include "SimRobotFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace servoloom {
namespace {

using test::kStanding;
using test::Servos;

constexpr const char* kExampleLine =
    "F26 [ Body px=1.250, py=7.657, pz=-2.500, rx=-90.000, ry=-1.055, rz=90.000 ] "
    "RThigh=3.000,RKnee=43.000,RShin=-5.000,RAnkle1=15.000,RAnkle2=5.000,LThigh=-5.000,LKnee=45.000,"
    "LShin=5.000,LAnkle1=25.000,LAnkle2=10.000,LShoulder=-10.000,LUpperArm=-60.000,LArm=-30.000,"
    "RShoulder=20.000,RUpperArm=-65.000,RArm=-15.000;";

constexpr const char* kFreshLine =
    "F0 [ Body px=0.000, py=7.657, pz=0.057, rx=-90.000, ry=-0.055, rz=90.000 ] "
    "RThigh=0.000,RKnee=38.000,RShin=0.000,RAnkle1=21.000,RAnkle2=0.000,LThigh=0.000,LKnee=38.000,"
    "LShin=0.000,LAnkle1=21.000,LAnkle2=0.000,LShoulder=0.000,LUpperArm=-70.000,LArm=-20.000,"
    "RShoulder=0.000,RUpperArm=-70.000,RArm=-20.000;\r\n";

TEST(SimRobotFrame, FreshFrameStandsAtTimeZero) {
    const SimRobotFrameClass frame;
    EXPECT_EQ(frame.mFrame, 0.0);
    EXPECT_EQ(frame.mMaxAngle, 0.0);
    EXPECT_EQ(frame.mBase, "Body");
    EXPECT_EQ(frame.mMotor, kStanding);
    EXPECT_EQ(frame.GetSimRobotMotionData(), kFreshLine);
}

TEST(SimRobotFrame, ReadsTheExampleLine) {
    SimRobotFrameClass frame;
    frame.SetSimRobotMotionData(kExampleLine);
    EXPECT_EQ(frame.mFrame, 26.0);
    EXPECT_EQ(frame.mBase, "Body");
    EXPECT_DOUBLE_EQ(frame.mPosition.x, 1.25);
    EXPECT_DOUBLE_EQ(frame.mPosition.y, 7.657);
    EXPECT_DOUBLE_EQ(frame.mPosition.z, -2.5);
    EXPECT_DOUBLE_EQ(frame.mRotation.x, -90.0);
    EXPECT_DOUBLE_EQ(frame.mRotation.y, -1.055);
    EXPECT_DOUBLE_EQ(frame.mRotation.z, 90.0);
    // Joint angle + offset; the eight channels without a joint keep 100.
    const Servos expected{110, 80, 150, 100, 95, 100, 90, 40, 70, 100, 100, 100,
                          120, 35, 85, 100, 100, 100, 105, 70, 140, 98, 103, 100};
    EXPECT_EQ(frame.mMotor, expected);
    EXPECT_EQ(frame.GetSimRobotMotionData(), std::string(kExampleLine) + "\r\n");
}

TEST(SimRobotFrame, WrittenLineReadsBackIntoAFreshFrame) {
    SimRobotFrameClass source;
    source.mFrame = 12.5;
    source.mBase = "Torso";
    source.mPosition = {0.12345, -3.0, 1e-4};
    source.mRotation = {-0.0004, 45.5, -180.0};
    for (int c = 0; c < 24; ++c) source.mMotor[c] = 20 + 7 * c;
    const std::string line = source.GetSimRobotMotionData();
    EXPECT_NE(line.find("F12.5 [ Torso px=0.123, py=-3.000, pz=0.000, rx=0.000, ry=45.500, rz=-180.000 ] "),
              std::string::npos)
        << line;

    SimRobotFrameClass copy;
    copy.SetSimRobotMotionData(line.substr(0, line.size() - 2));
    EXPECT_EQ(copy.mFrame, 12.5);
    EXPECT_EQ(copy.mBase, "Torso");
    EXPECT_DOUBLE_EQ(copy.mPosition.x, 0.123);
    EXPECT_DOUBLE_EQ(copy.mRotation.y, 45.5);
    for (const SimRobotJoint& joint : kSimRobotJoints) {
        EXPECT_EQ(copy.mMotor[joint.channel], source.mMotor[joint.channel]) << joint.name;
    }
    for (int c : {5, 9, 10, 11, 15, 16, 17, 23}) EXPECT_EQ(copy.mMotor[c], 100) << c;
    EXPECT_EQ(copy.GetSimRobotMotionData(), line);
}

struct JointCase {
    const char* line;
    int channel;
    std::int32_t servo;
};

TEST(SimRobotFrame, JointAnglesLoseTheirFractionAfterTheOffset) {
    const JointCase cases[] = {
        {"F0 [ Body ] RThigh=0,LKnee=10.7,", 3, 65},
        {"F0 [ Body ] RThigh=0,LKnee=-10.7,", 3, 44},
        {"F0 [ Body ] RThigh=0,RShin=-150.5,", 20, -5},
        {"F0 [ Body ] RThigh=-0.9,", 22, 99},
        // The last joint's field ends at ";", or at the end of the line.
        {"F0 [ Body ] RThigh=0,RArm=7.5;", 14, 107},
        {"F0 [ Body ] RThigh=0,RArm=-15", 14, 85},
        // Keys match exactly as written, letter case included.
        {"F0 [ Body ] rthigh=30,", 22, 100},
        {"F0 [ Body ] RThigh=0,lknee=30,", 3, 55},
        // Only the thigh keys go without the comma in front.
        {"LKnee=30,RThigh=0", 3, 55},
        {"LThigh=30,", 4, 130},
        // Numbers followed by text, numbers after blanks, no number at all.
        {"F0 [ Body ] RThigh=0,LKnee=12abc,", 3, 67},
        {"F0 [ Body ] RThigh=0,LKnee=  12,", 3, 67},
        {"F0 [ Body ] RThigh=0,LKnee=abc,", 3, 55},
        // Beyond the 32-bit range a servo value saturates.
        {"F0 [ Body ] RThigh=0,LKnee=99999999999999999999,", 3, std::numeric_limits<std::int32_t>::max()},
        {"F0 [ Body ] RThigh=0,LKnee=-99999999999999999999,", 3, std::numeric_limits<std::int32_t>::min()},
    };
    for (const JointCase& c : cases) {
        SimRobotFrameClass frame;
        frame.SetSimRobotMotionData(c.line);
        EXPECT_EQ(frame.mMotor[c.channel], c.servo) << c.line;
    }
}

struct PoseCase {
    const char* line;
    double frame;
    const char* base;
    double px;
    double rz;
};

TEST(SimRobotFrame, ReadsTimeBaseAndPoseAsPinned) {
    const PoseCase cases[] = {
        {"F26 [ Body px=1.5, rz=2 ] RThigh=0", 26, "Body", 1.5, 2},
        {"f7.25 [ Base px=3 ]", 7.25, "Base", 3, 0},
        // Two blanks after "[" leave the base name empty.
        {"F1 [  Body px=4 ]", 1, "", 4, 0},
        // No "[" at all: no pose part.
        {"F2 px=5, rz=6", 2, "", 0, 0},
        // "[" without "]": the pose part runs to the end of the line.
        {"F3 [ Arm px=7, rz=8", 3, "Arm", 7, 8},
        // Pose keys are looked up only between the brackets.
        {"F4 [ Body ] px=9, rz=10", 4, "Body", 0, 0},
        // A line without a blank is all time part.
        {"F12[Body", 12, "", 0, 0},
        {"F-3 [ Body", -3, "Body", 0, 0},
        // Not a frame line: everything reads as 0.
        {"hello world", 0, "", 0, 0},
        {"", 0, "", 0, 0},
        // Pose keys are case-sensitive.
        {"F5 [ Body PX=1, RZ=2 ]", 5, "Body", 0, 0},
    };
    for (const PoseCase& c : cases) {
        SimRobotFrameClass frame;
        frame.SetSimRobotMotionData(c.line);
        EXPECT_EQ(frame.mFrame, c.frame) << c.line;
        EXPECT_EQ(frame.mBase, c.base) << c.line;
        EXPECT_EQ(frame.mPosition.x, c.px) << c.line;
        EXPECT_EQ(frame.mRotation.z, c.rz) << c.line;
        // Missing pose values replace the standing pose's with 0.
        EXPECT_EQ(frame.mPosition.y, 0.0) << c.line;
    }
}

TEST(SimRobotFrame, ANonFrameLineGivesOffsetsAndKeepsChannelsWithoutJoints) {
    SimRobotFrameClass frame;
    frame.mMotor[5] = 7;
    frame.mMotor[23] = -3;
    frame.SetSimRobotMotionData("this is not a frame");
    for (const SimRobotJoint& joint : kSimRobotJoints) EXPECT_EQ(frame.mMotor[joint.channel], joint.offset);
    EXPECT_EQ(frame.mMotor[5], 7);
    EXPECT_EQ(frame.mMotor[23], -3);
}

TEST(SimRobotFrame, WritesNumbersAsPinned) {
    SimRobotFrameClass frame;
    frame.mFrame = std::numeric_limits<double>::infinity();
    frame.mPosition = {std::numeric_limits<double>::quiet_NaN(), -0.0, 0.0005};
    frame.mRotation = {-0.0005, 2.0015, 1e21};
    frame.mMotor[22] = std::numeric_limits<std::int32_t>::min();
    frame.mMotor[3] = std::numeric_limits<std::int32_t>::max();
    const std::string line = frame.GetSimRobotMotionData();
    EXPECT_EQ(line.rfind("F0 [ Body px=0, py=0.000, pz=0.001, rx=-0.001, ry=2.002, rz=1000000000000000000000.000 ] "
                         "RThigh=-2147483748.000,",
                         0),
              0u)
        << line;
    EXPECT_NE(line.find(",LKnee=2147483592.000,"), std::string::npos) << line;
}

}  // namespace
}  // namespace servoloom
