/*
 * Picks a file name's encoding by validity: well-formed UTF-8 is kept, anything else is decoded as
 * Shift_JIS.
 */
#include "core/PathText.h"

#include "core/ShiftJis.h"

namespace servoloom {

std::string FileNameText(const std::filesystem::path& path) {
    const std::string name = PathToUtf8(path.filename());
    return IsValidUtf8(name) ? name : SjisToUtf8(name);
}

}  // namespace servoloom
