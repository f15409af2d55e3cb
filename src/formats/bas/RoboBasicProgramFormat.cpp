// roboBASIC programs: a clip inside the program frame, kept in .bas files.

#include "formats/Format.h"

namespace servoloom {

const FormatRow& RoboBasicProgramFormat() {
    static const FormatRow row{MotionFormat::RoboBasicProgram, "bas", "roboBASIC program", ".bas",
                               {"robobasic", ".bas", "text/plain", "roboBASICのプログラム", "text-x-generic", "", ""}};
    return row;
}

}  // namespace servoloom
