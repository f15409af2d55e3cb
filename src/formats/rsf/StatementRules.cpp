#include "formats/rsf/StatementRules.h"

#include "core/Defaults.h"
#include "core/Text.h"

#include <charconv>
#include <cmath>

namespace servoloom {

LineClass ClassifyLine(std::string_view line, std::string_view pauseKeyword) {
    if (ContainsNoCase(line, "MOVE ")) return LineClass::Move;
    if (ContainsNoCase(line, "SPEED ")) return LineClass::Speed;
    if (ContainsNoCase(line, pauseKeyword)) return LineClass::Pause;
    return LineClass::Other;
}

double MotorSpeedFloor(double motorSpeed) { return motorSpeed < 1.0 ? kDefaultMaxServoSpeed : motorSpeed; }

namespace {
// The number that follows the first occurrence of `keyword` once it is taken
// out of the line: whatever stood before the keyword comes first, so a line
// like "'SPEED 5" reads 0.
double NumberAfterRemoving(std::string_view line, std::string_view keyword) {
    const std::size_t hit = FindNoCase(line, keyword);
    if (hit == std::string_view::npos) return ReadNumber(line);
    if (hit > 0) return ReadNumber(RemoveFirstNoCase(line, keyword));
    return ReadNumber(line.substr(keyword.size()));
}
}  // namespace

std::string ApplySpeedRule(std::string_view line, double motorSpeed, SpeedForm form) {
    const double v = NumberAfterRemoving(line, "SPEED ");
    const double x = form == SpeedForm::Product ? 360.0 / (v * motorSpeed) : (360.0 / motorSpeed) / v;
    std::string t;
    if (std::isnan(x) || x == INFINITY) {
        t = "15";
    } else if (x == -INFINITY) {
        t = "1";
    } else {
        const double whole = std::round(x);
        t = whole < 1.0 ? "1" : whole > 15.0 ? "15" : FormatWhole(whole);
    }
    std::string out = "SPEED ";
    out += t;
    return out;
}

std::string ApplyDelayRule(std::string_view line, std::string_view pauseKeyword, double ratio) {
    const double v = NumberAfterRemoving(line, pauseKeyword);
    const std::string t = FormatWhole(v * ratio);
    std::string out(pauseKeyword);
    if (ReadNumber(t) < 1.0) {
        out += '1';
    } else {
        out += t;
    }
    return out;
}

namespace {
// 200 minus the number of a field of plain digits (blanks and tabs before
// them allowed, as the number reading skips them), written into `buf`:
// the very text FormatPlain gives for it, without its cost on every MOVE
// value. Empty when the field is anything else.
std::string_view InvertPlainDigits(std::string_view field, std::array<char, 16>& buf) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    const std::string_view digits = field.substr(i);
    if (digits.empty() || digits.size() > 9) return {};
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return {};
        value = value * 10 + (c - '0');
    }
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), 200 - value);
    return std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
}
}  // namespace

std::string InvertValue(std::string_view field) {
    std::array<char, 16> buf;
    const std::string_view fast = InvertPlainDigits(field, buf);
    if (!fast.empty()) return std::string(fast);
    return FormatPlain(200.0 - ReadNumber(field));
}

void AppendField(std::string& out, std::string_view field) {
    if (field.empty()) return;
    out.append(field);
    out.push_back(',');
}

MoveFieldRule::MoveFieldRule(bool convDir, const MotorSwitches& dir, bool leftFill)
    : mConvDir(convDir), mDir(dir), mLeftFill(leftFill) {
    mPrevious.fill("100");
}

std::size_t NextComma(std::string_view line, std::size_t from) {
    // Fields are a few bytes long: a plain loop beats a library search call
    // per field.
    while (from < line.size() && line[from] != ',') ++from;
    return from < line.size() ? from : std::string_view::npos;
}

void MoveFieldRule::Apply(std::string_view line, std::string& out) {
    std::size_t fieldNumber = 1;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t comma = NextComma(line, pos);
        std::string_view field = line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        if (fieldNumber >= 2 && fieldNumber <= 25) {
            const std::size_t motor = fieldNumber - 2;
            if (field == "?") {
                field = mPrevious[motor];
            } else {
                mPrevious[motor].assign(field);
            }
            if (mConvDir && mDir[motor]) {
                const std::string_view fast = InvertPlainDigits(field, mInverted);
                if (fast.empty()) {
                    mScratch = InvertValue(field);
                    field = mScratch;
                } else {
                    field = fast;
                }
            }
            if (mLeftFill && field.size() < 5) out.append(5 - field.size(), ' ');
            if (mLeftFill && field.empty()) {
                out.push_back(',');  // five blanks count as a non-empty field
            } else {
                AppendField(out, field);
            }
        } else {
            AppendField(out, field);
        }
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
        ++fieldNumber;
    }
}

}  // namespace servoloom
