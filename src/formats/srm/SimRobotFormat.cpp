// SimROBOT motions: one frame line a frame, kept in .srm files.

#include "formats/Format.h"
#include "formats/FileNames.h"
#include "formats/srm/SimRobotMotion.h"

#include "core/TranslationMarker.h"

namespace servoloom {

namespace {

// The name is tested first, so an empty or malformed file ending in .srm still gets FileName; the
// bytes only decide for other names.
FormatSign SimRobotSign(std::string_view bytes, std::string_view fileName) {
    if (NameEndsWith(fileName, ".srm")) return FormatSign::FileName;
    return StartsWithFrameLine(bytes) ? FormatSign::FrameLines : FormatSign::None;
}

}  // namespace

const FormatRow& SimRobotFormat() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const FormatRow row{MotionFormat::SimRobot, "srm", "SimROBOT", ".srm",
                               {"simrobot", ".srm", "text/x-simrobot-motion",
                                QT_TRANSLATE_NOOP("servoloom::FileTypes", "SimROBOTのモーションファイル"),
                                "text-x-generic", "", "", StandardInput::Refused},
                               nullptr, &ReadSimRobotMotion, &WriteSimRobot, &SimRobotSign};
    return row;
}

}  // namespace servoloom
