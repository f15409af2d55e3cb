#include "cli/Commands.h"
#include "cli/ConversionCommand.h"

#include "CliRunner.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace servoloom {
namespace {

struct UsageCase {
    std::vector<std::string> args;
    std::string says;  // part of the error line
};

TEST(CliUsage, ErrorsExitTwoSayWhyAndConvertNothing) {
    TempFolder folder;
    const std::string script = folder.Write("a.rsf", "This is roboScript file\r\nDo not edit this contents !\r\n").string();
    const std::string other = folder.Write("b.rsf", "x").string();
    const std::string dir = folder.Path().string();
    const std::vector<UsageCase> cases = {
        {{}, "missing conversion kind or command"},
        {{script}, "unknown command or conversion kind"},  // no kind: the file name is no kind
        {{"rs2px", script}, "unknown command or conversion kind 'rs2px' (did you mean 'rs2ps'?)"},
        {{"7", script}, "unknown command or conversion kind '7'\n"},
        {{"RS2PS", script}, "unknown command or conversion kind 'RS2PS' (did you mean 'rs2ps'?)"},
        {{"infoo", script}, "unknown command or conversion kind 'infoo' (did you mean 'info'?)"},
        {{"exprt", script}, "unknown command or conversion kind 'exprt' (did you mean 'export'?)"},
        {{"walk.rsf"}, "unknown command or conversion kind 'walk.rsf'\n"},  // nothing near enough
        {{"rs2ps"}, "no input given"},
        {{"rs2ps", "--bogus", script}, "--bogus"},
        {{"rs2ps", script, "-o"}, "--output"},                 // missing value
        {{"rs2ps", "--speed=1", script}, "'--speed' takes no value"},
        {{"rs2ps", "--motors", "0101", script}, "--motors needs exactly 24"},
        {{"rs2ps", "--motors", "01010101010101010101010x", script}, "--motors needs exactly 24"},
        {{"rs2ps", "--preset", "2", script}, "--preset must be"},
        {{"rs2ps", "--move-group", "g12", script}, "--move-group must be"},
        {{"rs2ps", "-o", dir + "/x.rsf", script, other}, "-o takes exactly one input"},
        {{"rs2ps", "-o", dir + "/x.rsf", dir}, "-o cannot be used with a folder"},
        {{"rs2ps", "-o", dir + "/x.rsf", "-", "-"}, "'-' given more than once"},
        {{"srm2clip", "-"}, "'-' cannot be used for srm2clip"},
        {{"srm2bas", "-o", dir + "/x.bas", "-"}, "'-' cannot be used for srm2bas"},
        {{"rs2ps", "-"}, "'-' needs -o FILE or -o -"},
        {{"values", "-"}, "'-' needs -o FILE or -o -"},
        // Values that are no numbers are refused, not read as 0 or 1.
        {{"rs2ps", "--delay-ratio", "1,7", script}, "--delay-ratio needs a number, not '1,7'"},
        {{"rs2ps", "--delay-ratio=foo", script}, "--delay-ratio needs a number, not 'foo'"},
        {{"rs2ps", "--max-speed", "abc", script}, "--max-speed needs a number, not 'abc'"},
        {{"rs2ps", "--max-speed", " 20", script}, "--max-speed needs a number"},
        {{"rs2ps", "--max-speed", "", script}, "--max-speed needs a number"},
        {{"rs2ps", "--max-speed", "1e3", script}, "--max-speed needs a number, not '1e3'"},
        {{"rs2ps", "--delay-ratio", "inf", script}, "--delay-ratio needs a number, not 'inf'"},
        // An empty value after "=" is the value, not a cue to take the next argument.
        {{"rs2ps", "--max-speed=", "30", script}, "--max-speed needs a number, not ''"},
        {{"rs2ps", "--output=", script}, "-o needs a file name"},
        // "-o=x" would write a file named "=x".
        {{"rs2ps", "-o=x", script}, "write '-o x' or '--output=x', not '-o=x'"},
        {{"rs2ps", "-o=", script}, "not '-o='"},
        {{"rs2ps", "--max-input-size", "12x", script}, "--max-input-size needs a size"},
        {{"rs2ps", "--max-input-size", "-1", script}, "--max-input-size needs a size"},
        // The kind comes first.
        {{"--no-speed", "rs2ps", script}, "the conversion kind must come first, before '--no-speed'"},
        {{"--", "rs2ps", script}, "the conversion kind must come first, before '--'"},
        {{"-o", dir + "/x.rsf", "rs2ps", script}, "the conversion kind must come first"},
    };
    const int entriesBefore = folder.EntryCount();
    for (const UsageCase& c : cases) {
        const CliResult r = RunCliWith(c.args, "This is roboScript file\nDo not edit this contents !\n");
        std::string joined;
        for (const auto& a : c.args) joined += a + ' ';
        EXPECT_EQ(r.status, 2) << joined;
        EXPECT_EQ(r.err.rfind("servoloom-cli: ", 0), 0u) << joined;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << joined << "\n" << r.err;
        EXPECT_NE(r.err.find("usage: servoloom-cli KIND"), std::string::npos) << joined;
        EXPECT_NE(r.err.find("COMMAND: info | check | diff | export"), std::string::npos) << joined << r.err;
        EXPECT_TRUE(r.out.empty()) << joined;
    }
    EXPECT_EQ(folder.EntryCount(), entriesBefore);
}

cli::ConversionRequest Parse(const std::vector<std::string>& args) {
    const cli::ParseResult r = cli::ParseConversion(args);
    EXPECT_TRUE(r.request.has_value()) << r.error;
    return r.request.value_or(cli::ConversionRequest{});
}

TEST(CliUsage, OptionsAnywhereAfterTheKindAndTheLastOneWins) {
    const auto a = Parse({"ps2bas", "in.rsf", "--preset", "11", "--motors=100000000000000000000001", "--no-speed",
                          "--max-speed=35.5", "--delay-ratio", "2.5", "--move-group=g6", "--delay", "--max-speed",
                          "-3", "--max-input-size", "2K"});
    EXPECT_EQ(a.kind, ConvType::ProgramSimulatorToRoboBasic);
    EXPECT_EQ(a.inputs, std::vector<std::string>{"in.rsf"});
    MotorSwitches expected{};
    expected[0] = expected[23] = true;
    EXPECT_EQ(a.options.mDir, expected);
    EXPECT_FALSE(a.options.mConvSpeed);
    EXPECT_EQ(a.options.mMotorSpeed, -3.0);
    EXPECT_EQ(a.options.mDelayRatio, 2.5);
    EXPECT_EQ(a.options.mMoveGroup, 1);
    EXPECT_TRUE(a.options.mConvDelay);
    EXPECT_EQ(a.maxInputSize, 2048u);

    // "--" ends the options, even after inputs; "-" is an input.
    const auto b = Parse({"2", "x.rsf", "--motors", "111111111111111111111111", "--preset", "10", "--", "-o",
                          "--speed", "--"});
    EXPECT_EQ(b.kind, ConvType::ProgramSimulatorToRoboBasic);
    EXPECT_EQ(b.options.mDir, *MotorPreset(10));  // the later of --motors and --preset
    EXPECT_EQ(b.inputs, (std::vector<std::string>{"x.rsf", "-o", "--speed", "--"}));
    EXPECT_FALSE(b.output.has_value());
    const auto c = Parse({"ps2rs", "-", "-o", "-"});
    EXPECT_EQ(c.inputs, std::vector<std::string>{"-"});
    EXPECT_EQ(c.output, "-");

    const auto defaults = Parse({"values", "x.rsf"});
    EXPECT_EQ(defaults.options.mDir, *MotorPreset(1));
    EXPECT_TRUE(defaults.options.mConvSpeed);
    EXPECT_TRUE(defaults.options.mConvDir);
    EXPECT_FALSE(defaults.options.mConvDelay);
    EXPECT_EQ(defaults.options.mMotorSpeed, 20);
    EXPECT_EQ(defaults.options.mDelayRatio, 1.7);
    EXPECT_EQ(defaults.maxInputSize, kDefaultMaxInputSize);
    EXPECT_EQ(Parse({"ps2bas", "x"}).options.mDir, *MotorPreset(10));
    EXPECT_EQ(Parse({"rs2ps", "x"}).options.mDir, *MotorPreset(0));
    EXPECT_EQ(Parse({"rs2ps", "--no-invert", "--invert", "--no-invert", "x"}).options.mConvDir, false);
    EXPECT_EQ(Parse({"rs2ps", "-o", "a", "x", "--output=b"}).output, "b");
    // A sign is part of a number, as in the scripts.
    EXPECT_EQ(Parse({"rs2ps", "--max-speed", "+5", "x"}).options.mMotorSpeed, 5.0);
    EXPECT_EQ(Parse({"rs2ps", "--delay-ratio=+.5", "x"}).options.mDelayRatio, 0.5);
    // A value that merely starts with "=" is kept when it is an argument of its own.
    EXPECT_EQ(Parse({"rs2ps", "-o", "=x", "x"}).output, "=x");
    EXPECT_EQ(Parse({"1", "x"}).kind, ConvType::ProgramSimulatorToRoboScript);
    EXPECT_EQ(Parse({"values", "x"}).kind, ConvType::ValuesOnly);
}

// Each command's help is written for people: its synopsis first, every
// option with its default, the exit status and an example; never the
// parser's own notation.
TEST(CliUsage, EveryCommandHasAHelpWrittenForPeople) {
    for (const cli::CommandRow& row : cli::ExtraCommands()) {
        const CliResult help = RunCliWith({row.word, "--help"});
        EXPECT_EQ(help.status, 0) << row.word;
        EXPECT_EQ(help.out.rfind("usage: servoloom-cli " + row.word + " " + row.synopsis.substr(0, 5), 0), 0u)
            << help.out;
        for (const std::string& part : {std::string("Exit status:"), std::string("default"),
                                        std::string("Example:\n"), "  servoloom-cli " + row.word + " "}) {
            EXPECT_NE(help.out.find(part), std::string::npos) << row.word << ": " << part;
        }
        // CLI11's own notation: "FLOAT:FLOAT in [0.1 - 10]", "TEXT", "OPTIONS".
        for (const char* raw : {"FLOAT", "TEXT", "INT", "[Option Group", "Usage:", "REQUIRED"}) {
            EXPECT_EQ(help.out.find(raw), std::string::npos) << row.word << ": " << raw;
        }
        const CliResult usage = RunCliWith({row.word});
        EXPECT_EQ(usage.status, 2) << row.word;
        EXPECT_NE(usage.err.find("usage: servoloom-cli " + row.word + " " + row.synopsis + "\n"), std::string::npos)
            << usage.err;
        // "FILE: info needs..." named the option the message is about, not a file.
        EXPECT_EQ(usage.err.find(": FILE:"), std::string::npos) << usage.err;
    }
    const CliResult help = RunCliWith({"--help"});
    for (const cli::CommandRow& row : cli::ExtraCommands()) {
        EXPECT_NE(help.out.find("       servoloom-cli " + row.word + " " + row.synopsis + "\n"), std::string::npos)
            << row.word;
    }
    EXPECT_NE(help.out.find("Examples:\n  servoloom-cli rs2ps walk.rsf"), std::string::npos) << help.out;
}

std::string ManualPage() {
    std::ifstream in(std::string(SERVOLOOM_SOURCE_DIR) + "/packaging/servoloom-cli.1");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Help and the manual page name every kind of the table and every option.
TEST(CliUsage, HelpAndManualPageFollowTheTables) {
    const CliResult help = RunCliWith({"--help"});
    EXPECT_EQ(help.status, 0);
    const std::string manual = ManualPage();
    ASSERT_FALSE(manual.empty());
    for (const KindRow& row : Kinds()) {
        EXPECT_NE(help.out.find("  " + std::string(row.cliWord) + " "), std::string::npos) << row.cliWord;
        EXPECT_NE(help.out.find(cli::KindSummary(row)), std::string::npos) << row.cliWord;
        EXPECT_NE(manual.find(".BR " + std::string(row.cliWord) + " \", \" " + std::to_string(row.number)),
                  std::string::npos)
            << row.cliWord;
    }
    for (const cli::ConversionOption& option : cli::ConversionOptions()) {
        std::string names(option.names);
        const std::string longName = names.substr(names.find("--"));
        EXPECT_NE(help.out.find(longName), std::string::npos) << longName;
        std::string roff;  // groff's minus signs
        for (const char ch : longName) roff += ch == '-' ? std::string("\\-") : std::string(1, ch);
        EXPECT_NE(manual.find(roff), std::string::npos) << longName;
    }
    EXPECT_NE(help.out.find("no effect for ps2bas"), std::string::npos);
    const CliResult version = RunCliWith({"rs2ps", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("servoloom-cli ", 0), 0u);
}

}  // namespace
}  // namespace servoloom
