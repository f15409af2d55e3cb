#pragma once

// What the writers of the formats share: the pose each format's reader
// starts from, a motion as whole-valued SimROBOT frames, and the motion as
// the steps of a roboBASIC clip (the scripts, clips and programs are all
// written from those steps).

#include "formats/Motion.h"
#include "formats/srm/SimRobotMotionClass.h"

#include <array>
#include <cstdint>
#include <string>

namespace servoloom {

// The pose a format's reader starts from before its first statement: every
// servo at 100 for scripts, the standing pose for clips and programs (and
// .srm files, for values they leave out).
std::array<std::int32_t, kChannelCount> StartPose(MotionFormat format);

// The motion as SimROBOT frames: values rounded to whole numbers, a value
// the motion leaves out carried from the channel's last value (from
// `startPose` before any). A first frame that is a format's starting pose
// (line 0) takes `startPose` itself: the target format starts from its own.
SimRobotMotionClass ToSimRobotMotion(const Motion& motion, const std::array<std::int32_t, kChannelCount>& startPose);

// The steps that take the robot through the motion, as roboBASIC clip text
// (SPEED / MOVE G24 / WAIT, DELAY), CR LF: from `to`'s starting pose to the
// first frame when they differ, then from each frame to the next.
std::string ClipSteps(const Motion& motion, MotionFormat to);

}  // namespace servoloom
