#pragma once

// Reading inputs and replacing outputs without ever losing a file: only
// regular files are read, up to a size limit; a target is replaced through
// a temporary file beside it that is flushed to disk and renamed over it,
// and never when the target is not a plain file the user may write.

#include "core/SystemFiles.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace servoloom {

enum class ReadStatus {
    Read,
    Missing,         // nothing of that name
    NotRegularFile,  // a folder, device, FIFO or socket (links are followed)
    TooLarge,        // over the limit
    OutOfMemory,     // the bytes did not fit in memory
    Failed,          // the system refused; `reason` says why
};

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string bytes;
    std::string reason;  // the system's words, for Failed
};

// The bytes of a regular file of at most `limit` bytes. A file that grows
// past the limit while it is read is TooLarge too, so no input (a link to
// an endless device swapped in late) is read without bound.
ReadResult ReadRegularFile(const std::filesystem::path& file,
                           std::uint64_t limit = std::numeric_limits<std::uint64_t>::max());

// The bytes of a regular file, or nothing.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

enum class TargetStatus {
    Writable,        // missing, or a regular file that may be replaced
    NotRegularFile,  // a link, folder, device, FIFO or socket: never replaced
    ReadOnly,        // a regular file its owner made read-only, or one this user may not write
};

// What an existing entry at `target` allows, looked at without following
// a link.
TargetStatus CheckTarget(const std::filesystem::path& target);

enum class WriteStatus { Written, NotRegularFile, ReadOnly, Failed };

struct WriteResult {
    WriteStatus status = WriteStatus::Failed;
    std::string reason;  // the system's words, for Failed
    bool ok() const { return status == WriteStatus::Written; }
};

// A new version of a target written piece by piece, all or nothing:
// created exclusively under a temporary name beside the target (with the
// permission bits of the file it replaces from its first byte), flushed to
// disk by Seal and renamed over the target by Commit, which checks the
// target again. A target that is not a regular file, or a read-only one,
// is never replaced. Until committed, the temporary file is removed when
// the object goes, and when the process is ended by a signal.
//
// One of many outputs may be flushed with the others instead
// (`flushTogether`): Seal then only closes it where that flush covers it,
// and the caller calls flushTogether->Flush() after sealing them all and
// before committing any.
class ReplacementFile {
public:
    ReplacementFile();
    // Nothing is created yet: the first Write (or Seal) creates the file.
    explicit ReplacementFile(std::filesystem::path target, sys::FileSystemFlush* flushTogether = nullptr);
    ReplacementFile(ReplacementFile&&) noexcept;
    ReplacementFile& operator=(ReplacementFile&&) noexcept;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    // False once anything failed; later writes are then ignored.
    bool Write(std::string_view bytes);
    // Flushes the written bytes to disk (unless flushed together) and
    // closes the file.
    bool Seal();
    // Seals if not yet done, then renames the file over the target. The
    // failure, if any, is the first one met since the object was made.
    WriteResult Commit();
    // Removes the temporary file now.
    void Abandon();

private:
    struct State;
    std::unique_ptr<State> mState;
};

// Writes `bytes` to `target`, all or nothing: always through a temporary
// file created exclusively in the target's folder, written, flushed to disk
// and renamed over the target, so a name reported as written never holds a
// partial file, also after a crash or power loss. A replaced file's
// permission bits and owner are the temporary file's from its first byte;
// an entry that is not a regular file, or a read-only file, is never
// replaced (also one that appears under the name while a new file is
// written). On any failure the temporary file is removed and the old file
// is left whole. The temporary file's name is short and holds no ".rsf", so
// any name the file system accepts can be a target and no folder run takes
// a leftover for a script. Files being written are removed when the process
// is ended by a signal (sys::InstallTemporaryFileCleanup).
WriteResult WriteFileSafely(const std::filesystem::path& target, std::string_view bytes);

// WriteFileSafely, reporting only success.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes);

// The marker that starts every temporary file's name.
inline constexpr std::string_view kTemporaryPrefix = ".sl-";

}  // namespace servoloom
