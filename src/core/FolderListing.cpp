#include "core/FolderListing.h"

#include "core/PathText.h"
#include "core/Text.h"

#include <algorithm>
#include <system_error>

namespace servoloom {

FolderListing ListFolder(const std::filesystem::path& folder, std::string_view marker) {
    FolderListing listing;
    std::vector<std::pair<std::string, std::filesystem::path>> named;  // sorted by the name's bytes
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::string name = PathToUtf8(it->path().filename());
        if (ContainsNoCase(name, marker)) named.emplace_back(std::move(name), it->path());
    }
    if (ec) {
        listing.error = ec.message();
        return listing;
    }
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    listing.entries.reserve(named.size());
    for (auto& [name, path] : named) listing.entries.push_back(std::move(path));
    return listing;
}

std::vector<std::filesystem::path> ListEntriesContaining(const std::filesystem::path& folder,
                                                         std::string_view marker) {
    return ListFolder(folder, marker).entries;
}

}  // namespace servoloom
