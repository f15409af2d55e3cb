#include "motion/Edits.h"

#include "core/Text.h"
#include "motion/Export.h"

#include <cmath>

namespace servoloom {

namespace {

constexpr int kGroupSize = 6;
constexpr double kMiddle = 100.0;

// Group A pairs with D and B with C, position by position.
constexpr int PartnerOf(int channel) {
    const int group = channel / kGroupSize;
    return (3 - group) * kGroupSize + channel % kGroupSize;
}

// Whether the first frame is the pose a format starts from rather than a
// statement of the file.
bool StartsFromFixedPose(const Motion& motion) { return !motion.frames.empty() && motion.frames.front().line == 0; }

}  // namespace

bool IsValidTimeScale(double ratio) { return ratio >= kMinTimeScale && ratio <= kMaxTimeScale; }

MirrorTable MirrorTableForDirections(const MotorSwitches& directions) {
    MirrorTable table{};
    for (int c = 0; c < kChannelCount; ++c) {
        const int partner = PartnerOf(c);
        table[c] = MirrorRule{partner, directions[c] == directions[partner], kMiddle};
    }
    return table;
}

MirrorTable DefaultMirrorTable(MotionFormat format) {
    // Preset 11: the simulator's bits, all on; preset 10: roboBASIC's default.
    const int preset = format == MotionFormat::ProgramSimulator ? 11 : 10;
    return MirrorTableForDirections(MotorPreset(preset).value_or(MotorSwitches{}));
}

MirrorTable MirrorTableFor(const Profile& profile, MotionFormat format) {
    return profile.mirror ? *profile.mirror : DefaultMirrorTable(format);
}

Motion Mirror(const Motion& motion, const MirrorTable& table) {
    Motion out = motion;
    for (std::size_t i = 0; i < motion.frames.size(); ++i) {
        const auto& from = motion.frames[i].values;
        auto& to = out.frames[i].values;
        for (int c = 0; c < kChannelCount; ++c) {
            const MirrorRule& rule = table[c];
            const int partner = rule.partner >= 0 && rule.partner < kChannelCount ? rule.partner : c;
            to[c] = from[partner];
            if (to[c] && rule.reflect) to[c] = 2.0 * rule.zero - *to[c];
        }
    }
    return out;
}

Motion Reverse(const Motion& motion) {
    Motion out = motion;
    const std::size_t n = motion.frames.size();
    // A fixed starting pose stays where it is; the frames after it turn round.
    const std::size_t first = StartsFromFixedPose(motion) ? 1 : 0;
    if (n < first + 2) return out;

    const auto& in = motion.frames;
    // Timed from the start of the reversed part, so a fixed starting pose
    // keeps the old first step's duration, and reversing twice restores
    // whole-frame times exactly.
    const double start = in[first].time;
    const double last = in[n - 1].time;
    for (std::size_t k = first; k < n; ++k) {
        const MotionFrame& source = in[n - 1 - (k - first)];
        MotionFrame& frame = out.frames[k];
        frame.values = source.values;
        frame.line = source.line;
        frame.time = start + (last - source.time);
        // The step into frame k is the old step out of its source frame.
        frame.speed = k == first ? in[first].speed : in[n - (k - first)].speed;
    }
    return out;
}

Motion TimeScale(const Motion& motion, double ratio) {
    if (!IsValidTimeScale(ratio) || ratio == 1.0 || motion.frames.empty()) return motion;
    Motion out = motion;
    const double origin = motion.frames.front().time;
    for (MotionFrame& frame : out.frames) frame.time = origin + (frame.time - origin) * ratio;

    // The SPEED each step gets is the one an export writes for it.
    SimRobotMotionClass timed = ToSimRobotMotion(out, StartPose(out.format));
    for (std::size_t k = 1; k < out.frames.size(); ++k) {
        const std::string statements = timed.mMotion[k].GetRoboBasicMotionData(timed.mMotion[k - 1]);
        constexpr std::string_view kSpeed = "SPEED ";
        out.frames[k].speed =
            statements.starts_with(kSpeed) ? ToInt32(ReadNumber(std::string_view(statements).substr(kSpeed.size()))) : 0;
    }
    return out;
}

Motion ApplyEdits(const Motion& motion, const MotionEdits& edits, const Profile& profile) {
    Motion out = edits.mirror ? Mirror(motion, MirrorTableFor(profile, motion.format)) : motion;
    if (edits.reverse) out = Reverse(out);
    if (edits.timeScale != 1.0) out = TimeScale(out, edits.timeScale);
    return out;
}

}  // namespace servoloom
