#pragma once

// One motion, whatever format it was read from: an ordered list of frames,
// each with a time and the 24 servo values. Times are in frames of the
// timing model, 33 frames a second.

#include "core/Diagnostic.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom {

inline constexpr int kChannelCount = 24;
inline constexpr double kFramesPerSecond = 33.0;

enum class MotionFormat { RoboScript, ProgramSimulator, RoboBasicClip, RoboBasicProgram, SimRobot, Unknown };

struct MotionFrame {
    double time = 0.0;  // frames since the start
    std::array<std::optional<double>, kChannelCount> values{};  // absent where the format leaves a value out
    int line = 0;       // the input line it came from, 0 for the starting pose
    int speed = 0;      // the SPEED in force for a move, 0 where none applies
};

struct Motion {
    MotionFormat format = MotionFormat::Unknown;
    std::string name;  // the source file's name, for labels and titles
    std::vector<MotionFrame> frames;
    std::vector<Diagnostic> diagnostics;  // warnings, and statements the model could not place

    double Duration() const { return frames.empty() ? 0.0 : frames.back().time - frames.front().time; }
};

// The motion of a file's bytes; the format is told by the name and the
// contents. `fileName` may be empty for text without a file.
Motion ReadMotion(std::string_view bytes, std::string_view fileName);

// A channel's name: its joint ("LKnee", ...) or its group and position ("G6A-6").
std::string ChannelName(int channel);

}  // namespace servoloom
