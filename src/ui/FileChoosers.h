#pragma once

// The choosers the drivers ask for their inputs and destinations. The
// desktop program shows its toolkit's dialogs; tests answer from a script.

#include "kinds/Kinds.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace servoloom {

class FileChoosers {
public:
    virtual ~FileChoosers() = default;
    // A file of the type named `type` in the table of formats; nothing
    // when the user cancels.
    virtual std::optional<std::filesystem::path> ChooseOpenFile(std::string_view type) = 0;
    // A folder; nothing when the user cancels.
    virtual std::optional<std::filesystem::path> ChooseFolder() = 0;
    // Where to save a file of `type`, proposing `proposedName`; nothing
    // when the user cancels.
    virtual std::optional<std::filesystem::path> ChooseSaveFile(std::string_view type,
                                                                const std::string& proposedName) = 0;
};

}  // namespace servoloom
