/*
 * Checks how diagnostics become English text, through the wording table and the placeholder filler
 * behind it. Diagnostics are built from a code, then given a detail and a line, and the printed
 * sentence is compared with a literal. The first test goes through whole sentences, the second
 * walks the table by code number, and the third feeds the filler its own patterns. The first two
 * share kLastCode as the measure of completeness, so a new code needs both a table row and a
 * sentence here.
 */
#include "core/DiagnosticText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace servoloom {
namespace {

// Must name the last enumerator. The tests below take its value plus one as the number of codes,
// which holds only while the codes run from 0 without gaps; a code added after it would escape the
// checks until this is moved.
constexpr auto kLastCode = DiagCode::ProfileKeyRepeated;

Diagnostic Make(DiagCode code, std::string detail = {}, int line = 0) {
    Diagnostic d = MakeDiagnostic(code);
    d.detail = std::move(detail);
    d.line = line;
    return d;
}

struct EnglishCase {
    Diagnostic diagnostic;
    const char* text;  // what the command line prints after "servoloom-cli: PATH: "
};

// The command line's English for every code, with its detail and without,
// as scripts and tests have read it so far.
TEST(DiagnosticText, EveryCodeHasItsEnglish) {
    // The output path and the kind's name are not part of a diagnostic and are handed over
    // separately. CannotWrite, for example, carries only the system's reason, and the path in its
    // sentence comes from here.
    DiagnosticPlaces places;
    places.target = "/w/walk_QW7.rsf";
    places.kind = "clip2srm";
    // Some details pack two values around a slash: "5/6" prints as 5 values where there are 6
    // channels, and "max-speed/2" as the key and the line it was first given on. The texts are
    // read by scripts, so changing one here changes what users' scripts see.
    const EnglishCase cases[] = {
        {Make(DiagCode::NotRoboScript), "not a roboScript script"},
        {Make(DiagCode::NotProgramSimulator), "not a Programming Simulator script"},
        {Make(DiagCode::NotScript), "neither a roboScript nor a Programming Simulator script"},
        {Make(DiagCode::EmptyText), "nothing to convert: the text is empty"},
        {Make(DiagCode::CannotRead, "Permission denied"), "cannot be read: Permission denied"},
        {Make(DiagCode::CannotRead), "cannot be read"},
        {Make(DiagCode::NotRegularFile), "not a regular file (only regular files are read)"},
        {Make(DiagCode::InputTooLarge, "200"), "larger than the input size limit of 200 bytes (see --max-input-size)"},
        {Make(DiagCode::OutOfMemory), "does not fit in memory"},
        {Make(DiagCode::NoSuchInput), "no such file or folder"},
        {Make(DiagCode::NotSimRobotName), "warning: not a SimROBOT motion: the name lacks \".srm\""},
        {Make(DiagCode::EmptyClipboard), "no text to read"},
        {Make(DiagCode::CannotWrite, "No space left on device"),
         "not converted: /w/walk_QW7.rsf cannot be written: No space left on device"},
        {Make(DiagCode::TargetIsInput, "/w/walk_QW7.rsf"),
         "not converted: its output /w/walk_QW7.rsf is an input of this run and is never overwritten"},
        {Make(DiagCode::OutputCollision, "/w/walk.RSF"),
         "not converted: its output /w/walk_QW7.rsf is already the output of /w/walk.RSF"},
        {Make(DiagCode::TargetNotRegularFile), "not converted: /w/walk_QW7.rsf is not a regular file and is never replaced"},
        {Make(DiagCode::TargetReadOnly), "not converted: /w/walk_QW7.rsf is read-only and is not replaced"},
        {Make(DiagCode::NoTarget), "no destination for the output: give -o FILE or -o -"},
        {Make(DiagCode::FolderUnreadable, "Permission denied"), "the folder cannot be listed: Permission denied"},
        {Make(DiagCode::FolderEmpty), "warning: no entry whose name contains \".rsf\": nothing to convert"},
        {Make(DiagCode::FolderNotForKind), "not converted: clip2srm does not convert the scripts of a folder"},
        {Make(DiagCode::EarlierOutput), "warning: named as an output of clip2srm, which does not convert its own outputs again"},
        {Make(DiagCode::Cancelled), "not converted: the run was stopped"},
        {Make(DiagCode::SpeedFromVariable, "spd", 3),
         "line 3: warning: SPEED given by a variable (spd) is read as 0, the slowest speed"},
        {Make(DiagCode::SpeedFromVariable), "warning: SPEED given by a variable is read as 0, the slowest speed"},
        {Make(DiagCode::MoveValueCount, "5/6", 4),
         "line 4: warning: MOVE row with 5 values where it has 6 channels: every later channel may be shifted"},
        {Make(DiagCode::MoveValueCount),
         "warning: MOVE row with another number of values than channels: every later channel may be shifted"},
        {Make(DiagCode::ControlFlowIgnored, "GOSUB", 5),
         "line 5: warning: GOSUB: GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order"},
        {Make(DiagCode::DelayBelowOneFrame, "20", 6), "line 6: warning: DELAY 20 is shorter than one frame and vanishes"},
        {Make(DiagCode::DelayBelowOneFrame), "warning: a DELAY shorter than one frame vanishes"},
        {Make(DiagCode::SpeedAboveFifteen, "20", 7), "line 7: warning: SPEED 20 is above 15"},
        {Make(DiagCode::NameNotALabel, "1walk/motion1walk"),
         "warning: the file name makes the roboBASIC label \"1walk\", which is no valid label (a letter, then "
         "letters, digits and _): it is written as \"motion1walk\""},
        {Make(DiagCode::NameNotALabel),
         "warning: the file name makes no valid roboBASIC label (a letter, then letters, digits and _)"},
        {Make(DiagCode::StatementNotPlaced, "IF", 8), "line 8: warning: \"IF\" is not part of the motion: it is skipped"},
        {Make(DiagCode::NotAMotion), "not a motion: no script, roboBASIC or .srm statement in it"},
        {Make(DiagCode::ProfileLineMalformed, "range.LKnee", 2),
         "line 2: warning: profile line not understood (range.LKnee): it is ignored"},
        {Make(DiagCode::ProfileKeyUnknown, "colour", 4), "line 4: warning: unknown profile key \"colour\": it is ignored"},
        {Make(DiagCode::ProfileKeyRepeated, "max-speed/2", 5),
         "line 5: warning: profile key \"max-speed\" is given again (first on line 2): the later value is used"},
    };
    // A set, because several codes appear twice, with and without a detail, and must count once.
    std::set<DiagCode> covered;
    for (const EnglishCase& c : cases) {
        EXPECT_EQ(DiagnosticEnglish(c.diagnostic, places), c.text);
        covered.insert(c.diagnostic.code);
    }
    // A code left out of the cases makes the set smaller than the number of codes, so a forgotten
    // sentence fails here even though each listed case passes.
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(kLastCode) + 1) << "a code without a case";
}

