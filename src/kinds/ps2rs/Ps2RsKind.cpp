// Kind 1, "ps2rs". Programming Simulator to roboScript: recomputes SPEED and inverts the motors of
// preset 1.

#include "core/KindRow.h"
#include "kinds/Kinds.h"
#include "kinds/ScriptKinds.h"

namespace servoloom {

namespace {

// The settings panel, in the order the window applies it.
constexpr PanelStates kSimulatorToRoboScriptPanel{
    Setting::On,  CheckBoxUse::HiddenOn, true, Setting::Off,        Setting::On,  Setting::On,
    CheckBoxUse::HiddenOn, Setting::Off, MotorTexts::Inversion, Setting::Off, Setting::Off, 1,
};

}  // namespace

// Naming the dialect makes RunScriptOperation turn away a script of another kind before the
// operation runs: the result then carries the mismatch diagnostic and nothing reaches the sink. An
// accepted script that yields no text fails with EmptyText.
ConversionResult ConvertProgramSimulatorToRoboScript(const ConversionInput& input, const ConvOptions& options, OutputSink& sink) {
    return RunScriptOperation(input, options, ScriptKind::ProgramSimulator, &Rs2PsClass::DoConvProgramSimulatorToRoboScript, sink);
}

// KindList copies this row into its second place, and RowOf looks there by the ConvType value
// alone, so list order and `kind` must agree.
const KindRow& Ps2RsKind() {
    // takesOptions lets DefaultPresetFor return the panel's preset, 1, whose switches
    // DefaultOptionsFor then puts in mDir.
    static const KindRow row{
        .kind = ConvType::ProgramSimulatorToRoboScript,
        .number = 1,
        .cliWord = "ps2rs",
        .cliSummary = "Programming Simulator -> roboScript",
        .cliExample = "servoloom-cli ps2rs bow.rsf --delay          # -> bow_rs.rsf, WAIT 300 -> DELAY 510",
        .captionId = "ProgramSimulatorToRoboScript",
        .inputType = "roboscript",
        .source = InputSource::File,
        .delivery = OutputDelivery::BesideInput,
        .naming = {".rsf", "_rs.rsf", "Untitled.rsf"},
        .takesFolder = true,
        .takesOptions = true,
        .panel = kSimulatorToRoboScriptPanel,
        .convert = &ConvertProgramSimulatorToRoboScript,
    };
    return row;
}

}  // namespace servoloom
