// The one place in the core that calls the operating system: creating a
// file exclusively with given permission bits, flushing it to disk and
// removing temporary files on a signal have no standard-library form. Each
// call has a Linux and a Windows branch here, and nowhere else.

#include "core/SystemFiles.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace servoloom::sys {

namespace {

#ifdef _WIN32
using NativeChar = wchar_t;
#else
using NativeChar = char;
#endif

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// Registered temporary files. Signal handlers read them, so a slot is
// claimed and filled before it is marked ready, and only lock-free atomics
// and fixed arrays are touched.
constexpr std::size_t kSlots = 256;
constexpr std::size_t kPathChars = 4096;
enum SlotState : int { kFree = 0, kFilling = 1, kReady = 2 };

struct Slot {
    std::atomic<int> state{kFree};
    NativeChar path[kPathChars];
};
static_assert(std::atomic<int>::is_always_lock_free);

Slot gSlots[kSlots];

void RemoveRegistered() {
    for (Slot& slot : gSlots) {
        if (slot.state.load() != kReady) continue;
#ifdef _WIN32
        ::DeleteFileW(slot.path);
#else
        ::unlink(slot.path);
#endif
    }
}

#ifdef _WIN32
BOOL WINAPI OnConsoleControl(DWORD) {
    RemoveRegistered();
    return FALSE;  // the default handling then ends the process
}
#else
constexpr std::array<int, 5> kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

void OnEndingSignal(int signal) {
    const int saved = errno;
    RemoveRegistered();
    errno = saved;
    // The handler was reset to the default on entry: raising again ends
    // the process as the signal would have.
    ::raise(signal);
}
#endif

}  // namespace

NewFile::NewFile(NewFile&& other) noexcept : mHandle(other.mHandle) { other.mHandle = -1; }

NewFile& NewFile::operator=(NewFile&& other) noexcept {
    if (this != &other) {
        std::error_code ignored;
        Close(ignored);
        mHandle = other.mHandle;
        other.mHandle = -1;
    }
    return *this;
}

NewFile::~NewFile() {
    std::error_code ignored;
    Close(ignored);
}

NewFile CreateExclusive(const std::filesystem::path& file, std::filesystem::perms perms, std::error_code& ec) {
    ec.clear();
    NewFile result;
#ifdef _WIN32
    (void)perms;  // Windows keeps no such bits; a read-only file is never replaced
    result.mHandle = ::_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                              _S_IREAD | _S_IWRITE);
#else
    const auto mode = static_cast<mode_t>(perms & std::filesystem::perms::mask);
    do {
        result.mHandle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    } while (result.mHandle < 0 && errno == EINTR);
#endif
    if (result.mHandle < 0) ec = LastError();
    return result;
}

bool NewFile::Write(std::string_view bytes, std::error_code& ec) {
    ec.clear();
    while (!bytes.empty()) {
#ifdef _WIN32
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const int written = ::_write(mHandle, bytes.data(), chunk);
#else
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), std::size_t{1} << 30);
        const ssize_t written = ::write(mHandle, bytes.data(), chunk);
        if (written < 0 && errno == EINTR) continue;
#endif
        if (written < 0) {
            ec = LastError();
            return false;
        }
        if (written == 0) {
            ec = std::make_error_code(std::errc::no_space_on_device);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool NewFile::FlushToDisk(std::error_code& ec) {
    ec.clear();
#ifdef _WIN32
    if (::_commit(mHandle) != 0) ec = LastError();
#else
    int status;
    do {
        status = ::fsync(mHandle);
    } while (status != 0 && errno == EINTR);
    if (status != 0) ec = LastError();
#endif
    return !ec;
}

void NewFile::TakeOwnerOf(const std::filesystem::path& model) {
#ifdef _WIN32
    (void)model;  // files keep their creator's rights on Windows
#else
    struct stat st {};
    if (mHandle < 0 || ::stat(model.c_str(), &st) != 0) return;
    struct stat own {};
    if (::fstat(mHandle, &own) != 0 || (own.st_uid == st.st_uid && own.st_gid == st.st_gid)) return;
    if (::fchown(mHandle, st.st_uid, st.st_gid) != 0) return;  // not allowed: the writer keeps it
    // Changing the owner may clear set-id bits; put the bits back.
    ::fchmod(mHandle, st.st_mode & 07777);
#endif
}

bool NewFile::Close(std::error_code& ec) {
    ec.clear();
    if (mHandle < 0) return true;
#ifdef _WIN32
    const int status = ::_close(mHandle);
#else
    const int status = ::close(mHandle);
#endif
    mHandle = -1;
    if (status != 0) ec = LastError();
    return !ec;
}

bool MayWrite(const std::filesystem::path& file) {
#ifdef _WIN32
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
#else
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    // The owner's own bit binds administrators too, who pass every access
    // check: a file its owner has made read-only stays as it is.
    if ((st.st_mode & S_IWUSR) == 0) return false;
    return ::access(file.c_str(), W_OK) == 0;
#endif
}

TemporaryFileGuard::TemporaryFileGuard(const std::filesystem::path& file) {
    const std::filesystem::path::string_type& native = file.native();
    if (native.size() >= kPathChars) return;
    for (std::size_t i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!gSlots[i].state.compare_exchange_strong(expected, kFilling)) continue;
        std::memcpy(gSlots[i].path, native.c_str(), (native.size() + 1) * sizeof(NativeChar));
        gSlots[i].state.store(kReady);
        mSlot = static_cast<int>(i);
        return;
    }
}

TemporaryFileGuard::~TemporaryFileGuard() {
    if (mSlot >= 0) gSlots[mSlot].state.store(kFree);
}

void InstallTemporaryFileCleanup() {
    static std::once_flag once;
    std::call_once(once, [] {
#ifdef _WIN32
        ::SetConsoleCtrlHandler(OnConsoleControl, TRUE);
#else
        for (const int signal : kEndingSignals) {
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) != 0) continue;
            // A signal the caller chose to ignore stays ignored.
            if (current.sa_handler == SIG_IGN) continue;
            struct sigaction action {};
            action.sa_handler = OnEndingSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            ::sigaction(signal, &action, nullptr);
        }
        // Past a file size limit a write fails and is reported like a full
        // disk, rather than ending the process mid-file.
        std::signal(SIGXFSZ, SIG_IGN);
#endif
    });
}

std::filesystem::path EnvironmentPath(const char* name) {
#ifdef _WIN32
    const std::wstring wide(name, name + std::strlen(name));  // the names are ASCII
    const wchar_t* value = _wgetenv(wide.c_str());
#else
    const char* value = std::getenv(name);
#endif
    return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

}  // namespace servoloom::sys
