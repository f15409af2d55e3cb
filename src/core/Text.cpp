/*
 * Turns text into numbers and numbers into text, and searches, replaces, splits and re-ends lines
 * in byte strings. Number reading rests on one scanner that measures the numeric prefix, and the
 * readers differ only in what they accept around it. Number writing sends whole values below 2^53
 * to the integer formatter and the rest to a fixed-notation one, so no exponent is written.
 * Searches report a byte offset or npos, which the replacing functions take as "leave the text
 * alone". There is no shared state, but split pieces are views, valid only while the caller's text
 * stays unchanged.
 */
#include "core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace servoloom {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Folds A to Z and nothing else. Bytes from 80 hex up pass unchanged, so the parts of a UTF-8
// character compare exactly and no locale plays a role.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Big enough for any double in fixed notation: 309 integer digits, or
// 0. followed by up to 1074 fraction digits for the smallest subnormals.
using NumberBuffer = std::array<char, 1200>;

// Whole values below 2^53 are written through the integer formatter: the
// same digits, many times faster than the floating-point one.
constexpr double kExactIntegerLimit = 9007199254740992.0;  // 2^53

// NaN and the infinities fail the first comparison. A value that passes therefore also fits a long
// long, which WholeDigits depends on for its cast.
bool IsSmallWhole(double value) { return std::fabs(value) < kExactIntegerLimit && std::trunc(value) == value; }

// Call only after IsSmallWhole: the cast is undefined for a value outside long long. Such a value
// has at most 16 digits and a sign, so the 32 bytes suffice and the result code needs no check.
std::string WholeDigits(double value, std::string_view suffix) {
    std::array<char, 32> buf;  // written before it is read
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<long long>(value));
    std::string out(buf.data(), res.ptr);
    out += suffix;
    return out;
}

std::string FixedDigits(double value, int precision) {
    NumberBuffer buf;  // written before it is read; clearing 1200 bytes per number showed in profiles
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, precision);
    if (res.ec != std::errc{}) return "0";
    return std::string(buf.data(), res.ptr);
}

}  // namespace

// Length of the number at the very start of the text, 0 when there is none. It takes an optional
// sign, digits and an optional point, with at least one digit on either side of the point. "12."
// gives 3, ".5" gives 2, "-." gives 0 and "1e5" gives 1, since exponents are not read. Leading
// blanks are not skipped; callers that allow them do so first.
std::size_t NumberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::size_t intDigits = i - start;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && IsDigit(text[j])) ++j;
        const std::size_t fracDigits = j - i - 1;
        if (intDigits == 0 && fracDigits == 0) return 0;
        return j;
    }
    return intDigits == 0 ? 0 : i;
}

// Reads the leading number and ignores what follows: " -12.50abc" gives -12.5. Text without a
// number gives 0, and a number too large for a double gives an infinity of its sign.
double ReadNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string_view number = text.substr(i, NumberLength(text.substr(i)));
    if (number.empty()) return 0.0;
    const bool negative = number.front() == '-';
    // std::from_chars refuses a leading '+', so the sign is taken off here and applied at the end.
    // NumberLength guarantees a digit, so the text is not empty after this, nor after a trailing
    // point is removed.
    if (number.front() == '+' || number.front() == '-') number.remove_prefix(1);
    // A lone trailing '.' ("12.") is not part of what from_chars reads.
    if (number.back() == '.') number.remove_suffix(1);
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos && number.size() <= 15) {
        // Up to 15 digits are exact in a double: the same value from_chars
        // gives, without its cost on every MOVE value.
        double whole = 0.0;
        for (const char c : number) whole = whole * 10 + (c - '0');
        return negative ? -whole : whole;
    }

    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large when a whole digit is not 0, else too small.
        const bool nonZeroWhole = number.substr(0, point).find_first_not_of('0') != std::string_view::npos;
        // from_chars does not deliver a usable value when out of range, so one is chosen here. A 1
        // followed by 400 zeros becomes infinity; "0." followed by 400 zeros and a 1 becomes 0.
        value = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc{}) {
        value = 0.0;
    }
    return negative ? -value : value;
}

// Skips the same blanks as ReadNumber, so a caller can tell a real 0 from the 0 that stands for no
// number.
bool BeginsWithNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    return NumberLength(text.substr(i)) > 0;
}

