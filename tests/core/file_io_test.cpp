#include "core/FileIo.h"

#include "core/SystemFiles.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "FileSizeLimit.h"
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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

#ifndef _WIN32  // file modes are POSIX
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
#endif

#ifndef _WIN32  // folder modes are POSIX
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
#endif

// A full disk, simulated with a file size limit so it works for root too.
#ifndef _WIN32  // file size limits are POSIX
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
#endif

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

#ifndef _WIN32  // FIFOs and device links are POSIX
TEST(FileIo, ReadsOnlyRegularFilesUpToTheLimit) {
    TempFolder folder;
    const auto file = folder.Write("a.rsf", "12345678");
    EXPECT_EQ(ReadRegularFile(file, 8).status, ReadStatus::Read);
    EXPECT_EQ(ReadRegularFile(file, 8).bytes, "12345678");
    EXPECT_EQ(ReadRegularFile(file, 7).status, ReadStatus::TooLarge);
    EXPECT_EQ(ReadRegularFile(folder.Path() / "none").status, ReadStatus::Missing);
    EXPECT_EQ(ReadRegularFile(folder.Path()).status, ReadStatus::NotRegularFile);
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo.rsf").c_str(), 0644), 0);
    EXPECT_EQ(ReadRegularFile(folder.Path() / "fifo.rsf").status, ReadStatus::NotRegularFile);  // no hang
    std::filesystem::create_symlink("/dev/zero", folder.Path() / "zero.rsf");
    EXPECT_EQ(ReadRegularFile(folder.Path() / "zero.rsf").status, ReadStatus::NotRegularFile);
    std::filesystem::create_symlink("a.rsf", folder.Path() / "link.rsf");
    EXPECT_EQ(ReadRegularFile(folder.Path() / "link.rsf").bytes, "12345678");  // a link to a file is read
}
#endif

#ifndef _WIN32  // FIFOs, device files and file modes are POSIX
TEST(FileIo, NeverReplacesLinksSpecialFilesOrReadOnlyFiles) {
    TempFolder folder;
    folder.Write("target.txt", "kept");
    std::filesystem::create_symlink("target.txt", folder.Path() / "link.rsf");
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo.rsf").c_str(), 0644), 0);
    folder.Write("ro.rsf", "read-only");
    ASSERT_EQ(::chmod((folder.Path() / "ro.rsf").c_str(), 0444), 0);  // binds root too
    EXPECT_EQ(WriteFileSafely(folder.Path() / "link.rsf", "x").status, WriteStatus::NotRegularFile);
    EXPECT_EQ(WriteFileSafely(folder.Path() / "fifo.rsf", "x").status, WriteStatus::NotRegularFile);
    EXPECT_EQ(WriteFileSafely(folder.Path() / "ro.rsf", "x").status, WriteStatus::ReadOnly);
    EXPECT_EQ(WriteFileSafely("/dev/null", "x").status, WriteStatus::NotRegularFile);
    EXPECT_EQ(CheckTarget(folder.Path() / "new.rsf"), TargetStatus::Writable);
    EXPECT_EQ(folder.Read("target.txt"), "kept");
    EXPECT_EQ(folder.Read("ro.rsf"), "read-only");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "link.rsf"));
    EXPECT_EQ(folder.EntryCount(), 4);
}
#endif

#ifndef _WIN32  // links need rights of their own on Windows
// A replacement written piece by piece is checked again when it is renamed:
// whatever the target became while it was written decides, and nothing but
// the target or the old entry is ever left; also for a file flushed to disk
// together with others, whose target may change until it is renamed.
TEST(FileIo, AReplacementWrittenInPiecesChecksItsTargetWhenItIsRenamed) {
    enum class Meanwhile { Nothing, NewFile, Link, ReadOnly, Removed, Abandoned };
    const struct {
        const char* name;
        bool exists;
        Meanwhile meanwhile;
        WriteStatus status;  // of the commit (none when abandoned)
        const char* left;    // the target's bytes afterwards; nullptr: no regular file
    } cases[] = {
        {"new", false, Meanwhile::Nothing, WriteStatus::Written, "abc"},
        {"replaced", true, Meanwhile::Nothing, WriteStatus::Written, "abc"},
        {"a file appeared", false, Meanwhile::NewFile, WriteStatus::Written, "abc"},
        {"became a link", true, Meanwhile::Link, WriteStatus::NotRegularFile, nullptr},
        {"became read-only", true, Meanwhile::ReadOnly, WriteStatus::ReadOnly, "old"},
        {"removed", true, Meanwhile::Removed, WriteStatus::Written, "abc"},
        {"abandoned", true, Meanwhile::Abandoned, WriteStatus::Failed, "old"},
    };
    for (const bool together : {false, true}) for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(together ? ", flushed together" : ""));
        TempFolder folder;
        const auto target = folder.Path() / "out.rsf";
        if (c.exists) folder.Write("out.rsf", "old");
        sys::FileSystemFlush flush;
        ReplacementFile file(target, together ? &flush : nullptr);
        ASSERT_TRUE(file.Write("a"));
        ASSERT_TRUE(file.Write(""));
        ASSERT_TRUE(file.Write("bc"));
        EXPECT_EQ(folder.EntryCount(), c.exists ? 2 : 1);  // the temporary file beside it
        std::error_code ec;
        if (together) {
            ASSERT_TRUE(file.Seal());
            ASSERT_TRUE(flush.Flush(ec)) << ec.message();
            EXPECT_EQ(folder.Read("out.rsf"), c.exists ? "old" : "");  // nothing renamed yet
        }
        switch (c.meanwhile) {
        case Meanwhile::Nothing:
            break;
        case Meanwhile::NewFile:
            folder.Write("out.rsf", "someone else's");
            break;
        case Meanwhile::Link:
            std::filesystem::remove(target, ec);
            folder.Write("elsewhere.txt", "kept");
            std::filesystem::create_symlink("elsewhere.txt", target);
            break;
        case Meanwhile::ReadOnly:
            std::filesystem::permissions(target, std::filesystem::perms::owner_read);  // binds root too
            break;
        case Meanwhile::Removed:
            std::filesystem::remove(target, ec);
            break;
        case Meanwhile::Abandoned:
            file.Abandon();
            EXPECT_EQ(folder.EntryCount(), 1);
            EXPECT_EQ(folder.Read("out.rsf"), c.left);
            continue;
        }
        EXPECT_EQ(file.Commit().status, c.status);
        if (c.left == nullptr) {
            EXPECT_TRUE(std::filesystem::is_symlink(target));
            EXPECT_EQ(folder.Read("elsewhere.txt"), "kept");
        } else {
            EXPECT_EQ(folder.Read("out.rsf"), c.left);
        }
        // Only the target (and the link's file) is left: no temporary file.
        EXPECT_EQ(folder.EntryCount(), c.meanwhile == Meanwhile::Link ? 2 : 1);
    }
}
#endif

