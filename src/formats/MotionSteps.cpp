#include "formats/MotionSteps.h"

#include "core/Text.h"
#include "formats/srm/SimRobotJoints.h"
#include "formats/srm/SimRobotTiming.h"

#include <cmath>
#include <vector>

namespace servoloom {

namespace {

constexpr std::string_view kSpeedHead = "SPEED ";
constexpr std::string_view kDelayHead = "DELAY ";

}  // namespace

std::array<std::int32_t, kChannelCount> StartPose(MotionFormat format) {
    std::array<std::int32_t, kChannelCount> pose{};
    const bool script = format == MotionFormat::RoboScript || format == MotionFormat::ProgramSimulator;
    for (int c = 0; c < kChannelCount; ++c) pose[c] = script ? 100 : kSimRobotDefaultServos[c];
    return pose;
}

SimRobotMotionClass ToSimRobotMotion(const Motion& motion, const std::array<std::int32_t, kChannelCount>& startPose) {
    SimRobotMotionClass out;
    out.mMotion.reserve(motion.frames.size());
    std::array<std::int32_t, kChannelCount> last = startPose;
    for (std::size_t i = 0; i < motion.frames.size(); ++i) {
        const MotionFrame& source = motion.frames[i];
        SimRobotFrameClass& frame = out.mMotion.emplace_back();
        frame.mFrame = source.time;
        if (i == 0 && source.line == 0) {
            frame.mMotor = startPose;
            continue;
        }
        for (int c = 0; c < kChannelCount; ++c) {
            // ToInt32 saturates and reads NaN as 0, so any double is safe.
            if (source.values[c]) last[c] = ToInt32(std::round(*source.values[c]));
            frame.mMotor[c] = last[c];
        }
    }
    return out;
}

// A move keeps the SPEED its frame was read with while that SPEED still
// takes the step's time (the motion was not retimed), so a script exported
// to itself keeps its SPEED values; other moves get the SPEED of the
// writing formula.
std::string ClipSteps(const Motion& motion, MotionFormat to) {
    const auto start = StartPose(to);
    SimRobotMotionClass frames = ToSimRobotMotion(motion, start);
    if (frames.mMotion.empty()) return {};
    std::vector<int> speeds;
    speeds.reserve(motion.frames.size() + 1);
    if (frames.mMotion.front().mMotor != start) {
        SimRobotFrameClass first;
        first.mFrame = 0.0;
        first.mMotor = start;
        frames.mMotion.insert(frames.mMotion.begin(), first);
        speeds.push_back(0);
    }
    for (const MotionFrame& frame : motion.frames) speeds.push_back(frame.speed);

    std::string clip;
    ReserveText(clip, frames.mMotion.size() * 120);
    for (std::size_t k = 1; k < frames.mMotion.size(); ++k) {
        SimRobotFrameClass& frame = frames.mMotion[k];
        const std::string step = frame.GetRoboBasicMotionData(frames.mMotion[k - 1]);
        const int speed = speeds[k];
        const double interval = frame.mFrame - frames.mMotion[k - 1].mFrame;
        const bool keep = step.starts_with(kSpeedHead) && speed >= 1 && speed <= 15 &&
                          MoveFrames(static_cast<std::int64_t>(frame.mMaxAngle), speed) == interval;
        if (keep) {
            clip += kSpeedHead;
            clip += std::to_string(speed);
            clip += step.substr(step.find('\r'));
        } else if (step.starts_with(kDelayHead)) {
            // A hold is written so that it reads back to the frames it holds
            // (the frame class's own DELAY, rounded from the milliseconds,
            // can read back a frame short).
            clip += kDelayHead;
            clip += FormatWhole(HoldMilliseconds(interval));
            clip += kCRLF;
        } else {
            clip += step;
        }
    }
    return clip;
}

}  // namespace servoloom
