/*
 * Turns motions into plain result values: a summary, a list of broken limits, and a comparison of
 * two motions. The three entry points work alone and change none of their inputs. DiffMotions
 * pairs frames by index when the counts match and otherwise by time, through a small interpolating
 * lookup. Both ways feed one helper that keeps each channel's largest difference, and the result's
 * own methods then judge it against a tolerance.
 */
#include "motion/MotionReport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace servoloom {

// ---- info ----------------------------------------------------------------

MotionInfo DescribeMotion(const Motion& motion) {
    MotionInfo info;
    info.format = motion.format;
    info.frames = motion.frames.size();
    info.duration = motion.Duration();
    // Optional, so that a channel without a value stays apart from one whose value is 0. The walk
    // at the end goes by index, which gives the channel order.
    std::array<std::optional<ChannelRange>, kChannelCount> ranges{};
    for (std::size_t i = 0; i < motion.frames.size(); ++i) {
        const MotionFrame& frame = motion.frames[i];
        // The starting pose a format implies is no value of the file's.
        if (i == 0 && frame.line == 0 && motion.frames.size() > 1) continue;
        for (int c = 0; c < kChannelCount; ++c) {
            if (!frame.values[c]) continue;
            const double v = *frame.values[c];
            if (!ranges[c]) {
                // The first value sets both ends. Starting from 0 would stretch the range of a
                // channel that never goes there.
                ranges[c] = ChannelRange{c, v, v};
            } else {
                ranges[c]->low = std::min(ranges[c]->low, v);
                ranges[c]->high = std::max(ranges[c]->high, v);
            }
        }
    }
    for (const auto& range : ranges) {
        if (range) info.channels.push_back(*range);
    }
    return info;
}

// ---- check ---------------------------------------------------------------

CheckReport CheckMotion(const Motion& motion, const Profile& profile) {
    CheckReport report;
    const std::vector<MotionFrame>& frames = motion.frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const MotionFrame& frame = frames[i];
        auto add = [&](int channel, LimitKind kind, double value, double limit) {
            report.breaks.push_back(LimitBreak{i, frame.time, frame.line, channel, kind, value, limit});
        };
        // A starting pose the format implies (line 0) is no position the
        // file asks for: only the steps from it are judged.
        const bool implied = i == 0 && frame.line == 0;
        for (int c = 0; c < kChannelCount && !implied; ++c) {
            if (!frame.values[c]) continue;
            const double v = *frame.values[c];
            const ChannelLimit& limit = profile.limits[c];
            if (v < limit.low) add(c, LimitKind::BelowRange, v, limit.low);
            if (v > limit.high) add(c, LimitKind::AboveRange, v, limit.high);
        }
        // Placed after the range check, so a first frame from a real line is still held to the
        // ranges although it has no step to judge.
        if (i == 0) continue;
        const MotionFrame& before = frames[i - 1];
        // Times are in frames: 10 units over 11 frames is 10 / (11 / 33), about 30 units a second.
        const double seconds = (frame.time - before.time) / kFramesPerSecond;
        for (int c = 0; c < kChannelCount; ++c) {
            if (!frame.values[c] || !before.values[c]) continue;
            const double step = std::fabs(*frame.values[c] - *before.values[c]);
            // Must come before the speed is worked out: a value held between two frames at the
            // same time would otherwise count as infinitely fast.
            if (step == 0.0) continue;
            // A step with no time, or with time running backwards, gets infinity, which is above
            // every finite limit.
            const double speed = seconds > 0.0 ? step / seconds : std::numeric_limits<double>::infinity();
            if (speed > profile.maxServoSpeed) add(c, LimitKind::TooFast, speed, profile.maxServoSpeed);
        }
    }
    return report;
}

// ---- diff ----------------------------------------------------------------

namespace {

// The frames of a motion in time order (equal times keep their order), to
// find the pose at any time.
class PoseAtTime {
public:
    // Sorts indexes rather than frames, so the frames are not copied and keep their own order.
    explicit PoseAtTime(const Motion& motion) : mFrames(motion.frames), mOrder(motion.frames.size()) {
        std::iota(mOrder.begin(), mOrder.end(), std::size_t{0});
        std::stable_sort(mOrder.begin(), mOrder.end(),
                         [&](std::size_t a, std::size_t b) { return mFrames[a].time < mFrames[b].time; });
    }

