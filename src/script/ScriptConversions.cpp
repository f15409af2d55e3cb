// The four script kinds as conversions: bytes and options in, Shift_JIS
// bytes (to the sink) and diagnostics out.

#include "core/Conversion.h"
#include "core/ShiftJis.h"
#include "script/Rs2PsClass.h"

namespace servoloom {

namespace {

Rs2PsClass Document(const ConversionInput& input, const ConvOptions& options) {
    if (!input.isText) return Rs2PsClass::FromBytes(input.bytes, input.sourceName, options);
    std::string text(input.bytes);
    ReplaceRawByteCarriers(text);
    Rs2PsClass doc = Rs2PsClass::FromText(std::move(text), options);
    doc.mSourceName = input.sourceName;
    return doc;
}

ConversionResult Failed(DiagCode code) {
    ConversionResult result;
    result.diagnostics.push_back(MakeDiagnostic(code));
    return result;
}

using Operation = void (Rs2PsClass::*)(const OutputNamer&, SjisTextWriter&);

// Checks the dialect `kind` needs (none for -1), then runs `operation`,
// which writes its text to the sink a block at a time: a large script is
// held as its input and its decoded text, never as a whole output.
ConversionResult Run(const ConversionInput& input, const ConvOptions& options, int kind, Operation operation,
                     OutputSink& sink) {
    Rs2PsClass doc = Document(input, options);
    if (kind >= 0) {
        if (const std::optional<DiagCode> wrong = doc.DoCheckType(kind)) return Failed(*wrong);
    } else if (doc.Kind() == ScriptKind::Unknown) {
        return Failed(DiagCode::NotScript);
    }
    SjisTextWriter writer(sink);
    (doc.*operation)(input.nameTarget, writer);
    writer.Flush();
    if (!writer.Wrote()) return Failed(DiagCode::EmptyText);
    return {};
}

}  // namespace

ConversionResult ConvertRoboScriptToProgramSimulator(const ConversionInput& input, const ConvOptions& options, OutputSink& sink) {
    return Run(input, options, 0, &Rs2PsClass::DoConvRoboScriptToProgramSimulator, sink);
}

ConversionResult ConvertProgramSimulatorToRoboScript(const ConversionInput& input, const ConvOptions& options, OutputSink& sink) {
    return Run(input, options, 1, &Rs2PsClass::DoConvProgramSimulatorToRoboScript, sink);
}

ConversionResult ConvertProgramSimulatorToRoboBasic(const ConversionInput& input, const ConvOptions& options, OutputSink& sink) {
    return Run(input, options, 1, &Rs2PsClass::DoConvProgramSimulatorToRoboBASIC, sink);
}

ConversionResult ConvertValuesOnly(const ConversionInput& input, const ConvOptions& options, OutputSink& sink) {
    return Run(input, options, -1, &Rs2PsClass::DoConvMotor, sink);
}

}  // namespace servoloom