// The table serves every code, and its severity is what a diagnostic made
// from the code alone carries.
TEST(DiagnosticText, EveryCodeHasOneRow) {
    for (int i = 0; i <= static_cast<int>(kLastCode); ++i) {
        const auto code = static_cast<DiagCode>(i);
        const DiagnosticWording& row = WordingOf(code);
        // Catches a row that sits in the wrong place or is found under another code's number.
        EXPECT_EQ(row.code, code);
        EXPECT_NE(row.text, nullptr);
        EXPECT_EQ(MakeDiagnostic(code).severity, row.severity);
    }
    // The loop has found a row for each code, so an equal size leaves no room for duplicate or
    // leftover rows.
    EXPECT_EQ(DiagnosticWordings().size(), static_cast<std::size_t>(kLastCode) + 1);
}

// What a value holds is printed as it is: braces in a file name or a line
// are not placeholders, and a wording's unknown braces stay.
TEST(DiagnosticText, ValuesAreNeverReadAsPlaceholders) {
    // The detail itself looks like two placeholders. If the filler scanned its own output again,
    // {line} inside the detail would turn into 9.
    Diagnostic d = Make(DiagCode::StatementNotPlaced, "{line}{detail}", 9);
    d.file = "/w/{x}.bas";
    // The unknown name and the unclosed brace at the end must both come through unchanged.
    EXPECT_EQ(FillDiagnosticText("{detail} at {file}:{line} {unknown} {", d), "{line}{detail} at /w/{x}.bas:9 {unknown} {");
    // The -name form keeps just the last path component of the detail.
    EXPECT_EQ(FillDiagnosticText("{detail-name}", Make(DiagCode::TargetIsInput, "/w/sub/a_QW7.rsf")), "a_QW7.rsf");
    EXPECT_EQ(FillDiagnosticText("{found}|{expected}", Make(DiagCode::MoveValueCount, "25/24")), "25|24");
    // Without a slash the whole detail counts as the found value and the expected one is empty, so
    // "7" gives "7|".
    EXPECT_EQ(FillDiagnosticText("{found}|{expected}", Make(DiagCode::MoveValueCount, "7")), "7|");
}

}  // namespace
}  // namespace servoloom
