#pragma once

// What the fuzz targets share: conversion options decoded from the input's
// first bytes, a check that stops the run loudly, and a scratch folder for
// the targets that test writing files (conversions themselves run in
// memory).

#include "kinds/Kinds.h"
#include "core/ConvOptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace servoloom::fuzz {

// Aborts with a message, so libFuzzer (and the replay driver) records the
// input as a failure.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// One folder per process, made fresh in the system's temporary folder and
// removed at exit.
class ScratchFolder {
public:
    static const std::filesystem::path& Get() {
        static ScratchFolder folder;
        return folder.mPath;
    }

private:
    ScratchFolder() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path candidate = base / ("servoloom-fuzz-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate, ec)) {
                mPath = candidate;
                return;
            }
        }
        std::fprintf(stderr, "no scratch folder in %s\n", base.string().c_str());
        std::abort();
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    std::filesystem::path mPath;
};

// Reads options from the front of the input and removes the bytes it used:
// 6 bytes when the input has more than 6, none otherwise (then the kind's
// defaults hold). The numbers include the values a text field can give:
// zero, negative, huge and infinite.
inline ConvOptions TakeOptions(ConvType kind, std::string_view& data) {
    ConvOptions options = DefaultOptionsFor(kind);
    if (data.size() <= 6) return options;
    const auto byte = [&data](std::size_t i) { return static_cast<std::uint8_t>(data[i]); };
    const std::uint8_t flags = byte(0);
    options.mConvSpeed = flags & 1;
    options.mConvDir = flags & 2;
    options.mConvDelay = flags & 4;
    options.mMoveGroup = (flags & 8) ? 1 : 0;
    const std::uint32_t bits = static_cast<std::uint32_t>(byte(1)) | static_cast<std::uint32_t>(byte(2)) << 8 |
                               static_cast<std::uint32_t>(byte(3)) << 16;
    for (int m = 0; m < kMotorCount; ++m) options.mDir[m] = (bits >> m) & 1;
    static constexpr double kNumbers[16] = {
        0.0, 20.0, 1.7, -3.0, 0.5, 1.0, 1e308, -1e308, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), 1e-300, 360.0, 7.25, 1e9, 15.0, 100.0,
    };
    options.mMotorSpeed = kNumbers[byte(4) & 15];
    options.mDelayRatio = kNumbers[byte(5) & 15];
    data.remove_prefix(6);
    return options;
}

}  // namespace servoloom::fuzz