    // The channel's value at `time`: on the straight line between the last
    // frame at or before it and the next one; held before the first and
    // after the last. Nothing where the frames around have no value.
    std::optional<double> At(double time, int channel) const {
        if (mOrder.empty()) return std::nullopt;
        // Finds the first frame strictly later than `time`. Of several frames at exactly `time`,
        // the last one in file order is therefore the one before it.
        const auto after = std::upper_bound(mOrder.begin(), mOrder.end(), time,
                                            [&](double t, std::size_t i) { return t < mFrames[i].time; });
        if (after == mOrder.begin()) return mFrames[mOrder.front()].values[channel];
        const MotionFrame& from = mFrames[*(after - 1)];
        if (after == mOrder.end()) return from.values[channel];
        const MotionFrame& to = mFrames[*after];
        // When only the later frame lacks the value, the earlier one is held; when the earlier one
        // lacks it, the result is empty.
        if (!from.values[channel] || !to.values[channel]) return from.values[channel];
        const double span = to.time - from.time;
        // With 100 at time 10 and 130 at time 40, time 20 gives a share of 10 / 30 and so the
        // value 110.
        const double share = span > 0.0 ? (time - from.time) / span : 0.0;
        return *from.values[channel] + (*to.values[channel] - *from.values[channel]) * share;
    }

private:
    // A reference, so the motion must outlive this object.
    const std::vector<MotionFrame>& mFrames;
    std::vector<std::size_t> mOrder;
};

void Note(ChannelDifference& d, double difference, double time, std::size_t frame, bool inSecond = false) {
    // The first comparison is taken even when the difference is 0, so a compared channel has a
    // real place. The strict test keeps the earliest of equal differences.
    if (!d.compared || difference > d.largest) {
        d.largest = difference;
        d.time = time;
        d.frame = frame;
        d.inSecond = inSecond;
    }
    d.compared = true;
}

}  // namespace

double MotionDiff::LargestDifference() const {
    double largest = 0.0;
    for (const ChannelDifference& d : channels) {
        if (d.compared) largest = std::max(largest, d.largest);
    }
    return largest;
}

// A different frame count decides alone, whatever the tolerance. A difference exactly equal to the
// tolerance does not count. The shift is absent when frames were not paired by index or there were
// none.
bool MotionDiff::Differs(double tolerance) const {
    if (framesA != framesB) return true;
    if (std::fabs(DurationDrift()) > tolerance) return true;
    if (largestShift && *largestShift > tolerance) return true;
    return LargestDifference() > tolerance;
}

MotionDiff DiffMotions(const Motion& a, const Motion& b) {
    MotionDiff diff;
    diff.framesA = a.frames.size();
    diff.framesB = b.frames.size();
    diff.durationA = a.Duration();
    diff.durationB = b.Duration();
    for (int c = 0; c < kChannelCount; ++c) diff.channels[c].channel = c;

    if (diff.framesA == diff.framesB) {
        diff.pairedByIndex = true;
        for (std::size_t i = 0; i < a.frames.size(); ++i) {
            const MotionFrame& fa = a.frames[i];
            const MotionFrame& fb = b.frames[i];
            const double shift = std::fabs(fb.time - fa.time);
            // The first pair sets the shift even when it is 0, so absent means that no frames were
            // paired.
            if (!diff.largestShift || shift > *diff.largestShift) {
                diff.largestShift = shift;
                diff.shiftFrame = i;
            }
            for (int c = 0; c < kChannelCount; ++c) {
                if (fa.values[c] && fb.values[c]) {
                    Note(diff.channels[c], std::fabs(*fa.values[c] - *fb.values[c]), fa.time, i);
                }
            }
        }
        return diff;
    }

    // Each motion's frames against the other's pose at the same time, so
    // that a frame only one of them has is seen too.
    const PoseAtTime poseA(a);
    const PoseAtTime poseB(b);
    auto against = [&](const Motion& frames, const PoseAtTime& other, bool second) {
        for (std::size_t i = 0; i < frames.frames.size(); ++i) {
            const MotionFrame& f = frames.frames[i];
            for (int c = 0; c < kChannelCount; ++c) {
                if (!f.values[c]) continue;
                const std::optional<double> v = other.At(f.time, c);
                if (v) Note(diff.channels[c], std::fabs(*f.values[c] - *v), f.time, i, second);
            }
        }
    };
    // The first motion goes first, so on a tie its frame stays as the place. Both directions are
    // needed: with frames at 0 and 30 against 0, 15 and 30, only the second call looks at time 15.
    against(a, poseB, false);
    against(b, poseA, true);
    return diff;
}

}  // namespace servoloom
