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

// A format is its place in the table of formats (formats/Format.h): the
// five built-in ones first, then any registered at start-up.
enum class MotionFormat : int { RoboScript, ProgramSimulator, RoboBasicClip, RoboBasicProgram, SimRobot, Unknown = -1 };

struct MotionFrame {
    double time = 0.0;  // frames since the start
    // The position each servo holds at this frame. Absent where the format
    // never gives the channel a position: the eight channels without a
    // joint in a .srm file, channels a clip leaves empty.
    std::array<std::optional<double>, kChannelCount> values{};
    int line = 0;       // the input line it came from, 0 for the starting pose
    int speed = 0;      // the SPEED in force for a move, 0 where none applies
};

// What a frame of each format starts from. Scripts: every servo at 100,
// the value the script conversions assume before a MOVE gives one. Clips
// and programs: the standing pose the clip reader starts from. A .srm file
// has no starting frame; its first line is its first frame.
struct Motion {
    MotionFormat format = MotionFormat::Unknown;
    std::string name;  // the source file's name, for labels and titles
    std::vector<MotionFrame> frames;
    std::vector<Diagnostic> diagnostics;  // warnings, and statements the model could not place

    double Duration() const { return frames.empty() ? 0.0 : frames.back().time - frames.front().time; }
};

// The motion of a file's bytes; the format is told by the name and the
// contents. `fileName` may be empty for text without a file. Scripts are
// Shift_JIS (a roboScript file's first 00 00 03 ends its second header
// line), clips in any Japanese encoding, .srm lines ASCII. Diagnostics
// carry `fileName` as their file. An empty input is Unknown with an
// EmptyText error.
Motion ReadMotion(std::string_view bytes, std::string_view fileName);

// The format ReadMotion reads `bytes` as. Script header lines decide first;
// then a name ending in ".srm", ".bas", ".rsf"; then the contents: frame
// lines ("F0 [ ...") make a .srm motion, GOSUB or labels a program, MOVE,
// SPEED or DELAY statements a clip. Unknown for anything else.
MotionFormat DetectMotionFormat(std::string_view bytes, std::string_view fileName);

// "roboScript", "Programming Simulator", "roboBASIC clip", "roboBASIC
// program", "SimROBOT", "unknown": names of formats, not for translation.
std::string_view FormatName(MotionFormat format);
// "rs", "ps", "clip", "bas", "srm", "unknown": the short names the command
// line uses.
std::string_view FormatWord(MotionFormat format);

// A channel's name: its joint ("LKnee", ...) or its group and position ("G6A-6").
std::string ChannelName(int channel);
// The channel of a name ChannelName gives (letter case ignored), or of its
// number "0".."23"; -1 for anything else.
int ChannelOfName(std::string_view name);

// The warnings a roboBASIC clip or program earns as it is read (SPEED from
// a variable or above 15, MOVE rows with too few or too many values,
// control flow that is not followed, a DELAY below one frame, statements
// that are not placed) and, for a non-empty `fileName`, a name that cannot
// make a roboBASIC label. `utf8Text` is the clip already decoded. The clip
// conversion adds them to its report; ReadMotion adds them to the motion.
std::vector<Diagnostic> RoboBasicClipWarnings(std::string_view utf8Text, std::string_view fileName);


}  // namespace servoloom
