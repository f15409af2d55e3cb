#pragma once

// The entries a folder run converts.

#include <filesystem>
#include <string_view>
#include <vector>

namespace servoloom {

// The folder's own entries (not recursive) whose names contain `marker`,
// letter case ignored, sorted by the bytes of their names. Empty when the
// folder cannot be listed.
std::vector<std::filesystem::path> ListEntriesContaining(const std::filesystem::path& folder,
                                                         std::string_view marker);

}  // namespace servoloom
