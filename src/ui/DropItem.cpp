#include "ui/DropItem.h"

#include "kinds/Kinds.h"
#include "core/PathText.h"
#include "core/Text.h"

namespace servoloom {

namespace {
bool HasExtension(const std::filesystem::path& file, FileType type) {
    const std::string_view extension = InfoOf(type).extension;
    return !extension.empty() && EqualsNoCase(PathToUtf8(file.extension()), extension);
}
}  // namespace

bool AcceptsDroppedFile(const std::filesystem::path& file, bool isFolder, ConvType kind) {
    // Folders and scripts always, as the window is registered for them; a
    // kind that reads another type of file takes that type too.
    return isFolder || HasExtension(file, FileType::RoboScript) || HasExtension(file, RowOf(kind).inputType);
}

}  // namespace servoloom
