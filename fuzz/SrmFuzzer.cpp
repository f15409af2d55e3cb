// A .srm file read into a motion and written every way it can be: as .srm
// text, as a roboBASIC clip (srm2clip) and as a roboBASIC program (srm2bas).

#include "kinds/Kinds.h"
#include "FuzzSupport.h"

#include "core/Conversion.h"
#include "core/Text.h"
#include "formats/srm/SimRobotMotionClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace servoloom;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    SimRobotMotionClass motion = SimRobotMotionClass::FromSrmBytes(bytes);
    std::size_t lines = 0;
    // Empty pieces are not counted, so blank lines and a final line end add no frame: "a", a blank
    // line and "b" count as 2.
    for (std::string_view line : Split(NormalizeLineEnds(bytes, kCRLF), kCRLF)) lines += line.empty() ? 0 : 1;
    fuzz::Require(motion.mMotion.size() == lines, "one frame per non-empty line");

    const std::string srm = motion.GetSimRobotMotionData();
    // Split keeps the empty piece after the last CR LF, so two frames give three pieces and an
    // empty motion still gives one.
    fuzz::Require(Split(srm, kCRLF).size() == motion.mMotion.size() + 1, "one written line per frame");

    const std::string clip = motion.GetRoboBasicMotionData();
    // Checked one way only: 0 or 1 frames must give an empty clip, but a longer motion may give an
    // empty one too.
    fuzz::Require(motion.mMotion.size() >= 2 || clip.empty(), "a motion of one frame gives no clip");

    ConversionInput input;
    input.bytes = bytes;
    input.sourceName = "motion.srm";
    // This path starts again from the raw bytes, so its output must match the clip built directly
    // from the class above.
    const CollectedConversion toClip = ConvertToString(ConvertSimRobotToRoboBasicClip, input, ConvOptions{});
    fuzz::Require(toClip.ok() && toClip.diagnostics.empty(), "a .srm file always gives a clip");
    fuzz::Require(toClip.output == clip, "srm2clip writes the motion's clip");
    const CollectedConversion program = ConvertToString(ConvertSimRobotToRoboBasic, input, ConvOptions{});
    fuzz::Require(program.ok() && program.diagnostics.empty(), "a .srm file always gives a program");
    fuzz::Require(program.output.starts_with("'Convert \"motion.srm\" with Servoloom\r\n"), "the header names it");
    // The leading line end makes the label start a line. An empty clip leaves one blank line
    // between the label and RETURN.
    fuzz::Require(program.output.find("\r\nmotion:\r\n" + clip + "\r\nRETURN\r\n") != std::string::npos,
                  "the program holds the clip under its label");
    return 0;
}
