// servoloom-cli export end to end, run in process on files in a temporary
// folder.

#include "CliRunner.h"
#include "TempFolder.h"
#include "core/FileIo.h"
#include "motion/Export.h"
#include "motion/MotionReport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace servoloom {
namespace {

// Gives every test a fresh temporary folder holding a copy of the walk fixture, runs the export
// command in process on it, and judges the run by exit status, standard output, standard error and
// the bytes left in the folder. The fixture class redirects the configuration folder before a run
// and puts it back afterwards, because the environment is shared by the whole process. Expected
// bytes come from the test data folder, and a fixture that cannot be read ends the test with an
// exception instead of comparing against nothing. The last test checks written motions against the
// library's own reader and limit checker.
std::string ExportFixture(const std::string& name) {
    const std::optional<std::string> bytes =
        ReadFileBytes(std::filesystem::path(SERVOLOOM_TEST_DATA) / "export" / name);
    if (!bytes) throw std::runtime_error("missing fixture " + name);
    return *bytes;
}

// Where the user's profile folder is found.
#ifdef _WIN32
constexpr const char* kConfigVariable = "APPDATA";
void SetEnvironment(const char* name, const std::string& value) { ::_putenv_s(name, value.c_str()); }
// On Windows, giving a variable an empty value removes it, so this matches unsetenv on the other
// platforms.
void UnsetEnvironment(const char* name) { ::_putenv_s(name, ""); }
#else
constexpr const char* kConfigVariable = "XDG_CONFIG_HOME";
// The last argument asks for replacement; with 0 a value the user already has would stay in force
// and the redirection would do nothing.
void SetEnvironment(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }
void UnsetEnvironment(const char* name) { ::unsetenv(name); }
#endif

// Outputs land beside their inputs, so the tests work on a copy in the temporary folder and never
// write into the test data.
class ExportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The user's own profile must not change what the tests see.
        const char* old = std::getenv(kConfigVariable);
        // The value is copied because the pointer from getenv may become invalid once the variable
        // is changed below.
        if (old != nullptr) mOldConfig = old;
        SetEnvironment(kConfigVariable, (mFolder.Path() / "config").string());
        mWalk = mFolder.Write("walk.rsf", ExportFixture("walk.rsf"));
    }
    void TearDown() override {
        if (mOldConfig) {
            SetEnvironment(kConfigVariable, *mOldConfig);
        } else {
            UnsetEnvironment(kConfigVariable);
        }
    }

    // Takes the arguments by value so that the command word can be put in front without touching
    // the caller's list.
    CliResult Export(std::vector<std::string> args) {
        args.insert(args.begin(), "export");
        return RunCliWith(args);
    }
    std::string Path(const std::string& name) const { return (mFolder.Path() / name).string(); }

    TempFolder mFolder;
    std::filesystem::path mWalk;
    // Empty when the variable was not set at all, which TearDown must tell apart from a variable
    // set to some value.
    std::optional<std::string> mOldConfig;
};

// The golden files of the motion tests, worked out by hand, written by one
// command each.
TEST_F(ExportCommand, AMirroredReversedHalfSpeedWalkInEveryFormat) {
    for (const char* to : {"rs", "ps", "clip", "bas", "srm"}) {
        const CliResult run = Export({"--to", to, "--mirror", "--reverse", "--time-scale", "2", mWalk.string()});
        EXPECT_EQ(run.status, 0) << to << run.err;
        EXPECT_EQ(run.err, "") << to;
        std::string name = std::string("walk_mirror_reverse_x2");
        // The extensions .bas and .srm each name one format, while .rsf is shared by rs and ps, so
        // the remaining formats carry their word in the name: ps gives
        // walk_mirror_reverse_x2_ps.rsf and clip gives walk_mirror_reverse_x2_clip.txt.
        name += std::string(to) == "bas" ? ".bas" : std::string(to) == "srm" ? ".srm" : std::string("_") + to +
                                                                                           (std::string(to) == "clip" ? ".txt" : ".rsf");
        EXPECT_EQ(run.out, Path(name) + "\n") << to;
        EXPECT_EQ(mFolder.Read(name), ExportFixture(name)) << to;
    }
}

