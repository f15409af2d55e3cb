#pragma once

// The table of formats: one row a format, each defined in its folder
// (formats/rs, ps, clip, bas, srm), then any registered at start-up. What
// the command line calls a format, what `info` names it, what the window's
// choosers offer and what the desktop knows of its files are all read
// here.

#include "formats/Motion.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom {

// How standard input, which has no file name, stands for a file of a type.
enum class StandardInput {
    Bytes,    // as it comes: the bytes of a file without a name
    Refused,  // files of the type are known by their name alone
};

// The file a format is kept in. Formats sharing a file (roboScript and
// Programming Simulator share .rsf) give it the same values. Kinds name
// the type they read by `name`; choosers and drops look it up here.
struct FileTypeRow {
    std::string_view name;       // how the program refers to the type: "roboscript", "text", ...
    std::string_view extension;  // with its dot; empty for plain text
    std::string_view mimeType;
    std::string_view chooserCaption;  // a chooser's name for such files, a source text for translation
    std::string_view iconName;
    // The classic Mac OS type and creator codes its files carry; empty for none.
    std::string_view macType;
    std::string_view macCreator;
    StandardInput standardInput;
};

// How surely bytes are of a built-in format, weakest first. The strongest
// sign any row finds decides; between equal signs, the earlier row.
enum class FormatSign : int {
    None,
    Statements,     // MOVE, SPEED or DELAY statements
    Calls,          // a GOSUB: a program
    FrameLines,     // a first line such as "F0 [ ..."
    FileName,       // the name's extension
    HeaderLines,    // a script dialect's two header lines
};

struct FormatRow {
    MotionFormat format;      // its place in the table
    std::string_view word;    // the command line's name: "rs", "ps", "clip", "bas", "srm"
    std::string_view name;    // "roboScript", ...: a name, not for translation
    std::string_view ending;  // how an exported file's name ends: "_rs.rsf", ".srm", ...
    FileTypeRow fileType;
    // For a format registered at start-up: whether bytes (named `fileName`,
    // which may be empty) are of the format. Asked only when no built-in
    // format finds a sign of its own.
    bool (*detect)(std::string_view bytes, std::string_view fileName) = nullptr;
    // The motion the bytes hold; its diagnostics with their lines.
    Motion (*read)(std::string_view bytes, std::string_view fileName) = nullptr;
    // The file's bytes for a motion; `outputName` is the written file's own
    // name (for a script's name line, a program's label). Null for a format
    // that is only read.
    std::string (*write)(const Motion& motion, std::string_view outputName) = nullptr;
    // A built-in format's sign in the bytes.
    FormatSign (*sign)(std::string_view bytes, std::string_view fileName) = nullptr;
};

// Every format, in table order.
std::span<const FormatRow> Formats();
// The row of a command-line word, or nullptr.
const FormatRow* FindFormat(std::string_view word);
// The row of a format, or nullptr for Unknown.
const FormatRow* FormatRowOf(MotionFormat format);
// Adds a format after the built-in ones and returns its place. Call it at
// start-up, before anything reads the table; the row's `format` is set.
MotionFormat RegisterFormat(FormatRow row);

// The registered format whose `detect` takes the bytes; Unknown for none.
MotionFormat DetectRegisteredFormat(std::string_view bytes, std::string_view fileName);

// The chooser filters of every file type, each once, in table order:
// "<caption> (*.ext *.EXT)", or "<caption> (*)" for plain text. `caption`
// words a type's chooser caption (the window translates it).
std::vector<std::string> ChooserFilters(std::string (*caption)(const FileTypeRow& type) = nullptr);
// The file types in table order, each once (by name).
std::vector<FileTypeRow> FileTypeRows();
// The file type of a name, letter case ignored ("SimRobot" is "simrobot"),
// or nullptr.
const FileTypeRow* FindFileType(std::string_view name);
// The file type whose extension ends `fileName` (letter case ignored), or
// nullptr.
const FileTypeRow* FileTypeOfName(std::string_view fileName);

}  // namespace servoloom
