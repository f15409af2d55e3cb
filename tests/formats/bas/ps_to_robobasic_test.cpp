#include "kinds/Kinds.h"
#include "core/Conversion.h"

#include <gtest/gtest.h>

namespace servoloom {
namespace {

const std::string kHeader = "This is roboScripts file!\r\nDo not edit this contents!\r\n";
const std::string kMove =
    "MOVE G24,100,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100,";

ConvOptions AllSet() {
    ConvOptions options = DefaultOptionsFor(ConvType::ProgramSimulatorToRoboBasic);
    options.mDir = *MotorPreset(11);
    return options;
}

// The motion subroutine's body: what stands between "label:" and the
// "RETURN" that ends the program's last subroutine.
std::string MotionBody(const std::string& program, const std::string& label) {
    const std::string start = "\r\n" + label + ":\r\n";
    const std::string end = "RETURN\r\n\r\n'================================================\r\n";
    const std::size_t from = program.rfind(start);
    if (from == std::string::npos || !program.ends_with(end)) return "<no motion subroutine>";
    return program.substr(from + start.size(), program.size() - end.size() - from - start.size());
}

// Whole programs and their names are golden cases (tests/data/ps2bas);
// these tables look at the motion subroutine alone.
std::string ConvertBody(const std::string& script, const ConvOptions& options) {
    ConversionInput input;
    const std::string text = kHeader + script;
    input.bytes = text;
    input.isText = true;
    input.sourceName = "m.rsf";
    const CollectedConversion result = ConvertToString(ConvertProgramSimulatorToRoboBasic, input, options);
    EXPECT_TRUE(result.ok());
    // The frame adds one CR LF after the body; the body's own last line
    // (the script's final empty line) adds another.
    return MotionBody(result.output, "m");
}

TEST(SimulatorToRoboBasic, HeaderOnlyScriptLeavesTwoEmptyLines) {
    EXPECT_EQ(ConvertBody("", AllSet()), "\r\n\r\n");
}

TEST(SimulatorToRoboBasic, StatementTranslation) {
    ConvOptions switch1Cleared = AllSet();
    switch1Cleared.mDir[1] = false;
    ConvOptions g6 = AllSet();
    g6.mMoveGroup = 1;
    ConvOptions allCleared = AllSet();
    allCleared.mDir = MotorSwitches{};
    allCleared.mConvDir = false;  // switches are direction bits here: inversion still follows them
    ConvOptions delay = AllSet();
    delay.mConvDelay = true;
    delay.mDelayRatio = 1.5;
    ConvOptions slow = AllSet();
    slow.mMotorSpeed = 0.5;
    ConvOptions noSpeed = AllSet();
    noSpeed.mConvSpeed = false;
    struct Case {
        const char* name;
        std::string script;
        ConvOptions options;
        std::string body;  // without the final empty line's CR LF and the frame's CR LF
    };
    const Case cases[] = {
        {"all switches set", kMove, AllSet(), kMove},
        {"switch 1 cleared", kMove, switch1Cleared,
         "MOVE G24,100,124,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100,"},
        {"G6 form", kMove, g6,
         "MOVE G6A,100,76,145,93,100,100\r\nMOVE G6B,100,30,80,100,100,100\r\n"
         "MOVE G6C,100,30,80,100,100,100\r\nMOVE G6D,100,76,145,93,100,100\r\nWAIT"},
        {"0 never inverted, cleared switches invert", "MOVE G24,0,50,37.5", allCleared, "MOVE G24,0,150,162.5,"},
        {"empty value disappears", "MOVE G24,100,,50", AllSet(), "MOVE G24,100,50,"},
        {"trailing comma gained", "MOVE G24,100,76", AllSet(), "MOVE G24,100,76,"},
        {"short line in G6 form", "MOVE G24,1,2", g6,
         "MOVE G6A,1,2,,,,\r\nMOVE G6B,,,,,,\r\nMOVE G6C,,,,,,\r\nMOVE G6D,,,,,,\r\nWAIT"},
        {"fields beyond the 25th dropped in G6 form", kMove + "7,8,", g6,
         "MOVE G6A,100,76,145,93,100,100\r\nMOVE G6B,100,30,80,100,100,100\r\n"
         "MOVE G6C,100,30,80,100,100,100\r\nMOVE G6D,100,76,145,93,100,100\r\nWAIT"},
        {"WAIT becomes DELAY", "WAIT 500", AllSet(), "DELAY 500"},
        {"WAIT with delay conversion", "WAIT 500", delay, "DELAY 750"},
        {"WAIT alone and lower case pass", "WAIT\r\nwait 100", delay, "WAIT\r\nwait 100"},
        {"lower-case speed", "speed 5", AllSet(), "SPEED 4"},
        {"speed conversion off", "speed 5", noSpeed, "speed 5"},
        {"motor speed floor", "SPEED 5", slow, "SPEED 4"},
        {"MOVE and SPEED on one line is a MOVE line", "MOVE G24,1 SPEED 3", AllSet(), "MOVE G24,1 SPEED 3,"},
        {"blanks after commas go, blanks before stay", "'a , b,  c", AllSet(), "'a ,b,c"},
        {"MOVE blanks after commas", "MOVE G24, 100, 76", AllSet(), "MOVE G24,100,76,"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertBody(c.script + "\r\n", c.options), c.body + "\r\n\r\n\r\n") << c.name;
    }
}

TEST(SimulatorToRoboBasic, HeaderRemovalIgnoresCaseAndTakesOnlyTheFirst) {
    const std::string body = ConvertBody("THIS IS ROBOSCRIPTS FILE!\r\n", AllSet());
    EXPECT_EQ(body, "THIS IS ROBOSCRIPTS FILE!\r\n\r\n\r\n");
}

// The first header text that ends a line goes with its line end, so what
// stands before it on that line joins the next line, which may in turn end
// in the second header. (The frame adds one CR LF after the body.)
TEST(SimulatorToRoboBasic, HeaderRemovalJoinsWhatIsLeftOfTheLine) {
    struct Case {
        std::string script;  // the whole text, headers included
        std::string body;
    };
    const std::vector<Case> cases = {
        {"'This is roboScripts file!\r\n'Do not edit this contents!\r\nGOTO a", "''GOTO a\r\n\r\n"},
        {"'Do not edit this contents!\r\nx This is roboScripts file!\r\nGOTO a\r\n", "'x GOTO a\r\n\r\n\r\n"},
        {"GOTO a\r\nThis is roboScripts file!x\r\nA This is roboScripts file!\r\nDo not edit this contents!",
         "GOTO a\r\nThis is roboScripts file!x\r\nA \r\n"},
        // A line of the G6 translation can end in a header, too.
        {"This is roboScripts file!\r\nDo not edit this contents!\r\nMOVE G24,1,2,3,4,5,Do not edit this contents!\r\n",
         "MOVE G6A,1,2,3,4,5,Do not edit this contents!\r\nMOVE G6B,,,,,,\r\nMOVE G6C,,,,,,\r\nMOVE G6D,,,,,,\r\n"
         "WAIT\r\n\r\n\r\n"},
    };
    for (const Case& c : cases) {
        ConversionInput input;
        input.bytes = c.script;
        input.isText = true;
        input.sourceName = "m.rsf";
        ConvOptions options = AllSet();
        options.mMoveGroup = 1;
        const CollectedConversion result = ConvertToString(ConvertProgramSimulatorToRoboBasic, input, options);
        EXPECT_EQ(MotionBody(result.output, "m"), c.body) << c.script;
    }
}

}  // namespace
}  // namespace servoloom
