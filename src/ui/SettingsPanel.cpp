/*
 * Keeps the option controls consistent by passing a change in one stored state on to the states
 * that depend on it. A setter compares with the stored value, writes it, tells the listener and,
 * for a few controls, runs a handler that calls further setters for the dependent controls.
 * Choosing a kind ends in SetConvSet, which applies that kind's table row through the same
 * setters. The state is written before the listener is told, so a listener that writes the same
 * value back is stopped by the comparison and the chain ends.
 */
#include "ui/SettingsPanel.h"

#include "core/ConvOptions.h"
#include "core/Defaults.h"
#include "core/Text.h"
#include "kinds/Kinds.h"
#include "ui/KindCaptions.h"

#include <QtGlobal>

#include <string_view>

namespace servoloom {

namespace {

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged, so
// these remain source texts and SetLabel can compare them with the stored text.
constexpr std::string_view kSpeedAlwaysText = QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "Speedの値を最大速度の値を元に変換します");
constexpr std::string_view kInvertText = QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "MOVEの値を反転した値に変換します");
constexpr std::string_view kInvertNote0 = QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "チェックを入れたモータが変換対象です。");
constexpr std::string_view kInvertNote1 = QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "チェックのないモータは変換されません。");
constexpr std::string_view kDirText = QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "モータの回転方向（DIR）の1/0を設定します");
constexpr std::string_view kDirNote0 = QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "チェックを入れると１に、外すと０になります。");
constexpr std::string_view kDirNote1 = QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "これに連動してMOVEの値の変換も行われます。");


}  // namespace

// Looks up one level only, which is enough for IsUsable because neither ConvSetGB nor MotorCV is
// listed here as lying inside another container. A control with no container gives nullopt.
std::optional<PanelControl> ContainerOf(PanelControl control) {
    switch (control) {
    case PanelControl::SpeedCB:
    case PanelControl::SpeedST:
    case PanelControl::SpeedMX:
    case PanelControl::SpeedEF:
    case PanelControl::SpeedAS:
    case PanelControl::MotorCB:
    case PanelControl::MotorST:
    case PanelControl::MotorDC0:
    case PanelControl::MotorDC1:
    case PanelControl::MoveGroupType:
    case PanelControl::DelayCB:
    case PanelControl::DelayST:
    case PanelControl::DelayEF:
    case PanelControl::DelayBY:
        return PanelControl::ConvSetGB;
    case PanelControl::MotorPM:
        return PanelControl::MotorCV;
    default:
        if (IsRcb(control)) return PanelControl::MotorCV;
        return std::nullopt;
    }
}

// Makes one slot for each fixed control and one for each row of the kind table, so with 5 rows
// KindCount() gives 5 from then on. The states are written through Mutable and not through the
// setters, so no handler runs; DelayCB_Open and Event_Open bring the dependent controls into line
// afterwards.
SettingsPanel::SettingsPanel() : mStates(static_cast<std::size_t>(kFixedControlCount) + Kinds().size()) {
    auto text = [this](PanelControl c, std::string_view t) { Mutable(c).text = std::string(t); };
    text(PanelControl::FileConvPB, QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "ファイルを変換"));
    text(PanelControl::FolderConvPB, QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "フォルダ内を変換"));
    text(PanelControl::ClipConvPB, QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "クリップを変換"));
    for (int i = 0; i < kMotorCount; ++i) text(Rcb(i), std::to_string(i));
    text(PanelControl::MotorDC0, kInvertNote0);
    text(PanelControl::MotorDC1, kInvertNote1);
    text(PanelControl::SpeedEF, FormatPlain(kDefaultMaxServoSpeed));
    text(PanelControl::SpeedAS, QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "度／秒"));
    text(PanelControl::SpeedST, QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "SPEED値の変換を行う"));
    text(PanelControl::MotorST, kInvertText);
    text(PanelControl::SpeedMX, QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "最大速度："));
    text(PanelControl::DelayEF, FormatPlain(kDefaultDelayRatio));
    text(PanelControl::DelayBY, QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "倍する"));
    text(PanelControl::DelayST, QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "DELAY/WAIT値の変換を行う"));
    // A kind's button is its place in the table.
    for (int i = 0; i < KindCount(); ++i) {
        text(TypeRB(i), CaptionOf(Kinds()[static_cast<std::size_t>(i)].captionId).caption);
    }

    // Agrees with mConvType, which also starts at 0.
    Mutable(PanelControl::TypeRB0).value = 1;
    Mutable(PanelControl::SpeedCB).value = 1;
    Mutable(PanelControl::MotorCB).value = 1;
    // Being on here is what gives DelayCB_Open an effect: SetChecked returns early for a box that
    // is already off, and the delay fields would then not be disabled.
    Mutable(PanelControl::DelayCB).value = 1;
    // Means that no entry is selected; MotorPM_Change goes back to this after each choice.
    Mutable(PanelControl::MotorPM).value = -1;
    Mutable(PanelControl::MoveGroupType).visible = false;
}

