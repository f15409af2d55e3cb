#pragma once

// A kind and a format added from outside the program's sources, the way a
// contributor would add an eighth kind or a sixth format: the toy format
// "pose" keeps one line "P v0 v1 ... v23" a frame in .pose files (file
// type "poselist"), and the kind "pose2clip" (number 7) writes each frame
// as a clip's MOVE G24 row. Register both before anything reads the
// tables.

#include "formats/Format.h"
#include "kinds/Kinds.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace servoloom::toy {

inline constexpr ConvType kPoseToClip = static_cast<ConvType>(7);

inline bool IsPoseText(std::string_view bytes, std::string_view) { return bytes.starts_with("P "); }

inline Motion ReadPose(std::string_view bytes, std::string_view) {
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

inline ConversionResult ConvertPoseToClip(const ConversionInput& input, const ConvOptions&, OutputSink& sink) {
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

// Registers the format and returns its place in the table of formats.
inline MotionFormat RegisterPoseFormat() {
    FormatRow pose{MotionFormat::Unknown, "pose", "toy pose list", ".pose",
                   {"poselist", ".pose", "text/x-pose-list", "Pose lists", "text-x-generic", "", "",
                    StandardInput::Bytes}};
    pose.detect = &IsPoseText;
    pose.read = &ReadPose;
    return RegisterFormat(pose);
}

// The kind's row: a file of the new type in, a clip out (on standard
// output, or the clipboard in the window), with kind 4's panel.
inline KindRow PoseToClipRow() {
    KindRow row = RowOf(ConvType::SimRobotToRoboBasicClip);
    row.kind = kPoseToClip;
    row.number = 7;
    row.cliWord = "pose2clip";
    row.cliSummary = "toy pose list -> roboBASIC motion clip";
    row.cliExample = "servoloom-cli pose2clip walk.pose";
    row.captionId = "PoseToClip";
    row.inputType = "poselist";
    row.naming = {".pose", "_clip.txt", ""};
    row.convert = &ConvertPoseToClip;
    return row;
}

inline std::string PoseLine(int base) {
    std::string line = "P";
    for (int c = 0; c < kChannelCount; ++c) line += " " + std::to_string(base + c);
    return line + "\n";
}

}  // namespace servoloom::toy
