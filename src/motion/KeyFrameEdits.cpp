/*
 * Edits a motion's key frames: single values, insertion, duplication, deletion, reordering, step
 * timing and copy and paste. The edits work on a copy and return the motion as it was when the
 * arguments do not apply. Frame times are absolute, so an edit that adds, removes or resizes steps
 * also shifts the frames after it, which keeps their own step durations. Selections are cleaned
 * first, and a starting pose stays at index 0. SPEED values are worked out from the whole-unit
 * poses that ToSimRobotMotion gives, so they agree with what ExportMotion writes.
 */
#include "motion/KeyFrameEdits.h"

#include "motion/Export.h"
#include "formats/srm/SimRobotTiming.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace servoloom {

namespace {

// Times count frames, so the frame rate is one second. This is the step given to a frame that has
// none of its own, the first of a motion.
constexpr double kOneSecond = kFramesPerSecond;

// The selection sorted, without repeats or indexes past the end.
FrameSelection Clean(const FrameSelection& frames, std::size_t count) {
    FrameSelection out;
    for (std::size_t i : frames) {
        if (i < count) out.push_back(i);
    }
    // Sorting has to come first, since unique only drops neighbouring repeats. Callers also rely
    // on the order: front() and back() are the lowest and highest index, and DeleteFrames walks
    // the list with one cursor.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Every frame from `first` on moves by `shift`.
void ShiftFrom(Motion& motion, std::size_t first, double shift) {
    for (std::size_t i = first; i < motion.frames.size(); ++i) motion.frames[i].time += shift;
}

// The index a new frame at `time` goes to: after every frame not later.
std::size_t InsertionPoint(const Motion& motion, double time) {
    std::size_t at = 0;
    while (at < motion.frames.size() && motion.frames[at].time <= time) ++at;
    // Nothing goes before a starting pose, even when the time is earlier than it.
    return std::max<std::size_t>(at, IsStartingPose(motion, 0) ? 1 : 0);
}

// The duration of the step into a frame, 0 for the first. The index must be inside the motion.
double StepOf(const Motion& motion, std::size_t frame) {
    return frame == 0 ? 0.0 : motion.frames[frame].time - motion.frames[frame - 1].time;
}

// The largest change of a whole servo unit between two frames, with the
// values a frame leaves out held from before, as the writers see it.
std::int64_t LargestWrittenStep(const Motion& motion, std::size_t frame) {
    // The conversion gives one frame per motion frame, so indexes match. Values are rounded before
    // they are compared: 100.4 to 100.6 is written as 100 to 101, a step of 1.
    const SimRobotMotionClass written = ToSimRobotMotion(motion, StartPose(motion.format));
    std::int64_t largest = 0;
    if (frame == 0 || frame >= written.mMotion.size()) return 0;
    for (int c = 0; c < kChannelCount; ++c) {
        // Held in 64 bits because the difference of two saturated 32-bit values can overflow 32
        // bits.
        const std::int64_t a = written.mMotion[frame].mMotor[static_cast<std::size_t>(c)];
        const std::int64_t b = written.mMotion[frame - 1].mMotor[static_cast<std::size_t>(c)];
        largest = std::max(largest, a > b ? a - b : b - a);
    }
    return largest;
}

}  // namespace

bool IsStartingPose(const Motion& motion, std::size_t frame) {
    return frame == 0 && !motion.frames.empty() && motion.frames.front().line == 0;
}

// In these formats a move's time follows from its SPEED and its largest step; a .srm file is timed
// by its frames instead.
bool TimedBySpeed(MotionFormat format) { return format != MotionFormat::SimRobot && format != MotionFormat::Unknown; }

FrameValues PoseAtTime(const Motion& motion, double time) {
    const auto& frames = motion.frames;
    if (frames.empty()) return {};
    // Ends at the first frame later than the time, so of several frames at the same time the last
    // one counts. Outside the motion the nearest end frame's values are returned.
    std::size_t after = 0;
    while (after < frames.size() && frames[after].time <= time) ++after;
    if (after == 0) return frames.front().values;
    const MotionFrame& from = frames[after - 1];
    if (after == frames.size()) return from.values;
    const MotionFrame& to = frames[after];
    const double span = to.time - from.time;
    const double share = span > 0.0 ? (time - from.time) / span : 0.0;
    FrameValues pose = from.values;
    for (int c = 0; c < kChannelCount; ++c) {
        auto& value = pose[static_cast<std::size_t>(c)];
        const auto& next = to.values[static_cast<std::size_t>(c)];
        // Interpolated only where both frames give the channel; otherwise the earlier frame's
        // value, or its absence, stays. From 100 at frame 0 to 121 at frame 4, frame 1 gives 100 +
        // 21 * 0.25 = 105.25, rounded to 105.
        if (value && next) value = std::round(*value + (*next - *value) * share);
    }
    return pose;
}

// ---- values ------------------------------------------------------------------

Motion SetValue(const Motion& motion, std::size_t frame, int channel, double value) {
    // The value is not checked against a channel range; FitLimits does that with a profile. A
    // channel the frame leaves out may be given a value here.
    if (frame >= motion.frames.size() || channel < 0 || channel >= kChannelCount || IsStartingPose(motion, frame) ||
        !std::isfinite(value)) {
        return motion;
    }
    Motion out = motion;
    out.frames[frame].values[static_cast<std::size_t>(channel)] = value;
    return out;
}

Motion OffsetValues(const Motion& motion, const FrameSelection& frames, const std::vector<int>& channels,
                    double offset) {
    if (!std::isfinite(offset)) return motion;
    Motion out = motion;
    for (std::size_t i : Clean(frames, motion.frames.size())) {
        if (IsStartingPose(motion, i)) continue;
        for (int c : channels) {
            if (c < 0 || c >= kChannelCount) continue;
            auto& value = out.frames[i].values[static_cast<std::size_t>(c)];
            // A value left out stays out, and the sum is not clamped. Channels are taken as
            // listed, so one named twice moves by twice the offset.
            if (value) *value += offset;
        }
    }
    return out;
}

// ---- frames ------------------------------------------------------------------

Motion InsertFrameAt(const Motion& motion, double time) {
    // Phrased as a negated range test so that a NaN time is refused too.
    if (motion.frames.empty() || !(time >= motion.frames.front().time && time <= motion.frames.back().time)) {
        return motion;
    }
    Motion out = motion;
    const std::size_t at = InsertionPoint(motion, time);
    MotionFrame frame;
    frame.time = time;
    frame.values = PoseAtTime(motion, time);
    frame.line = kEditedLine;
    // The new frame splits the step into the next frame, so it takes that step's SPEED. At the
    // very end there is no next frame and the last one's is used.
    frame.speed = at < motion.frames.size() ? motion.frames[at].speed : motion.frames[at - 1].speed;
    out.frames.insert(out.frames.begin() + static_cast<std::ptrdiff_t>(at), frame);
    return out;
}

Motion DuplicateFrames(const Motion& motion, const FrameSelection& frames) {
    const FrameSelection chosen = Clean(frames, motion.frames.size());
    if (chosen.empty()) return motion;
    Motion out = motion;
    // The copies go in as one block behind the last chosen frame, even when the selection has
    // gaps.
    const std::size_t at = chosen.back() + 1;
    double time = motion.frames[chosen.back()].time;
    std::vector<MotionFrame> copies;
    for (std::size_t i : chosen) {
        MotionFrame copy = motion.frames[i];
        // Each copy brings its original's step duration along. With frames at 0, 10, 30 and 40 and
        // the middle two chosen, the copies land at 40 and 60.
        time += i == 0 ? kOneSecond : StepOf(motion, i);
        copy.time = time;
        copy.line = kEditedLine;
        copies.push_back(copy);
    }
    // Must run before the insertion, while `at` still names the first frame after the block;
    // afterwards the copies would be shifted as well. In the example the shift is 30 and the old
    // frame at 40 moves to 70.
    ShiftFrom(out, at, time - motion.frames[chosen.back()].time);
    out.frames.insert(out.frames.begin() + static_cast<std::ptrdiff_t>(at), copies.begin(), copies.end());
    return out;
}

Motion DeleteFrames(const Motion& motion, const FrameSelection& frames) {
    FrameSelection chosen = Clean(frames, motion.frames.size());
    std::erase_if(chosen, [&](std::size_t i) { return IsStartingPose(motion, i); });
    // At least one frame has to remain, so deleting them all changes nothing.
    if (chosen.empty() || chosen.size() >= motion.frames.size()) return motion;
    // Built afresh rather than copied, so a field added to Motion has to be carried over here as
    // well.
    Motion out;
    out.format = motion.format;
    out.name = motion.name;
    out.diagnostics = motion.diagnostics;
    double shift = 0.0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < motion.frames.size(); ++i) {
        if (next < chosen.size() && chosen[next] == i) {
            ++next;
            // A first frame takes no step; the new first frame keeps its time.
            if (i > 0) shift += StepOf(motion, i);
            continue;
        }
        MotionFrame frame = motion.frames[i];
        // The removed steps' time is taken out: deleting the frame at 30 from 0, 10, 30, 40 leaves
        // 0, 10, 20, and the last step still lasts 10.
        frame.time -= shift;
        out.frames.push_back(frame);
    }
    return out;
}

