/*
 * Lists the names in one folder that contain a marker, in an order independent of the system's
 * own. Matches are gathered with their UTF-8 names, sorted, then split into two parallel vectors,
 * so links[i] belongs to entries[i].
 */
#include "core/FolderListing.h"

#include "core/PathText.h"
#include "core/Text.h"

#include <algorithm>
#include <system_error>

namespace servoloom {

FolderListing ListFolder(const std::filesystem::path& folder, std::string_view marker) {
    FolderListing listing;
    struct Named {
        std::string name;  // sorted by its bytes
        std::filesystem::path path;
        bool link;
    };
    std::vector<Named> named;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::string name = PathToUtf8(it->path().filename());
        if (!ContainsNoCase(name, marker)) continue;
        // Kept apart from ec, so an entry that cannot be examined does not end the loop.
        std::error_code linkError;
        const bool link = it->is_symlink(linkError);  // from the listing where the system tells
        named.push_back({std::move(name), it->path(), link});
    }
    // Reached when opening the folder or any later step failed; matches found so far are dropped,
    // so no partial listing is returned.
    if (ec) {
        listing.error = ec.message();
        return listing;
    }
    std::sort(named.begin(), named.end(), [](const Named& a, const Named& b) { return a.name < b.name; });
    listing.entries.reserve(named.size());
    listing.links.reserve(named.size());
    for (Named& entry : named) {
        listing.entries.push_back(std::move(entry.path));
        listing.links.push_back(entry.link);
    }
    return listing;
}

std::vector<std::filesystem::path> ListEntriesContaining(const std::filesystem::path& folder,
                                                         std::string_view marker) {
    return ListFolder(folder, marker).entries;
}

}  // namespace servoloom
