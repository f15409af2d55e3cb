#include "core/ShiftJis.h"

#include "core/Text.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace servoloom {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// ICU reports at most a few bytes at a time (a character's worth); its
// buffer for what does not fit holds 32 units, room for 16 carried bytes.
constexpr int32_t kMaxReportedBytes = 16;

// Undecodable bytes become U+10FF00 + byte, one code point per byte.
void ToUnicodeKeepBytes(const void*, UConverterToUnicodeArgs* args, const char* codeUnits, int32_t length,
                        UConverterCallbackReason reason, UErrorCode* err) {
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR) return;
    *err = U_ZERO_ERROR;
    // All units in one write: when the target is full, ICU keeps what one
    // write could not place and reports an overflow, after which a second
    // write would be refused and its byte lost.
    std::array<UChar, 2 * kMaxReportedBytes> units;
    int32_t count = 0;
    for (int32_t i = 0; i < length && i < kMaxReportedBytes; ++i) {
        const UChar32 cp = static_cast<UChar32>(kRawByteBase) + static_cast<unsigned char>(codeUnits[i]);
        units[static_cast<std::size_t>(count++)] = U16_LEAD(cp);
        units[static_cast<std::size_t>(count++)] = U16_TRAIL(cp);
    }
    ucnv_cbToUWriteUChars(args, units.data(), count, 0, err);
}

// Carried bytes go back out as themselves; default-ignorables vanish; any
// other unmappable character becomes "?".
void FromUnicodeKeepBytes(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32 codePoint,
                          UConverterCallbackReason reason, UErrorCode* err) {
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR) return;
    *err = U_ZERO_ERROR;
    if (codePoint >= static_cast<UChar32>(kRawByteBase) && codePoint <= static_cast<UChar32>(kRawByteBase + 0xFF)) {
        const char byte = static_cast<char>(codePoint - static_cast<UChar32>(kRawByteBase));
        ucnv_cbFromUWriteBytes(args, &byte, 1, 0, err);
        return;
    }
    if (reason == UCNV_UNASSIGNED && u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, err);
}

struct Converters {
    ConverterPtr sjis;
    ConverterPtr utf8;
    bool ok = false;

    Converters() {
        UErrorCode err = U_ZERO_ERROR;
        sjis.reset(ucnv_open("Shift_JIS", &err));
        if (U_FAILURE(err)) return;
        err = U_ZERO_ERROR;
        utf8.reset(ucnv_open("UTF-8", &err));
        if (U_FAILURE(err)) return;
        err = U_ZERO_ERROR;
        ucnv_setToUCallBack(sjis.get(), ToUnicodeKeepBytes, nullptr, nullptr, nullptr, &err);
        ucnv_setFromUCallBack(sjis.get(), FromUnicodeKeepBytes, nullptr, nullptr, nullptr, &err);
        // Invalid UTF-8 (only possible from outside text) becomes U+FFFD,
        // which Shift_JIS cannot hold and so is written as "?".
        ok = U_SUCCESS(err);
    }
};

#ifdef _WIN32
// MinGW's emulated thread_local storage is freed before the destructors of
// the thread's objects run, so a thread_local pair crashes the exit of every
// thread that converted (a job's workers). There each use opens its own pair.
Converters ThreadConverters() { return Converters(); }
#else
// One pair per thread, reset before each use: opening converters costs more
// than converting a short script.
Converters& ThreadConverters() {
    thread_local Converters converters;
    return converters;
}
#endif

// Converts `pieces` as one text, appending to `out`, which the caller has
// reserved: a result that grows by doubling would touch (and, for large
// texts, fault in) about twice its size in fresh memory. False when the
// converter fails.
bool Convert(UConverter* to, UConverter* from, std::initializer_list<std::string_view> pieces, std::string& out) {
    ucnv_resetToUnicode(from);
    ucnv_resetFromUnicode(to);
    // Both buffers are written before they are read; clearing them would
    // cost more than converting a short piece.
    std::array<UChar, 16384> pivot;
    UChar* pivotSource = pivot.data();
    UChar* pivotTarget = pivot.data();
    std::array<char, 65536> chunk;
    bool reset = true;
    std::size_t left = pieces.size();
    for (std::string_view input : pieces) {
        const bool flush = --left == 0;
        const char* source = input.data();
        const char* sourceLimit = input.data() + input.size();
        for (;;) {
            char* target = chunk.data();
            UErrorCode err = U_ZERO_ERROR;
            ucnv_convertEx(to, from, &target, chunk.data() + chunk.size(), &source, sourceLimit, pivot.data(),
                           &pivotSource, &pivotTarget, pivot.data() + pivot.size(), reset, flush, &err);
            reset = false;
            out.append(chunk.data(), target);
            if (err == U_BUFFER_OVERFLOW_ERROR) continue;
            if (U_FAILURE(err)) return false;  // should not happen with our callbacks
            break;
        }
    }
    return true;
}