// The whole text must be the number: blanks at either end or trailing letters give nullopt, while
// "12." and "+3" pass. Empty text needs its own test because its number length, 0, equals its
// size. A value that overflows to infinity is refused too.
std::optional<double> ReadStrictNumber(std::string_view text) {
    if (text.empty() || NumberLength(text) != text.size()) return std::nullopt;
    const double value = ReadNumber(text);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Rounds to a whole number: 2.5 gives "3" and -2.5 gives "-3". NaN and the infinities give "0".
std::string FormatWhole(double value) {
    if (!std::isfinite(value)) return "0";
    const double rounded = std::round(value);  // halves away from zero
    // Also true for the negative zero that -0.4 rounds to.
    if (rounded == 0.0) return "0";
    if (IsSmallWhole(rounded)) return WholeDigits(rounded, {});
    return FixedDigits(rounded, 0);
}

// Writes the value without rounding it to a set number of places: 0.1 gives "0.1" and 3.0 gives
// "3".
std::string FormatPlain(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.0) return "0";
    if (IsSmallWhole(value)) return WholeDigits(value, {});
    if (std::trunc(value) == value) return FixedDigits(value, 0);
    NumberBuffer buf;  // written before it is read
    // Without a precision, to_chars writes the fewest digits that read back as the same double;
    // the fixed format keeps an exponent out of even tiny values.
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    if (res.ec != std::errc{}) return "0";
    return std::string(buf.data(), res.ptr);
}

// Three decimals: 1.5 gives "1.500". NaN and the infinities give a bare "0", without decimals.
std::string FormatFixed3(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.0) return "0.000";
    if (IsSmallWhole(value)) return WholeDigits(value, ".000");
    std::string out = FixedDigits(value, 3);
    // A small negative value such as -0.0001 rounds to zero but keeps its sign, which is dropped
    // here.
    if (out == "-0.000") out = "0.000";
    return out;
}

// Cuts the fraction off and clamps to the 32-bit range: -2.9 gives -2 and 3e9 gives 2147483647.
// The tests must precede the cast, which is undefined for NaN and for values out of range.
std::int32_t ToInt32(double value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(t);
}

// Offset of the first match at or after `from`, ignoring ASCII case. Two cursors hold the next
// place of the first letter in lower and in upper case; the nearer is tested and only that one
// moves on. For "ab" in "aXAb" they start at 0 and 2: 0 fails, the lower cursor runs out, and 2
// matches.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
    if (needle.empty()) return from <= haystack.size() ? from : std::string_view::npos;
    if (haystack.size() < needle.size()) return std::string_view::npos;
    const char first = FoldAscii(needle[0]);
    const char upperFirst = (first >= 'a' && first <= 'z') ? static_cast<char>(first - 'a' + 'A') : first;
    const std::size_t last = haystack.size() - needle.size();
    // Candidates come from memchr for each case of the first letter, which
    // scans far faster than a byte loop over a large text.
    std::size_t nextLower = from;
    // When the first byte is not a letter both cases are the same byte, so one cursor does all the
    // work.
    std::size_t nextUpper = first == upperFirst ? std::string_view::npos : from;
    const auto advance = [&](std::size_t& next, char c) {
        // Past `last` the needle no longer fits. Stopping here also keeps the unsigned length
        // passed to memchr from wrapping.
        if (next == std::string_view::npos || next > last) {
            next = std::string_view::npos;
            return;
        }
        const void* hit = std::memchr(haystack.data() + next, c, last - next + 1);
        next = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - haystack.data()) : std::string_view::npos;
    };
    advance(nextLower, first);
    advance(nextUpper, upperFirst);
    for (;;) {
        // npos is the largest value, so a cursor that ran out loses to a live one; picking npos
        // means both are done.
        std::size_t& next = nextLower < nextUpper ? nextLower : nextUpper;
        if (next == std::string_view::npos) return std::string_view::npos;
        const std::size_t i = next;
        std::size_t k = 1;
        while (k < needle.size() && FoldAscii(haystack[i + k]) == FoldAscii(needle[k])) ++k;
        if (k == needle.size()) return i;
        ++next;
        advance(next, &next == &nextLower ? first : upperFirst);
    }
}

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
    return FindNoCase(haystack, needle) != std::string_view::npos;
}

// With equal sizes the only offset where `b` fits is 0, so a match there covers the whole of `a`.
// Two empty texts are equal.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && FindNoCase(a, b) == 0;
}

