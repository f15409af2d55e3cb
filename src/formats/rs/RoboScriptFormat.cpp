// roboScript files: the robot maker's script dialect, kept in .rsf files
// (the script document in formats/rsf reads and writes them).

#include "formats/Format.h"
#include "formats/rsf/ScriptMotion.h"

#include "core/TranslationMarker.h"

namespace servoloom {

namespace {

FormatSign RoboScriptSign(std::string_view bytes, std::string_view) {
    return HasRoboScriptHeaders(bytes) ? FormatSign::HeaderLines : FormatSign::None;
}

}  // namespace

const FormatRow& RoboScriptFormat() {
    static const FormatRow row{MotionFormat::RoboScript, "rs", "roboScript", "_rs.rsf",
                               {"roboscript", ".rsf", "text/x-roboscript",
                                QT_TRANSLATE_NOOP("servoloom::FileTypes", "roboScript・プログラミング・シミュレータのファイル"),
                                "text-x-script", "", "", StandardInput::Bytes},
                               nullptr, &ReadScriptMotion, &WriteRoboScript, &RoboScriptSign};
    return row;
}

}  // namespace servoloom
