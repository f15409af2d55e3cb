// Kind 3 reads its clip a block of lines at a time. Wherever the blocks
// end, it must give what reading the clip whole gives: the same frames and
// the same warnings on the same lines.

#include "kinds/Kinds.h"
#include "kinds/clip2srm/Clip2Srm.h"

#include "core/ShiftJis.h"
#include "formats/Motion.h"
#include "formats/clip/ClipEncoding.h"
#include "formats/CrLfLineEnds.h"
#include "formats/srm/SimRobotMotionClass.h"

#include "IcuEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace servoloom {
namespace {

constexpr const char* kJapanese =
    "'== 歩行モーション（右足から前へ）==\r\n"
    "SPEED 5 ' ゆっくり立ち上がる\r\n"
    "MOVE G6A,100, 76,145, 93,100,100 ' 左足を上げる\r\n"
    "MOVE G6D,90, 76,145, 93,100,100 ' 右足はそのまま\r\n"
    "WAIT\r\n"
    "' 次は腕を振ります。両腕を前後に大きく動かします。\r\n"
    "DELAY 500\r\n"
    "MOVE G6B,120,40\r\n";

struct BlockCase {
    const char* name;
    std::string bytes;
    bool isText = false;
};

TEST(ClipBlocks, EveryBlockSizeGivesTheWholeClipsFramesAndWarnings) {
    const BlockCase cases[] = {
        {"every kind of line end, empty lines, a run of rows split by them",
         "SPEED 5\r\nMOVE G6A,90, 70\rMOVE G6D,95\n\nDELAY 300\r\n\r\r\n\nMOVE24 120, 80\nGOSUB x\r\nSPEED y\r\n"
         "MOVE G6B,1,2\n\rMOVE G6B,3\r\n"},
        {"a last line without a line end, ending a run of rows",
         "MOVE G6A,90\r\nWAIT\r\nMOVE G6C, 80 ,70\r\nMOVE G6A,91"},
        {"a last line ending in a lone CR", "MOVE G24,1,2,3\r\nDELAY 100\r"},
        {"an empty clip", ""},
        {"a byte-order mark and one line", "\xEF\xBB\xBFMOVE G24,120"},
        {"Shift_JIS with a lead byte left open before a CR LF and before a LF",
         Utf8ToSjis(kJapanese) + "MOVE G24,150\x81\r\nDELAY 100\x82\nSPEED 9\r\nMOVE G6A,70\r\n"},
        {"EUC-JP with a cut character before a line end",
         Encode("EUC-JP", kJapanese) + "MOVE G24,150\x8F\r\nDELAY 100\xA4\n"},
        // ISO-2022-JP is guessed only for text that is not UTF-8 (the last
        // byte); a line left in two-byte mode must not carry it into the
        // next line, in the whole clip or in a block.
        {"ISO-2022-JP with a line left in two-byte mode",
         Encode("ISO-2022-JP", kJapanese) + "' \x1B$B$\"$$\r\nMOVE G24,130\r\n' \x1B$B$\"\rDELAY 100\n\x80"},
        {"UTF-8 text with carriers of undecodable bytes",
         "' \xF4\x8F\xBE\x80\r\nMOVE G24,1\xF4\x8F\xBE\x8D\r\nSPEED \xF4\x8F\xBE\x80\r\nDELAY 40", true},
    };
    for (const BlockCase& c : cases) {
        std::string text = c.bytes;
        if (c.isText) {
            ReplaceRawByteCarriers(text);
        } else {
            text = DecodeClipText(c.bytes);
        }
        const std::string name = "1 walk.txt";  // not a label: one warning without a line
        const std::string frames = SimRobotMotionClass::FromText(text).GetSimRobotMotionData();
        const std::vector<Diagnostic> warnings = RoboBasicClipWarnings(text, name);
        for (std::size_t block = 1; block <= c.bytes.size() + 1; ++block) {
            const ConversionInput input{c.bytes, c.isText, name, {}};
            StringSink output;
            const ConversionResult result = ConvertRoboBasicClipToSimRobotInBlocks(input, ConvOptions{}, block, output);
            EXPECT_EQ(output.bytes, frames) << c.name << ", blocks of " << block;
            EXPECT_EQ(result.diagnostics, warnings) << c.name << ", blocks of " << block;
        }
    }
}

TEST(ClipBlocks, BlocksHoldWholeLinesAndKeepCrLfTogether) {
    const std::string clip = "SPEED 1\r\nA\rB\n\r\nlong line\r\nC";
    for (std::size_t block = 1; block <= clip.size() + 1; ++block) {
        std::string joined;
        std::size_t count = 0;
        ForEachClipBlock(clip, false, block, [&](std::string_view text, bool last) {
            ++count;
            joined += text;
            EXPECT_EQ(last, joined.size() == clip.size()) << "blocks of " << block;
            if (last) return;
            // A block ends on a line end, and not between a CR and its LF.
            ASSERT_FALSE(text.empty());
            EXPECT_TRUE(text.back() == '\n' || text.back() == '\r') << "blocks of " << block;
            EXPECT_FALSE(text.back() == '\r' && clip[joined.size()] == '\n') << "blocks of " << block;
        });
        EXPECT_EQ(joined, clip) << "blocks of " << block;
        EXPECT_GE(count, 1u);
    }
}

// Kind 5 makes its program's line ends CR LF a piece at a time; wherever
// the pieces are cut, the result is that of the whole text.
TEST(ClipBlocks, LineEndsPieceByPieceAsInTheWholeText) {
    for (const std::string text : {"a\r\nb", "a\r\rb\n\n", "\r\n\r\n", "\n\r", "x\ry\nz\r\n", "plain"}) {
        const std::string whole = NormalizeLineEnds(text, "\r\n");
        for (std::size_t first = 0; first <= text.size(); ++first) {
            for (std::size_t second = first; second <= text.size(); ++second) {
                std::string out;
                CrLfLineEnds lineEnds;
                lineEnds.Append(std::string_view(text).substr(0, first), out);
                lineEnds.Append(std::string_view(text).substr(first, second - first), out);
                lineEnds.Append(std::string_view(text).substr(second), out);
                EXPECT_EQ(out, whole) << "cut at " << first << " and " << second;
            }
        }
    }
}

}  // namespace
}  // namespace servoloom
