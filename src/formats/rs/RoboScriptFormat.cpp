// roboScript files: the robot maker's script dialect, kept in .rsf files
// (the script document in formats/rsf reads and writes them).

#include "formats/Format.h"

namespace servoloom {

const FormatRow& RoboScriptFormat() {
    static const FormatRow row{MotionFormat::RoboScript, "rs", "roboScript", "_rs.rsf",
                               {"roboscript", ".rsf", "text/x-roboscript", "roboScript・プログラミング・シミュレータのファイル", "text-x-script", "", ""}};
    return row;
}

}  // namespace servoloom
