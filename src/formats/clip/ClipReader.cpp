// Reading a roboBASIC motion clip: each line is tidied and its statements
// rewritten into plain MOVE G24 (all 24 values), SPEED and DELAY lines as
// it comes, and the frames are built from those.

#include "formats/clip/ClipStatements.h"
#include "formats/srm/SimRobotMotionClass.h"

#include "core/Text.h"
#include "formats/clip/ClipEncoding.h"
#include "formats/LeadingFields.h"

#include <algorithm>
#include <array>

namespace servoloom {

namespace {

constexpr int kGroupCount = 4;
constexpr int kGroupSize = 6;
using GroupRow = std::array<std::int32_t, kGroupSize>;

// The rows a group has before the clip gives it one: the standing pose with
// 0 ("keep the last value") for the channels without a joint.
constexpr std::array<GroupRow, kGroupCount> kStartRows{{
    {100, 76, 145, 93, 100, 0},
    {100, 30, 80, 0, 0, 0},
    {100, 30, 80, 0, 0, 0},
    {100, 76, 145, 93, 100, 0},
}};
constexpr std::array<std::string_view, kGroupCount> kGroupPrefixes{
    "MOVE G6A,",
    "MOVE G6B,",
    "MOVE G6C,",
    "MOVE G6D,",
};
// The channels' last known values before the clip gives any; the channels
// without a joint have none (and read as 0).
constexpr ClipPose kStartValues{
    100, 76, 145, 93, 100, 0,  //
    100, 30, 80, 0, 0, 0,      //
    100, 30, 80, 0, 0, 0,      //
    100, 76, 145, 93, 100, 0,
};

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// `word` is upper case.
bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (FoldAscii(text[i]) != word[i]) return false;
    }
    return true;
}

// `text` with every "MOVE24 " (letter case ignored) as "MOVE G24,", left to
// right, into `out`.
void ExpandMove24(std::string_view text, std::string& out) {
    constexpr std::string_view kFrom = "MOVE24 ";
    constexpr std::string_view kTo = "MOVE G24,";
    out.clear();
    std::size_t pos = 0;
    for (std::size_t hit = FindNoCase(text, kFrom); hit != std::string_view::npos;
         hit = FindNoCase(text, kFrom, pos)) {
        out.append(text.substr(pos, hit - pos));
        out.append(kTo);
        pos = hit + kFrom.size();
    }
    out.append(text.substr(pos));
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The statement of a line, tidied as the clip reader has always done it:
// MOVE24 as MOVE G24; ", " and then " ," replaced by "," (each once, left
// to right, not until none remain); tabs as blanks and every run of blanks
// one blank; the comment and the blanks at either end gone. None of these
// rewrites reaches across the quote that starts a comment, so only the part
// before it is tidied.
std::string_view TidyStatement(std::string_view line, std::string& out, std::string& scratch) {
    line = line.substr(0, line.find('\''));
    // Each rewrite needs a blank or a tab ("MOVE24 " too).
    if (line.find_first_of(" \t") == std::string_view::npos) return line;
    if (FindNoCase(line, "MOVE24 ") != std::string_view::npos) {
        ExpandMove24(line, scratch);
        line = scratch;
    }
    // The two comma rewrites in one pass: the first drops every blank right
    // after a comma; what it leaves has each other blank still followed by
    // the character that followed it, so the second drops a blank right
    // before a comma.
    out.resize(line.size());
    char* const begin = out.data();
    char* w = begin;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        char c = line[i];
        if (c == ' ' && ((i > 0 && line[i - 1] == ',') || (i + 1 < n && line[i + 1] == ','))) continue;
        if (c == '\t') c = ' ';
        if (c == ' ' && w != begin && w[-1] == ' ') continue;
        *w++ = c;
    }
    out.resize(static_cast<std::size_t>(w - begin));
    return TrimBlanks(out);
}

// Calls `take` with each of the first `count` comma-separated fields of
// `text` (an empty text is one empty field), as LeadingFields gives them.
template <typename Take>
void ForLeadingFields(std::string_view text, std::size_t count, Take&& take) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) {
            take(i, text.substr(start));
            return;
        }
        take(i, text.substr(start, end - start));
        start = end + 1;
    }
}

// The six whole values of a group row, 0 where one is missing.
GroupRow RowValues(std::string_view text) {
    GroupRow row{};
    ForLeadingFields(text, kGroupSize, [&](std::size_t i, std::string_view field) {
        row[i] = ToInt32(ReadNumber(field));
    });
    return row;
}

}  // namespace

ClipStatementReader::ClipStatementReader(Take take) : mTake(std::move(take)), mRows(kStartRows), mLast(kStartValues) {
    for (int c = 0; c < kServoCount; ++c) mKnown[c] = kStartValues[c] != 0;
}

