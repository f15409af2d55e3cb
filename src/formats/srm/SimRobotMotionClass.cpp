#include "formats/srm/SimRobotMotionClass.h"

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "formats/bas/RoboBasicProgram.h"

#include <algorithm>

namespace servoloom {

SimRobotMotionClass::SimRobotMotionClass() = default;

namespace {

// Calls `take` with each non-empty line of .srm bytes. Frame lines are
// ASCII; the bytes are taken as they are. Splitting at every CR and LF and
// skipping empty pieces reads any line end, as turning them all into CR LF
// first would, without copying the file.
template <typename Take>
void ForEachSrmLine(std::string_view bytes, Take&& take) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        if (end > start) take(bytes.substr(start, end - start));
        start = end + 1;
    }
}

std::size_t LineCount(std::string_view bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

}  // namespace

SimRobotMotionClass SimRobotMotionClass::FromSrmBytes(std::string_view bytes) {
    SimRobotMotionClass motion;
    motion.mMotion.reserve(LineCount(bytes));
    ForEachSrmLine(bytes, [&](std::string_view line) { motion.mMotion.emplace_back().SetSimRobotMotionData(line); });
    return motion;
}

void SimRobotMotionClass::WriteSrmClip(std::string_view bytes, const std::function<void(std::string_view)>& write) {
    // A clip statement needs only the frame before it, so two frames are
    // held instead of the motion: a frame takes some 200 bytes, a line as
    // short as "F" two.
    SimRobotFrameClass frames[2];
    std::size_t count = 0;
    ForEachSrmLine(bytes, [&](std::string_view line) {
        SimRobotFrameClass& frame = frames[count % 2];
        frame = SimRobotFrameClass();
        frame.SetSimRobotMotionData(line);
        if (count > 0) write(frame.GetRoboBasicMotionData(frames[(count - 1) % 2]));
        ++count;
    });
}

SimRobotMotionClass SimRobotMotionClass::FromText(std::string_view clipText) {
    SimRobotMotionClass motion;
    motion.SetRoboBasicMotionData(ArrangeRoboBasicData(ToUTF8(clipText)));
    return motion;
}

SimRobotMotionClass SimRobotMotionClass::FromClipBytes(std::string_view bytes) { return FromText(bytes); }

void SimRobotMotionClass::SetSimRobotMotionData(std::string_view text) {
    for (std::string_view line : Split(text, kCRLF)) {
        if (line.empty()) continue;
        SimRobotFrameClass& frame = mMotion.emplace_back();
        frame.SetSimRobotMotionData(line);
    }
}

std::string SimRobotMotionClass::GetSimRobotMotionData() const {
    std::string text;
    text.reserve(mMotion.size() * 360);
    for (const SimRobotFrameClass& frame : mMotion) frame.AppendSimRobotMotionData(text);
    return text;
}

std::string SimRobotMotionClass::GetRoboBasicMotionData() {
    std::string clip;
    clip.reserve(mMotion.size() * 120);
    for (std::size_t i = 1; i < mMotion.size(); ++i) clip += mMotion[i].GetRoboBasicMotionData(mMotion[i - 1]);
    return clip;
}

std::string SimRobotMotionClass::MakeRoboBasicProgram(std::string_view sourceName, std::string_view clip) {
    const std::string label = RemoveFirstNoCase(sourceName, ".srm");
    std::string program = servoloom::MakeRoboBasicProgram(sourceName, kSimRobotDirectionRows,
                                                          kSimRobotStandardPoseRows, label, clip);
    NormalizeLineEndsInPlace(program, kCRLF);
    return program;
}

}  // namespace servoloom
