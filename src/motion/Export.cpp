#include "motion/Export.h"

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "formats/bas/RoboBasicProgram.h"
#include "formats/rsf/ScriptHeaders.h"
#include "formats/srm/SimRobotTiming.h"

#include <cmath>

namespace servoloom {

namespace {


// ExportMotion writes the five built-in formats, the first rows of the table.
constexpr std::size_t kWrittenFormats = 5;

constexpr std::array<std::string_view, 4> kKnownExtensions{".rsf", ".srm", ".bas", ".txt"};

constexpr std::string_view kMoveHead = "MOVE G24";
constexpr std::string_view kDelayHead = "DELAY ";
constexpr std::string_view kSpeedHead = "SPEED ";

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && EqualsNoCase(text.substr(text.size() - ending.size()), ending);
}

// The steps that take the robot through the motion, as roboBASIC clip text:
// from the format's starting pose to the first frame when they differ, then
// from each frame to the next. A move keeps the SPEED its frame was read
// with while that SPEED still takes the step's time (the motion was not
// retimed), so a script exported to itself keeps its SPEED values; other
// moves get the SPEED of the writing formula.
std::string ClipOf(const Motion& motion, MotionFormat to) {
    const auto start = StartPose(to);
    SimRobotMotionClass frames = ToSimRobotMotion(motion, start);
    if (frames.mMotion.empty()) return {};
    std::vector<int> speeds;
    speeds.reserve(motion.frames.size() + 1);
    if (frames.mMotion.front().mMotor != start) {
        SimRobotFrameClass first;
        first.mFrame = 0.0;
        first.mMotor = start;
        frames.mMotion.insert(frames.mMotion.begin(), first);
        speeds.push_back(0);
    }
    for (const MotionFrame& frame : motion.frames) speeds.push_back(frame.speed);

    std::string clip;
    ReserveText(clip, frames.mMotion.size() * 120);
    for (std::size_t k = 1; k < frames.mMotion.size(); ++k) {
        SimRobotFrameClass& frame = frames.mMotion[k];
        const std::string step = frame.GetRoboBasicMotionData(frames.mMotion[k - 1]);
        const int speed = speeds[k];
        const double interval = frame.mFrame - frames.mMotion[k - 1].mFrame;
        const bool keep = step.starts_with(kSpeedHead) && speed >= 1 && speed <= 15 &&
                          MoveFrames(static_cast<std::int64_t>(frame.mMaxAngle), speed) == interval;
        if (keep) {
            clip += kSpeedHead;
            clip += std::to_string(speed);
            clip += step.substr(step.find('\r'));
        } else {
            clip += step;
        }
    }
    return clip;
}

// Appends `value` right-aligned in five characters and a comma.
void AppendRoboScriptValue(std::string& out, std::string_view value) {
    if (value.size() < 5) out.append(5 - value.size(), ' ');
    out += value;
    out += ',';
}

// The clip's steps in script statements, each line followed by `eol`: SPEED
// as it is, MOVE G24 in the dialect's form, WAIT dropped (a script's move
// waits by itself), DELAY as the dialect's pause.
std::string ScriptBody(std::string_view clip, bool roboScript, std::string_view eol) {
    std::string out;
    ReserveText(out, clip.size() + clip.size() / 2);
    ForEachLine(clip, [&](std::string_view line) {
        if (line.empty() || line == "WAIT") return;
        if (line.starts_with(kMoveHead)) {
            if (roboScript) {
                out += "MOVE24";
                for (std::string_view value : Split(line.substr(kMoveHead.size() + 1), ',')) {
                    AppendRoboScriptValue(out, value);
                }
            } else {
                out += line;
                out += ',';
            }
        } else if (line.starts_with(kDelayHead)) {
            out += roboScript ? kDelayHead : std::string_view("WAIT ");
            out += line.substr(kDelayHead.size());
        } else {
            out += line;  // SPEED
        }
        out += eol;
    });
    return out;
}

}  // namespace

std::span<const ExportFormat> ExportFormats() { return Formats().first(kWrittenFormats); }

