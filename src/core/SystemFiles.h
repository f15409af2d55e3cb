#pragma once

// The few file operations the C++ standard library lacks, for Linux and
// Windows alike: creating a file exclusively, flushing it to disk, asking
// whether an existing file may be written, and removing temporary files
// when the process is interrupted. This is the core's only file that calls
// the operating system directly.

#include <filesystem>
#include <string_view>
#include <system_error>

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
    int mHandle = -1;
};

// Creates `file`, failing when any entry of that name exists, with the
// permission bits `perms` from its first byte (the process's mask may
// narrow them, never widen them).
NewFile CreateExclusive(const std::filesystem::path& file, std::filesystem::perms perms, std::error_code& ec);

// Whether this process may replace the contents of the existing regular
// file: false when its owner's write bit is clear (read-only on Windows),
// which holds for administrators too, and when the system denies writing.
bool MayWrite(const std::filesystem::path& file);

// Registers a temporary file for removal should the process be ended by
// SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE (a console close or Ctrl-C on
// Windows) while it exists. Register before creating the file, release
// after it is renamed or removed. The number of files registered at once is
// bounded; beyond it a file is simply not covered.
class TemporaryFileGuard {
public:
    explicit TemporaryFileGuard(const std::filesystem::path& file);
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    ~TemporaryFileGuard();

private:
    int mSlot = -1;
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
