#pragma once

// What the command line's info, check and diff say about motions, as
// values: the front ends word and lay them out.

#include "formats/Motion.h"
#include "motion/Profile.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace servoloom {

// ---- info ----------------------------------------------------------------

struct ChannelRange {
    int channel = 0;
    double low = 0.0;
    double high = 0.0;
};

struct MotionInfo {
    MotionFormat format = MotionFormat::Unknown;
    std::size_t frames = 0;
    double duration = 0.0;              // frames, from the first frame to the last
    // Every channel the file gives a value, in channel order: the starting
    // pose a format implies (a first frame from no line) is left out, unless
    // it is the only frame.
    std::vector<ChannelRange> channels;
};

MotionInfo DescribeMotion(const Motion& motion);

// ---- check ---------------------------------------------------------------

enum class LimitKind {
    BelowRange,  // value below the channel's low limit
    AboveRange,  // value above its high limit
    TooFast,     // the step from the frame before is faster than the servo speed limit
};

struct LimitBreak {
    std::size_t frame = 0;  // index into the motion's frames
    double time = 0.0;
    int line = 0;
    int channel = 0;
    LimitKind kind = LimitKind::BelowRange;
    // The value for a range, the speed (servo units a second) for TooFast;
    // infinity for a step that takes no time.
    double value = 0.0;
    double limit = 0.0;  // the bound broken
};

struct CheckReport {
    std::vector<LimitBreak> breaks;  // by frame, then channel, ranges before speed
    bool Passed() const { return breaks.empty(); }
};

// Every frame and channel of `motion` that leaves the profile's range or
// moves faster than its servo speed. A step's speed is its size over the
// time from the frame before; channels without a value in either frame
// are not judged. The starting pose a format implies (a first frame from
// no line) is not held to the ranges; the step from it is judged.
CheckReport CheckMotion(const Motion& motion, const Profile& profile);

// ---- diff ----------------------------------------------------------------

struct ChannelDifference {
    int channel = 0;
    bool compared = false;  // both motions have values to compare
    double largest = 0.0;   // the largest absolute difference
    double time = 0.0;      // where it is (the first such place)
    std::size_t frame = 0;  // the frame where it is, of the first motion unless `inSecond`
    bool inSecond = false;
};

struct MotionDiff {
    std::size_t framesA = 0;
    std::size_t framesB = 0;
    double durationA = 0.0;
    double durationB = 0.0;
    // Frames are paired one by one when both motions have as many; the
    // largest per-frame shift of time is then known. Otherwise each frame's
    // values are compared with the other motion's pose at the same time,
    // between its frames on a straight line.
    bool pairedByIndex = false;
    std::optional<double> largestShift;
    std::size_t shiftFrame = 0;
    std::array<ChannelDifference, kChannelCount> channels{};

    double DurationDrift() const { return durationB - durationA; }
    double LargestDifference() const;
    // Beyond `tolerance` (servo units for values, frames for times), or a
    // different number of frames.
    bool Differs(double tolerance) const;
};

MotionDiff DiffMotions(const Motion& a, const Motion& b);

}  // namespace servoloom
