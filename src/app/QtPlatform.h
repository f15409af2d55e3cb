#pragma once

// The desktop program's dialogs: the system beep, modal message boxes and
// the open, save and folder choosers, filtered by the file types. Every
// dialog belongs to the main window once it is set. The choosers start in
// the folder last used, remembered between starts.

#include "core/Platform.h"
#include "ui/FileChoosers.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace servoloom {

class QtPlatform : public Platform, public FileChoosers {
public:
    // The window the dialogs belong to; none before it exists.
    void SetDialogParent(QWidget* window) { mParent = window; }

    void Beep() override;
    void ShowMessage(const std::string& utf8Text) override;
    std::optional<std::filesystem::path> ChooseSaveFile(FileType type, const std::string& proposedName) override;

    std::optional<std::filesystem::path> ChooseOpenFile(FileType type) override;
    std::optional<std::filesystem::path> ChooseFolder() override;

    // The message the core gives in the program's source language, in the
    // language in force.
    static QString Translated(const std::string& utf8Text);

private:
    QWidget* DialogParent() const;
    std::optional<std::filesystem::path> Remember(const QString& chosen, bool isFolder);

    QPointer<QWidget> mParent;
};

}  // namespace servoloom
