#include "formats/clip/ClipEncoding.h"

#include "core/ShiftJis.h"
#include "core/Text.h"

#include <unicode/ucsdet.h>

#include <algorithm>
#include <memory>

namespace servoloom {

namespace {

// The detector sees at most this much; a clip's encoding shows long before.
constexpr std::size_t kDetectionSample = std::size_t{1} << 20;

struct DetectorCloser {
    void operator()(UCharsetDetector* d) const { ucsdet_close(d); }
};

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

}  // namespace

std::string GuessClipEncoding(std::string_view bytes) {
    // Valid UTF-8 is UTF-8, escape sequences or not: seven-bit ISO-2022-JP
    // would pass as UTF-8 too, but guessing it there can turn a UTF-8 clip
    // into other characters.
    if (IsValidUtf8(bytes)) return "UTF-8";
    return DetectLegacyJapanese(bytes);
}

std::string DecodeClipText(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    const std::string encoding = GuessClipEncoding(bytes);
    if (encoding == "UTF-8") return std::string(bytes);
    if (encoding == "Shift_JIS") return SjisToUtf8(bytes);
    return DecodeToUtf8(bytes, encoding.c_str());
}

}  // namespace servoloom

namespace servoloom {

void ForEachClipBlock(std::string_view bytes, bool isText, std::size_t blockBytes,
                      const std::function<void(std::string_view utf8, bool last)>& visit) {
    std::string encoding = "UTF-8";
    if (!isText) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        encoding = GuessClipEncoding(bytes);
    }
    // Every encoding here starts each line afresh: CR and LF are never part
    // of a character, and ICU's ISO-2022-JP returns to ASCII at each of
    // them. So whole lines decode alone as they do within the whole clip.
    std::string text;
    ForEachLineBlock(bytes, blockBytes, [&](std::string_view block, bool last) {
        if (encoding == "UTF-8") {
            if (isText && block.find("\xF4\x8F") != std::string_view::npos) {
                text.assign(block);
                ReplaceRawByteCarriers(text);
                visit(text, last);
            } else {
                visit(block, last);
            }
        } else {
            text = encoding == "Shift_JIS" ? SjisToUtf8(block) : DecodeToUtf8(block, encoding.c_str());
            visit(text, last);
        }
    });
}

}  // namespace servoloom
