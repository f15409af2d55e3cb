#pragma once

// A motion brought within a robot's profile: every value outside its
// channel's range is clamped, and every step faster than the servo speed
// is slowed just enough, as the format holds it: a script's or clip's move
// gets a lower SPEED, a .srm step a longer duration. The motion view's
// "fit to limits" and `servoloom-cli export --fit-limits` share it.
//
// It fits the motion as it will be read back once written in the given
// format, so that what is written passes `check` with the same profile.
// A motion whose written form already passes comes back unchanged.

#include "formats/Motion.h"
#include "motion/Profile.h"

#include <cstddef>

namespace servoloom {

struct FitSummary {
    std::size_t clamped = 0;     // values moved into their range
    std::size_t slowed = 0;      // steps given a lower SPEED or a longer duration
    std::size_t tooFast = 0;     // steps still too fast at SPEED 1, the slowest a move can be
    double addedFrames = 0.0;    // how much longer the motion became
    bool Changed() const { return clamped > 0 || slowed > 0; }
};

struct FitResult {
    Motion motion;
    FitSummary summary;
};

// `motion` fitted to `profile` for writing as `writtenAs` (its own format
// when Unknown). A changed motion is the written form read back: whole
// servo values, every step timed as the reader times it; its name and
// warnings are the input's.
FitResult FitLimits(const Motion& motion, const Profile& profile, MotionFormat writtenAs = MotionFormat::Unknown);

}  // namespace servoloom
