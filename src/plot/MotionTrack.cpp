#include "plot/MotionTrack.h"

#include <algorithm>
#include <cmath>

namespace servoloom {

const ServoValues& StandardPose() {
    static const ServoValues pose = {100, 76, 145, 93, 100, 100, 100, 30, 80, 100, 100, 100,
                                     100, 30, 80,  100, 100, 100, 100, 76, 145, 93, 100, 100};
    return pose;
}

namespace {

// Far beyond any real motion (30 years of frames, servo values of a
// billion), near enough that every sum and ratio of two stays finite.
constexpr double kTimeBound = 3.0e10;
constexpr double kValueBound = 1.0e9;

}  // namespace

MotionTrack::MotionTrack(const Motion& motion) {
    mTimes.reserve(motion.frames.size());
    mValues.reserve(motion.frames.size());
    mGiven.reserve(motion.frames.size());
    ServoValues held = StandardPose();
    for (const MotionFrame& frame : motion.frames) {
        std::uint32_t given = 0;
        for (std::size_t c = 0; c < kChannelCount; ++c) {
            const std::optional<double>& value = frame.values[c];
            // A value that is no number would poison every range and pose.
            if (!value || !std::isfinite(*value)) continue;
            const double v = std::clamp(*value, -kValueBound, kValueBound);
            held[c] = v;
            given |= 1u << c;
            ValueRange& range = mRanges[c];
            if (range.empty) {
                range = {v, v, false};
            } else {
                range.low = std::min(range.low, v);
                range.high = std::max(range.high, v);
            }
        }
        // Times only go forward on screen, whatever the file says.
        const double time = std::isfinite(frame.time) ? std::clamp(frame.time, -kTimeBound, kTimeBound) : 0.0;
        mTimes.push_back(mTimes.empty() ? time : std::max(mTimes.back(), time));
        mValues.push_back(held);
        mGiven.push_back(given);
    }
}

bool MotionTrack::Given(std::size_t frame, int channel) const {
    return (mGiven[frame] >> channel & 1u) != 0;
}

std::size_t MotionTrack::FrameAt(double time) const {
    const auto after = std::upper_bound(mTimes.begin(), mTimes.end(), time);
    return after == mTimes.begin() ? 0 : static_cast<std::size_t>(after - mTimes.begin() - 1);
}

ServoValues MotionTrack::PoseAt(double time) const {
    if (mTimes.empty()) return StandardPose();
    if (!(time >= mTimes.front())) return mValues.front();  // NaN too
    const std::size_t i = FrameAt(time);
    if (i + 1 >= mTimes.size()) return mValues[i];
    const double span = mTimes[i + 1] - mTimes[i];
    if (span <= 0.0) return mValues[i + 1];
    const double t = (time - mTimes[i]) / span;
    ServoValues pose;
    for (std::size_t c = 0; c < kChannelCount; ++c) pose[c] = mValues[i][c] + (mValues[i + 1][c] - mValues[i][c]) * t;
    return pose;
}

}  // namespace servoloom
