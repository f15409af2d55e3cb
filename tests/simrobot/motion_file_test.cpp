// SimROBOT .srm files: reading a motion, writing it back, saving it.

#include "simrobot/SimRobotMotionClass.h"

#include "core/PathText.h"
#include "core/Text.h"

#include "SimRobotFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <string>

namespace servoloom {
namespace {

using test::Fixture;
using test::FixturePath;
using test::RecordingPlatform;

TEST(SimRobotFile, ReadsEveryFrameOfAFile) {
    const SimRobotMotionClass motion = SimRobotMotionClass::FromFile(FixturePath("walk.srm"));
    ASSERT_EQ(motion.mMotion.size(), 4u);
    const double times[] = {0, 26, 59, 80};
    // Exact comparison of doubles works here because small whole numbers have an exact binary
    // form.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(motion.mMotion[i].mFrame, times[i]);
    EXPECT_EQ(motion.mMotion[1].mMotor[0], 150);
    EXPECT_EQ(motion.mMotion[3].mMotor[6], 90);
    EXPECT_EQ(motion.mMotion[3].mMotor[12], 120);
    EXPECT_DOUBLE_EQ(motion.mMotion[3].mPosition.z, -2.5);
    EXPECT_EQ(motion.mSpeed, 3);
}

TEST(SimRobotFile, ReadingAndWritingIsStable) {
    for (const char* name : {"walk.srm", "raise_leg.srm"}) {
        const std::string bytes = Fixture(name);
        const SimRobotMotionClass motion = SimRobotMotionClass::FromFile(FixturePath(name));
        // Compared byte for byte, so the fixtures must stay in exactly the layout the writer
        // produces; a hand edit in another spacing breaks this test even if it reads the same.
        EXPECT_EQ(motion.GetSimRobotMotionData(), bytes) << name;
    }
}

TEST(SimRobotFile, AnyLineEndReadsAlike) {
    const std::string crlf = Fixture("walk.srm");
    TempFolder folder;
    // The last row uses a one-character line end on purpose: the single pop_back below then
    // removes the whole line end, where CR LF would leave a stray CR.
    const struct {
        const char* name;
        const char* eol;
    } files[] = {{"cr.srm", "\r"}, {"lf.srm", "\n"}, {"crlf.srm", "\r\n"}, {"nolast.srm", "\n"}};
    for (const auto& f : files) {
        std::string text;
        for (std::string_view line : Split(crlf, "\r\n")) {
            if (!line.empty()) text += std::string(line) + f.eol;
        }
        // A file without a line end after its last frame reads the same.
        if (std::string_view(f.name) == "nolast.srm") text.pop_back();
        const SimRobotMotionClass motion = SimRobotMotionClass::FromFile(folder.Write(f.name, text));
        EXPECT_EQ(motion.mMotion.size(), 4u) << f.name;
        // The writer does not remember the line ends it read: all four variants come back with CR
        // LF, also after the last frame.
        EXPECT_EQ(motion.GetSimRobotMotionData(), crlf) << f.name;
    }
}

TEST(SimRobotFile, OnlyNamesWithSrmAreRead) {
    TempFolder folder;
    const std::string frame = Fixture("raise_leg.srm");
    // The name counts when .srm stands anywhere in it, in upper or lower case, so walk.srm.txt
    // passes. walksrm fails for want of the dot and walk.sr for want of the last letter. The
    // content is the same three frames in each case, so only the name decides.
    const struct {
        const char* name;
        std::size_t frames;
    } cases[] = {
        {"walk.srm", 3}, {"Walk.SRM", 3}, {"walk.srm.txt", 3}, {"a.SrM.bak", 3},
        {"walk.txt", 0}, {"walksrm", 0}, {"walk.sr", 0},
    };
    for (const auto& c : cases) {
        const auto file = folder.Write(c.name, frame);
        EXPECT_EQ(SimRobotMotionClass::FromFile(file).mMotion.size(), c.frames) << c.name;
        // Bytes already in memory go through the same name check, so a caller of FromFileBytes
        // must pass the real file name along with them.
        EXPECT_EQ(SimRobotMotionClass::FromFileBytes(file, frame).mMotion.size(), c.frames) << c.name;
    }
    // The folder's name does not count, only the file's.
    std::filesystem::create_directory(folder.Path() / "x.srm");
    // The same text gives three frames under walk.srm but none here, although the full path
    // contains .srm.
    const auto inside = folder.Write("x.srm/motion.txt", frame);
    EXPECT_TRUE(SimRobotMotionClass::FromFile(inside).mMotion.empty());
    // A file that does not exist, or a folder, gives no frames.
    EXPECT_TRUE(SimRobotMotionClass::FromFile(folder.Path() / "missing.srm").mMotion.empty());
    // This name passes the .srm check, so the empty result comes from the failed read of a folder.
    EXPECT_TRUE(SimRobotMotionClass::FromFile(folder.Path() / "x.srm").mMotion.empty());
    EXPECT_TRUE(SimRobotMotionClass::FromFile("").mMotion.empty());
}

TEST(SimRobotFile, EmptyAndOddFiles) {
    TempFolder folder;
    EXPECT_TRUE(SimRobotMotionClass::FromFile(folder.Write("empty.srm", "")).mMotion.empty());
    EXPECT_TRUE(SimRobotMotionClass::FromFile(folder.Write("ends.srm", "\r\n\n\r")).mMotion.empty());
    // A line of blanks is not empty and gives a frame; so does binary junk.
    EXPECT_EQ(SimRobotMotionClass::FromFile(folder.Write("blank.srm", "   \r\n")).mMotion.size(), 1u);
    // The length is given because the first byte is NUL; without it the string would end there and
    // be empty. The nine bytes hold no digit and no line end, so they make one line whose frame
    // time falls back to 0.
    const std::string junk("\0\xFF\x80[]=,;\x1B", 9);
    const SimRobotMotionClass motion = SimRobotMotionClass::FromFile(folder.Write("junk.srm", junk));
    ASSERT_EQ(motion.mMotion.size(), 1u);
    EXPECT_EQ(motion.mMotion[0].mFrame, 0.0);
}

TEST(SimRobotFile, SetSimRobotMotionDataAppends) {
    SimRobotMotionClass motion = SimRobotMotionClass::FromFile(FixturePath("walk.srm"));
    motion.mMotion.resize(1);
    // 7 is a marker that neither sample contains at this place: finding it again below shows that
    // the frame already there was kept and not read anew.
    motion.mMotion[0].mFrame = 7;
    const std::string two = Fixture("raise_leg.srm");
    // Skips the first line with its CR LF, which leaves the frames at 26 and 59. One kept frame
    // plus these two gives the three expected.
    motion.SetSimRobotMotionData(two.substr(two.find("\r\n") + 2));
    ASSERT_EQ(motion.mMotion.size(), 3u);
    EXPECT_EQ(motion.mMotion[0].mFrame, 7);
    EXPECT_EQ(motion.mMotion[1].mFrame, 26);
    EXPECT_EQ(motion.mMotion[2].mFrame, 59);
}

TEST(SimRobotFile, AnEmptyMotionWritesNothing) {
    SimRobotMotionClass motion;
    // Without frames there is not even a SPEED line, although mSpeed already holds its default of
    // 3.
    EXPECT_EQ(motion.GetSimRobotMotionData(), "");
    EXPECT_EQ(motion.GetRoboBasicMotionData(), "");
    EXPECT_EQ(motion.mSpeed, 3);
}

TEST(SimRobotFile, WriteAsSimRobotAsksWhereAndWritesShiftJis) {
    TempFolder folder;
    RecordingPlatform platform;
    ScopedPlatform scope(platform);
    SimRobotMotionClass motion;

    // Cancelled: nothing written.
    EXPECT_EQ(motion.WriteAsSimRobot("F0\r\n"), "");
    // The chooser is asked before anything is written, and a motion that was not read from a file
    // proposes Untitled.srm.
    ASSERT_EQ(platform.saves.size(), 1u);
    EXPECT_EQ(platform.saves[0].type, FileType::SimRobot);
    EXPECT_EQ(platform.saves[0].proposedName, "Untitled.srm");
    EXPECT_EQ(folder.EntryCount(), 0);

    // The name goes through PathFromUtf8 because a path built from a plain char string is read in
    // the local code page on Windows, which would garble the Japanese letters.
    platform.answer = folder.Path() / PathFromUtf8("歩く.srm");
    // The text written is the argument, not the motion's own frames, of which there are none here.
    // The result is the bare file name in UTF-8, while the file's content is Shift_JIS: 体 becomes
    // the two bytes 91 CC.
    EXPECT_EQ(motion.WriteAsSimRobot("F0 [ 体 ]\r\n"), "歩く.srm");
    EXPECT_EQ(folder.Read("歩く.srm"), "F0 [ \x91\xCC ]\r\n");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.beeps, 0);

