/*
 * Recognises SimROBOT frame lines and converts between .srm bytes and a Motion. Reading parses
 * each line on its own through SimRobotFrameClass and keeps its time and joint values, dropping
 * the body pose. Writing builds the frames from the format's start pose and encodes their text as
 * Shift_JIS.
 */
#include "formats/srm/SimRobotMotion.h"

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "formats/MotionStatements.h"
#include "formats/MotionSteps.h"
#include "formats/srm/SimRobotFrameClass.h"
#include "formats/srm/SimRobotJoints.h"

namespace servoloom {

bool StartsWithFrameLine(std::string_view bytes) {
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return false;
    const std::string_view rest = bytes.substr(start);
    const std::string_view line = motion_detail::TrimBlanks(rest.substr(0, rest.find_first_of("\r\n")));
    // The size test comes first, so a lone "F" fails before its number is looked for.
    return line.size() > 1 && (line.front() == 'F' || line.front() == 'f') && BeginsWithNumber(line.substr(1)) &&
           line.find('[') != std::string_view::npos;
}

Motion ReadSimRobotMotion(std::string_view bytes, std::string_view) {
    Motion motion;
    std::array<bool, kChannelCount> hasJoint{};
    for (const SimRobotJoint& joint : kSimRobotJoints) hasJoint[joint.channel] = true;
    int line = 0;
    ForEachLine(bytes, [&](std::string_view text) {
        // Counted before the empty-line test, so frame.line stays the position in the file.
        ++line;
        if (text.empty()) return;
        SimRobotFrameClass read;
        read.SetSimRobotMotionData(text);
        MotionFrame frame;
        frame.time = read.mFrame;
        frame.line = line;
        for (int c = 0; c < kChannelCount; ++c) {
            // Channels such as 5 hold only the standing default here, which must not pass for a
            // value read from the line.
            if (hasJoint[c]) frame.values[c] = read.mMotor[c];
        }
        motion.frames.push_back(frame);
    });
    return motion;
}

std::string WriteSimRobot(const Motion& motion, std::string_view) {
    return Utf8ToSjis(ToSimRobotMotion(motion, StartPose(MotionFormat::SimRobot)).GetSimRobotMotionData());
}

}  // namespace servoloom
