#include "simrobot/ClipEncoding.h"

#include "core/ShiftJis.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>
#include <unicode/ucsdet.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace servoloom {

namespace {

// The detector sees at most this much; a clip's encoding shows long before.
constexpr std::size_t kDetectionSample = std::size_t{1} << 20;

struct DetectorCloser {
    void operator()(UCharsetDetector* d) const { ucsdet_close(d); }
};
struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

bool IsJapaneseLegacy(std::string_view name) {
    return name == "Shift_JIS" || name == "EUC-JP" || name == "ISO-2022-JP";
}

// The detector's best guess among the legacy Japanese encodings; Shift_JIS
// when it offers none of them.
std::string DetectLegacyJapanese(std::string_view bytes) {
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&err));
    if (U_FAILURE(err)) return "Shift_JIS";
    const std::string_view sample = bytes.substr(0, kDetectionSample);
    ucsdet_setText(detector.get(), sample.data(), static_cast<int32_t>(sample.size()), &err);
    int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &err);
    if (U_FAILURE(err) || matches == nullptr) return "Shift_JIS";
    // Matches come best first.
    for (int32_t i = 0; i < count; ++i) {
        UErrorCode nameErr = U_ZERO_ERROR;
        const char* name = ucsdet_getName(matches[i], &nameErr);
        if (U_SUCCESS(nameErr) && name != nullptr && IsJapaneseLegacy(name)) return name;
    }
    return "Shift_JIS";
}

// Undecodable bytes become U+10FF00 + byte, as in the Shift_JIS helpers, so
// nothing of the user's text is silently replaced.
void KeepUndecodableBytes(const void*, UConverterToUnicodeArgs* args, const char* codeUnits, int32_t length,
                          UConverterCallbackReason reason, UErrorCode* err) {
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR) return;
    *err = U_ZERO_ERROR;
    for (int32_t i = 0; i < length; ++i) {
        const UChar32 cp = static_cast<UChar32>(kRawByteBase) + static_cast<unsigned char>(codeUnits[i]);
        const std::array<UChar, 2> units{U16_LEAD(cp), U16_TRAIL(cp)};
        ucnv_cbToUWriteUChars(args, units.data(), 2, 0, err);
        if (U_FAILURE(*err)) return;
    }
}

// Decodes with a converter other than Shift_JIS (which the core's helpers
// cover); the text unchanged when no converter is available.
std::string DecodeWith(const char* charset, std::string_view input) {
    UErrorCode err = U_ZERO_ERROR;
    ConverterPtr from(ucnv_open(charset, &err));
    if (U_FAILURE(err)) return std::string(input);
    err = U_ZERO_ERROR;
    ConverterPtr to(ucnv_open("UTF-8", &err));
    if (U_FAILURE(err)) return std::string(input);
    err = U_ZERO_ERROR;
    ucnv_setToUCallBack(from.get(), KeepUndecodableBytes, nullptr, nullptr, nullptr, &err);
    if (U_FAILURE(err)) return std::string(input);

    std::string out;
    out.reserve(input.size() + input.size() / 2);
    std::array<UChar, 16384> pivot{};
    UChar* pivotSource = pivot.data();
    UChar* pivotTarget = pivot.data();
    const char* source = input.data();
    const char* sourceLimit = input.data() + input.size();
    std::array<char, 65536> chunk{};
    bool reset = true;
    for (;;) {
        char* target = chunk.data();
        err = U_ZERO_ERROR;
        ucnv_convertEx(to.get(), from.get(), &target, chunk.data() + chunk.size(), &source, sourceLimit,
                       pivot.data(), &pivotSource, &pivotTarget, pivot.data() + pivot.size(), reset, true, &err);
        reset = false;
        out.append(chunk.data(), target);
        if (err == U_BUFFER_OVERFLOW_ERROR) continue;
        if (U_FAILURE(err)) return std::string(input);
        return out;
    }
}

}  // namespace

std::string GuessClipEncoding(std::string_view bytes) {
    if (!IsValidUtf8(bytes)) return DetectLegacyJapanese(bytes);
    // ISO-2022-JP is seven-bit and so always valid UTF-8 too; seven-bit text
    // with escape sequences is left to the detector.
    const bool sevenBit =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (sevenBit && bytes.find('\x1B') != std::string_view::npos) return DetectLegacyJapanese(bytes);
    return "UTF-8";
}

std::string DecodeClipText(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    const std::string encoding = GuessClipEncoding(bytes);
    if (encoding == "UTF-8") return std::string(bytes);
    if (encoding == "Shift_JIS") return SjisToUtf8(bytes);
    return DecodeWith(encoding.c_str(), bytes);
}

}  // namespace servoloom
