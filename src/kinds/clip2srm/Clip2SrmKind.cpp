// Kind 3, "clip2srm". A roboBASIC clip from the clipboard to a .srm motion the user saves.

#include "core/KindRow.h"
#include "formats/Motion.h"
#include "formats/clip/ClipEncoding.h"
#include "formats/clip/ClipStatements.h"
#include "formats/srm/SimRobotMotionClass.h"
#include "kinds/Kinds.h"
#include "kinds/SimRobotKinds.h"
#include "kinds/clip2srm/Clip2Srm.h"

namespace servoloom {

namespace {

// The settings panel, in the order the window applies it. The kinds 3, 4
// and 5 take no options: the panel is greyed out as it first appears
// (kind 0's texts and switches, no check boxes, no MOVE style), never
// showing the options of the kind chosen before. Its input is the clipboard's text.
constexpr PanelStates kClipToSimRobotPanel{
    Setting::Off,        CheckBoxUse::Hidden, false, Setting::On, Setting::Off, Setting::Off,
    CheckBoxUse::Hidden, Setting::Off,        MotorTexts::Inversion, Setting::Off, Setting::Off, 0,
};

}  // namespace

ConversionResult ConvertRoboBasicClipToSimRobotInBlocks(const ConversionInput& input, const ConvOptions&,
                                                        std::size_t blockBytes, OutputSink& sink) {
    ConversionResult result;
    NameOutput(input, "", ".srm");
    // The clip is read a block of lines at a time and each frame's line
    // written as it is made: only the frame before is held, never the text.
    // A clip's frame lines are seven-bit ASCII (numbers and the base name
    // "Body"), which Shift_JIS writes as it is: they go to the sink
    // unchanged, a block at a time, without a check of every byte.
    std::string output;
    ClipFrameBuilder frames;
    SimRobotLineWriter lines;
    const auto writeFrame = [&] {
        lines.Append(frames.Last(), output);
        if (output.size() < sink.BlockSize()) return;
        sink.Write(output);
        output.clear();
    };
    writeFrame();  // the standing frame
    ClipStatementReader reader([&](const ClipPose* pose, std::string_view statement, int) {
        if (frames.Statement(pose, statement)) writeFrame();
    });
    int linesBefore = 0;
    ForEachClipBlock(input.bytes, input.isText, blockBytes, [&](std::string_view text, bool last) {
        // Every block but the last ends with a line end, which does not
        // start another line there.
        if (!last) text.remove_suffix(text.ends_with(kCRLF) ? 2 : 1);
        // What the reader does silently to programs people wrote (a SPEED
        // from a variable, a short row, GOSUB, ...) is reported; the bytes
        // stay as they are.
        for (Diagnostic& d : RoboBasicClipWarnings(text, {})) {
            d.file = input.sourceName;
            d.line += linesBefore;
            result.diagnostics.push_back(std::move(d));
        }
        ForEachLine(text, [&](std::string_view line) {
            reader.Line(line);
            ++linesBefore;
        });
    });
    reader.Finish();
    sink.Write(output);
    // The name is judged once, after every line.
    for (Diagnostic& d : RoboBasicClipWarnings({}, input.sourceName)) result.diagnostics.push_back(std::move(d));
    return result;
}

ConversionResult ConvertRoboBasicClipToSimRobot(const ConversionInput& input, const ConvOptions& options,
                                                OutputSink& sink) {
    return ConvertRoboBasicClipToSimRobotInBlocks(input, options, kClipBlockBytes, sink);
}

const KindRow& Clip2SrmKind() {
    static const KindRow row{
        .kind = ConvType::RoboBasicClipToSimRobot,
        .number = 3,
        .cliWord = "clip2srm",
        .cliSummary = "roboBASIC motion clip -> SimROBOT motion",
        .cliExample = "servoloom-cli clip2srm wave_clip.txt -o wave.srm",
        .captionId = "RoboBasicClipToSimRobot",
        .inputType = "text",
        .source = InputSource::Clipboard,
        .delivery = OutputDelivery::SaveChooser,
        .naming = {"", ".srm", "Untitled.srm"},
        .takesFolder = false,
        .takesOptions = false,
        .panel = kClipToSimRobotPanel,
        .convert = &ConvertRoboBasicClipToSimRobot,
    };
    return row;
}

}  // namespace servoloom
