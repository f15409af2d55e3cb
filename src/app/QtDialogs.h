#pragma once

// The desktop program's dialogs: the system beep, modal message boxes and
// the open, save and folder choosers, filtered by the file types. Every
// dialog belongs to the main window once it is set. The choosers start in
// the folder last used, remembered between starts.

#include "ui/FileChoosers.h"
#include "ui/MessageBoxes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace servoloom {

class QtDialogs : public FileChoosers, public MessageBoxes {
public:
    // The window the dialogs belong to; none before it exists.
    void SetDialogParent(QWidget* window) { mParent = window; }

    void Beep() override;

    std::optional<std::filesystem::path> ChooseOpenFile(std::string_view type) override;
    std::optional<std::filesystem::path> ChooseFolder() override;
    std::optional<std::filesystem::path> ChooseSaveFile(std::string_view type, const std::string& proposedName) override;

protected:
    void Show(const QString& text, MessageKind kind) override;

private:
    QWidget* DialogParent() const;
    std::optional<std::filesystem::path> Remember(const QString& chosen, bool isFolder);

    QPointer<QWidget> mParent;
};

}  // namespace servoloom
