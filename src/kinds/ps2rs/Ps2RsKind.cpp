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

ConversionResult ConvertProgramSimulatorToRoboScript(const ConversionInput& input, const ConvOptions& options, OutputSink& sink) {
    return RunScriptOperation(input, options, 1, &Rs2PsClass::DoConvProgramSimulatorToRoboScript, sink);
}

const KindRow& Ps2RsKind() {
    static const KindRow row{ConvType::ProgramSimulatorToRoboScript, 1, "ps2rs", "ProgramSimulatorToRoboScript", FileType::RoboScript,
     InputSource::File, OutputDelivery::BesideInput, {".rsf", "_rs.rsf", "Untitled.rsf"}, true, true,
     kSimulatorToRoboScriptPanel, &ConvertProgramSimulatorToRoboScript};
    return row;
}

}  // namespace servoloom
