#include "script/Rs2PsClass.h"

#include "ScriptFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace servoloom {
namespace {

ConvOptions Kind1() { return DefaultOptionsFor(ConvType::ProgramSimulatorToRoboScript); }

std::string Convert(const std::string& utf8, const ConvOptions& options, const char* name = "out.rsf") {
    TempFolder folder;
    Rs2PsClass doc = Rs2PsClass::FromText(utf8, options);
    EXPECT_EQ(doc.DoConvProgramSimulatorToRoboScript(folder.Path() / name), name);
    return folder.Read(name);
}

const std::string kMark = fixtures::EndMark();

TEST(SimulatorToRoboScript, WholeFileGainsTheNameCommentLine) {
    TempFolder folder;
    const auto file = folder.Write("walk.rsf", fixtures::SimulatorWalk());
    ConvOptions options = Kind1();
    options.mConvDir = false;
    Rs2PsClass doc = Rs2PsClass::FromFile(file, options);
    ASSERT_EQ(doc.DoConvProgramSimulatorToRoboScript(std::nullopt), "walk_rs.rsf");
    const std::string expected =
        "This is roboScript file\r\nDo not edit this contents !" + kMark +
        "'walk_rs.rsf\r"
        "SPEED 9\r"
        "MOVE24  100,   76,  145,   93,  100,  100,  100,   30,   80,  100,  100,  100,"
        "  100,   30,   80,  100,  100,  100,  100,   76,  145,   93,  100,  100,\r"
        "DELAY 17\r"
        "\r";
    EXPECT_EQ(folder.Read("walk_rs.rsf"), expected);
}

TEST(SimulatorToRoboScript, LineRules) {
    ConvOptions plain = Kind1();
    plain.mConvDir = false;
    ConvOptions delay = plain;
    delay.mConvDelay = true;
    struct Case {
        const char* name;
        std::string in;
        ConvOptions options;
        std::string out;
    };
    const Case cases[] = {
        {"short MOVE with trailing comma", "MOVE G24,1,2,", plain, "MOVE24    1,    2,     ,\r"},
        {"long values stay", "MOVE G24,123456,7", plain, "MOVE24123456,    7,\r"},
        {"? takes the previous value", "MOVE G24,90\rMOVE G24,?,?", plain, "MOVE24   90,\rMOVE24   90,  100,\r"},
        {"blanks after commas stay", "MOVE G24, 1", plain, "MOVE24    1,\r"},
        {"G6 head stays", "MOVE G6,1,2", plain, "MOVE G6,    1,    2,\r"},
        {"SPEED quotient form", "SPEED 3\rSPEED 2", plain, "SPEED 6\rSPEED 9\r"},
        {"WAIT becomes DELAY", "WAIT 17", plain, "DELAY 17\r"},
        {"WAIT with delay conversion", "WAIT 10", delay, "DELAY 17\r"},
        {"WAIT without blank passes", "WAIT", delay, "WAIT\r"},
        {"line ends become CR", "a\r\nb\nc\r", plain, "a\rb\rc\r\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(Convert(c.in, c.options), c.out) << c.name;
}

TEST(SimulatorToRoboScript, PresetOneInvertsTheRoboScriptMotors) {
    // Kind 1 inverts motors 1, 2, 4, 5, 12..17, 18, 21, 23.
    const std::string out = Convert(fixtures::kSimulatorMove, Kind1());
    EXPECT_EQ(out,
              "MOVE24  100,  124,   55,   93,  100,  100,  100,   30,   80,  100,  100,  100,"
              "  100,  170,  120,  100,  100,  100,  100,   76,  145,  107,  100,  100,\r");
}

TEST(SimulatorToRoboScript, HeaderRewrites) {
    // First header line followed by blanks: not rewritten.
    EXPECT_EQ(Convert("This is roboScripts file!  \r\nDo not edit this contents!\r\n", Kind1(), "w.rsf"),
              "This is roboScripts file!  \rDo not edit this contents !" + kMark + "'w.rsf\r\r");
    // An existing name comment line is kept (the test ignores letter case).
    EXPECT_EQ(Convert("This is roboScripts file!\r\nDO NOT EDIT THIS CONTENTS !" + kMark + "'a.rsf\r\n"
                      "Do not edit this contents!\r\n",
                      Kind1(), "w.rsf"),
              "This is roboScript file\r\nDO NOT EDIT THIS CONTENTS !" + kMark + "'a.rsf\r" +
                  "Do not edit this contents !" + kMark + "\r");
}

TEST(SimulatorToRoboScript, RoundTripKeepsJapaneseAndInvalidBytes) {
    // A roboScript file without a final line end comes back with two more
    // line ends (each conversion ends its last line); everything else,
    // including Shift_JIS text, vendor characters and invalid bytes, is
    // byte for byte the same.
    TempFolder folder;
    const std::string source = std::string("This is roboScript file\r\nDo not edit this contents !") + kMark +
                               "'walk.rsf\r" + fixtures::kWalkCommentSjis +
                               " \x87\x40\x87\x54\xb1\xb2\r"  // ①Ⅰｱｲ
                               "'\x80\xff\x81\x20 raw bytes\r"
                               "SPEED 5\rSPEED 3\r" +
                               fixtures::kRoboScriptMove + "\rDELAY 10";
    const auto file = folder.Write("walk.rsf", source);
    Rs2PsClass there = Rs2PsClass::FromFile(file, DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator));
    ASSERT_EQ(there.DoConvRoboScriptToProgramSimulator(std::nullopt), "walk_QW7.rsf");
    Rs2PsClass back = Rs2PsClass::FromFile(folder.Path() / "walk_QW7.rsf", Kind1());
    ASSERT_EQ(back.DoConvProgramSimulatorToRoboScript(std::nullopt), "walk_QW7_rs.rsf");
    EXPECT_EQ(folder.Read("walk_QW7_rs.rsf"), source + "\r\r");
}

}  // namespace
}  // namespace servoloom
