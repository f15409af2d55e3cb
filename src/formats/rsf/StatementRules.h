#pragma once

// The statement rules that every script conversion applies line by line:
// line classes, the motor-speed floor, the SPEED rule, the delay rule, the
// inversion rule and the MOVE field rule with its previous-value table.

#include "core/ConvOptions.h"

#include <array>
#include <string>
#include <string_view>

namespace servoloom {

enum class LineClass { Move, Speed, Pause, Other };

inline constexpr std::string_view kWaitKeyword = "WAIT ";
inline constexpr std::string_view kDelayKeyword = "DELAY ";

// First test that holds: "MOVE ", "SPEED ", then the pause keyword, each
// anywhere in the line with letter case ignored.
LineClass ClassifyLine(std::string_view line, std::string_view pauseKeyword);

// A maximum servo speed below 1 is taken as the default, 20.
double MotorSpeedFloor(double motorSpeed);

enum class SpeedForm {
    Product,   // 360 / (v * m)
    Quotient,  // (360 / m) / v
};

// "SPEED " followed by the recomputed value, 1..15.
std::string ApplySpeedRule(std::string_view line, double motorSpeed, SpeedForm form);

// The pause keyword followed by the value times `ratio`, at least 1.
std::string ApplyDelayRule(std::string_view line, std::string_view pauseKeyword, double ratio);

// 200 - the number of the field, in plain formatting.
std::string InvertValue(std::string_view field);

// Appends `field` followed by a comma, or nothing for an empty field.
void AppendField(std::string& out, std::string_view field);

// The position of the first comma at or after `from`, or npos.
std::size_t NextComma(std::string_view line, std::size_t from);

// The MOVE field rule. The table of last seen values starts at "100" for
// every motor and lives as long as this object; it keeps copies, so each
// line may live in a buffer that the next line reuses.
class MoveFieldRule {
public:
    MoveFieldRule(bool convDir, const MotorSwitches& dir, bool leftFill);

    // Appends the rebuilt line (ending in a comma) to `out`.
    void Apply(std::string_view line, std::string& out);

private:
    std::array<std::string, kMotorCount> mPrevious;
    bool mConvDir;
    MotorSwitches mDir;
    bool mLeftFill;
    std::string mScratch;
    std::array<char, 16> mInverted;
};

}  // namespace servoloom
