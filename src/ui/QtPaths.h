#pragma once

// File names between Qt text and std::filesystem, without a detour through
// a code page.

#include <QString>

#include <filesystem>

namespace servoloom {

inline QString PathToQString(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

inline std::filesystem::path PathFromQString(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}

}  // namespace servoloom
