// roboBASIC programs: a clip inside the program frame, kept in .bas files.

#include "formats/Format.h"
#include "formats/bas/RoboBasicProgramMotion.h"
#include "formats/FileNames.h"

#include "core/TranslationMarker.h"

namespace servoloom {

namespace {

// The name is tried first, so a .bas file without any GOSUB still counts as a program and its
// lines are not scanned. Under other names only a GOSUB statement gives a sign; a label alone does
// not.
FormatSign ProgramSign(std::string_view bytes, std::string_view fileName) {
    if (NameEndsWith(fileName, ".bas")) return FormatSign::FileName;
    return CallsRoutines(bytes) ? FormatSign::Calls : FormatSign::None;
}

}  // namespace

// The row is built on the first call and lives until the program ends, so references to it stay
// valid.
const FormatRow& RoboBasicProgramFormat() {
    static const FormatRow row{MotionFormat::RoboBasicProgram, "bas", "roboBASIC program", ".bas",
                               {"robobasic", ".bas", "text/plain",
                                QT_TRANSLATE_NOOP("servoloom::FileTypes", "roboBASICのプログラム"),
                                "text-x-generic", "", "", StandardInput::Bytes},
                               nullptr, &ReadProgramMotion, &WriteProgram, &ProgramSign};
    return row;
}

}  // namespace servoloom