// Trims only the view, so the stored text stays as typed. A field holding " 90 " is judged as
// "90", and one holding nothing but spaces and tabs counts as empty and gives true.
bool SettingsPanel::HoldsNumber(PanelControl field) const {
    std::string_view text = State(field).text;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // An empty field means the default.
    return text.empty() || ReadStrictNumber(text).has_value();
}

bool SettingsPanel::IsUsable(PanelControl control) const {
    if (!State(control).enabled) return false;
    const std::optional<PanelControl> container = ContainerOf(control);
    return !container || State(*container).enabled;
}

void SettingsPanel::Notify(PanelControl control) {
    if (mListener) mListener(control);
}

void SettingsPanel::SetVisible(PanelControl control, bool visible) {
    if (State(control).visible == visible) return;
    Mutable(control).visible = visible;
    Notify(control);
}

void SettingsPanel::SetEnabled(PanelControl control, bool enabled) {
    if (State(control).enabled == enabled) return;
    Mutable(control).enabled = enabled;
    Notify(control);
}

void SettingsPanel::SetLabel(PanelControl control, const std::string& text) {
    if (State(control).text == text) return;
    Mutable(control).text = text;
    Notify(control);
}

void SettingsPanel::SetText(PanelControl control, const std::string& text) { SetLabel(control, text); }

// Only the three conversion boxes have a handler; for other controls, such as the numbered motor
// boxes, the value is stored and reported and nothing follows. The handler runs after Notify, so
// the listener hears of the box before it hears of the fields that depend on it.
void SettingsPanel::SetChecked(PanelControl control, bool on) {
    const int value = on ? 1 : 0;
    if (State(control).value == value) return;
    Mutable(control).value = value;
    Notify(control);
    switch (control) {
    case PanelControl::SpeedCB:
        SpeedCB_Action();
        break;
    case PanelControl::MotorCB:
        MotorCB_Action();
        break;
    case PanelControl::DelayCB:
        DelayCB_Action();
        break;
    default:
        break;
    }
}

// The same index set twice does nothing the second time, so MotorPM has to return to -1 before one
// preset can be picked twice in a row.
void SettingsPanel::SetSelectedIndex(PanelControl control, int index) {
    if (State(control).value == index) return;
    Mutable(control).value = index;
    Notify(control);
    if (control == PanelControl::MotorPM) MotorPM_Change();
}

// Writes the values directly because the group shares one handler, run once after all its buttons
// are settled. Going from kind 2 to kind 4, the listener is told of button 4 while 2 is still on,
// then of button 2, and only then does SetConvSet(4) run.
void SettingsPanel::ChooseType(int index) {
    if (index < 0 || index >= KindCount() || IsOn(TypeRB(index))) return;
    // One group: the chosen button on first, then the others off.
    Mutable(TypeRB(index)).value = 1;
    Notify(TypeRB(index));
    for (int i = 0; i < KindCount(); ++i) {
        if (i == index || !IsOn(TypeRB(i))) continue;
        Mutable(TypeRB(i)).value = 0;
        Notify(TypeRB(i));
    }
    TypeRB_Action(index);
}

// Keep leaves the control as the previous kind or an earlier handler left it, so the result of a
// row can depend on what was selected before.
void SettingsPanel::ApplySetting(Setting setting, PanelControl control) {
    if (setting != Setting::Keep) SetEnabled(control, setting == Setting::On);
}

// Hidden and Shown change the visibility and keep the tick, while HiddenOn and ShownOn also turn
// the box on. That goes through SetChecked, so a box that was off runs its handler and enables its
// dependent fields, and one already on runs nothing.
void SettingsPanel::ApplyCheckBox(CheckBoxUse use, PanelControl control) {
    switch (use) {
    case CheckBoxUse::Keep:
        return;
    case CheckBoxUse::HiddenOn:
        SetVisible(control, false);
        SetChecked(control, true);
        return;
    case CheckBoxUse::Hidden:
        SetVisible(control, false);
        return;
    case CheckBoxUse::Shown:
        SetVisible(control, true);
        return;
    case CheckBoxUse::ShownOn:
        SetVisible(control, true);
        SetChecked(control, true);
        return;
    }
}

