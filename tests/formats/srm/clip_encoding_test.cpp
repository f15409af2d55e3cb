// The encoding of clip bytes: UTF-8, Shift_JIS, EUC-JP or ISO-2022-JP.

#include "formats/clip/ClipEncoding.h"

#include "core/ShiftJis.h"
#include "formats/srm/SimRobotMotionClass.h"

#include "IcuEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace servoloom {
namespace {

// A clip with Japanese comments, long enough for a confident guess.
constexpr const char* kJapaneseClip =
    "'== 歩行モーション（右足から前へ）==\r\n"
    "SPEED 5 ' ゆっくり立ち上がる\r\n"
    "MOVE G6A,100, 76,145, 93,100,100 ' 左足を上げる\r\n"
    "MOVE G6D,100, 76,145, 93,100,100 ' 右足はそのまま\r\n"
    "WAIT\r\n"
    "' 次は腕を振ります。両腕を前後に大きく動かします。\r\n"
    "DELAY 500\r\n";

TEST(ClipEncoding, GuessesTheJapaneseEncodings) {
    const std::string utf8 = kJapaneseClip;
    const struct {
        const char* charset;
        std::string bytes;
    } cases[] = {
        {"UTF-8", utf8},
        {"Shift_JIS", Utf8ToSjis(utf8)},
        {"EUC-JP", Encode("EUC-JP", utf8)},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.bytes, "") << c.charset;
        EXPECT_EQ(GuessClipEncoding(c.bytes), c.charset);
        EXPECT_EQ(SimRobotMotionClass::ToUTF8(c.bytes), utf8) << c.charset;
    }
}

TEST(ClipEncoding, ValidUtf8IsUtf8EvenWithEscapes) {
    // Seven-bit ISO-2022-JP is valid UTF-8 too, and so is read as UTF-8:
    // the detector is asked only about text that is not UTF-8.
    const std::string iso = Encode("ISO-2022-JP", kJapaneseClip);
    ASSERT_NE(iso.find('\x1B'), std::string::npos);
    EXPECT_EQ(GuessClipEncoding(iso), "UTF-8");
    EXPECT_EQ(SimRobotMotionClass::ToUTF8(iso), iso);
    const std::string escapes = "' \x1B$B\x1B(B colour\r\nMOVE G24,100\r\n";
    EXPECT_EQ(GuessClipEncoding(escapes), "UTF-8");
}

TEST(ClipEncoding, PlainAsciiAndByteOrderMarks) {
    EXPECT_EQ(GuessClipEncoding("MOVE G24,100\r\n"), "UTF-8");
    EXPECT_EQ(SimRobotMotionClass::ToUTF8(""), "");
    EXPECT_EQ(SimRobotMotionClass::ToUTF8("\xEF\xBB\xBFSPEED 3\r\n"), "SPEED 3\r\n");
    // Only a leading mark is dropped.
    EXPECT_EQ(SimRobotMotionClass::ToUTF8("A\xEF\xBB\xBF"), "A\xEF\xBB\xBF");
    // A mark before Shift_JIS text is dropped too, and the rest still decoded.
    EXPECT_EQ(SimRobotMotionClass::ToUTF8("\xEF\xBB\xBF" + Utf8ToSjis(kJapaneseClip)), kJapaneseClip);
}

TEST(ClipEncoding, UndecodableBytesPassThrough) {
    // A lone 0x80 after Shift_JIS text is no character: it becomes the
    // private-use code point U+10FF80 and writes back as the same byte.
    const std::string bytes = Utf8ToSjis(kJapaneseClip) + "MOVE G24,1\x80\r\n";
    const std::string text = SimRobotMotionClass::ToUTF8(bytes);
    EXPECT_NE(text.find("MOVE G24,1\xF4\x8F\xBE\x80\r\n"), std::string::npos);
    EXPECT_EQ(Utf8ToSjis(text), bytes);
}

TEST(ClipEncoding, EveryEncodingGivesTheSameMotion) {
    const std::string utf8 = kJapaneseClip;
    const std::string expected = SimRobotMotionClass::FromText(utf8).GetSimRobotMotionData();
    ASSERT_EQ(SimRobotMotionClass::FromText(utf8).mMotion.size(), 3u);
    for (const std::string& bytes : {Utf8ToSjis(utf8), Encode("EUC-JP", utf8), Encode("ISO-2022-JP", utf8)}) {
        // ISO-2022-JP is read as the UTF-8 it also is: its escapes stand
        // only in comments, so the motion is the same.
        EXPECT_EQ(SimRobotMotionClass::FromClipBytes(bytes).GetSimRobotMotionData(), expected);
    }
}

TEST(ClipEncoding, BinaryJunkIsHarmless) {
    std::string junk;
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
    const SimRobotMotionClass motion = SimRobotMotionClass::FromClipBytes(junk);
    EXPECT_GE(motion.mMotion.size(), 1u);
}

}  // namespace
}  // namespace servoloom
