// Kind 4, "srm2clip". A .srm motion to a roboBASIC clip on the clipboard.

#include "core/KindRow.h"
#include "formats/srm/SimRobotMotionClass.h"
#include "kinds/Kinds.h"
#include "kinds/SimRobotKinds.h"

namespace servoloom {

namespace {

// The settings panel, in the order the window applies it.
constexpr PanelStates kSimRobotToRoboBasicPanel{
    Setting::Off,      CheckBoxUse::Keep, false, Setting::Off,     Setting::On,   Setting::On,
    CheckBoxUse::Keep, Setting::Off,      MotorTexts::Keep, Setting::Keep, Setting::Keep, std::nullopt,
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
    static const KindRow row{ConvType::SimRobotToRoboBasicClip, 4, "srm2clip", "SimRobotToRoboBasicClip", FileType::SimRobot,
     InputSource::File, OutputDelivery::Clipboard, {".srm", ".txt", ""}, false, false, kSimRobotToRoboBasicPanel,
     &ConvertSimRobotToRoboBasicClip};
    return row;
}

}  // namespace servoloom
