#pragma once

// The encoding of a roboBASIC clip that arrives as bytes: people paste clips
// from Japanese Windows editors (Shift_JIS), from Unix mail (ISO-2022-JP,
// EUC-JP) and from modern editors (UTF-8).

#include <string>
#include <string_view>

namespace servoloom {

// "UTF-8", "Shift_JIS", "EUC-JP" or "ISO-2022-JP" for `bytes` (a leading
// UTF-8 byte-order mark already removed).
std::string GuessClipEncoding(std::string_view bytes);

// The clip as UTF-8: a leading UTF-8 byte-order mark dropped, the rest
// decoded from its guessed encoding. Bytes that do not decode pass through
// as the private-use code points the Shift_JIS helpers use for them.
std::string DecodeClipText(std::string_view bytes);

}  // namespace servoloom
