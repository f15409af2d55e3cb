// The four script kinds as conversions: bytes and options in, Shift_JIS
// bytes and diagnostics out.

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

// The document is gone by the time the text is encoded: a large script is
// held at most three times over (input, text, output).
ConversionResult Encoded(std::string text) {
    ConversionResult result;
    if (text.empty()) {
        result.diagnostics.push_back(MakeDiagnostic(DiagCode::EmptyText));
    } else if (EncodesAsItselfInSjis(text)) {
        result.output = std::move(text);
    } else {
        result.output = Utf8ToSjis(text);
    }
    return result;
}

using Operation = std::string (Rs2PsClass::*)(const OutputNamer&);

// Checks the dialect `kind` needs (none for -1), then runs `operation`.
ConversionResult Run(const ConversionInput& input, const ConvOptions& options, int kind, Operation operation) {
    std::string text;
    {
        Rs2PsClass doc = Document(input, options);
        if (kind >= 0) {
            if (const std::optional<DiagCode> wrong = doc.DoCheckType(kind)) return Failed(*wrong);
        } else if (doc.Kind() == ScriptKind::Unknown) {
            return Failed(DiagCode::NotScript);
        }
        text = (doc.*operation)(input.nameTarget);
    }
    return Encoded(std::move(text));
}

}  // namespace

ConversionResult ConvertRoboScriptToProgramSimulator(const ConversionInput& input, const ConvOptions& options) {
    return Run(input, options, 0, &Rs2PsClass::DoConvRoboScriptToProgramSimulator);
}

ConversionResult ConvertProgramSimulatorToRoboScript(const ConversionInput& input, const ConvOptions& options) {
    return Run(input, options, 1, &Rs2PsClass::DoConvProgramSimulatorToRoboScript);
}

ConversionResult ConvertProgramSimulatorToRoboBasic(const ConversionInput& input, const ConvOptions& options) {
    return Run(input, options, 1, &Rs2PsClass::DoConvProgramSimulatorToRoboBASIC);
}

ConversionResult ConvertValuesOnly(const ConversionInput& input, const ConvOptions& options) {
    return Run(input, options, -1, &Rs2PsClass::DoConvMotor);
}

}  // namespace servoloom
