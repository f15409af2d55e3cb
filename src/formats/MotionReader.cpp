// Reading every format into one motion. Times come from the one timing
// model of the SimROBOT frames; clips and .srm lines are read by the
// SimROBOT reader itself, so a motion agrees with what the conversions make.

#include "formats/Format.h"
#include "formats/Labels.h"
#include "formats/NotAMotion.h"
#include "formats/Motion.h"
#include "formats/MotionStatements.h"

#include "core/Text.h"
#include "formats/rsf/Rs2PsClass.h"
#include "formats/rsf/ScriptHeaders.h"
#include "formats/clip/ClipEncoding.h"
#include "formats/srm/SimRobotJoints.h"
#include "formats/srm/SimRobotMotionClass.h"
#include "formats/srm/SimRobotTiming.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace servoloom {

using motion_detail::ReadStatement;
using motion_detail::Statement;
using motion_detail::StatementKind;

namespace {

// The SPEED in force before a clip or a script gives one.
constexpr int kStartingSpeed = 3;
constexpr int kMaxSpeed = 15;
constexpr double kScriptStartValue = 100.0;

std::string_view FileNameOnly(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && EqualsNoCase(text.substr(text.size() - end.size()), end);
}

// A roboScript file's second header line ends in 00 00 03 instead of a line
// end; the script reader turns the first into CR LF, and so does this one.
std::string ScriptText(std::string_view bytes) {
    std::string raw(bytes);
    ReplaceFirstInPlace(raw, kEndMark, kCRLF);
    return Rs2PsClass::ToUTF8(raw);
}

class DiagnosticSink {
public:
    DiagnosticSink(std::vector<Diagnostic>& out, std::string_view file) : mOut(out), mFile(file) {}
    void Warn(DiagCode code, int line, std::string detail = {}) {
        mOut.push_back(Diagnostic{code, Severity::Warning, mFile, line, std::move(detail)});
    }

private:
    std::vector<Diagnostic>& mOut;
    std::string mFile;
};

// The warnings a SPEED statement earns; its value, as the readers take it.
int CheckedSpeed(const Statement& statement, int line, DiagnosticSink& sink) {
    if (!BeginsWithNumber(statement.rest)) {
        sink.Warn(DiagCode::SpeedFromVariable, line, std::string(motion_detail::TrimBlanks(statement.rest)));
        return 0;
    }
    const std::int32_t speed = ToInt32(ReadNumber(statement.rest));
    if (speed > kMaxSpeed) sink.Warn(DiagCode::SpeedAboveFifteen, line, std::to_string(speed));
    return speed;
}

void CheckDelay(double milliseconds, int line, DiagnosticSink& sink) {
    if (DelayFrames(milliseconds) < 1.0) sink.Warn(DiagCode::DelayBelowOneFrame, line, FormatPlain(milliseconds));
}


void CheckCount(std::size_t found, std::size_t expected, int line, DiagnosticSink& sink) {
    if (found != expected) {
        sink.Warn(DiagCode::MoveValueCount, line, std::to_string(found) + "/" + std::to_string(expected));
    }
}

std::int64_t LargestStep(const std::array<std::optional<double>, kChannelCount>& a,
                         const std::array<std::optional<double>, kChannelCount>& b) {
    std::int64_t largest = 0;
    for (int c = 0; c < kChannelCount; ++c) {
        const std::int64_t from = b[c] ? ToInt32(*b[c]) : 0;
        const std::int64_t to = a[c] ? ToInt32(*a[c]) : 0;
        largest = std::max(largest, to > from ? to - from : from - to);
    }
    return largest;
}

// ---- scripts -----------------------------------------------------------

void ReadScript(std::string_view text, Motion& motion) {
    DiagnosticSink sink(motion.diagnostics, motion.name);
    MotionFrame start;
    start.values.fill(kScriptStartValue);
    motion.frames.push_back(start);
    int speed = kStartingSpeed;
    int line = 0;
    ForEachLine(text, [&](std::string_view raw) {
        ++line;
        const Statement statement = ReadStatement(raw);
        switch (statement.kind) {
        case StatementKind::Empty:
        case StatementKind::Header:
        case StatementKind::Wait:
        case StatementKind::Setup:
            return;
        case StatementKind::ControlFlow:
            sink.Warn(DiagCode::ControlFlowIgnored, line, std::string(statement.word));
            return;
        case StatementKind::Other:
            sink.Warn(DiagCode::StatementNotPlaced, line, std::string(statement.word));
            return;
        case StatementKind::Speed:
            speed = CheckedSpeed(statement, line, sink);
            return;
        case StatementKind::Pause: {
            if (!BeginsWithNumber(statement.rest)) {
                sink.Warn(DiagCode::StatementNotPlaced, line, std::string(statement.word));
                return;
            }
            const double milliseconds = ReadNumber(statement.rest);
            CheckDelay(milliseconds, line, sink);
            MotionFrame frame = motion.frames.back();
            frame.time += DelayFrames(milliseconds);
            frame.line = line;
            frame.speed = 0;
            motion.frames.push_back(frame);
            return;
        }
        case StatementKind::Move: {
            // "MOVE G24,100,..." and "MOVE24  100,...": the values follow the
            // head after blanks or one comma.
            std::string_view values = statement.rest;
            while (!values.empty() && (values.front() == ' ' || values.front() == '\t')) values.remove_prefix(1);
            if (!values.empty() && values.front() == ',') values.remove_prefix(1);
            const std::size_t expected = static_cast<std::size_t>(statement.headDigits);
            const motion_detail::RowValues row = motion_detail::ReadRowValues(values, expected);
            const int first = statement.group >= 0 ? statement.group * 6 : 0;
            CheckCount(row.found, expected, line, sink);
            MotionFrame frame = motion.frames.back();
            for (std::size_t i = 0; i < row.leading.size() && first + static_cast<int>(i) < kChannelCount; ++i) {
                const std::string_view field = motion_detail::TrimBlanks(row.leading[i]);
                // "?" and an empty value keep the servo where it is, as the
                // script conversions fill them with the value before.
                if (field.empty() || field == "?") continue;
                frame.values[static_cast<std::size_t>(first) + i] = ReadNumber(field);
            }
            frame.time += MoveFrames(LargestStep(frame.values, motion.frames.back().values), speed);
            frame.line = line;
            frame.speed = speed;
            motion.frames.push_back(frame);
            return;
        }
        }
    });
}

// ---- clips and programs ------------------------------------------------

void ReadClip(std::string_view bytes, Motion& motion) {
    const std::string text = DecodeClipText(bytes);
    std::vector<int> sourceLines;
    const std::string arranged = SimRobotMotionClass::ArrangeRoboBasicData(text, &sourceLines);
    SimRobotMotionClass clip;
    clip.SetRoboBasicMotionData(arranged);

    // The reader makes a frame of every MOVE G24 and DELAY line of the
    // rewritten clip and reads SPEED from the SPEED lines: walking the same
    // lines tells each frame's line, its SPEED and which values the clip
    // left empty.
    motion.frames.reserve(clip.mMotion.size());
    MotionFrame start;
    for (int c = 0; c < kChannelCount; ++c) start.values[c] = clip.mMotion.front().mMotor[c];
    motion.frames.push_back(start);
    int speed = kStartingSpeed;
    std::size_t piece = 0;
    for (std::string_view line : Split(arranged, kCRLF)) {
        const int source = piece < sourceLines.size() ? sourceLines[piece] : 0;
        ++piece;
        if (ContainsNoCase(line, "SPEED ")) {
            speed = ToInt32(ReadNumber(RemoveFirstNoCase(line, "SPEED ")));
            continue;
        }
        const bool move = ContainsNoCase(line, "MOVE G24");
        if (!move && !ContainsNoCase(line, "DELAY ")) continue;
        const std::size_t index = motion.frames.size();
        if (index >= clip.mMotion.size()) break;
        const SimRobotFrameClass& read = clip.mMotion[index];
        MotionFrame frame = motion.frames.back();
        frame.time = read.mFrame;
        frame.line = source;
        frame.speed = move ? speed : 0;
        if (move) {
            const std::vector<std::string_view> fields = Split(line, ',');
            for (int c = 0; c < kChannelCount; ++c) {
                const std::size_t field = static_cast<std::size_t>(c) + 1;
                const bool given = field < fields.size() && !fields[field].empty();
                frame.values[c] = given ? std::optional<double>(read.mMotor[c]) : std::nullopt;
            }
        }
        motion.frames.push_back(frame);
    }
    std::vector<Diagnostic> warnings = RoboBasicClipWarnings(text, motion.name);
    motion.diagnostics.insert(motion.diagnostics.end(), warnings.begin(), warnings.end());
}

// ---- .srm files --------------------------------------------------------

void ReadSimRobot(std::string_view bytes, Motion& motion) {
    std::array<bool, kChannelCount> hasJoint{};
    for (const SimRobotJoint& joint : kSimRobotJoints) hasJoint[joint.channel] = true;
    int line = 0;
    ForEachLine(bytes, [&](std::string_view text) {
        ++line;
        if (text.empty()) return;
        SimRobotFrameClass read;
        read.SetSimRobotMotionData(text);
        MotionFrame frame;
        frame.time = read.mFrame;
        frame.line = line;
        for (int c = 0; c < kChannelCount; ++c) {
            if (hasJoint[c]) frame.values[c] = read.mMotor[c];
        }
        motion.frames.push_back(frame);
    });
}

bool LooksLikeFrameLine(std::string_view text) {
    const std::string_view line = motion_detail::TrimBlanks(text.substr(0, text.find_first_of("\r\n")));
    return line.size() > 1 && (line.front() == 'F' || line.front() == 'f') &&
           BeginsWithNumber(line.substr(1)) && line.find('[') != std::string_view::npos;
}

}  // namespace

