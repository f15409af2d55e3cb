/*
 * Reads whole files under a size limit and replaces files through a temporary one. Both sides hand
 * back a status rather than throw for the failures they foresee. A ReplacementFile passes through
 * Begin, Write, Seal and Commit over one shared State. The first failure is kept there, makes the
 * later steps return early, and is what Commit reports. Remove is the common way out for a failed
 * commit, Abandon, reassignment and destruction.
 */
#include "core/FileIo.h"

#include "core/SystemFiles.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <optional>
#include <new>
#include <random>
#include <system_error>

namespace servoloom {

namespace {

namespace fs = std::filesystem;

// ".sl-" and 12 letters or digits, then ".tmp": 20 bytes whatever the
// target's name is.
fs::path TemporaryName() {
    // Shared by all threads, unlike the generator: two threads that draw the same device values at
    // the same clock tick still get different seeds, since the count is mixed into the top 16
    // bits.
    static std::atomic<std::uint64_t> counter{0};
    thread_local std::mt19937_64 generator([] {
        std::random_device device;
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now ^ (counter++ << 48);
    }());
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(kTemporaryPrefix);
    // sizeof counts the closing null too, hence the - 1: the index runs from 0 to 35.
    for (int i = 0; i < 12; ++i) name += kAlphabet[generator() % (sizeof(kAlphabet) - 1)];
    name += ".tmp";
    return fs::path(name);
}

std::string Reason(const std::error_code& ec) { return ec.message(); }

}  // namespace

ReadResult ReadRegularFile(const std::filesystem::path& file, std::uint64_t limit) {
    ReadResult result;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Tested before ec, because a missing file may set ec as well and would then be reported as
    // Failed.
    if (status.type() == fs::file_type::not_found) {
        result.status = ReadStatus::Missing;
        return result;
    }
    if (ec) {
        result.reason = Reason(ec);
        return result;
    }
    if (!fs::is_regular_file(status)) {
        result.status = ReadStatus::NotRegularFile;
        return result;
    }
    // Cleared so that an error left by an earlier call is not given as the reason for this open.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // The stream keeps no reason; the C library's last error is it.
        result.reason = Reason(errno != 0 ? std::error_code(errno, std::generic_category())
                                          : std::make_error_code(std::errc::permission_denied));
        return result;
    }
    try {
        std::array<char, 1 << 16> buffer;  // filled before it is read
        std::uint64_t total = 0;
        for (bool first = true;; first = false) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            const auto got = static_cast<std::size_t>(in.gcount());
            total += got;
            // Counted before the bytes are appended, so the result never holds more than the
            // limit. A file of exactly `limit` bytes passes.
            if (total > limit) {
                result.bytes = std::string();
                result.status = ReadStatus::TooLarge;
                return result;
            }
            // The stream is still good only after a full buffer. With a limit of 100000, a file of
            // 150000 bytes passes the count above with 65536 and is turned away here, before
            // anything is reserved. If the size cannot be had, reading goes on without a
            // reservation.
            if (first && in) {
                // A file larger than one buffer: its size, asked once, is
                // checked against the limit and reserved.
                const std::uintmax_t size = fs::file_size(file, ec);
                if (!ec && size > limit) {
                    result.status = ReadStatus::TooLarge;
                    return result;
                }
                if (!ec) result.bytes.reserve(static_cast<std::size_t>(size));
            }
            result.bytes.append(buffer.data(), got);
            // A short read sets the fail bit but still delivers its bytes, so the test comes after
            // the append. A file of exactly 65536 bytes takes a second read that gets 0; an empty
            // file ends in the first round as Read with no bytes.
            if (!in) break;
        }
    } catch (const std::bad_alloc&) {
        result.bytes = std::string();
        result.status = ReadStatus::OutOfMemory;
        return result;
    } catch (const std::length_error&) {
        result.bytes = std::string();
        result.status = ReadStatus::OutOfMemory;
        return result;
    }
    // The end of the file sets only the eof and fail bits; bad means that reading itself broke
    // off, so the bytes may be incomplete.
    if (in.bad()) {
        result.bytes = std::string();
        result.reason = Reason(std::make_error_code(std::errc::io_error));
        return result;
    }
    result.status = ReadStatus::Read;
    return result;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    ReadResult result = ReadRegularFile(file);
    if (result.status != ReadStatus::Read) return std::nullopt;
    return std::move(result.bytes);
}

TargetStatus CheckTarget(const std::filesystem::path& target) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (status.type() == fs::file_type::not_found) return TargetStatus::Writable;
    if (ec) return TargetStatus::Writable;  // the write itself will say why it cannot
    if (!fs::is_regular_file(status)) return TargetStatus::NotRegularFile;
    return sys::MayWrite(target) ? TargetStatus::Writable : TargetStatus::ReadOnly;
}

// The flags go from false to true and never back. `failure` counts only once `failed` is set.
// `temp` is empty whenever there is no temporary file to remove, except after a commit, when
// `committed` says so.
struct ReplacementFile::State {
    fs::path target;
    fs::path temp;
    sys::NewFile file;
    sys::FileSystemFlush* flushTogether = nullptr;
    std::optional<sys::TemporaryFileGuard> guard;
    bool begun = false;
    bool sealed = false;
    bool committed = false;
    bool replacing = false;
    fs::perms oldPerms = fs::perms::none;
    WriteResult failure;
    bool failed = false;

    // Keeps the first failure, as later ones are mostly its consequences. Returns false so that
    // callers can fail in one statement.
    bool Fail(WriteStatus status, std::string reason = {}) {
        if (!failed) {
            failed = true;
            failure.status = status;
            failure.reason = std::move(reason);
        }
        return false;
    }

