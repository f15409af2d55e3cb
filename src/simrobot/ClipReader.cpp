// Reading a roboBASIC motion clip: the clip is first rewritten into plain
// MOVE G24 (all 24 values), SPEED and DELAY lines, then read frame by frame.

#include "simrobot/SimRobotMotionClass.h"

#include "core/Text.h"
#include "simrobot/ClipEncoding.h"
#include "simrobot/LeadingFields.h"

#include <algorithm>
#include <array>

namespace servoloom {

namespace {

constexpr int kGroupCount = 4;
constexpr int kGroupSize = 6;

// The rows a group has before the clip gives it one: the standing pose with
// 0 ("keep the last value") for the channels without a joint.
constexpr std::array<std::string_view, kGroupCount> kStartRows{
    ",100,76,145,93,100,0",
    ",100,30,80,0,0,0",
    ",100,30,80,0,0,0",
    ",100,76,145,93,100,0",
};
constexpr std::array<std::string_view, kGroupCount> kGroupPrefixes{
    "MOVE G6A,",
    "MOVE G6B,",
    "MOVE G6C,",
    "MOVE G6D,",
};
// The channels' last known values before the clip gives any: empty for the
// channels without a joint.
constexpr std::array<std::string_view, kServoCount> kStartValues{
    "100", "76", "145", "93", "100", "",  //
    "100", "30", "80", "", "", "",        //
    "100", "30", "80", "", "", "",        //
    "100", "76", "145", "93", "100", "",
};

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && EqualsNoCase(text.substr(0, word.size()), word);
}

// Every occurrence, left to right, the search ignoring letter case.
std::string ReplaceAllNoCase(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t pos = 0;
    for (std::size_t hit = FindNoCase(text, from); hit != std::string_view::npos; hit = FindNoCase(text, from, pos)) {
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

// Tabs become blanks and every run of blanks one blank: the result of
// repeating "two blanks -> one" until none remain, in one pass.
std::string SingleBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\t') c = ' ';
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out.push_back(c);
    }
    return out;
}

std::string Normalise(std::string_view clip) {
    std::string text = ReplaceAllNoCase(clip, "MOVE24 ", "MOVE G24,");
    text = NormalizeLineEnds(text, kCRLF);
    text = ReplaceAll(text, ", ", ",");
    text = ReplaceAll(text, " ,", ",");
    return SingleBlanks(text);
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The first pass: runs of MOVE G6 statements become MOVE G24 lines, SPEED,
// DELAY and MOVE G24 lines are kept, everything else ends a run and goes.
class GroupRunJoiner {
public:
    GroupRunJoiner(std::size_t expectedSize, std::vector<int>* sourceLines) : mSourceLines(sourceLines) {
        for (int g = 0; g < kGroupCount; ++g) mRows[g] = std::string(kStartRows[g]);
        mOut.reserve(expectedSize);
    }

    void Line(std::string_view raw, int lineNumber) {
        mLine = lineNumber;
        const std::string_view line = TrimBlanks(raw.substr(0, raw.find('\'')));
        // A comment or an empty line neither ends nor continues a run.
        if (line.empty()) return;
        if (StartsWithNoCase(line, "MOVE G6")) {
            GroupStatement(line);
        } else if (StartsWithNoCase(line, "MOVE G24")) {
            EndRun();
            Emit(line, mLine);
        } else {
            EndRun();
            if (StartsWithNoCase(line, "DELAY ") || StartsWithNoCase(line, "SPEED ")) Emit(line, mLine);
        }
    }

    std::string Finish() {
        EmitPending();
        return std::move(mOut);
    }

private:
    void GroupStatement(std::string_view line) {
        const int group = line.size() > 7 ? FoldAscii(line[7]) - 'A' : -1;
        if (group >= 0 && group < kGroupCount) {
            const bool repeat = mSeen[group];
            const std::size_t at = FindNoCase(line, kGroupPrefixes[group]);
            const std::string_view values =
                at == std::string_view::npos ? std::string_view() : line.substr(at + kGroupPrefixes[group].size());
            mRows[group] = SimRobotMotionClass::ArrangeMoveData(values);
            mSeen[group] = true;
            // A group given twice starts the next pose.
            if (repeat) {
                EmitPending();
                mSeen = {};
                mSeen[group] = true;
            }
        }
        // The pose of a run is told by the line that started it.
        if (mPending.empty() || mPendingLine == 0) mPendingLine = mLine;
        mPending = "MOVE G24";
        for (const std::string& row : mRows) mPending += row;
    }

    void EndRun() {
        EmitPending();
        mSeen = {};
        mPending.clear();
    }

    void EmitPending() {
        if (!mPending.empty()) Emit(mPending, mPendingLine);
        mPendingLine = 0;
    }

    void Emit(std::string_view line, int sourceLine) {
        mOut.append(line);
        mOut.append(kCRLF);
        if (mSourceLines != nullptr) mSourceLines->push_back(sourceLine);
    }

    std::array<std::string, kGroupCount> mRows;
    std::array<bool, kGroupCount> mSeen{};
    std::string mPending;
    std::string mOut;
    std::vector<int>* mSourceLines;
    int mLine = 0;
    int mPendingLine = 0;  // the line that started the pending run
};

// The second pass: a 0 (or missing) value in a MOVE G24 line keeps the
// channel's last known value.
std::string FillLastKnownValues(std::string_view joined) {
    std::array<std::string, kServoCount> last;
    for (int c = 0; c < kServoCount; ++c) last[c] = std::string(kStartValues[c]);
    std::string out;
    out.reserve(joined.size() + joined.size() / 4);
    for (std::string_view piece : Split(joined, kCRLF)) {
        if (ContainsNoCase(piece, "MOVE G24,")) {
            const std::vector<std::string_view> fields = LeadingFields(piece, ',', kServoCount + 1);
            for (int c = 0; c < kServoCount; ++c) {
                const std::size_t field = static_cast<std::size_t>(c) + 1;  // field 0 is "MOVE G24"
                const std::int32_t value = field < fields.size() ? ToInt32(ReadNumber(fields[field])) : 0;
                if (value != 0) last[c] = std::to_string(value);
            }
            out += "MOVE G24";
            for (const std::string& value : last) {
                out += ',';
                out += value;
            }
        } else {
            out.append(piece);
        }
        out.append(kCRLF);
    }
    return out;
}

}  // namespace

std::string SimRobotMotionClass::ToUTF8(std::string_view text) { return DecodeClipText(text); }

std::string SimRobotMotionClass::ArrangeMoveData(std::string_view text) {
    const std::vector<std::string_view> fields = LeadingFields(text, ',', kGroupSize);
    std::string row;
    for (std::size_t i = 0; i < kGroupSize; ++i) {
        row += ',';
        row += std::to_string(i < fields.size() ? ToInt32(ReadNumber(fields[i])) : 0);
    }
    return row;
}

std::string SimRobotMotionClass::ArrangeRoboBasicData(std::string_view text) {
    return ArrangeRoboBasicData(text, nullptr);
}

std::string SimRobotMotionClass::ArrangeRoboBasicData(std::string_view text, std::vector<int>* sourceLines) {
    // Normalising keeps every line where it was, so line numbers hold.
    const std::string normalised = Normalise(text);
    GroupRunJoiner joiner(normalised.size(), sourceLines);
    int lineNumber = 0;
    for (std::string_view line : Split(normalised, kCRLF)) joiner.Line(line, ++lineNumber);
    return FillLastKnownValues(joiner.Finish());
}

void SimRobotMotionClass::SetRoboBasicMotionData(std::string_view text) {
    mMotion.reserve(mMotion.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 2);
    mMotion.emplace_back();
    for (std::string_view line : Split(text, kCRLF)) {
        if (ContainsNoCase(line, "SPEED ")) {
            mSpeed = ToInt32(ReadNumber(RemoveFirstNoCase(line, "SPEED ")));
        } else if (ContainsNoCase(line, "MOVE G24") || ContainsNoCase(line, "DELAY ")) {
            SimRobotFrameClass frame;
            frame.SetRoboBasicMotionData(mMotion.back(), line, mSpeed);
            mMotion.push_back(std::move(frame));
        }
    }
}

}  // namespace servoloom
