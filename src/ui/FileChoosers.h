#pragma once

// The open and folder choosers the drivers ask for their input. The save
// chooser belongs to the core's Platform. The desktop program shows its
// toolkit's dialogs; tests answer from a script.

#include "core/Platform.h"

#include <filesystem>
#include <optional>

namespace servoloom {

class FileChoosers {
public:
    virtual ~FileChoosers() = default;
    // A file of `type`; nothing when the user cancels.
    virtual std::optional<std::filesystem::path> ChooseOpenFile(FileType type) = 0;
    // A folder; nothing when the user cancels.
    virtual std::optional<std::filesystem::path> ChooseFolder() = 0;
};

}  // namespace servoloom
