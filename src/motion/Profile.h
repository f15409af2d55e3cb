#pragma once

// A robot's profile: what its servos may do and how its two sides mirror.
// Kept in a small text file the user can edit; without one, every channel
// may use its full range at a typical hobby servo's speed.

#include "core/Defaults.h"
#include "formats/Motion.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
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
    double maxServoSpeed = kDefaultProfileServoSpeed;  // degrees per second
    // Per format where the formats differ; unset means the format's default.
    std::optional<MirrorTable> mirror;
};

// The pairs left and right swap in (G6A with G6D, G6B with G6C, position
// by position), each value kept, zero 100: what a profile's mirror lines
// start from.
MirrorTable MirrorPairs();

// The profile text: "key = value" lines, "#" comments. Unknown keys are
// kept out; a malformed line is a diagnostic with its line. A key given
// twice (by any spelling: range.3 and range.lknee are one key) keeps the
// later value and warns, naming the line of the earlier one. A detail that
// quotes the file is cut to kProfileDetailLimit bytes, so a huge line is
// never echoed whole.
//   max_servo_speed = 20            degrees (servo units) per second
//   range.LKnee = 40 160            a channel's allowed values, by name or number
//   mirror.LKnee = RKnee reflect 55 its partner, keep|reflect, the zero
// Mirror lines start from MirrorPairs(); a profile without any leaves the
// table unset.
Profile ParseProfile(std::string_view text, std::vector<Diagnostic>& diagnostics);
inline constexpr std::size_t kProfileDetailLimit = 60;

// Every key, one a line, in channel order; ParseProfile reads it back to the
// same profile. The mirror lines only when the table is set.
std::string FormatProfile(const Profile& profile);

// A profile is a few dozen short lines; anything much larger is no profile
// and is refused before it is read, as any input over its limit is.
inline constexpr std::uint64_t kMaxProfileSize = std::uint64_t{1} << 20;  // 1 MiB

struct ProfileFile {
    std::optional<Profile> profile;       // nothing when the file cannot be used
    std::vector<Diagnostic> diagnostics;  // why not (an error: NoSuchInput, NotRegularFile,
                                          // InputTooLarge, OutOfMemory, CannotRead), or the lines' warnings
};

// A profile file read by the rules of every input: only a regular file
// (links followed; a folder, FIFO or device is refused, never waited on or
// read without end) of at most `limit` bytes.
ProfileFile ReadProfileFile(const std::filesystem::path& file, std::uint64_t limit = kMaxProfileSize);

// Where the user's profile lives: the standard configuration folder
// (APPDATA on Windows; XDG_CONFIG_HOME, or HOME/.config, elsewhere), then
// "servoloom/profile.txt". `getenv` looks up the environment (std::getenv by
// default); nothing when the variables it needs are unset or empty.
using EnvironmentLookup = std::function<const char*(const char*)>;
std::optional<std::filesystem::path> DefaultProfilePath(const EnvironmentLookup& getenv = nullptr);

}  // namespace servoloom