Motion MoveFrames(const Motion& motion, const FrameSelection& frames, int places) {
    const FrameSelection chosen = Clean(frames, motion.frames.size());
    if (chosen.empty() || (places != -1 && places != 1)) return motion;
    const std::size_t lowest = IsStartingPose(motion, 0) ? 1 : 0;
    // A selection that includes the starting pose is refused whole, not moved in part.
    if (chosen.front() < lowest) return motion;
    if (places < 0 && chosen.front() == lowest) return motion;
    if (places > 0 && chosen.back() + 1 >= motion.frames.size()) return motion;

    // The poses, in their new order, go back into the same time slots.
    std::vector<std::size_t> order(motion.frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The swaps start at the end the block moves towards, so neighbours travel together: moving 1
    // and 2 up turns 0 1 2 3 into 1 2 0 3. In the opposite order the second swap would carry the
    // wrong frame.
    if (places < 0) {
        for (std::size_t i : chosen) std::swap(order[i - 1], order[i]);
    } else {
        for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) std::swap(order[*it], order[*it + 1]);
    }
    Motion out = motion;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const MotionFrame& source = motion.frames[order[i]];
        MotionFrame& frame = out.frames[i];
        frame.values = source.values;
        frame.line = source.line;
        // SPEED travels with the pose while the time stays with the slot. Where the two no longer
        // agree, the export falls back on the writing formula.
        frame.speed = source.speed;
    }
    return out;
}

