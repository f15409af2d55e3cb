// What reaches the files Servoloom writes from a file's name (labels and
// comment lines), what is no motion at all, and standard input read as the
// bytes of a file.

#include "CliRunner.h"
#include "TempFolder.h"

#include "core/FileIo.h"
#include "core/ShiftJis.h"
#include "formats/Labels.h"
#include "formats/Motion.h"
#include "formats/NotAMotion.h"
#include "motion/Export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace servoloom {
namespace {

const std::filesystem::path kExamples = SERVOLOOM_EXAMPLES;

std::string Example(const std::string& name) { return ReadFileBytes(kExamples / name).value_or(""); }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of a program that call or name its motion routine.
std::vector<std::string> LabelLines(const std::string& program) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < program.size()) {
        std::size_t end = program.find("\r\n", start);
        if (end == std::string::npos) end = program.size();
        const std::string line = program.substr(start, end - start);
        const bool standard = Has(line, "standard_pose");
        if (!standard && (line.rfind("GOSUB ", 0) == 0 || (!line.empty() && line.back() == ':' && line[0] != '\''))) {
            lines.push_back(line);
        }
        start = end + 2;
    }
    return lines;
}

TEST(Labels, EveryNameMakesOneLabel) {
    struct Case {
        std::string name;
        std::string label;
    };
    const Case cases[] = {
        {"walk", "walk"},                           // a label already: as it is
        {"Walk_2", "Walk_2"},
        {"walk_mirror_x0.5", "walk_mirror_x0_5"},   // the time scale's point
        {"お辞儀 その2", "motion______2"},           // each character one "_", then a letter first
        {"一歩 目", "motion____"},
        {"2walk", "motion2walk"},
        {"_walk", "motion_walk"},
        {"", "motion"},
        {"walk\r\nMOTOR G24", "walk__MOTOR_G24"},
        {"a\x95z", "a_z"},                          // a byte of no UTF-8 character
        {"a.srm", "a_srm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoboBasicLabel(c.name), c.label) << c.name;
        EXPECT_TRUE(IsRoboBasicLabel(RoboBasicLabel(c.name))) << c.name;
        EXPECT_EQ(LabelWarning(c.name).has_value(), c.name != c.label) << c.name;
    }
}

// Every writer of a program: the call and the routine's label are one
// valid label, with a warning where the name was not one.
TEST(Labels, EveryProgramWriterWritesAValidLabel) {
    TempFolder folder;
    const std::string script = Example("bow.rsf");
    const std::string srm = Example("step.srm");
    struct Case {
        std::vector<std::string> args;
        std::string label;
    };
    const std::string bow = PathToUtf8(folder.Write("お辞儀 その2.rsf", script));
    const std::string step = PathToUtf8(folder.Write("一歩 目.srm", srm));
    const std::string walk = PathToUtf8(folder.Write("walk.rsf", Example("walk.rsf")));
    const Case cases[] = {
        {{"ps2bas", bow, "-o", "-"}, "motion______2"},
        {{"srm2bas", step, "-o", "-"}, "motion____"},
        {{"export", "--to", "bas", "--time-scale", "0.5", walk, "-o", "-"}, "walk_x0_5"},
        {{"export", "--to", "bas", step, "-o", "-"}, "motion____"},
    };
    for (const Case& c : cases) {
        const CliResult run = RunCliWith(c.args);
        EXPECT_EQ(run.status, 0) << c.args[0] << run.err;
        const std::string program = SjisToUtf8(run.out);
        EXPECT_EQ(LabelLines(program), (std::vector<std::string>{"GOSUB " + c.label, c.label + ":"})) << c.args[0];
        EXPECT_TRUE(Has(run.err, "warning: the file name makes the roboBASIC label")) << c.args[0] << run.err;
        EXPECT_TRUE(Has(run.err, "it is written as \"" + c.label + "\"")) << c.args[0] << run.err;
    }
    // A name that is a label is written as it is, without a word.
    const CliResult plain = RunCliWith({"export", "--to", "bas", walk, "-o", "-"});
    EXPECT_EQ(LabelLines(SjisToUtf8(plain.out)), (std::vector<std::string>{"GOSUB walk", "walk:"}));
    EXPECT_EQ(plain.err, "");
}

// A name's control characters never start statements, in any format.
TEST(CommentNames, ControlCharactersNeverReachALine) {
    const Motion walk = ReadMotion(Example("walk.rsf"), "walk.rsf");
    const std::string forged = "x\rMOVE24  180,  180,\rSPEED 15\r\nDELAY 9\x85y.rsf";
    for (const ExportFormat& format : ExportFormats()) {
        const std::string plain = ExportMotion(walk, format.format, "x.rsf");
        const std::string named = ExportMotion(walk, format.format, forged);
        const Motion back = ReadMotion(named, ExportName("x", {}, format.format));
        const Motion expected = ReadMotion(plain, ExportName("x", {}, format.format));
        ASSERT_EQ(back.frames.size(), expected.frames.size()) << format.word;
        EXPECT_EQ(std::count(named.begin(), named.end(), '\r'), std::count(plain.begin(), plain.end(), '\r'))
            << format.word;
    }
    EXPECT_EQ(RoboBasicNameText("a\rb\nc\td\x7f" "e\xC2\x85" "f"), "a_b_c_d_e_f");
    EXPECT_EQ(RoboBasicNameText("お辞儀 その2.rsf"), "お辞儀 その2.rsf");
}

TEST(NotAMotion, BytesWithoutOneStatementAreRefused) {
    std::string random;
    unsigned seed = 7;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        random += static_cast<char>((seed >> 16) & 0xFF);
    }
    const std::string png = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20);
    const std::string elf = std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20) + "GCC: (Debian 12.2.0) 12.2.0\n";
    struct Case {
        std::string bytes;
        std::string name;
        bool notAMotion;
    };
    const Case cases[] = {
        {random, "random.bin", true},
        {random, "random.srm", true},  // a name alone makes no motion
        {png, "picture.png", true},
        {elf, "a.out", true},
        {"just some words\nand more\n", "notes.txt", true},
        {"SPEED 5\r\n", "clip.txt", false},
        {"F0 [ Body ] RThigh=0;\r\n", "x", false},
        {"This is roboScript file\r\nDo not edit this contents !\0\0\x03", "x.rsf", false},
        {"GOSUB walk\r\n", "x.bas", false},
        {"PTP SETON\r\nEND\r\n", "x.bas", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNotAMotion(c.bytes, c.name), c.notAMotion) << c.name << ": " << c.bytes.substr(0, 20);
        const Motion motion = ReadMotion(c.bytes, c.name);
        const bool refused = std::any_of(motion.diagnostics.begin(), motion.diagnostics.end(),
                                         [](const Diagnostic& d) { return d.code == DiagCode::NotAMotion; });
        EXPECT_EQ(refused, c.notAMotion) << c.name;
    }

    // Every command refuses it, by the same words.
    TempFolder folder;
    const std::string a = PathToUtf8(folder.Write("a.bin", random));
    const std::string b = PathToUtf8(folder.Write("b.bin", png));
    const std::string walk = PathToUtf8(folder.Write("walk.rsf", Example("walk.rsf")));
    const struct {
        std::vector<std::string> args;
        int status;
    } commands[] = {
        {{"info", a}, 1},
        {{"check", a}, 1},
        {{"info", walk, a}, 1},
        {{"diff", a, b}, 2},  // an input that cannot be read as a motion
        {{"diff", walk, a}, 2},
        {{"export", "--to", "srm", a}, 1},
    };
    for (const auto& c : commands) {
        const CliResult run = RunCliWith(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[0] << run.out << run.err;
        EXPECT_TRUE(Has(run.err, "not a motion: no script, roboBASIC or .srm statement in it")) << c.args[0] << run.err;
        EXPECT_FALSE(Has(run.out, "within the limits")) << c.args[0];
        EXPECT_FALSE(Has(run.out, "agree")) << c.args[0];
    }
    const CliResult piped = RunCliWith({"info", "-"}, random);
    EXPECT_EQ(piped.status, 1);
}

