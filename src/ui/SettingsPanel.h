#pragma once

// The rules that keep the main window's option controls in line with the
// chosen conversion kind, kept on plain control states so that they run
// and are tested without any widget. The window binds each state to its
// widget and reports the user's changes through the setters below, which
// run the controls' handlers exactly as changes made by code do. Captions
// are held as the program's source texts (Japanese); the binding shows them
// in the language in force.

#include "kinds/Kinds.h"
#include "ui/ControlState.h"
#include "ui/PanelControl.h"

#include <functional>
#include <string>
#include <vector>

namespace servoloom {

class SettingsPanel {
public:
    // Called after a control's state has changed.
    using Listener = std::function<void(PanelControl)>;

    // The controls as designed, before any handler has run, with one kind
    // button for each row the kind table has now.
    SettingsPanel();

    void SetListener(Listener listener) { mListener = std::move(listener); }

    const ControlState& State(PanelControl control) const { return mStates.at(Slot(control)); }
    // How many controls there are: the fixed ones and the kind buttons.
    int ControlCount() const { return static_cast<int>(mStates.size()); }
    int KindCount() const { return ControlCount() - kFixedControlCount; }
    bool IsOn(PanelControl control) const { return State(control).value != 0; }
    // Enabled itself and inside an enabled container.
    bool IsUsable(PanelControl control) const;
    // The selected conversion kind (mConvType).
    int ConvKind() const { return mConvType; }
    // Whether a text field's text is a number as a whole (blanks around it
    // allowed) or empty. Conversions still read the leading number of any
    // text ("1,7" reads 1); the window marks a field for which this is false.
    bool HoldsNumber(PanelControl field) const;

    // Changes of value, from the user or from code. Each runs the control's
    // handler when the value really changes.
    void SetChecked(PanelControl control, bool on);
    void SetText(PanelControl control, const std::string& text);
    void SetSelectedIndex(PanelControl control, int index);
    // A click on radio button TypeRB `index`; a click on the selected one
    // changes nothing.
    void ChooseType(int index);

    // Operations of the main window.
    void SetConvSet(int kind);
    void SetMotorSet(int preset);
    void EnableDisableSpeed(bool on);
    void EnableDisableMotor(bool on);
    void EnableDisableDelay(bool on);

    // Handlers of the main window.
    void TypeRB_Action(int index);
    void SpeedCB_Action();
    void MotorCB_Action();
    void DelayCB_Action();
    void DelayCB_Open();
    void MotorPM_Change();
    // The panel's part of the window's opening: kind 0.
    void Event_Open();

private:
    static std::size_t Slot(PanelControl control) { return static_cast<std::size_t>(control); }
    ControlState& Mutable(PanelControl control) { return mStates.at(Slot(control)); }
    void Notify(PanelControl control);
    void SetVisible(PanelControl control, bool visible);
    void SetEnabled(PanelControl control, bool enabled);
    void SetLabel(PanelControl control, const std::string& text);
    void ApplySetting(Setting setting, PanelControl control);
    void ApplyCheckBox(CheckBoxUse use, PanelControl control);

    std::vector<ControlState> mStates;
    int mConvType = 0;
    Listener mListener;
};

}  // namespace servoloom
