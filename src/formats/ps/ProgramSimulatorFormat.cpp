// Programming Simulator files: the simulator's script dialect, in the same
// .rsf files as roboScript (the script document in formats/rsf).

#include "formats/Format.h"

#include "core/TranslationMarker.h"

namespace servoloom {

const FormatRow& ProgramSimulatorFormat() {
    static const FormatRow row{MotionFormat::ProgramSimulator, "ps", "Programming Simulator", "_ps.rsf",
                               {"roboscript", ".rsf", "text/x-roboscript",
                                QT_TRANSLATE_NOOP("servoloom::FileTypes", "roboScript・プログラミング・シミュレータのファイル"),
                                "text-x-script", "", "", StandardInput::Text}};
    return row;
}

}  // namespace servoloom
