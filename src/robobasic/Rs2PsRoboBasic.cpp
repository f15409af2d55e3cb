// The script document's translation of a Programming Simulator script into
// a complete roboBASIC program.

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "robobasic/RoboBasicProgram.h"
#include "script/Rs2PsClass.h"
#include "script/ScriptHeaders.h"
#include "script/StatementRules.h"

#include <array>
#include <vector>

namespace servoloom {

namespace {

constexpr std::array<int, kMotorCount> kStandardPose{
    100, 124, 55,  93,  100, 100,  // G6A
    100, 30,  80,  100, 100, 100,  // G6B
    100, 170, 120, 100, 100, 100,  // G6C
    100, 76,  145, 107, 100, 100,  // G6D
};
constexpr std::array<std::string_view, 4> kGroupNames{"G6A", "G6B", "G6C", "G6D"};

// Values of the motors whose direction switch is cleared are inverted; "0"
// and empty values never are. In the G24 form the rebuilt line (each
// non-empty field followed by a comma) is appended to `body` field by field;
// in the G6 form only its first 25 fields are kept in `rebuilt`, the ones
// the four rows use. Either way a line of a million fields costs no more
// memory than a short one.
void AppendMoveTranslation(std::string_view line, const MotorSwitches& dir, int moveGroup,
                           std::vector<std::string>& rebuilt, std::string& body) {
    constexpr std::size_t kRebuiltFieldsUsed = 25;
    rebuilt.clear();
    std::string inverted;
    std::size_t pos = 0;
    for (std::size_t number = 1;; ++number) {
        const std::size_t comma = NextComma(line, pos);
        std::string_view field = line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        if (number >= 2 && number <= 25 && !field.empty() && field != "0" && !dir[number - 2]) {
            inverted = InvertValue(field);
            field = inverted;
        }
        if (moveGroup != 1) {
            AppendField(body, field);
        } else if (!field.empty() && rebuilt.size() < kRebuiltFieldsUsed) {
            rebuilt.emplace_back(field);
        }
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    if (moveGroup != 1) return;
    for (std::size_t g = 0; g < kGroupNames.size(); ++g) {
        body += "MOVE ";
        body += kGroupNames[g];
        for (std::size_t j = 2 + 6 * g; j < 8 + 6 * g; ++j) {
            body += ',';
            // The rebuilt line ends in a comma, so it has one more (empty)
            // field after its last value.
            if (j - 1 < rebuilt.size()) body += rebuilt[j - 1];
        }
        body += kCRLF;
    }
    body += "WAIT";
}

}  // namespace

std::string Rs2PsClass::MakeDirectionSetting() const {
    std::string rows;
    for (std::size_t g = 0; g < kGroupNames.size(); ++g) {
        rows += "DIR ";
        rows += kGroupNames[g];
        for (std::size_t c = 6 * g; c < 6 * g + 6; ++c) rows += mDir[c] ? ",1" : ",0";
        rows += kCRLF;
    }
    return rows;
}

std::string Rs2PsClass::MakeStandardPose() const {
    std::string rows;
    for (std::size_t g = 0; g < kGroupNames.size(); ++g) {
        rows += "MOVE ";
        rows += kGroupNames[g];
        for (std::size_t c = 6 * g; c < 6 * g + 6; ++c) {
            rows += ',';
            rows += std::to_string(mDir[c] ? kStandardPose[c] : 200 - kStandardPose[c]);
        }
        rows += kCRLF;
    }
    return rows;
}

std::string Rs2PsClass::DoConvProgramSimulatorToRoboBASIC(const OutputNamer& namer) {
    NameOutput(namer, ".bas");
    const std::string label = RemoveFirstNoCase(mName, ".bas");
    mMotorSpeed = MotorSpeedFloor(mMotorSpeed);
    if (mData.empty()) return {};

    // The whole-text rewrites (line ends, WAIT, blanks after commas) hold no
    // CR or LF and make none: applied line by line they give the same lines.
    std::string body;
    body.reserve(mData.size() + mData.size() / 2 + 64);
    std::vector<std::string> fields;
    std::string scratch;
    ForEachLine(mData, [&](std::string_view source) {
        std::string_view line = source;
        if (source.find(kWaitKeyword) != std::string_view::npos || source.find(", ") != std::string_view::npos) {
            scratch.assign(source);
            ReplaceAllInPlace(scratch, kWaitKeyword, kDelayKeyword);
            CollapseBlanksAfterCommasInPlace(scratch);
            line = scratch;
        }
        switch (ClassifyLine(line, kDelayKeyword)) {
        case LineClass::Move:
            AppendMoveTranslation(line, mDir, mMoveGroup, fields, body);
            break;
        case LineClass::Speed:
            if (mConvSpeed) {
                body += ApplySpeedRule(line, mMotorSpeed, SpeedForm::Product);
            } else {
                body += line;
            }
            break;
        case LineClass::Pause:
            if (mConvDelay) {
                body += ApplyDelayRule(line, kDelayKeyword, mDelayRatio);
            } else {
                body += line;
            }
            break;
        case LineClass::Other:
            body += line;
            break;
        }
        body += kCRLF;
    });
    RemoveFirstNoCaseInPlace(body, std::string(kSimulatorHeader1) + "\r\n");
    RemoveFirstNoCaseInPlace(body, std::string(kSimulatorHeader2) + "\r\n");

    // Every line of the body ends in CR LF already, and the frame's lines
    // too: the program needs no line-end pass of its own.
    return MakeRoboBasicProgram(label + ".rsf", MakeDirectionSetting(), MakeStandardPose(), label, body);
}

}  // namespace servoloom
