#pragma once

// Clips in other Japanese encodings, made by ICU itself rather than by the
// code under test.

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <string>
#include <vector>

namespace servoloom {

inline std::string Encode(const char* charset, const std::string& utf8) {
    std::vector<char> out(utf8.size() * 4 + 16);
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n = ucnv_convert(charset, "UTF-8", out.data(), static_cast<int32_t>(out.size()), utf8.data(),
                                   static_cast<int32_t>(utf8.size()), &err);
    EXPECT_TRUE(U_SUCCESS(err)) << charset;
    return std::string(out.data(), static_cast<std::size_t>(n));
}

}  // namespace servoloom
