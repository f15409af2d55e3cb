// SimROBOT motions: one frame line a frame, kept in .srm files.

#include "formats/Format.h"

#include "core/TranslationMarker.h"

namespace servoloom {

const FormatRow& SimRobotFormat() {
    static const FormatRow row{MotionFormat::SimRobot, "srm", "SimROBOT", ".srm",
                               {"simrobot", ".srm", "text/x-simrobot-motion",
                                QT_TRANSLATE_NOOP("servoloom::FileTypes", "SimROBOTのモーションファイル"),
                                "text-x-generic", "", "", StandardInput::Refused}};
    return row;
}

}  // namespace servoloom
