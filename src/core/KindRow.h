#pragma once

// What the program knows about a conversion kind: one row a kind. The
// command line's parser and help, the window's radio captions (through
// `captionId`), its choosers' filters, its drop acceptance and its settings
// panel states, and the job's output naming all read the row. The rows
// themselves, and their conversions, live one folder a kind in src/kinds.
// The core knows no format: a row names the file type it reads, and the
// table of formats above the core says what that type is.

#include "core/Conversion.h"
#include "core/ConvOptions.h"

#include <optional>
#include <span>
#include <string_view>

namespace servoloom {

// Where a kind's input comes from in the window.
enum class InputSource {
    File,       // a chosen or dropped file (or a folder of them)
    Clipboard,  // the clipboard's text
};

// How a kind's output is named and delivered.
enum class OutputDelivery {
    BesideInput,  // a file beside the input, named by `outputSuffix`
    SaveChooser,  // a file the user chooses, proposing `proposedName`
    Clipboard,    // the clipboard (standard output on the command line)
};

// How the output name is made from the input's name: the first `stripped`
// (letter case ignored) is removed, then the suffix the conversion names is
// appended ("walk.rsf" -> "walk" -> "walk_QW7.rsf").
struct OutputNaming {
    std::string_view stripped;    // ".rsf" or ".srm"
    std::string_view suffix;      // the usual suffix; kind 6 names its own by dialect
    std::string_view proposedName;  // what a save chooser proposes
};

// A control's state as a kind sets it; Keep leaves it as the last kind left it.
enum class Setting { Keep, Off, On };
enum class CheckBoxUse {
    Keep,        // left as it is
    HiddenOn,    // hidden, then set on (always applied)
    Hidden,      // hidden, value kept for the kind that shows it
    Shown,       // shown, value kept
    ShownOn,     // shown, then set on
};
enum class MotorTexts { Keep, Inversion, Direction };

// The settings panel for a kind, in the order the window applies it.
struct PanelStates {
    Setting settingsGroup;     // ConvSetGB enabled
    CheckBoxUse speedCheck;    // SpeedCB
    bool speedAlwaysText;      // SpeedST reads "SPEED always recomputed"
    Setting clipButton;        // ClipConvPB enabled
    Setting fileButton;        // FileConvPB enabled
    Setting folderButton;      // FolderConvPB enabled
    CheckBoxUse motorCheck;    // MotorCB
    Setting motorArea;         // MotorCV enabled
    MotorTexts motorTexts;     // MotorST, MotorDC 0 and 1
    Setting presetMenu;        // MotorPM enabled
    Setting moveGroupShown;    // MoveGroupType visible
    std::optional<int> preset; // the switch preset applied last
};

struct KindRow {
    ConvType kind;
    int number;                  // the kind's digit, also its radio button's index
    std::string_view cliWord;    // "rs2ps", ...
    // The command line's English for the kind, and for how its output is
    // named where the naming suffix alone does not say it.
    std::string_view cliSummary;  // "roboScript -> Programming Simulator"
    std::string_view cliOutputNote = {};
    std::string_view cliExample = {};  // a line of the help's examples, or none
    std::string_view captionId;  // the window's key for its caption and help tag
    // The file type its choosers and drops accept, by its name in the table
    // of formats ("roboscript", "simrobot", "text").
    std::string_view inputType;
    InputSource source;
    OutputDelivery delivery;
    OutputNaming naming;
    bool takesFolder;            // a folder run converts the folder's ".rsf" entries
    bool takesOptions;           // reads the settings panel (kinds 3, 4, 5 do not)
    PanelStates panel;
    ConvertFunction convert;
};

}  // namespace servoloom
