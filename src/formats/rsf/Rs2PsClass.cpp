#include "formats/rsf/Rs2PsClass.h"

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "formats/bas/RoboBasicProgram.h"
#include "formats/rsf/ScriptHeaders.h"
#include "formats/rsf/StatementRules.h"

namespace servoloom {

Rs2PsClass Rs2PsClass::FromBytes(std::string_view bytes, std::string sourceName, const ConvOptions& options) {
    Rs2PsClass doc;
    doc.mBytes = bytes;
    doc.mFileForm = true;
    doc.mSourceName = std::move(sourceName);
    doc.StoreOptions(options);
    doc.Detect();
    return doc;
}

Rs2PsClass Rs2PsClass::FromText(std::string text, const ConvOptions& options, std::string sourceName) {
    Rs2PsClass doc;
    doc.mData = std::move(text);
    doc.mSourceName = std::move(sourceName);
    doc.StoreOptions(options);
    doc.Detect();
    return doc;
}

namespace {

constexpr std::size_t kTextBlockBytes = std::size_t{1} << 16;
constexpr std::size_t npos = std::string_view::npos;

bool IsLineEndByte(char c) { return c == '\r' || c == '\n'; }

// Decodes `bytes` a block of whole lines at a time; `visit` gets each
// block's text and whether it is the last. A block that is not the last
// ends with its line end. `endsLine` closes the last block with CR LF.
template <typename Visit>
void DecodeInLineBlocks(std::string_view bytes, bool endsLine, Visit&& visit) {
    std::string text;
    ForEachLineBlock(bytes, kTextBlockBytes, [&](std::string_view block, bool last) {
        // Each block ends where a character ends (after a line end, or at
        // the end of the text), so it decodes alone as it does within the
        // whole text.
        text = last && endsLine ? SjisToUtf8({block, kCRLF}) : SjisToUtf8(block);
        visit(std::string_view(text), last && !endsLine);
    });
}

// The file's text is decoded a block of lines at a time, the first end mark
// read as the line end it stands for.
template <typename Visit>
void ForEachTextBlock(std::string_view bytes, Visit&& visit) {
    const std::size_t mark = bytes.find(kEndMark);
    if (mark == npos) {
        DecodeInLineBlocks(bytes, false, visit);
        return;
    }
    DecodeInLineBlocks(bytes.substr(0, mark), true, visit);
    DecodeInLineBlocks(bytes.substr(mark + kEndMark.size()), false, visit);
}

}  // namespace

void Rs2PsClass::ForEachTextLine(const std::function<void(std::string_view line)>& visit) const {
    if (!mFileForm) {
        if (!mData.empty()) ForEachLine(mData, visit);
        return;
    }
    if (mBytes.empty()) return;
    ForEachTextBlock(mBytes, [&](std::string_view text, bool last) {
        // The line end that closes a block ends its last line there.
        if (!last) text.remove_suffix(text.ends_with(kCRLF) ? 2 : 1);
        ForEachLine(text, visit);
    });
}

std::string Rs2PsClass::Text() const {
    if (!mFileForm) return mData;
    std::string text;
    if (!mBytes.empty()) ForEachTextBlock(mBytes, [&](std::string_view block, bool) { text += block; });
    return text;
}

bool Rs2PsClass::TextContainsNoCase(std::string_view needle) const {
    if (!mFileForm) return ContainsNoCase(mData, needle);
    // The headers are letters, blanks and "!", which the text holds only
    // as those same bytes: every match in the text is one in the bytes. A
    // match in the bytes may start inside a two-byte character, so the
    // line around it is decoded and searched.
    const std::size_t markStart = mBytes.find(kEndMark);
    const std::size_t markEnd = markStart == npos ? npos : markStart + kEndMark.size();
    for (std::size_t pos = FindNoCase(mBytes, needle); pos != npos;) {
        std::size_t lineStart = pos;
        while (lineStart > 0 && !IsLineEndByte(mBytes[lineStart - 1])) --lineStart;
        if (markEnd != npos && markEnd <= pos && markEnd > lineStart) lineStart = markEnd;
        std::size_t lineEnd = pos + needle.size();
        while (lineEnd < mBytes.size() && !IsLineEndByte(mBytes[lineEnd])) ++lineEnd;
        if (markStart != npos && markStart >= pos && markStart < lineEnd) lineEnd = markStart;
        // With the byte that follows it, so that a character left open at
        // its end ends as it does in the whole text.
        const std::size_t withNext = std::min(lineEnd + 1, mBytes.size());
        if (ContainsNoCase(SjisToUtf8(mBytes.substr(lineStart, withNext - lineStart)), needle)) return true;
        pos = FindNoCase(mBytes, needle, lineEnd);
    }
    return false;
}

bool Rs2PsClass::TextHoldsEndMark() const {
    if (!mFileForm) return mData.find(kEndMark) != npos;
    const std::size_t first = mBytes.find(kEndMark);
    return first != npos && mBytes.find(kEndMark, first + kEndMark.size()) != npos;
}

void Rs2PsClass::Detect() {
    mType = ScriptKind::Unknown;
    if (DoCheckRoboScript()) {
        mType = ScriptKind::RoboScript;
    } else if (DoCheckProgramSimulator()) {
        mType = ScriptKind::ProgramSimulator;
    }
}

void Rs2PsClass::StoreOptions(const ConvOptions& options) {
    mConvSpeed = options.mConvSpeed;
    mMotorSpeed = options.mMotorSpeed;
    mConvDir = options.mConvDir;
    mDir = options.mDir;
    mMoveGroup = options.mMoveGroup;
    mConvDelay = options.mConvDelay;
    mDelayRatio = options.mDelayRatio;
}

bool Rs2PsClass::DoCheckRoboScript() const {
    return TextContainsNoCase(kRoboScriptHeader1) && TextContainsNoCase(kRoboScriptHeader2);
}

bool Rs2PsClass::DoCheckProgramSimulator() const {
    return TextContainsNoCase(kSimulatorHeader1) && TextContainsNoCase(kSimulatorHeader2);
}

DialectCheck Rs2PsClass::DoCheckType(ScriptKind dialect) const {
    if (dialect == mType) return {};
    if (dialect == ScriptKind::RoboScript) return {false, DiagCode::NotRoboScript};
    if (dialect == ScriptKind::ProgramSimulator) return {false, DiagCode::NotProgramSimulator};
    return {false, DiagCode::NotScript};
}

std::string Rs2PsClass::ToSJIS(std::string_view utf8) { return Utf8ToSjis(utf8); }

std::string Rs2PsClass::ToUTF8(std::string_view sjis) { return SjisToUtf8(sjis); }

void Rs2PsClass::NameOutput(const OutputNamer& namer, std::string_view suffix) {
    mName = namer ? namer(suffix) : RemoveFirstNoCase(mSourceName, ".rsf") + std::string(suffix);
}

namespace {

// The options the line rules of one conversion read.
struct LineRules {
    std::string_view pauseKeyword;
    SpeedForm speedForm;
    bool convSpeed;
    double motorSpeed;
    bool convDelay;
    double delayRatio;
};

// Appends one line as its class's rule rewrites it (no line end).
void AppendConvertedLine(std::string& out, std::string_view line, const LineRules& rules, MoveFieldRule& move) {
    switch (ClassifyLine(line, rules.pauseKeyword)) {
    case LineClass::Move:
        move.Apply(line, out);
        return;
    case LineClass::Speed:
        if (rules.convSpeed) {
            out += ApplySpeedRule(line, rules.motorSpeed, rules.speedForm);
        } else {
            out += line;
        }
        return;
    case LineClass::Pause:
        if (rules.convDelay) {
            out += ApplyDelayRule(line, rules.pauseKeyword, rules.delayRatio);
        } else {
            out += line;
        }
        return;
    case LineClass::Other:
        out += line;
        return;
    }
}

// Whether a line holds anything the roboScript rewrites change: "MOVE24 ",
// "MOVE6 ", "DELAY ", a blank after a comma or two commas in a row. One
// pass, so the many lines that hold none of them are not searched five
// times.
bool NeedsRoboScriptRewrites(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ',') {
            if (i + 1 < line.size() && (line[i + 1] == ' ' || line[i + 1] == ',')) return true;
        } else if (c == 'M' || c == 'D') {
            const std::string_view rest = line.substr(i);
            if (rest.starts_with("MOVE24 ") || rest.starts_with("MOVE6 ") || rest.starts_with(kDelayKeyword)) return true;
        }
    }
    return false;
}

