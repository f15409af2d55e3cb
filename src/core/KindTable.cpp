/*
 * Holds the fixed tables of file types and conversion kinds and answers lookups on them. The kind
 * lookups, and the default options made from a row's panel, read one list: the built-in rows
 * copied on first use, with registered rows behind them. Enum values serve as indexes, so table
 * order has to follow enum order; only FindKind searches. Callers get references, pointers or
 * spans into the list, so registration must be finished before they keep one.
 */
#include "core/KindTable.h"

#include <array>
#include <vector>

namespace servoloom {

namespace {

// InfoOf indexes this array with the enum value, so the entries must stand in the order FileType
// declares.
constexpr std::array<FileTypeInfo, 4> kFileTypes{{
    {FileType::Text, "text", ""},
    {FileType::RoboScript, "roboscript", ".rsf"},
    {FileType::RoboBasic, "robobasic", ".bas"},
    {FileType::SimRobot, "simrobot", ".srm"},
}};

// The settings panel of each kind, in the order the window applies it.
// Script kinds 0, 1 and 2 always recompute SPEED and invert (or, for 2, set
// the direction of) the motors the preset selects; kind 6 lets both be
// switched; kinds 3, 4 and 5 take no options.
constexpr PanelStates kRoboScriptToSimulatorPanel{
    Setting::On,  CheckBoxUse::HiddenOn, true, Setting::Off,        Setting::On,  Setting::On,
    CheckBoxUse::HiddenOn, Setting::Off, MotorTexts::Inversion, Setting::Off, Setting::Off, 0,
};
constexpr PanelStates kSimulatorToRoboScriptPanel{
    Setting::On,  CheckBoxUse::HiddenOn, true, Setting::Off,        Setting::On,  Setting::On,
    CheckBoxUse::HiddenOn, Setting::Off, MotorTexts::Inversion, Setting::Off, Setting::Off, 1,
};
// The one panel that enables the preset menu and shows the move group; preset 10 is applied last,
// as the starting choice.
constexpr PanelStates kSimulatorToRoboBasicPanel{
    Setting::On,  CheckBoxUse::HiddenOn, true, Setting::Off,        Setting::On, Setting::On,
    CheckBoxUse::HiddenOn, Setting::On, MotorTexts::Direction, Setting::On, Setting::On, 10,
};
// With no preset, DefaultOptionsFor leaves mDir as ConvOptions sets it.
constexpr PanelStates kClipToSimRobotPanel{
    Setting::Off,      CheckBoxUse::Keep, false, Setting::On,      Setting::Off,  Setting::Off,
    CheckBoxUse::Keep, Setting::Off,      MotorTexts::Keep, Setting::Keep, Setting::Keep, std::nullopt,
};
constexpr PanelStates kSimRobotToRoboBasicPanel{
    Setting::Off,      CheckBoxUse::Keep, false, Setting::Off,     Setting::On,   Setting::On,
    CheckBoxUse::Keep, Setting::Off,      MotorTexts::Keep, Setting::Keep, Setting::Keep, std::nullopt,
};
constexpr PanelStates kValuesOnlyPanel{
    Setting::On,  CheckBoxUse::Shown,   false, Setting::Off,        Setting::On,  Setting::On,
    CheckBoxUse::ShownOn, Setting::On, MotorTexts::Inversion, Setting::Off, Setting::Off, 1,
};

// Kind 6 keeps the dialect it reads and names its output by it ("_rs.rsf"
// or "_QW7.rsf"), so its row has no one suffix.
const std::array<KindRow, 7> kBuiltInKinds{{
    {ConvType::RoboScriptToProgramSimulator, 0, "rs2ps", "RoboScriptToProgramSimulator", FileType::RoboScript,
     InputSource::File, OutputDelivery::BesideInput, {".rsf", "_QW7.rsf", "Untitled.rsf"}, true, true,
     kRoboScriptToSimulatorPanel, &ConvertRoboScriptToProgramSimulator},
    {ConvType::ProgramSimulatorToRoboScript, 1, "ps2rs", "ProgramSimulatorToRoboScript", FileType::RoboScript,
     InputSource::File, OutputDelivery::BesideInput, {".rsf", "_rs.rsf", "Untitled.rsf"}, true, true,
     kSimulatorToRoboScriptPanel, &ConvertProgramSimulatorToRoboScript},
    {ConvType::ProgramSimulatorToRoboBasic, 2, "ps2bas", "ProgramSimulatorToRoboBasic", FileType::RoboScript,
     InputSource::File, OutputDelivery::BesideInput, {".rsf", ".bas", "Untitled.rsf"}, true, true,
     kSimulatorToRoboBasicPanel, &ConvertProgramSimulatorToRoboBasic},
    {ConvType::RoboBasicClipToSimRobot, 3, "clip2srm", "RoboBasicClipToSimRobot", FileType::Text,
     InputSource::Clipboard, OutputDelivery::SaveChooser, {"", ".srm", "Untitled.srm"}, false, false,
     kClipToSimRobotPanel, &ConvertRoboBasicClipToSimRobot},
    {ConvType::SimRobotToRoboBasicClip, 4, "srm2clip", "SimRobotToRoboBasicClip", FileType::SimRobot,
     InputSource::File, OutputDelivery::Clipboard, {".srm", ".txt", ""}, false, false, kSimRobotToRoboBasicPanel,
     &ConvertSimRobotToRoboBasicClip},
    {ConvType::SimRobotToRoboBasic, 5, "srm2bas", "SimRobotToRoboBasic", FileType::SimRobot, InputSource::File,
     OutputDelivery::BesideInput, {".srm", ".bas", ""}, false, false, kSimRobotToRoboBasicPanel,
     &ConvertSimRobotToRoboBasic},
    {ConvType::ValuesOnly, 6, "values", "ValuesOnly", FileType::RoboScript, InputSource::File,
     OutputDelivery::BesideInput, {".rsf", "", "Untitled.rsf"}, true, true, kValuesOnlyPanel, &ConvertValuesOnly},
}};

// The built-in rows, then any registered after them.
std::vector<KindRow>& KindList() {
    // Copied once, on the first call, which the language makes thread-safe; later additions take
    // no lock, so they must not overlap lookups on other threads.
    static std::vector<KindRow> rows(kBuiltInKinds.begin(), kBuiltInKinds.end());
    return rows;
}

}  // namespace

const FileTypeInfo& InfoOf(FileType type) { return kFileTypes[static_cast<std::size_t>(type)]; }

std::span<const KindRow> Kinds() { return KindList(); }

// Growing the vector may move the rows, which invalidates earlier spans, references and pointers,
// such as the row a JobRequest holds. The new row lands at index 7 or later, so RowOf finds it
// only if its ConvType value equals that index.
void RegisterKind(const KindRow& row) { KindList().push_back(row); }

// Requires the kind's value to be the position of its row; the range is not checked.
const KindRow& RowOf(ConvType kind) { return KindList()[static_cast<std::size_t>(kind)]; }

// The first match wins, so a built-in row hides a later one with the same word or number; null
// when nothing matches.
const KindRow* FindKind(std::string_view cliWordOrDigit) {
    for (const KindRow& row : KindList()) {
        if (cliWordOrDigit == row.cliWord) return &row;
        // '0' + 6 is '6', so "6" finds number 6; a number above 9 would give a character that is
        // no digit.
        if (cliWordOrDigit.size() == 1 && cliWordOrDigit[0] == static_cast<char>('0' + row.number)) return &row;
    }
    return nullptr;
}

std::optional<int> DefaultPresetFor(ConvType kind) { return RowOf(kind).panel.preset; }

ConvOptions DefaultOptionsFor(ConvType kind) {
    ConvOptions options;
    // The result is dereferenced untested, so a panel may name only presets that MotorPreset
    // knows.
    if (const std::optional<int> preset = DefaultPresetFor(kind)) options.mDir = *MotorPreset(*preset);
    return options;
}

}  // namespace servoloom
