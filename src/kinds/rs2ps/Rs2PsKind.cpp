// Kind 0, "rs2ps". roboScript to Programming Simulator: recomputes SPEED and inverts the motors of
// preset 0.

#include "core/KindRow.h"
#include "kinds/Kinds.h"
#include "kinds/ScriptKinds.h"

namespace servoloom {

namespace {

// The settings panel, in the order the window applies it.
constexpr PanelStates kRoboScriptToSimulatorPanel{
    Setting::On,  CheckBoxUse::HiddenOn, true, Setting::Off,        Setting::On,  Setting::On,
    CheckBoxUse::HiddenOn, Setting::Off, MotorTexts::Inversion, Setting::Off, Setting::Off, 0,
};

}  // namespace

ConversionResult ConvertRoboScriptToProgramSimulator(const ConversionInput& input, const ConvOptions& options, OutputSink& sink) {
    // The operation goes in as a member pointer: RunScriptOperation first builds the document from
    // text or bytes and checks its dialect, then calls it with the input's namer and a writer that
    // it flushes afterwards.
    return RunScriptOperation(input, options, ScriptKind::RoboScript, &Rs2PsClass::DoConvRoboScriptToProgramSimulator, sink);
}

const KindRow& Rs2PsKind() {
    // Built on the first call, so KindList can fetch the row while filling its own table, whatever
    // order the source files' statics start in. FindKind matches the cliWord or one digit, '0' +
    // number, here "0".
    static const KindRow row{
        .kind = ConvType::RoboScriptToProgramSimulator,
        .number = 0,
        .cliWord = "rs2ps",
        .cliSummary = "roboScript -> Programming Simulator",
        .cliExample = "servoloom-cli rs2ps walk.rsf                 # -> walk_QW7.rsf",
        .captionId = "RoboScriptToProgramSimulator",
        .inputType = "roboscript",
        .source = InputSource::File,
        .delivery = OutputDelivery::BesideInput,
        .naming = {".rsf", "_QW7.rsf", "Untitled.rsf"},
        .takesFolder = true,
        .takesOptions = true,
        .panel = kRoboScriptToSimulatorPanel,
        .convert = &ConvertRoboScriptToProgramSimulator,
    };
    return row;
}

}  // namespace servoloom
