#include "core/FolderListing.h"

#include "core/PathText.h"
#include "core/Text.h"

#include <algorithm>
#include <system_error>

namespace servoloom {

std::vector<std::filesystem::path> ListEntriesContaining(const std::filesystem::path& folder,
                                                         std::string_view marker) {
    std::vector<std::filesystem::path> entries;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return entries;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::filesystem::path& entry = it->path();
        if (ContainsNoCase(PathToUtf8(entry.filename()), marker)) entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return PathToUtf8(a.filename()) < PathToUtf8(b.filename());
    });
    return entries;
}

}  // namespace servoloom
