#include "kinds/Kinds.h"
#include "formats/rsf/Rs2PsClass.h"

#include "ScriptFixtures.h"

#include "TimeBound.h"

#include <gtest/gtest.h>

#include <chrono>

namespace servoloom {
namespace {

ConvOptions Kind0() { return DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator); }

// Converts `utf8` (roboScript lines, no header needed) with `options` and
// returns the output's bytes. Whole files are golden cases (tests/data/rs2ps).
std::string Convert(Rs2PsClass& doc) {
    StringSink sink;
    SjisTextWriter writer(sink);
    doc.DoConvRoboScriptToProgramSimulator(OutputNamer{}, writer);
    writer.Flush();
    return sink.bytes;
}

std::string Convert(const std::string& utf8, const ConvOptions& options) {
    Rs2PsClass doc = Rs2PsClass::FromText(utf8, options);
    return Convert(doc);
}

TEST(RoboScriptToSimulator, LineRules) {
    ConvOptions plain = Kind0();
    plain.mConvDir = false;
    ConvOptions delay = plain;
    delay.mConvDelay = true;
    ConvOptions motor1 = plain;
    motor1.mConvDir = true;
    motor1.mDir = MotorSwitches{};
    motor1.mDir[1] = true;
    struct Case {
        const char* name;
        std::string in;
        ConvOptions options;
        std::string out;
    };
    const Case cases[] = {
        {"roboScript MOVE head", "MOVE24  100,   76,  145,", plain, "MOVE G24,100,76,145,\r\n"},
        {"inversion of motor 1", "MOVE24  100,   76,  145,", motor1, "MOVE G24,100,124,145,\r\n"},
        {"missing trailing comma gained", "MOVE24  100,   76", plain, "MOVE G24,100,76,\r\n"},
        {"empty value takes the previous one", "MOVE24  100,,  50\rMOVE24  90,,,", plain,
         "MOVE G24,100,100,50,\r\nMOVE G24,90,100,50,\r\n"},
        {"MOVE6 head", "MOVE6 100, 50", plain, "MOVE G6,100,50,\r\n"},
        {"DELAY becomes WAIT", "DELAY 10", plain, "WAIT 10\r\n"},
        {"DELAY with delay conversion", "DELAY 10", delay, "WAIT 17\r\n"},
        // The comment mark comes before the number, which so reads 0.
        {"comment holding DELAY becomes a pause line", "'pause DELAY 10", delay, "WAIT 1\r\n"},
        {"lower-case delay passes", "delay 5", delay, "delay 5\r\n"},
        {"lower-case speed is a SPEED line", "speed 5", plain, "SPEED 4\r\n"},
        {"SPEED with a comment", "SPEED 5 'fast part", plain, "SPEED 4\r\n"},
        {"comment commas lose blanks", "'left,  right, up", plain, "'left,right,up\r\n"},
        {"comment empty fields get ?", "'a,,b", plain, "'a,?,b\r\n"},
        {"final line end gives an empty line", "x\n", plain, "x\r\n\r\n"},
        {"every line end kind", "a\rb\nc\r\nd", plain, "a\r\nb\r\nc\r\nd\r\n"},
        {"SPEED 0 and -0", "SPEED 0\rSPEED -0", plain, "SPEED 15\r\nSPEED 1\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Convert(c.in, c.options), c.out) << c.name;
}

TEST(RoboScriptToSimulator, SpeedConversionOffKeepsSpeedLines) {
    ConvOptions options = Kind0();
    options.mConvSpeed = false;
    EXPECT_EQ(Convert("  SPEED 5 'x", options), "  SPEED 5 'x\r\n");
}

TEST(RoboScriptToSimulator, OnlyTheFirstHeaderCopiesAreRewritten) {
    const std::string in =
        "This is roboScript file\rDo not edit this contents !\rThis is roboScript file\rDo not edit this contents !";
    EXPECT_EQ(Convert(in, Kind0()),
              "This is roboScripts file!\r\nDo not edit this contents!\r\n"
              "This is roboScript file\r\nDo not edit this contents !\r\n");
}

TEST(RoboScriptToSimulator, EmptyTextGivesNothing) {
    Rs2PsClass doc = Rs2PsClass::FromText("", Kind0());
    EXPECT_EQ(Convert(doc), "");
}

TEST(RoboScriptToSimulator, MotorSpeedFloorIsStored) {
    ConvOptions options = Kind0();
    options.mMotorSpeed = 0.5;
    Rs2PsClass doc = Rs2PsClass::FromText("SPEED 5", options);
    EXPECT_EQ(Convert(doc), "SPEED 4\r\n");
    EXPECT_EQ(doc.MotorSpeed(), 20);
}

TEST(RoboScriptToSimulator, TenMegabyteLineOfCommaBlanks) {
    std::string line = "MOVE G24";
    while (line.size() < 10'000'000) line += ", , , , ";
    const auto start = std::chrono::steady_clock::now();
    const std::string out = Convert(line, Kind0());
    EXPECT_LT(std::chrono::steady_clock::now() - start, kLinearTimeBound);
    EXPECT_EQ(out.substr(0, 20), "MOVE G24,100,100,100");
    EXPECT_EQ(out.substr(out.size() - 6), "?,?,\r\n");
}

}  // namespace
}  // namespace servoloom
