#pragma once

// What a conversion, the job or a motion reader has to say about an input:
// a value, never wording. Each code's wording and severity are in one table
// (core/DiagnosticText.h): the command line prints its English, the window
// translates it.

#include <string>
#include <vector>

namespace servoloom {

enum class Severity { Error, Warning };

enum class DiagCode {
    // Script documents.
    // A folder entry of the other dialect is skipped: the same codes as warnings.
    NotRoboScript,        // kinds 0: the text is no roboScript script
    NotProgramSimulator,  // kinds 1, 2: the text is no Programming Simulator script
    NotScript,            // kind 6: neither dialect
    EmptyText,            // nothing to convert (an empty script)
    // Inputs.
    CannotRead,       // detail: the system's reason
    NotRegularFile,   // a device, FIFO, socket, folder given where a file is read
    InputTooLarge,    // detail: the limit in bytes
    OutOfMemory,      // the input did not fit in memory
    NoSuchInput,      // the path does not exist
    NotSimRobotName,  // kinds 4, 5: the name lacks ".srm"
    EmptyClipboard,   // kind 3: no text to read
    // Outputs.
    CannotWrite,           // detail: the system's reason
    TargetIsInput,         // detail: the input it would overwrite
    OutputCollision,       // detail: the earlier input that already writes this output
    TargetNotRegularFile,  // the existing target is a device, FIFO, link or folder
    TargetReadOnly,        // the existing target may not be written
    NoTarget,              // text without a destination
    // Folder runs.
    FolderUnreadable,  // detail: the system's reason
    FolderEmpty,       // no entry whose name contains ".rsf"
    FolderNotForKind,  // kinds 3, 4, 5 take no folder of scripts
    EarlierOutput,     // kind 6: a folder entry named as its own output ("_rs.rsf"), passed over
    Cancelled,         // the user stopped the run before this input
    // Motions read from programs people wrote (warnings).
    SpeedFromVariable,     // SPEED given by a variable, read as 0
    MoveValueCount,        // detail: "found/expected"
    ControlFlowIgnored,    // GOSUB, RETURN, FOR, a label
    DelayBelowOneFrame,    // the DELAY vanishes
    SpeedAboveFifteen,     // detail: the value
    NameNotALabel,         // the file name cannot be a roboBASIC label
    StatementNotPlaced,    // a statement the motion model cannot place
    NotAMotion,            // no statement of any format is recognised
    // Profiles.
    ProfileLineMalformed,  // detail: the line's key, or its text when it has none
    ProfileKeyUnknown,     // detail: the key
    ProfileKeyRepeated,    // detail: "key/line", the key and the line that gave it before
};

struct Diagnostic {
    DiagCode code;
    Severity severity = Severity::Error;
    std::string file;    // the path as given or as written to disk (bytes as on disk); may be empty
    int line = 0;        // 1-based line of the input, 0 when none applies
    std::string detail;  // code-specific, see above; not for display as it is

    bool operator==(const Diagnostic&) const = default;
};

// Whether `code` is a warning or an error, by the table of wordings
// (core/DiagnosticText.h).
Severity SeverityOf(DiagCode code);

// A diagnostic of `code` with no file, line or detail yet.
inline Diagnostic MakeDiagnostic(DiagCode code, Severity severity) {
    Diagnostic d;
    d.code = code;
    d.severity = severity;
    return d;
}
inline Diagnostic MakeDiagnostic(DiagCode code) { return MakeDiagnostic(code, SeverityOf(code)); }

inline bool HasError(const std::vector<Diagnostic>& diagnostics) {
    for (const Diagnostic& d : diagnostics) {
        if (d.severity == Severity::Error) return true;
    }
    return false;
}

}  // namespace servoloom