// Runs of MOVE G6 statements become poses; SPEED, DELAY and MOVE G24 lines
// are kept; everything else ends a run and goes.
void ClipStatementReader::Line(std::string_view raw) {
    ++mLine;
    const std::string_view line = TidyStatement(raw, mTidy, mScratch);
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

void ClipStatementReader::Finish() { EmitPending(); }

void ClipStatementReader::GroupStatement(std::string_view line) {
    const int group = line.size() > 7 ? FoldAscii(line[7]) - 'A' : -1;
    if (group >= 0 && group < kGroupCount) {
        const bool repeat = mSeen[group];
        // The line starts with its prefix but for the comma, most often there.
        const std::size_t at = line.size() > 8 && line[8] == ',' ? 0 : FindNoCase(line, kGroupPrefixes[group]);
        const std::string_view values =
            at == std::string_view::npos ? std::string_view() : line.substr(at + kGroupPrefixes[group].size());
        // A group given twice starts the next pose, which has this row.
        if (repeat) EmitPending();
        mRows[group] = RowValues(values);
        if (repeat) mSeen = {};
        mSeen[group] = true;
    }
    // The pose of a run is told by the line that started it.
    if (!mPending || mPendingLine == 0) mPendingLine = mLine;
    mPending = true;
}

void ClipStatementReader::EndRun() {
    EmitPending();
    mSeen = {};
    mPending = false;
}

void ClipStatementReader::EmitPending() {
    if (mPending) {
        for (int g = 0; g < kGroupCount; ++g) {
            for (int k = 0; k < kGroupSize; ++k) {
                const std::int32_t value = mRows[g][k];
                if (value != 0) {
                    mLast[g * kGroupSize + k] = value;
                    mKnown[g * kGroupSize + k] = true;
                }
            }
        }
        EmitPose(mPendingLine);
    }
    mPendingLine = 0;
}

// A 0 (or missing) value in a MOVE G24 statement keeps the channel's last
// known value.
void ClipStatementReader::Emit(std::string_view statement, int sourceLine) {
    const bool pose = StartsWithNoCase(statement, "MOVE G24,") || ContainsNoCase(statement, "MOVE G24,");
    if (!pose) {
        mTake(nullptr, statement, sourceLine);
        return;
    }
    ForLeadingFields(statement, kServoCount + 1, [&](std::size_t field, std::string_view text) {
        if (field == 0) return;  // "MOVE G24"
        const std::int32_t value = ToInt32(ReadNumber(text));
        if (value != 0) {
            mLast[field - 1] = value;
            mKnown[field - 1] = true;
        }
    });
    EmitPose(sourceLine);
}

void ClipStatementReader::EmitPose(int sourceLine) { mTake(&mLast, {}, sourceLine); }

std::string ClipStatementReader::PoseText() const {
    std::string text = "MOVE G24";
    for (int c = 0; c < kServoCount; ++c) {
        text += ',';
        if (mKnown[c]) text += std::to_string(mLast[c]);
    }
    return text;
}

bool ReadClipStatement(const ClipPose* pose, std::string_view text, int& speed, const SimRobotFrameClass& previous,
                       SimRobotFrameClass& frame) {
    if (pose != nullptr) {
        frame = SimRobotFrameClass();
        frame.SetRoboBasicMove(previous, *pose, speed);
        return true;
    }
    if (ContainsNoCase(text, "SPEED ")) {
        speed = ToInt32(ReadNumberWithoutFirst(text, "SPEED "));
        return false;
    }
    if (!ContainsNoCase(text, "MOVE G24") && !ContainsNoCase(text, "DELAY ")) return false;
    frame = SimRobotFrameClass();
    frame.SetRoboBasicMotionData(previous, text, speed);
    return true;
}

std::string SimRobotMotionClass::ToUTF8(std::string_view text) { return DecodeClipText(text); }

std::string SimRobotMotionClass::ArrangeMoveData(std::string_view text) {
    std::string row;
    for (const std::int32_t value : RowValues(text)) {
        row += ',';
        row += std::to_string(value);
    }
    return row;
}

std::string SimRobotMotionClass::ArrangeRoboBasicData(std::string_view text) {
    return ArrangeRoboBasicData(text, nullptr);
}

std::string SimRobotMotionClass::ArrangeRoboBasicData(std::string_view text, std::vector<int>* sourceLines) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    ClipStatementReader* self = nullptr;
    ClipStatementReader reader([&](const ClipPose* pose, std::string_view statement, int sourceLine) {
        out.append(pose != nullptr ? std::string_view(self->PoseText()) : statement);
        out.append(kCRLF);
        if (sourceLines != nullptr) sourceLines->push_back(sourceLine);
    });
    self = &reader;
    ForEachLine(text, [&](std::string_view line) { reader.Line(line); });
    reader.Finish();
    // The rewritten clip has always ended in an empty line.
    out.append(kCRLF);
    return out;
}

void SimRobotMotionClass::SetRoboBasicMotionData(std::string_view text) {
    mMotion.reserve(mMotion.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 2);
    mMotion.emplace_back();
    for (std::string_view line : Split(text, kCRLF)) {
        SimRobotFrameClass frame;
        if (ReadClipStatement(nullptr, line, mSpeed, mMotion.back(), frame)) mMotion.push_back(std::move(frame));
    }
}

}  // namespace servoloom
