// The script document's translation of a Programming Simulator script into
// a complete roboBASIC program.

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "formats/bas/RoboBasicProgram.h"
#include "formats/rsf/Rs2PsClass.h"
#include "formats/rsf/ScriptHeaders.h"
#include "formats/rsf/StatementRules.h"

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

// The whole-text rule "remove the first SUFFIX and the CR LF after it"
// (ASCII case ignored) applied to lines as they pass: the first line that
// ends in `suffix` loses it and its line end, and what is left of it joins
// the next line.
class DropFirstLineEnd {
public:
    explicit DropFirstLineEnd(std::string_view suffix) : mSuffix(suffix) {}

    // `text` is a piece of output followed by CR LF when `endsLine` is set;
    // `emit` receives the pieces that pass, likewise.
    template <typename Emit>
    void Piece(std::string_view text, bool endsLine, Emit&& emit) {
        if (mJoined) {
            mCarry.append(text);
            text = mCarry;
        }
        // Only the first match goes, so a joined piece is never matched.
        if (endsLine && !mDone && EndsWithNoCase(text, mSuffix)) {
            mDone = true;
            mJoined = true;
            mCarry.assign(text.substr(0, text.size() - mSuffix.size()));
            return;
        }
        emit(text, endsLine);
        if (mJoined) {
            mJoined = false;
            mCarry.clear();
        }
    }

    // The rest of a line that lost its line end at the very end.
    template <typename Emit>
    void End(Emit&& emit) {
        if (mJoined) emit(std::string_view(mCarry), false);
        mJoined = false;
    }

private:
    static bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
        return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
    }

    std::string_view mSuffix;
    std::string mCarry;
    bool mJoined = false;
    bool mDone = false;
};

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

void Rs2PsClass::DoConvProgramSimulatorToRoboBASIC(const OutputNamer& namer, SjisTextWriter& out) {
    NameOutput(namer, ".bas");
    const std::string label = RemoveFirstNoCase(mName, ".bas");
    mMotorSpeed = MotorSpeedFloor(mMotorSpeed);
    if (TextEmpty()) return;

    const RoboBasicProgramFrame frame =
        MakeRoboBasicProgramFrame(label + ".rsf", MakeDirectionSetting(), MakeStandardPose(), label);
    out.Append(frame.head);

    // The program's body: the script without its two header lines, every
    // line ending in CR LF like the frame's. The whole-text rewrites (line
    // ends, WAIT, blanks after commas) hold no CR or LF and make none:
    // applied line by line they give the same lines.
    DropFirstLineEnd header1(kSimulatorHeader1);
    DropFirstLineEnd header2(kSimulatorHeader2);
    const auto write = [&out](std::string_view text, bool endsLine) {
        out.Append(text);
        if (endsLine) out.Append(kCRLF);
    };
    const auto pass = [&](std::string_view text, bool endsLine) { header2.Piece(text, endsLine, write); };
    std::string body;
    std::vector<std::string> fields;
    std::string scratch;
    ForEachTextLine([&](std::string_view source) {
        std::string_view line = source;
        if (source.find(kWaitKeyword) != std::string_view::npos || source.find(", ") != std::string_view::npos) {
            scratch.assign(source);
            ReplaceAllInPlace(scratch, kWaitKeyword, kDelayKeyword);
            CollapseBlanksAfterCommasInPlace(scratch);
            line = scratch;
        }
        body.clear();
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
        // A G6 translation is several lines, each of which the rules see.
        std::string_view rest = body;
        for (std::size_t end; (end = rest.find(kCRLF)) != std::string_view::npos; rest.remove_prefix(end + 2)) {
            header1.Piece(rest.substr(0, end), true, pass);
        }
        header1.Piece(rest, true, pass);
    });
    header1.End(pass);
    header2.End(write);
    out.Append(frame.tail);
    out.Flush();
}

}  // namespace servoloom
