// Kind 5, "srm2bas". A .srm motion to a roboBASIC program beside it.

#include "core/KindRow.h"
#include "core/Text.h"
#include "formats/CrLfLineEnds.h"
#include "formats/Labels.h"
#include "formats/bas/RoboBasicProgram.h"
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

ConversionResult ConvertSimRobotToRoboBasic(const ConversionInput& input, const ConvOptions&, OutputSink& sink) {
    ConversionResult result;
    const std::string outputName = NameOutput(input, ".srm", ".bas");
    const bool holdsMotion = HoldsSrmMotion(input, result.diagnostics);
    // The label comes from the source's name; input without a name takes
    // the output's.
    std::string sourceName = input.sourceName;
    if (sourceName.empty()) sourceName = RemoveFirstNoCase(outputName, ".bas") + ".srm";
    const std::string label = RemoveFirstNoCase(sourceName, ".srm");
    if (std::optional<Diagnostic> warning = LabelWarning(label)) result.diagnostics.push_back(*warning);
    // The program is written as it is made, a frame's statements at a time,
    // its line ends made CR LF piece by piece: it is never held whole.
    const RoboBasicProgramFrame frame =
        MakeRoboBasicProgramFrame(sourceName, kSimRobotDirectionRows, kSimRobotStandardPoseRows, label);
    SjisTextWriter writer(sink);
    CrLfLineEnds lineEnds;
    std::string piece;
    const auto write = [&](std::string_view text) {
        piece.clear();
        lineEnds.Append(text, piece);
        writer.Append(piece);
    };
    write(frame.head);
    if (holdsMotion) SimRobotMotionClass::WriteSrmClip(input.bytes, write);
    write(frame.tail);
    writer.Flush();
    return result;
}

const KindRow& Srm2BasKind() {
    static const KindRow row{
        .kind = ConvType::SimRobotToRoboBasic,
        .number = 5,
        .cliWord = "srm2bas",
        .cliSummary = "SimROBOT motion -> roboBASIC program",
        .cliExample = "servoloom-cli srm2bas step.srm -o -          # the program on standard output",
        .captionId = "SimRobotToRoboBasic",
        .inputType = "simrobot",
        .source = InputSource::File,
        .delivery = OutputDelivery::BesideInput,
        .naming = {".srm", ".bas", ""},
        .takesFolder = false,
        .takesOptions = false,
        .panel = kSimRobotToRoboBasicPanel,
        .convert = &ConvertSimRobotToRoboBasic,
    };
    return row;
}

}  // namespace servoloom
