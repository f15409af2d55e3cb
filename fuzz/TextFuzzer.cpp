// The text helpers against their plain definitions: the fixed-point
// rewrites against "replace until nothing changes" on short inputs, the line
// helpers against what they promise, number reading and writing, and the
// MOVE value inversion.

#include "FuzzSupport.h"

#include "core/Text.h"
#include "formats/rsf/StatementRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace servoloom;

// Repeats whole ReplaceAll passes until one changes nothing. A comma and two blanks shows why one
// pass is not enough: the first pass leaves a comma and one blank, the second leaves the comma
// alone, and the third finds nothing to change. A pair whose replacement always brings the pattern
// back would loop forever, so callers must pick pairs that settle.
std::string NaiveFixedPoint(std::string text, std::string_view from, std::string_view to) {
    for (;;) {
        std::string next = ReplaceAll(text, from, to);
        if (next == text) return text;
        text = std::move(next);
    }
}

}  // namespace

// The checks read one shared view of the input, which stays const, so each rewrite works on its
// own copy. An empty input is valid and runs every check outside the two size conditions.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string collapsed(text);
    CollapseBlanksAfterCommasInPlace(collapsed);
    const std::string filled = FillEmptyFields(text);
    // The plain loops are quadratic; keep them to short inputs.
    if (size <= 512) {
        fuzz::Require(collapsed == NaiveFixedPoint(std::string(text), ", ", ","), "CollapseBlanksAfterCommas");
        fuzz::Require(filled == NaiveFixedPoint(std::string(text), ",,", ",?,"), "FillEmptyFields");
    }
    fuzz::Require(collapsed.find(", ") == std::string::npos, "no blank after a comma");
    fuzz::Require(filled.find(",,") == std::string::npos, "no two commas touch");

    for (std::string_view eol : {kCR, kLF, kCRLF}) {
        const std::string normal = NormalizeLineEnds(text, eol);
        // A second pass must leave ends that are already right alone. It would fail if, say, the
        // LF of a finished CR LF were taken for a line end of its own and grew into another CR LF.
        fuzz::Require(NormalizeLineEnds(normal, eol) == normal, "NormalizeLineEnds is stable");
        std::string joined;
        const auto pieces = Split(normal, eol);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The separator goes only between pieces, so the check holds for a text ending in a
            // line end only if Split gives an empty last piece: "a" plus a line end must come back
            // as "a" and "".
            if (i > 0) joined += eol;
            joined += pieces[i];
        }
        fuzz::Require(joined == normal, "Split and join give the text back");
    }

    // The in-place rewrites give what their copying forms give; the pattern
    // and its replacement come from the input's first bytes.
    if (size >= 4) {
        // The pattern is 1 to 3 bytes long and the replacement 0 to 4. With the first bytes "A1"
        // (65 and 49), 65 % 3 = 2 gives a pattern of 3 bytes and 49 % 5 = 4 a replacement of 4.
        const std::size_t fromLength = 1 + static_cast<std::uint8_t>(text[0]) % 3;
        const std::size_t toLength = static_cast<std::uint8_t>(text[1]) % 5;
        const std::string_view rest = text.substr(2);
        // substr throws when its position lies past the end, so a short input gets an empty piece
        // instead. With 4 input bytes `rest` holds 2, and a body that should begin at 7 is empty.
        const auto piece = [rest](std::size_t pos, std::size_t n) {
            return pos > rest.size() ? std::string_view() : rest.substr(pos, n);
        };
        const std::string_view from = piece(0, fromLength);
        const std::string_view to = piece(fromLength, toLength);
        const std::string_view body = piece(fromLength + toLength, std::string_view::npos);
        // The remainder is taken by size + 1 so that the position just past the last byte comes up
        // too: a body of 10 bytes and a first byte of 65 give 65 % 11 = 10.
        const std::size_t start = body.empty() ? 0 : static_cast<std::uint8_t>(text[0]) % (body.size() + 1);
        std::string all(body);
        ReplaceAllInPlace(all, from, to, start);
        // ReplaceAll sees only the tail here, so a match that begins before `start` and runs
        // across it must stay as it is.
        fuzz::Require(all == std::string(body.substr(0, start)) + ReplaceAll(body.substr(start), from, to),
                      "ReplaceAllInPlace");
        std::string first(body);
        ReplaceFirstInPlace(first, from, to, start);
        // string_view::find reports an empty pattern as found at `start`; here it counts as no
        // match, so the body is expected back unchanged.
        const std::size_t at = from.empty() ? std::string_view::npos : body.find(from, start);
        const std::string expected = at == std::string_view::npos
                                         ? std::string(body)
                                         : std::string(body.substr(0, at)) + std::string(to) +
                                               std::string(body.substr(at + from.size()));
        fuzz::Require(first == expected, "ReplaceFirstInPlace");
        std::string removed(body);
        RemoveFirstNoCaseInPlace(removed, from);
        fuzz::Require(removed == RemoveFirstNoCase(body, from), "RemoveFirstNoCaseInPlace");
        std::string naiveHit;
        // Adding the pattern's length on the left keeps the unsigned sum from wrapping:
        // body.size() - from.size() would be huge for a pattern longer than the body.
        for (std::size_t i = 0; i + from.size() <= body.size(); ++i) {
            if (EqualsNoCase(body.substr(i, from.size()), from)) {
                naiveHit = std::to_string(i);
                break;
            }
        }
        const std::size_t hit = FindNoCase(body, from);
        fuzz::Require(naiveHit == (hit == std::string_view::npos ? "" : std::to_string(hit)), "FindNoCase");
    }
    for (std::string_view eol : {kCR, kLF, kCRLF}) {
        std::string normal(text);
        NormalizeLineEndsInPlace(normal, eol);
        fuzz::Require(normal == NormalizeLineEnds(text, eol), "NormalizeLineEndsInPlace");
    }
    std::vector<std::string_view> lines;
    ForEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
    const std::string crlf = NormalizeLineEnds(text, kCRLF);
    const auto pieces = Split(crlf, kCRLF);
    // std::equal takes no end for the second range, so the sizes must be compared first or it
    // could read past `pieces`.
    fuzz::Require(lines.size() == pieces.size() && std::equal(lines.begin(), lines.end(), pieces.begin()),
                  "ForEachLine gives the lines of the normalised text");

    const std::size_t half = size / 2;
    const std::string_view hay = text.substr(0, half);
    // The needle is at most 8 bytes from the second half: 20 bytes give a hay of bytes 0 to 9 and
    // a needle of bytes 10 to 17. A one-byte input gives an empty hay and a needle of one byte.
    const std::string_view needle = text.substr(half, 8);
    const std::size_t hit = FindNoCase(hay, needle);
    if (hit != std::string_view::npos) {
        fuzz::Require(hit + needle.size() <= hay.size(), "a hit lies inside the text");
        fuzz::Require(EqualsNoCase(hay.substr(hit, needle.size()), needle), "a hit matches");
        fuzz::Require(ReplaceFirstNoCase(hay, needle, "").size() == hay.size() - needle.size(), "one is removed");
    } else {
        fuzz::Require(ReplaceFirstNoCase(hay, needle, "x") == hay || needle.empty(), "nothing is replaced");
    }

    const double value = ReadNumber(text);
    fuzz::Require(!std::isnan(value), "a number is never NaN");
    const std::string whole = FormatWhole(value);
    const std::string plain = FormatPlain(value);
    const std::string fixed = FormatFixed3(value);
    if (std::isfinite(value)) {
        fuzz::Require(ReadNumber(plain) == value || value == 0.0, "plain text reads back to the same number");
        // std::round takes halves away from zero, so 2.5 must be written as text that reads back
        // as 3. Values that round to zero, such as 0.4, are exempt.
        fuzz::Require(ReadNumber(whole) == std::round(value) || std::round(value) == 0.0, "whole text reads back");
        // The shortest text allowed has five characters, as in "0.000"; testing the size first
        // also keeps the index from wrapping.
        fuzz::Require(fixed.size() >= 5 && fixed[fixed.size() - 4] == '.', "three decimals");
    }
    (void)ToInt32(value);

    // The inversion's shortcut for plain digits writes what the rule says.
    const std::string_view field = text.substr(0, 12);
    // A field "30" must give the same text as FormatPlain(170).
    fuzz::Require(InvertValue(field) == FormatPlain(200.0 - ReadNumber(field)), "InvertValue is 200 - v");
    return 0;
}