// A roboScript text read as Programming Simulator, a line at a time: the
// first line holding each roboScript header names the other dialect's
// instead, and a roboScript MOVE24 head, which holds the first value in its
// own field, is split so that field 2 is motor 0 as in the other dialect.
// None of these texts holds a line end, or makes another one appear.
class RoboScriptAsSimulator {
public:
    std::string_view Apply(std::string_view source) {
        const bool header1 = !mHeader1Done && source.find(kRoboScriptHeader1) != npos;
        const bool header2 = !mHeader2Done && source.find(kRoboScriptHeader2) != npos;
        if (!header1 && !header2 && source.find("MOVE24") == npos) return source;
        mLine.assign(source);
        if (header1) mHeader1Done = ReplaceFirstInPlace(mLine, kRoboScriptHeader1, kSimulatorHeader1);
        if (header2) mHeader2Done = ReplaceFirstInPlace(mLine, kRoboScriptHeader2, kSimulatorHeader2);
        ReplaceAllInPlace(mLine, "MOVE24", "MOVE G24,");
        return mLine;
    }

private:
    std::string mLine;
    bool mHeader1Done = false;
    bool mHeader2Done = false;
};

}  // namespace

// The rewrites that the conversions define on the whole text (line ends,
// statement heads, keywords, blanks after commas, empty fields) hold no CR or
// LF and make none, so they are applied line by line here: the same result
// without a fresh copy of a large text for every step.

