// The text helpers against their plain definitions: the fixed-point
// rewrites against "replace until nothing changes" on short inputs, the line
// helpers against what they promise, and number reading and writing.

#include "FuzzSupport.h"

#include "core/Text.h"

#include <cmath>

namespace {

using namespace servoloom;

std::string NaiveFixedPoint(std::string text, std::string_view from, std::string_view to) {
    for (;;) {
        std::string next = ReplaceAll(text, from, to);
        if (next == text) return text;
        text = std::move(next);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string collapsed = CollapseBlanksAfterCommas(text);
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
        fuzz::Require(NormalizeLineEnds(normal, eol) == normal, "NormalizeLineEnds is stable");
        std::string joined;
        const auto pieces = Split(normal, eol);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) joined += eol;
            joined += pieces[i];
        }
        fuzz::Require(joined == normal, "Split and join give the text back");
    }

    const std::size_t half = size / 2;
    const std::string_view hay = text.substr(0, half);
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
        fuzz::Require(ReadNumber(whole) == std::round(value) || std::round(value) == 0.0, "whole text reads back");
        fuzz::Require(fixed.size() >= 5 && fixed[fixed.size() - 4] == '.', "three decimals");
    }
    (void)ToInt32(value);
    return 0;
}
