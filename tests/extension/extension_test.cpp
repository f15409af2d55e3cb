// A kind and a format added from outside the program's sources, the way a
// contributor would add an eighth kind or a sixth format: the toy format
// "pose" holds one line "P v0 v1 ... v23" a frame, and the kind "pose2clip"
// writes each as a clip's MOVE G24 row. Both must show wherever the program
// lists its kinds and formats.

#include "CliRunner.h"
#include "TempFolder.h"

#include "formats/Format.h"
#include "kinds/Kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace servoloom {
namespace {

bool IsPoseText(std::string_view bytes, std::string_view) { return bytes.starts_with("P "); }

Motion ReadPose(std::string_view bytes, std::string_view) {
    Motion motion;
    int line = 0;
    std::istringstream in{std::string(bytes)};
    for (std::string text; std::getline(in, text);) {
        ++line;
        std::istringstream values(text.substr(std::min<std::size_t>(2, text.size())));
        MotionFrame frame;
        frame.time = static_cast<double>(motion.frames.size()) * 10.0;
        frame.line = line;
        double value = 0.0;
        for (int c = 0; c < kChannelCount && values >> value; ++c) frame.values[static_cast<std::size_t>(c)] = value;
        motion.frames.push_back(frame);
    }
    return motion;
}

ConversionResult ConvertPoseToClip(const ConversionInput& input, const ConvOptions&, OutputSink& sink) {
    SjisTextWriter writer(sink);
    std::istringstream in{std::string(input.bytes)};
    for (std::string text; std::getline(in, text);) {
        if (!text.starts_with("P ")) continue;
        std::istringstream values(text.substr(2));
        std::string row = "MOVE G24";
        for (std::string value; values >> value;) row += (row.size() == 8 ? " " : ", ") + value;
        writer.Append(row + "\r\n");
    }
    writer.Flush();
    return {};
}

constexpr ConvType kPoseToClip = static_cast<ConvType>(7);

class Extension : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FormatRow pose{MotionFormat::Unknown, "pose", "toy pose list", ".pose",
                       {"poselist", ".pose", "text/x-pose-list", "Pose lists", "text-x-generic", "", ""}};
        pose.detect = &IsPoseText;
        pose.read = &ReadPose;
        sPose = RegisterFormat(pose);

        KindRow row = RowOf(ConvType::SimRobotToRoboBasicClip);
        row.kind = kPoseToClip;
        row.number = 7;
        row.cliWord = "pose2clip";
        row.captionId = "PoseToClip";
        row.naming = {".pose", "_clip.txt", ""};
        row.convert = &ConvertPoseToClip;
        RegisterKind(row);
    }
    static inline MotionFormat sPose = MotionFormat::Unknown;
};

std::string PoseLine(int base) {
    std::string line = "P";
    for (int c = 0; c < kChannelCount; ++c) line += " " + std::to_string(base + c);
    return line + "\n";
}

TEST_F(Extension, TheNewKindIsInTheTableAndTheCommandLinesHelp) {
    ASSERT_NE(FindKind("pose2clip"), nullptr);
    EXPECT_EQ(&RowOf(kPoseToClip), FindKind("7"));
    EXPECT_EQ(RowOf(kPoseToClip).captionId, "PoseToClip");

    const CliResult help = RunCliWith({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("  pose2clip "), std::string::npos) << help.out;
}

TEST_F(Extension, TheNewKindConvertsThroughTheCommandLine) {
    TempFolder folder;
    const auto file = folder.Write("walk.pose", PoseLine(80) + "junk\n" + PoseLine(90));
    const CliResult run = RunCliWith({"pose2clip", PathToUtf8(file)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 24), "MOVE G24 80, 81, 82, 83,");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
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
