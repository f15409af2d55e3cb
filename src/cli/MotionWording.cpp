/*
 * Turns a diagnostic into one English sentence by looking its code up in a fixed table and filling
 * the marks in that row's template from the diagnostic's detail. A row carries two wordings, and
 * an empty detail selects the one without marks. A code without a row yields nothing, so the table
 * also decides which codes count as motion warnings here.
 */
#include "cli/MotionWording.h"

#include <array>
#include <string_view>

namespace servoloom::cli {

namespace {

// "{detail}" is replaced by the diagnostic's detail, "{found}" and
// "{expected}" by the two halves of a "found/expected" detail. A warning
// may come without its detail (a conversion that knows only the code);
// `bare` is its text then.
struct MotionText {
    DiagCode code;
    std::string_view text;
    std::string_view bare;
};

// The views point at string literals, so they stay valid for the whole run. A row that uses
// {found} and {expected} relies on its diagnostic carrying both halves in one detail, joined by a
// slash.
constexpr std::array kMotionTexts{
    MotionText{DiagCode::SpeedFromVariable, "SPEED given by a variable ({detail}) is read as 0, the slowest speed",
               "SPEED given by a variable is read as 0, the slowest speed"},
    MotionText{DiagCode::MoveValueCount,
               "MOVE row with {found} values where it has {expected} channels: every later channel may be shifted",
               "MOVE row with another number of values than channels: every later channel may be shifted"},
    MotionText{DiagCode::ControlFlowIgnored,
               "{detail}: GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order",
               "GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order"},
    MotionText{DiagCode::DelayBelowOneFrame, "DELAY {detail} is shorter than one frame and vanishes",
               "a DELAY shorter than one frame vanishes"},
    MotionText{DiagCode::SpeedAboveFifteen, "SPEED {detail} is above 15", "a SPEED above 15"},
    MotionText{DiagCode::NameNotALabel,
               "the file name makes the roboBASIC label \"{detail}\", which is no valid label (a letter, then "
               "letters, digits and _)",
               "the file name makes no valid roboBASIC label (a letter, then letters, digits and _)"},
    MotionText{DiagCode::StatementNotPlaced, "\"{detail}\" is not part of the motion: it is skipped",
               "a statement that is not part of the motion is skipped"},
    MotionText{DiagCode::ProfileLineMalformed, "profile line not understood ({detail}): it is ignored",
               "a profile line not understood is ignored"},
    MotionText{DiagCode::ProfileKeyUnknown, "unknown profile key \"{detail}\": it is ignored",
               "an unknown profile key is ignored"},
    MotionText{DiagCode::ProfileKeyRepeated,
               "profile key \"{found}\" is given again (first on line {expected}): the later value is used",
               "a profile key given again: the later value is used"},
};

// The search resumes behind the inserted value, so a value that itself contains the mark is not
// expanded again and the loop ends.
void ReplaceAll(std::string& text, std::string_view mark, const std::string& value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

}  // namespace

std::optional<std::string> MotionWarningText(const Diagnostic& d) {
    for (const MotionText& row : kMotionTexts) {
        if (row.code != d.code) continue;
        if (d.detail.empty()) return std::string(row.bare);
        std::string text(row.text);
        const std::size_t slash = d.detail.find('/');
        // Splits at the first slash: "18/24" gives 18 for {found} and 24 for {expected}. Without a
        // slash the whole detail is {found} and {expected} becomes empty; the test is needed
        // because npos + 1 wraps to 0 and would repeat the whole detail.
        ReplaceAll(text, "{found}", d.detail.substr(0, slash));
        ReplaceAll(text, "{expected}", slash == std::string::npos ? std::string() : d.detail.substr(slash + 1));
        ReplaceAll(text, "{detail}", d.detail);
        return text;
    }
    return std::nullopt;
}

}  // namespace servoloom::cli
