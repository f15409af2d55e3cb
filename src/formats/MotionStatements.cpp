#include "formats/MotionStatements.h"

#include "core/Text.h"
#include "formats/LeadingFields.h"

#include <algorithm>
#include <array>

namespace servoloom::motion_detail {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && EqualsNoCase(text.substr(0, word.size()), word);
}

std::string_view SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return text.substr(i);
}

// The first word: letters, digits and "_" (a label may hold any of them).
std::string_view FirstWord(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && !IsBlank(text[i]) && text[i] != ',' && text[i] != ':') ++i;
    return text.substr(0, i);
}

// "MOVE" followed by its count and group: MOVE24, MOVE6, MOVE G24, MOVE G6,
// MOVE G6A.
bool ReadMoveHead(std::string_view text, Statement& statement) {
    if (!StartsWithNoCase(text, "MOVE")) return false;
    std::string_view rest = text.substr(4);
    statement.compactHead = !rest.empty() && IsDigit(rest.front());
    if (!statement.compactHead) {
        if (rest.empty() || !IsBlank(rest.front())) return false;
        rest = SkipBlanks(rest);
        if (rest.empty() || Upper(rest.front()) != 'G') return false;
        rest.remove_prefix(1);
    }
    if (rest.substr(0, 2) == "24") {
        statement.headDigits = 24;
        rest.remove_prefix(2);
    } else if (!rest.empty() && rest.front() == '6') {
        statement.headDigits = 6;
        rest.remove_prefix(1);
        if (!rest.empty() && Upper(rest.front()) >= 'A' && Upper(rest.front()) <= 'D' &&
            (rest.size() == 1 || rest[1] == ',' || IsBlank(rest[1]))) {
            statement.group = Upper(rest.front()) - 'A';
            rest.remove_prefix(1);
        }
    } else {
        return false;
    }
    // The head must end here: "MOVE G245" is no MOVE G24.
    if (!rest.empty() && rest.front() != ',' && !IsBlank(rest.front())) return false;
    statement.rest = rest;
    return true;
}

constexpr std::array<std::string_view, 5> kControlWords{"GOSUB", "RETURN", "FOR", "NEXT", "GOTO"};
constexpr std::array<std::string_view, 7> kSetupWords{"PTP", "DIR", "GETMOTORSET", "MOTOR", "MOTOROFF", "END", "SERVO"};

bool IsWord(std::string_view word, std::string_view keyword) { return EqualsNoCase(word, keyword); }

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

RowValues ReadRowValues(std::string_view values, std::size_t expected) {
    RowValues row;
    row.leading = LeadingFields(values, ',', expected);
    const std::size_t n = static_cast<std::size_t>(std::count(values.begin(), values.end(), ',')) + 1;
    const std::size_t lastComma = values.rfind(',');
    const std::string_view last = lastComma == std::string_view::npos ? values : values.substr(lastComma + 1);
    row.found = (n == expected || !TrimBlanks(last).empty()) ? n : n - 1;
    return row;
}

Statement ReadStatement(std::string_view line) {
    Statement statement;
    const std::string_view text = TrimBlanks(line.substr(0, line.find('\'')));
    statement.text = text;
    if (text.empty()) return statement;
    if (ContainsNoCase(text, "This is roboScript") || ContainsNoCase(text, "Do not edit this contents")) {
        statement.kind = StatementKind::Header;
        return statement;
    }
    const std::string_view word = FirstWord(text);
    statement.word = word;
    if (ReadMoveHead(text, statement)) {
        statement.kind = StatementKind::Move;
        return statement;
    }
    const std::string_view afterWord = text.substr(word.size());
    if (IsWord(word, "SPEED")) {
        statement.kind = StatementKind::Speed;
        statement.rest = afterWord;
        return statement;
    }
    if (IsWord(word, "DELAY") || IsWord(word, "WAIT")) {
        statement.rest = afterWord;
        statement.kind = TrimBlanks(afterWord).empty() && IsWord(word, "WAIT") ? StatementKind::Wait
                                                                               : StatementKind::Pause;
        return statement;
    }
    for (std::string_view keyword : kControlWords) {
        if (IsWord(word, keyword)) {
            statement.kind = StatementKind::ControlFlow;
            return statement;
        }
    }
    // A label: a name and a colon, alone on its line.
    if (!word.empty() && TrimBlanks(afterWord) == ":") {
        statement.kind = StatementKind::ControlFlow;
        return statement;
    }
    for (std::string_view keyword : kSetupWords) {
        if (IsWord(word, keyword)) {
            statement.kind = StatementKind::Setup;
            return statement;
        }
    }
    statement.kind = StatementKind::Other;
    return statement;
}

}  // namespace servoloom::motion_detail
