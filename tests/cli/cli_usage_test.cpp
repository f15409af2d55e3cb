#include "cli/CliRequest.h"

#include "CliRunner.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace servoloom {
namespace {

TEST(CliUsage, ErrorsExitTwoAndConvertNothing) {
    TempFolder folder;
    const std::string script = folder.Write("a.rsf", "This is roboScript file\r\nDo not edit this contents !\r\n").string();
    const std::string other = folder.Write("b.rsf", "x").string();
    const std::string dir = folder.Path().string();
    const std::vector<std::vector<std::string>> cases = {
        {},
        {script},                                    // no kind: the file name is no kind
        {"rs2px", script},
        {"7", script},
        {"rs2ps"},                                   // no input
        {"rs2ps", "--bogus", script},
        {"rs2ps", script, "-o"},                     // missing value
        {"rs2ps", "--speed=1", script},              // a value given to a flag
        {"rs2ps", "--motors", "0101", script},
        {"rs2ps", "--motors", "01010101010101010101010x", script},
        {"rs2ps", "--preset", "2", script},
        {"rs2ps", "--move-group", "g12", script},
        {"rs2ps", "-o", dir + "/x.rsf", script, other},  // -o with several inputs
        {"rs2ps", "-o", dir + "/x.rsf", dir},              // -o with a folder
        {"rs2ps", "-o", dir + "/x.rsf", "-", "-"},
        {"srm2clip", "-"},
        {"srm2bas", "-o", dir + "/x.bas", "-"},
        {"rs2ps", "-"},                              // standard input needs -o
        {"values", "-"},
    };
    const int entriesBefore = folder.EntryCount();
    for (const auto& args : cases) {
        const CliResult r = RunCliWith(args, "This is roboScript file\nDo not edit this contents !\n");
        std::string joined;
        for (const auto& a : args) joined += a + ' ';
        EXPECT_EQ(r.status, 2) << joined;
        EXPECT_NE(r.err.find("usage: servoloom-cli KIND"), std::string::npos) << joined;
        EXPECT_TRUE(r.out.empty()) << joined;
    }
    EXPECT_EQ(folder.EntryCount(), entriesBefore);
}

TEST(CliUsage, KindsByNameOrDigit) {
    EXPECT_EQ(cli::ParseKind("rs2ps"), ConvType::RoboScriptToProgramSimulator);
    EXPECT_EQ(cli::ParseKind("1"), ConvType::ProgramSimulatorToRoboScript);
    EXPECT_EQ(cli::ParseKind("6"), ConvType::ValuesOnly);
    EXPECT_EQ(cli::ParseKind("values"), ConvType::ValuesOnly);
    EXPECT_FALSE(cli::ParseKind("RS2PS").has_value());
    EXPECT_FALSE(cli::ParseKind("06").has_value());
}

TEST(CliUsage, OptionsAnywhereLastOneWinsAndValuesReadLikeTheWindow) {
    auto parse = [](std::vector<std::string> args) {
        const cli::ParseResult r = cli::ParseCommandLine(args);
        EXPECT_TRUE(r.request.has_value()) << r.error;
        return r.request.value_or(cli::CliRequest{});
    };
    const auto a = parse({"ps2bas", "in.rsf", "--preset", "11", "--motors=100000000000000000000001", "--no-speed",
                          "--max-speed=abc", "--delay-ratio", " 2.5x", "--move-group=g6", "--delay"});
    EXPECT_EQ(a.kind, ConvType::ProgramSimulatorToRoboBasic);
    EXPECT_EQ(a.inputs, std::vector<std::string>{"in.rsf"});
    MotorSwitches expected{};
    expected[0] = expected[23] = true;
    EXPECT_EQ(a.options.mDir, expected);
    EXPECT_FALSE(a.options.mConvSpeed);
    EXPECT_EQ(a.options.mMotorSpeed, 0.0);  // the conversion then uses 20
    EXPECT_EQ(a.options.mDelayRatio, 2.5);
    EXPECT_EQ(a.options.mMoveGroup, 1);
    EXPECT_TRUE(a.options.mConvDelay);

    const auto b = parse({"2", "--motors", "111111111111111111111111", "--preset", "10", "--", "-o", "--speed"});
    EXPECT_EQ(b.options.mDir, *MotorPreset(10));  // the later of --motors and --preset
    EXPECT_EQ(b.inputs, (std::vector<std::string>{"-o", "--speed"}));
    EXPECT_FALSE(b.output.has_value());

    const auto defaults = parse({"values", "x.rsf"});
    EXPECT_EQ(defaults.options.mDir, *MotorPreset(1));
    EXPECT_TRUE(defaults.options.mConvSpeed);
    EXPECT_TRUE(defaults.options.mConvDir);
    EXPECT_FALSE(defaults.options.mConvDelay);
    EXPECT_EQ(defaults.options.mMotorSpeed, 20);
    EXPECT_EQ(defaults.options.mDelayRatio, 1.7);
    EXPECT_EQ(parse({"ps2bas", "x"}).options.mDir, *MotorPreset(10));
    EXPECT_EQ(parse({"rs2ps", "x"}).options.mDir, *MotorPreset(0));
    EXPECT_EQ(parse({"rs2ps", "--no-invert", "--invert", "--no-invert", "x"}).options.mConvDir, false);
}

TEST(CliUsage, HelpAndVersion) {
    const CliResult help = RunCliWith({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("ps2bas"), std::string::npos);
    EXPECT_NE(help.out.find("no effect for ps2bas"), std::string::npos);
    const CliResult version = RunCliWith({"rs2ps", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("servoloom-cli ", 0), 0u);
}

}  // namespace
}  // namespace servoloom
