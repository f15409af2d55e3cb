#pragma once

// Shift_JIS (Windows code page 932 superset) <-> UTF-8 through ICU.
//
// Nothing of the user's bytes is lost: a byte that is not valid Shift_JIS
// decodes to the private-use code point U+10FF00 + byte and encodes back to
// that byte. A character Shift_JIS cannot hold is written as "?", except the
// invisible default-ignorable ones (byte-order mark, zero-width space, soft
// hyphen), which are dropped.

#include <initializer_list>
#include <string>
#include <string_view>

namespace servoloom {

// First code point of the private-use range that carries undecodable bytes.
inline constexpr char32_t kRawByteBase = 0x10FF00;

std::string SjisToUtf8(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);

// Decodes pieces that together are one Shift_JIS text exactly as their
// concatenation would decode, without building the concatenation.
std::string SjisToUtf8(std::initializer_list<std::string_view> pieces);
// Encodes pieces that together are one UTF-8 text, likewise.
std::string Utf8ToSjis(std::initializer_list<std::string_view> pieces);

// Utf8ToSjis appending to `out`, whose buffer a caller encoding block
// after block reuses. `utf8` ends where a character ends.
void AppendUtf8AsSjis(std::string_view utf8, std::string& out);

bool IsValidUtf8(std::string_view text);

// True when Utf8ToSjis(utf8) is `utf8` itself: seven-bit text without the
// three control codes the Shift_JIS table moves (1A, 1C and 7F hex). A
// writer may then skip the conversion and its copy.
bool EncodesAsItselfInSjis(std::string_view utf8);

// Decodes text in another legacy encoding ICU knows ("EUC-JP",
// "ISO-2022-JP", ...) to UTF-8, undecodable bytes carried as for Shift_JIS.
// The bytes unchanged when ICU has no converter of that name.
std::string DecodeToUtf8(std::string_view bytes, const char* charset);

// In UTF-8 text from outside, the code points that carry undecodable bytes
// (U+10FF00 to U+10FFFF) are characters like any other that Shift_JIS
// cannot hold: each becomes U+FFFD, which is written as "?", never as the
// byte it would otherwise carry.
void ReplaceRawByteCarriers(std::string& utf8);

// Text from outside (standard input, the clipboard as bytes): a leading UTF-8
// byte-order mark dropped, then UTF-8 when the rest is valid UTF-8 (its
// carriers replaced as above), otherwise decoded as Shift_JIS.
std::string DecodeUtf8OrSjis(std::string_view bytes);

}  // namespace servoloom