void Rs2PsClass::DoConvRoboScriptToProgramSimulator(const OutputNamer& namer, SjisTextWriter& out) {
    NameOutput(namer, "_QW7.rsf");
    mMotorSpeed = MotorSpeedFloor(mMotorSpeed);
    if (TextEmpty()) return;

    const LineRules rules{kWaitKeyword, SpeedForm::Product, mConvSpeed, mMotorSpeed, mConvDelay, mDelayRatio};
    MoveFieldRule move(mConvDir, mDir, false);
    std::string line;
    bool header1Renamed = false;
    bool header2Renamed = false;
    ForEachTextLine([&](std::string_view source) {
        std::string_view text = source;
        if (NeedsRoboScriptRewrites(source)) {
            line.assign(source);
            ReplaceAllInPlace(line, "MOVE24 ", "MOVE G24,");
            ReplaceAllInPlace(line, "MOVE6 ", "MOVE G6,");
            ReplaceAllInPlace(line, kDelayKeyword, kWaitKeyword);
            CollapseBlanksAfterCommasInPlace(line);
            if (line.find(",,") != std::string::npos) line = FillEmptyFields(line);
            text = line;
        }
        std::string& pending = out.Pending();
        const std::size_t start = pending.size();
        AppendConvertedLine(pending, text, rules, move);
        // The first header line of the output is the first line holding it.
        if (!header1Renamed) header1Renamed = ReplaceFirstInPlace(pending, kRoboScriptHeader1, kSimulatorHeader1, start);
        if (!header2Renamed) header2Renamed = ReplaceFirstInPlace(pending, kRoboScriptHeader2, kSimulatorHeader2, start);
        out.Append(kCRLF);
    });
    out.Flush();
}

