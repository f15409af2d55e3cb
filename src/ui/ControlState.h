#pragma once

// What the settings panel knows of one control.

#include <string>

namespace servoloom {

struct ControlState {
    bool visible = true;
    // The control's own setting; whether it can be used also depends on its
    // container (SettingsPanel::IsUsable).
    bool enabled = true;
    // Check boxes and radio buttons: 1 on, 0 off. Pop-up menus: the selected
    // index, -1 for none.
    int value = 0;
    // Caption, label text or the text of a text field (UTF-8).
    std::string text;

    bool operator==(const ControlState&) const = default;
};

}  // namespace servoloom
