#pragma once

// Text helpers shared by every format: number reading and writing, ASCII
// case-insensitive search and replace, line ends. All of them are
// locale-independent and run in linear time in the size of their input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom {

inline constexpr std::string_view kCR = "\r";
inline constexpr std::string_view kLF = "\n";
inline constexpr std::string_view kCRLF = "\r\n";

// ---- numbers ------------------------------------------------------------

// Two readers share one form of a number: an optional sign, digits with an
// optional fraction (or '.' and digits); no exponent, no "inf" or "nan",
// no thousands separator, whatever the user's locale.

// How many bytes at the very start of `text` make such a number; 0 when
// none do.
std::size_t NumberLength(std::string_view text);

// File contents and the window's number fields (lenient): the leading number
// of a text, blanks and tabs skipped first, the rest ignored ("12abc" is
// 12). 0 when the text does not begin with a number. "-0" gives negative
// zero. Numbers beyond the double range give +-infinity (or 0 for
// underflow).
double ReadNumber(std::string_view text);

// Whether ReadNumber finds a number in `text`, rather than giving 0 for
// none.
bool BeginsWithNumber(std::string_view text);

// Option values (strict): the whole text is one number and nothing else,
// no blank before or after it, and finite; nothing otherwise.
std::optional<double> ReadStrictNumber(std::string_view text);

// "#": nearest whole number, exact halves away from zero, exact integer digits
// for large values, "0" (never "-0") for zero, "0" for non-finite values.
std::string FormatWhole(double value);

// A whole value as its exact integer digits, otherwise the shortest decimal
// that reads back to the same double, fixed notation. Non-finite gives "0".
std::string FormatPlain(double value);

// "-#.000": three decimals, leading zero kept, "-0.000" written as "0.000",
// non-finite gives "0".
std::string FormatFixed3(double value);

// Truncates toward zero and saturates to the 32-bit signed range; NaN is 0.
std::int32_t ToInt32(double value);

// ---- search and replace -------------------------------------------------

// ASCII case folding only: bytes >= 0x80 compare exactly.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);
bool ContainsNoCase(std::string_view haystack, std::string_view needle);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Every occurrence, left to right, non-overlapping, exact bytes.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// First occurrence only, the search ignoring ASCII letter case.
std::string ReplaceFirstNoCase(std::string_view text, std::string_view from, std::string_view to);
inline std::string RemoveFirstNoCase(std::string_view text, std::string_view word) {
    return ReplaceFirstNoCase(text, word, {});
}

// The same rewrites on a text of one's own, in its own buffer: no second
// copy of a large text. Only the part from `start` on is searched. True when
// something was replaced.
bool ReplaceAllInPlace(std::string& text, std::string_view from, std::string_view to, std::size_t start = 0);
bool ReplaceFirstInPlace(std::string& text, std::string_view from, std::string_view to, std::size_t start = 0);
bool RemoveFirstNoCaseInPlace(std::string& text, std::string_view word);

// The fixed point of replacing ", " by "," until no comma is followed by a
// blank: every run of blanks that directly follows a comma is dropped, in
// the text's own buffer.
void CollapseBlanksAfterCommasInPlace(std::string& text);

// The fixed point of replacing ",," by ",?," until no two commas touch.
std::string FillEmptyFields(std::string_view text);

// ---- buffers ---------------------------------------------------------------

// Reserves room for `capacity` bytes (text.reserve; kept for its callers).
void ReserveText(std::string& text, std::size_t capacity);

// ---- lines ----------------------------------------------------------------

// Every CR LF, lone CR and lone LF becomes `eol`.
std::string NormalizeLineEnds(std::string_view text, std::string_view eol);
// The same for a text of one's own; a text whose line ends are all `eol`
// already is left as it is, without a copy.
void NormalizeLineEndsInPlace(std::string& text, std::string_view eol);

// Splits at every `separator`; a separator at the very end yields a last,
// empty piece, and an empty text yields one empty piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

// Splits at every single character `separator` (same rules as Split).
std::vector<std::string_view> Split(std::string_view text, char separator);

// The position of the first `c` at or after `from`, or npos.
std::size_t FindByte(std::string_view text, char c, std::size_t from);

// Where the block of lines that starts at `start` ends: right after the
// last line end within about `blockBytes` (a CR LF kept whole), or after
// the line end of a line longer than that, or at the end of `bytes`.
std::size_t LineBlockEnd(std::string_view bytes, std::size_t start, std::size_t blockBytes);

// `bytes` in such blocks, each visited with whether it is the last; empty
// `bytes` are one empty last block. Every block but the last ends with a
// line end, so each holds whole lines and ends where a character ends.
template <typename Visit>
void ForEachLineBlock(std::string_view bytes, std::size_t blockBytes, Visit&& visit) {
    std::size_t start = 0;
    do {
        const std::size_t end = LineBlockEnd(bytes, start, blockBytes);
        visit(bytes.substr(start, end - start), end == bytes.size());
        start = end;
    } while (start < bytes.size());
}

// Calls `visit` with each line of `text` in order, every CR LF, lone CR and
// lone LF ending a line: the pieces of Split(NormalizeLineEnds(text, eol),
// eol) for any eol, without building either. A line end at the very end
// yields a last, empty line; an empty text yields one empty line.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t pos = 0;
    // The next CR and LF are each looked up once and kept until passed, so
    // a text without one of them is not searched to its end for every line.
    std::size_t nextCr = FindByte(text, '\r', 0);
    std::size_t nextLf = FindByte(text, '\n', 0);
    for (;;) {
        if (nextCr != npos && nextCr < pos) nextCr = FindByte(text, '\r', pos);
        if (nextLf != npos && nextLf < pos) nextLf = FindByte(text, '\n', pos);
        const std::size_t end = nextCr < nextLf ? nextCr : nextLf;
        if (end == npos) {
            visit(text.substr(pos));
            return;
        }
        visit(text.substr(pos, end - pos));
        pos = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
    }
}

}  // namespace servoloom
