/*
 * Turns a diagnostic into finished English and supplies the severity of its code. A constant
 * table, checked at compile time, holds one row per code; WordingOf finds the row by the code's
 * number, and SeverityOf and WordingFor read from it. FillDiagnosticText puts a diagnostic's
 * values into the placeholders of a wording. DiagnosticEnglish runs it once for the wording and
 * again for each framing that applies, handing the text so far along as {message}. The functions
 * change no shared state, so they need no order of calls.
 */
#include "core/DiagnosticText.h"

#include "core/PathText.h"

#include <array>
#include <cstdlib>
#include <filesystem>

// lupdate collects the English below for the window's translations; the
// core itself has no toolkit, so the marker only hands its text on.
#define QT_TRANSLATE_NOOP(context, text) text

namespace servoloom {

namespace {

// A new row goes at the position its code has in DiagCode. The last field is the wording for a
// diagnostic without a detail; where it is nullptr, the first wording is used in both cases. The
// context is written out in each row because lupdate reads it from the source text, and it has to
// stay equal to kDiagnosticContext for the window to find the translations.
constexpr std::array kWordings{
    // Script documents.
    DiagnosticWording{DiagCode::NotRoboScript, Severity::Error, QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not a roboScript script"), nullptr},
    DiagnosticWording{DiagCode::NotProgramSimulator, Severity::Error, QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not a Programming Simulator script"),
                      nullptr},
    DiagnosticWording{DiagCode::NotScript, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "neither a roboScript nor a Programming Simulator script"), nullptr},
    DiagnosticWording{DiagCode::EmptyText, Severity::Error, QT_TRANSLATE_NOOP("servoloom::Diagnostic", "nothing to convert: the text is empty"), nullptr},
    // Inputs.
    DiagnosticWording{DiagCode::CannotRead, Severity::Error, QT_TRANSLATE_NOOP("servoloom::Diagnostic", "cannot be read: {detail}"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "cannot be read")},
    DiagnosticWording{DiagCode::NotRegularFile, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not a regular file (only regular files are read)"), nullptr},
    DiagnosticWording{DiagCode::InputTooLarge, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "larger than the input size limit of {detail} bytes (see --max-input-size)"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "larger than the input size limit (see --max-input-size)")},
    DiagnosticWording{DiagCode::OutOfMemory, Severity::Error, QT_TRANSLATE_NOOP("servoloom::Diagnostic", "does not fit in memory"), nullptr},
    DiagnosticWording{DiagCode::NoSuchInput, Severity::Error, QT_TRANSLATE_NOOP("servoloom::Diagnostic", "no such file or folder"), nullptr},
    DiagnosticWording{DiagCode::NotSimRobotName, Severity::Warning,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not a SimROBOT motion: the name lacks \".srm\""), nullptr},
    DiagnosticWording{DiagCode::EmptyClipboard, Severity::Error, QT_TRANSLATE_NOOP("servoloom::Diagnostic", "no text to read"), nullptr},
    // Outputs.
    DiagnosticWording{DiagCode::CannotWrite, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not converted: {target} cannot be written: {detail}"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not converted: {target} cannot be written")},
    DiagnosticWording{DiagCode::TargetIsInput, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not converted: its output {detail} is an input of this run and is never overwritten"),
                      nullptr},
    DiagnosticWording{DiagCode::OutputCollision, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not converted: its output {target} is already the output of {detail}"), nullptr},
    DiagnosticWording{DiagCode::TargetNotRegularFile, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not converted: {target} is not a regular file and is never replaced"), nullptr},
    DiagnosticWording{DiagCode::TargetReadOnly, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not converted: {target} is read-only and is not replaced"), nullptr},
    DiagnosticWording{DiagCode::NoTarget, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "no destination for the output: give -o FILE or -o -"), nullptr},
    // Folder runs.
    DiagnosticWording{DiagCode::FolderUnreadable, Severity::Error, QT_TRANSLATE_NOOP("servoloom::Diagnostic", "the folder cannot be listed: {detail}"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "the folder cannot be listed")},
    DiagnosticWording{DiagCode::FolderEmpty, Severity::Warning,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "no entry whose name contains \".rsf\": nothing to convert"), nullptr},
    DiagnosticWording{DiagCode::FolderNotForKind, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not converted: {kind} does not convert the scripts of a folder"), nullptr},
    DiagnosticWording{DiagCode::EarlierOutput, Severity::Warning,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "named as an output of {kind}, which does not convert its own outputs again"),
                      nullptr},
    DiagnosticWording{DiagCode::Cancelled, Severity::Error, QT_TRANSLATE_NOOP("servoloom::Diagnostic", "not converted: the run was stopped"), nullptr},
    // Motions read from programs people wrote.
    DiagnosticWording{DiagCode::SpeedFromVariable, Severity::Warning,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "SPEED given by a variable ({detail}) is read as 0, the slowest speed"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "SPEED given by a variable is read as 0, the slowest speed")},
    DiagnosticWording{
        DiagCode::MoveValueCount, Severity::Warning,
        QT_TRANSLATE_NOOP("servoloom::Diagnostic", "MOVE row with {found} values where it has {expected} channels: every later channel may be shifted"),
        QT_TRANSLATE_NOOP("servoloom::Diagnostic", "MOVE row with another number of values than channels: every later channel may be shifted")},
    DiagnosticWording{
        DiagCode::ControlFlowIgnored, Severity::Warning,
        QT_TRANSLATE_NOOP("servoloom::Diagnostic", "{detail}: GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order"),
        QT_TRANSLATE_NOOP("servoloom::Diagnostic", "GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order")},
    DiagnosticWording{DiagCode::DelayBelowOneFrame, Severity::Warning,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "DELAY {detail} is shorter than one frame and vanishes"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "a DELAY shorter than one frame vanishes")},
    DiagnosticWording{DiagCode::SpeedAboveFifteen, Severity::Warning, QT_TRANSLATE_NOOP("servoloom::Diagnostic", "SPEED {detail} is above 15"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "a SPEED above 15")},
    DiagnosticWording{DiagCode::NameNotALabel, Severity::Warning,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "the file name makes the roboBASIC label \"{found}\", which is no valid label (a "
                                "letter, then letters, digits and _): it is written as \"{expected}\""),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "the file name makes no valid roboBASIC label (a letter, then letters, digits and _)")},
    DiagnosticWording{DiagCode::StatementNotPlaced, Severity::Warning,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "\"{detail}\" is not part of the motion: it is skipped"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "a statement that is not part of the motion is skipped")},
    DiagnosticWording{DiagCode::NotAMotion, Severity::Error,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic",
                                        "not a motion: no script, roboBASIC or .srm statement in it"),
                      nullptr},
    // Profiles.
    DiagnosticWording{DiagCode::ProfileLineMalformed, Severity::Warning,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "profile line not understood ({detail}): it is ignored"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "a profile line not understood is ignored")},
    DiagnosticWording{DiagCode::ProfileKeyUnknown, Severity::Warning,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "unknown profile key \"{detail}\": it is ignored"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "an unknown profile key is ignored")},
    DiagnosticWording{DiagCode::ProfileKeyRepeated, Severity::Warning,
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "profile key \"{found}\" is given again (first on line {expected}): the later value is used"),
                      QT_TRANSLATE_NOOP("servoloom::Diagnostic", "a profile key given again: the later value is used")},
};

