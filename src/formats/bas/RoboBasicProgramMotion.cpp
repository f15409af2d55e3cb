/*
 * Treats a program as a clip with a frame around it: reading hands the whole file to the clip
 * reader, and writing wraps the steps from ClipSteps in the fixed program text. CallsRoutines is
 * the test by contents that tells a program from a plain clip.
 */
#include "formats/bas/RoboBasicProgramMotion.h"

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "formats/MotionStatements.h"
#include "formats/MotionSteps.h"
#include "formats/bas/RoboBasicProgram.h"
#include "formats/clip/ClipMotion.h"

namespace servoloom {

using motion_detail::ReadStatement;
using motion_detail::Statement;
using motion_detail::StatementKind;

bool CallsRoutines(std::string_view bytes) {
    bool calls = false;
    ForEachLine(bytes, [&](std::string_view line) {
        // Once a GOSUB is found, the remaining lines are passed over without being parsed.
        if (calls) return;
        const Statement statement = ReadStatement(line);
        calls = statement.kind == StatementKind::ControlFlow && EqualsNoCase(statement.word, "GOSUB");
    });
    return calls;
}

Motion ReadProgramMotion(std::string_view bytes, std::string_view fileName) { return ReadClipMotion(bytes, fileName); }

std::string WriteProgram(const Motion& motion, std::string_view outputName) {
    // The label comes from the output name, while the title comment prefers the motion's own name:
    // "walk.bas" is called as "walk".
    const std::string label = RemoveFirstNoCase(outputName, ".bas");
    const std::string_view source = motion.name.empty() ? outputName : std::string_view(motion.name);
    const std::string program = MakeRoboBasicProgram(source, kSimRobotDirectionRows, kSimRobotStandardPoseRows, label,
                                                     ClipSteps(motion, MotionFormat::RoboBasicProgram));
    return Utf8ToSjis(NormalizeLineEnds(program, kCRLF));
}

}  // namespace servoloom
