#pragma once

// A motion written as any format the program reads: roboScript, Programming
// Simulator, a roboBASIC clip or program, or a .srm file, as the Shift_JIS
// bytes of the file. Each format's writer lives in its folder of formats and
// is reached through the table of formats; this file names the outputs and
// hands the motion to the writer.
//
// What a motion holds is what is written: frames, times and servo values.
// Comments, labels, other statements and a .srm frame's body pose are not
// part of a motion, so they do not survive an export. Values are written as
// they are, in the motion's own motor directions: exporting does not invert
// motors (the conversion kinds do that).

#include "motion/Edits.h"
#include "formats/Format.h"
#include "formats/Motion.h"
#include "formats/MotionSteps.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace servoloom {

// A format a motion can be written as: its row in the table of formats
// (`word` is the command line's name, `ending` how an output's name ends).
using ExportFormat = FormatRow;

// The formats a motion can be written as (the rows with a writer), in table order.
std::span<const ExportFormat> ExportFormats();
// The format of a command-line name, or nullptr.
const ExportFormat* FindExportFormat(std::string_view word);
// The row of a format, or nullptr for Unknown.
const ExportFormat* ExportFormatOf(MotionFormat format);

// The output's name for an input named `inputName` (no folder): the name
// without its last extension when that is .rsf, .srm, .bas or .txt (letter
// case ignored), then "_mirror", "_reverse" and "_x" with the time scale
// for the edits asked, then the format's ending. walk.rsf mirrored,
// reversed and slowed by 2 as .srm: walk_mirror_reverse_x2.srm.
std::string ExportName(std::string_view inputName, const MotionEdits& edits, MotionFormat to);

// The file's bytes, Shift_JIS, written by the format's own writer (its
// row's `write`) in the byte conventions of the format. Scripts, clips and
// programs start from StartPose: the first frame is reached by a move from
// it (at the time the first frame has), unless the first frame already is
// that pose or is a starting pose itself. Every later frame is a step from
// the one before: a move with the frame's own SPEED when that SPEED still
// takes the step's time (a motion exported to its own format keeps its
// SPEED values), otherwise with the SPEED of the writing formula of the
// timing model; a frame that does not move is a DELAY / WAIT of its
// interval in milliseconds. Unknown, or a format without a writer, gives
// the empty string.
std::string ExportMotion(const Motion& motion, MotionFormat to, std::string_view outputName);

}  // namespace servoloom
