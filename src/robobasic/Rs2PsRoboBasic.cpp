// The script document's translation of a Programming Simulator script into
// a complete roboBASIC program.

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
// and empty values never are. Returns the rebuilt line, ending in a comma.
void TranslateMoveFields(std::string_view line, const MotorSwitches& dir, std::vector<std::string>& fields) {
    fields.clear();
    std::size_t pos = 0;
    for (std::size_t number = 1;; ++number) {
        const std::size_t comma = line.find(',', pos);
        std::string_view field = line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        if (number >= 2 && number <= 25 && !field.empty() && field != "0" && !dir[number - 2]) {
            fields.push_back(InvertValue(field));
        } else {
            fields.emplace_back(field);
        }
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
}

void AppendMoveTranslation(std::string_view line, const MotorSwitches& dir, int moveGroup,
                           std::vector<std::string>& fields, std::string& body) {
    TranslateMoveFields(line, dir, fields);
    if (moveGroup != 1) {
        for (const std::string& field : fields) AppendField(body, field);
        return;
    }
    // The rebuilt line drops empty fields, so its field j is the j-th
    // non-empty field of the translation.
    std::vector<std::string_view> rebuilt;
    rebuilt.reserve(fields.size());
    for (const std::string& field : fields) {
        if (!field.empty()) rebuilt.emplace_back(field);
    }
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

std::string Rs2PsClass::DoConvProgramSimulatorToRoboBASIC(const Destination& destination) {
    const auto target = ChooseTarget(destination, ".bas");
    if (!target) return {};
    const std::string label = RemoveFirstNoCase(mName, ".bas");
    mMotorSpeed = MotorSpeedFloor(mMotorSpeed);
    if (mData.empty()) return {};

    std::string text = NormalizeLineEnds(mData, kCRLF);
    text = ReplaceAll(text, kWaitKeyword, kDelayKeyword);
    text = CollapseBlanksAfterCommas(text);

    std::string body;
    body.reserve(text.size() + text.size() / 4);
    std::vector<std::string> fields;
    for (std::string_view line : Split(text, kCRLF)) {
        switch (ClassifyLine(line, kDelayKeyword)) {
        case LineClass::Move:
            AppendMoveTranslation(line, mDir, mMoveGroup, fields, body);
            break;
        case LineClass::Speed:
            body += mConvSpeed ? ApplySpeedRule(line, mMotorSpeed, SpeedForm::Product) : std::string(line);
            break;
        case LineClass::Pause:
            body += mConvDelay ? ApplyDelayRule(line, kDelayKeyword, mDelayRatio) : std::string(line);
            break;
        case LineClass::Other:
            body += line;
            break;
        }
        body += kCRLF;
    }
    body = RemoveFirstNoCase(body, std::string(kSimulatorHeader1) + "\r\n");
    body = RemoveFirstNoCase(body, std::string(kSimulatorHeader2) + "\r\n");

    std::string program =
        MakeRoboBasicProgram(label + ".rsf", MakeDirectionSetting(), MakeStandardPose(), label, body);
    program = NormalizeLineEnds(program, kCRLF);
    return WriteTarget(*target, program);
}

}  // namespace servoloom
