/*
 * Builds the menus once and keeps their captions, enabled states and target field up to date.
 * Commands that concern the whole program leave as signals, except Quit, which goes straight to
 * the application. The edit items act on mField, which TrackFocus updates as the focus moves.
 * Opening the File or Edit menu sets the edit items by what that field can do, and closing Edit
 * enables them all again. Captions are set in Retranslate alone, at construction and at each
 * language change.
 */
#include "app/MenuBar1.h"

#include "ui/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace servoloom {

namespace {

// A combo box that is not editable has no line edit, so it gives nullptr like any other widget.
QLineEdit* FieldOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
    if (auto* popup = qobject_cast<QComboBox*>(widget)) return popup->lineEdit();
    return nullptr;
}

// The caption stays empty until Retranslate. The role is set explicitly because Qt's default
// guesses it from the text, and on macOS that can move an item into the application menu.
QAction* AddItem(QMenu* menu, const char* name, const QKeySequence& shortcut,
                 QAction::MenuRole role = QAction::NoRole) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setMenuRole(role);
    return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

}  // namespace

MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("MenuBar1"));

    FileMenu = addMenu(QString());
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileMotionView = AddItem(FileMenu, "FileMotionView", QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(FileMotionView, &QAction::triggered, this, &MenuBar1::MotionViewRequested);
    FileQuit = AddItem(FileMenu, "FileQuit", QKeySequence(Qt::CTRL | Qt::Key_Q), QAction::QuitRole);
    // Queued, so that quitting waits until the menu has finished handling the click and control is
    // back in the event loop.
    connect(FileQuit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    EditMenu = addMenu(QString());
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditUndo = AddItem(EditMenu, "EditUndo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    UntitledMenu0 = AddSeparator(EditMenu, "UntitledMenu0");
    EditCut = AddItem(EditMenu, "EditCut", QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCopy = AddItem(EditMenu, "EditCopy", QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPaste = AddItem(EditMenu, "EditPaste", QKeySequence(Qt::CTRL | Qt::Key_V));
    EditClear = AddItem(EditMenu, "EditClear", QKeySequence());
    UntitledSeparator = AddSeparator(EditMenu, "UntitledSeparator");
    AboutServoloom = AddItem(EditMenu, "AboutServoloom", QKeySequence(), QAction::AboutRole);

    // Each language is named in its own words, so that a user who cannot
    // read the one in force still finds their own.
    LanguageMenu = addMenu(QString());
    LanguageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* languages = new QActionGroup(this);
    languages->setExclusive(true);
    for (const LanguageInfo& language : Languages()) {
        QAction* item = LanguageMenu->addAction(language.nativeName);
        item->setObjectName(QStringLiteral("Language_") + language.code);
        item->setCheckable(true);
        item->setData(language.code);
        languages->addAction(item);
        LanguageItems.append(item);
        // `triggered` comes from the user's choice and not from setChecked, so ShowLanguage can
        // move the mark without asking for the language again.
        connect(item, &QAction::triggered, this, [this, code = language.code] { emit LanguageRequested(code); });
    }
    // Must follow the creation of every menu and item, since it uses their pointers unchecked.
    Retranslate();

    connect(EditUndo, &QAction::triggered, this, [this] {
        // The shortcut also works with the menu closed, when there may be no field, so each edit
        // handler checks for one.
        if (QLineEdit* field = Field()) field->undo();
    });
    connect(EditCut, &QAction::triggered, this, [this] {
        if (QLineEdit* field = Field()) field->cut();
    });
    connect(EditCopy, &QAction::triggered, this, [this] {
        if (QLineEdit* field = Field()) field->copy();
    });
    connect(EditPaste, &QAction::triggered, this, [this] {
        if (QLineEdit* field = Field()) field->paste();
    });
    // Clear removes the selection without touching the clipboard.
    connect(EditClear, &QAction::triggered, this, [this] {
        QLineEdit* field = Field();
        // Without a selection, del() would delete the character to the right of the cursor.
        if (field != nullptr && field->hasSelectedText()) field->del();
    });
    connect(AboutServoloom, &QAction::triggered, this, &MenuBar1::AboutRequested);
    connect(FileMenu, &QMenu::aboutToShow, this, &MenuBar1::Event_EnableMenuItems);
    connect(EditMenu, &QMenu::aboutToShow, this, &MenuBar1::Event_EnableMenuItems);
    // Closed, the items wait for their shortcuts, which check for a field
    // themselves.
    connect(EditMenu, &QMenu::aboutToHide, this, [this] {
        // A disabled action ignores its shortcut. If Cut was greyed because nothing was selected,
        // Ctrl+X would otherwise stay dead after the user selects some text.
        for (QAction* item : EditMenu->actions()) item->setEnabled(true);
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { TrackFocus(now); });
    // focusChanged reports only later moves, so a field that already has the focus is picked up
    // here.
    TrackFocus(QApplication::focusWidget());
}

void MenuBar1::Retranslate() {
    FileMenu->setTitle(tr("ファイル"));
    FileMotionView->setText(tr("モーションビュー..."));
    FileQuit->setText(tr("終了"));
    EditMenu->setTitle(tr("編集"));
    EditUndo->setText(tr("取り消し"));
    EditCut->setText(tr("カット"));
    EditCopy->setText(tr("コピー"));
    EditPaste->setText(tr("ペースト"));
    EditClear->setText(tr("クリア"));
    AboutServoloom->setText(tr("Servoloomについて..."));
    LanguageMenu->setTitle(tr("言語 (Language)"));
}

void MenuBar1::ShowLanguage(const QString& code) {
    for (QAction* item : LanguageItems) item->setChecked(item->data().toString() == code);
}

void MenuBar1::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed, so captions change without
    // rebuilding the menus.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMenuBar::changeEvent(event);
}

void MenuBar1::TrackFocus(QWidget* now) {
    // Opening a menu may move the focus into it or away from the window;
    // the field stays the one the user was editing.
    if (now == nullptr || qobject_cast<QMenu*>(now) != nullptr || qobject_cast<QMenuBar*>(now) != nullptr) return;
    // Focus on a widget that is no text field, such as a button, clears the target. A field that
    // is destroyed also reads as null, because mField is a QPointer.
    mField = FieldOf(now);
}

// Copy needs only a selection, while the other edit items also need a field that can be written. A
// read-only field with selected text therefore offers Copy alone, and with no field all of them
// are off.
void MenuBar1::Event_EnableMenuItems() {
    AboutServoloom->setEnabled(true);
    const QLineEdit* field = Field();
    const bool editable = field != nullptr && !field->isReadOnly();
    const bool selection = field != nullptr && field->hasSelectedText();
    EditUndo->setEnabled(editable && field->isUndoAvailable());
    EditCut->setEnabled(editable && selection);
    EditCopy->setEnabled(selection);
    EditPaste->setEnabled(editable && !QApplication::clipboard()->text().isEmpty());
    EditClear->setEnabled(editable && selection);
}

}  // namespace servoloom
