// Programming Simulator files: the simulator's script dialect, in the same
// .rsf files as roboScript (the script document in formats/rsf).

#include "formats/Format.h"
#include "formats/rsf/ScriptMotion.h"

#include "core/TranslationMarker.h"

namespace servoloom {

namespace {

FormatSign SimulatorSign(std::string_view bytes, std::string_view) {
    return HasSimulatorHeaders(bytes) ? FormatSign::HeaderLines : FormatSign::None;
}

}  // namespace

const FormatRow& ProgramSimulatorFormat() {
    static const FormatRow row{MotionFormat::ProgramSimulator, "ps", "Programming Simulator", "_ps.rsf",
                               {"roboscript", ".rsf", "text/x-roboscript",
                                QT_TRANSLATE_NOOP("servoloom::FileTypes", "roboScript・プログラミング・シミュレータのファイル"),
                                "text-x-script", "", "", StandardInput::Bytes},
                               nullptr, &ReadScriptMotion, &WriteSimulatorScript, &SimulatorSign};
    return row;
}

}  // namespace servoloom