// Bytes that are one and the same character in Shift_JIS and in UTF-8: the
// seven-bit bytes apart from the three control codes the Shift_JIS table
// moves (1A, 1C, 7F). None of them is a Shift_JIS lead byte, so where one
// starts a character it is the whole character.
bool IsPassThrough(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x7F && u != 0x1A && u != 0x1C;
}

// The end of the run of pass-through bytes that starts at `from`. Scripts
// are mostly such runs: eight bytes are checked at once while all of them
// pass, the rest byte by byte.
std::size_t PassThroughRunEnd(std::string_view input, std::size_t from) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    // Nonzero when some byte of `w` is zero.
    const auto hasZeroByte = [](std::uint64_t w) { return (w - kOnes) & ~w & kHighs; };
    std::size_t i = from;
    for (; i + 8 <= input.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, input.data() + i, sizeof w);
        if ((w & kHighs) != 0 || hasZeroByte(w ^ (kOnes * 0x7F)) != 0 || hasZeroByte(w ^ (kOnes * 0x1A)) != 0 ||
            hasZeroByte(w ^ (kOnes * 0x1C)) != 0) {
            break;
        }
    }
    while (i < input.size() && IsPassThrough(input[i])) ++i;
    return i;
}

// Converts one text that ends where a character ends, copying its runs of
// pass-through bytes and handing the rest to ICU: the same bytes as
// converting it whole, several times faster for text that is mostly ASCII.
bool ConvertFast(UConverter* to, UConverter* from, std::string_view input, std::string& out) {
    std::size_t i = 0;
    while (i < input.size()) {
        const std::size_t runEnd = PassThroughRunEnd(input, i);
        out.append(input.data() + i, runEnd - i);
        if (runEnd == input.size()) break;
        std::size_t end = runEnd;
        while (end < input.size() && !IsPassThrough(input[end])) ++end;
        // One pass-through byte more: a Shift_JIS lead byte (or a cut UTF-8
        // sequence) left open at the end meets the byte that follows it, as
        // in the whole text, and the piece ends where a character ends.
        if (end < input.size()) ++end;
        if (!Convert(to, from, {input.substr(runEnd, end - runEnd)}, out)) return false;
        i = end;
    }
    return true;
}

// Whether each of `pieces` but the last ends with a byte below `limit`, so
// that every piece ends where a character ends and nothing is left open:
// 40 hex for Shift_JIS (no lead or trail byte is lower), 80 hex for UTF-8.
bool PiecesEndOnCharacters(std::initializer_list<std::string_view> pieces, unsigned char limit) {
    std::string_view last;
    bool any = false;
    for (std::string_view p : pieces) {
        if (p.empty()) continue;
        if (any && static_cast<unsigned char>(last.back()) >= limit) return false;
        last = p;
        any = true;
    }
    return true;
}

// Converts `pieces` as one text: piece by piece on the fast path when they
// split the text between characters, otherwise through ICU as one stream.
bool ConvertPieces(UConverter* to, UConverter* from, std::initializer_list<std::string_view> pieces,
                   unsigned char limit, std::string& out) {
    if (!PiecesEndOnCharacters(pieces, limit)) return Convert(to, from, pieces, out);
    for (std::string_view p : pieces) {
        if (!ConvertFast(to, from, p, out)) return false;
    }
    return true;
}

std::size_t TotalSize(std::initializer_list<std::string_view> pieces) {
    std::size_t n = 0;
    for (std::string_view p : pieces) n += p.size();
    return n;
}

}  // namespace

