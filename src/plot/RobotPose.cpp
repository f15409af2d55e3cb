#include "plot/RobotPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace servoloom {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Down, swung forward by `pitch` and then out to the side by `roll`
// (degrees), for the robot's left side.
Point3 Direction(double pitch, double roll) {
    const double p = pitch * kDegree;
    const double r = roll * kDegree;
    const double y = -std::cos(p);
    const double z = std::sin(p);
    return {-y * std::sin(r), y * std::cos(r), z};
}

// The arm's order is the other way round: out to the side by `lift`, then
// the whole arm swung forward by the shoulder's `pitch`.
Point3 ArmDirection(double pitch, double lift) {
    const double p = pitch * kDegree;
    const double r = lift * kDegree;
    return {std::sin(r), -std::cos(r) * std::cos(p), std::cos(r) * std::sin(p)};
}

Point3 Along(const Point3& from, const Point3& direction, double length) {
    return {from.x + direction.x * length, from.y + direction.y * length, from.z + direction.z * length};
}

Point3 Mirrored(const Point3& p, bool left) { return left ? p : Point3{-p.x, p.y, p.z}; }

// Both script dialects write the standard pose with the right arm and the
// right hip's pitch the other way round (examples/walk.rsf, bow.rsf).
constexpr int kScriptReflected[] = {12, 13, 14, 21};

}  // namespace

std::bitset<kChannelCount> ReflectedChannels(MotionFormat format) {
    std::bitset<kChannelCount> reflected;
    if (format != MotionFormat::RoboScript && format != MotionFormat::ProgramSimulator) return reflected;
    for (int channel : kScriptReflected) reflected.set(static_cast<std::size_t>(channel));
    return reflected;
}

ServoValues ToClipDirections(const ServoValues& values, MotionFormat format) {
    const std::bitset<kChannelCount> reflected = ReflectedChannels(format);
    ServoValues out = values;
    for (std::size_t c = 0; c < kChannelCount; ++c) {
        if (reflected[c]) out[c] = 200.0 - values[c];
    }
    return out;
}

FigurePose PoseFigure(const ServoValues& values) {
    using namespace figure;
    const ServoValues& standard = StandardPose();
    FigurePose pose;
    // Leg channels from the ankle up (roll, pitch, knee, hip pitch, hip
    // roll) and arm channels from the shoulder down, per side.
    struct Side {
        bool left;
        int leg;  // first leg channel
        int arm;  // first arm channel
    };
    const Side sides[] = {{false, 18, 12}, {true, 0, 6}};
    double lowest = 0.0;
    bool first = true;
    for (const Side& side : sides) {
        const auto v = [&](int channel) { return values[static_cast<std::size_t>(channel)]; };
        const auto d = [&](int channel) {
            return values[static_cast<std::size_t>(channel)] - standard[static_cast<std::size_t>(channel)];
        };
        // The leg, measured from the standard pose, which stands straight.
        const double hipRoll = d(side.leg + 4);
        const double thighPitch = d(side.leg + 3);
        const double shinPitch = thighPitch + d(side.leg + 2);
        const double footPitch = shinPitch + d(side.leg + 1);
        const Point3 hip = Mirrored({kHipHalfWidth, 0.0, 0.0}, side.left);
        const Point3 knee = Along(hip, Mirrored(Direction(thighPitch, hipRoll), side.left), kThigh);
        const Point3 ankle = Along(knee, Mirrored(Direction(shinPitch, hipRoll), side.left), kShin);
        // The foot points forward from under the ankle, tilted by its pitch.
        const Point3 sole = Along(ankle, Mirrored(Direction(0.0, hipRoll), side.left), kAnkleHeight);
        const double f = footPitch * kDegree;
        const Point3 toe{sole.x, sole.y + std::sin(f) * kFootLength * 0.6, sole.z + std::cos(f) * kFootLength * 0.6};
        const Point3 heel{sole.x, sole.y - std::sin(f) * kFootLength * 0.4, sole.z - std::cos(f) * kFootLength * 0.4};
        pose.limbs.push_back({LimbPart::Thigh, side.left, hip, knee, 30.0});
        pose.limbs.push_back({LimbPart::Shin, side.left, knee, ankle, 30.0});
        pose.limbs.push_back({LimbPart::Foot, side.left, heel, toe, 20.0});
        pose.footTilt[side.left ? 1 : 0] = d(side.leg);
        for (double y : {sole.y, toe.y, heel.y}) {
            lowest = first ? y : std::min(lowest, y);
            first = false;
        }

        // The arm: shoulder pitch swings it forward, the upper arm's roll
        // lifts it sideways (at 100 it points straight out, at 10 down) and
        // the elbow bends the forearm in the same plane; the standard pose
        // hangs the forearm straight down.
        const double pitch = v(side.arm) - 100.0;
        const double lift = v(side.arm + 1) - 10.0;
        const double bend = v(side.arm + 2) - 100.0;
        const Point3 shoulder = Mirrored({kShoulderHalfWidth, kShoulderHeight, 0.0}, side.left);
        const Point3 elbow = Along(shoulder, Mirrored(ArmDirection(pitch, lift), side.left), kUpperArm);
        const Point3 hand = Along(elbow, Mirrored(ArmDirection(pitch, lift + bend), side.left), kForearm);
        pose.limbs.push_back({LimbPart::UpperArm, side.left, shoulder, elbow, 16.0});
        pose.limbs.push_back({LimbPart::Forearm, side.left, elbow, hand, 16.0});
    }
    // Stand the lower foot on the ground: a crouch lowers the whole body.
    for (Limb& limb : pose.limbs) {
        limb.from.y -= lowest;
        limb.to.y -= lowest;
    }
    pose.hips = {0.0, -lowest, 0.0};
    return pose;
}

}  // namespace servoloom
