// A profile read, written and read again gives the same profile: the text
// FormatProfile writes is read without a complaint, and writing that
// profile gives the same text. Whatever the input, reading it never
// fails and never echoes more than a short excerpt of a line.

#include "FuzzSupport.h"

#include "motion/Profile.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace servoloom;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::vector<Diagnostic> diagnostics;
    const Profile first = ParseProfile(text, diagnostics);
    for (const Diagnostic& d : diagnostics) {
        fuzz::Require(d.severity == Severity::Warning, "a profile line is only ever a warning");
        fuzz::Require(d.line >= 1, "a profile warning names its line");
        fuzz::Require(d.detail.size() <= kProfileDetailLimit + 3 + 32, "a warning quotes a short excerpt");
    }
    fuzz::Require(first.maxServoSpeed > 0 && std::isfinite(first.maxServoSpeed), "the servo speed stays usable");
    for (const ChannelLimit& limit : first.limits) fuzz::Require(limit.low <= limit.high, "a range is ordered");

    const std::string written = FormatProfile(first);
    std::vector<Diagnostic> again;
    const Profile second = ParseProfile(written, again);
    fuzz::Require(again.empty(), "a written profile reads back without a warning");
    fuzz::Require(FormatProfile(second) == written, "a written profile reads back to the same profile");
    fuzz::Require(second.mirror.has_value() == first.mirror.has_value(), "the mirror table is kept or left unset");
    return 0;
}
