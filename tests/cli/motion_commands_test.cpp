#include "cli/Commands.h"
#include "cli/MotionCommands.h"

#include "CliRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace servoloom::cli {
namespace {

std::string Data(const std::string& name) {
    return (std::filesystem::path(SERVOLOOM_TEST_DATA) / "motion" / name).string();
}

std::string Example(const std::string& name) { return (std::filesystem::path(SERVOLOOM_EXAMPLES) / name).string(); }

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

template <typename Options, typename Command>
Outcome RunWith(Command command, const Options& options, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    run.status = command(options, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(MotionCommands, InfoNamesFormatFramesDurationAndRanges) {
    const Outcome run = RunWith(RunInfoCommand, MotionInputs{{Data("reach.rsf")}, false});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run.out, "reach.rsf: Programming Simulator, 4 frames, 1.848 s (61 frames)")) << run.out;
    EXPECT_TRUE(Has(run.out, "channels used: 24")) << run.out;
    EXPECT_TRUE(Has(run.out, "   3 LKnee      93..170\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "  23 G6D-6      100..100\n")) << run.out;
    EXPECT_EQ(run.err, "");

    const Outcome json = RunWith(RunInfoCommand, MotionInputs{{Data("reach.rsf")}, true});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out.front(), '[');
    EXPECT_TRUE(Has(json.out, "\"format\":\"ps\",\"frames\":4,\"duration_frames\":61,")) << json.out;
    EXPECT_TRUE(Has(json.out, "{\"channel\":3,\"name\":\"LKnee\",\"low\":93,\"high\":170}")) << json.out;
}

TEST(MotionCommands, WarningsGoToStandardErrorAndLeaveTheStatusAlone) {
    const Outcome run = RunWith(RunInfoCommand, MotionInputs{{Example("wave_clip.txt")}, false});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run.err, "wave_clip.txt:2: warning: wave: GOSUB, RETURN, FOR and labels are not followed"))
        << run.err;
    EXPECT_TRUE(Has(run.err, "wave_clip.txt:7: warning: MOVE row with 3 values where it has 6 channels")) << run.err;
    EXPECT_FALSE(Has(run.out, "warning")) << run.out;
}

TEST(MotionCommands, UnreadableInputsFailTheRunButNotTheOthers) {
    const Outcome info = RunWith(RunInfoCommand, MotionInputs{{Data("none.rsf"), Data("reach.rsf"), Data("")}, false});
    EXPECT_EQ(info.status, 1);
    EXPECT_TRUE(Has(info.err, "none.rsf: no such file")) << info.err;
    EXPECT_TRUE(Has(info.err, "is a folder, not a motion")) << info.err;
    EXPECT_TRUE(Has(info.out, "reach.rsf: Programming Simulator")) << info.out;

    const Outcome empty = RunWith(RunInfoCommand, MotionInputs{{"-"}, false}, "");
    EXPECT_EQ(empty.status, 1);
    EXPECT_TRUE(Has(empty.err, "servoloom-cli: -: the file is empty")) << empty.err;
}

TEST(MotionCommands, CheckFailsOnABrokenLimitAndPassesWithinThem) {
    const Outcome failing = RunWith(RunCheckCommand, CheckOptions{{{Data("reach.rsf")}, false}, Data("knee.profile")});
    EXPECT_EQ(failing.status, 1);
    EXPECT_TRUE(Has(failing.out, "reach.rsf:8: frame 3 (1.848 s): LKnee 170 is above 160\n")) << failing.out;
    EXPECT_TRUE(Has(failing.out, "reach.rsf:8: frame 3 (1.848 s): LKnee moves 282.333/s, faster than 250/s\n"))
        << failing.out;
    EXPECT_TRUE(Has(failing.out, "reach.rsf: 2 limits broken\n")) << failing.out;

    const Outcome json = RunWith(RunCheckCommand, CheckOptions{{{Data("reach.rsf")}, true}, Data("knee.profile")});
    EXPECT_EQ(json.status, 1);
    EXPECT_TRUE(Has(json.out, "\"passed\":false")) << json.out;
    EXPECT_TRUE(Has(json.out, "{\"frame\":3,\"time_frames\":61,\"line\":8,\"channel\":3,\"name\":\"LKnee\","
                              "\"kind\":\"above_range\",\"value\":170,\"limit\":160}"))
        << json.out;

    const Outcome passing = RunWith(RunCheckCommand, CheckOptions{{{Data("reach.rsf")}, false}, Data("fast.profile")});
    EXPECT_EQ(passing.status, 0);
    EXPECT_EQ(passing.out, Data("reach.rsf") + ": within the limits\n");
}

