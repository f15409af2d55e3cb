#pragma once

// Upper bounds for the linear-time tests. They sit far above the normal
// time, so only a blow-up (a quadratic step on a 10 MB input takes hours)
// fails them; sanitizer and debug builds get a wider bound still.

#include <chrono>

namespace servoloom {

#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
inline constexpr std::chrono::seconds kLinearTimeBound{40};
#elif defined(_WIN32)
// The Windows build's tests run under Wine, whose system calls and
// allocator are slower; a quadratic step still takes hours.
inline constexpr std::chrono::seconds kLinearTimeBound{12};
#else
inline constexpr std::chrono::seconds kLinearTimeBound{4};
#endif

}  // namespace servoloom
