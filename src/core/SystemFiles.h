#pragma once

// The few file operations the C++ standard library lacks, for Linux and
// Windows alike: creating a file exclusively, flushing it to disk (alone,
// or many files at once), asking whether an existing file may be written,
// and removing temporary files when the process is interrupted. This is the
// core's only file that calls the operating system directly.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace servoloom::sys {

// A file this process created, open for writing. Closed (never removed)
// when the object goes.
class NewFile {
public:
    NewFile() = default;
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&& other) noexcept;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    bool IsOpen() const { return mHandle >= 0; }
    // All of `bytes`, or false with the system's reason in `ec`.
    bool Write(std::string_view bytes, std::error_code& ec);
    // Until the bytes are on the disk, so a rename after it never leaves an
    // empty or partial file behind a crash.
    bool FlushToDisk(std::error_code& ec);
    // Gives the file the owner of `model` where the system allows it (a
    // file replaced by an administrator stays its owner's); nothing
    // otherwise.
    void TakeOwnerOf(const std::filesystem::path& model);
    bool Close(std::error_code& ec);

private:
    friend NewFile CreateExclusive(const std::filesystem::path&, std::filesystem::perms, std::error_code&);
    friend class FileSystemFlush;
    int mHandle = -1;
};

// Many new files put on the disk together. On Linux one flush of each file
// system they were written to (syncfs) does what a flush of each file
// would, at a fraction of the cost; elsewhere there is no such call and
// each file is flushed on its own (NewFile::FlushToDisk) before Flush.
class FileSystemFlush {
public:
    // Whether Flush puts every watched file on the disk; when false, each
    // file must be flushed itself.
#ifdef __linux__
    static constexpr bool kCoversWatchedFiles = true;
#else
    static constexpr bool kCoversWatchedFiles = false;
#endif

    FileSystemFlush() = default;
    FileSystemFlush(const FileSystemFlush&) = delete;
    FileSystemFlush& operator=(const FileSystemFlush&) = delete;
    ~FileSystemFlush();

    // Notes the file system of `file`, just created and not yet written,
    // so that Flush covers it and reports a failure to write back any of
    // its bytes. Any thread may call it.
    void Watch(const NewFile& file);
    // Until everything written to the watched file systems is on the disk;
    // false with the system's reason in `ec` when any of it may not be.
    bool Flush(std::error_code& ec);

private:
    std::mutex mMutex;
    // A file system's device number and a handle on it, opened before
    // anything of the run was written there (a write-back failure is
    // reported to the handles opened before it).
    std::vector<std::pair<std::uint64_t, int>> mSystems;
    std::error_code mFailure;  // a file system that could not be watched
};

// Creates `file`, failing when any entry of that name exists, with the
// permission bits `perms` from its first byte (the process's mask may
// narrow them, never widen them).
NewFile CreateExclusive(const std::filesystem::path& file, std::filesystem::perms perms, std::error_code& ec);

// Whether this process may replace the contents of the existing regular
// file: false when its owner's write bit is clear (read-only on Windows),
// which holds for administrators too, and when the system denies writing.
bool MayWrite(const std::filesystem::path& file);

struct TemporaryFileEntry;

// Registers a temporary file for removal should the process be ended by
// SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE (a console close or Ctrl-C on
// Windows) while it exists. Register before creating the file, release
// after it is renamed or removed. Any number of files may be registered at
// once.
class TemporaryFileGuard {
public:
    explicit TemporaryFileGuard(const std::filesystem::path& file);
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    ~TemporaryFileGuard();

private:
    TemporaryFileEntry* mEntry = nullptr;
};

// Installs the handlers that remove registered temporary files, once per
// process; front ends call it at start. On Linux a file size limit then
// makes writes fail (reported, the temporary file removed) instead of
// ending the process.
void InstallTemporaryFileCleanup();

// An environment variable holding a path, or an empty path when it is unset.
// On Windows it is read wide: the narrow environment is in the system code
// page and loses characters outside it.
std::filesystem::path EnvironmentPath(const char* name);

}  // namespace servoloom::sys
