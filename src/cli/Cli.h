#pragma once

// servoloom-cli: the conversions for scripts, batch runs and tests. Runs in
// process on the given streams so tests can drive it with buffers.

#include <iosfwd>
#include <string>
#include <vector>

namespace servoloom::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;

// `args` are the arguments after the program name.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace servoloom::cli
