#include "formats/srm/SimRobotFrameClass.h"

#include "core/Text.h"
#include "formats/LeadingFields.h"

#include <charconv>

namespace servoloom {

namespace {

// The first occurrence of `key`. A key that begins with its separating
// comma is searched by its name, so a run of commas costs no more than
// any other text.
std::size_t FindKey(std::string_view text, std::string_view key) {
    if (key.empty() || key.front() != ',') return text.find(key);
    const std::string_view name = key.substr(1);
    for (std::size_t from = 1; from <= text.size();) {
        const std::size_t at = text.find(name, from);
        if (at == std::string_view::npos) return at;
        if (text[at - 1] == ',') return at - 1;
        from = at + 1;
    }
    return std::string_view::npos;
}

// The text after the first `key` up to the next `end` (or to the end of
// `text` when none follows); empty when `key` does not occur.
std::string_view FieldAfter(std::string_view text, std::string_view key, char end) {
    const std::size_t at = FindKey(text, key);
    if (at == std::string_view::npos) return {};
    std::string_view rest = text.substr(at + key.size());
    return rest.substr(0, rest.find(end));
}

// The bracketed pose part: after the first "[", up to the first "]" after
// it, or to the end of the line when no "]" follows.
std::string_view PosePart(std::string_view line) {
    const std::size_t open = line.find('[');
    if (open == std::string_view::npos) return {};
    std::string_view rest = line.substr(open + 1);
    return rest.substr(0, rest.find(']'));
}

// The base name: the second field of the pose part split at every blank.
std::string_view BaseName(std::string_view pose) {
    const std::size_t first = pose.find(' ');
    if (first == std::string_view::npos) return {};
    std::string_view rest = pose.substr(first + 1);
    return rest.substr(0, rest.find(' '));
}

double PoseValue(std::string_view pose, std::string_view key) { return ReadNumber(FieldAfter(pose, key, ',')); }

}  // namespace

SimRobotFrameClass::SimRobotFrameClass()
    : mPosition{0.0, 7.657, 0.057}, mRotation{-90.0, -0.055, 90.0}, mBase("Body") {
    for (int c = 0; c < kServoCount; ++c) mMotor[c] = kSimRobotDefaultServos[c];
}

void SimRobotFrameClass::SetSimRobotMotionData(std::string_view line) {
    mFrame = ReadNumberWithoutFirst(line.substr(0, line.find(' ')), "F");

    const std::string_view pose = PosePart(line);
    mBase = std::string(BaseName(pose));
    mPosition = {PoseValue(pose, "px="), PoseValue(pose, "py="), PoseValue(pose, "pz=")};
    mRotation = {PoseValue(pose, "rx="), PoseValue(pose, "ry="), PoseValue(pose, "rz=")};

    for (const SimRobotJoint& joint : kSimRobotJoints) {
        // The last joint of a line ends with ";" rather than a comma.
        const char end = joint.name == "RArm" ? ';' : ',';
        const double angle = ReadNumber(FieldAfter(line, joint.key, end));
        mMotor[joint.channel] = ToInt32(angle + joint.offset);
    }
}

std::string SimRobotFrameClass::GetSimRobotMotionData() const {
    std::string line;
    AppendSimRobotMotionData(line);
    return line;
}

void SimRobotFrameClass::AppendPosePart(std::string& s) const {
    auto pose = [&s](std::string_view key, double value) {
        s += key;
        s += FormatFixed3(value);
    };
    s += " [ ";
    s += mBase;
    pose(" px=", mPosition.x);
    pose(", py=", mPosition.y);
    pose(", pz=", mPosition.z);
    pose(", rx=", mRotation.x);
    pose(", ry=", mRotation.y);
    pose(", rz=", mRotation.z);
    s += " ] ";
}

void SimRobotFrameClass::AppendJoints(std::string& s) const {
    bool first = true;
    for (const SimRobotJoint& joint : kSimRobotJoints) {
        if (!first) s += ',';
        first = false;
        s += joint.name;
        s += '=';
        // A whole angle, so its three decimals are zeros: the integer
        // formatter gives the digits at a fraction of the cost. In 64 bits,
        // so that a saturated servo value minus its offset does not wrap.
        const std::int64_t angle = std::int64_t{mMotor[joint.channel]} - joint.offset;
        std::array<char, 24> digits;  // written before it is read
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), angle);
        s.append(digits.data(), written.ptr);
        s += ".000";
    }
    s += ";\r\n";
}

void SimRobotFrameClass::AppendSimRobotMotionData(std::string& s) const {
    s += 'F';
    s += FormatPlain(mFrame);
    AppendPosePart(s);
    AppendJoints(s);
}

namespace {

bool SameVector(const SimRobotVector& a, const SimRobotVector& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

void SimRobotLineWriter::Append(const SimRobotFrameClass& frame, std::string& out) {
    // Equal values format alike (0 and -0 both as "0.000"); NaN equals
    // nothing and is formatted afresh.
    if (!mHasPose || frame.mBase != mBase || !SameVector(frame.mPosition, mPosition) ||
        !SameVector(frame.mRotation, mRotation)) {
        mBase = frame.mBase;
        mPosition = frame.mPosition;
        mRotation = frame.mRotation;
        mPoseText.clear();
        frame.AppendPosePart(mPoseText);
        mHasPose = true;
    }
    out += 'F';
    out += FormatPlain(frame.mFrame);
    out += mPoseText;
    frame.AppendJoints(out);
}

}  // namespace servoloom
