#pragma once

// The menu bar: File with Quit, Edit with the standard edit items and the
// About item, and the Language menu. The edit items act on the focused text
// field. Captions follow the language in force.

#include <QLineEdit>
#include <QMenuBar>
#include <QList>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

namespace servoloom {

class MenuBar1 : public QMenuBar {
    Q_OBJECT

public:
    explicit MenuBar1(QWidget* parent = nullptr);

    QMenu* FileMenu = nullptr;
    QAction* FileMotionView = nullptr;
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
    QMenu* LanguageMenu = nullptr;
    // One checkable item per language, named in its own words.
    QList<QAction*> LanguageItems;

    // Marks the language in force.
    void ShowLanguage(const QString& code);

signals:
    void AboutRequested();
    void MotionViewRequested();
    void LanguageRequested(const QString& code);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The text field the edit items act on: the focused one, also while
    // the menu itself holds the keyboard.
    QLineEdit* Field() const { return mField; }
    void TrackFocus(QWidget* now);
    // The platform's menu update: the About item always, the edit items by
    // what the focused field can do.
    void Event_EnableMenuItems();
    void Retranslate();

    QPointer<QLineEdit> mField;
};

}  // namespace servoloom
