/*
 * Checks which entries a folder listing picks, in what order, and how failure is told apart from
 * an empty result. ListEntriesContaining returns just the paths, while ListFolder also carries an
 * optional error text.
 */
#include "core/FolderListing.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace servoloom {
namespace {

TEST(FolderListing, TakesNamesContainingTheMarkerSortedByBytes) {
    TempFolder folder;
    for (const char* name : {"c.rsf.bak", "b.txt", "a.rsf", "B.RSF", "x.rs", "\xe6\xad\xa9.rsf"}) folder.Write(name, "x");
    std::filesystem::create_directory(folder.Path() / "sub");
    folder.Write("sub/inner.rsf", "x");
    std::vector<std::string> names;
    for (const auto& entry : ListEntriesContaining(folder.Path(), ".rsf")) names.push_back(entry.filename().string());
    // B.RSF shows that the marker matches in either case, yet sorting uses raw bytes: B (0x42), a
    // (0x61), c (0x63), then 0xE6. The listing does not descend, so sub/inner.rsf is absent.
    const std::vector<std::string> expected{"B.RSF", "a.rsf", "c.rsf.bak", "\xe6\xad\xa9.rsf"};
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(ListEntriesContaining(folder.Path() / "none", ".rsf").empty());
}

TEST(FolderListing, SaysWhyAFolderCannotBeListed) {
    TempFolder folder;
    const FolderListing missing = ListFolder(folder.Path() / "none", ".rsf");
    EXPECT_TRUE(missing.entries.empty());
    ASSERT_TRUE(missing.error.has_value());
    EXPECT_FALSE(missing.error->empty());
    // No match is not an error.
    const FolderListing empty = ListFolder(folder.Path(), ".rsf");
    EXPECT_TRUE(empty.entries.empty());
    EXPECT_FALSE(empty.error.has_value());
}

}  // namespace
}  // namespace servoloom
