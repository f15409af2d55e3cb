// The kind table: one row per kind in kind order, found by word or digit,
// with the defaults and panel states the window applies.

#include "formats/Format.h"
#include "kinds/Kinds.h"

#include <gtest/gtest.h>

namespace servoloom {
namespace {

// Table position, enum value and printed number have to agree for each row, so row 3 holds kind 3
// and answers to the digit 3. Inserting or reordering a row without renumbering the enum fails
// here.
TEST(KindTable, RowsAreInKindOrderAndFoundByWordOrDigit) {
    // An added or removed kind stops the test at once, before the per-row checks run.
    ASSERT_EQ(Kinds().size(), 7u);
    for (std::size_t i = 0; i < Kinds().size(); ++i) {
        const KindRow& row = Kinds()[i];
        EXPECT_EQ(static_cast<std::size_t>(row.kind), i);
        EXPECT_EQ(row.number, static_cast<int>(i));
        // Addresses are compared, not contents: both lookups must hand back the row inside the
        // table itself, so a copy with equal fields would fail.
        EXPECT_EQ(&RowOf(row.kind), &row);
        EXPECT_EQ(FindKind(row.cliWord), &row);
        // Adding the number to '0' makes a one-character word, 6 becoming "6". This holds only
        // while numbers stay below 10.
        EXPECT_EQ(FindKind(std::string(1, static_cast<char>('0' + row.number))), &row);
        EXPECT_NE(row.convert, nullptr);
        EXPECT_FALSE(row.captionId.empty());
    }
    EXPECT_EQ(FindKind("values")->kind, ConvType::ValuesOnly);
    // Matching is exact: "7" is one past the last row, "01" has a leading zero, and a change of
    // case or a trailing space is enough to miss.
    for (const char* unknown : {"", "7", "-1", "RS2PS", "rs2ps ", "01", "clip"}) EXPECT_EQ(FindKind(unknown), nullptr) << unknown;
}

TEST(KindTable, DefaultOptionsCarryTheKindsPreset) {
    EXPECT_EQ(DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator).mDir, *MotorPreset(0));
    EXPECT_EQ(DefaultOptionsFor(ConvType::ProgramSimulatorToRoboScript).mDir, *MotorPreset(1));
    EXPECT_EQ(DefaultOptionsFor(ConvType::ProgramSimulatorToRoboBasic).mDir, *MotorPreset(10));
    // Kinds 1 and 6 share preset 1, while kind 2 has preset 10.
    EXPECT_EQ(DefaultOptionsFor(ConvType::ValuesOnly).mDir, *MotorPreset(1));
    for (ConvType kind : {ConvType::RoboBasicClipToSimRobot, ConvType::SimRobotToRoboBasicClip,
                          ConvType::SimRobotToRoboBasic}) {
        EXPECT_EQ(DefaultPresetFor(kind), std::nullopt);
        // Without a preset the switches fall back to a value-initialised set, so only the empty
        // optional tells that no preset was chosen.
        EXPECT_EQ(DefaultOptionsFor(kind).mDir, MotorSwitches{});
        EXPECT_FALSE(RowOf(kind).takesOptions);
        EXPECT_FALSE(RowOf(kind).takesFolder);
    }
}

TEST(KindTable, PanelStatesOfTheKindsThatDiffer) {
    // Kind 3: only the clip button; nothing of the settings usable.
    const PanelStates& clip = RowOf(ConvType::RoboBasicClipToSimRobot).panel;
    EXPECT_EQ(clip.clipButton, Setting::On);
    EXPECT_EQ(clip.fileButton, Setting::Off);
    EXPECT_EQ(clip.folderButton, Setting::Off);
    EXPECT_EQ(clip.settingsGroup, Setting::Off);
    EXPECT_EQ(clip.motorArea, Setting::Off);
    // Kinds 3, 4, 5 take no options: one greyed panel, nothing kept from
    // the kind before; 4 and 5 take no folder either.
    for (ConvType kind : {ConvType::RoboBasicClipToSimRobot, ConvType::SimRobotToRoboBasicClip,
                          ConvType::SimRobotToRoboBasic}) {
        const PanelStates& panel = RowOf(kind).panel;
        EXPECT_EQ(panel.moveGroupShown, Setting::Off);
        EXPECT_EQ(panel.motorTexts, MotorTexts::Inversion);
        EXPECT_EQ(panel.speedCheck, CheckBoxUse::Hidden);
        EXPECT_EQ(panel.motorCheck, CheckBoxUse::Hidden);
        EXPECT_EQ(panel.folderButton, Setting::Off);
        // Kind 3 is the exception among the three: its input comes through the clip button, so the
        // file button is off.
        EXPECT_EQ(panel.fileButton, kind == ConvType::RoboBasicClipToSimRobot ? Setting::Off : Setting::On);
    }
    // Kind 2: the switches are direction bits, usable, with the G6 choice.
    const PanelStates& bas = RowOf(ConvType::ProgramSimulatorToRoboBasic).panel;
    EXPECT_EQ(bas.motorArea, Setting::On);
    EXPECT_EQ(bas.motorTexts, MotorTexts::Direction);
    EXPECT_EQ(bas.presetMenu, Setting::On);
    EXPECT_EQ(bas.moveGroupShown, Setting::On);
    // HiddenOn is a different value from the Hidden expected of kinds 3 to 5, so a row that merely
    // hides the box fails.
    EXPECT_EQ(bas.speedCheck, CheckBoxUse::HiddenOn);
    // Kind 6: both check boxes shown, the motor one set on.
    const PanelStates& values = RowOf(ConvType::ValuesOnly).panel;
    EXPECT_EQ(values.speedCheck, CheckBoxUse::Shown);
    EXPECT_EQ(values.motorCheck, CheckBoxUse::ShownOn);
    EXPECT_FALSE(values.speedAlwaysText);
    // Kind 0: fixed selection, not changeable.
    const PanelStates& rs2ps = RowOf(ConvType::RoboScriptToProgramSimulator).panel;
    EXPECT_EQ(rs2ps.motorArea, Setting::Off);
    EXPECT_TRUE(rs2ps.speedAlwaysText);
    EXPECT_EQ(rs2ps.clipButton, Setting::Off);
}

TEST(KindTable, FileTypesAndNaming) {
    // Every kind's input type is one of the table of formats.
    const struct {
        ConvType kind;
        std::string_view extension;
    } inputs[] = {
        {ConvType::RoboScriptToProgramSimulator, ".rsf"}, {ConvType::ProgramSimulatorToRoboScript, ".rsf"},
        {ConvType::ProgramSimulatorToRoboBasic, ".rsf"},  {ConvType::RoboBasicClipToSimRobot, ""},
        {ConvType::SimRobotToRoboBasicClip, ".srm"},      {ConvType::SimRobotToRoboBasic, ".srm"},
        {ConvType::ValuesOnly, ".rsf"},
    };
    for (const auto& input : inputs) {
        const FileTypeRow* type = FindFileType(RowOf(input.kind).inputType);
        // The pointer is read on the next line, so a null must end the test here; the word in the
        // message names the kind whose input type was not found.
        ASSERT_NE(type, nullptr) << RowOf(input.kind).cliWord;
        EXPECT_EQ(type->extension, input.extension) << RowOf(input.kind).cliWord;
    }
    EXPECT_EQ(RowOf(ConvType::RoboScriptToProgramSimulator).naming.suffix, "_QW7.rsf");
    EXPECT_EQ(RowOf(ConvType::SimRobotToRoboBasic).naming.stripped, ".srm");
    EXPECT_EQ(RowOf(ConvType::RoboBasicClipToSimRobot).delivery, OutputDelivery::SaveChooser);
    // With no file button and an empty input extension, this kind has a fixed proposed name for
    // the save chooser.
    EXPECT_EQ(RowOf(ConvType::RoboBasicClipToSimRobot).naming.proposedName, "Untitled.srm");
    EXPECT_EQ(RowOf(ConvType::SimRobotToRoboBasicClip).delivery, OutputDelivery::Clipboard);
}

}  // namespace
}  // namespace servoloom
