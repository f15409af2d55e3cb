#pragma once

// The floor's encoding step: ICU alone, Shift_JIS -> UTF-8 -> Shift_JIS of
// a whole file, into buffers sized up front. The program's own converters
// copy ASCII runs past ICU, so they are not the floor.

#include <string>
#include <string_view>

namespace servoloom::bench {

std::string IcuRoundTrip(std::string_view sjis);

}  // namespace servoloom::bench