// Framings are filled by the same function as the wordings: {line} comes from the diagnostic,
// {message} from the DiagnosticPlaces passed along.
constexpr const char* kLineFraming = QT_TRANSLATE_NOOP("servoloom::Diagnostic", "line {line}: {message}");
constexpr const char* kWarningFraming = QT_TRANSLATE_NOOP("servoloom::Diagnostic", "warning: {message}");
constexpr const char* kSkippedFraming = QT_TRANSLATE_NOOP("servoloom::Diagnostic", "skipped: {message}");

// The table is in the order of the codes, so a code finds its row by its
// number; checked once, here.
constexpr bool InCodeOrder() {
    for (std::size_t i = 0; i < kWordings.size(); ++i) {
        // NotRoboScript has the number 0 and must be in row 0, NotProgramSimulator 1 in row 1, and
        // so on; one row inserted or left out in the middle makes the next comparison fail.
        if (static_cast<std::size_t>(kWordings[i].code) != i) return false;
    }
    return true;
}
static_assert(InCodeOrder(), "one row per code, in the order of DiagCode");
// The order check alone would still pass with rows missing at the end, so the size is compared
// too. It is tied to the last enumerator: a code added after ProfileKeyRepeated has to be named
// here instead.
static_assert(kWordings.size() == static_cast<std::size_t>(DiagCode::ProfileKeyRepeated) + 1,
              "every code has its row");

