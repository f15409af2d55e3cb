/*
 * Puts the beep, the message box and the choosers on Qt's modal dialogs. Each chooser hands its
 * pick to Remember, which notes the folder in mLastFolder and converts the path, so the next
 * chooser opens there. A cancelled chooser gives nullopt and leaves that folder as it was.
 */
#include "app/QtPlatform.h"

#include "app/FileTypes.h"
#include "ui/QtPaths.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

namespace servoloom {

namespace {
// Null when no window of the program is active; the dialog then has no parent.
QWidget* DialogParent() { return QApplication::activeWindow(); }
}  // namespace

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::ShowMessage(const std::string& utf8Text) {
    QMessageBox box(DialogParent());
    box.setWindowTitle(QStringLiteral("Servoloom"));
    box.setText(QString::fromStdString(utf8Text));
    box.setIconPixmap(QApplication::windowIcon().pixmap(48, 48));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::optional<std::filesystem::path> QtPlatform::ChooseSaveFile(FileType type, const std::string& proposedName) {
    QFileDialog dialog(DialogParent(), QStringLiteral("名前を付けて保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(FileTypes::NameFilters(type));
    // Qt appends this suffix when the typed name has none.
    dialog.setDefaultSuffix(FileTypes::DefaultSuffix(type));
    if (!mLastFolder.isEmpty()) dialog.setDirectory(mLastFolder);
    dialog.selectFile(QString::fromStdString(proposedName));
    // Cancelling shows in the result code here, not as an empty path, so it is caught before
    // Remember.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Remember(dialog.selectedFiles().constFirst(), false);
}

std::optional<std::filesystem::path> QtPlatform::ChooseOpenFile(FileType type) {
    // The static chooser takes its filters as one string, separated by ";;".
    const QString chosen = QFileDialog::getOpenFileName(DialogParent(), QStringLiteral("変換するファイルを選んでください"),
                                                        mLastFolder, FileTypes::NameFilters(type).join(QStringLiteral(";;")));
    return Remember(chosen, false);
}

std::optional<std::filesystem::path> QtPlatform::ChooseFolder() {
    const QString chosen =
        QFileDialog::getExistingDirectory(DialogParent(), QStringLiteral("変換するフォルダを選んでください"), mLastFolder);
    return Remember(chosen, true);
}

std::optional<std::filesystem::path> QtPlatform::Remember(const QString& chosen, bool isFolder) {
    if (chosen.isEmpty()) return std::nullopt;
    // Picking the file /a/b.rsf keeps /a; picking the folder /a/b keeps /a/b itself.
    mLastFolder = isFolder ? chosen : QFileInfo(chosen).absolutePath();
    return PathFromQString(QDir::toNativeSeparators(chosen));
}

}  // namespace servoloom