void Rs2PsClass::DoConvProgramSimulatorToRoboScript(const OutputNamer& namer, SjisTextWriter& out) {
    NameOutput(namer, "_rs.rsf");
    mMotorSpeed = MotorSpeedFloor(mMotorSpeed);
    if (TextEmpty()) return;

    const LineRules rules{kDelayKeyword, SpeedForm::Quotient, mConvSpeed, mMotorSpeed, mConvDelay, mDelayRatio};
    MoveFieldRule move(mConvDir, mDir, true);
    std::string line;
    const std::string markedHeader = std::string(kRoboScriptHeader2) + std::string(kEndMark);
    // The output's name follows the first marked header line unless the
    // output holds a marked header followed by a comment anywhere. Where
    // the text holds no end mark of its own, the one mark is the one this
    // conversion writes, and the character after it (the next line's
    // first) decides: only that much output waits. Text holding end marks
    // of its own is kept whole until the end and searched.
    const bool ownMarks = TextHoldsEndMark();
    RoboScriptAsSimulator asSimulator;
    std::optional<std::size_t> namePosition;  // in out.Pending(), right after the mark
    const auto placeName = [&] {
        std::string& pending = out.Pending();
        if (pending.compare(*namePosition, 1, "'") != 0) {
            std::string comment(1, '\'');
            comment += RoboBasicNameText(mName);
            comment += '\r';
            pending.insert(*namePosition, comment);
        }
        namePosition.reset();
    };
    bool header1Renamed = false;
    bool header2Renamed = false;
    ForEachTextLine([&](std::string_view source) {
        if (mReadAsSimulator) source = asSimulator.Apply(source);
        std::string_view text = source;
        if (source.find(kWaitKeyword) != std::string_view::npos) {
            line.assign(source);
            ReplaceAllInPlace(line, kWaitKeyword, kDelayKeyword);
            text = line;
        }
        std::string& pending = out.Pending();
        const std::size_t start = pending.size();
        AppendConvertedLine(pending, text, rules, move);
        ReplaceAllInPlace(pending, "MOVE G24,", "MOVE24", start);
        const bool nameWaits = namePosition.has_value();
        // A header line followed by CR is a line that ends in it; the first
        // such line is the one each header rewrite finds.
        const std::string_view written = std::string_view(pending).substr(start);
        if (!header1Renamed && written.ends_with(kSimulatorHeader1)) {
            pending.replace(pending.size() - kSimulatorHeader1.size(), kSimulatorHeader1.size(), kRoboScriptHeader1);
            pending += kCRLF;
            header1Renamed = true;
        } else if (!header2Renamed && written.ends_with(kSimulatorHeader2)) {
            // The end mark takes the place of the line end.
            pending.replace(pending.size() - kSimulatorHeader2.size(), kSimulatorHeader2.size(), markedHeader);
            header2Renamed = true;
            if (!ownMarks) namePosition = pending.size();
        } else {
            pending += kCR;
        }
        if (nameWaits) placeName();
        if (!ownMarks && !namePosition) out.Append({});
    });
    if (namePosition) placeName();
    if (ownMarks) {
        std::string& pending = out.Pending();
        if (!ContainsNoCase(pending, markedHeader + "'")) {
            // The name must not end its comment line and start statements.
            ReplaceFirstInPlace(pending, markedHeader, markedHeader + "'" + RoboBasicNameText(mName) + "\r");
        }
    }
    out.Flush();
}

void Rs2PsClass::DoConvMotor(const OutputNamer& namer, SjisTextWriter& out) {
    // A document of neither dialect writes nothing: the caller checks first.
    if (mType == ScriptKind::RoboScript) {
        mReadAsSimulator = true;
        DoConvProgramSimulatorToRoboScript(namer, out);
    } else if (mType == ScriptKind::ProgramSimulator) {
        DoConvRoboScriptToProgramSimulator(namer, out);
    }
}

}  // namespace servoloom
