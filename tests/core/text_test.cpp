/*
 * Checks the text helpers: reading and formatting numbers, ASCII case-insensitive search and
 * replacement, comma clean-up, line ends and splitting. Most tests run a table of inputs through
 * one function and print the input or value on failure. The number tests belong together: the
 * lenient and the strict reader must agree on what a number looks like, and differ only in what
 * they do with the rest of the text. The comma steps are compared with a slow, literal repeat and
 * then timed on a large input.
 */
#include "core/Text.h"

#include "TimeBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace servoloom {
namespace {

// Blanks and tabs before the number are skipped, but not a line feed, so "\n5" reads as 0. Reading
// stops at the first character that cannot continue the number: "1e5" gives 1 and "1.5.5" gives
// 1.5. Without a digit the result is 0.
TEST(ReadNumber, ReadsTheLeadingDecimalNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"12abc", 12},     {"  \t-3.5x", -3.5}, {"+7", 7},   {".5", 0.5},  {"5.", 5},   {"abc", 0},
        {"", 0},           {"-", 0},            {".", 0},    {"+.", 0},    {"1e5", 1},  {"inf", 0},
        {"nan", 0},        {"0x10", 0},         {" 1 2", 1}, {"\n5", 0},   {"00012", 12}, {"-.25", -0.25},
        {"1.5.5", 1.5},    {"3,4", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Options take a number and nothing else, in the same form file contents
// use; what the lenient reader skips or stops at is refused here.
TEST(ReadStrictNumber, TakesOneWholeNumberInTheFileForm) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Four hundred nines lie far above the largest double, about 1.8e308. The lenient reader turns
    // such a text into infinity, while the strict one refuses it.
    const std::string huge(400, '9');
    const Case cases[] = {
        {"20", 20},       {"+5", 5},          {"-3", -3},         {"35.5", 35.5},     {".5", 0.5},
        {"5.", 5},        {"-.25", -0.25},    {"00012", 12},      {"1e3", {}},        {"1E3", {}},
        {"inf", {}},      {"nan", {}},        {"0x10", {}},       {"1,7", {}},        {" 20", {}},
        {"20 ", {}},      {"\t20", {}},       {"", {}},           {"+", {}},          {"-", {}},
        {".", {}},        {"+.", {}},         {"12abc", {}},      {"1.5.5", {}},      {"--5", {}},
        {"+-5", {}},      {"1_000", {}},      {"\xef\xbc\x92", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadStrictNumber(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(ReadStrictNumber(huge), std::nullopt);  // not finite
    // -0.0 == 0.0 holds, so a plain comparison would not notice a lost sign.
    EXPECT_TRUE(std::signbit(*ReadStrictNumber("-0")));
}

// Both readers see the same number at the start of a text.
TEST(NumberLength, IsWhatBothReadersTake) {
    struct Case {
        const char* text;
        std::size_t length;
        bool begins;  // BeginsWithNumber, which skips blanks first
    };
    // " 7" has length 0 yet begins with a number: NumberLength counts from the very first
    // character, and BeginsWithNumber skips blanks and tabs first. A line feed is no blank to
    // either.
    const Case cases[] = {
        {"12abc", 2, true}, {"-3.5x", 4, true}, {"+.5", 3, true}, {"5.", 2, true},  {"1.5.5", 3, true},
        {"1e5", 1, true},   {".", 0, false},    {"+.", 0, false}, {"-", 0, false},  {"", 0, false},
        {" 7", 0, true},    {"\t.5", 0, true},  {"abc", 0, false}, {"\n5", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberLength(c.text), c.length) << '"' << c.text << '"';
        EXPECT_EQ(BeginsWithNumber(c.text), c.begins) << '"' << c.text << '"';
    }
}

TEST(ReadNumber, MinusZeroIsNegativeZero) {
    EXPECT_TRUE(std::signbit(ReadNumber("-0")));
    EXPECT_FALSE(std::signbit(ReadNumber("0")));
}

TEST(ReadNumber, NumbersBeyondTheDoubleRangeDoNotBreak) {
    const std::string huge(400, '9');
    EXPECT_EQ(ReadNumber(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber("-" + huge), -std::numeric_limits<double>::infinity());
    // This is 1e-401, below the smallest positive double of about 4.9e-324, so it reads as zero.
    EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1"), 0.0);
    // Leading zeros must not use up a limit on digits or push the value out of range.
    EXPECT_EQ(ReadNumber(std::string(10'000, '0') + "7"), 7.0);
}

TEST(ReadNumber, IgnoresTheUsersLocale) {
    // A null locale only asks for the current name. It is copied because the next setlocale call
    // may overwrite the returned text.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    // Both locales write a decimal comma, which would make locale-dependent functions stop at the
    // point in "1.5". If neither is installed, the locale stays as it was.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(ReadNumber("1.5"), 1.5);
    EXPECT_EQ(FormatPlain(162.5), "162.5");
    EXPECT_EQ(FormatFixed3(-0.055), "-0.055");
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // checks above are EXPECT, which lets a failing run get here too.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(FormatWhole, RoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* expected;
    };
    // -0.4 rounds to minus zero but must be written without its sign. 1e22 does not fit a 64-bit
    // integer and still needs all its digits. Infinity and NaN are written as "0".
    const Case cases[] = {
        {4.5, "5"},  {1.5, "2"},   {-2.5, "-3"}, {3.6, "4"}, {0.4, "0"}, {-0.4, "0"},  {-0.0, "0"},
        {0.0, "0"},  {17.0, "17"}, {2.4999, "2"}, {1e22, "10000000000000000000000"},
        {std::numeric_limits<double>::infinity(), "0"}, {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatWhole(c.value), c.expected) << c.value;
}

TEST(FormatPlain, WholeValuesAsIntegersOtherwiseShortest) {
    struct Case {
        double value;
        const char* expected;
    };
    // Shortest means the fewest digits that read back as the same double, which for 0.1 + 0.2 is
    // 17 digits. Small values such as 0.00001 must not switch to an exponent, a form the readers
    // above do not accept.
    const Case cases[] = {
        {162, "162"},       {-5, "-5"}, {200 - 37.5, "162.5"}, {0.00001, "0.00001"}, {0.1 + 0.2, "0.30000000000000004"},
        {1e22, "10000000000000000000000"}, {-0.0, "0"}, {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPlain(c.value), c.expected) << c.value;
    // 1e300 written out is a 1 and 300 more digits, 301 characters, with no exponent.
    EXPECT_EQ(FormatPlain(1e300).size(), 301u);
    EXPECT_FALSE(FormatPlain(std::numeric_limits<double>::denorm_min()).empty());
}

TEST(FormatFixed3, ThreeDecimalsNoNegativeZero) {
    EXPECT_EQ(FormatFixed3(0.057), "0.057");
    EXPECT_EQ(FormatFixed3(-0.055), "-0.055");
    // The sign must be judged after rounding: -0.0001 becomes zero at three decimals.
    EXPECT_EQ(FormatFixed3(-0.0001), "0.000");
    EXPECT_EQ(FormatFixed3(-90), "-90.000");
    EXPECT_EQ(FormatFixed3(std::numeric_limits<double>::quiet_NaN()), "0");
}

// Converting a double outside the int32 range with a plain cast is undefined in C++, so such
// values end at the nearest limit, and NaN becomes 0.
TEST(ToInt32, TruncatesAndSaturates) {
    EXPECT_EQ(ToInt32(3.9), 3);
    EXPECT_EQ(ToInt32(-3.9), -3);
    EXPECT_EQ(ToInt32(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ToInt32(-1e300), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(ToInt32(std::numeric_limits<double>::infinity()), std::numeric_limits<std::int32_t>::max());
}

TEST(CaseInsensitiveSearch, FoldsOnlyAsciiLetters) {
    EXPECT_EQ(FindNoCase("a Move x", "MOVE "), 2u);
    EXPECT_EQ(FindNoCase("MOVE", "MOVE "), std::string_view::npos);
    EXPECT_EQ(FindNoCase("xx", ""), 0u);
    EXPECT_TRUE(ContainsNoCase("this is ROBOSCRIPT FILE", "This is roboScript file"));
    // Bytes above 0x7F are compared exactly: no folding of UTF-8 letters.
    EXPECT_FALSE(ContainsNoCase("\xC3\x84", "\xC3\xA4"));
    // The two differ by 0x20, just as "A" and "a" do, so folding by that bit alone would wrongly
    // match them.
    EXPECT_FALSE(ContainsNoCase("[", "{"));  // '[' is not a folded '{'
    EXPECT_TRUE(EqualsNoCase("Walk.RSF", "walk.rsf"));
    EXPECT_FALSE(EqualsNoCase("walk.rsf ", "walk.rsf"));
}

TEST(Replace, AllFirstAndNoCase) {
    EXPECT_EQ(ReplaceAll("aXbXc", "X", "--"), "a--b--c");
    EXPECT_EQ(ReplaceAll("aaaa", "aa", "a"), "aa");  // one pass, non-overlapping
    // An empty search text leaves the text unchanged instead of matching at every position.
    EXPECT_EQ(ReplaceAll("abc", "", "z"), "abc");
    std::string name = "x.rsf.rsf";
    EXPECT_TRUE(ReplaceFirstInPlace(name, ".rsf", ""));
    EXPECT_EQ(name, "x.rsf");
    std::string abc = "abc";
    EXPECT_FALSE(ReplaceFirstInPlace(abc, "z", "y"));
    EXPECT_EQ(abc, "abc");
    EXPECT_EQ(RemoveFirstNoCase("Walk.RSF", ".rsf"), "Walk");
    EXPECT_EQ(RemoveFirstNoCase("a.rsf.bak", ".RSF"), "a.bak");
    EXPECT_EQ(ReplaceFirstNoCase("speed 5", "SPEED ", "S:"), "S:5");
}

// Works on its own copy, so the in-place function can be called on a literal and compared in one
// expression.
std::string CollapseBlanksAfterCommas(std::string text) {
    CollapseBlanksAfterCommasInPlace(text);
    return text;
}

// The repeated-replacement steps must give the fixed point of repeating
// them; compare against a literal repeat on small inputs.
std::string RepeatUntilStable(std::string text, const std::string& from, const std::string& to) {
    // One pass is not enough: ",,," becomes ",?,,", because the second comma was already used, and
    // only the next pass gives ",?,?,". The loop ends when a pass changes nothing, which both
    // pairs used below reach.
    for (;;) {
        std::string next = ReplaceAll(text, from, to);
        if (next == text) return text;
        text = next;
    }
}

TEST(RepeatedReplacement, EqualsTheFixedPoint) {
    const char* inputs[] = {
        "", ",", ", ", ",  ,   ,", "a, b,  c", ", , , , ", ",,", ",,,", "a,,,b,,", ", ,", " , ", ",\t,", "x,   ",
    };
    for (const char* input : inputs) {
        EXPECT_EQ(CollapseBlanksAfterCommas(input), RepeatUntilStable(input, ", ", ",")) << '"' << input << '"';
        EXPECT_EQ(FillEmptyFields(input), RepeatUntilStable(input, ",,", ",?,")) << '"' << input << '"';
    }
}

TEST(RepeatedReplacement, TenMegabytesOfCommaBlanksIsFast) {
    std::string line;
    for (int i = 0; i < 5'000'000; ++i) line += ", ";
    const auto start = std::chrono::steady_clock::now();
    const std::string collapsed = CollapseBlanksAfterCommas(line);
    // The 5,000,000 commas left have 4,999,999 gaps, and each gets one "?", hence twice the count
    // minus one.
    const std::string filled = FillEmptyFields(collapsed);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(collapsed, std::string(5'000'000, ','));
    EXPECT_EQ(filled.size(), 5'000'000u * 2 - 1);
    // Moving the rest of the text at every hit would take quadratic time and exceed the bound.
    EXPECT_LT(elapsed, kLinearTimeBound);
}

TEST(LineEnds, NormaliseEveryKind) {
    EXPECT_EQ(NormalizeLineEnds("a\r\nb\rc\nd", "\r\n"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(NormalizeLineEnds("\n\r", "\r"), "\r\r");  // LF then CR are two line ends
    // The first CR stands alone and the second belongs to the CR LF pair, so these are two line
    // ends, not three.
    EXPECT_EQ(NormalizeLineEnds("\r\r\n", "\n"), "\n\n");
    EXPECT_EQ(NormalizeLineEnds("x\r", "\r\n"), "x\r\n");
    EXPECT_EQ(NormalizeLineEnds("", "\r\n"), "");
}

TEST(Split, KeepsTheLastEmptyPiece) {
    auto parts = Split("a\r\nb\r\n", "\r\n");
    // ASSERT stops the test here, since parts[2] below would be out of range with fewer pieces.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], "a");
    EXPECT_EQ(parts[2], "");
    // There is one more piece than separators, so even an empty text gives one empty piece.
    EXPECT_EQ(Split("", ',').size(), 1u);
    EXPECT_EQ(Split(",,", ',').size(), 3u);
}

}  // namespace
}  // namespace servoloom
