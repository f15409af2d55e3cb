#pragma once

// The motion of a roboBASIC clip, and a motion written as a clip.

#include "formats/Motion.h"

#include <string>
#include <string_view>

namespace servoloom {

// Whether any line of the bytes is a MOVE, SPEED or DELAY statement.
bool HasClipStatements(std::string_view bytes);

// The frames of a clip, read by the clip reader the clip conversion uses:
// the standing frame, then a frame a pose (a MOVE G24 line or a run of
// group rows) and a frame a DELAY, each with its line and SPEED. A channel
// the clip has not set yet has no value. The clip's warnings come with it.
Motion ReadClipMotion(std::string_view bytes, std::string_view fileName);

// SPEED, MOVE G24 and WAIT, or DELAY, for every step, CR LF, Shift_JIS.
std::string WriteClip(const Motion& motion, std::string_view outputName);

}  // namespace servoloom
