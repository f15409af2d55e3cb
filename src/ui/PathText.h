#pragma once

// A file name as UTF-8 on every platform (a narrow path string is in the
// system code page on Windows).

#include <filesystem>
#include <string>

namespace servoloom {

inline std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace servoloom
