/*
 * Converts a whole Shift_JIS text to UTF-8 and back with ICU alone. IcuRoundTrip keeps one pair of
 * converters per thread and passes the text through ConvertWhole twice, the second time with the
 * converters swapped. An ICU failure is thrown as a runtime_error.
 */
#include "IcuRoundTrip.h"

#include "core/Text.h"

#include <unicode/ucnv.h>

#include <memory>
#include <stdexcept>

namespace servoloom::bench {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr Open(const char* name) {
    UErrorCode err = U_ZERO_ERROR;
    ConverterPtr c(ucnv_open(name, &err));
    if (U_FAILURE(err)) throw std::runtime_error(std::string("no ICU converter for ") + name);
    return c;
}

std::string ConvertWhole(UConverter* to, UConverter* from, std::string_view input, std::size_t capacity) {
    std::string out;
    ReserveText(out, capacity);
    out.resize(capacity);
    char* target = out.data();
    const char* source = input.data();
    UErrorCode err = U_ZERO_ERROR;
    // With null pivot arguments ICU uses its own intermediate buffer, which needs the flush flag
    // set. The two true values reset both converters, so nothing carries over from an earlier
    // call, and mark the input as complete.
    ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, input.data() + input.size(), nullptr,
                   nullptr, nullptr, nullptr, true, true, &err);
    if (U_FAILURE(err)) throw std::runtime_error(u_errorName(err));
    out.resize(static_cast<std::size_t>(target - out.data()));
    return out;
}

}  // namespace

std::string IcuRoundTrip(std::string_view sjis) {
    thread_local ConverterPtr shiftJis = Open("Shift_JIS");
    thread_local ConverterPtr utf8 = Open("UTF-8");
    // UTF-8 takes at most three bytes for a Shift_JIS byte; the way back
    // gives at most the bytes it was given.
    const std::string text = ConvertWhole(utf8.get(), shiftJis.get(), sjis, sjis.size() * 3 + 16);
    return ConvertWhole(shiftJis.get(), utf8.get(), text, text.size() + 16);
}

}  // namespace servoloom::bench
