// The three SimROBOT kinds as conversions: bytes in, Shift_JIS bytes (to
// a sink, as they are made) and diagnostics out.

#include "core/Text.h"
#include "motion/Motion.h"
#include "robobasic/RoboBasicProgram.h"
#include "simrobot/ClipEncoding.h"
#include "simrobot/ClipStatements.h"
#include "simrobot/CrLfLineEnds.h"
#include "simrobot/SimRobotConversions.h"
#include "simrobot/SimRobotMotionClass.h"

namespace servoloom {

namespace {

std::string NameOutput(const ConversionInput& input, std::string_view stripped, std::string_view suffix) {
    if (input.nameTarget) return input.nameTarget(suffix);
    return RemoveFirstNoCase(input.sourceName, stripped) + std::string(suffix);
}

// Without ".srm" in its name a file holds no motion (the window and the
// command line have always read it so); an input without a name is read
// for what it holds.
bool HoldsSrmMotion(const ConversionInput& input, std::vector<Diagnostic>& diagnostics) {
    if (input.sourceName.empty() || ContainsNoCase(input.sourceName, ".srm")) return true;
    diagnostics.push_back(MakeDiagnostic(DiagCode::NotSimRobotName, Severity::Warning));
    return false;
}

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

ConversionResult ConvertSimRobotToRoboBasic(const ConversionInput& input, const ConvOptions&, OutputSink& sink) {
    ConversionResult result;
    const std::string outputName = NameOutput(input, ".srm", ".bas");
    const bool holdsMotion = HoldsSrmMotion(input, result.diagnostics);
    // The label comes from the source's name; input without a name takes
    // the output's.
    std::string sourceName = input.sourceName;
    if (sourceName.empty()) sourceName = RemoveFirstNoCase(outputName, ".bas") + ".srm";
    const std::string label = RemoveFirstNoCase(sourceName, ".srm");
    if (label.empty()) result.diagnostics.push_back(MakeDiagnostic(DiagCode::NameNotALabel, Severity::Warning));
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

}  // namespace servoloom
