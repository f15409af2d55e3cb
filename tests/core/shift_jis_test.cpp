#include "core/ShiftJis.h"

#include <gtest/gtest.h>

#include <string>

namespace servoloom {
namespace {

TEST(ShiftJis, DecodesJapaneseAndVendorCharacters) {
    // "歩行" (walk), NEC circled one and Roman numeral one, half-width katakana "ｱ".
    EXPECT_EQ(SjisToUtf8("\x95\xe0\x8d\x73"), "歩行");
    EXPECT_EQ(SjisToUtf8("\x87\x40\x87\x54\xb1"), "①Ⅰｱ");
    EXPECT_EQ(Utf8ToSjis("歩行①Ⅰｱ"), "\x95\xe0\x8d\x73\x87\x40\x87\x54\xb1");
}

TEST(ShiftJis, EverySingleByteSurvivesARoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const std::string s(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToSjis(SjisToUtf8(s)), s) << "byte " << b;
    }
}

TEST(ShiftJis, InvalidBytesPassThroughAsPrivateUseCodePoints) {
    // 0x80 alone, a lead byte before a byte that ends no character, a lead
    // byte at the very end, and the control bytes of the roboScript mark.
    const std::string inputs[] = {
        std::string("\x80"), std::string("a\x81\x20z"), std::string("x\x81"), std::string("\x85\x40"),
        std::string("\0\0\x03", 3), std::string("\xff\xfe\xfd"), std::string("\x1a\x7f\x5c\x7e"),
    };
    for (const std::string& in : inputs) {
        const std::string utf8 = SjisToUtf8(in);
        EXPECT_TRUE(IsValidUtf8(utf8));
        EXPECT_EQ(Utf8ToSjis(utf8), in);
    }
    // U+10FF80 in UTF-8.
    EXPECT_EQ(SjisToUtf8("\x80"), "\xF4\x8F\xBE\x80");
}

TEST(ShiftJis, AllDoubleByteCodesRoundTripOrCanonicalise) {
    // Windows code page 932 maps a few duplicate codes (NEC-selected IBM
    // extensions, NEC math symbols) to the same character; those come back
    // in their canonical form. Everything else must be byte-exact.
    int changed = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string s{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string back = Utf8ToSjis(SjisToUtf8(s));
            if (back == s) continue;
            ++changed;
            EXPECT_EQ(SjisToUtf8(back), SjisToUtf8(s)) << std::hex << lead << trail;
            EXPECT_TRUE(lead == 0x87 || (lead >= 0xED && lead <= 0xEE) || lead >= 0xFA) << std::hex << lead << trail;
        }
    }
    EXPECT_LT(changed, 500);
}

TEST(ShiftJis, UnmappableCharactersBecomeQuestionMarksAndIgnorablesVanish) {
    // An emoji, then byte-order mark, zero-width space and soft hyphen.
    EXPECT_EQ(Utf8ToSjis("a\xF0\x9F\x98\x80" "b\xEF\xBB\xBF" "c\xE2\x80\x8B" "d\xC2\xAD" "e"), "a?bcde");
    EXPECT_EQ(Utf8ToSjis("\xE2\x82\xAC"), "?");  // the euro sign is not in Shift_JIS
}

TEST(ShiftJis, InvalidUtf8IsWrittenAsQuestionMarks) {
    const std::string out = Utf8ToSjis("a\xC3(b");
    EXPECT_EQ(out.front(), 'a');
    EXPECT_EQ(out.back(), 'b');
    EXPECT_NE(out.find('?'), std::string::npos);
}

TEST(ShiftJis, LargeInputsConvertInPieces) {
    std::string big;
    for (int i = 0; i < 200'000; ++i) big += "\x95\xe0\x8d\x73 MOVE G24,100,\x80\r\n";
    EXPECT_EQ(Utf8ToSjis(SjisToUtf8(big)), big);
    EXPECT_EQ(SjisToUtf8(""), "");
}

// Runs of seven-bit text are copied eight bytes at a time: a byte that
// needs the converter must be found wherever it stands in such a run.
TEST(ShiftJis, AByteThatNeedsTheConverterIsFoundAnywhereInARun) {
    const std::string sjisBytes[] = {"\x1a", "\x1c", "\x7f", "\x80", "\xa0", "\xb1", "\xff", "\x82\xa0"};
    const std::string utf8Texts[] = {"\x1a", "\x1c", "\x7f", "\xc3\xa9", "\xe6\xad\xa9", "\xef\xbd\xb1"};
    for (std::size_t at = 0; at <= 17; ++at) {
        const std::string before(at, 'a');
        const std::string after(17 - at, 'b');
        for (const std::string& b : sjisBytes) {
            EXPECT_EQ(SjisToUtf8(before + b + after), before + SjisToUtf8(b) + after) << at;
        }
        for (const std::string& t : utf8Texts) {
            EXPECT_EQ(Utf8ToSjis(before + t + after), before + Utf8ToSjis(t) + after) << at;
        }
    }
}

TEST(DecodeUtf8OrSjis, PrefersValidUtf8) {
    EXPECT_EQ(DecodeUtf8OrSjis("\xEF\xBB\xBF歩行"), "歩行");
    EXPECT_EQ(DecodeUtf8OrSjis("\x95\xe0\x8d\x73"), "歩行");
    EXPECT_EQ(DecodeUtf8OrSjis("plain"), "plain");
}

TEST(RawByteCarriers, FromOutsideTextTheyAreUnmappableCharacters) {
    // U+10FF0D, U+10FF00 and U+10FFFF in UTF-8 text: written as "?", never
    // as the CR, NUL or FF bytes they carry for undecodable Shift_JIS.
    const std::string text = "a\xF4\x8F\xBC\x8D" "b\xF4\x8F\xBC\x80" "c\xF4\x8F\xBF\xBF" "d\xF4\x8F\xBB\xBF";
    std::string replaced = text;
    ReplaceRawByteCarriers(replaced);
    EXPECT_EQ(Utf8ToSjis(replaced), "a?b?c?d?");  // U+10FEFF is no carrier, and unmappable anyway
    EXPECT_EQ(DecodeUtf8OrSjis(text), replaced);
    // Undecodable Shift_JIS bytes still come back as themselves.
    EXPECT_EQ(Utf8ToSjis(DecodeUtf8OrSjis("\x95\xe0\x80\xff")), "\x95\xe0\x80\xff");
    // A cut or broken sequence is left alone.
    std::string cut = "\xF4\x8F\xBC";
    ReplaceRawByteCarriers(cut);
    EXPECT_EQ(cut, "\xF4\x8F\xBC");
}

TEST(IsValidUtf8, RejectsBrokenSequences) {
    EXPECT_TRUE(IsValidUtf8("歩行 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE6\xAD"));          // cut short at the end
    EXPECT_FALSE(IsValidUtf8("\x95\xe0\x8d\x73"));  // Shift_JIS
}

}  // namespace
}  // namespace servoloom
