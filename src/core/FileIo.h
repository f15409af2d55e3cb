#pragma once

// Whole-file reading and atomic replacement of a file's contents.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace servoloom {

// The file's bytes, or nothing when it cannot be opened or is a folder.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// Writes `bytes` to a temporary file in the target's folder and renames it
// over the target, so an existing file is either fully replaced or left as
// it was. False when any step fails; the temporary file is then removed.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes);

}  // namespace servoloom
