/*
 * Connects widgets and the settings panel in both directions, with the panel as the one holder of
 * the state. Bind records a widget and forwards its change signal to the matching setter of the
 * panel. The panel calls the listener set in the constructor with a control's id, and Apply then
 * copies that control's state to its widget. Apply blocks the widget's signals while it does so,
 * which keeps an update from coming back as a user's change.
 */
#include "ui/PanelBinding.h"

#include "core/Text.h"
#include "ui/SettingsPanel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace servoloom {

// The widget table gets its size once, here, from the panel's control count. The listener captures
// this object, so the binding must be alive whenever the panel calls it.
PanelBinding::PanelBinding(SettingsPanel& panel)
    : mPanel(panel), mWidgets(static_cast<std::size_t>(panel.ControlCount()), nullptr) {
    mPanel.SetListener([this](PanelControl control) { Apply(control); });
}

void PanelBinding::Bind(PanelControl control, QWidget* widget) {
    // at() throws for an id beyond the panel's controls, so the unchecked index in Apply meets
    // only slots that exist for a bound control.
    mWidgets.at(static_cast<std::size_t>(control)) = widget;
    SettingsPanel* panel = &mPanel;
    // Tested before QAbstractButton, which QRadioButton derives from. Only switching on is
    // forwarded: the button that goes off in the same click must not choose its kind.
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        const int index = TypeIndex(control);
        QObject::connect(radio, &QRadioButton::toggled, radio, [panel, index](bool on) {
            if (on) panel->ChooseType(index);
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
        QObject::connect(button, &QAbstractButton::toggled, button,
                         [panel, control](bool on) { panel->SetChecked(control, on); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [panel, control](const QString& text) { panel->SetText(control, text.toStdString()); });
    } else if (auto* popup = qobject_cast<QComboBox*>(widget)) {
        QObject::connect(popup, &QComboBox::currentIndexChanged, popup,
                         [panel, control](int index) { panel->SetSelectedIndex(control, index); });
    }
    // Shows the panel's state at once, so whatever the widget held before is replaced, not read.
    Apply(control);
}

void PanelBinding::Apply(PanelControl control) {
    QWidget* widget = mWidgets[static_cast<std::size_t>(control)];
    if (widget == nullptr) return;
    const ControlState& state = mPanel.State(control);
    const QSignalBlocker blocker(widget);
    // Captions are held as the program's source texts and shown in the
    // language in force; what the user typed into a field is shown as is.
    const QString text = QCoreApplication::translate("servoloom::SettingsPanel", state.text.c_str());

    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != text) button->setText(text);
        if (button->isCheckable()) button->setChecked(state.value != 0);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != text) label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const QString typed = QString::fromStdString(state.text);
        // Setting the same text again would move the cursor to the end, so a field being typed in
        // is left alone.
        if (edit->text() != typed) edit->setText(typed);
        MarkNumber(control, *edit);
    } else if (auto* popup = qobject_cast<QComboBox*>(widget)) {
        popup->setCurrentIndex(state.value);
    }
    widget->setEnabled(state.enabled);
    widget->setVisible(state.visible);
}

void PanelBinding::MarkNumber(PanelControl control, QLineEdit& edit) {
    // The field keeps the text as typed and the conversion reads its leading
    // number; a tinted field and its tip say what that number is.
    const bool number = mPanel.HoldsNumber(control);
    // A property never set reads as false, so an unmarked field with a number needs no work. Text
    // that is not a number goes on each time, because the value named in the tip may have changed.
    if (number && !edit.property("notANumber").toBool()) return;
    edit.setProperty("notANumber", !number);
    if (number) {
        edit.setStyleSheet(QString());
        edit.setToolTip(QString());
        return;
    }
    edit.setStyleSheet(QStringLiteral("QLineEdit { background-color: #ffd8d8; }"));
    edit.setToolTip(QCoreApplication::translate("servoloom::Window1", "数値ではありません。%1として読みます。")
                        .arg(QString::fromStdString(FormatPlain(ReadNumber(mPanel.State(control).text)))));
}

// Goes through the ids from 0, and Apply passes over those without a widget. Tips of marked number
// fields are reworded on the way.
void PanelBinding::Retranslate() {
    for (int i = 0; i < mPanel.ControlCount(); ++i) Apply(static_cast<PanelControl>(i));
}

}  // namespace servoloom
