// What the four script kinds share: bytes and options in, Shift_JIS bytes
// (to the sink) and diagnostics out, through one operation of the script
// document.

#include "kinds/ScriptKinds.h"

#include "core/ShiftJis.h"

namespace servoloom {

namespace {

Rs2PsClass Document(const ConversionInput& input, const ConvOptions& options) {
    if (!input.isText) return Rs2PsClass::FromBytes(input.bytes, input.sourceName, options);
    std::string text(input.bytes);
    ReplaceRawByteCarriers(text);
    return Rs2PsClass::FromText(std::move(text), options, input.sourceName);
}

ConversionResult Failed(DiagCode code) {
    ConversionResult result;
    result.diagnostics.push_back(MakeDiagnostic(code));
    return result;
}

}  // namespace

ConversionResult RunScriptOperation(const ConversionInput& input, const ConvOptions& options,
                                    std::optional<ScriptKind> dialect, ScriptOperation operation, OutputSink& sink) {
    Rs2PsClass doc = Document(input, options);
    if (dialect) {
        if (const DialectCheck check = doc.DoCheckType(*dialect); !check.matches) return Failed(check.mismatch);
    } else if (doc.Kind() == ScriptKind::Unknown) {
        return Failed(DiagCode::NotScript);
    }
    SjisTextWriter writer(sink);
    (doc.*operation)(input.nameTarget, writer);
    writer.Flush();
    if (!writer.Wrote()) return Failed(DiagCode::EmptyText);
    return {};
}

}  // namespace servoloom