Motion SetStepDuration(const Motion& motion, std::size_t frame, double frames) {
    if (frame == 0 || frame >= motion.frames.size() || !std::isfinite(frames) || frames < 0.0) return motion;
    Motion out = motion;
    // Later frames shift by the same amount, so only this step changes its length. A duration of 0
    // is allowed.
    ShiftFrom(out, frame, frames - StepOf(motion, frame));
    // Set exactly, whatever the rounding of the shift.
    out.frames[frame].time = motion.frames[frame - 1].time + frames;
    return out;
}

Motion SetStepSpeed(const Motion& motion, std::size_t frame, int speed) {
    if (frame == 0 || frame >= motion.frames.size() || speed < 1 || speed > 15) return motion;
    const std::int64_t step = LargestWrittenStep(motion, frame);
    if (step == 0) return motion;  // a hold has no SPEED
    // The overload taking a step and a SPEED gives the move's duration. Both are set together
    // because the export keeps a SPEED only when it takes exactly the step's time.
    Motion out = SetStepDuration(motion, frame, MoveFrames(step, speed));
    out.frames[frame].speed = speed;
    return out;
}

std::vector<int> WrittenSpeeds(const Motion& motion) {
    std::vector<int> speeds(motion.frames.size(), 0);
    // Converted once for all frames; calling LargestWrittenStep in the loop would convert the
    // whole motion for each one.
    const SimRobotMotionClass written = ToSimRobotMotion(motion, StartPose(motion.format));
    for (std::size_t i = 1; i < motion.frames.size(); ++i) {
        std::int64_t step = 0;
        for (int c = 0; c < kChannelCount; ++c) {
            const std::int64_t a = written.mMotion[i].mMotor[static_cast<std::size_t>(c)];
            const std::int64_t b = written.mMotion[i - 1].mMotor[static_cast<std::size_t>(c)];
            step = std::max(step, a > b ? a - b : b - a);
        }
        if (step == 0) continue;
        const int own = motion.frames[i].speed;
        const double interval = StepOf(motion, i);
        // The same choice as the export's: the frame's own SPEED if it fits the interval exactly,
        // the formula's otherwise. Holds and the first frame stay 0.
        speeds[i] = own >= 1 && own <= 15 && MoveFrames(step, own) == interval
                        ? own
                        : MoveSpeed(interval, static_cast<double>(step));
    }
    return speeds;
}

