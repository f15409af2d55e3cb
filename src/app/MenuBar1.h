#pragma once

// The menu bar: File with Quit, Edit with the standard edit items and the
// About item. The edit items act on the focused text field.

#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

namespace servoloom {

class MenuBar1 : public QMenuBar {
    Q_OBJECT

public:
    explicit MenuBar1(QWidget* parent = nullptr);

    QMenu* FileMenu = nullptr;
    QAction* FileQuit = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* EditUndo = nullptr;
    QAction* UntitledMenu0 = nullptr;
    QAction* EditCut = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditPaste = nullptr;
    QAction* EditClear = nullptr;
    QAction* UntitledSeparator = nullptr;
    QAction* AboutServoloom = nullptr;

signals:
    void AboutRequested();

private:
    // The text field the edit items act on: the focused one, also while
    // the menu itself holds the keyboard.
    QLineEdit* Field() const { return mField; }
    void TrackFocus(QWidget* now);
    // The platform's menu update: the About item always, the edit items by
    // what the focused field can do.
    void Event_EnableMenuItems();

    QPointer<QLineEdit> mField;
};

}  // namespace servoloom