std::string FileNameOf(const std::string& path) {
    if (path.empty()) return path;
    const std::string name = FileNameText(std::filesystem::path(path));
    // A path for which FileNameText gives nothing is kept whole, so the name is empty only when
    // the path is.
    return name.empty() ? path : name;
}

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run.
std::span<const DiagnosticWording> DiagnosticWordings() { return kWordings; }

const DiagnosticWording& WordingOf(DiagCode code) {
    // A negative code becomes a huge index in this unsigned cast, so the single comparison below
    // catches values outside the enumeration at both ends.
    const auto index = static_cast<std::size_t>(code);
    if (index >= kWordings.size()) std::abort();  // a DiagCode outside the enumeration
    return kWordings[index];
}

// MakeDiagnostic(code) takes its severity from here. A diagnostic made with an explicit severity
// keeps its own, which may differ from the row's.
Severity SeverityOf(DiagCode code) { return WordingOf(code).severity; }

const char* WordingFor(const Diagnostic& diagnostic) {
    const DiagnosticWording& row = WordingOf(diagnostic.code);
    // CannotRead without a detail gives "cannot be read", not a sentence that breaks off after its
    // colon. A row without a bare wording falls back to its text, whose {detail} is then filled
    // with nothing.
    return diagnostic.detail.empty() && row.bare != nullptr ? row.bare : row.text;
}

const char* LineFraming() { return kLineFraming; }
const char* WarningFraming() { return kWarningFraming; }
const char* SkippedFraming() { return kSkippedFraming; }

std::string FillDiagnosticText(std::string_view wording, const Diagnostic& d, const DiagnosticPlaces& places) {
    // Values may hold braces of their own (a file named "{detail}.rsf"), so
    // the text is built from the wording's pieces rather than replaced in
    // place over and over.
    const std::size_t slash = d.detail.find('/');
    const std::string found = d.detail.substr(0, slash);
    const std::string expected = slash == std::string::npos ? std::string() : d.detail.substr(slash + 1);
    const std::string detailName = FileNameOf(d.detail);
    const std::string line = std::to_string(d.line);
    // The pointers refer to the locals above and to the caller's diagnostic and places, all of
    // which outlive the loop. Each mark includes its closing brace, so "{detail}" cannot match the
    // start of "{detail-name}" and the order of the entries is free.
    const std::pair<std::string_view, const std::string*> values[] = {
        {"{detail}", &d.detail}, {"{detail-name}", &detailName}, {"{found}", &found},
        {"{expected}", &expected}, {"{file}", &d.file},          {"{line}", &line},
        {"{target}", &places.target}, {"{kind}", &places.kind},  {"{message}", &places.message},
    };
    std::string text;
    std::size_t at = 0;
    while (at < wording.size()) {
        const std::size_t open = wording.find('{', at);
        if (open == std::string_view::npos) break;
        text.append(wording.substr(at, open - at));
        bool replaced = false;
        for (const auto& [mark, value] : values) {
            if (wording.substr(open, mark.size()) == mark) {
                text += *value;
                at = open + mark.size();
                replaced = true;
                break;
            }
        }
        // An unknown mark stays in the text as written: only its brace is copied and the search
        // resumes just behind it. That step also keeps the loop moving forward, and it lets a real
        // mark directly after a stray brace still be found.
        if (!replaced) {
            text += '{';
            at = open + 1;
        }
    }
    // What follows the last placeholder, or the whole wording if it has none. Nothing is left when
    // the wording ends in a placeholder.
    if (at < wording.size()) text.append(wording.substr(at));
    return text;
}

std::string DiagnosticEnglish(const Diagnostic& d, const DiagnosticPlaces& places) {
    // A copy, because its message is replaced at each step below while target and kind must stay
    // available to the wording.
    DiagnosticPlaces framed = places;
    framed.message = FillDiagnosticText(WordingFor(d), d, places);
    if (places.skipped) framed.message = FillDiagnosticText(kSkippedFraming, d, framed);
    // The diagnostic's own severity counts here, not the table's: NotRoboScript is an error in its
    // row, but is marked as a warning when the diagnostic carries it as one.
    if (d.severity == Severity::Warning) framed.message = FillDiagnosticText(kWarningFraming, d, framed);
    // Lines count from 1 and 0 means that none applies, so such a message gets no line framing.
    if (d.line > 0) framed.message = FillDiagnosticText(kLineFraming, d, framed);
    return framed.message;
}

}  // namespace servoloom
