#include "cli/Commands.h"
#include "cli/MotionCommands.h"

#include "CliRunner.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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

// A stream that refuses every byte, as a full disk or a closed pipe does.
class FailingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(MotionCommands, AReportThatCannotBeWrittenIsAFailure) {
    const std::string reach = Data("reach.rsf");
    const std::vector<std::vector<std::string>> runs = {
        {"info", reach}, {"info", reach, "--json"}, {"check", reach, "--profile", Data("fast.profile")},
        {"check", reach, "--profile", Data("fast.profile"), "--json"}, {"diff", reach, reach},
        {"diff", reach, reach, "--json"},
    };
    for (const std::vector<std::string>& args : runs) {
        FailingBuffer buffer;
        std::ostream out(&buffer);
        std::istringstream in;
        std::ostringstream err;
        EXPECT_EQ(RunCli(args, in, out, err), 1) << args[0];
        EXPECT_EQ(err.str(), "servoloom-cli: standard output: cannot be written\n") << args[0];
    }
}

std::string Plain(const std::string& text) {
    std::string shown;
    for (const char c : text) shown += (c < 0x20 && c >= 0) ? '?' : c;
    return shown;
}

// Whether `text` is UTF-8 throughout, without a raw control character
// other than the line ends between entries.
bool CleanUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F) return false;
        std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

#ifndef _WIN32  // names with any byte but "/" are POSIX
TEST(MotionCommands, NamesOfAnyBytesGiveCleanTextAndValidJson) {
    TempFolder folder;
    const std::string clip = "MOVE G24,100,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,"
                             "100,100\n";
    const std::string title = folder.Write("a\x1B]0;owned\x07.txt", clip).string();
    const std::string lines = folder.Write("b\r\nservoloom-cli: fake.txt", clip).string();
    const std::string sjis = folder.Write("\x95\xE0.txt", clip).string();
    const std::string wrong = folder.Write("c\x1B[31m.txt", "MOVE G6A,1,\x1B[2J\nSPEED \x1B]0;x\x07\n").string();

    const CliResult text = RunCliWith({"info", title, lines, sjis, wrong});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(Has(text.out, "a\\x1B]0;owned\\x07.txt: roboBASIC clip, 2 frames")) << Plain(text.out);
    EXPECT_TRUE(Has(text.out, "b\\x0D\\x0Aservoloom-cli: fake.txt: roboBASIC clip")) << Plain(text.out);
    EXPECT_TRUE(Has(text.out, "\x95\xE0.txt: roboBASIC clip")) << Plain(text.out);
    EXPECT_TRUE(Has(text.err, "c\\x1B[31m.txt:2: warning: SPEED given by a variable (\\x1B]0;x\\x07)"))
        << Plain(text.err);
    EXPECT_EQ(text.out.find('\x1B'), std::string::npos) << Plain(text.out);
    EXPECT_EQ(text.err.find('\x1B'), std::string::npos) << Plain(text.err);

    const CliResult json = RunCliWith({"info", "--json", title, lines, sjis, wrong});
    EXPECT_TRUE(CleanUtf8(json.out)) << Plain(json.out);
    EXPECT_TRUE(Has(json.out, "\"file\":\"" + folder.Path().string() + "/a\\u001b]0;owned\\u0007.txt\"")) << json.out;
    EXPECT_TRUE(Has(json.out, "/b\\r\\nservoloom-cli: fake.txt\"")) << json.out;
    EXPECT_TRUE(Has(json.out, "/\\\\x95\\\\xE0.txt\"")) << json.out;  // the text \x95\xE0, its backslashes escaped
}
#endif

TEST(MotionCommands, JsonReportsTheInputsThatCannotBeRead) {
    const std::string none = Data("none.rsf");
    // A path in JSON has its backslashes (Windows' separators) escaped.
    auto json = [](std::string text) {
        for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 2)) {
            text.insert(at, 1, '\\');
        }
        return text;
    };
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", "--json", Data("reach.rsf"), none},
          {"check", "--json", "--profile", Data("fast.profile"), Data("reach.rsf"), none}}) {
        const CliResult run = RunCliWith(args);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_TRUE(Has(run.out, "\"file\":\"" + json(Data("reach.rsf")) + "\"")) << run.out;
        EXPECT_TRUE(Has(run.out, ",\n{\"file\":\"" + json(none) + "\",\"error\":\"no such file\",\"warnings\":[]}]\n"))
            << run.out;
        EXPECT_TRUE(Has(run.err, none + ": no such file")) << run.err;
    }
    const CliResult empty = RunCliWith({"info", "--json", "-"}, "");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.out, "[{\"file\":\"-\",\"error\":\"the file is empty\",\"warnings\":[{\"line\":0,\"severity\":"
                         "\"error\",\"message\":\"the file is empty\"}]}]\n");
}

