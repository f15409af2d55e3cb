#include "ConversionCase.h"

#include "core/FileIo.h"
#include "core/Platform.h"
#include "simrobot/SimRobotMotionClass.h"

#include <stdexcept>

namespace servoloom::bench {

namespace {

// Answers the save chooser with a fixed file, as the command line does.
class FixedSavePlatform : public SilentPlatform {
public:
    explicit FixedSavePlatform(std::filesystem::path answer) : mAnswer(std::move(answer)) {}
    std::optional<std::filesystem::path> ChooseSaveFile(FileType, const std::string&) override { return mAnswer; }

private:
    std::filesystem::path mAnswer;
};

void ClipToSimRobot(const std::filesystem::path& input, const std::filesystem::path& outDir) {
    const std::optional<std::string> bytes = ReadFileBytes(input);
    if (!bytes) throw std::runtime_error("cannot read " + input.string());
    SimRobotMotionClass motion = SimRobotMotionClass::FromClipBytes(*bytes);
    const std::string text = motion.GetSimRobotMotionData();
    FixedSavePlatform platform(outDir / "clip-output.srm");
    ScopedPlatform scope(platform);
    if (motion.WriteAsSimRobot(text).empty()) throw std::runtime_error("conversion wrote nothing");
}

void SimRobotToClip(const std::filesystem::path& input, const std::filesystem::path& outDir) {
    SimRobotMotionClass motion = SimRobotMotionClass::FromFile(input);
    const std::string clip = motion.GetRoboBasicMotionData();
    if (clip.empty() || !WriteFileAtomic(outDir / "srm-output.txt", clip))
        throw std::runtime_error("conversion wrote nothing");
}

void SimRobotToProgram(const std::filesystem::path& input, const std::filesystem::path& outDir) {
    SimRobotMotionClass motion = SimRobotMotionClass::FromFile(input);
    const std::string clip = motion.GetRoboBasicMotionData();
    if (motion.WriteAsRoboBasic(input, clip, outDir / "srm-output.bas").empty())
        throw std::runtime_error("conversion wrote nothing");
}

}  // namespace

std::vector<ConversionCase> SimRobotCases() {
    return {
        ConversionCase{"kind3", "3 clip -> SimROBOT", InputFormat::RoboBasicClip, ClipToSimRobot},
        ConversionCase{"kind4", "4 SimROBOT -> clip", InputFormat::SimRobot, SimRobotToClip},
        ConversionCase{"kind5", "5 SimROBOT -> roboBASIC", InputFormat::SimRobot, SimRobotToProgram},
    };
}

}  // namespace servoloom::bench
