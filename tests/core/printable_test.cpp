/*
 * Checks Printable, which shows control characters as \xHH text and keeps other bytes, and
 * Utf8CharLength, which measures the UTF-8 character at the start of a text. A table fixes exact
 * results, and a sweep over the 256 byte values looks for control characters left in the output. A
 * change to the escaping has to satisfy both.
 */
#include "core/Printable.h"

#include <gtest/gtest.h>

#include <string>

namespace servoloom {
namespace {

struct ShownCase {
    std::string text;
    std::string shown;
};

TEST(Printable, ControlCharactersAreShownAsHexAndTheRestKept) {
    // Some literals are split after a hex escape, since "\x9B31m" would take the digits 3 and 1
    // into the escape. The NUL case gives its length, 5, because a plain C string would end at the
    // NUL.
    const std::vector<ShownCase> cases = {
        {"walk.rsf", "walk.rsf"},
        {"", ""},
        {"歩く.rsf", "歩く.rsf"},                                  // UTF-8 kept
        {"a\x1B]0;owned\x07.rsf", "a\\x1B]0;owned\\x07.rsf"},      // a terminal title sequence
        {"walk\r\nMOTOR G24.rsf", "walk\\x0D\\x0AMOTOR G24.rsf"},  // a forged message line
        {"tab\there", "tab\\x09here"},
        {std::string("nul\0!", 5), "nul\\x00!"},
        {"del\x7F", "del\\x7F"},
        {"c1 \xC2\x9B" "31m", "c1 \\xC2\\x9B31m"},  // U+009B, the 8-bit CSI
        {"nbsp \xC2\xA0.", "nbsp \xC2\xA0."},       // U+00A0 is no control character
        {"sjis \x95\xE0.rsf", "sjis \x95\xE0.rsf"},  // a Shift_JIS name keeps its bytes
        {"cut \xE6\xAD", "cut \xE6\xAD"},  // a character cut short
        {"stray \x9B" "31m", "stray \x9B" "31m"},  // no character: not read as one
        {"emoji \xF0\x9F\x98\x80", "emoji \xF0\x9F\x98\x80"},
        {"back\\slash", "back\\slash"},
    };
    for (const ShownCase& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
}

TEST(Printable, NoControlCharacterIsLeftFromAnyByte) {
    for (int b = 0; b < 256; ++b) {
        // Each byte is tried before an ASCII letter and after 0xC2, the lead byte that turns 0x80
        // to 0x9F into control characters.
        for (const std::string& text : {std::string(1, static_cast<char>(b)) + "x", "\xC2" + std::string(1, static_cast<char>(b))}) {
            const std::string shown = Printable(text);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const auto c = static_cast<unsigned char>(shown[i]);
                EXPECT_FALSE(c < 0x20 || c == 0x7F) << b;
                // Only the pair counts, as a lone 0x9B is kept. The bound is needed because a text
                // can end in 0xC2.
                if (c == 0xC2 && i + 1 < shown.size()) {
                    const auto next = static_cast<unsigned char>(shown[i + 1]);
                    EXPECT_FALSE(next >= 0x80 && next < 0xA0) << b;
                }
            }
        }
    }
}

TEST(Printable, Utf8CharLengthRefusesMalformedSequences) {
    // Length 0 covers overlong forms (C0 AF, E0 80 AF), a surrogate (ED A0 80), a value above
    // U+10FFFF (F4 90 80 80), and cut or empty text.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"a", 1}, {"\xC3\xA9", 2}, {"\xE6\xAD\xA9", 3}, {"\xF0\x9F\x98\x80", 4},
        {"\x80", 0}, {"\xC0\xAF", 0}, {"\xE0\x80\xAF", 0}, {"\xED\xA0\x80", 0},
        {"\xF4\x90\x80\x80", 0}, {"\xE6\xAD", 0}, {"\xC3x", 0}, {"", 0},
    };
    for (const auto& [text, length] : cases) EXPECT_EQ(Utf8CharLength(text), length) << Printable(text);
}

}  // namespace
}  // namespace servoloom