TEST(MotionCommands, OneIsSingular) {
    TempFolder folder;
    // The first line of examples/step.srm: one frame at time 0.
    const std::string frame =
        folder.Write("one.srm", "F0 [ Body px=0.000, py=7.657, pz=0.057, rx=-90.000, ry=-0.055, rz=90.000 ] "
                                "RKnee=38.000,LKnee=38.000\r\n")
            .string();
    const CliResult oneFrame = RunCliWith({"info", frame});
    EXPECT_TRUE(Has(oneFrame.out, "one.srm: SimROBOT, 1 frame, 0.000 s (0 frames)")) << oneFrame.out << oneFrame.err;
    const std::string knee = folder.Write("knee.profile", "range.LKnee = 0 1\n").string();
    const CliResult broken = RunCliWith({"check", frame, "--profile", knee});
    EXPECT_TRUE(Has(broken.out, "one.srm: 1 limit broken\n")) << broken.out;
}

#ifndef _WIN32  // FIFOs and device links are POSIX
// The user's own profile, found in the configuration folder, follows the
// rules of one given with --profile: anything there that is no profile
// stops the check with its reason rather than being passed over.
TEST(MotionCommands, TheDefaultProfileFollowsTheRulesOfAGivenOne) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        int status;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"nothing there: the defaults", [](const std::filesystem::path&) {}, -1, ""},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, 2,
         "profile.txt: the profile cannot be read: is a folder, not a profile"},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, 2,
         "profile.txt: the profile cannot be read: not a regular file"},
        {"a link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         2, "profile.txt: the profile cannot be read: not a regular file"},
        {"a link to nowhere", [](const std::filesystem::path& p) { std::filesystem::create_symlink("none", p); }, 2,
         "profile.txt: the profile cannot be read: no such file"},
        {"too large", [](const std::filesystem::path& p) { std::ofstream(p) << std::string(kMaxProfileSize + 1, '#'); },
         2, "profile.txt: the profile cannot be read: larger than the input size limit of 1048576 bytes"},
        {"a profile", [](const std::filesystem::path& p) { std::ofstream(p) << "max_servo_speed = 1000\n"; }, 0, ""},
        {"a profile that is too strict", [](const std::filesystem::path& p) { std::ofstream(p) << "range.3 = 0 1\n"; },
         1, ""},
    };
    for (const Case& c : cases) {
        TempFolder config;
        std::filesystem::create_directory(config.Path() / "servoloom");
        c.make(config.Path() / "servoloom" / "profile.txt");
        const std::string home = config.Path().string();
        CheckOptions options{{{Data("reach.rsf")}, false}, std::nullopt, {}};
        options.environment = [&home](const char* name) -> const char* {
            return std::string(name) == "XDG_CONFIG_HOME" ? home.c_str() : nullptr;
        };
        const Outcome run = RunWith(RunCheckCommand, options);
        if (c.status < 0) {
            EXPECT_NE(run.status, 2) << c.what << run.err;  // whatever the default speed makes of it
            EXPECT_EQ(run.err, "") << c.what;
        } else {
            EXPECT_EQ(run.status, c.status) << c.what << run.err;
        }
        EXPECT_TRUE(Has(run.err, c.says)) << c.what << run.err;
        if (c.status == 2) EXPECT_EQ(run.out, "") << c.what;
    }
}
#endif

TEST(MotionCommands, ProfileWarningsAreShortAndNameTheRepeatedKey) {
    TempFolder folder;
    const std::string profile =
        folder.Write("p.txt", "max_servo_speed = 300\n" + std::string(100000, 'x') + "\nmax_servo_speed = 400\n")
            .string();
    const Outcome run = RunWith(RunCheckCommand, CheckOptions{{{Data("reach.rsf")}, false}, profile, {}});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_LT(run.err.size(), 400u) << run.err;
    EXPECT_TRUE(Has(run.err, "p.txt:2: warning: profile line not understood (" + std::string(60, 'x') + "...)"))
        << run.err;
    EXPECT_TRUE(Has(run.err, "p.txt:3: warning: profile key \"max_servo_speed\" is given again (first on line 1): the "
                             "later value is used"))
        << run.err;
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
