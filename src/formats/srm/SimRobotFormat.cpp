// SimROBOT motions: one frame line a frame, kept in .srm files.

#include "formats/Format.h"
#include "formats/FileNames.h"
#include "formats/srm/SimRobotMotion.h"

namespace servoloom {

namespace {

FormatSign SimRobotSign(std::string_view bytes, std::string_view fileName) {
    if (NameEndsWith(fileName, ".srm")) return FormatSign::FileName;
    return StartsWithFrameLine(bytes) ? FormatSign::FrameLines : FormatSign::None;
}

}  // namespace

const FormatRow& SimRobotFormat() {
    static const FormatRow row{MotionFormat::SimRobot, "srm", "SimROBOT", ".srm",
                               {"simrobot", ".srm", "text/x-simrobot-motion", "SimROBOTのモーションファイル", "text-x-generic", "", ""},
                               nullptr, &ReadSimRobotMotion, &WriteSimRobot, &SimRobotSign};
    return row;
}

}  // namespace servoloom
