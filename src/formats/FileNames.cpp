/*
 * Tests a name's ending on its last path part alone, so folders never count.
 */
#include "formats/FileNames.h"

#include "core/Text.h"

namespace servoloom {

std::string_view FileNameOnly(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

bool NameEndsWith(std::string_view name, std::string_view ending) {
    const std::string_view only = FileNameOnly(name);
    // Sizes are compared first because the unsigned subtraction would otherwise wrap.
    return only.size() >= ending.size() && EqualsNoCase(only.substr(only.size() - ending.size()), ending);
}

}  // namespace servoloom
