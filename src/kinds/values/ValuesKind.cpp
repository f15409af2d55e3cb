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
    return RunScriptOperation(input, options, -1, &Rs2PsClass::DoConvMotor, sink);
}

const KindRow& ValuesKind() {
    static const KindRow row{ConvType::ValuesOnly, 6, "values", "ValuesOnly", FileType::RoboScript, InputSource::File,
     OutputDelivery::BesideInput, {".rsf", "", "Untitled.rsf"}, true, true, kValuesOnlyPanel, &ConvertValuesOnly};
    return row;
}

}  // namespace servoloom
