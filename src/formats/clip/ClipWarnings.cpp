// What a user must be told about a roboBASIC clip or program as the clip
// reader takes it: every line is judged the way the reader reads it, so a
// warning names exactly what the conversion and the motion will do.

#include "formats/Motion.h"
#include "formats/Labels.h"
#include "formats/MotionStatements.h"

#include "core/Text.h"
#include "formats/srm/SimRobotTiming.h"

namespace servoloom {

using motion_detail::ReadStatement;
using motion_detail::Statement;
using motion_detail::StatementKind;
using motion_detail::TrimBlanks;

namespace {

constexpr int kMaxSpeed = 15;

// How many values the reader finds after the first comma of `rest`, what
// follows the head of a row of `expected` values.
std::size_t ValuesAfterFirstComma(std::string_view rest, std::size_t expected) {
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return 0;
    const std::string_view values = rest.substr(comma + 1);
    if (TrimBlanks(values).empty()) return 0;
    return motion_detail::ReadRowValues(values, expected).found;
}

}  // namespace

std::vector<Diagnostic> RoboBasicClipWarnings(std::string_view utf8Text, std::string_view fileName) {
    std::vector<Diagnostic> out;
    const std::string file(fileName);
    auto warn = [&](DiagCode code, int line, std::string_view detail) {
        out.push_back(Diagnostic{code, Severity::Warning, file, line, std::string(detail)});
    };
    int line = 0;
    ForEachLine(utf8Text, [&](std::string_view raw) {
        ++line;
        const Statement statement = ReadStatement(raw);
        switch (statement.kind) {
        case StatementKind::Empty:
        case StatementKind::Wait:
        case StatementKind::Setup:
            return;
        case StatementKind::ControlFlow:
            warn(DiagCode::ControlFlowIgnored, line, statement.word);
            return;
        case StatementKind::Header:
        case StatementKind::Other:
            warn(DiagCode::StatementNotPlaced, line, statement.word);
            return;
        case StatementKind::Speed:
            if (!BeginsWithNumber(statement.rest)) {
                warn(DiagCode::SpeedFromVariable, line, TrimBlanks(statement.rest));
            } else if (ReadNumber(statement.rest) > kMaxSpeed) {
                warn(DiagCode::SpeedAboveFifteen, line, std::to_string(ToInt32(ReadNumber(statement.rest))));
            }
            return;
        case StatementKind::Pause: {
            // The reader takes DELAY and its value; a WAIT with a value (a
            // script's pause) is dropped like any WAIT.
            if (!EqualsNoCase(statement.word, "DELAY") || TrimBlanks(statement.rest).empty()) {
                warn(DiagCode::StatementNotPlaced, line, statement.word);
                return;
            }
            const double milliseconds = ReadNumber(statement.rest);
            if (DelayFrames(milliseconds) < 1.0) warn(DiagCode::DelayBelowOneFrame, line, TrimBlanks(statement.rest));
            return;
        }
        case StatementKind::Move: {
            std::size_t found = 0;
            std::size_t expected = 0;
            if (statement.headDigits == 24) {
                expected = 24;
                // "MOVE24 " becomes "MOVE G24,"; "MOVE24," stays and is no move.
                if (statement.compactHead) {
                    if (statement.rest.empty() || statement.rest.front() != ' ') {
                        warn(DiagCode::StatementNotPlaced, line, statement.word);
                        return;
                    }
                    // Appended, not `"," + std::string`: GCC 12 misreads that
                    // insert at the front as an overlapping copy (-Wrestrict).
                    std::string values = ",";
                    values += TrimBlanks(statement.rest);
                    found = ValuesAfterFirstComma(values, expected);
                } else {
                    found = ValuesAfterFirstComma(statement.rest, expected);
                }
            } else if (statement.group >= 0 && !statement.compactHead) {
                expected = 6;
                // The values follow "MOVE G6A,"; a blank in place of the comma
                // leaves the reader no values at all.
                const std::string_view rest = TrimBlanks(statement.rest);
                found = !rest.empty() && rest.front() == ',' ? ValuesAfterFirstComma(rest, expected) : 0;
            } else {
                warn(DiagCode::StatementNotPlaced, line, statement.word);
                return;
            }
            if (found != expected) {
                warn(DiagCode::MoveValueCount, line, std::to_string(found) + "/" + std::to_string(expected));
            }
            return;
        }
        }
    });
    if (!fileName.empty()) {
        if (std::optional<Diagnostic> warning = LabelWarning(LabelOfFileName(fileName))) {
            warn(DiagCode::NameNotALabel, 0, warning->detail);
        }
    }
    return out;
}

}  // namespace servoloom