TEST(MotionCommands, CheckStopsWhenTheProfileCannotBeRead) {
    const Outcome run = RunWith(RunCheckCommand, CheckOptions{{{Data("reach.rsf")}, false}, Data("none.profile")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "the profile cannot be read")) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(MotionCommands, DiffReportsDriftAndTheLargestDifferencePerChannel) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "servoloom_motion_diff_test";
    std::filesystem::create_directories(dir);
    // reach.rsf with the knee 5 lower and the first move at SPEED 4.
    const std::string changed = (dir / "reach2.rsf").string();
    std::ofstream(changed, std::ios::binary)
        << "This is roboScripts file!\r\nDo not edit this contents!\r\nSPEED 4\r\n"
           "MOVE G24,100,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100,\r\n"
           "WAIT 500\r\nSPEED 15\r\n"
           "MOVE G24,100,76,145,165,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100,\r\n";

    const Outcome run = RunWith(RunDiffCommand, DiffOptions{Data("reach.rsf"), changed, 0, false});
    EXPECT_EQ(run.status, 1);
    // SPEED 4 takes the first move (largest step 70) in 28 frames instead
    // of 36; every later frame comes 8 frames earlier.
    EXPECT_TRUE(Has(run.out, "duration drift: -8 frames (-0.242 s)\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "largest per-frame shift: 8 frames at frame 1\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "   3 LKnee      5 at 1.848 s (frame 3)\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "   0 LAnkle2    0\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "the motions differ beyond the tolerance of 0\n")) << run.out;

    const Outcome tolerant = RunWith(RunDiffCommand, DiffOptions{Data("reach.rsf"), changed, 9, true});
    EXPECT_EQ(tolerant.status, 0);
    EXPECT_TRUE(Has(tolerant.out, "\"differs\":false")) << tolerant.out;
    EXPECT_TRUE(Has(tolerant.out, "\"duration_drift_frames\":-8,\"largest_shift_frames\":8,")) << tolerant.out;

    const Outcome missing = RunWith(RunDiffCommand, DiffOptions{Data("reach.rsf"), Data("none.rsf"), 0, false});
    EXPECT_EQ(missing.status, 2);
    std::filesystem::remove_all(dir);
}

TEST(MotionCommands, EveryExampleWorksWithInfoCheckAndDiff) {
    for (const auto& entry : std::filesystem::directory_iterator(SERVOLOOM_EXAMPLES)) {
        const std::string file = entry.path().string();
        const Outcome info = RunWith(RunInfoCommand, MotionInputs{{file}, false});
        EXPECT_EQ(info.status, 0) << file << info.err;
        EXPECT_TRUE(Has(info.out, "channels used:")) << file;
        const Outcome check = RunWith(RunCheckCommand, CheckOptions{{{file}, true}, Data("fast.profile")});
        EXPECT_NE(check.status, 2) << file << check.err;
        EXPECT_TRUE(Has(check.out, "\"passed\":")) << file;
        const Outcome diff = RunWith(RunDiffCommand, DiffOptions{file, file, 0, false});
        EXPECT_EQ(diff.status, 0) << file << diff.out;
    }
}

// ---- through the command table ------------------------------------------

TEST(MotionCommandLine, HelpAndManualPageListTheCommandsAndTheirOptions) {
    const CliResult help = RunCliWith({"--help"});
    std::ifstream in(std::string(SERVOLOOM_SOURCE_DIR) + "/packaging/servoloom-cli.1");
    const std::string manual{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const CommandRow& row : MotionCommandRows()) {
        EXPECT_TRUE(Has(help.out, "  " + row.word + " ")) << row.word;
        EXPECT_TRUE(Has(help.out, row.summary)) << row.word;
        EXPECT_TRUE(Has(manual, ".B " + row.word + "\n")) << row.word;
    }
    for (const char* option : {"--profile", "--tolerance", "--json"}) {
        EXPECT_TRUE(Has(help.out, option)) << option;
        std::string roff;
        for (const char* c = option; *c != 0; ++c) roff += *c == '-' ? std::string("\\-") : std::string(1, *c);
        EXPECT_TRUE(Has(manual, roff)) << option;
    }
}

