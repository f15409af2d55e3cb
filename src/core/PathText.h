#pragma once

// File names as UTF-8 text on every platform. A narrow path string is in
// the system code page on Windows, so names always go through u8string.

#include <filesystem>
#include <string>
#include <string_view>

namespace servoloom {

// The name's bytes: UTF-8 on Windows, the bytes as stored elsewhere.
inline std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

inline std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// A file's name as text to put into a document: names stored in Shift_JIS
// (as older tools on Japanese systems leave them) are decoded, so that
// writing the document as Shift_JIS gives the name's own bytes back.
std::string FileNameText(const std::filesystem::path& path);

}  // namespace servoloom
