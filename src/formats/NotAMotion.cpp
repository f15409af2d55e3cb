/*
 * Looks through the bytes line by line for one that a reader could place, and calls them no motion
 * only when that search and the registered formats both fail. Each line is tried as a .srm frame
 * line first, then given to ReadStatement, the parser for script, clip and program statements. A
 * single recognised line is enough to stop the search.
 */
#include "formats/NotAMotion.h"

#include "core/Text.h"
#include "formats/Format.h"
#include "formats/MotionStatements.h"

namespace servoloom {

namespace {

using motion_detail::StatementKind;

bool IsFrameLine(std::string_view line) {
    const std::string_view text = motion_detail::TrimBlanks(line);
    return text.size() > 1 && (text.front() == 'F' || text.front() == 'f') && BeginsWithNumber(text.substr(1)) &&
           text.find('[') != std::string_view::npos;
}

bool IsStatement(std::string_view line) {
    if (IsFrameLine(line)) return true;
    switch (motion_detail::ReadStatement(line).kind) {
    case StatementKind::Header:
    case StatementKind::Move:
    case StatementKind::Speed:
    case StatementKind::Pause:
    case StatementKind::Wait:
    case StatementKind::ControlFlow:
    case StatementKind::Setup:
        return true;
    // A line holding only a comment reads as Empty, so a text of nothing but comments does not
    // count as a motion.
    case StatementKind::Empty:
    case StatementKind::Other:
        break;
    }
    return false;
}

}  // namespace

bool IsNotAMotion(std::string_view bytes, std::string_view fileName) {
    if (bytes.empty()) return false;
    // Any line end: CR (roboScript), LF, CR LF; a roboScript header line
    // ends in 00 00 03, which leaves its text whole all the same.
    std::size_t start = 0;
    // CR LF yields an extra empty line, which reads as Empty and changes nothing. The last line
    // sets end to the size, so start passes it and the loop ends.
    while (start <= bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        if (IsStatement(bytes.substr(start, end - start))) return false;
        start = end + 1;
    }
    return DetectRegisteredFormat(bytes, fileName) == MotionFormat::Unknown;
}

}  // namespace servoloom
