#include "core/FileIo.h"

#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace servoloom {
namespace {

TEST(FileIo, WritesAndReplacesAtomically) {
    TempFolder folder;
    const auto file = folder.Path() / "out.rsf";
    ASSERT_TRUE(WriteFileAtomic(file, std::string("a\0b", 3)));
    EXPECT_EQ(ReadFileBytes(file), std::string("a\0b", 3));
    ASSERT_TRUE(WriteFileAtomic(file, "second"));
    EXPECT_EQ(ReadFileBytes(file), "second");
    ASSERT_TRUE(WriteFileAtomic(file, ""));
    EXPECT_EQ(ReadFileBytes(file), "");
    // No temporary file is left behind.
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(FileIo, KeepsThePermissionsOfAReplacedFile) {
    TempFolder folder;
    const auto file = folder.Path() / "keep.rsf";
    ASSERT_TRUE(WriteFileAtomic(file, "x"));
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomic(file, "y"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(FileIo, FailureLeavesTheOldFileAndReportsFalse) {
    TempFolder folder;
    const auto file = folder.Path() / "good.rsf";
    ASSERT_TRUE(WriteFileAtomic(file, "good"));
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    if (::access(folder.Path().c_str(), W_OK) == 0) {
        ::chmod(folder.Path().c_str(), 0755);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    EXPECT_FALSE(WriteFileAtomic(file, "bad"));
    ::chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(ReadFileBytes(file), "good");
    EXPECT_EQ(folder.EntryCount(), 1);
}

// A full disk, simulated with a file size limit so it works for root too.
TEST(FileIo, ShortWriteLeavesTheOldFileAndReportsFalse) {
    TempFolder folder;
    const auto file = folder.Path() / "good.rsf";
    ASSERT_TRUE(WriteFileAtomic(file, "good"));
    bool written = true;
    {
        FileSizeLimit limit(16);
        written = WriteFileAtomic(file, std::string(4096, 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFileBytes(file), "good");
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(FileIo, FailsOnMissingFoldersAndFolderTargets) {
    TempFolder folder;
    EXPECT_FALSE(WriteFileAtomic(folder.Path() / "missing" / "x.rsf", "x"));
    std::filesystem::create_directory(folder.Path() / "dir.rsf");
    EXPECT_FALSE(WriteFileAtomic(folder.Path() / "dir.rsf", "x"));
    EXPECT_EQ(folder.EntryCount(), 1);
#ifdef __linux__
    EXPECT_FALSE(WriteFileAtomic("/dev/full/x", "x"));
#endif
}

TEST(FileIo, ReadingFoldersAndMissingFilesGivesNothing) {
    TempFolder folder;
    EXPECT_FALSE(ReadFileBytes(folder.Path()).has_value());
    EXPECT_FALSE(ReadFileBytes(folder.Path() / "none").has_value());
}

}  // namespace
}  // namespace servoloom
