// A roboBASIC motion clip (bytes in any encoding, as the clipboard or a file
// gives them) read into a motion, converted to .srm text (clip2srm) and the
// motion written back as a clip.

#include "kinds/Kinds.h"
#include "FuzzSupport.h"

#include "core/Conversion.h"
#include "formats/srm/SimRobotMotionClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace servoloom;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    SimRobotMotionClass motion = SimRobotMotionClass::FromClipBytes(bytes);
    fuzz::Require(!motion.mMotion.empty(), "a clip motion starts from the standing frame");
    const std::string srm = motion.GetSimRobotMotionData();
    fuzz::Require(!srm.empty(), "a clip motion writes at least one line");

    ConversionInput input;
    input.bytes = bytes;
    const CollectedConversion result = ConvertToString(ConvertRoboBasicClipToSimRobot, input, ConvOptions{});
    fuzz::Require(result.ok(), "a clip always converts, with warnings at most");
    fuzz::Require(result.output == srm, "clip2srm writes the motion's .srm text");

    const std::string clip = motion.GetRoboBasicMotionData();
    // Reading a clip's own rewrite must not fault either.
    (void)SimRobotMotionClass::ArrangeRoboBasicData(clip);
    return 0;
}
