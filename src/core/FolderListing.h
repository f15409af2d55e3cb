#pragma once

// The entries a folder run converts.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom {

struct FolderListing {
    std::vector<std::filesystem::path> entries;
    std::vector<bool> links;           // per entry: a symbolic link
    std::optional<std::string> error;  // the system's reason when the folder could not be listed
};

// The folder's own entries (not recursive) whose names contain `marker`,
// letter case ignored, sorted by the bytes of their names. Entries of any
// type are listed; the reader decides what it can read.
FolderListing ListFolder(const std::filesystem::path& folder, std::string_view marker);

// ListFolder's entries; empty when the folder cannot be listed.
std::vector<std::filesystem::path> ListEntriesContaining(const std::filesystem::path& folder,
                                                         std::string_view marker);

}  // namespace servoloom
