#pragma once

// One item dropped on the main window: a file or folder, or text.

#include "core/ConvOptions.h"

#include <filesystem>
#include <optional>
#include <string>

namespace servoloom {

struct DropItem {
    std::optional<std::filesystem::path> file;
    std::string text;  // UTF-8; used when there is no file
};

// Whether the window takes a dropped file or folder while `kind` is
// selected: folders and roboScript files always, and files of the type the
// kind reads (SimROBOT files for kinds 4 and 5).
bool AcceptsDroppedFile(const std::filesystem::path& file, bool isFolder, ConvType kind);

}  // namespace servoloom
