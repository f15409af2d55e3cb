/*
 * Walks text one UTF-8 character at a time and escapes the control characters. Printable asks
 * Utf8CharLength at each position, and a length of 0 makes it copy a single byte, so the walk
 * moves forward on malformed input too.
 */
#include "core/Printable.h"

namespace servoloom {

namespace {

void AppendHex(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
}

}  // namespace

std::size_t Utf8CharLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = at(0);
    if (first < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the second byte's range, narrowed to refuse
    unsigned char high = 0xBF; // overlong forms, surrogates and > U+10FFFF
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        // E0 9F BF would spell U+07FF, which fits in two bytes, so it is refused here.
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end of a cut sequence.
    if (text.size() < length) return 0;
    if (at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    }
    return length;
}

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8CharLength(text.substr(i));
        // C2 85 (U+0085) counts as a control, C2 A0 does not. The length test also guarantees that
        // text[i + 1] exists.
        const bool control = byte < 0x20 || byte == 0x7F ||
                             (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
        if (length > 0 && control) {
            // Both bytes of a C1 code are escaped: U+0085 comes out as \xC2\x85.
            for (std::size_t k = 0; k < length; ++k) AppendHex(out, static_cast<unsigned char>(text[i + k]));
            i += length;
        } else {
            // A character, or a byte that begins none, kept as it is.
            const std::size_t kept = length > 0 ? length : 1;
            out.append(text.substr(i, kept));
            i += kept;
        }
    }
    return out;
}

}  // namespace servoloom