// Every command besides the kinds answers --help and a usage error with
// its own usage and options, not the conversion kinds'.
TEST(MotionCommandLine, EachCommandHasItsOwnHelpAndUsage) {
    for (const CommandRow& row : ExtraCommands()) {
        CLI::App app;
        row.setup(app);
        const CliResult help = RunCliWith({row.word, "--help"});
        EXPECT_EQ(help.status, 0) << row.word;
        EXPECT_TRUE(Has(help.out, "servoloom-cli " + row.word)) << help.out;
        EXPECT_FALSE(Has(help.out, "KIND")) << help.out;
        for (const CLI::Option* option : app.get_options()) {
            for (const std::string& name : option->get_lnames()) EXPECT_TRUE(Has(help.out, "--" + name)) << help.out;
        }
        const CliResult wrong = RunCliWith({row.word, "--no-such-option", "x"});
        EXPECT_EQ(wrong.status, 2) << row.word;
        EXPECT_EQ(wrong.out, "");
        EXPECT_TRUE(Has(wrong.err, "usage: servoloom-cli " + row.word)) << wrong.err;
        EXPECT_TRUE(Has(wrong.err, "servoloom-cli " + row.word + " --help")) << wrong.err;
        EXPECT_FALSE(Has(wrong.err, "KIND")) << wrong.err;
    }
}

TEST(MotionCommandLine, OperandsOptionsAndUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string outPart;
        std::string errPart;
    };
    const std::string reach = Data("reach.rsf");
    const Case cases[] = {
        {{"info", reach, "--json"}, 0, "\"frames\":4", ""},
        {{"info", "--", reach}, 0, "4 frames", ""},
        {{"check", "--profile", Data("knee.profile"), reach}, 1, "2 limits broken", ""},
        {{"check", reach, "--profile=" + Data("fast.profile")}, 0, "within the limits", ""},
        {{"diff", reach, reach}, 0, "agree within the tolerance of 0", ""},
        {{"diff", "--tolerance", "2.5", reach, reach, "--json"}, 0, "\"tolerance\":2.5", ""},
        {{"info"}, 2, "", "needs at least one FILE"},
        {{"diff", reach}, 2, "", "exactly two motions"},
        {{"diff", reach, reach, reach}, 2, "", "exactly two motions"},
        {{"diff", "--tolerance", "-1", reach, reach}, 2, "", "--tolerance"},
        {{"diff", "--tolerance", "x", reach, reach}, 2, "", "--tolerance"},
        {{"check", "--color", reach}, 2, "", "--color"},
    };
    for (const Case& c : cases) {
        const CliResult run = RunCliWith(c.args);
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_EQ(run.status, c.status) << line << run.err;
        EXPECT_TRUE(Has(run.out, c.outPart)) << line << run.out;
        EXPECT_TRUE(Has(run.err, c.errPart)) << line << run.err;
    }
    const CliResult piped = RunCliWith({"info", "-"}, "MOVE G24,1\n");
    EXPECT_EQ(piped.status, 0);
    EXPECT_TRUE(Has(piped.out, "-: roboBASIC clip, 2 frames")) << piped.out;
    EXPECT_TRUE(Has(piped.err, "-:1: warning: MOVE row with 1 values where it has 24")) << piped.err;
}

// A clip converted by kind 3 warns in the words of the motion commands.
TEST(MotionCommandLine, ConversionsWarnInTheWordsOfTheMotionCommands) {
    const std::string clip = Example("wave_clip.txt");
    const CliResult info = RunCliWith({"info", clip});
    const CliResult converted = RunCliWith({"clip2srm", "-o", "-", clip});
    ASSERT_EQ(converted.status, 0) << converted.err;
    for (const std::string& text : {std::string("warning: wave: GOSUB, RETURN, FOR and labels are not followed"),
                                    std::string("warning: MOVE row with 3 values where it has 6 channels")}) {
        EXPECT_TRUE(Has(info.err, text)) << info.err;
        EXPECT_TRUE(Has(converted.err, text)) << converted.err;
    }
}

TEST(MotionCommandLine, ARoundTripThroughBothDialectsComesBack) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "servoloom_motion_round_trip";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string there = (dir / "walk_QW7.rsf").string();
    const std::string back = (dir / "walk_back.rsf").string();
    const std::string walk = Example("walk.rsf");
    ASSERT_EQ(RunCliWith({"rs2ps", "--no-speed", "--no-invert", "-o", there, walk}).status, 0);
    ASSERT_EQ(RunCliWith({"ps2rs", "--no-speed", "--no-invert", "-o", back, there}).status, 0);
    const CliResult same = RunCliWith({"diff", walk, back});
    EXPECT_EQ(same.status, 0) << same.out;
    EXPECT_TRUE(Has(same.out, "duration drift: 0 frames")) << same.out;

    // With SPEED recomputed the SPEED 8 moves come back as SPEED 9.
    ASSERT_EQ(RunCliWith({"rs2ps", "-o", there, walk}).status, 0);
    ASSERT_EQ(RunCliWith({"ps2rs", "-o", back, there}).status, 0);
    const CliResult drift = RunCliWith({"diff", walk, back, "--json"});
    EXPECT_EQ(drift.status, 1);
    EXPECT_TRUE(Has(drift.out, "\"differs\":true")) << drift.out;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace servoloom::cli
