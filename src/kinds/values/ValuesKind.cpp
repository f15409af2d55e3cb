// Kind 6, "values". Values only: keeps the dialect it reads and names its output by it ("_rs.rsf"
// or
// "_QW7.rsf"), so its row has no one suffix; SPEED and inversion can each be
// switched.

#include "core/KindRow.h"
#include "kinds/Kinds.h"
#include "kinds/ScriptKinds.h"

namespace servoloom {

namespace {

// The settings panel, in the order the window applies it.
constexpr PanelStates kValuesOnlyPanel{
    Setting::On,  CheckBoxUse::Shown,   false, Setting::Off,        Setting::On,  Setting::On,
    CheckBoxUse::ShownOn, Setting::On, MotorTexts::Inversion, Setting::Off, Setting::Off, 1,
};

}  // namespace

ConversionResult ConvertValuesOnly(const ConversionInput& input, const ConvOptions& options, OutputSink& sink) {
    return RunScriptOperation(input, options, std::nullopt, &Rs2PsClass::DoConvMotor, sink);
}

const KindRow& ValuesKind() {
    static const KindRow row{
        .kind = ConvType::ValuesOnly,
        .number = 6,
        .cliWord = "values",
        .cliSummary = "keep the dialect, recompute SPEED/MOVE/DELAY values",
        .cliOutputNote = "NAME_QW7.rsf or NAME_rs.rsf, by the input's dialect",
        .cliExample = "servoloom-cli values walk.rsf --max-speed 30 --no-invert",
        .captionId = "ValuesOnly",
        .inputType = "roboscript",
        .source = InputSource::File,
        .delivery = OutputDelivery::BesideInput,
        .naming = {".rsf", "", "Untitled.rsf"},
        .takesFolder = true,
        .takesOptions = true,
        .panel = kValuesOnlyPanel,
        .convert = &ConvertValuesOnly,
    };
    return row;
}

}  // namespace servoloom
