// SimROBOT motions: one frame line a frame, kept in .srm files.

#include "formats/Format.h"

namespace servoloom {

const FormatRow& SimRobotFormat() {
    static const FormatRow row{MotionFormat::SimRobot, "srm", "SimROBOT", ".srm",
                               {"simrobot", ".srm", "text/x-simrobot-motion", "SimROBOTのモーションファイル", "text-x-generic", "", ""}};
    return row;
}

}  // namespace servoloom
