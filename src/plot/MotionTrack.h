#pragma once

// A motion prepared for drawing and playing: every frame with all 24
// values filled in (a value a frame leaves out holds the one before it, or
// the standard pose before any), the range of each channel, and the pose at
// any time between two frames. Built once in linear time, so a cursor
// moves in logarithmic time however long the motion.

#include "formats/Motion.h"

#include <array>
#include <cstdint>
#include <vector>

namespace servoloom {

using ServoValues = std::array<double, kChannelCount>;

struct ValueRange {
    double low = 0.0;
    double high = 0.0;
    bool empty = true;  // no frame gives the channel a value
};

class MotionTrack {
public:
    MotionTrack() = default;
    explicit MotionTrack(const Motion& motion);

    std::size_t FrameCount() const { return mTimes.size(); }
    double Time(std::size_t frame) const { return mTimes[frame]; }
    double StartTime() const { return mTimes.empty() ? 0.0 : mTimes.front(); }
    double EndTime() const { return mTimes.empty() ? 0.0 : mTimes.back(); }
    const ServoValues& Values(std::size_t frame) const { return mValues[frame]; }
    // Whether frame `frame` gives channel `channel` itself (not held).
    bool Given(std::size_t frame, int channel) const;
    const ValueRange& Range(int channel) const { return mRanges[static_cast<std::size_t>(channel)]; }

    // The pose at `time`: between two frames the servos move in a straight
    // line from one to the other; before the first frame it is the first
    // frame's, after the last the last's.
    ServoValues PoseAt(double time) const;
    // The last frame whose time is not after `time` (0 before the first).
    std::size_t FrameAt(double time) const;

private:
    std::vector<double> mTimes;
    std::vector<ServoValues> mValues;
    std::vector<std::uint32_t> mGiven;  // one bit a channel
    std::array<ValueRange, kChannelCount> mRanges{};
};

// The standard pose of the roboBASIC clip and the .srm file, where the
// joint table's angles are measured.
const ServoValues& StandardPose();

}  // namespace servoloom