MotionFormat DetectMotionFormat(std::string_view bytes, std::string_view fileName) {
    // The header lines are ASCII, so they show in the raw bytes.
    const bool roboScript = ContainsNoCase(bytes, kRoboScriptHeader1) && ContainsNoCase(bytes, kRoboScriptHeader2);
    if (roboScript) return MotionFormat::RoboScript;
    const bool simulator = ContainsNoCase(bytes, kSimulatorHeader1) && ContainsNoCase(bytes, kSimulatorHeader2);
    if (simulator) return MotionFormat::ProgramSimulator;

    const std::string_view name = FileNameOnly(fileName);
    if (EndsWithNoCase(name, ".srm")) return MotionFormat::SimRobot;
    if (EndsWithNoCase(name, ".bas")) return MotionFormat::RoboBasicProgram;

    std::size_t start = bytes.find_first_not_of(" \t\r\n");
    if (start != std::string_view::npos && LooksLikeFrameLine(bytes.substr(start))) return MotionFormat::SimRobot;

    bool statements = false;
    bool controlFlow = false;
    ForEachLine(bytes, [&](std::string_view line) {
        const Statement statement = ReadStatement(line);
        statements = statements || statement.kind == StatementKind::Move || statement.kind == StatementKind::Speed ||
                     statement.kind == StatementKind::Pause;
        controlFlow = controlFlow || (statement.kind == StatementKind::ControlFlow && EqualsNoCase(statement.word, "GOSUB"));
    });
    if (controlFlow) return MotionFormat::RoboBasicProgram;
    if (statements) return MotionFormat::RoboBasicClip;
    return DetectRegisteredFormat(bytes, fileName);
}

