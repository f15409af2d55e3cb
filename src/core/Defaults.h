#pragma once

// The default of every setting a user can leave out, each written once:
// the conversions, the command line, the window's fields and the profile
// read them from here. (The input size limit is the job's, in Job.h.)

namespace servoloom {

// The maximum servo speed SPEED values are recomputed from, in degrees per
// second (the window's field, --max-speed). A value below 1 stands for it
// too. The robots' own tools assume it, and converted files depend on it.
inline constexpr double kDefaultMaxServoSpeed = 20.0;

// What DELAY/WAIT values are multiplied by when that is asked for.
inline constexpr double kDefaultDelayRatio = 1.7;

// How fast `check` lets a servo move without a profile, in servo units
// (degrees) per second: a typical hobby servo's published speed, 0.16 s
// for 60 degrees. A different setting from the maximum servo speed above,
// which only sets how SPEED values are recomputed.
inline constexpr double kDefaultProfileServoSpeed = 375.0;

}  // namespace servoloom
