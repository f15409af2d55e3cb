#include "script/Rs2PsClass.h"

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "robobasic/RoboBasicProgram.h"
#include "script/ScriptHeaders.h"
#include "script/StatementRules.h"

namespace servoloom {

Rs2PsClass Rs2PsClass::FromBytes(std::string_view bytes, std::string sourceName, const ConvOptions& options) {
    // The roboScript header's end mark stands where a line end belongs. The
    // pieces around it decode as the one text they form, without a copy.
    const std::size_t mark = bytes.find(kEndMark);
    Rs2PsClass doc;
    doc.mData = mark == std::string_view::npos
                    ? ToUTF8(bytes)
                    : SjisToUtf8({bytes.substr(0, mark), kCRLF, bytes.substr(mark + kEndMark.size())});
    doc.mSourceName = std::move(sourceName);
    doc.StoreOptions(options);
    doc.Detect();
    return doc;
}

Rs2PsClass Rs2PsClass::FromText(std::string text, const ConvOptions& options) {
    Rs2PsClass doc;
    doc.mData = std::move(text);
    doc.StoreOptions(options);
    doc.Detect();
    return doc;
}

void Rs2PsClass::Detect() {
    mType = static_cast<int>(ScriptKind::Unknown);
    if (DoCheckRoboScript()) {
        mType = static_cast<int>(ScriptKind::RoboScript);
    } else if (DoCheckProgramSimulator()) {
        mType = static_cast<int>(ScriptKind::ProgramSimulator);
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
    return ContainsNoCase(mData, kRoboScriptHeader1) && ContainsNoCase(mData, kRoboScriptHeader2);
}

bool Rs2PsClass::DoCheckProgramSimulator() const {
    return ContainsNoCase(mData, kSimulatorHeader1) && ContainsNoCase(mData, kSimulatorHeader2);
}

std::optional<DiagCode> Rs2PsClass::DoCheckType(int kind) const {
    if (kind == mType) return std::nullopt;
    if (kind == 0) return DiagCode::NotRoboScript;
    if (kind == 1) return DiagCode::NotProgramSimulator;
    return DiagCode::NotScript;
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

}  // namespace

// The rewrites that the conversions define on the whole text (line ends,
// statement heads, keywords, blanks after commas, empty fields) hold no CR or
// LF and make none, so they are applied line by line here: the same result
// without a fresh copy of a large text for every step.

void Rs2PsClass::DoConvRoboScriptToProgramSimulator(const OutputNamer& namer, SjisTextWriter& out) {
    NameOutput(namer, "_QW7.rsf");
    mMotorSpeed = MotorSpeedFloor(mMotorSpeed);
    if (mData.empty()) return;

    const LineRules rules{kWaitKeyword, SpeedForm::Product, mConvSpeed, mMotorSpeed, mConvDelay, mDelayRatio};
    MoveFieldRule move(mConvDir, mDir, false);
    std::string line;
    bool header1Renamed = false;
    bool header2Renamed = false;
    ForEachLine(mData, [&](std::string_view source) {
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
    if (mData.empty()) return;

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
    const bool ownMarks = mData.find(kEndMark) != std::string::npos;
    std::optional<std::size_t> namePosition;  // in out.Pending(), right after the mark
    const auto placeName = [&] {
        std::string& pending = out.Pending();
        if (pending.compare(*namePosition, 1, "'") != 0) {
            pending.insert(*namePosition, "'" + RoboBasicNameText(mName) + "\r");
        }
        namePosition.reset();
    };
    bool header1Renamed = false;
    bool header2Renamed = false;
    ForEachLine(mData, [&](std::string_view source) {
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
    switch (Kind()) {
    case ScriptKind::RoboScript:
        ReplaceFirstInPlace(mData, kRoboScriptHeader1, kSimulatorHeader1);
        ReplaceFirstInPlace(mData, kRoboScriptHeader2, kSimulatorHeader2);
        // A roboScript MOVE24 head holds the first value in its own field;
        // separating them lets field 2 be motor 0 as in the other dialect.
        ReplaceAllInPlace(mData, "MOVE24", "MOVE G24,");
        DoConvProgramSimulatorToRoboScript(namer, out);
        return;
    case ScriptKind::ProgramSimulator:
        DoConvRoboScriptToProgramSimulator(namer, out);
        return;
    case ScriptKind::Unknown:
        break;
    }
}

}  // namespace servoloom
