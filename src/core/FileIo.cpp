#include "core/FileIo.h"

#include "core/Text.h"

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <system_error>

namespace servoloom {

namespace {

namespace fs = std::filesystem;

std::string RandomSuffix() {
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937_64 gen(device() ^ now ^ (static_cast<unsigned long long>(counter++) << 40));
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s(8, 'x');
    for (char& c : s) c = kAlphabet[gen() % (sizeof(kAlphabet) - 1)];
    return s;
}

// A name beside `target` that no entry has yet: ".NAME.xxxxxxxx.tmp".
fs::path TemporaryBeside(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temp;
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path name(u8".");
        name += target.filename();
        name += fs::path(u8"." + std::u8string(reinterpret_cast<const char8_t*>(RandomSuffix().c_str())) + u8".tmp");
        temp = folder / name;
        std::error_code ec;
        if (!fs::exists(temp, ec) && !ec) return temp;
    }
    return {};
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    const std::uintmax_t size = fs::is_regular_file(file, ec) ? fs::file_size(file, ec) : 0;
    if (!ec && size > 0) ReserveText(bytes, static_cast<std::size_t>(size));
    std::array<char, 1 << 16> buffer;  // filled before it is read
    for (;;) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        if (got > 0) bytes.append(buffer.data(), static_cast<std::size_t>(got));
        if (!in) break;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes) {
    if (!target.has_filename()) return false;
    std::error_code ec;
    if (fs::is_directory(target, ec)) return false;  // a folder is never replaced
    const fs::path temp = TemporaryBeside(target);
    if (temp.empty()) return false;
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();  // flushes: a full disk shows here at the latest
        ok = !out.fail();
    }
    if (ok) {
        // Keep the permissions of a file that is being replaced.
        const fs::file_status old = fs::status(target, ec);
        if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

}  // namespace servoloom
