// servoloom-cli's SimROBOT kinds end to end, run in process on files in a
// temporary folder.

#include "CliRunner.h"
#include "TempFolder.h"
#include "core/FileIo.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace servoloom {
namespace {

using CliRun = CliResult;

// Runs the command line in process. Tests that pipe data give it as the second argument; the
// others leave standard input empty.
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "") { return RunCliWith(args, input); }

// The hand-written fixtures of the SimROBOT tests.
std::string Fixture(const std::string& name) {
    const std::optional<std::string> bytes =
        ReadFileBytes(std::filesystem::path(SERVOLOOM_TEST_DATA) / "simrobot" / name);
    // Throwing ends the test with the name of the fixture, where an empty string could quietly
    // match an empty output.
    if (!bytes) throw std::runtime_error("missing fixture " + name);
    return *bytes;
}

// The standing frame alone, as the clip of nothing gives it.
constexpr const char* kStandingSrm =
    "F0 [ Body px=0.000, py=7.657, pz=0.057, rx=-90.000, ry=-0.055, rz=90.000 ] "
    "RThigh=0.000,RKnee=38.000,RShin=0.000,RAnkle1=21.000,RAnkle2=0.000,LThigh=0.000,LKnee=38.000,"
    "LShin=0.000,LAnkle1=21.000,LAnkle2=0.000,LShoulder=0.000,LUpperArm=-70.000,LArm=-20.000,"
    "RShoulder=0.000,RUpperArm=-70.000,RArm=-20.000;\r\n";

// Tests place fixtures in the folder, run a kind on them, and compare the output with another
// fixture byte for byte. EntryCount then shows whether a run left extra files behind.
class SimRobotCli : public ::testing::Test {
protected:
    // Just joins the names and creates nothing, so it also serves for outputs still to be written
    // and for inputs meant to be missing.
    std::string PathOf(const std::string& name) const { return (folder.Path() / name).string(); }
    TempFolder folder;
};

TEST_F(SimRobotCli, Clip2SrmPrintsTheMotion) {
    const std::string clip = PathOf("raise_leg.txt");
    folder.Write("raise_leg.txt", Fixture("raise_leg_clip.txt"));
    // "3" is the number form of clip2srm and must give the same result.
    for (const char* kind : {"clip2srm", "3"}) {
        const CliRun run = RunCli({kind, clip});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, Fixture("raise_leg.srm"));
        EXPECT_EQ(run.err, "");
    }
    // The clip itself is the one entry: without -o the motion goes to standard output and no file
    // appears.
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST_F(SimRobotCli, Clip2SrmWritesTheOutputFile) {
    folder.Write("raise_leg.txt", Fixture("raise_leg_clip.txt"));
    const CliRun run = RunCli({"clip2srm", PathOf("raise_leg.txt"), "-o", PathOf("leg.srm")});
    EXPECT_EQ(run.status, 0) << run.err;
    // With -o, standard output carries the path of the written file in place of the motion.
    EXPECT_EQ(run.out, PathOf("leg.srm") + "\n");
    EXPECT_EQ(folder.Read("leg.srm"), Fixture("raise_leg.srm"));
}

TEST_F(SimRobotCli, Clip2SrmReadsStandardInputInAnyJapaneseEncoding) {
    // A Shift_JIS comment, as a clip copied from a Japanese editor.
    const std::string clip = "' \x95\xE0\x82\xAD\r\n" + Fixture("raise_leg_clip.txt");
    // The comment line adds nothing to the motion, so the result equals that of the clip without
    // it.
    CliRun run = RunCli({"clip2srm", "-"}, clip);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Fixture("raise_leg.srm"));

    // The same clip behind a UTF-8 byte order mark, which must not become part of the first
    // statement. The option stands before the "-" here, so the order of the arguments is covered
    // too.
    run = RunCli({"clip2srm", "-o", PathOf("in.srm"), "-"}, "\xEF\xBB\xBF" + Fixture("raise_leg_clip.txt"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, PathOf("in.srm") + "\n");
    EXPECT_EQ(folder.Read("in.srm"), Fixture("raise_leg.srm"));
}

