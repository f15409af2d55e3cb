#pragma once

// How the motion model reads one statement line of a script, a clip or a
// program: what kind of statement it is and where its values stand. The
// readers of the formats decide what each kind does to the motion.

#include <cstddef>
#include <string_view>
#include <vector>

namespace servoloom::motion_detail {

enum class StatementKind {
    Empty,        // nothing but blanks and a comment
    Header,       // a script header line
    Move,         // MOVE24, MOVE G24, MOVE6, MOVE G6, MOVE G6A..G6D
    Speed,        // SPEED and its value
    Pause,        // DELAY or WAIT followed by a value
    Wait,         // WAIT alone: waits for the move, takes no time of its own
    ControlFlow,  // GOSUB, RETURN, FOR, NEXT, GOTO, a label
    Setup,        // statements of the servo set-up that do not move (PTP, DIR, ...)
    Other,        // anything else: not placed
};

struct Statement {
    StatementKind kind = StatementKind::Empty;
    std::string_view text;  // the line without its comment and outer blanks
    std::string_view word;  // the first word, or the label without its colon
    // Move: the text after the head ("MOVE G24", "MOVE24", "MOVE G6A", ...).
    // Speed, Pause: the text after the keyword.
    std::string_view rest;
    int headDigits = 0;  // Move: 24 or 6
    int group = -1;      // Move: 0..3 for a head naming G6A..G6D, -1 otherwise
    bool compactHead = false;  // Move: "MOVE24" / "MOVE6", no blank before the count
};

// The statement of one line. A comment begins at the first apostrophe.
Statement ReadStatement(std::string_view line);

// The values of a MOVE row of `expected` values: the first `expected`
// comma-separated fields, and how many values the row holds. A comma at the
// end (the scripts' style) adds none, unless the row then has exactly its
// values, the last one left empty. Only the leading fields are kept, so a
// row of a million commas costs no memory.
struct RowValues {
    std::vector<std::string_view> leading;
    std::size_t found = 0;
};
RowValues ReadRowValues(std::string_view values, std::size_t expected);

// Blanks and tabs off both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace servoloom::motion_detail
