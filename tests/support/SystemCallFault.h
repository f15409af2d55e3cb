#pragma once

// Makes one system call of this process misbehave from now on, as a failing
// disk or a signal at the worst moment would: the call fails with a given
// error, or raises SIGSYS instead of running. The fault cannot be undone,
// so only a forked child sets one. Linux on x86-64 and AArch64.

#if defined(__linux__) && (defined(__x86_64__) || defined(__aarch64__))
#define SERVOLOOM_TEST_SYSTEM_CALL_FAULTS 1

#include <cstddef>
#include <cstdint>
#include <iterator>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace servoloom {

// `action` is SECCOMP_RET_ERRNO with the error, or SECCOMP_RET_TRAP; every
// other call runs as usual. False when the system refused the filter.
inline bool FaultSystemCall(long number, std::uint32_t action) {
#if defined(__x86_64__)
    constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#else
    constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#endif
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, action),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

inline bool FailSystemCall(long number, int error) {
    return FaultSystemCall(number, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA));
}

inline bool TrapSystemCall(long number) { return FaultSystemCall(number, SECCOMP_RET_TRAP); }

}  // namespace servoloom

#endif
