#pragma once

// A motion written as any format the program reads: roboScript, Programming
// Simulator, a roboBASIC clip or program, or a .srm file, as the Shift_JIS
// bytes of the file. The format writers of the program do the writing (the
// .srm frame line, the clip's SPEED / MOVE G24 / WAIT / DELAY steps, the
// roboBASIC program frame); this file only hands them the frames.
//
// What a motion holds is what is written: frames, times and servo values.
// Comments, labels, other statements and a .srm frame's body pose are not
// part of a motion, so they do not survive an export. Values are written as
// they are, in the motion's own motor directions: exporting does not invert
// motors (the conversion kinds do that).

#include "motion/Edits.h"
#include "formats/Format.h"
#include "formats/Motion.h"
#include "formats/srm/SimRobotMotionClass.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace servoloom {

// A format a motion can be written as: its row in the table of formats
// (`word` is the command line's name, `ending` how an output's name ends).
using ExportFormat = FormatRow;

// The five formats a motion can be written as, in that order.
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

// The pose a format's reader starts from before its first statement: every
// servo at 100 for scripts, the standing pose for clips and programs (and
// .srm files, for values they leave out).
std::array<std::int32_t, kChannelCount> StartPose(MotionFormat format);

// The motion as SimROBOT frames: values rounded to whole numbers, a value
// the motion leaves out carried from the channel's last value (from
// `startPose` before any). A first frame that is a format's starting pose
// (line 0) takes `startPose` itself: the target format starts from its own.
SimRobotMotionClass ToSimRobotMotion(const Motion& motion, const std::array<std::int32_t, kChannelCount>& startPose);

// The file's bytes, Shift_JIS, in the byte conventions of the format:
// - roboScript: "This is roboScript file" CR LF, "Do not edit this
//   contents !" ended by 00 00 03, the name comment line "'" + `outputName`,
//   then SPEED, MOVE24 (values right-aligned in five characters, each
//   followed by a comma) and DELAY lines, every line after the header ended
//   by CR;
// - Programming Simulator: its two header lines, then SPEED, "MOVE G24,"
//   (each value followed by a comma) and WAIT lines, all ended by CR LF;
// - clip: SPEED, MOVE G24 and WAIT, or DELAY, for every step, CR LF;
// - program: the clip inside the roboBASIC program frame with the SimROBOT
//   writer's direction and standard-pose rows; the label is `outputName`
//   without its first ".bas", the header quotes the motion's source name;
// - .srm: one frame line per frame, CR LF (the default body pose).
// Scripts, clips and programs start from StartPose: the first frame is
// reached by a move from it (at the time the first frame has), unless the
// first frame already is that pose or is a starting pose itself. Every later
// frame is a step from the one before: a move with the frame's own SPEED
// when that SPEED still takes the step's time (a motion exported to its own
// format keeps its SPEED values), otherwise with the SPEED of the writing
// formula of the timing model; a frame that does not move is a DELAY / WAIT
// of its interval in milliseconds (a DELAY 300 holds 9 frames and comes
// back as DELAY 273). Unknown gives the empty string.
std::string ExportMotion(const Motion& motion, MotionFormat to, std::string_view outputName);

}  // namespace servoloom