// Matches do not overlap and inserted text is not searched again: "aa" to "b" turns "aaa" into
// "ba". An empty `from` must return early, as it would match at the same place forever.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    // Room for some growth too: a doubling of a large text would copy it.
    out.reserve(to.size() > from.size() ? text.size() + text.size() / 8 : text.size());
    std::size_t pos = 0;
    for (std::size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, pos)) {
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

namespace {
std::string ReplaceAt(std::string_view text, std::size_t hit, std::size_t length, std::string_view to) {
    std::string out;
    if (hit == std::string_view::npos) return std::string(text);
    out.reserve(text.size() - length + to.size());
    out.append(text.substr(0, hit));
    out.append(to);
    out.append(text.substr(hit + length));
    return out;
}
}  // namespace

std::string ReplaceFirstNoCase(std::string_view text, std::string_view from, std::string_view to) {
    // FindNoCase finds an empty needle at 0, which would put `to` in front of the text.
    if (from.empty()) return std::string(text);
    return ReplaceAt(text, FindNoCase(text, from), from.size(), to);
}

// Returns whether anything was replaced; matches beginning before `start` are left alone. `from`
// and `to` must not be views into `text`, whose buffer is overwritten and may be reallocated while
// they are still in use.
bool ReplaceAllInPlace(std::string& text, std::string_view from, std::string_view to, std::size_t start) {
    if (from.empty()) return false;
    std::size_t hit = text.find(from, start);
    if (hit == std::string::npos) return false;
    if (to.size() <= from.size()) {
        // Shrinking: one pass left to right, writing behind the reading.
        std::size_t write = hit;
        std::size_t read = hit;
        // `write` never passes `read`, so the search sees only original bytes. With "--" to "+",
        // "a--b--c" gets its first "+" at 1, then "b" moves from 3 to 2, the second "+" goes to 3,
        // "c" to 4, and the size becomes 5.
        while (hit != std::string::npos) {
            if (write != read) std::memmove(text.data() + write, text.data() + read, hit - read);
            write += hit - read;
            std::memcpy(text.data() + write, to.data(), to.size());
            write += to.size();
            read = hit + from.size();
            hit = text.find(from, read);
        }
        std::memmove(text.data() + write, text.data() + read, text.size() - read);
        text.resize(write + text.size() - read);
        return true;
    }
    // Growing: the occurrences are found left to right first (so overlapping
    // patterns match as in ReplaceAll), then the text is moved from its end.
    std::vector<std::size_t> hits;
    for (; hit != std::string::npos; hit = text.find(from, hit + from.size())) hits.push_back(hit);
    const std::size_t oldSize = text.size();
    const std::size_t growth = to.size() - from.size();
    text.resize(oldSize + hits.size() * growth);
    std::size_t end = oldSize;  // end of the part still to move
    std::size_t write = text.size();
    // Going backwards, no byte is overwritten before it has moved. With "," to ", ", "a,b,c" grows
    // from 5 to 7 bytes: "c" moves to 6, ", " goes to 4, "b" to 3 and ", " to 1. The text before
    // the first match is already in place.
    for (std::size_t n = hits.size(); n-- > 0;) {
        const std::size_t tail = hits[n] + from.size();
        write -= end - tail;
        std::memmove(text.data() + write, text.data() + tail, end - tail);
        write -= to.size();
        std::memcpy(text.data() + write, to.data(), to.size());
        end = hits[n];
    }
    return true;
}

namespace {
bool ReplaceAtInPlace(std::string& text, std::size_t hit, std::size_t length, std::string_view to) {
    if (hit == std::string::npos) return false;
    text.replace(hit, length, to);
    return true;
}
}  // namespace

bool ReplaceFirstInPlace(std::string& text, std::string_view from, std::string_view to, std::size_t start) {
    if (from.empty()) return false;
    return ReplaceAtInPlace(text, text.find(from, start), from.size(), to);
}

// Removes the first match even inside a longer word, and leaves the blanks around it. The result
// tells whether there was one.
bool RemoveFirstNoCaseInPlace(std::string& text, std::string_view word) {
    if (word.empty()) return false;
    return ReplaceAtInPlace(text, FindNoCase(text, word), word.size(), {});
}

// Drops every space that directly follows a comma, keeping none: "a,  b , c" becomes "a,b ,c".
// Spaces before a comma and tabs stay. Nothing ahead of the first ", " can change, so the work
// starts there.
void CollapseBlanksAfterCommasInPlace(std::string& text) {
    std::size_t read = text.find(", ");
    if (read == std::string::npos) return;
    std::size_t write = read;
    while (read < text.size()) {
        const char c = text[read++];
        text[write++] = c;
        if (c == ',') {
            while (read < text.size() && text[read] == ' ') ++read;
        }
    }
    text.resize(write);
}

// Puts "?" between two adjacent commas: "a,,b," becomes "a,?,b,". An empty field at the start or
// end of the text stays empty.
std::string FillEmptyFields(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == ',' && i + 1 < text.size() && text[i + 1] == ',') out.push_back('?');
    }
    return out;
}

