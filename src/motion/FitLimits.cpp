#include "motion/FitLimits.h"

#include "motion/Export.h"
#include "motion/KeyFrameEdits.h"
#include "motion/MotionReport.h"
#include "formats/srm/SimRobotTiming.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace servoloom {

namespace {

constexpr int kSlowestSpeed = 1;
constexpr int kFastestSpeed = 15;
// Beyond this a step is not stretched: the limit is not a speed a servo has.
constexpr double kLongestStep = 1e9;

// The motion the written bytes read back as.
Motion WrittenForm(const Motion& motion, MotionFormat format) {
    const std::string name = ExportName("fit", MotionEdits{}, format);
    return ReadMotion(ExportMotion(motion, format, name), name);
}

// Whether the step into frame `i`, `interval` frames long, moves no
// channel faster than `limit`: the test of `check`.
bool StepWithin(const Motion& motion, std::size_t i, double interval, double limit) {
    const MotionFrame& frame = motion.frames[i];
    const MotionFrame& before = motion.frames[i - 1];
    const double seconds = interval / kFramesPerSecond;
    for (int c = 0; c < kChannelCount; ++c) {
        const auto& a = frame.values[static_cast<std::size_t>(c)];
        const auto& b = before.values[static_cast<std::size_t>(c)];
        if (!a || !b) continue;
        const double step = std::fabs(*a - *b);
        if (step == 0.0) continue;
        if (!(seconds > 0.0) || step / seconds > limit) return false;
    }
    return true;
}

double LargestStep(const Motion& motion, std::size_t i) {
    double largest = 0.0;
    for (int c = 0; c < kChannelCount; ++c) {
        const auto& a = motion.frames[i].values[static_cast<std::size_t>(c)];
        const auto& b = motion.frames[i - 1].values[static_cast<std::size_t>(c)];
        if (a && b) largest = std::max(largest, std::fabs(*a - *b));
    }
    return largest;
}

// Values outside their range moved to the nearest whole value inside it
// (the formats write whole values). The starting pose is not the file's.
std::size_t Clamp(Motion& motion, const Profile& profile) {
    std::size_t clamped = 0;
    for (std::size_t i = 0; i < motion.frames.size(); ++i) {
        if (IsStartingPose(motion, i)) continue;
        for (int c = 0; c < kChannelCount; ++c) {
            auto& value = motion.frames[i].values[static_cast<std::size_t>(c)];
            if (!value) continue;
            const ChannelLimit& limit = profile.limits[static_cast<std::size_t>(c)];
            const double low = std::ceil(limit.low);
            const double high = std::max(low, std::floor(limit.high));
            if (*value < limit.low) {
                value = low;
                ++clamped;
            } else if (*value > limit.high) {
                value = high;
                ++clamped;
            }
        }
    }
    return clamped;
}

}  // namespace

FitResult FitLimits(const Motion& motion, const Profile& profile, MotionFormat writtenAs) {
    const MotionFormat format = writtenAs == MotionFormat::Unknown ? motion.format : writtenAs;
    FitResult result{motion, {}};
    if (motion.frames.empty() || ExportFormatOf(format) == nullptr) return result;
    Motion fitted = WrittenForm(motion, format);
    if (CheckMotion(fitted, profile).Passed()) return result;

    FitSummary& summary = result.summary;
    summary.clamped = Clamp(fitted, profile);
    const double limit = profile.maxServoSpeed;
    const bool bySpeed = TimedBySpeed(format);
    const double before = fitted.Duration();
    // Step by step from the start, each step's new duration added to the
    // new time of the frame before: the other steps keep their durations.
    std::vector<double> oldTimes;
    oldTimes.reserve(fitted.frames.size());
    for (const MotionFrame& frame : fitted.frames) oldTimes.push_back(frame.time);
    for (std::size_t i = 1; i < fitted.frames.size(); ++i) {
        MotionFrame& frame = fitted.frames[i];
        const double interval = oldTimes[i] - oldTimes[i - 1];
        const double start = fitted.frames[i - 1].time;
        frame.time = start + interval;
        const double step = LargestStep(fitted, i);
        if (step == 0.0) continue;  // a hold moves nothing
        if (bySpeed) {
            // The reader times a move by its SPEED: the fastest SPEED that
            // passes, no faster than the one the step is written with.
            const std::int64_t whole = static_cast<std::int64_t>(step);
            const bool ownTimes = frame.speed >= kSlowestSpeed && frame.speed <= kFastestSpeed &&
                                  MoveFrames(whole, frame.speed) == interval;
            const int written = ownTimes ? frame.speed : MoveSpeed(interval, step);
            int speed = written;
            while (speed > kSlowestSpeed && !StepWithin(fitted, i, MoveFrames(whole, speed), limit)) --speed;
            if (!StepWithin(fitted, i, MoveFrames(whole, speed), limit)) ++summary.tooFast;
            if (speed < written) ++summary.slowed;
            frame.speed = speed;
            frame.time = start + MoveFrames(whole, speed);
        } else if (!StepWithin(fitted, i, interval, limit)) {
            // Whole frames, as every reader gives them, and at least enough.
            double needed = std::ceil(step * kFramesPerSecond / limit);
            if (!(needed <= kLongestStep)) {
                ++summary.tooFast;
                continue;
            }
            // With room for a time written as decimals and read back.
            while (!StepWithin(fitted, i, needed * (1.0 - 1e-9), limit)) needed += 1.0;
            frame.time = start + needed;
            ++summary.slowed;
        }
    }
    summary.addedFrames = fitted.Duration() - before;
    fitted.name = motion.name;
    fitted.diagnostics = motion.diagnostics;
    result.motion = std::move(fitted);
    return result;
}

}  // namespace servoloom
