// The toy kind and format (ToyExtension.h), registered from the tests
// alone, must show wherever the command line lists its kinds and formats,
// and work as the built-in ones do.

#include "CliRunner.h"
#include "TempFolder.h"
#include "ToyExtension.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace servoloom {
namespace {

using toy::kPoseToClip;
using toy::PoseLine;

class Extension : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sPose = toy::RegisterPoseFormat();
        RegisterKind(toy::PoseToClipRow());
    }
    static inline MotionFormat sPose = MotionFormat::Unknown;
};

TEST_F(Extension, TheNewKindIsInTheTableAndTheCommandLinesHelp) {
    ASSERT_NE(FindKind("pose2clip"), nullptr);
    EXPECT_EQ(&RowOf(kPoseToClip), FindKind("7"));
    EXPECT_EQ(RowOf(kPoseToClip).captionId, "PoseToClip");

    // Its own words, from its row: the summary, where its output goes, an
    // example.
    const CliResult help = RunCliWith({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("  pose2clip 7  toy pose list -> roboBASIC motion clip (standard output, or -o FILE)\n"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("  servoloom-cli pose2clip walk.pose\n"), std::string::npos) << help.out;
}

TEST_F(Extension, TheNewKindConvertsThroughTheCommandLine) {
    TempFolder folder;
    const auto file = folder.Write("walk.pose", PoseLine(80) + "junk\n" + PoseLine(90));
    const CliResult run = RunCliWith({"pose2clip", PathToUtf8(file)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 24), "MOVE G24 80, 81, 82, 83,");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;

    // Its file type takes standard input as text.
    const CliResult piped = RunCliWith({"pose2clip", "-"}, PoseLine(80) + "junk\n" + PoseLine(90));
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, run.out);
}

TEST_F(Extension, TheNewFormatIsDetectedReadAndNamedByInfo) {
    ASSERT_NE(FindFormat("pose"), nullptr);
    EXPECT_EQ(FindFormat("pose")->format, sPose);

    TempFolder folder;
    const auto file = folder.Write("walk.pose", PoseLine(100) + PoseLine(110) + PoseLine(120));
    const Motion motion = ReadMotion(PoseLine(100) + PoseLine(110), "walk.pose");
    EXPECT_EQ(motion.format, sPose);
    EXPECT_EQ(motion.frames.size(), 2u);

    const CliResult info = RunCliWith({"info", PathToUtf8(file)});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("walk.pose: toy pose list, 3 frames"), std::string::npos) << info.out;
    const CliResult json = RunCliWith({"info", "--json", PathToUtf8(file)});
    EXPECT_NE(json.out.find("\"format\":\"pose\""), std::string::npos) << json.out;
}

TEST_F(Extension, TheChoosersOfferTheNewFormatsFilesOnce) {
    const std::vector<std::string> filters = ChooserFilters();
    EXPECT_EQ(std::count(filters.begin(), filters.end(), "Pose lists (*.pose *.POSE)"), 1);
    // roboScript and Programming Simulator share one .rsf filter.
    EXPECT_EQ(std::count_if(filters.begin(), filters.end(),
                            [](const std::string& f) { return f.find("*.rsf") != std::string::npos; }),
              1);
}

}  // namespace
}  // namespace servoloom
