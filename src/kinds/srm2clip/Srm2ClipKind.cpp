// Kind 4, "srm2clip". A .srm motion to a roboBASIC clip on the clipboard.

#include "core/KindRow.h"
#include "formats/srm/SimRobotMotionClass.h"
#include "kinds/Kinds.h"
#include "kinds/SimRobotKinds.h"

namespace servoloom {

namespace {

// The settings panel, in the order the window applies it. The kinds 3, 4
// and 5 take no options: the panel is greyed out as it first appears
// (kind 0's texts and switches, no check boxes, no MOVE style), never
// showing the options of the kind chosen before. A folder run takes a
// folder's .rsf scripts, which this kind does not convert: Convert Folder
// is off.
constexpr PanelStates kSimRobotToRoboBasicPanel{
    Setting::Off,        CheckBoxUse::Hidden, false, Setting::Off, Setting::On, Setting::Off,
    CheckBoxUse::Hidden, Setting::Off,        MotorTexts::Inversion, Setting::Off, Setting::Off, 0,
};

}  // namespace

ConversionResult ConvertSimRobotToRoboBasicClip(const ConversionInput& input, const ConvOptions&, OutputSink& sink) {
    ConversionResult result;
    NameOutput(input, ".srm", ".txt");
    SjisTextWriter writer(sink);
    if (HoldsSrmMotion(input, result.diagnostics)) {
        SimRobotMotionClass::WriteSrmClip(input.bytes, [&](std::string_view statements) { writer.Append(statements); });
    }
    writer.Flush();
    return result;
}

const KindRow& Srm2ClipKind() {
    static const KindRow row{
        .kind = ConvType::SimRobotToRoboBasicClip,
        .number = 4,
        .cliWord = "srm2clip",
        .cliSummary = "SimROBOT motion -> roboBASIC motion clip",
        .cliExample = "servoloom-cli srm2clip step.srm              # the clip on standard output",
        .captionId = "SimRobotToRoboBasicClip",
        .inputType = "simrobot",
        .source = InputSource::File,
        .delivery = OutputDelivery::Clipboard,
        .naming = {".srm", ".txt", ""},
        .takesFolder = false,
        .takesOptions = false,
        .panel = kSimRobotToRoboBasicPanel,
        .convert = &ConvertSimRobotToRoboBasicClip,
    };
    return row;
}

}  // namespace servoloom
