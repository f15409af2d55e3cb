#include "formats/rsf/ScriptMotion.h"

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "formats/Labels.h"
#include "formats/MotionStatements.h"
#include "formats/MotionSteps.h"
#include "formats/rsf/Rs2PsClass.h"
#include "formats/rsf/ScriptHeaders.h"
#include "formats/srm/SimRobotTiming.h"

#include <algorithm>
#include <cstdint>

namespace servoloom {

using motion_detail::ReadStatement;
using motion_detail::Statement;
using motion_detail::StatementKind;

namespace {

// The SPEED in force before a script gives one.
constexpr int kStartingSpeed = 3;
constexpr int kMaxSpeed = 15;
constexpr double kScriptStartValue = 100.0;

constexpr std::string_view kMoveHead = "MOVE G24";
constexpr std::string_view kDelayHead = "DELAY ";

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

// Appends `value` right-aligned in five characters and a comma. A wider
// value still gets a blank before it: glued to "MOVE24" it would read as
// another statement.
void AppendRoboScriptValue(std::string& out, std::string_view value) {
    out.append(value.size() < 5 ? 5 - value.size() : 1, ' ');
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

bool HasRoboScriptHeaders(std::string_view bytes) {
    return ContainsNoCase(bytes, kRoboScriptHeader1) && ContainsNoCase(bytes, kRoboScriptHeader2);
}

bool HasSimulatorHeaders(std::string_view bytes) {
    return ContainsNoCase(bytes, kSimulatorHeader1) && ContainsNoCase(bytes, kSimulatorHeader2);
}

Motion ReadScriptMotion(std::string_view bytes, std::string_view fileName) {
    Motion motion;
    DiagnosticSink sink(motion.diagnostics, fileName);
    MotionFrame start;
    start.values.fill(kScriptStartValue);
    motion.frames.push_back(start);
    int speed = kStartingSpeed;
    int line = 0;
    ForEachLine(ScriptText(bytes), [&](std::string_view raw) {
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
            if (DelayFrames(milliseconds) < 1.0) {
                sink.Warn(DiagCode::DelayBelowOneFrame, line, FormatPlain(milliseconds));
            }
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
            if (row.found != expected) {
                sink.Warn(DiagCode::MoveValueCount, line, std::to_string(row.found) + "/" + std::to_string(expected));
            }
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
    return motion;
}

std::string WriteRoboScript(const Motion& motion, std::string_view outputName) {
    std::string head = std::string(kRoboScriptHeader1) + "\r\n" + std::string(kRoboScriptHeader2);
    // Appended piece by piece: GCC 12 misreads `"'" + std::string` (an
    // insert at the front) as an overlapping copy and warns (-Wrestrict).
    std::string body = "'";
    body += RoboBasicNameText(outputName);
    body += '\r';
    body += ScriptBody(ClipSteps(motion, MotionFormat::RoboScript), true, kCR);
    // The end mark is no text: it goes in as bytes between the two pieces.
    return Utf8ToSjis(head) + std::string(kEndMark) + Utf8ToSjis(body);
}

std::string WriteSimulatorScript(const Motion& motion, std::string_view) {
    const std::string text = std::string(kSimulatorHeader1) + "\r\n" + std::string(kSimulatorHeader2) + "\r\n" +
                             ScriptBody(ClipSteps(motion, MotionFormat::ProgramSimulator), false, kCRLF);
    return Utf8ToSjis(text);
}

}  // namespace servoloom
