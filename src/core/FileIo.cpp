#include "core/FileIo.h"

#include "core/SystemFiles.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <new>
#include <random>
#include <system_error>

namespace servoloom {

namespace {

namespace fs = std::filesystem;

// ".sl-" and 12 letters or digits, then ".tmp": 20 bytes whatever the
// target's name is.
fs::path TemporaryName() {
    static std::atomic<std::uint64_t> counter{0};
    thread_local std::mt19937_64 generator([] {
        std::random_device device;
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now ^ (counter++ << 48);
    }());
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(kTemporaryPrefix);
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
            if (total > limit) {
                result.bytes = std::string();
                result.status = ReadStatus::TooLarge;
                return result;
            }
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

WriteResult WriteFileSafely(const std::filesystem::path& target, std::string_view bytes) {
    WriteResult result;
    if (!target.has_filename()) {
        result.reason = Reason(std::make_error_code(std::errc::is_a_directory));
        return result;
    }
    std::error_code ec;
    const fs::file_status old = fs::symlink_status(target, ec);
    const bool replacing = old.type() != fs::file_type::not_found;
    if (replacing && !ec) {
        if (!fs::is_regular_file(old)) {
            result.status = WriteStatus::NotRegularFile;
            return result;
        }
        if (!sys::MayWrite(target)) {
            result.status = WriteStatus::ReadOnly;
            return result;
        }
    }
    const fs::perms perms = replacing ? old.permissions() : (fs::perms::owner_read | fs::perms::owner_write |
                                                             fs::perms::group_read | fs::perms::group_write |
                                                             fs::perms::others_read | fs::perms::others_write);
    // A new output is written the same way as a replaced one: a name the
    // run reports as written never holds a partial file after a crash.
    fs::path temp;
    sys::NewFile file;
    std::optional<sys::TemporaryFileGuard> guard;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 8 && !file.IsOpen(); ++attempt) {
        temp = folder / TemporaryName();
        guard.emplace(temp);
        file = sys::CreateExclusive(temp, perms, ec);
        if (!file.IsOpen() && ec != std::errc::file_exists) break;
    }
    if (!file.IsOpen()) {
        guard.reset();
        result.reason = Reason(ec);
        return result;
    }
    bool ok = file.Write(bytes, ec);
    if (ok && replacing) file.TakeOwnerOf(target);
    if (ok) ok = file.FlushToDisk(ec);
    std::error_code closeError;
    if (!file.Close(closeError) && ok) {
        ok = false;
        ec = closeError;
    }
    if (ok && !replacing) {
        // An entry that appeared under the target's name meanwhile gets the
        // checks a replaced file gets.
        const fs::file_status now = fs::symlink_status(target, ec);
        if (now.type() != fs::file_type::not_found && !ec) {
            if (!fs::is_regular_file(now)) {
                result.status = WriteStatus::NotRegularFile;
                ok = false;
            } else if (!sys::MayWrite(target)) {
                result.status = WriteStatus::ReadOnly;
                ok = false;
            }
            if (!ok) {
                std::error_code ignored;
                fs::remove(temp, ignored);
                return result;
            }
        }
        ec.clear();
    }
    if (ok) {
        // The mask may have narrowed a replaced file's bits.
        if (replacing) fs::permissions(temp, old.permissions(), ec);
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        result.reason = Reason(ec);
        std::error_code ignored;
        fs::remove(temp, ignored);
        return result;
    }
    result.status = WriteStatus::Written;
    return result;
}

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes) {
    return WriteFileSafely(target, bytes).ok();
}

}  // namespace servoloom
