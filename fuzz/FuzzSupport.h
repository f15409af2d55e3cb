#pragma once

// What the fuzz targets share: conversion options decoded from the input's
// first bytes, and a check that stops the run loudly. Conversions run in
// memory; no target writes files.

#include "core/ConvOptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace servoloom::fuzz {

// Aborts with a message, so libFuzzer (and the replay driver) records the
// input as a failure.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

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