const ExportFormat* FindExportFormat(std::string_view word) {
    for (const ExportFormat& format : ExportFormats()) {
        if (format.word == word) return &format;
    }
    return nullptr;
}

const ExportFormat* ExportFormatOf(MotionFormat format) {
    for (const ExportFormat& row : ExportFormats()) {
        if (row.format == format) return &row;
    }
    return nullptr;
}

std::string ExportName(std::string_view inputName, const MotionEdits& edits, MotionFormat to) {
    std::string name(inputName);
    for (std::string_view extension : kKnownExtensions) {
        if (EndsWithNoCase(name, extension)) {
            name.resize(name.size() - extension.size());
            break;
        }
    }
    if (edits.mirror) name += "_mirror";
    if (edits.reverse) name += "_reverse";
    if (edits.timeScale != 1.0) name += "_x" + FormatPlain(edits.timeScale);
    if (const ExportFormat* format = ExportFormatOf(to)) name += format->ending;
    return name;
}

std::array<std::int32_t, kChannelCount> StartPose(MotionFormat format) {
    std::array<std::int32_t, kChannelCount> pose{};
    const bool script = format == MotionFormat::RoboScript || format == MotionFormat::ProgramSimulator;
    for (int c = 0; c < kChannelCount; ++c) pose[c] = script ? 100 : kSimRobotDefaultServos[c];
    return pose;
}

SimRobotMotionClass ToSimRobotMotion(const Motion& motion, const std::array<std::int32_t, kChannelCount>& startPose) {
    SimRobotMotionClass out;
    out.mMotion.reserve(motion.frames.size());
    std::array<std::int32_t, kChannelCount> last = startPose;
    for (std::size_t i = 0; i < motion.frames.size(); ++i) {
        const MotionFrame& source = motion.frames[i];
        SimRobotFrameClass& frame = out.mMotion.emplace_back();
        frame.mFrame = source.time;
        if (i == 0 && source.line == 0) {
            frame.mMotor = startPose;
            continue;
        }
        for (int c = 0; c < kChannelCount; ++c) {
            // ToInt32 saturates and reads NaN as 0, so any double is safe.
            if (source.values[c]) last[c] = ToInt32(std::round(*source.values[c]));
            frame.mMotor[c] = last[c];
        }
    }
    return out;
}

std::string ExportMotion(const Motion& motion, MotionFormat to, std::string_view outputName) {
    switch (to) {
    case MotionFormat::RoboScript: {
        std::string head = std::string(kRoboScriptHeader1) + "\r\n" + std::string(kRoboScriptHeader2);
        // Appended piece by piece: GCC 12 misreads `"'" + std::string` (an
        // insert at the front) as an overlapping copy and warns (-Wrestrict).
        std::string body = "'";
        body += RoboBasicNameText(outputName);
        body += '\r';
        body += ScriptBody(ClipOf(motion, to), true, kCR);
        // The end mark is no text: it goes in as bytes between the two pieces.
        return Utf8ToSjis(head) + std::string(kEndMark) + Utf8ToSjis(body);
    }
    case MotionFormat::ProgramSimulator: {
        const std::string text = std::string(kSimulatorHeader1) + "\r\n" + std::string(kSimulatorHeader2) + "\r\n" +
                                 ScriptBody(ClipOf(motion, to), false, kCRLF);
        return Utf8ToSjis(text);
    }
    case MotionFormat::RoboBasicClip:
        return Utf8ToSjis(ClipOf(motion, to));
    case MotionFormat::RoboBasicProgram: {
        const std::string label = RemoveFirstNoCase(outputName, ".bas");
        const std::string_view source = motion.name.empty() ? outputName : std::string_view(motion.name);
        const std::string program = MakeRoboBasicProgram(source, kSimRobotDirectionRows, kSimRobotStandardPoseRows,
                                                         label, ClipOf(motion, to));
        return Utf8ToSjis(NormalizeLineEnds(program, kCRLF));
    }
    case MotionFormat::SimRobot:
        return Utf8ToSjis(ToSimRobotMotion(motion, StartPose(to)).GetSimRobotMotionData());
    case MotionFormat::Unknown:
        break;
    }
    return {};
}

}  // namespace servoloom
