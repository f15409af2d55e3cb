/*
 * Checks the rules for single script lines without building a document: how a line is classed, how
 * SPEED and pause numbers are rescaled, and how MOVE values are filled, inverted and padded. The
 * first groups are free functions, so tables of input and expected result suffice. MoveFieldRule
 * instead keeps a table of previous values from one Apply to the next, so the order of lines
 * passed to one rule object matters.
 */
#include "formats/rsf/StatementRules.h"

#include "TimeBound.h"

#include <gtest/gtest.h>

#include <chrono>

namespace servoloom {
namespace {

// Move is tested before Speed, and Speed before the pause keyword, wherever the words stand in the
// line and whatever their case. The blank belongs to the keyword, so a bare "WAIT" is Other.
TEST(LineClass, FirstMatchingTestDecides) {
    struct Case {
        const char* line;
        const char* keyword;
        LineClass expected;
    };
    const Case cases[] = {
        {"MOVE G24,100", "WAIT ", LineClass::Move},
        {"'a move to the left", "WAIT ", LineClass::Move},  // a comment can be a MOVE line
        {"MOVE G24,1 SPEED 3", "WAIT ", LineClass::Move},
        {"speed 5", "WAIT ", LineClass::Speed},
        {"SPEED 5 WAIT 3", "WAIT ", LineClass::Speed},
        {"wait 100", "WAIT ", LineClass::Pause},
        {"WAIT", "WAIT ", LineClass::Other},
        {"DELAY 5", "WAIT ", LineClass::Other},
        {"DELAY 5", "DELAY ", LineClass::Pause},
        {"MOVE24", "WAIT ", LineClass::Other},
        {"", "WAIT ", LineClass::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyLine(c.line, c.keyword), c.expected) << c.line;
}

// A value below 1 is replaced by 20, not raised to 1.
TEST(MotorSpeedFloor, BelowOneMeansTwenty) {
    EXPECT_EQ(MotorSpeedFloor(0), 20);
    EXPECT_EQ(MotorSpeedFloor(0.5), 20);
    EXPECT_EQ(MotorSpeedFloor(-3), 20);
    EXPECT_EQ(MotorSpeedFloor(1), 1);
    EXPECT_EQ(MotorSpeedFloor(45), 45);
}

// The result is 360 / (speed * maximum), rounded and held to 1..15: with 20, SPEED 5 gives 3.6 and
// so 4, while SPEED 1 gives 18 and so 15. The line is rebuilt, which drops leading blanks and
// comments. The sign of zero counts: 0 ends at the upper bound, -0 at the lower.
TEST(SpeedRule, DefaultMaximumSpeedInBothForms) {
    struct Case {
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        {"SPEED 1", "SPEED 15"},  {"SPEED 3", "SPEED 6"},   {"SPEED 5", "SPEED 4"},  {"SPEED 6", "SPEED 3"},
        {"SPEED 18", "SPEED 1"},  {"SPEED 4", "SPEED 5"},   // 4.5: half away from zero
        {"SPEED 12", "SPEED 2"},                            // 1.5
        {"SPEED 2", "SPEED 9"},   {"SPEED 45", "SPEED 1"},  // 0.4
        {"SPEED 0", "SPEED 15"},  {"SPEED -0", "SPEED 1"},  {"SPEED -3", "SPEED 1"},
        {"speed 5", "SPEED 4"},   {"  SPEED 5 'fast", "SPEED 4"}, {"'SPEED 5", "SPEED 15"},  // reads 0
        {"SPEED 0.45", "SPEED 15"}, {"SPEED abc", "SPEED 15"},
        {"SPEED 99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "9999999999999999999999999999999999999999999999999999999999999999999999999",
         "SPEED 1"},
    };
    // One expected text serves both forms, so at a maximum of 20 they must agree on roundings and
    // bounds too.
    for (const Case& c : cases) {
        EXPECT_EQ(ApplySpeedRule(c.line, 20, SpeedForm::Product), c.expected) << c.line;
        EXPECT_EQ(ApplySpeedRule(c.line, 20, SpeedForm::Quotient), c.expected) << c.line;
    }
}

TEST(SpeedRule, MaximumSpeedScalesTheResult) {
    // 360 / (2 * 10) = 18 -> 15; 360 / (3 * 40) = 3.
    EXPECT_EQ(ApplySpeedRule("SPEED 2", 10, SpeedForm::Product), "SPEED 15");
    EXPECT_EQ(ApplySpeedRule("SPEED 3", 40, SpeedForm::Quotient), "SPEED 3");
    // 360 over a product near 3e308 is practically 0, so the lower bound decides.
    EXPECT_EQ(ApplySpeedRule("SPEED 3", 1e308, SpeedForm::Product), "SPEED 1");
}

// Unlike speeds, pauses have only a lower bound. "1e999" with ratio 2 gives 2 because the number
// is read as 1, without its exponent.
TEST(DelayRule, MultipliesAndKeepsAtLeastOne) {
    struct Case {
        const char* line;
        const char* keyword;
        double ratio;
        const char* expected;
    };
    const Case cases[] = {
        {"WAIT 10", "WAIT ", 1.7, "WAIT 17"},     {"WAIT 0", "WAIT ", 1.7, "WAIT 1"},
        {"WAIT -5", "WAIT ", 1.7, "WAIT 1"},      {"DELAY 500", "DELAY ", 1.5, "DELAY 750"},
        {"delay 3", "DELAY ", 1.5, "DELAY 5"},    // 4.5 rounds up
        {"  WAIT 100 'x", "WAIT ", 1, "WAIT 100"}, {"WAIT 1e999", "WAIT ", 2, "WAIT 2"},
        {"WAIT 100000000", "WAIT ", 100, "WAIT 10000000000"},  // no upper bound
        {"WAIT 5", "WAIT ", 0, "WAIT 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(ApplyDelayRule(c.line, c.keyword, c.ratio), c.expected) << c.line;
}

// Leading blanks are skipped and an empty value counts as 0. The result isn't clamped, so 250
// turns negative.
TEST(InvertValue, TwoHundredMinusTheNumber) {
    EXPECT_EQ(InvertValue("30"), "170");
    EXPECT_EQ(InvertValue("100"), "100");
    EXPECT_EQ(InvertValue(""), "200");
    EXPECT_EQ(InvertValue("37.5"), "162.5");
    EXPECT_EQ(InvertValue("  76"), "124");
    EXPECT_EQ(InvertValue("250"), "-50");
}

// Runs the lines through the same rule, so values remembered from one line reach the next. Apply
// appends to its output; the '|' shows where each line's result ends.
std::string ApplyLines(MoveFieldRule& rule, std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines) {
        rule.Apply(line, out);
        out += '|';
    }
    return out;
}

// Motors count from 0: Only({1}) switches the second value after the head.
MotorSwitches Only(std::initializer_list<int> motors) {
    MotorSwitches s{};
    for (int m : motors) s[m] = true;
    return s;
}

TEST(MoveFieldRule, ExamplesWithoutLeftFilling) {
    MoveFieldRule plain(true, MotorSwitches{}, false);
    EXPECT_EQ(ApplyLines(plain, {"MOVE G24,100,76,145"}), "MOVE G24,100,76,145,|");

    MoveFieldRule inverted(true, Only({1}), false);
    EXPECT_EQ(ApplyLines(inverted, {"MOVE G24,100,76,145"}), "MOVE G24,100,124,145,|");

    // The "?" becomes the 90 of the line before. The first line has one value and gets no others
    // added.
    MoveFieldRule previous(false, MotorSwitches{}, false);
    EXPECT_EQ(ApplyLines(previous, {"MOVE G24,90", "MOVE G24,?,80"}), "MOVE G24,90,|MOVE G24,90,80,|");

    MoveFieldRule off(false, Only({1}), false);  // switches count only with inversion on
    EXPECT_EQ(ApplyLines(off, {"MOVE G24,100,76,145"}), "MOVE G24,100,76,145,|");
}

// Padding goes on the left and counts bytes, not characters.
TEST(MoveFieldRule, LeftFillingToFiveBytes) {
    MoveFieldRule filled(false, MotorSwitches{}, true);
    EXPECT_EQ(ApplyLines(filled, {"MOVE G24,100,76"}), "MOVE G24,  100,   76,|");
    // A value of five or more bytes is left alone; "あ" is three bytes.
    EXPECT_EQ(ApplyLines(filled, {"MOVE G24,123456,\xe3\x81\x82"}), "MOVE G24,123456,  \xe3\x81\x82,|");
}

TEST(MoveFieldRule, PlaceholdersAndTheTable) {
    // "?" takes the table's value; " ?" is a value of its own; the table
    // keeps the value before inversion.
    MoveFieldRule rule(true, Only({0}), false);
    // Motor 0 stores 30 and writes 170; the later "?" fetches 30 and inverts it again to 170. Had
    // the table kept 170, the last line would show 30.
    EXPECT_EQ(ApplyLines(rule, {"MOVE G24,?,?", "MOVE G24,30, ?", "MOVE G24,?,?"}),
              "MOVE G24,100,100,|MOVE G24,170, ?,|MOVE G24,170, ?,|");
}

TEST(MoveFieldRule, EmptyValueInTheTable) {
    // Motor 3 (field 5) empty, then "?" there: without left-filling the field
    // and its comma vanish; with left-filling it becomes five blanks.
    MoveFieldRule plain(false, MotorSwitches{}, false);
    // With the fourth value gone, 5 moves up into its place in the output.
    EXPECT_EQ(ApplyLines(plain, {"MOVE G24,1,2,3,,5", "MOVE G24,1,2,3,?,5"}), "MOVE G24,1,2,3,5,|MOVE G24,1,2,3,5,|");
    MoveFieldRule filled(false, MotorSwitches{}, true);
    EXPECT_EQ(ApplyLines(filled, {"MOVE G24,1,2,3,,5", "MOVE G24,1,2,3,?,5"}),
              "MOVE G24,    1,    2,    3,     ,    5,|MOVE G24,    1,    2,    3,     ,    5,|");
    // An inverted empty value is 200.
    MoveFieldRule inverted(true, Only({0}), false);
    // Only motor 0 is switched, so the second empty value still leaves nothing.
    EXPECT_EQ(ApplyLines(inverted, {"MOVE G24,,"}), "MOVE G24,200,|");
}

TEST(MoveFieldRule, FieldsBeyondTwentyFiveAndTrailingCommas) {
    std::string line = "MOVE G24";
    // Each value equals its motor number, so a shifted or wrongly inverted field shows at once.
    for (int i = 0; i < 26; ++i) {
        line += ',';
        line += std::to_string(i);
    }
    MoveFieldRule rule(true, Only({23}), false);
    std::string out;
    rule.Apply(line, out);
    // Motor 23 is the 24th value (23 -> 177); the 25th and 26th values pass.
    EXPECT_EQ(out, "MOVE G24,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,177,24,25,");
    out.clear();
    rule.Apply("MOVE G24,1,", out);
    EXPECT_EQ(out, "MOVE G24,1,");  // exactly one comma at the end
}

TEST(MoveFieldRule, AMillionFieldsInLinearTime) {
    std::string line = "MOVE G24";
    for (int i = 0; i < 1'000'000; ++i) line += ",?";
    MoveFieldRule rule(true, *MotorPreset(0), true);
    std::string out;
    const auto start = std::chrono::steady_clock::now();
    rule.Apply(line, out);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kLinearTimeBound);
    // The first 24 "?" become "  100,", six bytes each, since 100 inverts to itself. Later ones
    // stay "?,", neither replaced nor padded.
    EXPECT_EQ(out.size(), std::string("MOVE G24,").size() + 24 * 6 + (1'000'000 - 24) * 2);
}

}  // namespace
}  // namespace servoloom