    // Creates the temporary file on first use; false once anything failed.
    bool Begin() {
        if (begun) return !failed;
        // Set before the checks, so a failed start is not tried again by the next Write or Seal.
        begun = true;
        // A path such as "out/" ends in a separator and names no file.
        if (!target.has_filename()) return Fail(WriteStatus::Failed, Reason(std::make_error_code(std::errc::is_a_directory)));
        std::error_code ec;
        const fs::file_status old = fs::symlink_status(target, ec);
        replacing = !ec && old.type() != fs::file_type::not_found;
        if (replacing) {
            if (!fs::is_regular_file(old)) return Fail(WriteStatus::NotRegularFile);
            if (!sys::MayWrite(target)) return Fail(WriteStatus::ReadOnly);
            oldPerms = old.permissions();
        }
        const fs::perms perms = replacing ? oldPerms
                                          : (fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        // A new output is written the same way as a replaced one: a name the
        // run reports as written never holds a partial file after a crash.
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        for (int attempt = 0; attempt < 8 && !file.IsOpen(); ++attempt) {
            temp = folder / TemporaryName();
            // Set up before the file is created, so the file never exists without its guard. Only
            // a name already taken is worth another attempt; other errors end the loop.
            guard.emplace(temp);
            file = sys::CreateExclusive(temp, perms, ec);
            if (!file.IsOpen() && ec != std::errc::file_exists) break;
        }
        // After eight taken names `temp` is the path of somebody else's file; clearing it keeps
        // Remove from deleting that file.
        if (!file.IsOpen()) {
            guard.reset();
            temp.clear();
            return Fail(WriteStatus::Failed, Reason(ec));
        }
        if (flushTogether) flushTogether->Watch(file);
        if (replacing) file.TakeOwnerOf(target);
        return true;
    }

    // Closes first, since Windows may refuse to delete an open file, and lets the guard go last. A
    // second call finds `temp` empty and does nothing.
    void Remove() {
        if (temp.empty() || committed) return;
        std::error_code ignored;
        file.Close(ignored);
        fs::remove(temp, ignored);
        temp.clear();
        guard.reset();
    }
};

ReplacementFile::ReplacementFile(std::filesystem::path target, sys::FileSystemFlush* flushTogether)
    : mState(std::make_unique<State>()) {
    mState->target = std::move(target);
    mState->flushTogether = flushTogether;
}

// Without a State, as also after being moved from, the object can be assigned to, abandoned or
// destroyed; Write, Seal and Commit need one.
ReplacementFile::ReplacementFile() = default;
ReplacementFile::ReplacementFile(ReplacementFile&&) noexcept = default;
ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
    if (this != &other) {
        // State has no destructor that calls Remove, so the old temporary file is dealt with
        // before its State is replaced.
        Abandon();
        mState = std::move(other.mState);
    }
    return *this;
}

ReplacementFile::~ReplacementFile() { Abandon(); }

void ReplacementFile::Abandon() {
    if (mState) mState->Remove();
}

bool ReplacementFile::Write(std::string_view bytes) {
    State& s = *mState;
    if (s.sealed || !s.Begin()) return false;
    std::error_code ec;
    if (!s.file.Write(bytes, ec)) return s.Fail(WriteStatus::Failed, Reason(ec));
    return true;
}

bool ReplacementFile::Seal() {
    State& s = *mState;
    if (s.sealed) return !s.failed;
    s.sealed = true;
    // Creates the file when nothing was written, which gives an empty output, and stops here if an
    // earlier write failed.
    if (!s.Begin()) return false;
    std::error_code ec;
    const bool flushedLater = s.flushTogether && sys::FileSystemFlush::kCoversWatchedFiles;
    // Flushing needs the open file, so it precedes Close.
    if (!flushedLater && !s.file.FlushToDisk(ec)) return s.Fail(WriteStatus::Failed, Reason(ec));
    if (!s.file.Close(ec)) return s.Fail(WriteStatus::Failed, Reason(ec));
    return true;
}

WriteResult ReplacementFile::Commit() {
    State& s = *mState;
    if (!Seal()) {
        s.Remove();
        return s.failure;
    }
    // The target may have changed while the file was written: an entry that
    // is not a regular file, or a read-only one, is still never replaced.
    std::error_code ec;
    const fs::file_status now = fs::symlink_status(s.target, ec);
    if (!ec && now.type() != fs::file_type::not_found) {
        if (!fs::is_regular_file(now)) {
            s.Fail(WriteStatus::NotRegularFile);
        } else if (!sys::MayWrite(s.target)) {
            s.Fail(WriteStatus::ReadOnly);
        }
    }
    // Looking up a missing target may have set ec; left in place, it would stop the rename of
    // every new output.
    ec.clear();
    // The mask may have narrowed a replaced file's bits.
    if (!s.failed && s.replacing) fs::permissions(s.temp, s.oldPerms, ec);
    // Skipped when restoring the permission bits failed, so the old file stays in place.
    if (!s.failed && !ec) fs::rename(s.temp, s.target, ec);
    if (!s.failed && ec) s.Fail(WriteStatus::Failed, Reason(ec));
    if (s.failed) {
        s.Remove();
        return s.failure;
    }
    // `temp` still holds the old name; this flag makes the destructor's Remove leave it alone.
    s.committed = true;
    s.guard.reset();
    WriteResult written;
    written.status = WriteStatus::Written;
    return written;
}

WriteResult WriteFileSafely(const std::filesystem::path& target, std::string_view bytes) {
    ReplacementFile file(target);
    // The result can be ignored: a failed write is remembered and returned by Commit.
    file.Write(bytes);
    return file.Commit();
}

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes) {
    return WriteFileSafely(target, bytes).ok();
}

}  // namespace servoloom
