#pragma once

// A file name's last part, and how it ends.

#include <string_view>

namespace servoloom {

// The name after its last "/" or "\".
std::string_view FileNameOnly(std::string_view name);
// Whether the name without its folder ends in `ending` (letter case ignored).
bool NameEndsWith(std::string_view name, std::string_view ending);

}  // namespace servoloom
