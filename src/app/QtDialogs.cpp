#include "app/QtDialogs.h"

#include "app/FileTypes.h"
#include "ui/Preferences.h"
#include "ui/QtPaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

namespace servoloom {

namespace {

// The chooser opens where the user last was, as long as that folder is
// still there.
QString StartFolder() {
    const QString last = Preferences::LastFolder();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QString();
}

}  // namespace

QWidget* QtDialogs::DialogParent() const {
    // The main window, not "the active window": right after a chooser has
    // closed there is none, and the box would stand where the chooser was.
    if (mParent) return mParent.data();
    return QApplication::activeWindow();
}

void QtDialogs::Beep() { QApplication::beep(); }

void QtDialogs::Show(const QString& text, MessageKind kind) {
    QMessageBox box(DialogParent());
    box.setWindowTitle(QStringLiteral("Servoloom"));
    box.setText(text);
    // A failure must not look like a success at a glance.
    if (kind == MessageKind::Failure) {
        box.setIcon(QMessageBox::Warning);
    } else {
        box.setIconPixmap(QApplication::windowIcon().pixmap(48, 48));
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::optional<std::filesystem::path> QtDialogs::ChooseSaveFile(std::string_view type, const std::string& proposedName) {
    QFileDialog dialog(DialogParent(), QCoreApplication::translate("servoloom::QtDialogs", "名前を付けて保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(FileTypes::NameFilters(type));
    dialog.setDefaultSuffix(FileTypes::DefaultSuffix(type));
    const QString start = StartFolder();
    if (!start.isEmpty()) dialog.setDirectory(start);
    dialog.selectFile(QString::fromStdString(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Remember(dialog.selectedFiles().constFirst(), false);
}

std::optional<std::filesystem::path> QtDialogs::ChooseOpenFile(std::string_view type) {
    const QString chosen = QFileDialog::getOpenFileName(
        DialogParent(), QCoreApplication::translate("servoloom::QtDialogs", "変換するファイルを選んでください"),
        StartFolder(), FileTypes::NameFilters(type).join(QStringLiteral(";;")));
    return Remember(chosen, false);
}

std::optional<std::filesystem::path> QtDialogs::ChooseFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(
        DialogParent(), QCoreApplication::translate("servoloom::QtDialogs", "変換するフォルダを選んでください"),
        StartFolder());
    return Remember(chosen, true);
}

std::optional<std::filesystem::path> QtDialogs::Remember(const QString& chosen, bool isFolder) {
    if (chosen.isEmpty()) return std::nullopt;
    Preferences::SetLastFolder(isFolder ? chosen : QFileInfo(chosen).absolutePath());
    return PathFromQString(QDir::toNativeSeparators(chosen));
}

}  // namespace servoloom
