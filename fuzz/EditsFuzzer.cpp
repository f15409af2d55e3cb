// The laws of the edits on any motion read from any bytes: mirroring twice
// with a format's table, reversing twice, and time scaling by a ratio and
// then by its inverse each give the motion back (times up to the rounding
// of double arithmetic).

#include "FuzzSupport.h"

#include "formats/Motion.h"
#include "motion/Edits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

using namespace servoloom;

// Equal, or both infinite alike, or within `relative` of the larger size.
bool Near(double a, double b, double relative) {
    if (a == b) return true;
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    return std::abs(a - b) <= relative * std::max({1.0, std::abs(a), std::abs(b)});
}

double LargestTime(const Motion& motion) {
    double largest = 1.0;
    for (const MotionFrame& frame : motion.frames) largest = std::max(largest, std::abs(frame.time));
    return largest;
}

// The same frames: their number, lines and values (absent where absent);
// times within `timeTolerance` frames; SPEED values too when asked.
void RequireSameFrames(const Motion& expected, const Motion& actual, double timeTolerance, double valueRelative,
                       bool speeds, const char* law) {
    fuzz::Require(actual.frames.size() == expected.frames.size(), law);
    for (std::size_t i = 0; i < expected.frames.size(); ++i) {
        const MotionFrame& e = expected.frames[i];
        const MotionFrame& a = actual.frames[i];
        fuzz::Require(a.line == e.line, law);
        fuzz::Require(!speeds || a.speed == e.speed, law);
        fuzz::Require(e.time == a.time || std::abs(e.time - a.time) <= timeTolerance, law);
        for (std::size_t c = 0; c < kChannelCount; ++c) {
            fuzz::Require(a.values[c].has_value() == e.values[c].has_value(), law);
            if (e.values[c]) fuzz::Require(Near(*e.values[c], *a.values[c], valueRelative), law);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the name the format is told by, the second the
    // time scale; the rest is the file.
    constexpr std::array<std::string_view, 5> kNames{"m.rsf", "m.srm", "m.txt", "m.bas", ""};
    constexpr std::array<double, 12> kRatios{0.1, 0.125, 0.2, 0.3, 0.5, 0.75, 1.7, 2.0, 3.0, 4.0, 7.5, 10.0};
    const std::string_view name = kNames[data[0] % kNames.size()];
    const double ratio = kRatios[data[1] % kRatios.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const Motion motion = ReadMotion(bytes, name);

    // Values are reflected around a middle (2 * zero - v): twice gives v
    // back up to the rounding of the subtraction.
    const MirrorTable table = DefaultMirrorTable(motion.format);
    RequireSameFrames(motion, Mirror(Mirror(motion, table), table), 0.0, 1e-12, true, "mirroring twice gives the motion");

    // Times go through two subtractions: drift of a few ulps of the largest time.
    const double drift = 1e-9 * LargestTime(motion);
    RequireSameFrames(motion, Reverse(Reverse(motion)), drift, 0.0, true, "reversing twice gives the motion");

    fuzz::Require(IsValidTimeScale(ratio) && IsValidTimeScale(1.0 / ratio), "the ratio and its inverse are valid");
    const Motion scaled = TimeScale(motion, ratio);
    fuzz::Require(scaled.frames.size() == motion.frames.size(), "time scaling keeps every frame");
    // SPEED values are recomputed from the scaled intervals, so only the
    // frames' times and values come back.
    RequireSameFrames(motion, TimeScale(scaled, 1.0 / ratio), drift * 10.0, 0.0, false,
                      "time scaling by a ratio and its inverse gives the motion");
    return 0;
}