    // The chosen file replaces an existing one.
    EXPECT_EQ(motion.WriteAsSimRobot("F1\r\n"), "歩く.srm");
    // Four bytes replace the former eleven; an exact match shows that no tail of the longer text
    // remains.
    EXPECT_EQ(folder.Read("歩く.srm"), "F1\r\n");
}

TEST(SimRobotFile, WriteAsSimRobotReportsAFileThatCannotBeWritten) {
    TempFolder folder;
    RecordingPlatform platform;
    ScopedPlatform scope(platform);
    // The parent folder is missing and is not created for the caller; the failure shows as an
    // empty name.
    platform.answer = folder.Path() / "no such folder" / "x.srm";
    EXPECT_EQ(SimRobotMotionClass().WriteAsSimRobot("F0\r\n"), "");

#ifndef _WIN32  // folder modes are POSIX
    platform.answer = folder.Write("keep.srm", "old");
    // Mode 0555 forbids creating or renaming entries in the folder but does not change the rights
    // of keep.srm itself, so this covers a save that puts a new file in the old one's place.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    // Root may write despite the mode, and then the failure expected below would not happen.
    if (::access(folder.Path().c_str(), W_OK) == 0) GTEST_SKIP() << "folder permissions are not enforced";
    EXPECT_EQ(SimRobotMotionClass().WriteAsSimRobot("F0\r\n"), "");
    ::chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(folder.Read("keep.srm"), "old");
#endif
}

TEST(SimRobotFile, SharesTheScriptDocumentsShiftJisWriting) {
    EXPECT_EQ(SimRobotMotionClass::ToSJIS("歩"), "\x95\xE0");
    TempFolder folder;
    // With false as the last argument the UTF-8 text reaches the disk unchanged, not as the bytes
    // 95 E0 that ToSJIS gives.
    ASSERT_TRUE(SimRobotMotionClass::DoWriteData(folder.Path() / "a.txt", "歩", false));
    EXPECT_EQ(folder.Read("a.txt"), "歩");
    EXPECT_FALSE(SimRobotMotionClass::DoWriteData(folder.Path() / "none" / "a.txt", "x", true));
}

}  // namespace
}  // namespace servoloom

namespace servoloom {
namespace {

// The README's examples keep working.
TEST(SimRobotFile, ShippedExamplesConvert) {
    const std::filesystem::path examples = std::filesystem::path(SERVOLOOM_TEST_DATA) / ".." / ".." / "examples";
    const std::optional<std::string> step = ReadFileBytes(examples / "step.srm");
    // Must be an ASSERT: the optional is dereferenced below, which is undefined when it is empty.
    ASSERT_TRUE(step);
    SimRobotMotionClass motion = SimRobotMotionClass::FromFile(examples / "step.srm");
    EXPECT_EQ(motion.mMotion.size(), 6u);
    EXPECT_EQ(motion.GetSimRobotMotionData(), *step);
    EXPECT_NE(motion.GetRoboBasicMotionData().find("DELAY 1000\r\n"), std::string::npos);

    const std::optional<std::string> clip = ReadFileBytes(examples / "wave_clip.txt");
    ASSERT_TRUE(clip);
    // A clip is read from its bytes alone, so no .srm name is needed as it is with FromFile.
    EXPECT_EQ(SimRobotMotionClass::FromClipBytes(*clip).mMotion.size(), 6u);
}

}  // namespace
}  // namespace servoloom
