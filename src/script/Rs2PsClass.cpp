#include "script/Rs2PsClass.h"

#include "core/FileIo.h"
#include "core/Platform.h"
#include "core/ShiftJis.h"
#include "core/Text.h"
#include "script/ScriptHeaders.h"
#include "script/StatementRules.h"

namespace servoloom {

Rs2PsClass Rs2PsClass::FromFile(const std::filesystem::path& file, const ConvOptions& options) {
    std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) return Rs2PsClass{};
    return FromFileBytes(file, *bytes, options);
}

Rs2PsClass Rs2PsClass::FromFileBytes(const std::filesystem::path& file, std::string_view bytes,
                                     const ConvOptions& options) {
    // The roboScript header's end mark stands where a line end belongs.
    std::string text = ReplaceFirst(bytes, kEndMark, kCRLF);
    Rs2PsClass doc = FromText(ToUTF8(text), options);
    doc.mFile = file;
    return doc;
}

Rs2PsClass Rs2PsClass::FromText(std::string text, const ConvOptions& options) {
    Rs2PsClass doc;
    doc.mData = std::move(text);
    doc.StoreOptions(options);
    doc.mType = static_cast<int>(ScriptKind::Unknown);
    if (doc.DoCheckRoboScript()) {
        doc.mType = static_cast<int>(ScriptKind::RoboScript);
    } else if (doc.DoCheckProgramSimulator()) {
        doc.mType = static_cast<int>(ScriptKind::ProgramSimulator);
    }
    return doc;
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

bool Rs2PsClass::DoCheckType(int kind) const {
    if (kind == mType) return true;
    Platform& platform = CurrentPlatform();
    platform.Beep();
    if (kind == 0) platform.ShowMessage("roboScriptのファイルでないかもしれません....");
    if (kind == 1) platform.ShowMessage("プログラミング・シミュレータのファイルでないかもしれません....");
    return false;
}

std::string Rs2PsClass::ToSJIS(std::string_view utf8) { return Utf8ToSjis(utf8); }

std::string Rs2PsClass::ToUTF8(std::string_view sjis) { return SjisToUtf8(sjis); }

bool Rs2PsClass::DoWriteData(const std::filesystem::path& file, std::string_view text, bool sjis) {
    if (sjis) return WriteFileAtomic(file, ToSJIS(text));
    return WriteFileAtomic(file, text);
}

std::optional<std::filesystem::path> Rs2PsClass::ChooseTarget(const Destination& destination,
                                                               std::string_view suffix) {
    if (destination) {
        mName = destination->filename().string();
        return *destination;
    }
    if (!mFile) return std::nullopt;
    mName = RemoveFirstNoCase(mFile->filename().string(), ".rsf");
    mName += suffix;
    return mFile->parent_path() / mName;
}

std::string Rs2PsClass::WriteTarget(const std::filesystem::path& target, std::string_view text) {
    return DoWriteData(target, text, true) ? mName : std::string();
}

std::string Rs2PsClass::DoConvRoboScriptToProgramSimulator(const Destination& destination) {
    const auto target = ChooseTarget(destination, "_QW7.rsf");
    if (!target) return {};
    mMotorSpeed = MotorSpeedFloor(mMotorSpeed);
    if (mData.empty()) return {};

    std::string text = NormalizeLineEnds(mData, kCRLF);
    text = ReplaceAll(text, "MOVE24 ", "MOVE G24,");
    text = ReplaceAll(text, "MOVE6 ", "MOVE G6,");
    text = ReplaceAll(text, kDelayKeyword, kWaitKeyword);
    text = FillEmptyFields(CollapseBlanksAfterCommas(text));

    std::string out;
    out.reserve(text.size() + text.size() / 8);
    MoveFieldRule move(mConvDir, mDir, false);
    for (std::string_view line : Split(text, kCRLF)) {
        switch (ClassifyLine(line, kWaitKeyword)) {
        case LineClass::Move:
            move.Apply(line, out);
            break;
        case LineClass::Speed:
            out += mConvSpeed ? ApplySpeedRule(line, mMotorSpeed, SpeedForm::Product) : std::string(line);
            break;
        case LineClass::Pause:
            out += mConvDelay ? ApplyDelayRule(line, kWaitKeyword, mDelayRatio) : std::string(line);
            break;
        case LineClass::Other:
            out += line;
            break;
        }
        out += kCRLF;
    }
    out = ReplaceFirst(out, kRoboScriptHeader1, kSimulatorHeader1);
    out = ReplaceFirst(out, kRoboScriptHeader2, kSimulatorHeader2);
    return WriteTarget(*target, out);
}

std::string Rs2PsClass::DoConvProgramSimulatorToRoboScript(const Destination& destination) {
    const auto target = ChooseTarget(destination, "_rs.rsf");
    if (!target) return {};
    mMotorSpeed = MotorSpeedFloor(mMotorSpeed);
    if (mData.empty()) return {};

    std::string text = NormalizeLineEnds(mData, kCR);
    text = ReplaceAll(text, kWaitKeyword, kDelayKeyword);

    std::string out;
    out.reserve(text.size() + text.size() / 2);
    MoveFieldRule move(mConvDir, mDir, true);
    for (std::string_view line : Split(text, kCR)) {
        switch (ClassifyLine(line, kDelayKeyword)) {
        case LineClass::Move:
            move.Apply(line, out);
            break;
        case LineClass::Speed:
            out += mConvSpeed ? ApplySpeedRule(line, mMotorSpeed, SpeedForm::Quotient) : std::string(line);
            break;
        case LineClass::Pause:
            out += mConvDelay ? ApplyDelayRule(line, kDelayKeyword, mDelayRatio) : std::string(line);
            break;
        case LineClass::Other:
            out += line;
            break;
        }
        out += kCR;
    }
    out = ReplaceAll(out, "MOVE G24,", "MOVE24");
    out = ReplaceFirst(out, std::string(kSimulatorHeader1) + "\r", std::string(kRoboScriptHeader1) + "\r\n");
    const std::string markedHeader = std::string(kRoboScriptHeader2) + std::string(kEndMark);
    out = ReplaceFirst(out, std::string(kSimulatorHeader2) + "\r", markedHeader);
    if (!ContainsNoCase(out, markedHeader + "'")) {
        out = ReplaceFirst(out, markedHeader, markedHeader + "'" + mName + "\r");
    }
    return WriteTarget(*target, out);
}

std::string Rs2PsClass::DoConvMotor(const Destination& destination) {
    switch (Kind()) {
    case ScriptKind::RoboScript:
        mData = ReplaceFirst(mData, kRoboScriptHeader1, kSimulatorHeader1);
        mData = ReplaceFirst(mData, kRoboScriptHeader2, kSimulatorHeader2);
        // A roboScript MOVE24 head holds the first value in its own field;
        // separating them lets field 2 be motor 0 as in the other dialect.
        mData = ReplaceAll(mData, "MOVE24", "MOVE G24,");
        return DoConvProgramSimulatorToRoboScript(destination);
    case ScriptKind::ProgramSimulator:
        return DoConvRoboScriptToProgramSimulator(destination);
    case ScriptKind::Unknown:
        break;
    }
    CurrentPlatform().Beep();
    CurrentPlatform().ShowMessage("rsfファイルでないようです...");
    return {};
}

}  // namespace servoloom
