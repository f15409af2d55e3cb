#include "cli/Messages.h"

#include "cli/MotionWording.h"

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
    // A motion reader's warnings read as in the motion commands.
    case DiagCode::SpeedFromVariable:
    case DiagCode::MoveValueCount:
    case DiagCode::ControlFlowIgnored:
    case DiagCode::DelayBelowOneFrame:
    case DiagCode::SpeedAboveFifteen:
    case DiagCode::NameNotALabel:
    case DiagCode::StatementNotPlaced:
    case DiagCode::ProfileLineMalformed:
    case DiagCode::ProfileKeyUnknown:
    case DiagCode::ProfileKeyRepeated:
        return MotionWarningText(d).value_or("not converted");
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
    case DiagCode::NotRoboScript:
    case DiagCode::NotProgramSimulator:
        // A folder entry of the other dialect (an earlier output, say) is
        // skipped, not failed.
        if (d.severity == Severity::Warning) return text + "skipped: " + Reason(d);
        return text + Reason(d);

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
