// SimROBOT .srm files: reading a motion, writing it back, saving it.

#include "kinds/Kinds.h"
#include "formats/srm/SimRobotMotionClass.h"

#include "core/Conversion.h"
#include "core/Job.h"
#include "core/PathText.h"
#include "core/ShiftJis.h"
#include "core/Text.h"

#include "SimRobotFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <string>
#include <vector>

namespace servoloom {
namespace {

using test::Fixture;

// Keeps the order and any repeats, so comparing with a list of codes also checks how many
// diagnostics there were. Their wording is left out of the comparison.
std::vector<DiagCode> Codes(const std::vector<Diagnostic>& diagnostics) {
    std::vector<DiagCode> codes;
    for (const Diagnostic& d : diagnostics) codes.push_back(d.code);
    return codes;
}

// The two results of a conversion that the tests compare, with the diagnostics reduced to their
// codes.
struct Converted {
    std::string output;
    std::vector<DiagCode> codes;
};

// What `convert` gives for `bytes` read from a file named `sourceName`.
Converted Convert(ConvertFunction convert, std::string_view bytes, std::string sourceName) {
    ConversionInput input;
    input.bytes = bytes;
    input.sourceName = std::move(sourceName);
    CollectedConversion result = ConvertToString(convert, input, ConvOptions{});
    return {std::move(result.output), Codes(result.diagnostics)};
}

TEST(SimRobotFile, ReadsEveryFrameOfAFile) {
    const SimRobotMotionClass motion = SimRobotMotionClass::FromSrmBytes(Fixture("walk.srm"));
    ASSERT_EQ(motion.mMotion.size(), 4u);
    const double times[] = {0, 26, 59, 80};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(motion.mMotion[i].mFrame, times[i]);
    EXPECT_EQ(motion.mMotion[1].mMotor[0], 150);
    EXPECT_EQ(motion.mMotion[3].mMotor[6], 90);
    EXPECT_EQ(motion.mMotion[3].mMotor[12], 120);
    EXPECT_DOUBLE_EQ(motion.mMotion[3].mPosition.z, -2.5);
    // The frames carry no speed, so the motion keeps the 3 that a new one starts with.
    EXPECT_EQ(motion.mSpeed, 3);
}

// Holds byte for byte only for files already in the writer's own form, with three decimals and
// "\r\n" line ends. A fixture edited by hand has to keep that form.
TEST(SimRobotFile, ReadingAndWritingIsStable) {
    for (const char* name : {"walk.srm", "raise_leg.srm"}) {
        const std::string bytes = Fixture(name);
        const SimRobotMotionClass motion = SimRobotMotionClass::FromSrmBytes(bytes);
        EXPECT_EQ(motion.GetSimRobotMotionData(), bytes) << name;
    }
}

TEST(SimRobotFile, AnyLineEndReadsAlike) {
    const std::string crlf = Fixture("walk.srm");
    const struct {
        const char* name;
        const char* eol;
    } files[] = {{"cr.srm", "\r"}, {"lf.srm", "\n"}, {"crlf.srm", "\r\n"}, {"nolast.srm", "\n"}};
    for (const auto& f : files) {
        std::string text;
        for (std::string_view line : Split(crlf, "\r\n")) {
            // The split leaves an empty piece after the last "\r\n"; adding a line end for it
            // would put a blank line into the text.
            if (!line.empty()) text += std::string(line) + f.eol;
        }
        // A file without a line end after its last frame reads the same.
        if (std::string_view(f.name) == "nolast.srm") text.pop_back();
        const SimRobotMotionClass motion = SimRobotMotionClass::FromSrmBytes(text);
        EXPECT_EQ(motion.mMotion.size(), 4u) << f.name;
        // Compared with the "\r\n" original for every input, because the writer uses that line end
        // whatever the file had.
        EXPECT_EQ(motion.GetSimRobotMotionData(), crlf) << f.name;
    }
}

TEST(SimRobotFile, EmptyAndOddFiles) {
    EXPECT_TRUE(SimRobotMotionClass::FromSrmBytes("").mMotion.empty());
    EXPECT_TRUE(SimRobotMotionClass::FromSrmBytes("\r\n\n\r").mMotion.empty());
    // A line of blanks is not empty and gives a frame; so does binary junk.
    EXPECT_EQ(SimRobotMotionClass::FromSrmBytes("   \r\n").mMotion.size(), 1u);
    // The length has to be given, since the text begins with a zero byte and would otherwise end
    // there. None of the nine bytes is a line end, so they make one line and one frame.
    const std::string junk("\0\xFF\x80[]=,;\x1B", 9);
    const SimRobotMotionClass motion = SimRobotMotionClass::FromSrmBytes(junk);
    ASSERT_EQ(motion.mMotion.size(), 1u);
    EXPECT_EQ(motion.mMotion[0].mFrame, 0.0);
}

// The name counts when ".srm" stands anywhere in it, in any letter case: walk.srm.txt is read, but
// walksrm lacks the dot. Both conversions to roboBASIC follow the same rule, and a refused name
// gives a diagnostic and none of the motion.
TEST(SimRobotFile, OnlyNamesWithSrmAreRead) {
    const std::string frames = Fixture("raise_leg.srm");
    const std::string clip = Fixture("raise_leg_clip.txt");
    const struct {
        const char* name;
        bool read;
    } cases[] = {
        {"walk.srm", true}, {"Walk.SRM", true}, {"walk.srm.txt", true}, {"a.SrM.bak", true},
        {"walk.txt", false}, {"walksrm", false}, {"walk.sr", false},
    };
    for (const auto& c : cases) {
        const Converted toClip = Convert(ConvertSimRobotToRoboBasicClip, frames, c.name);
        const Converted toProgram = Convert(ConvertSimRobotToRoboBasic, frames, c.name);
        const std::vector<DiagCode> codes =
            c.read ? std::vector<DiagCode>{} : std::vector<DiagCode>{DiagCode::NotSimRobotName};
        EXPECT_EQ(toClip.codes, codes) << c.name;
        // A name such as walk.txt also makes no valid label; that warning
        // is the label rule's, not this one's.
        std::vector<DiagCode> programCodes = toProgram.codes;
        std::erase(programCodes, DiagCode::NameNotALabel);
        EXPECT_EQ(programCodes, codes) << c.name;
        EXPECT_EQ(toClip.output, c.read ? clip : "") << c.name;
        // The program holds the clip inside a longer text, so the test looks for it there instead
        // of comparing the whole output.
        EXPECT_EQ(toProgram.output.find(clip) != std::string::npos, c.read) << c.name;
    }

    // The folder's name does not count, only the file's.
    TempFolder folder;
    // Has to exist before motion.txt is written into it. The path then contains ".srm" while the
    // file name does not.
    std::filesystem::create_directory(folder.Path() / "x.srm");
    JobRequest request;
    request.row = &RowOf(ConvType::SimRobotToRoboBasicClip);
    request.inputs.push_back(JobInput::File(folder.Write("x.srm/motion.txt", frames)));
    // Returns the result in the report item, so the test can check that it is empty without
    // looking for a file.
    request.outputToMemory = true;
    const JobReport report = RunJob(request);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(Codes(report.items[0].diagnostics), std::vector<DiagCode>{DiagCode::NotSimRobotName});
    EXPECT_EQ(report.items[0].output, "");
}

TEST(SimRobotFile, SetSimRobotMotionDataAppends) {
    SimRobotMotionClass motion = SimRobotMotionClass::FromSrmBytes(Fixture("walk.srm"));
    motion.mMotion.resize(1);
    // A time that the added text does not contain: if the call replaced the motion instead of
    // adding to it, the 7 would be gone.
    motion.mMotion[0].mFrame = 7;
    const std::string two = Fixture("raise_leg.srm");
    // Cuts the first line off the file, which leaves the frames at 26 and 59. They keep those
    // times and are not moved on by the 7 before them.
    motion.SetSimRobotMotionData(two.substr(two.find("\r\n") + 2));
    ASSERT_EQ(motion.mMotion.size(), 3u);
    EXPECT_EQ(motion.mMotion[0].mFrame, 7);
    EXPECT_EQ(motion.mMotion[1].mFrame, 26);
    EXPECT_EQ(motion.mMotion[2].mFrame, 59);
}

// A motion that has read nothing has no frames at all, unlike one read from an empty clip, which
// has the standing frame. Even the SPEED line is left out of the clip text.
TEST(SimRobotFile, AnEmptyMotionWritesNothing) {
    SimRobotMotionClass motion;
    EXPECT_EQ(motion.GetSimRobotMotionData(), "");
    EXPECT_EQ(motion.GetRoboBasicMotionData(), "");
    EXPECT_EQ(motion.mSpeed, 3);
}

// ---- a motion saved where the user chose (kind 3, through the job) ----

JobRequest SaveClip(const std::string& clip) {
    JobRequest request;
    request.row = &RowOf(ConvType::RoboBasicClipToSimRobot);
    // Reads the kind from the row, so the row must be set first. No output is chosen here; each
    // test sets its own.
    request.options = DefaultOptionsFor(request.row->kind);
    request.inputs.push_back(JobInput::Text(clip, "clipboard"));
    return request;
}

TEST(SimRobotFile, SavingWritesOnlyTheChosenFileAndReplacesIt) {
    TempFolder folder;
    JobRequest request = SaveClip(Fixture("raise_leg_clip.txt"));
    // No file chosen: nothing written.
    JobReport report = RunJob(request);
    // The job still reports its one item when no file was chosen, and the diagnostic is found
    // there.
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(Codes(report.items[0].diagnostics), std::vector<DiagCode>{DiagCode::NoTarget});
    EXPECT_EQ(folder.EntryCount(), 0);

    // The chosen file replaces an existing one.
    folder.Write("歩く.srm", "an older motion, longer than the new one so that a partial write would show");
    // Goes through PathFromUtf8 because a path built straight from a char string takes it in the
    // system's narrow encoding, which on Windows need not be UTF-8.
    request.output = folder.Path() / PathFromUtf8("歩く.srm");
    report = RunJob(request);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_TRUE(report.items[0].converted);
    EXPECT_TRUE(report.items[0].diagnostics.empty());  // nothing to tell the user
    ASSERT_TRUE(report.items[0].written.has_value());
    EXPECT_EQ(FileNameText(*report.items[0].written), "歩く.srm");
    EXPECT_EQ(folder.Read("歩く.srm"), Fixture("raise_leg.srm"));
    // The chosen file is the only entry, so the save leaves no helper file beside it.
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(SimRobotFile, ASaveThatCannotBeWrittenIsReported) {
    TempFolder folder;
    JobRequest request = SaveClip(Fixture("raise_leg_clip.txt"));
    // The parent folder does not exist, and the save is expected to fail instead of creating it.
    request.output = folder.Path() / "no such folder" / "x.srm";
    JobReport report = RunJob(request);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(Codes(report.items[0].diagnostics), std::vector<DiagCode>{DiagCode::CannotWrite});
    EXPECT_EQ(report.failed, 1u);

#ifndef _WIN32  // folder modes are POSIX
    request.output = folder.Write("keep.srm", "old");
    // Mode 0555 forbids new entries and renames in the folder, but not writing into a file that is
    // already there. The expected CannotWrite therefore depends on the save putting a new file in
    // place of the old one.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    // Some accounts, root above all, may write whatever the mode says, and then the save would
    // succeed.
    if (::access(folder.Path().c_str(), W_OK) == 0) GTEST_SKIP() << "folder permissions are not enforced";
    // The folder's mode is set back right after the job, ahead of the checks, because a failing
    // ASSERT leaves the test at once and the folder could then not be emptied.
    report = RunJob(request);
    ::chmod(folder.Path().c_str(), 0755);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(Codes(report.items[0].diagnostics), std::vector<DiagCode>{DiagCode::CannotWrite});
    // A failed save leaves the old content as it was and adds nothing to the folder.
    EXPECT_EQ(folder.Read("keep.srm"), "old");
    EXPECT_EQ(folder.EntryCount(), 1);
#endif
}

// A Japanese character becomes two bytes, while ASCII and the line end keep their single bytes.
TEST(SimRobotFile, TextIsWrittenInShiftJis) {
    EXPECT_EQ(Utf8ToSjis("歩"), "\x95\xE0");
    EXPECT_EQ(Utf8ToSjis("F0 [ 体 ]\r\n"), "F0 [ \x91\xCC ]\r\n");
}

}  // namespace
}  // namespace servoloom

namespace servoloom {
namespace {

// The README's examples keep working.
TEST(SimRobotFile, ShippedExamplesConvert) {
    // The examples folder is found from the test data folder, two levels up, so moving either one
    // breaks this path.
    const std::filesystem::path examples = std::filesystem::path(SERVOLOOM_TEST_DATA) / ".." / ".." / "examples";
    const std::optional<std::string> step = ReadFileBytes(examples / "step.srm");
    ASSERT_TRUE(step);
    SimRobotMotionClass motion = SimRobotMotionClass::FromSrmBytes(*step);
    EXPECT_EQ(motion.mMotion.size(), 6u);
    // The shipped file must stay exactly as the writer would write it, down to decimals and line
    // ends.
    EXPECT_EQ(motion.GetSimRobotMotionData(), *step);
    EXPECT_NE(motion.GetRoboBasicMotionData().find("DELAY 1000\r\n"), std::string::npos);

    const std::optional<std::string> clip = ReadFileBytes(examples / "wave_clip.txt");
    ASSERT_TRUE(clip);
    // Six frames, of which the first is the standing frame that every clip starts from.
    EXPECT_EQ(SimRobotMotionClass::FromClipBytes(*clip).mMotion.size(), 6u);
}

}  // namespace
}  // namespace servoloom
