// Large inputs convert in time proportional to their size.

#include "formats/srm/SimRobotMotionClass.h"

#include "TimeBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace servoloom {
namespace {

// The shared bound sits far above the normal time (well under a second for
// each of these in a release build; the "milliseconds" property of the XML
// report shows it), so that only a blow-up fails it, even on a busy machine
// running every test at once.
constexpr double kLimitSeconds = std::chrono::duration<double>(kLinearTimeBound).count();

// Runs the work once and returns the elapsed seconds. The steady clock does not jump when the
// system time is set, so such a change cannot fail a test.
template <typename Work>
double SecondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(LargeInput, AHundredThousandRowClip) {
    std::string clip;
    constexpr int kRuns = 20000;  // five rows each
    for (int i = 0; i < kRuns; ++i) {
        // Runs through 60 to 139 and starts again, so neighbouring runs differ in pose and each
        // one is a real move.
        const std::string v = std::to_string(60 + i % 80);
        clip += "\tMOVE G6A," + v + ",  76, 145,  93, 100\t' left\r\n";
        clip += "MOVE G6D," + v + ", 76, 145, 93, 100, 100\r\n";
        clip += "MOVE G6B,100,30,80\r\n";
        clip += i % 2 ? "WAIT\r\n" : "SPEED 7\r\n";
        clip += "DELAY 10\r\n";
    }
    // Declared outside the timed lambda so that the results outlive it and are checked after the
    // clock has stopped.
    SimRobotMotionClass motion;
    std::string srm;
    std::string back;
    const double seconds = SecondsFor([&] {
        motion = SimRobotMotionClass::FromText(clip);
        srm = motion.GetSimRobotMotionData();
        back = motion.GetRoboBasicMotionData();
    });
    // Each run gives one move and one DELAY frame, whether WAIT or SPEED follows its rows. With
    // the standing frame that makes 1 + 2 x 20000 = 40001.
    EXPECT_EQ(motion.mMotion.size(), 1u + 2u * kRuns);
    EXPECT_GT(srm.size(), 2u * kRuns * 300);
    EXPECT_LT(seconds, kLimitSeconds);
    ::testing::Test::RecordProperty("milliseconds", static_cast<int>(seconds * 1000));
}

TEST(LargeInput, AHundredThousandFrameFile) {
    // The two %d marks are not for printf: the loop copies the text around them and puts in the
    // frame time and the LAnkle2 angle. Frame 3 reads F30 with LAnkle2=3.000.
    const std::string line =
        "F%d [ Body px=0.000, py=7.657, pz=0.057, rx=-90.000, ry=-0.055, rz=90.000 ] RThigh=0.000,RKnee=38.000,"
        "RShin=0.000,RAnkle1=21.000,RAnkle2=0.000,LThigh=0.000,LKnee=38.000,LShin=0.000,LAnkle1=21.000,"
        "LAnkle2=%d.000,LShoulder=0.000,LUpperArm=-70.000,LArm=-20.000,RShoulder=0.000,RUpperArm=-70.000,"
        "RArm=-20.000;\n";
    std::string text;
    constexpr int kFrames = 100000;
    const std::size_t first = line.find("%d");
    // Starts behind the first mark, which would otherwise be found again.
    const std::size_t second = line.find("%d", first + 2);
    for (int i = 0; i < kFrames; ++i) {
        text.append(line, 0, first);
        text += std::to_string(i * 10);
        text.append(line, first + 2, second - first - 2);
        text += std::to_string(i % 50);
        text.append(line, second + 2);
    }
    SimRobotMotionClass motion;
    std::string clip;
    const double seconds = SecondsFor([&] {
        motion = SimRobotMotionClass::FromSrmBytes(text);
        clip = motion.GetRoboBasicMotionData();
    });
    EXPECT_EQ(motion.mMotion.size(), static_cast<std::size_t>(kFrames));
    // One step over ten frames: the slowest speed.
    EXPECT_EQ(clip.substr(0, 9), "SPEED 1\r\n");
    EXPECT_LT(seconds, kLimitSeconds);
    ::testing::Test::RecordProperty("milliseconds", static_cast<int>(seconds * 1000));
}

// Each input puts about ten megabytes into a single line or field, where a scan that starts over
// at every separator, blank or digit would take quadratic time.
TEST(LargeInput, TenMegabyteLines) {
    const std::size_t size = std::size_t{10} << 20;
    std::string separators;
    separators.reserve(size + 16);
    separators = "MOVE G6A,1";
    while (separators.size() < size) separators += ", , ,\t ,  ";
    std::string blanks = "SPEED 4" + std::string(size, ' ') + "\r\nMOVE24 " + std::string(size, '\t') + "5";
    // The long px number and the long run of commas both stand before RArm, which is found only
    // with a comma in front. Its angle 1 plus the offset 100 gives the 101 checked below.
    std::string srmLine = "F1 [ Body px=" + std::string(size, '9') + ", " + std::string(size, ',') + "RArm=1;";

    SimRobotMotionClass a, b, c;
    const double seconds = SecondsFor([&] {
        a = SimRobotMotionClass::FromText(separators);
        b = SimRobotMotionClass::FromText(blanks);
        c = SimRobotMotionClass::FromSrmBytes(srmLine);
    });
    // The standing frame and one move: the endless empty values add no further frames.
    ASSERT_EQ(a.mMotion.size(), 2u);
    EXPECT_EQ(a.mMotion[1].mMotor[0], 1);
    ASSERT_EQ(b.mMotion.size(), 2u);
    EXPECT_EQ(b.mSpeed, 4);
    EXPECT_EQ(b.mMotion[1].mMotor[0], 5);
    ASSERT_EQ(c.mMotion.size(), 1u);
    EXPECT_EQ(c.mMotion[0].mMotor[14], 101);
    EXPECT_LT(seconds, kLimitSeconds);
    ::testing::Test::RecordProperty("milliseconds", static_cast<int>(seconds * 1000));
}

}  // namespace
}  // namespace servoloom
