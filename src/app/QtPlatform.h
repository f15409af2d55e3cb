#pragma once

// The desktop program's dialogs: the system beep, modal message boxes and
// the open, save and folder choosers, filtered by the file types. The
// choosers start in the folder last used during this run.

#include "core/Platform.h"
#include "ui/FileChoosers.h"

#include <QString>

namespace servoloom {

class QtPlatform : public Platform, public FileChoosers {
public:
    void Beep() override;
    void ShowMessage(const std::string& utf8Text) override;
    std::optional<std::filesystem::path> ChooseSaveFile(FileType type, const std::string& proposedName) override;

    std::optional<std::filesystem::path> ChooseOpenFile(FileType type) override;
    std::optional<std::filesystem::path> ChooseFolder() override;

private:
    std::optional<std::filesystem::path> Remember(const QString& chosen, bool isFolder);

    QString mLastFolder;
};

}  // namespace servoloom
