// A roboBASIC motion clip (bytes in any encoding, as the clipboard or a file
// gives them) read into a motion, and that motion written as .srm text into
// a chosen file and back as a clip.

#include "FuzzSupport.h"

#include "core/Platform.h"
#include "simrobot/SimRobotMotionClass.h"

namespace {

class SaveIntoScratch : public servoloom::SilentPlatform {
public:
    std::optional<std::filesystem::path> ChooseSaveFile(servoloom::FileType, const std::string&) override {
        return servoloom::fuzz::ScratchFolder::Get() / "clip.srm";
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace servoloom;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    SimRobotMotionClass motion = SimRobotMotionClass::FromClipBytes(bytes);
    fuzz::Require(!motion.mMotion.empty(), "a clip motion starts from the standing frame");
    const std::string srm = motion.GetSimRobotMotionData();
    fuzz::Require(!srm.empty(), "a clip motion writes at least one line");

    SaveIntoScratch platform;
    ScopedPlatform scope(platform);
    fuzz::Require(motion.WriteAsSimRobot(srm) == "clip.srm", "the .srm file is written");

    const std::string clip = motion.GetRoboBasicMotionData();
    // Reading a clip's own rewrite must not fault either.
    (void)SimRobotMotionClass::ArrangeRoboBasicData(clip);
    return 0;
}
