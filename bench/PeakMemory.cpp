/*
 * Measures memory growth by forking a child that runs the work and sends one number back through a
 * pipe. The child resets its peak, notes its resident set, runs the work and subtracts. The parent
 * reads the number, then reaps the child.
 */
#include "PeakMemory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace servoloom::bench {

namespace {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); -1 when absent.
long long StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        // The kernel gives the value in kB: "VmRSS: 2048 kB" becomes 2,097,152. stoll skips the
        // leading blanks and stops at the unit.
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size())) * 1024;
    }
    return -1;
}

}  // namespace

std::optional<std::size_t> MeasurePeakGrowth(const std::function<void()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::close(fds[0]);
        long long growth = -1;
        // Writing 5 resets the peak to the current resident set.
        if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
            const long long before = StatusBytes("VmRSS");
            try {
                work();
                growth = StatusBytes("VmHWM") - before;
            } catch (...) {
                // An exception must not unwind past this point, or the child would go on running
                // the parent's code.
                growth = -1;
            }
        }
        const ssize_t n = ::write(fds[1], &growth, sizeof growth);
        ::_exit(n == sizeof growth ? 0 : 1);
    }
    ::close(fds[1]);
    long long growth = -1;
    // The parent has closed its own write end, so a child that dies early ends this read with 0
    // bytes instead of blocking it.
    const ssize_t n = ::read(fds[0], &growth, sizeof growth);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (n != sizeof growth || growth < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return static_cast<std::size_t>(growth);
}

}  // namespace servoloom::bench
