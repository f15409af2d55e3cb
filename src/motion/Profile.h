#pragma once

// A robot's profile: what its servos may do and how its two sides mirror.
// Kept in a small text file the user can edit; without one, every channel
// may use its full range and the maximum servo speed is the settings
// panel's.

#include "motion/Motion.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace servoloom {

struct ChannelLimit {
    double low = 0.0;
    double high = 255.0;
};

// How channel `channel` maps when left and right are swapped: onto
// `partner`, its value kept or reflected around `zero`.
struct MirrorRule {
    int partner = 0;
    bool reflect = false;
    double zero = 100.0;
};
using MirrorTable = std::array<MirrorRule, kChannelCount>;

struct Profile {
    std::array<ChannelLimit, kChannelCount> limits{};
    double maxServoSpeed = 20.0;  // degrees per second
    // Per format where the formats differ; unset means the format's default.
    std::optional<MirrorTable> mirror;
};

// The profile text: "key = value" lines, "#" comments. Unknown keys are
// kept out; a malformed line is a diagnostic with its line.
Profile ParseProfile(std::string_view text, std::vector<Diagnostic>& diagnostics);
std::string FormatProfile(const Profile& profile);

}  // namespace servoloom
