#include "cli/Messages.h"

#include "core/PathText.h"

namespace servoloom::cli {

namespace {

std::string TargetOf(const JobItem* item) {
    return item && item->target ? PathToUtf8(*item->target) : std::string("the output");
}

std::string Reason(const Diagnostic& d) {
    switch (d.code) {
    case DiagCode::NotRoboScript: return "not a roboScript script";
    case DiagCode::NotProgramSimulator: return "not a Programming Simulator script";
    case DiagCode::NotScript: return "neither a roboScript nor a Programming Simulator script";
    case DiagCode::EmptyText: return "nothing to convert: the text is empty";
    case DiagCode::CannotRead: return "cannot be read: " + d.detail;
    case DiagCode::NotRegularFile: return "not a regular file (only regular files are read)";
    case DiagCode::InputTooLarge:
        return "larger than the input size limit of " + d.detail + " bytes (see --max-input-size)";
    case DiagCode::OutOfMemory: return "does not fit in memory";
    case DiagCode::NoSuchInput: return "no such file or folder";
    case DiagCode::NotSimRobotName: return "not a SimROBOT motion: the name lacks \".srm\"";
    case DiagCode::EmptyClipboard: return "no text to read";
    case DiagCode::NoTarget: return "no destination for the output: give -o FILE or -o -";
    case DiagCode::FolderUnreadable: return "the folder cannot be listed: " + d.detail;
    case DiagCode::FolderEmpty: return "no entry whose name contains \".rsf\": nothing to convert";
    case DiagCode::Cancelled: return "not converted: the run was stopped";
    case DiagCode::SpeedFromVariable: return "SPEED given by a variable is read as 0";
    case DiagCode::MoveValueCount: return "MOVE with " + d.detail + " values (found/expected)";
    case DiagCode::ControlFlowIgnored: return "GOSUB, RETURN, FOR and labels are ignored";
    case DiagCode::DelayBelowOneFrame: return "a DELAY shorter than one frame vanishes";
    case DiagCode::SpeedAboveFifteen: return "SPEED " + d.detail + " is above 15";
    case DiagCode::NameNotALabel: return "the file name cannot be a roboBASIC label";
    case DiagCode::StatementNotPlaced: return "a statement that no motion frame holds is left out";
    case DiagCode::ProfileLineMalformed: return "a profile line that is not understood: " + d.detail;
    case DiagCode::ProfileKeyUnknown: return "an unknown profile key: " + d.detail;
    // Those that name the target are worded by Describe.
    case DiagCode::CannotWrite:
    case DiagCode::TargetIsInput:
    case DiagCode::OutputCollision:
    case DiagCode::TargetNotRegularFile:
    case DiagCode::TargetReadOnly:
    case DiagCode::FolderNotForKind:
        break;
    }
    return "not converted";
}

}  // namespace

std::string Describe(const Diagnostic& d, const JobItem* item, std::string_view kindWord) {
    std::string text;
    if (d.line > 0) text = "line " + std::to_string(d.line) + ": ";
    if (d.severity == Severity::Warning) text += "warning: ";
    switch (d.code) {
    case DiagCode::CannotWrite:
        return text + "not converted: " + TargetOf(item) + " cannot be written: " + d.detail;
    case DiagCode::TargetIsInput:
        return text + "not converted: its output " + d.detail + " is an input of this run and is never overwritten";
    case DiagCode::OutputCollision:
        return text + "not converted: its output " + TargetOf(item) + " is already the output of " + d.detail;
    case DiagCode::TargetNotRegularFile:
        return text + "not converted: " + TargetOf(item) + " is not a regular file and is never replaced";
    case DiagCode::TargetReadOnly:
        return text + "not converted: " + TargetOf(item) + " is read-only and is not replaced";
    case DiagCode::FolderNotForKind:
        return text + "not converted: " + std::string(kindWord) + " does not convert the scripts of a folder";
    default:
        return text + Reason(d);
    }
}

}  // namespace servoloom::cli
