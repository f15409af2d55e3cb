#pragma once

// Keeps the widgets of the main window in line with the settings panel's
// control states, and hands the user's changes back to the panel. Widgets
// are updated with their signals blocked, so only the user's own actions
// reach the panel through them.

#include "ui/PanelControl.h"

#include <vector>

class QLineEdit;
class QWidget;

namespace servoloom {

class SettingsPanel;

class PanelBinding {
public:
    explicit PanelBinding(SettingsPanel& panel);
    PanelBinding(const PanelBinding&) = delete;
    PanelBinding& operator=(const PanelBinding&) = delete;

    // Shows `control`'s state on `widget` from now on and passes the
    // widget's value changes to the panel.
    void Bind(PanelControl control, QWidget* widget);
    // Shows every caption again in the language now in force.
    void Retranslate();

private:
    void Apply(PanelControl control);
    void MarkNumber(PanelControl control, QLineEdit& edit);

    SettingsPanel& mPanel;
    std::vector<QWidget*> mWidgets;  // by control id; null where none is bound
};

}  // namespace servoloom
