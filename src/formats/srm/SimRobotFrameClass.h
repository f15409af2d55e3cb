#pragma once

// One key frame of a SimROBOT motion: its time in frames (33 frames are one
// second), the body's pose and the 24 servo values in roboBASIC units. It
// reads and writes its own .srm line and turns the step from a previous
// frame into roboBASIC statements and back.

#include "formats/srm/SimRobotJoints.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace servoloom {

struct SimRobotVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

class SimRobotFrameClass {
public:
    // The standing pose at time 0 with the base name "Body".
    SimRobotFrameClass();

    // SPEED / MOVE G24 / WAIT, or DELAY for a frame that does not move,
    // ending in CR LF. Sets mMaxAngle to the largest servo step.
    std::string GetRoboBasicMotionData(const SimRobotFrameClass& previous);

    // Fills the frame from one .srm line. Missing values read as 0 (a joint
    // then stands at its offset); channels without a joint keep their values.
    void SetSimRobotMotionData(std::string_view line);

    // Fills the frame from one MOVE G24 or DELAY statement read after
    // `previous` at SPEED `speed`; any other line changes nothing.
    void SetRoboBasicMotionData(const SimRobotFrameClass& previous, std::string_view line, int speed);
    // The same for a MOVE G24 statement already read into its 24 values.
    void SetRoboBasicMove(const SimRobotFrameClass& previous, const std::array<std::int32_t, kServoCount>& motor,
                          int speed);

    // The frame's .srm line, ending in CR LF.
    std::string GetSimRobotMotionData() const;
    // The same line appended to `out`.
    void AppendSimRobotMotionData(std::string& out) const;

    // The parts of that line: " [ base pose ] " and the joints with ";" and CR LF.
    void AppendPosePart(std::string& out) const;
    void AppendJoints(std::string& out) const;

    double mFrame = 0.0;
    SimRobotVector mPosition;
    SimRobotVector mRotation;
    std::array<std::int32_t, kServoCount> mMotor{};
    std::string mBase;
    double mMaxAngle = 0.0;
};

// Writes the .srm lines of frames one after another, as
// AppendSimRobotMotionData does, formatting the pose part again only when
// it changes: every frame read from a clip has the same pose.
class SimRobotLineWriter {
public:
    void Append(const SimRobotFrameClass& frame, std::string& out);

private:
    bool mHasPose = false;
    std::string mBase;
    SimRobotVector mPosition;
    SimRobotVector mRotation;
    std::string mPoseText;
};

}  // namespace servoloom
