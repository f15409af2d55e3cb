#pragma once

// Edits of a motion key frame by key frame: values, frames inserted,
// duplicated, deleted and moved, the duration or SPEED of a step, and key
// frames copied to and pasted from a roboBASIC clip. Like the whole-motion
// edits, each is a pure function: the input is never changed, so the
// motion view keeps the old motion for undo and the command line and the
// tests use them without a window.
//
// A selection is a list of frame indexes; it is read sorted, repeats and
// indexes past the end ignored. The pose a format starts from (a first
// frame from no line: scripts, clips, programs) is no statement of the
// file, so no edit changes it, moves it or removes it.

#include "formats/Motion.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom {

using FrameSelection = std::vector<std::size_t>;
using FrameValues = std::array<std::optional<double>, kChannelCount>;

// The line of a frame made by an edit: from no line of a file, and never
// read as the starting pose (which is a first frame with line 0).
inline constexpr int kEditedLine = -1;

// Whether frame `frame` is the pose the format starts from.
bool IsStartingPose(const Motion& motion, std::size_t frame);

// How a step is timed in the file: by the SPEED of a move (scripts, clips,
// programs) or by the frame times themselves (.srm).
bool TimedBySpeed(MotionFormat format);

// The pose at `time`, as the robot passes it: between two frames each
// servo on the straight line from one to the other, rounded to whole servo
// units; a value the frame before leaves out stays out. Before the first
// frame the first frame's, after the last the last's.
FrameValues PoseAtTime(const Motion& motion, double time);

// ---- values ------------------------------------------------------------------

// Channel `channel` of frame `frame` set to `value`. Out-of-range indexes
// and the starting pose give the motion as it is.
Motion SetValue(const Motion& motion, std::size_t frame, int channel, double value);

// `offset` added to every value of the selected frames on the given
// channels. A value the frame leaves out stays out.
Motion OffsetValues(const Motion& motion, const FrameSelection& frames, const std::vector<int>& channels,
                    double offset);

// ---- frames ------------------------------------------------------------------

// A key frame with the pose at `time`, put after the last frame not later
// than `time`, with the SPEED of the step it splits. Frames after it keep
// their times. A time outside the motion gives the motion as it is.
Motion InsertFrameAt(const Motion& motion, double time);

// Copies of the selected frames, in order, after the last of them; each
// copy's step takes as long as its original's (a first frame's copy one
// second), and the frames after them move later by that much.
Motion DuplicateFrames(const Motion& motion, const FrameSelection& frames);

// The selected frames removed with the steps into them: the frames after a
// removed frame move earlier by its step, so every other step keeps its
// duration. A motion is never left without a frame: a selection of every
// frame gives the motion as it is.
Motion DeleteFrames(const Motion& motion, const FrameSelection& frames);

// The selected poses one place earlier (`places` -1) or later (+1), each
// with its line and SPEED; the times stay where they are, so the pose
// passed over takes the selected pose's place. Nothing moves when a
// selected frame is already at the end it moves towards.
Motion MoveFrames(const Motion& motion, const FrameSelection& frames, int places);

// The step into frame `frame` made `frames` long (a hold's length, or a
// .srm step); the frames after it move with it. Negative or non-finite
// lengths, the first frame and out-of-range indexes change nothing.
Motion SetStepDuration(const Motion& motion, std::size_t frame, double frames);

// The move into frame `frame` made at SPEED `speed` (1..15): its duration
// becomes the one the robot's reader gives that SPEED for the step's
// largest servo change, and the frames after it move with it.
Motion SetStepSpeed(const Motion& motion, std::size_t frame, int speed);

// The step's SPEED as it would be written (a move's own SPEED while it
// still times the step, otherwise the writing formula's), 0 for a hold.
int WrittenSpeed(const Motion& motion, std::size_t frame);
// The same for every frame at once (0 for the first).
std::vector<int> WrittenSpeeds(const Motion& motion);

// ---- the clipboard -------------------------------------------------------------

// The selected frames as a roboBASIC clip (CR LF, UTF-8): the text a user
// pastes into the robot's program, as the clip export writes it.
std::string ClipOfFrames(const Motion& motion, const FrameSelection& frames);

// The frames of `pasted` (any motion, such as a clip read from the
// clipboard; its starting pose left out) put after the last frame not
// later than `time`, their steps keeping their durations; the frames after
// them move later by as much. Channels `motion` never gives a value stay
// without one.
Motion PasteFrames(const Motion& motion, double time, const Motion& pasted);

}  // namespace servoloom