// The kind's row of the kind table says what each control becomes; the
// steps run in this order, each control within a step in the order below.
void SettingsPanel::SetConvSet(int kind) {
    // Stored before the range check, so ConvKind() reports even a kind outside the table. Such a
    // kind enables the speed fields and changes no other control.
    mConvType = kind;
    EnableDisableSpeed(true);
    if (kind < 0 || kind >= KindCount()) return;
    const PanelStates& panel = Kinds()[static_cast<std::size_t>(kind)].panel;

    ApplySetting(panel.settingsGroup, PanelControl::ConvSetGB);
    ApplyCheckBox(panel.speedCheck, PanelControl::SpeedCB);
    // A SPEED check box the user sees rules its fields: it may have been
    // turned off here before, while the step above enabled them regardless.
    if (panel.speedCheck == CheckBoxUse::Shown) EnableDisableSpeed(IsOn(PanelControl::SpeedCB));
    if (panel.speedAlwaysText) SetLabel(PanelControl::SpeedST, std::string(kSpeedAlwaysText));
    ApplySetting(panel.clipButton, PanelControl::ClipConvPB);
    ApplySetting(panel.fileButton, PanelControl::FileConvPB);
    ApplySetting(panel.folderButton, PanelControl::FolderConvPB);

    ApplyCheckBox(panel.motorCheck, PanelControl::MotorCB);
    // Has to follow the check box step. Turning MotorCB on there runs EnableDisableMotor(true),
    // which enables MotorCV; in the other order, a row that turns the box on but the area off
    // could end with the area enabled.
    ApplySetting(panel.motorArea, PanelControl::MotorCV);

    switch (panel.motorTexts) {
    case MotorTexts::Keep:
        break;
    case MotorTexts::Inversion:
        SetLabel(PanelControl::MotorST, std::string(kInvertText));
        SetLabel(PanelControl::MotorDC0, std::string(kInvertNote0));
        SetLabel(PanelControl::MotorDC1, std::string(kInvertNote1));
        break;
    case MotorTexts::Direction:
        SetLabel(PanelControl::MotorST, std::string(kDirText));
        SetLabel(PanelControl::MotorDC0, std::string(kDirNote0));
        SetLabel(PanelControl::MotorDC1, std::string(kDirNote1));
        break;
    }
    ApplySetting(panel.presetMenu, PanelControl::MotorPM);
    // The setting stands for visibility here, whereas ApplySetting would change the enabled flag.
    if (panel.moveGroupShown != Setting::Keep) SetVisible(PanelControl::MoveGroupType, panel.moveGroupShown == Setting::On);

    if (panel.preset) SetMotorSet(*panel.preset);
}

// A number without a pattern leaves the boxes alone. Otherwise each motor box is set, replacing
// the user's ticks, even while MotorCV is disabled, and the listener hears only of the boxes that
// change.
void SettingsPanel::SetMotorSet(int preset) {
    const std::optional<MotorSwitches> pattern = MotorPreset(preset);
    if (!pattern) return;
    for (int i = 0; i < kMotorCount; ++i) SetChecked(Rcb(i), (*pattern)[static_cast<std::size_t>(i)]);
}

// SpeedST, MotorST and DelayST are the captions of their check boxes: they
// stay as usable as the check box itself, so that a box that is off does
// not look unusable.
void SettingsPanel::EnableDisableSpeed(bool on) {
    SetEnabled(PanelControl::SpeedMX, on);
    SetEnabled(PanelControl::SpeedEF, on);
    SetEnabled(PanelControl::SpeedAS, on);
}

// Switching the MotorCV container covers the numbered boxes and MotorPM as well: IsUsable consults
// it, and their own enabled flags stay untouched.
void SettingsPanel::EnableDisableMotor(bool on) {
    SetEnabled(PanelControl::MotorDC0, on);
    SetEnabled(PanelControl::MotorDC1, on);
    SetEnabled(PanelControl::MotorCV, on);
}

void SettingsPanel::EnableDisableDelay(bool on) {
    SetEnabled(PanelControl::DelayEF, on);
    SetEnabled(PanelControl::DelayBY, on);
}

void SettingsPanel::TypeRB_Action(int index) { SetConvSet(index); }

void SettingsPanel::SpeedCB_Action() { EnableDisableSpeed(IsOn(PanelControl::SpeedCB)); }

void SettingsPanel::MotorCB_Action() { EnableDisableMotor(IsOn(PanelControl::MotorCB)); }

void SettingsPanel::DelayCB_Action() { EnableDisableDelay(IsOn(PanelControl::DelayCB)); }

void SettingsPanel::DelayCB_Open() { SetChecked(PanelControl::DelayCB, false); }

// The entry's index plus 10 is the preset number, so entry 2 applies preset 12. Resetting the
// selection calls this handler again through SetSelectedIndex; the inner call sees -1 and returns,
// which ends the recursion.
void SettingsPanel::MotorPM_Change() {
    const int index = State(PanelControl::MotorPM).value;
    if (index < 0) return;
    SetMotorSet(index + 10);
    SetSelectedIndex(PanelControl::MotorPM, -1);
}

// Calls SetConvSet directly because ChooseType(0) would return at once: TypeRB0 is already on
// after construction.
void SettingsPanel::Event_Open() { SetConvSet(0); }

}  // namespace servoloom
