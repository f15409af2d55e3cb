#pragma once

// The timing model that links a frame interval, the largest servo step of a
// move and the roboBASIC SPEED value; 33 frames are one second. The frame
// class reads and writes roboBASIC through it, and the motion model times
// every format's statements with it.

#include <cstdint>

namespace servoloom {

inline constexpr int kTimingFramesPerSecond = 33;

// The frames a move of largest servo step `largestStep` takes at `speed`:
// ((step div 9) x 9) x 1.6647 x speed^-0.9496, fraction dropped, at least 1,
// at most the 32-bit range.
// A speed of 0 or below is read as the slowest, 1.
double MoveFrames(std::int64_t largestStep, int speed);

// The frames a DELAY of `milliseconds` takes: floor(ms x 33 / 1000).
double DelayFrames(double milliseconds);

// The smallest whole number of milliseconds a DELAY holds `frames` frames
// with (frames rounded to the nearest whole frame): ceil(frames x 1000 / 33),
// so that DelayFrames gives the frames back exactly.
double HoldMilliseconds(double frames);

// The SPEED that moves `largestStep` in `interval` frames:
// 1.7172 x (interval / step)^-1.0488, fraction dropped, within 1..15. An
// interval that is not positive gives the fastest, 15.
int MoveSpeed(double interval, double largestStep);

}  // namespace servoloom
