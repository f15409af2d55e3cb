#include "app/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace servoloom {

namespace {

QLineEdit* FieldOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
    if (auto* popup = qobject_cast<QComboBox*>(widget)) return popup->lineEdit();
    return nullptr;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                 QAction::MenuRole role = QAction::NoRole) {
    QAction* action = menu->addAction(caption);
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

    FileMenu = addMenu(QStringLiteral("ファイル"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileQuit = AddItem(FileMenu, "FileQuit", QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                       QAction::QuitRole);
    connect(FileQuit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    EditMenu = addMenu(QStringLiteral("編集"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditUndo = AddItem(EditMenu, "EditUndo", QStringLiteral("取り消し"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    UntitledMenu0 = AddSeparator(EditMenu, "UntitledMenu0");
    EditCut = AddItem(EditMenu, "EditCut", QStringLiteral("カット"), QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCopy = AddItem(EditMenu, "EditCopy", QStringLiteral("コピー"), QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPaste = AddItem(EditMenu, "EditPaste", QStringLiteral("ペースト"), QKeySequence(Qt::CTRL | Qt::Key_V));
    EditClear = AddItem(EditMenu, "EditClear", QStringLiteral("クリア"), QKeySequence());
    UntitledSeparator = AddSeparator(EditMenu, "UntitledSeparator");
    AboutServoloom = AddItem(EditMenu, "AboutServoloom", QStringLiteral("Servoloomについて..."), QKeySequence(),
                             QAction::AboutRole);

    connect(EditUndo, &QAction::triggered, this, [this] {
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
        if (field != nullptr && field->hasSelectedText()) field->del();
    });
    connect(AboutServoloom, &QAction::triggered, this, &MenuBar1::AboutRequested);
    connect(FileMenu, &QMenu::aboutToShow, this, &MenuBar1::Event_EnableMenuItems);
    connect(EditMenu, &QMenu::aboutToShow, this, &MenuBar1::Event_EnableMenuItems);
    // Closed, the items wait for their shortcuts, which check for a field
    // themselves.
    connect(EditMenu, &QMenu::aboutToHide, this, [this] {
        for (QAction* item : EditMenu->actions()) item->setEnabled(true);
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { TrackFocus(now); });
    TrackFocus(QApplication::focusWidget());
}

void MenuBar1::TrackFocus(QWidget* now) {
    // Opening a menu may move the focus into it or away from the window;
    // the field stays the one the user was editing.
    if (now == nullptr || qobject_cast<QMenu*>(now) != nullptr || qobject_cast<QMenuBar*>(now) != nullptr) return;
    mField = FieldOf(now);
}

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
