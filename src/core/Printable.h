#pragma once

// The one rule for text that reaches a terminal or a report: file names and
// lines quoted from files may hold anything, and a control character passed
// on raw can move the cursor, retitle the terminal or recolour it, and a
// line end can forge a message line of its own. Every such byte is shown
// visibly instead.

#include <string>
#include <string_view>

namespace servoloom {

// `text` with each byte of a control character (C0 00-1F, DEL 7F, and the
// C1 codes U+0080-U+009F written in UTF-8) shown as the four characters
// \xHH (upper-case hex): ESC becomes "\x1B", a line end "\x0A". Everything
// else is kept byte for byte, Japanese included, and so are bytes that are
// not UTF-8 (a Shift_JIS file name stays the name the user can type or
// paste back).
std::string Printable(std::string_view text);

// The length of the well-formed UTF-8 character at the start of `text`, or
// 0 when the first byte does not begin one (a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8CharLength(std::string_view text);

}  // namespace servoloom
