// Shift_JIS and UTF-8 conversions: any bytes decode to valid UTF-8, a decoded
// text survives the way back and forth unchanged after the first trip, the
// outside-text decoder always gives valid UTF-8, text that the writers
// write without converting really encodes as itself, and the converters'
// shortcut for ASCII runs gives what ICU gives on the whole text.

#include "FuzzSupport.h"

#include "core/ShiftJis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace servoloom;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = SjisToUtf8(bytes);
    fuzz::Require(IsValidUtf8(utf8), "decoded Shift_JIS is valid UTF-8");
    const std::string sjis = Utf8ToSjis(utf8);
    const std::string utf8Again = SjisToUtf8(sjis);
    fuzz::Require(Utf8ToSjis(utf8Again) == sjis, "a written text writes the same bytes again");
    fuzz::Require(!bytes.empty() || sjis.empty(), "nothing gives nothing");

    // Any bytes as UTF-8 (invalid sequences included) encode without fault,
    // and the writers' shortcut holds: text said to encode as itself does.
    const std::string encoded = Utf8ToSjis(bytes);
    if (EncodesAsItselfInSjis(bytes)) fuzz::Require(encoded == bytes, "text said to encode as itself does");

    // The converters copy runs of ASCII and hand the rest to ICU; pieces
    // cut after a byte of 80 hex or more go through ICU as one stream. Both
    // must give the same bytes.
    std::size_t cut = bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes[0]) % bytes.size();
    while (cut > 0 && static_cast<std::uint8_t>(bytes[cut - 1]) < 0x80) --cut;
    if (cut > 0) {
        const std::string_view head = bytes.substr(0, cut);
        const std::string_view tail = bytes.substr(cut);
        fuzz::Require(SjisToUtf8({head, tail}) == utf8, "Shift_JIS decoding: copied runs agree with ICU");
        fuzz::Require(Utf8ToSjis({head, tail}) == encoded, "Shift_JIS encoding: copied runs agree with ICU");
    }

    const std::string outside = DecodeUtf8OrSjis(bytes);
    fuzz::Require(IsValidUtf8(outside), "outside text decodes to valid UTF-8");
    return 0;
}
