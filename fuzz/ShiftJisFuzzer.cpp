// Shift_JIS and UTF-8 conversions: any bytes decode to valid UTF-8, a decoded
// text survives the way back and forth unchanged after the first trip, the
// outside-text decoder always gives valid UTF-8, and text that the writers
// write without converting really encodes as itself.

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

    const std::string outside = DecodeUtf8OrSjis(bytes);
    fuzz::Require(IsValidUtf8(outside), "outside text decodes to valid UTF-8");
    return 0;
}
