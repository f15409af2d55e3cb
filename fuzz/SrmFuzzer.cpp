// A .srm file read into a motion and written every way it can be: as .srm
// text, as a roboBASIC clip and as a roboBASIC program file.

#include "FuzzSupport.h"

#include "core/Text.h"
#include "simrobot/SimRobotMotionClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace servoloom;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path& folder = fuzz::ScratchFolder::Get();
    const std::filesystem::path source = folder / "motion.srm";

    SimRobotMotionClass motion = SimRobotMotionClass::FromFileBytes(source, bytes);
    std::size_t lines = 0;
    for (std::string_view line : Split(NormalizeLineEnds(bytes, kCRLF), kCRLF)) lines += line.empty() ? 0 : 1;
    fuzz::Require(motion.mMotion.size() == lines, "one frame per non-empty line");

    const std::string srm = motion.GetSimRobotMotionData();
    fuzz::Require(Split(srm, kCRLF).size() == motion.mMotion.size() + 1, "one written line per frame");

    const std::string clip = motion.GetRoboBasicMotionData();
    fuzz::Require(motion.mMotion.size() >= 2 || clip.empty(), "a motion of one frame gives no clip");
    const std::string name = motion.WriteAsRoboBasic(source, clip, folder / "motion.bas");
    fuzz::Require(name == "motion.bas", "the program is written");
    return 0;
}
