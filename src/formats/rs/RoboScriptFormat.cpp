// roboScript files: the robot maker's script dialect, kept in .rsf files
// (the script document in formats/rsf reads and writes them).

#include "formats/Format.h"

#include "core/TranslationMarker.h"

namespace servoloom {

const FormatRow& RoboScriptFormat() {
    static const FormatRow row{MotionFormat::RoboScript, "rs", "roboScript", "_rs.rsf",
                               {"roboscript", ".rsf", "text/x-roboscript",
                                QT_TRANSLATE_NOOP("servoloom::FileTypes", "roboScript・プログラミング・シミュレータのファイル"),
                                "text-x-script", "", "", StandardInput::Text}};
    return row;
}

}  // namespace servoloom
