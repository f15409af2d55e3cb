#pragma once

// Statements use only their first few comma-separated fields; splitting a
// whole (possibly huge) line would cost memory for nothing.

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

}  // namespace servoloom
