// A script through one script conversion kind (SERVOLOOM_FUZZ_KIND: 0, 1, 2
// or 6), as a file's bytes and as text from outside. The first bytes of the
// input choose the options; conversions run in memory.

#include "FuzzSupport.h"

#include "kinds/Kinds.h"
#include "core/ShiftJis.h"

#ifndef SERVOLOOM_FUZZ_KIND
#error "SERVOLOOM_FUZZ_KIND must name the conversion kind"
#endif

namespace {

using namespace servoloom;

bool IsDialectError(const Diagnostic& d) {
    return d.severity == Severity::Error &&
           (d.code == DiagCode::NotRoboScript || d.code == DiagCode::NotProgramSimulator ||
            d.code == DiagCode::NotScript);
}

// Converts and checks what holds for every input: an error is one dialect
// error and no output; a conversion asks for its name exactly once, with a
// suffix of its kind.
CollectedConversion Check(const KindRow& row, ConversionInput input, const ConvOptions& options, std::string name) {
    int asked = 0;
    std::string suffix;
    input.nameTarget = [&](std::string_view s) {
        ++asked;
        suffix = s;
        return name;
    };
    CollectedConversion result = ConvertToString(row.convert, input, options);
    if (!result.ok()) {
        fuzz::Require(result.diagnostics.size() == 1 && IsDialectError(result.diagnostics[0]), "one dialect error");
        fuzz::Require(result.output.empty(), "no output with an error");
        return result;
    }
    fuzz::Require(!result.output.empty(), "a converted script has bytes");
    fuzz::Require(asked == 1, "the output is named once");
    if (row.kind == ConvType::ValuesOnly) {
        fuzz::Require(suffix == "_rs.rsf" || suffix == "_QW7.rsf", "values names by dialect");
    } else {
        fuzz::Require(suffix == row.naming.suffix, "the kind's suffix");
    }
    if (row.kind == ConvType::ProgramSimulatorToRoboBasic) {
        // No name can break the program's first line.
        const std::size_t end = result.output.find("\r\n");
        fuzz::Require(result.output.starts_with("'Convert \"") && end != std::string::npos &&
                          result.output.substr(0, end).ends_with("\" with Servoloom"),
                      "the header comment is one line");
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr auto kind = static_cast<ConvType>(SERVOLOOM_FUZZ_KIND);
    const KindRow& row = RowOf(kind);
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ConvOptions options = fuzz::TakeOptions(kind, bytes);

    // As a file's bytes, named after the source; then again, which must give
    // the same bytes and diagnostics.
    ConversionInput file;
    file.bytes = bytes;
    file.sourceName = "motion.rsf";
    const CollectedConversion first = Check(row, file, options, "output.rsf");
    const CollectedConversion second = Check(row, file, options, "output.rsf");
    fuzz::Require(first.output == second.output && first.diagnostics == second.diagnostics,
                  "the same input converts to the same bytes");

    // As text from outside, with a name made of the input's first bytes
    // (control characters and all).
    const std::string text = DecodeUtf8OrSjis(bytes);
    ConversionInput dropped;
    dropped.bytes = text;
    dropped.isText = true;
    Check(row, dropped, options, DecodeUtf8OrSjis(bytes.substr(0, 12)) + ".bas");
    return 0;
}
