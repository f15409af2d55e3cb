#include "ui/DropItem.h"

#include "core/PathText.h"
#include "core/Text.h"
#include "formats/Format.h"
#include "kinds/Kinds.h"

namespace servoloom {

namespace {
bool HasExtension(const std::filesystem::path& file, std::string_view type) {
    const FileTypeRow* row = FindFileType(type);
    return row && !row->extension.empty() && EqualsNoCase(PathToUtf8(file.extension()), row->extension);
}
}  // namespace

bool AcceptsDroppedFile(const std::filesystem::path& file, bool isFolder, ConvType kind) {
    // Folders and scripts always, as the window is registered for them; a
    // kind that reads another type of file takes that type too.
    return isFolder || HasExtension(file, "roboscript") || HasExtension(file, RowOf(kind).inputType);
}

}  // namespace servoloom