TEST_F(SimRobotCli, Clip2SrmOfAnEmptyClipIsTheStandingFrame) {
    folder.Write("empty.txt", "");
    CliRun run = RunCli({"clip2srm", PathOf("empty.txt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kStandingSrm);
    // An empty pipe is a valid clip, just like an empty file, and not a missing input.
    run = RunCli({"clip2srm", "-"}, "");
    EXPECT_EQ(run.out, kStandingSrm);
}

TEST_F(SimRobotCli, Srm2ClipPrintsOrWritesTheClip) {
    folder.Write("walk.srm", Fixture("walk.srm"));
    CliRun run = RunCli({"srm2clip", PathOf("walk.srm")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Fixture("walk_clip.txt"));
    EXPECT_EQ(folder.EntryCount(), 1);

    // "4" is the number form of srm2clip, and --output= the long form of -o.
    run = RunCli({"4", "--output=" + PathOf("walk.txt"), PathOf("walk.srm")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, PathOf("walk.txt") + "\n");
    EXPECT_EQ(folder.Read("walk.txt"), Fixture("walk_clip.txt"));
}

// Standard output takes each clip as it is made: several inputs give their
// clips in input order, each as it comes alone, a failure in between
// leaving the others whole.
TEST_F(SimRobotCli, Srm2ClipPrintsSeveralClipsInInputOrder) {
    folder.Write("walk.srm", Fixture("walk.srm"));
    folder.Write("raise.srm", Fixture("raise_leg.srm"));
    const CliRun walk = RunCli({"srm2clip", PathOf("walk.srm")});
    const CliRun raise = RunCli({"srm2clip", PathOf("raise.srm")});
    ASSERT_EQ(walk.status, 0) << walk.err;
    ASSERT_EQ(raise.status, 0) << raise.err;
    // The missing file stands in the middle, so the clip after it shows that the run went on.
    const CliRun both = RunCli({"srm2clip", PathOf("raise.srm"), PathOf("missing.srm"), PathOf("walk.srm")});
    EXPECT_EQ(both.status, 1);
    // The clips follow one another without a separator or heading, and the failed input adds
    // nothing.
    EXPECT_EQ(both.out, raise.out + walk.out);
    EXPECT_NE(both.err.find(PathOf("missing.srm")), std::string::npos) << both.err;
}

TEST_F(SimRobotCli, Srm2BasWritesTheProgramBesideTheMotion) {
    folder.Write("walk.srm", Fixture("walk.srm"));
    const CliRun run = RunCli({"srm2bas", PathOf("walk.srm")});
    EXPECT_EQ(run.status, 0) << run.err;
    // Without -o, srm2bas writes a file, unlike the two clip kinds: walk.srm gives walk.bas in the
    // same folder, and its path is printed.
    EXPECT_EQ(run.out, PathOf("walk.bas") + "\n");
    EXPECT_EQ(folder.Read("walk.bas"), Fixture("walk.bas"));
}

TEST_F(SimRobotCli, Srm2BasWithOutputKeepsLabelAndHeader) {
    folder.Write("walk.srm", Fixture("walk.srm"));
    const CliRun run = RunCli({"5", PathOf("walk.srm"), "-o", PathOf("program.bas")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, PathOf("program.bas") + "\n");
    // The expected text is the one for walk.bas, so the label and header come from the input's
    // name and not from program.bas.
    EXPECT_EQ(folder.Read("program.bas"), Fixture("walk.bas"));
    // -o replaces the default place; the program is not written twice.
    EXPECT_FALSE(folder.Exists("walk.bas"));
}

TEST_F(SimRobotCli, Srm2BasConvertsSeveralInputsInOrder) {
    // The suffix is matched without regard to case, so b.SRM gives b.bas. From a.srm.srm just the
    // last suffix is taken off, which leaves a.srm.bas.
    folder.Write("b.SRM", Fixture("walk.srm"));
    folder.Write("a.srm.srm", Fixture("raise_leg.srm"));
    const CliRun run = RunCli({"srm2bas", PathOf("b.SRM"), PathOf("a.srm.srm")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, PathOf("b.bas") + "\n" + PathOf("a.srm.bas") + "\n");
    // "a.srm" is no roboBASIC label: its point is written as "_", with a warning.
    EXPECT_NE(folder.Read("a.srm.bas").find("\r\nGOSUB a_srm\r\n"), std::string::npos);
    EXPECT_NE(run.err.find(PathOf("a.srm.srm") + ": warning: the file name makes the roboBASIC label \"a.srm\""),
              std::string::npos) << run.err;
}

TEST_F(SimRobotCli, ANameWithoutSrmGivesAnEmptyMotion) {
    folder.Write("walk.txt", Fixture("walk.srm"));
    const std::string warning =
        "servoloom-cli: " + PathOf("walk.txt") + ": warning: not a SimROBOT motion: the name lacks \".srm\"\n";
    // The content is a valid motion, yet the name decides: the result is empty, with a warning and
    // status 0.
    CliRun run = RunCli({"srm2clip", PathOf("walk.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, warning);

    run = RunCli({"srm2bas", PathOf("walk.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    // There is no ".srm" to replace, so ".bas" is added to the full name.
    EXPECT_EQ(run.out, PathOf("walk.txt.bas") + "\n");
    // The whole error text is compared, which fixes the order too: the warning about the motion
    // comes before the one about the label.
    EXPECT_EQ(run.err, warning + "servoloom-cli: " + PathOf("walk.txt") +
                           ": warning: the file name makes the roboBASIC label \"walk.txt\", which is no valid label (a "
                           "letter, then letters, digits and _): it is written as \"walk_txt\"\n");
    // An empty motion still makes a complete routine, with its label directly followed by RETURN.
    EXPECT_NE(folder.Read("walk.txt.bas").find("\r\nwalk_txt:\r\n\r\nRETURN\r\n"), std::string::npos);
}

TEST_F(SimRobotCli, AFolderListsItsScriptsAndWritesNothing) {
    folder.Write("a.rsf", "x");
    folder.Write("walk.srm", Fixture("walk.srm"));
    for (const char* kind : {"clip2srm", "srm2clip", "srm2bas"}) {
        const CliRun run = RunCli({kind, folder.Path().string()});
        EXPECT_EQ(run.status, 1) << kind;
        EXPECT_EQ(run.out, "") << kind;
        // Just a.rsf is reported. A folder stands for its .rsf scripts, so walk.srm is passed over
        // even by the kinds that convert .srm files.
        EXPECT_EQ(run.err, "servoloom-cli: " + PathOf("a.rsf") + ": not converted: " + kind +
                               " does not convert the scripts of a folder\n");
        EXPECT_EQ(run.err.find("walk.srm"), std::string::npos) << kind;
    }
    EXPECT_EQ(folder.EntryCount(), 2);

    TempFolder noScripts;
    noScripts.Write("walk.srm", Fixture("walk.srm"));
    // With no script to refuse, the same command ends with status 0 and a warning, where the
    // folder above gave status 1.
    const CliRun run = RunCli({"srm2bas", noScripts.Path().string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "servoloom-cli: " + noScripts.Path().string() +
                           ": warning: no entry whose name contains \".rsf\": nothing to convert\n");
    EXPECT_EQ(noScripts.EntryCount(), 1);
}

TEST_F(SimRobotCli, FailuresAreReportedAndCounted) {
    folder.Write("walk.srm", Fixture("walk.srm"));
    // A missing input does not stop the others.
    CliRun run = RunCli({"srm2bas", PathOf("missing.srm"), PathOf("walk.srm")});
    // One failure sets the status for the whole run, although walk.bas was written.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, PathOf("walk.bas") + "\n");
    EXPECT_NE(run.err.find("missing.srm"), std::string::npos);

    run = RunCli({"clip2srm", PathOf("missing.txt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");

    run = RunCli({"srm2clip", PathOf("walk.srm"), "-o", PathOf("no/such/folder.txt")});
    EXPECT_EQ(run.status, 1);
    // The output path is printed on success alone, so a folder that does not exist leaves standard
    // output empty.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");

    // The same failure with piped input, where the clip is good and just the output cannot be
    // written.
    run = RunCli({"clip2srm", "-", "-o", PathOf("no/such/folder.srm")}, "SPEED 3\r\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
}

#ifndef _WIN32  // folder modes are POSIX
TEST_F(SimRobotCli, AReadOnlyFolderKeepsItsProgram) {
    folder.Write("walk.srm", Fixture("walk.srm"));
    folder.Write("walk.bas", "old");
    // Mode 0555 takes away the right to create, rename or remove entries in the folder.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    // A privileged user such as root can still write here, so the refusal could not be seen. The
    // mode is put back before the skip, because GTEST_SKIP returns at once.
    if (::access(folder.Path().c_str(), W_OK) == 0) {
        ::chmod(folder.Path().c_str(), 0755);
        GTEST_SKIP() << "folder permissions are not enforced";
    }
    // The run is stored first and the mode restored before the checks, so a failed check cannot
    // leave the folder read-only.
    const CliRun run = RunCli({"srm2bas", PathOf("walk.srm")});
    ::chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
    // The old program must survive whole, neither emptied nor half replaced.
    EXPECT_EQ(folder.Read("walk.bas"), "old");
}
#endif

TEST_F(SimRobotCli, UsageErrors) {
    folder.Write("walk.srm", Fixture("walk.srm"));
    // In order: "-" for the two kinds that take no standard input, "-" given twice, two inputs for
    // one output file, no input, and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {"srm2clip", "-"},
        {"srm2bas", "-"},
        {"clip2srm", "-", "-"},
        {"srm2bas", PathOf("walk.srm"), PathOf("walk.srm"), "-o", PathOf("x.bas")},
        {"srm2bas"},
        {"srm2bas", "--nope", PathOf("walk.srm")},
    };
    for (const auto& args : cases) {
        const CliRun run = RunCli(args);
        // Status 2 marks a wrong command line, as against 1 for a file that fails.
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
    // Arguments are refused before any conversion, so neither x.bas nor walk.bas stands beside the
    // motion.
    EXPECT_EQ(folder.EntryCount(), 1);
}

}  // namespace
}  // namespace servoloom
