#pragma once

// The encoding of a roboBASIC clip that arrives as bytes: people paste clips
// from Japanese Windows editors (Shift_JIS), from Unix mail (ISO-2022-JP,
// EUC-JP) and from modern editors (UTF-8).

#include <cstddef>
#include <functional>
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

// How many bytes of a clip are decoded at once; a block holds whole lines,
// so it is longer where one line is.
inline constexpr std::size_t kClipBlockBytes = std::size_t{1} << 16;

// The clip's text a block of whole lines at a time, in order: each block
// but the last ends just after a line end (a CR LF never split), and there
// is always a last one. Bytes are decoded as DecodeClipText decodes them
// all at once, the encoding guessed from the whole; UTF-8 text from outside
// (`isText`) has its carriers of undecodable bytes replaced as
// ReplaceRawByteCarriers does.
void ForEachClipBlock(std::string_view bytes, bool isText, std::size_t blockBytes,
                      const std::function<void(std::string_view utf8, bool last)>& visit);

}  // namespace servoloom
