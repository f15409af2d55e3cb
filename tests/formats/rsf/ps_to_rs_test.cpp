#include "kinds/Kinds.h"
#include "formats/rsf/Rs2PsClass.h"

#include "ScriptFixtures.h"

#include <gtest/gtest.h>

namespace servoloom {
namespace {

ConvOptions Kind1() { return DefaultOptionsFor(ConvType::ProgramSimulatorToRoboScript); }

// Converts `utf8` (Programming Simulator lines, no header needed), naming
// the output `name`, and returns its bytes. Whole files are golden cases
// (tests/data/ps2rs).
std::string Convert(const std::string& utf8, const ConvOptions& options, const char* name = "out.rsf") {
    Rs2PsClass doc = Rs2PsClass::FromText(utf8, options);
    std::string asked;
    StringSink sink;
    SjisTextWriter writer(sink);
    doc.DoConvProgramSimulatorToRoboScript(
        [&](std::string_view suffix) {
            asked = suffix;
            return std::string(name);
        },
        writer);
    writer.Flush();
    EXPECT_EQ(asked, "_rs.rsf");
    return sink.bytes;
}

const std::string kMark = fixtures::EndMark();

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

}  // namespace
}  // namespace servoloom
