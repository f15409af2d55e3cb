#include "CliRunner.h"
#include "TempFolder.h"
#include "core/PathText.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "FileSizeLimit.h"
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace servoloom {
namespace {

const std::string kMark("\0\0\x03", 3);
const std::string kRoboScript = "This is roboScript file\r\nDo not edit this contents !" + kMark +
                                "'walk.rsf\r'\x95\xe0\x82\xad\rSPEED 5\rMOVE24  100,   76,\rDELAY 10\r";
const std::string kSimulator = "This is roboScripts file!\r\nDo not edit this contents!\r\nSPEED 2\r\nWAIT 10\r\n";

TEST(Cli, ConvertsAFileBesideItself) {
    TempFolder folder;
    const auto file = folder.Write("walk.rsf", kRoboScript);
    const CliResult r = RunCliWith({"rs2ps", file.string(), "--delay"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, (folder.Path() / "walk_QW7.rsf").string() + "\n");  // the path as written
    EXPECT_EQ(r.err, "");
    // Motors 1 and 2 are inverted by the kind's default preset (the empty
    // value after the last comma is motor 2: 200 - 0); the delay is multiplied.
    EXPECT_EQ(folder.Read("walk_QW7.rsf"),
              "This is roboScripts file!\r\nDo not edit this contents!\r\n'walk.rsf\r\n'\x95\xe0\x82\xad\r\n"
              "SPEED 4\r\nMOVE G24,100,124,200,\r\nWAIT 17\r\n\r\n");
}

TEST(Cli, OutputOptionAndOptionsAfterInputs) {
    TempFolder folder;
    const auto file = folder.Write("sim.rsf", kSimulator);
    const auto target = folder.Path() / "robo.rsf";
    const CliResult r = RunCliWith({"1", file.string(), "--output=" + target.string(), "--max-speed", "40"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, target.string() + "\n");
    // (360 / 40) / 2 = 4.5 -> 5; the name comment line names the destination.
    EXPECT_EQ(folder.Read("robo.rsf"),
              "This is roboScript file\r\nDo not edit this contents !" + kMark + "'robo.rsf\rSPEED 5\rDELAY 10\r\r");
}

TEST(Cli, WrongKindAndMissingInputsCountAsNotConverted) {
    TempFolder folder;
    const auto sim = folder.Write("sim.rsf", kSimulator);
    const auto robo = folder.Write("robo.rsf", kRoboScript);
    const CliResult r = RunCliWith({"rs2ps", sim.string(), (folder.Path() / "nope.rsf").string(), robo.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, (folder.Path() / "robo_QW7.rsf").string() + "\n");
    EXPECT_NE(r.err.find("servoloom-cli: " + sim.string() + ": not a roboScript script\n"), std::string::npos);
    EXPECT_NE(r.err.find("nope.rsf: no such file or folder"), std::string::npos);
    EXPECT_FALSE(folder.Exists("sim_QW7.rsf"));

    const CliResult unknown = RunCliWith({"values", folder.Write("x.rsf", "hello").string()});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("x.rsf: neither a roboScript nor a Programming Simulator script"), std::string::npos);
}

TEST(Cli, FolderRunConvertsMatchingEntriesInByteOrder) {
    TempFolder folder;
    folder.Write("b.rsf", kRoboScript);
    folder.Write("a.RSF", kRoboScript);
    folder.Write("c.rsf.bak", kRoboScript);
    folder.Write("notes.txt", kRoboScript);
    folder.Write("d_sim.rsf", kSimulator);  // the wrong dialect for rs2ps
    std::filesystem::create_directory(folder.Path() / "sub.rsf");
    folder.Write("sub.rsf/inner.rsf", kRoboScript);
    const CliResult r = RunCliWith({"rs2ps", folder.Path().string()});
    EXPECT_EQ(r.status, 0);  // the other dialect is skipped, a subfolder passed over
    // Printed as the program joins them: with the platform's separator.
    auto in = [&](const char* name) { return servoloom::PathToUtf8(folder.Path() / name); };
    EXPECT_EQ(r.out, in("a_QW7.rsf") + "\n" + in("b_QW7.rsf") + "\n" + in("c.bak_QW7.rsf") + "\n");
    EXPECT_EQ(r.err, "servoloom-cli: " + in("d_sim.rsf") + ": warning: skipped: not a roboScript script\n");
    EXPECT_FALSE(folder.Exists("sub.rsf/inner_QW7.rsf"));
    EXPECT_FALSE(folder.Exists("notes_QW7.rsf"));

    TempFolder empty;
    empty.Write("readme.txt", "x");
    const CliResult none = RunCliWith({"rs2ps", empty.Path().string()});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "servoloom-cli: " + empty.Path().string() +
                            ": warning: no entry whose name contains \".rsf\": nothing to convert\n");
}

// Standard input is a file's bytes: no decoding as text, so the end mark
// ends its header line and the result is the file's own.
TEST(Cli, StandardInputIsTheBytesOfAFile) {
    TempFolder folder;
    const auto target = folder.Path() / "in.rsf";
    const std::string inputs[] = {
        "This is roboScript file\nDo not edit this contents !" + kMark + "'\x95\xe0\x82\xad\n",
        "\xEF\xBB\xBFThis is roboScript file\nDo not edit this contents !\n'\xe6\xad\xa9\xe3\x81\x8f\n",
    };
    for (const std::string& input : inputs) {
        const CliResult piped = RunCliWith({"rs2ps", "-", "-o", target.string(), "--preset", "11"}, input);
        EXPECT_EQ(piped.status, 0) << piped.err;
        EXPECT_EQ(piped.out, target.string() + "\n");
        const std::string fromStandardInput = folder.Read("in.rsf");
        const auto file = folder.Write("Untitled.rsf", input);
        const CliResult byPath = RunCliWith({"rs2ps", file.string(), "-o", target.string(), "--preset", "11"});
        EXPECT_EQ(byPath.status, 0) << byPath.err;
        EXPECT_EQ(fromStandardInput, folder.Read("in.rsf"));
    }
    EXPECT_EQ(folder.Read("in.rsf").find(kMark), std::string::npos);
}

TEST(Cli, UnwritableTargetIsReportedAndExitsOne) {
    TempFolder folder;
    const auto file = folder.Write("walk.rsf", kRoboScript);
    const CliResult r = RunCliWith({"rs2ps", file.string(), "-o", (folder.Path() / "no" / "x.rsf").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("servoloom-cli: " + file.string() + ": not converted: " +
                         servoloom::PathToUtf8(folder.Path() / "no" / "x.rsf") + " cannot be written: "),
              std::string::npos);
}

#ifndef _WIN32  // folder modes and file size limits are POSIX
TEST(Cli, ReadOnlyTargetFolder) {
    TempFolder folder;
    const auto file = folder.Write("walk.rsf", kRoboScript);
    folder.Write("walk_QW7.rsf", "older result");
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    if (::access(folder.Path().c_str(), W_OK) == 0) {
        // Root ignores folder permissions; a file size limit stands in for a
        // full disk instead.
        ::chmod(folder.Path().c_str(), 0755);
        CliResult r;
        {
            FileSizeLimit limit(8);
            r = RunCliWith({"rs2ps", file.string()});
        }
        EXPECT_EQ(r.status, 1);
    } else {
        const CliResult r = RunCliWith({"rs2ps", file.string()});
        ::chmod(folder.Path().c_str(), 0755);
        EXPECT_EQ(r.status, 1);
    }
    EXPECT_EQ(folder.Read("walk_QW7.rsf"), "older result");
    EXPECT_EQ(folder.EntryCount(), 2);
}
#endif

// The real program: streams, exit codes and UTF-8 names through a process.
#ifndef _WIN32  // a POSIX shell; tests/windows/compare-cli runs the Windows program
TEST(Cli, ProgramEndToEnd) {
    TempFolder folder;
    folder.Write("\xe6\xad\xa9\xe3\x81\x8f.rsf", kSimulator);  // 歩く.rsf
    const std::string command = std::string(SERVOLOOM_CLI_PATH) + " ps2bas '" + folder.Path().string() + "' >'" +
                                (folder.Path() / "stdout.txt").string() + "' 2>'" +
                                (folder.Path() / "stderr.txt").string() + "'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    EXPECT_EQ(folder.Read("stdout.txt"), folder.Path().string() + "/\xe6\xad\xa9\xe3\x81\x8f.bas\n");
    const std::string labelWarning = "servoloom-cli: " + folder.Path().string() +
                                     "/\xe6\xad\xa9\xe3\x81\x8f.rsf: warning: the file name makes the roboBASIC label "
                                     "\"\xe6\xad\xa9\xe3\x81\x8f\", which is no valid label (a letter, then letters, "
                                     "digits and _): it is written as \"motion__\"\n";
    EXPECT_EQ(folder.Read("stderr.txt"), labelWarning);
    // The header quotes the name in Shift_JIS; the label is one roboBASIC reads.
    const std::string program = folder.Read("\xe6\xad\xa9\xe3\x81\x8f.bas");
    EXPECT_EQ(program.rfind("'Convert \"\x95\xe0\x82\xad.rsf\" with Servoloom\r\n", 0), 0u);
    EXPECT_NE(program.find("\r\nGOSUB motion__\r\n"), std::string::npos);

    const int usage = std::system((std::string(SERVOLOOM_CLI_PATH) + " nonsense 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(usage));
    EXPECT_EQ(WEXITSTATUS(usage), 2);

    // A full standard output is an error, not a success.
    const int full = std::system((std::string(SERVOLOOM_CLI_PATH) + " ps2bas '" + folder.Path().string() +
                                  "' >/dev/full 2>'" + (folder.Path() / "stderr.txt").string() + "'")
                                     .c_str());
    ASSERT_TRUE(WIFEXITED(full));
    EXPECT_EQ(WEXITSTATUS(full), 1);
    EXPECT_EQ(folder.Read("stderr.txt"), labelWarning + "servoloom-cli: standard output: cannot be written\n");
}
#endif

}  // namespace
}  // namespace servoloom
