#pragma once

// New motions from old ones: mirror left and right, reverse, time scale.
// Each edit is a pure function of a motion: the input is never changed, so
// a caller keeps the old motion for undo and the new one for redo.
//
// Combined edits run in one fixed order: mirror, then reverse, then time
// scale. Mirror and reverse commute; time scaling last lets it recompute
// the SPEED of the steps as they finally stand.

#include "core/ConvOptions.h"
#include "formats/Motion.h"
#include "motion/Profile.h"

namespace servoloom {

inline constexpr double kMinTimeScale = 0.1;
inline constexpr double kMaxTimeScale = 10.0;

// True for a ratio in [kMinTimeScale, kMaxTimeScale] (NaN is not).
bool IsValidTimeScale(double ratio);

struct MotionEdits {
    bool mirror = false;
    bool reverse = false;
    double timeScale = 1.0;  // every interval times this; 2 plays at half speed

    bool Any() const { return mirror || reverse || timeScale != 1.0; }
};

// ---- mirror ----------------------------------------------------------------

// The table for a robot whose servos have the direction bits `directions`
// (a set bit is DIR 1). Channels pair group A with D and B with C, position
// by position (0 with 18, ..., 6 with 12, ...). A pair whose bits differ is
// already turned the other way by the controller, so the same value is the
// mirrored pose: the value is kept. A pair whose bits agree turns the same
// way, so the value is reflected around the middle position 100.
MirrorTable MirrorTableForDirections(const MotorSwitches& directions);

// The default table of a format: the Programming Simulator drives every
// servo with DIR 1; roboScript, roboBASIC clips and programs and .srm
// files use the roboBASIC default direction bits. An unknown format takes
// the roboBASIC table.
MirrorTable DefaultMirrorTable(MotionFormat format);

// The profile's table when it has one, the format's default otherwise.
MirrorTable MirrorTableFor(const Profile& profile, MotionFormat format);

// Channel c takes the value of table[c].partner, reflected around
// table[c].zero (2 * zero - value) when table[c].reflect is set. An absent
// value stays absent on its new channel. A partner outside 0..23 is read
// as the channel itself. Times, lines and speeds are kept.
Motion Mirror(const Motion& motion, const MirrorTable& table);

// ---- reverse ---------------------------------------------------------------

// The frames in reverse order, starting at the first frame's time; each step
// keeps its duration and its SPEED (the step from frame i - 1 to i becomes
// the step from i back to i - 1), so the robot plays the motion backwards.
// Each frame keeps its values and input line. A first frame that is the
// pose a format starts from (line 0: scripts, clips and programs) is no
// statement of the motion and stays first; the step from it to the new
// second frame keeps the duration and SPEED of the old first step.
// Reversing twice gives the motion back.
Motion Reverse(const Motion& motion);

// ---- time scale --------------------------------------------------------------

// Every interval times `ratio` (frame times are kept exact, not rounded to
// whole frames), and the SPEED of every move recomputed from its new
// interval with the writing formula of the timing model. A pause (a frame
// whose values equal its predecessor's) is scaled with its interval and has
// no SPEED. A ratio outside the valid range, or 1, returns the motion as it
// is.
Motion TimeScale(const Motion& motion, double ratio);

// ---- together ----------------------------------------------------------------

// Mirror (with the profile's table for the motion's format), then reverse,
// then time scale, as `edits` asks.
Motion ApplyEdits(const Motion& motion, const MotionEdits& edits, const Profile& profile);

}  // namespace servoloom
