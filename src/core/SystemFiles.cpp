// The one place in the core that calls the operating system: creating a
// file exclusively with given permission bits, flushing it (or a whole file
// system) to disk and removing temporary files on a signal have no
// standard-library form. Each
// call has a Linux and a Windows branch here, and nowhere else.

#include "core/SystemFiles.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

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

}  // namespace

// A registered temporary file. The signal handlers read entries, so an
// entry's path is written before it is marked ready, and entries are never
// freed: a handler touches only atomics and memory that stays.
struct TemporaryFileEntry {
    std::atomic<bool> ready{false};
    TemporaryFileEntry* next = nullptr;  // fixed before the entry is listed
    std::size_t capacity = 0;            // characters, the terminating zero included
    NativeChar* path = nullptr;
};
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<TemporaryFileEntry*>::is_always_lock_free);

namespace {

// Every entry ever made; the list only grows, at its head. Nothing is
// allocated before the first file is registered.
std::atomic<TemporaryFileEntry*> gTemporaryFiles{nullptr};

// Entries released, for the next registrations to reuse. Never destroyed:
// a guard may end after static objects are.
struct FreeEntries {
    std::mutex mutex;
    std::vector<TemporaryFileEntry*> entries;
};

FreeEntries& Released() {
    static FreeEntries* const released = new FreeEntries;
    return *released;
}

void RemoveRegistered() {
    for (TemporaryFileEntry* entry = gTemporaryFiles.load(); entry != nullptr; entry = entry->next) {
        if (!entry->ready.load()) continue;
#ifdef _WIN32
        ::DeleteFileW(entry->path);
#else
        ::unlink(entry->path);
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
    const std::size_t needed = native.size() + 1;
    {
        FreeEntries& released = Released();
        const std::lock_guard lock(released.mutex);
        if (!released.entries.empty() && released.entries.back()->capacity >= needed) {
            mEntry = released.entries.back();
            released.entries.pop_back();
        }
    }
    const bool isNew = mEntry == nullptr;
    if (isNew) {
        // Room for a longer path than this one, so that the entry serves
        // the files of other folders too once it is released.
        auto entry = std::make_unique<TemporaryFileEntry>();
        entry->capacity = std::max<std::size_t>(needed, 256);
        entry->path = new NativeChar[entry->capacity];
        mEntry = entry.release();
    }
    std::memcpy(mEntry->path, native.c_str(), needed * sizeof(NativeChar));
    mEntry->ready.store(true);
    if (isNew) {
        mEntry->next = gTemporaryFiles.load();
        while (!gTemporaryFiles.compare_exchange_weak(mEntry->next, mEntry)) {
        }
    }
}

TemporaryFileGuard::~TemporaryFileGuard() {
    mEntry->ready.store(false);
    FreeEntries& released = Released();
    const std::lock_guard lock(released.mutex);
    try {
        released.entries.push_back(mEntry);
    } catch (const std::bad_alloc&) {
        // The entry is simply not reused.
    }
}

FileSystemFlush::~FileSystemFlush() {
#ifdef __linux__
    for (const auto& system : mSystems) ::close(system.second);
#endif
}

void FileSystemFlush::Watch(const NewFile& file) {
#ifdef __linux__
    struct stat st {};
    const bool known = ::fstat(file.mHandle, &st) == 0;
    const std::error_code reason = known ? std::error_code() : LastError();
    const std::lock_guard lock(mMutex);
    if (!known) {
        if (!mFailure) mFailure = reason;
        return;
    }
    const auto device = static_cast<std::uint64_t>(st.st_dev);
    for (const auto& system : mSystems) {
        if (system.first == device) return;
    }
    // The new file's own handle, taken before a byte of the run was
    // written to its file system.
    const int handle = ::fcntl(file.mHandle, F_DUPFD_CLOEXEC, 0);
    if (handle < 0) {
        if (!mFailure) mFailure = LastError();
        return;
    }
    mSystems.emplace_back(device, handle);
#else
    (void)file;  // each file is flushed on its own
#endif
}

bool FileSystemFlush::Flush(std::error_code& ec) {
    const std::lock_guard lock(mMutex);
    ec = mFailure;
#ifdef __linux__
    for (const auto& system : mSystems) {
        if (ec) break;
        if (::syncfs(system.second) != 0) ec = LastError();
    }
#endif
    return !ec;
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
