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
    return RunScriptOperation(input, options, ScriptKind::ProgramSimulator, &Rs2PsClass::DoConvProgramSimulatorToRoboBASIC, sink);
}

const KindRow& Ps2BasKind() {
    static const KindRow row{
        .kind = ConvType::ProgramSimulatorToRoboBasic,
        .number = 2,
        .cliWord = "ps2bas",
        .cliSummary = "Programming Simulator -> roboBASIC program",
        .cliExample = "servoloom-cli ps2bas bow.rsf --move-group g6 # -> bow.bas",
        .captionId = "ProgramSimulatorToRoboBasic",
        .inputType = "roboscript",
        .source = InputSource::File,
        .delivery = OutputDelivery::BesideInput,
        .naming = {".rsf", ".bas", "Untitled.rsf"},
        .takesFolder = true,
        .takesOptions = true,
        .panel = kSimulatorToRoboBasicPanel,
        .convert = &ConvertProgramSimulatorToRoboBasic,
    };
    return row;
}

}  // namespace servoloom