// Writes `eol` for each CR LF pair, lone CR or lone LF. A last line without an end does not gain
// one.
std::string NormalizeLineEnds(std::string_view text, std::string_view eol) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t hit = text.find_first_of("\r\n", pos);
        if (hit == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, hit - pos));
        out.append(eol);
        pos = (text[hit] == '\r' && hit + 1 < text.size() && text[hit + 1] == '\n') ? hit + 2 : hit + 1;
    }
    return out;
}

void ReserveText(std::string& text, std::size_t capacity) { text.reserve(capacity); }

namespace {
// Whether every line end of `text` is `eol` already (CR, LF or CR LF).
bool LineEndsAre(std::string_view text, std::string_view eol) {
    const bool crlf = eol == kCRLF;
    // Any other `eol` counts as not matching, so the caller rebuilds the text.
    if (!crlf && eol != kCR && eol != kLF) return false;
    for (std::size_t cr = FindByte(text, '\r', 0); cr != std::string_view::npos; cr = FindByte(text, '\r', cr + 1)) {
        if (eol == kLF) return false;
        if (crlf && (cr + 1 == text.size() || text[cr + 1] != '\n')) return false;
    }
    // The first loop proved that each CR has its LF; this one catches an LF without a CR before
    // it.
    for (std::size_t lf = FindByte(text, '\n', 0); lf != std::string_view::npos; lf = FindByte(text, '\n', lf + 1)) {
        if (eol == kCR) return false;
        if (crlf && (lf == 0 || text[lf - 1] != '\r')) return false;
    }
    return true;
}
}  // namespace

// Text that already conforms is only scanned, not copied. Otherwise its contents are replaced and
// views into it are no longer valid.
void NormalizeLineEndsInPlace(std::string& text, std::string_view eol) {
    if (!LineEndsAre(text, eol)) text = NormalizeLineEnds(text, eol);
}

std::size_t FindByte(std::string_view text, char c, std::size_t from) {
    // Lets callers pass the last hit plus one, even when that is the end of the text.
    if (from >= text.size()) return std::string_view::npos;
    const void* hit = std::memchr(text.data() + from, c, text.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : std::string_view::npos;
}

// Gives one more piece than there are separators, empty ones included: ",a," gives three, and
// empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    if (separator.empty()) {
        parts.push_back(text);
        return parts;
    }
    // A large text is counted first: one exact block instead of a vector
    // grown by doubling, each step copying and faulting in fresh pages.
    if (text.size() >= (std::size_t{1} << 20)) {
        // Starts at 1 for the piece after the last separator. The count steps exactly as the split
        // below does, so the reserved size is exact.
        std::size_t count = 1;
        for (std::size_t hit = text.find(separator); hit != std::string_view::npos;
             hit = text.find(separator, hit + separator.size())) {
            ++count;
        }
        parts.reserve(count);
    }
    std::size_t pos = 0;
    for (std::size_t hit = text.find(separator); hit != std::string_view::npos; hit = text.find(separator, pos)) {
        parts.push_back(text.substr(pos, hit - pos));
        pos = hit + separator.size();
    }
    parts.push_back(text.substr(pos));
    return parts;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The view of the parameter lives only for this call, which is enough: the pieces point into
    // `text`, not into the separator.
    return Split(text, std::string_view(&separator, 1));
}

// End of a block that starts at `start` and stops just after a line end, or at the end of the
// bytes. `start` must not exceed the size. In "ab\r\ncd\r\nef" from 0, a block of 6 ends at 4,
// after the first line. Below the end the result exceeds `start`, as a block size of 0 counts as
// 1, so a loop over blocks advances.
std::size_t LineBlockEnd(std::string_view bytes, std::size_t start, std::size_t blockBytes) {
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    const std::size_t limit = std::min(bytes.size(), start + std::max<std::size_t>(blockBytes, 1));
    if (limit == bytes.size()) return limit;
    std::size_t end = limit;
    while (end > start && !isLineEnd(bytes[end - 1])) --end;
    // No line end within the limit: the block runs on past `blockBytes` to the end of that long
    // line rather than cut it.
    if (end == start) {
        end = limit;
        while (end < bytes.size() && !isLineEnd(bytes[end])) ++end;
        if (end == bytes.size()) return end;
        ++end;
    }
    // Keeps a CR LF pair in one block; split in two, each half would pass for a line end of its
    // own.
    if (bytes[end - 1] == '\r' && end < bytes.size() && bytes[end] == '\n') ++end;
    return end;
}

}  // namespace servoloom