// Works out the whole list for one entry, so a loop over frames should call WrittenSpeeds once
// instead.
int WrittenSpeed(const Motion& motion, std::size_t frame) {
    return frame < motion.frames.size() ? WrittenSpeeds(motion)[frame] : 0;
}

// ---- the clipboard -------------------------------------------------------------

std::string ClipOfFrames(const Motion& motion, const FrameSelection& frames) {
    const FrameSelection chosen = Clean(frames, motion.frames.size());
    if (chosen.empty()) return {};
    // The clip starts standing: a starting pose first, so that a first
    // frame that stands too is written (as a hold) and not taken for it.
    Motion part;
    part.format = MotionFormat::RoboBasicClip;
    part.name = motion.name;
    MotionFrame start;
    // The added pose stands one step before the first chosen frame, so that frame's step keeps its
    // duration in the clip.
    const double firstStep = chosen.front() == 0 ? kOneSecond : StepOf(motion, chosen.front());
    start.time = motion.frames[chosen.front()].time - firstStep;
    part.frames.push_back(start);
    // The values a selected frame leaves out are the ones it holds.
    const SimRobotMotionClass held = ToSimRobotMotion(motion, StartPose(motion.format));
    for (std::size_t i : chosen) {
        // Frames keep their original times, so a gap in the selection becomes one longer step.
        MotionFrame frame = motion.frames[i];
        for (int c = 0; c < kChannelCount; ++c) {
            frame.values[static_cast<std::size_t>(c)] = held.mMotion[i].mMotor[static_cast<std::size_t>(c)];
        }
        frame.line = kEditedLine;
        // The step into the first frame comes from a frame left behind: its
        // SPEED is the writing formula's.
        if (part.frames.size() == 1) frame.speed = 0;
        part.frames.push_back(frame);
    }
    // The clip as the export writes it, Shift_JIS; clip text is ASCII.
    return ExportMotion(part, MotionFormat::RoboBasicClip, "");
}

Motion PasteFrames(const Motion& motion, double time, const Motion& pasted) {
    // The pasted motion's starting pose is skipped, but the step from it to the next frame still
    // sets that frame's duration.
    const std::size_t from = IsStartingPose(pasted, 0) ? 1 : 0;
    if (motion.frames.empty() || pasted.frames.size() <= from) return motion;
    // Clip text carries a value for every channel. Those that no frame of this motion gives are
    // dropped again, so pasting does not bring new channels into use.
    std::array<bool, kChannelCount> given{};
    for (const MotionFrame& frame : motion.frames) {
        for (int c = 0; c < kChannelCount; ++c) given[static_cast<std::size_t>(c)] |= frame.values[static_cast<std::size_t>(c)].has_value();
    }
    // A time before the motion is moved onto its first frame, which puts the insertion point at 1
    // or later, so the frame at `at - 1` exists.
    time = std::clamp(time, motion.frames.front().time, motion.frames.back().time);
    const std::size_t at = InsertionPoint(motion, time);
    // Pasted steps run on from the frame before the insertion point, not from `time`. Pasting
    // steps of 10 and 15 at time 30 into frames at 0, 20 and 50 puts them at 30 and 45.
    double clock = motion.frames[at - 1].time;
    std::vector<MotionFrame> frames;
    for (std::size_t i = from; i < pasted.frames.size(); ++i) {
        MotionFrame frame = pasted.frames[i];
        clock += i == 0 ? kOneSecond : StepOf(pasted, i);
        frame.time = clock;
        frame.line = kEditedLine;
        for (int c = 0; c < kChannelCount; ++c) {
            if (!given[static_cast<std::size_t>(c)]) frame.values[static_cast<std::size_t>(c)].reset();
        }
        frames.push_back(frame);
    }
    Motion out = motion;
    // Later frames move by the pasted length, 25 in the example, so 50 becomes 75 and the step
    // into it still lasts 30.
    ShiftFrom(out, at, clock - motion.frames[at - 1].time);
    out.frames.insert(out.frames.begin() + static_cast<std::ptrdiff_t>(at), frames.begin(), frames.end());
    return out;
}

}  // namespace servoloom
