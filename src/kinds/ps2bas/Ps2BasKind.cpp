// Kind 2, "ps2bas". Programming Simulator to a roboBASIC program: the switches set the DIR bits,
// preset 10 first.

#include "core/KindRow.h"
#include "core/Text.h"
#include "formats/Labels.h"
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
    // The label is the output's name without its first ".bas": the name
    // the conversion asks for tells whether it had to be made a label.
    ConversionInput named = input;
    std::string outputName;
    named.nameTarget = [&](std::string_view suffix) {
        // Without a namer the document names its output after its source.
        outputName = input.nameTarget ? input.nameTarget(suffix)
                                      : RemoveFirstNoCase(input.sourceName, ".rsf") + std::string(suffix);
        return outputName;
    };
    ConversionResult result = RunScriptOperation(named, options, ScriptKind::ProgramSimulator, &Rs2PsClass::DoConvProgramSimulatorToRoboBASIC, sink);
    if (result.ok()) {
        if (std::optional<Diagnostic> warning = LabelWarning(RemoveFirstNoCase(outputName, ".bas"))) {
            result.diagnostics.push_back(*warning);
        }
    }
    return result;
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