TEST_F(ExportCommand, EditsApplyWhenTheFormatStaysTheSame) {
    const CliResult run = Export({"--to", "rs", "--mirror", mWalk.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string mirrored = mFolder.Read("walk_mirror_rs.rsf");
    // The right knee's bend is the left knee's now; timing and SPEEDs stay.
    EXPECT_NE(mirrored.find("MOVE24  100,   76,  120,  118,  100,"), std::string::npos);
    // The carriage returns on both sides match a whole line, so SPEED 50 would not pass for SPEED
    // 5. They also require lines in this dialect to end in a bare carriage return, since a line
    // feed would come between it and the next SPEED.
    EXPECT_NE(mirrored.find("\rSPEED 5\r"), std::string::npos);
    EXPECT_NE(mirrored.find("\rSPEED 8\r"), std::string::npos);
    EXPECT_EQ(mFolder.Read("walk.rsf"), ExportFixture("walk.rsf"));
}

TEST_F(ExportCommand, InputsAndEarlierOutputsAreNeverOverwritten) {
    const std::string srm = ExportFixture("walk_mirror_reverse_x2.srm");
    const std::filesystem::path step = mFolder.Write("step.srm", srm);
    // step.srm without edits names step.srm itself.
    CliResult run = Export({"--to", "srm", step.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("is an input of this run"), std::string::npos) << run.err;
    EXPECT_EQ(mFolder.Read("step.srm"), srm);

    // walk.rsf and walk.bas both name walk.srm: the first writes it, the second is refused.
    const std::filesystem::path program = mFolder.Write("walk.bas", ExportFixture("walk_mirror_reverse_x2.bas"));
    run = Export({"--to", "srm", mWalk.string(), program.string()});
    EXPECT_EQ(run.status, 1);
    // Only the path that was really written is printed, although the run as a whole reports
    // failure.
    EXPECT_EQ(run.out, Path("walk.srm") + "\n");
    EXPECT_NE(run.err.find("is already the output of " + mWalk.string()), std::string::npos) << run.err;
}

#ifndef _WIN32  // links and file modes are POSIX here
TEST_F(ExportCommand, ALinkAsTargetIsLeftAlone) {
    const std::filesystem::path elsewhere = mFolder.Write("elsewhere.txt", "keep me");
    // The link carries the name that --to ps picks for walk.rsf, so a write that followed it would
    // change elsewhere.txt.
    std::filesystem::create_symlink(elsewhere, mFolder.Path() / "walk_ps.rsf");
    const CliResult run = Export({"--to", "ps", mWalk.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << run.err;
    EXPECT_EQ(mFolder.Read("elsewhere.txt"), "keep me");
}

TEST_F(ExportCommand, AReadOnlyTargetIsLeftAlone) {
    // The owner's write bit binds administrators too.
    const std::filesystem::path readOnly = mFolder.Write("walk_clip.txt", "old");
    // By default this call replaces all permission bits, leaving only the owner's read bit, so the
    // old content can still be read back below.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const CliResult run = Export({"--to", "clip", mWalk.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(mFolder.Read("walk_clip.txt"), "old");
}
#endif

TEST_F(ExportCommand, InputsThatCannotBeReadFailAlone) {
    mFolder.Write("notes.txt", "nothing to see here\r\n");
    // The bad inputs come first, so the good one is written only if the run goes on after a
    // failure.
    const CliResult run = Export({"--to", "srm", Path("missing.rsf"), Path("notes.txt"), mWalk.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(Path("missing.rsf") + ": no such file"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(Path("notes.txt") + ": not a motion"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, Path("walk.srm") + "\n");  // the good input is still written
}

TEST_F(ExportCommand, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--to", "srm", "--time-scale", "20", "walk.rsf"},
        {"--to", "srm", "--time-scale", "0.05", "walk.rsf"},
        {"--to", "srm", "--time-scale", "nan", "walk.rsf"},
        {"--to", "xyz", "walk.rsf"},
        {"--mirror", "walk.rsf"},
        {"--to", "srm"},
    };
    for (const auto& args : cases) {
        const CliResult run = Export(args);
        // Status 2 marks a command line that is refused, as opposed to 1 for a file that fails.
        EXPECT_EQ(run.status, 2) << args[1] << " " << args.back();
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / "walk.srm"));
}

// A profile's mirror lines replace the whole table: here the knees reflect
// around 55, so the bent right knee (118) becomes a left knee of -8.
TEST_F(ExportCommand, TheProfileGivesTheMirrorTable) {
    // Reflecting takes twice the centre minus the value: 2 * 55 - 118 = -8. The built-in table
    // carries 118 over unchanged, so the two tables cannot be confused in the output.
    const std::string knees = "mirror.LKnee = RKnee reflect 55\nmirror.RKnee = LKnee reflect 55\n";
    const std::filesystem::path profile = mFolder.Write("knees.txt", knees);
    CliResult run = Export({"--to", "rs", "--mirror", "--profile", profile.string(), mWalk.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(mFolder.Read("walk_mirror_rs.rsf").find("MOVE24  100,   76,  120,   -8,"), std::string::npos);

    // The user's own profile, from the standard configuration folder.
    std::filesystem::create_directories(mFolder.Path() / "config" / "servoloom");
    mFolder.Write("config/servoloom/profile.txt", knees);
    // Without this the check after the next run could be met by the file the first run left
    // behind.
    std::filesystem::remove(mFolder.Path() / "walk_mirror_rs.rsf");
    run = Export({"--to", "rs", "--mirror", mWalk.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(mFolder.Read("walk_mirror_rs.rsf").find("MOVE24  100,   76,  120,   -8,"), std::string::npos);

    // The user's profile from the step above is still in place, so falling back to it would
    // succeed; a named profile that is missing has to fail the run instead.
    run = Export({"--to", "rs", "--mirror", "--profile", Path("no-profile.txt"), mWalk.string()});
    EXPECT_EQ(run.status, 1);
}

// -o FILE: one input, its output where the user says, by the same rules as
// the conversions' -o; "-" is standard output.
TEST_F(ExportCommand, OutputGoesWhereDashOSays) {
    const CliResult named = Export({"--to", "srm", "-o", Path("mine.srm"), mWalk.string()});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, Path("mine.srm") + "\n");
    const CliResult beside = Export({"--to", "srm", mWalk.string()});
    ASSERT_EQ(beside.status, 0) << beside.err;
    EXPECT_EQ(ReadFileBytes(Path("mine.srm")), ReadFileBytes(Path("walk.srm")));

    const CliResult piped = Export({"--to", "srm", "--output=-", mWalk.string()});
    EXPECT_EQ(piped.status, 0) << piped.err;
    // The output is the motion's bytes and nothing else, so no path line is mixed into the piped
    // data.
    EXPECT_EQ(piped.out, *ReadFileBytes(Path("walk.srm")));

    struct Refused {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // The second input is a real motion, so the refusal can only come from the number of inputs.
    const std::string other = mFolder.Write("other.rsf", ExportFixture("walk.rsf")).string();
    const Refused refused[] = {
        {{"--to", "srm", "-o", Path("two.srm"), mWalk.string(), other}, 2, "-o takes exactly one INPUT"},
        {{"--to", "rs", "-o", mWalk.string(), mWalk.string()}, 1, "is an input of this run"},
        {{"--to", "srm", "-o", mFolder.Path().string(), mWalk.string()}, 1, "is not a regular file"},
    };
    for (const Refused& r : refused) {
        const CliResult run = Export(r.args);
        EXPECT_EQ(run.status, r.status) << r.says << run.err;
        EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("two.srm")));
    EXPECT_EQ(ReadFileBytes(mWalk), ExportFixture("walk.rsf"));
}

}  // namespace
}  // namespace servoloom

namespace servoloom {
namespace {

// export --fit-limits on every example in every format: what is written
// passes check with the same profile, and a motion that passes already is
// written as plain export writes it.
TEST_F(ExportCommand, FitLimitsWritesMotionsThatPassCheck) {
    const std::filesystem::path examples = std::filesystem::path(SERVOLOOM_TEST_DATA) / ".." / ".." / "examples";
    // Ranges that hold the standing pose a program's frame starts from.
    std::string narrowed = "max_servo_speed = 300\n";
    const auto standing = StartPose(MotionFormat::RoboBasicClip);
    for (int c = 0; c < kChannelCount; ++c) {
        // Each range spans both the standing value and 100, with 25 to spare on either side: a
        // standing value of 145 gives 75..170, and one of 76 gives 51..125.
        narrowed += "range." + std::to_string(c) + " = " + std::to_string(std::min(standing[c], 100) - 25) + " " +
                    std::to_string(std::max(standing[c], 100) + 25) + "\n";
    }
    const std::filesystem::path tight = mFolder.Write("tight.profile", narrowed);
    // Sets no ranges and a speed limit far above what the examples need, so fitting should find
    // nothing to change.
    const std::filesystem::path open = mFolder.Write("open.profile", "max_servo_speed = 100000\n");
    std::vector<Diagnostic> ignored;
    // Parsed from the same text as the file given to the command, so the check below applies the
    // limits that the fitting was given.
    const Profile tightProfile = ParseProfile(narrowed, ignored);

    for (const char* name : {"walk.rsf", "bow.rsf", "step.srm", "wave_clip.txt"}) {
        // Copying the example here keeps the outputs out of the examples folder; for walk.rsf it
        // replaces the copy made by SetUp.
        const std::filesystem::path input = mFolder.Write(name, *ReadFileBytes(examples / name));
        for (const ExportFormat& to : ExportFormats()) {
            const std::string what = std::string(name) + " as " + std::string(to.word);
            // Asks the library for the name, with no edits, so the test knows where the command
            // will write.
            const std::string output = ExportName(name, MotionEdits{}, to.format);
            if (output == name) continue;  // step.srm as srm would replace its input
            CliResult run = Export({"--to", std::string(to.word), "--fit-limits", "--profile", tight.string(), input.string()});
            ASSERT_EQ(run.status, 0) << what << run.err;
            const Motion written = ReadMotion(mFolder.Read(output), output);
            EXPECT_TRUE(CheckMotion(written, tightProfile).Passed()) << what;

            run = Export({"--to", std::string(to.word), "--profile", open.string(), input.string()});
            ASSERT_EQ(run.status, 0) << what << run.err;
            // Kept in memory because the fitted run below writes to the same name.
            const std::string plain = mFolder.Read(output);
            run = Export({"--to", std::string(to.word), "--fit-limits", "--profile", open.string(), input.string()});
            ASSERT_EQ(run.status, 0) << what << run.err;
            // A fit that changed nothing must also stay silent about fitting.
            EXPECT_EQ(run.err.find("fitted"), std::string::npos) << what << run.err;
            EXPECT_EQ(mFolder.Read(output), plain) << what;
        }
    }
}

}  // namespace
}  // namespace servoloom