std::string SjisToUtf8(std::initializer_list<std::string_view> pieces) {
    auto&& c = ThreadConverters();
    std::string out;
    const std::size_t size = TotalSize(pieces);
    if (size == 0) return out;
    if (!c.ok) {
        for (std::string_view p : pieces) out.append(p);
        return out;
    }
    // Enough for text of ASCII and two-byte characters (at most 1.5 times);
    // half-width kana and undecodable bytes grow more, and rarely.
    out.reserve(size + size / 2 + 16);
    if (!ConvertPieces(c.utf8.get(), c.sjis.get(), pieces, 0x40, out)) {
        out.clear();
        for (std::string_view p : pieces) out.append(p);
    }
    return out;
}

std::string SjisToUtf8(std::string_view sjis) { return SjisToUtf8({sjis}); }

std::string Utf8ToSjis(std::initializer_list<std::string_view> pieces) {
    auto&& c = ThreadConverters();
    std::string out;
    const std::size_t size = TotalSize(pieces);
    if (size == 0) return out;
    if (c.ok) {
        // No character takes more bytes in Shift_JIS than in UTF-8.
        out.reserve(size);
        if (ConvertPieces(c.sjis.get(), c.utf8.get(), pieces, 0x80, out)) return out;
        out.clear();
    }
    for (std::string_view p : pieces) out.append(p);
    return out;
}

std::string Utf8ToSjis(std::string_view utf8) { return Utf8ToSjis({utf8}); }

void AppendUtf8AsSjis(std::string_view utf8, std::string& out) {
    auto&& c = ThreadConverters();
    const std::size_t start = out.size();
    if (c.ok && ConvertFast(c.sjis.get(), c.utf8.get(), utf8, out)) return;
    out.resize(start);
    out.append(utf8);
}

bool EncodesAsItselfInSjis(std::string_view utf8) {
    // Branch-free over blocks, so the check costs little next to a write.
    constexpr std::size_t kBlock = 64;
    std::size_t i = 0;
    for (; i + kBlock <= utf8.size(); i += kBlock) {
        bool odd = false;
        for (std::size_t k = i; k < i + kBlock; ++k) {
            const auto c = static_cast<unsigned char>(utf8[k]);
            odd |= (c >= 0x7F) | (c == 0x1A) | (c == 0x1C);
        }
        if (odd) return false;
    }
    for (; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x7F || c == 0x1A || c == 0x1C) return false;
    }
    return true;
}

std::string DecodeToUtf8(std::string_view bytes, const char* charset) {
    UErrorCode err = U_ZERO_ERROR;
    ConverterPtr from(ucnv_open(charset, &err));
    if (U_FAILURE(err)) return std::string(bytes);
    ucnv_setToUCallBack(from.get(), ToUnicodeKeepBytes, nullptr, nullptr, nullptr, &err);
    auto&& c = ThreadConverters();
    if (U_FAILURE(err) || !c.ok) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2 + 16);
    if (!Convert(c.utf8.get(), from.get(), {bytes}, out)) return std::string(bytes);
    return out;
}

bool IsValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int64_t>(text.size());
    int64_t i = 0;
    while (i < length) {
        // U8_NEXT takes an int32_t length; walk in pieces that fit.
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        UChar32 c = 0;
        int32_t offset = 0;
        const int64_t remaining = length - i;
        const int32_t window = remaining > 4 ? 4 : static_cast<int32_t>(remaining);
        U8_NEXT(s + i, offset, window, c);
        if (c < 0) return false;
        i += offset;
    }
    return true;
}

void ReplaceRawByteCarriers(std::string& utf8) {
    // U+10FF00..U+10FFFF is F4 8F BC..BF followed by one continuation byte.
    std::size_t at = utf8.find("\xF4\x8F");
    if (at == std::string::npos) return;
    std::size_t write = at;
    for (std::size_t read = at; read < utf8.size();) {
        const bool carrier = read + 3 < utf8.size() && utf8.compare(read, 2, "\xF4\x8F") == 0 &&
                             (static_cast<unsigned char>(utf8[read + 2]) & 0xFC) == 0xBC &&
                             (static_cast<unsigned char>(utf8[read + 3]) & 0xC0) == 0x80;
        if (carrier) {
            utf8.replace(write, 3, "\xEF\xBF\xBD");
            write += 3;
            read += 4;
        } else {
            utf8[write++] = utf8[read++];
        }
    }
    utf8.resize(write);
}

std::string DecodeUtf8OrSjis(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (!IsValidUtf8(bytes)) return SjisToUtf8(bytes);
    std::string text(bytes);
    ReplaceRawByteCarriers(text);
    return text;
}

}  // namespace servoloom
