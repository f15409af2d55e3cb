#pragma once

// The one rule for bytes that hold no motion at all (an executable, a
// picture, random bytes): every reader, command and view refuses them
// through ReadMotion, which reports them as NotAMotion.

#include <string_view>

namespace servoloom {

// True when not one line of `bytes` is a statement of any format: no
// script header line, no MOVE, SPEED, DELAY or WAIT, no GOSUB, RETURN,
// FOR, NEXT, GOTO or label, no set-up statement (PTP, DIR, ...), no .srm
// frame line ("F0 [ ..."), and no registered format takes them. Empty
// bytes are not judged here (they are empty, which says more).
bool IsNotAMotion(std::string_view bytes, std::string_view fileName);

}  // namespace servoloom