Motion ReadMotion(std::string_view bytes, std::string_view fileName) {
    Motion motion;
    motion.name = std::string(FileNameOnly(fileName));
    motion.format = DetectMotionFormat(bytes, fileName);
    const std::string file(fileName);
    if (bytes.empty()) {
        motion.format = MotionFormat::Unknown;
        motion.diagnostics.push_back(Diagnostic{DiagCode::EmptyText, Severity::Error, file, 0, {}});
        return motion;
    }
    if (IsNotAMotion(bytes, fileName)) {
        motion.format = MotionFormat::Unknown;
        motion.diagnostics.push_back(Diagnostic{DiagCode::NotAMotion, Severity::Error, file, 0, {}});
        return motion;
    }
    if (const FormatRow* row = FormatRowOf(motion.format); row && row->read) {
        Motion read = row->read(bytes, fileName);
        read.format = motion.format;
        read.name = motion.name;
        for (Diagnostic& d : read.diagnostics) d.file = file;
        return read;
    }
    switch (motion.format) {
    case MotionFormat::RoboScript:
    case MotionFormat::ProgramSimulator:
        ReadScript(ScriptText(bytes), motion);
        break;
    case MotionFormat::RoboBasicClip:
    case MotionFormat::RoboBasicProgram:
        ReadClip(bytes, motion);
        break;
    case MotionFormat::SimRobot:
        ReadSimRobot(bytes, motion);
        break;
    case MotionFormat::Unknown:
        // Read as a clip, as the clip conversion would: every line that is
        // not placed says so.
        ReadClip(bytes, motion);
        break;
    }
    if (motion.format != MotionFormat::RoboBasicClip && motion.format != MotionFormat::RoboBasicProgram &&
        motion.format != MotionFormat::Unknown && !motion.name.empty()) {
        if (std::optional<Diagnostic> warning = LabelWarning(LabelOfFileName(motion.name))) {
            motion.diagnostics.push_back(*warning);
        }
    }
    for (Diagnostic& d : motion.diagnostics) d.file = file;
    return motion;
}

// ---- names -------------------------------------------------------------

std::string_view FormatName(MotionFormat format) {
    const FormatRow* row = FormatRowOf(format);
    return row ? row->name : "unknown";
}

std::string_view FormatWord(MotionFormat format) {
    const FormatRow* row = FormatRowOf(format);
    return row ? row->word : "unknown";
}

std::string ChannelName(int channel) {
    for (const SimRobotJoint& joint : kSimRobotJoints) {
        if (joint.channel == channel) return std::string(joint.name);
    }
    if (channel < 0 || channel >= kChannelCount) return std::to_string(channel);
    std::string name = "G6";
    name += static_cast<char>('A' + channel / 6);
    name += '-';
    name += static_cast<char>('1' + channel % 6);
    return name;
}

int ChannelOfName(std::string_view name) {
    for (int c = 0; c < kChannelCount; ++c) {
        if (EqualsNoCase(name, ChannelName(c)) || name == std::to_string(c)) return c;
    }
    return -1;
}

}  // namespace servoloom