#ifndef _WIN32  // file size limits are POSIX
TEST(FileIo, TemporaryFilesHaveShortNamesWithoutTheScriptMarker) {
    TempFolder folder;
    const auto file = folder.Path() / (std::string(251, 'n') + ".rsf");  // 255 bytes
    // The temporary name does not grow with the target's: a 255-byte name
    // can be written and replaced, and a failed write leaves nothing behind
    // (a new file) or the old file whole.
    {
        FileSizeLimit limit(1);
        EXPECT_EQ(WriteFileSafely(file, "too long").status, WriteStatus::Failed);
    }
    EXPECT_EQ(folder.EntryCount(), 0);
    ASSERT_TRUE(WriteFileSafely(file, "fits").ok());
    ASSERT_TRUE(WriteFileSafely(file, "replaced").ok());
    {
        FileSizeLimit limit(1);
        EXPECT_EQ(WriteFileSafely(file, "too long again").status, WriteStatus::Failed);
    }
    EXPECT_EQ(folder.Read(file.filename().string()), "replaced");
    EXPECT_EQ(folder.EntryCount(), 1);
    EXPECT_EQ(kTemporaryPrefix.find(".rsf"), std::string_view::npos);
}
#endif

// A process killed in the middle of writing a new output (here by the file
// size limit's signal, which no handler catches) leaves no partial file
// under the output's name: only an unfinished temporary file.
#ifndef _WIN32  // fork and file size limits are POSIX
TEST(FileIo, ACrashWhileWritingANewFileLeavesNothingUnderItsName) {
    TempFolder folder;
    const auto file = folder.Path() / "new.rsf";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &small);
        WriteFileSafely(file, "more than four bytes");
        ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
    EXPECT_EQ(folder.EntryCount(), 1);  // the temporary file nobody could remove
}
#endif

// The handlers remove the temporary files when the process is ended by a
// signal, however many there are (here some released before, one of them
// with a long name, so that the next files reuse what they held), and the
// process still ends by that signal.
#ifndef _WIN32  // fork and these signals are POSIX
TEST(SystemFiles, TemporaryFilesAreRemovedWhenTheProcessIsEnded) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TempFolder folder;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            sys::InstallTemporaryFileCleanup();
            std::error_code ec;
            {
                const sys::TemporaryFileGuard released(folder.Path() / std::string(300, 'r'));
                const sys::TemporaryFileGuard other(folder.Path() / ".sl-gone.tmp");
            }
            std::vector<std::unique_ptr<sys::TemporaryFileGuard>> guards;
            for (int i = 0; i < 1000; ++i) {
                const auto temp = folder.Path() / (".sl-partial" + std::to_string(i) + ".tmp");
                guards.push_back(std::make_unique<sys::TemporaryFileGuard>(temp));
                sys::NewFile file = sys::CreateExclusive(temp, std::filesystem::perms::owner_all, ec);
                file.Write("partial", ec);
            }
            ::raise(signal);
            ::_exit(0);  // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << signal;
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal);
        }
        EXPECT_EQ(folder.EntryCount(), 0) << signal;
    }
}
#endif

TEST(SystemFiles, CreatesExclusivelyWithTheGivenBits) {
    TempFolder folder;
    const auto file = folder.Path() / "new";
    std::error_code ec;
    {
        sys::NewFile created = sys::CreateExclusive(file, std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_write, ec);
        ASSERT_TRUE(created.IsOpen()) << ec.message();
#ifndef _WIN32  // file modes are POSIX
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);  // before a byte is written
#endif
        EXPECT_TRUE(created.Write("abc", ec));
        EXPECT_TRUE(created.FlushToDisk(ec));
        EXPECT_TRUE(created.Close(ec));
    }
    const sys::NewFile again = sys::CreateExclusive(file, std::filesystem::perms::owner_all, ec);
    EXPECT_FALSE(again.IsOpen());
    EXPECT_EQ(ec, std::errc::file_exists);
    EXPECT_EQ(folder.Read("new"), "abc");
}

}  // namespace
}  // namespace servoloom
