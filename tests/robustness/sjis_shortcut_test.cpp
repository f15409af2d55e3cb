// Writers skip the Shift_JIS conversion of text that encodes as itself; the
// check must never call a text unchanged that the converter would change.
// The converters copy ASCII runs past ICU and must still keep every byte.

#include "core/ShiftJis.h"

#include <gtest/gtest.h>

#include <random>

namespace servoloom {
namespace {

TEST(SjisShortcut, AgreesWithTheConverterOnEveryByte) {
    for (int c = 0; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        // Long enough for the block-wise check as well as the tail loop.
        const std::string block = std::string(100, 'a') + one + std::string(100, 'b');
        for (const std::string& text : {one, block}) {
            if (EncodesAsItselfInSjis(text)) {
                EXPECT_EQ(Utf8ToSjis(text), text) << c;
            }
        }
        // The table moves these three control codes; everything else seven-bit stays.
        const bool moved = c == 0x1A || c == 0x1C || c >= 0x7F;
        EXPECT_EQ(EncodesAsItselfInSjis(block), !moved) << c;
    }
}

TEST(SjisShortcut, TextTakenAsItIsIsTheConvertedText) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string text(random() % 300, '\0');
        for (char& c : text) c = static_cast<char>(random() % (round % 2 == 0 ? 0x80 : 0x100));
        const std::string written = EncodesAsItselfInSjis(text) ? text : Utf8ToSjis(text);
        EXPECT_EQ(written, Utf8ToSjis(text)) << round;
    }
}

// Undecodable pairs in a long run without ASCII: ICU's buffers fill up in
// the middle of reporting a pair, and neither byte of it may be lost.
TEST(SjisShortcut, LongRunsOfUndecodablePairsKeepEveryByte) {
    std::string text;
    for (int i = 0; i < 40'000; ++i) {
        text += "\x87\xbf";                    // a lead byte and a trail that make no character
        if (i % 7 == 0) text += "\x82\xa0";    // a kana between, so the pairs fall at every offset
        if (i % 11 == 0) text += "\xff";
    }
    const std::string utf8 = SjisToUtf8(text);
    EXPECT_EQ(Utf8ToSjis(utf8), text);
    // The same text in two pieces cut inside a pair goes through ICU as one
    // stream; it must decode the same.
    EXPECT_EQ(SjisToUtf8({std::string_view(text).substr(0, 1001), std::string_view(text).substr(1001)}), utf8);
}

}  // namespace
}  // namespace servoloom