// Standard input is the bytes of a file named Untitled: the same bytes out
// as that file given by its path.
TEST(StandardInput, IsTheFileWithoutAName) {
    TempFolder folder;
    const std::string sjisComment = "'\x82\xA8\x8E\xAB\x8B\x56 \x80\r";  // お辞儀, then a lone 0x80
    const std::string walk = Example("walk.rsf");
    std::string roboScriptWithBytes = walk;
    roboScriptWithBytes.insert(roboScriptWithBytes.find("SPEED"), sjisComment);
    const std::string simulator = Example("bow.rsf");
    struct Case {
        std::string kind;
        std::string fileName;
        std::string bytes;
    };
    const Case cases[] = {
        {"rs2ps", "Untitled.rsf", walk},
        {"rs2ps", "Untitled.rsf", roboScriptWithBytes},
        {"values", "Untitled.rsf", walk},
        {"values", "Untitled.rsf", roboScriptWithBytes},
        {"ps2rs", "Untitled.rsf", simulator},
        {"ps2bas", "Untitled.rsf", simulator},
        {"clip2srm", "Untitled.txt", Example("wave_clip.txt")},
    };
    for (const Case& c : cases) {
        const std::string path = PathToUtf8(folder.Write(c.fileName, c.bytes));
        const CliResult byPath = RunCliWith({c.kind, path, "-o", "-"});
        const CliResult piped = RunCliWith({c.kind, "-", "-o", "-"}, c.bytes);
        ASSERT_EQ(byPath.status, 0) << c.kind << byPath.err;
        EXPECT_EQ(piped.status, 0) << c.kind << piped.err;
        EXPECT_FALSE(piped.out.empty()) << c.kind;
        EXPECT_EQ(piped.out, byPath.out) << c.kind;
    }
    // The end mark is read, not carried into the output.
    const CliResult rs2ps = RunCliWith({"rs2ps", "-", "-o", "-"}, walk);
    EXPECT_FALSE(Has(rs2ps.out, std::string("\0\0\x03", 3)));
    // A lone byte of no Shift_JIS character passes through as it is.
    const CliResult values = RunCliWith({"values", "-", "-o", "-"}, roboScriptWithBytes);
    EXPECT_TRUE(Has(values.out, " \x80\r")) << values.out.substr(0, 200);
}

// Every warning of the command line names its place the same way.
TEST(WarningForm, FileColonLineEverywhere) {
    TempFolder folder;
    const std::string clip = PathToUtf8(folder.Write("c.txt", "SPEED 20\r\nMOVE G24,100\r\n"));
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"info", clip}, {"clip2srm", clip, "-o", "-"}, {"export", "--to", "srm", clip, "-o", "-"}}) {
        const CliResult run = RunCliWith(args);
        EXPECT_TRUE(Has(run.err, "servoloom-cli: " + clip + ":1: warning: SPEED 20 is above 15")) << args[0] << run.err;
        EXPECT_FALSE(Has(run.err, "line 1:")) << args[0] << run.err;
    }
}

}  // namespace
}  // namespace servoloom
