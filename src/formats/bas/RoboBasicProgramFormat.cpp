// roboBASIC programs: a clip inside the program frame, kept in .bas files.

#include "formats/Format.h"

#include "core/TranslationMarker.h"

namespace servoloom {

const FormatRow& RoboBasicProgramFormat() {
    static const FormatRow row{MotionFormat::RoboBasicProgram, "bas", "roboBASIC program", ".bas",
                               {"robobasic", ".bas", "text/plain",
                                QT_TRANSLATE_NOOP("servoloom::FileTypes", "roboBASICのプログラム"),
                                "text-x-generic", "", "", StandardInput::Text}};
    return row;
}

}  // namespace servoloom
