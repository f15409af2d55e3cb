#pragma once

// The robot figure posed by servo values: a small model of the body with
// the joints of the joint table, turned by their angles, in three
// dimensions so that it can be seen from the front and from the side.
// Lengths are in the units of the main window's robot picture (280 x 480).

#include "plot/MotionTrack.h"

#include <array>
#include <bitset>
#include <vector>

namespace servoloom {

// x toward the robot's left, y up, z forward; the origin is on the ground
// under the middle of the hips.
struct Point3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

enum class LimbPart { UpperArm, Forearm, Thigh, Shin, Foot };

struct Limb {
    LimbPart part;
    bool left;  // the robot's left
    Point3 from;
    Point3 to;
    double width;
};

struct FigurePose {
    Point3 hips;       // middle of the hip joints; the trunk stands on it, upright
    std::vector<Limb> limbs;
    double footTilt[2] = {0.0, 0.0};  // ankle roll of the right [0] and left [1] foot, degrees
};

// The channels whose values a format writes the other way round (200 - v)
// from the roboBASIC clip and the .srm file, so that every format's
// standard pose stands the figure upright and symmetric. A conversion that
// inverts motors (kinds 0 and 1) therefore shows in the figure too.
std::bitset<kChannelCount> ReflectedChannels(MotionFormat format);
ServoValues ToClipDirections(const ServoValues& values, MotionFormat format);

// The figure for servo values in the clip's directions. The lower foot
// stands on the ground.
FigurePose PoseFigure(const ServoValues& values);

// Fixed measures of the trunk shared by the painter.
namespace figure {
inline constexpr double kHipHalfWidth = 40.0;
inline constexpr double kShoulderHalfWidth = 54.0;
inline constexpr double kShoulderHeight = 112.0;  // above the hips
inline constexpr double kUpperArm = 64.0;
inline constexpr double kForearm = 58.0;
inline constexpr double kThigh = 100.0;
inline constexpr double kShin = 100.0;
inline constexpr double kAnkleHeight = 24.0;  // ankle joint above the sole
inline constexpr double kFootLength = 64.0;
}  // namespace figure

}  // namespace servoloom
