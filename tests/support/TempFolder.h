#pragma once

// A fresh folder under the system's temporary folder, removed with the
// object. Tests write their fixtures and outputs here. Names are UTF-8 on
// every system.

#include "core/PathText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace servoloom {

class TempFolder {
public:
    TempFolder() {
        // create_directory is false for a name that exists already: the
        // folder is ours alone, as with mkdtemp, which Windows lacks.
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 64 && mPath.empty(); ++attempt) {
            const std::filesystem::path candidate = base / ("servoloom-test-" + std::to_string(random()));
            std::error_code ec;
            if (std::filesystem::create_directory(candidate, ec)) mPath = candidate;
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(mPath, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(mPath, ec);
    }

    const std::filesystem::path& Path() const { return mPath; }

    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = mPath / PathFromUtf8(name);
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(mPath / PathFromUtf8(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(mPath / PathFromUtf8(name)); }

    int EntryCount() const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(mPath)) ++n;
        return n;
    }

private:
    std::filesystem::path mPath;
};

}  // namespace servoloom
