#pragma once

// Statements use only their first few comma-separated fields; splitting a
// whole (possibly huge) line would cost memory for nothing.

#include "core/Text.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace servoloom {

// At most `count` leading fields of `text` split at `separator` (an empty
// text is one empty field).
inline std::vector<std::string_view> LeadingFields(std::string_view text, char separator, std::size_t count) {
    std::vector<std::string_view> fields;
    fields.reserve(count);
    std::size_t start = 0;
    while (fields.size() < count) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(start));
            break;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// ReadNumber(RemoveFirstNoCase(text, word)) without copying `text` where
// `word` starts it (as in every statement read) or is not in it: a line
// may be as long as the file.
inline double ReadNumberWithoutFirst(std::string_view text, std::string_view word) {
    const std::size_t at = FindNoCase(text, word);
    if (at == 0) return ReadNumber(text.substr(word.size()));
    if (at == std::string_view::npos) return ReadNumber(text);
    return ReadNumber(RemoveFirstNoCase(text, word));
}

}  // namespace servoloom
