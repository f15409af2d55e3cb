#pragma once

// The memory a piece of work needs at its peak, measured in a child process
// so that nothing the benchmarks left resident in this one is counted or
// reused.

#include <cstddef>
#include <functional>
#include <optional>

namespace servoloom::bench {

// Bytes by which the resident set of a fresh child grew at its peak while it
// ran `work`; nothing when the child failed or the system cannot tell.
std::optional<std::size_t> MeasurePeakGrowth(const std::function<void()>& work);

}  // namespace servoloom::bench
