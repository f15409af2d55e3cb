// The timing model that links a frame interval, the largest servo step of a
// move and the roboBASIC SPEED value.

#include "formats/srm/SimRobotFrameClass.h"
#include "formats/srm/SimRobotTiming.h"

#include "core/Text.h"
#include "formats/LeadingFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace servoloom {

namespace {

constexpr int kFramesPerSecond = kTimingFramesPerSecond;
constexpr int kSlowestSpeed = 1;
constexpr int kFastestSpeed = 15;

// The largest absolute difference between two frames' servo values, in 64
// bits so that saturated values cannot overflow.
std::int64_t LargestStep(const std::array<std::int32_t, kServoCount>& a,
                         const std::array<std::int32_t, kServoCount>& b) {
    std::int64_t largest = 0;
    for (int c = 0; c < kServoCount; ++c) {
        const std::int64_t difference = static_cast<std::int64_t>(a[c]) - b[c];
        largest = std::max(largest, difference < 0 ? -difference : difference);
    }
    return largest;
}

}  // namespace

// SPEED = 1.7172 x (interval / step)^-1.0488, fraction dropped, within 1..15.
// A move that takes no time (or a time that is not a number) has no finite
// speed under the formula and is written at the fastest speed.
int MoveSpeed(double interval, double step) {
    if (!(interval > 0.0)) return kFastestSpeed;
    const double speed = 1.7172 * std::pow(interval / step, -1.0488);
    return std::clamp(static_cast<int>(ToInt32(speed)), kSlowestSpeed, kFastestSpeed);
}

// Frames = ((step div 9) x 9) x 1.6647 x SPEED^-0.9496, fraction dropped, at
// least 1; like every conversion to an integer it stays within 32 bits. A
// SPEED of 0 or below has no meaning and is read as the slowest.
double MoveFrames(std::int64_t step, int speed) {
    const std::int64_t rounded = (step / 9) * 9;
    const double usedSpeed = speed < kSlowestSpeed ? kSlowestSpeed : speed;
    const std::int32_t frames = ToInt32(static_cast<double>(rounded) * 1.6647 * std::pow(usedSpeed, -0.9496));
    return std::max<double>(frames, 1.0);
}

double DelayFrames(double milliseconds) { return std::floor(milliseconds * kFramesPerSecond / 1000.0); }

// n x 1000 / 33 is a whole number or at least 1/33 away from one, so the
// rounding of the division never moves the ceiling.
double HoldMilliseconds(double frames) { return std::ceil(std::round(frames) * 1000.0 / kFramesPerSecond); }

std::string SimRobotFrameClass::GetRoboBasicMotionData(const SimRobotFrameClass& previous) {
    mMaxAngle = static_cast<double>(LargestStep(mMotor, previous.mMotor));
    const double interval = mFrame - previous.mFrame;
    if (mMaxAngle == 0.0) return "DELAY " + FormatWhole(interval * 1000.0 / kFramesPerSecond) + "\r\n";

    std::string out = "SPEED " + std::to_string(MoveSpeed(interval, mMaxAngle)) + "\r\nMOVE G24";
    out.reserve(out.size() + kServoCount * 5 + 8);
    for (int c = 0; c < kServoCount; ++c) {
        out += ',';
        out += FormatWhole(mMotor[c]);
    }
    out += "\r\nWAIT\r\n";
    return out;
}

void SimRobotFrameClass::SetRoboBasicMotionData(const SimRobotFrameClass& previous, std::string_view line,
                                                int speed) {
    if (ContainsNoCase(line, "MOVE G24")) {
        const std::vector<std::string_view> pieces = LeadingFields(line, ',', kServoCount + 1);
        std::array<std::int32_t, kServoCount> motor;
        for (int c = 0; c < kServoCount; ++c) {
            const std::size_t piece = static_cast<std::size_t>(c) + 1;  // piece 0 is the statement
            motor[c] = piece < pieces.size() ? ToInt32(ReadNumber(pieces[piece])) : 0;
        }
        SetRoboBasicMove(previous, motor, speed);
    } else if (ContainsNoCase(line, "DELAY ")) {
        mMotor = previous.mMotor;
        const double milliseconds = ReadNumberWithoutFirst(line, "DELAY ");
        mFrame = previous.mFrame + DelayFrames(milliseconds);
    }
}

void SimRobotFrameClass::SetRoboBasicMove(const SimRobotFrameClass& previous,
                                          const std::array<std::int32_t, kServoCount>& motor, int speed) {
    mMotor = motor;
    mFrame = previous.mFrame + MoveFrames(LargestStep(mMotor, previous.mMotor), speed);
}

}  // namespace servoloom
