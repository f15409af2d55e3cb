// Kind 2, "ps2bas". Programming Simulator to a roboBASIC program: the switches set the DIR bits,
// preset 10 first.

#include "core/KindRow.h"
#include "kinds/Kinds.h"
#include "kinds/ScriptKinds.h"

namespace servoloom {

namespace {

// The settings panel, in the order the window applies it.
constexpr PanelStates kSimulatorToRoboBasicPanel{
    Setting::On,  CheckBoxUse::HiddenOn, true, Setting::Off,        Setting::On, Setting::On,
    CheckBoxUse::HiddenOn, Setting::On, MotorTexts::Direction, Setting::On, Setting::On, 10,
};

}  // namespace

ConversionResult ConvertProgramSimulatorToRoboBasic(const ConversionInput& input, const ConvOptions& options, OutputSink& sink) {
    return RunScriptOperation(input, options, 1, &Rs2PsClass::DoConvProgramSimulatorToRoboBASIC, sink);
}

const KindRow& Ps2BasKind() {
    static const KindRow row{ConvType::ProgramSimulatorToRoboBasic, 2, "ps2bas", "ProgramSimulatorToRoboBasic", FileType::RoboScript,
     InputSource::File, OutputDelivery::BesideInput, {".rsf", ".bas", "Untitled.rsf"}, true, true,
     kSimulatorToRoboBasicPanel, &ConvertProgramSimulatorToRoboBasic};
    return row;
}

}  // namespace servoloom
