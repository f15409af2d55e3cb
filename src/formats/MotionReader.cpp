// Reading any file into one motion: the table of formats tells the format
// by the strongest sign any row finds, and that row's reader reads it.

#include "formats/Format.h"
#include "formats/Labels.h"
#include "formats/NotAMotion.h"
#include "formats/Motion.h"

#include "core/Text.h"
#include "formats/FileNames.h"
#include "formats/clip/ClipMotion.h"
#include "formats/srm/SimRobotJoints.h"

#include <algorithm>

namespace servoloom {

// Keeps the strongest sign found. Since only a strictly greater sign replaces the best so far, the
// earlier row wins a tie, so the order of the table matters. Registered formats are asked only
// when no row with a sign function gave one.
MotionFormat DetectMotionFormat(std::string_view bytes, std::string_view fileName) {
    MotionFormat best = MotionFormat::Unknown;
    FormatSign strongest = FormatSign::None;
    for (const FormatRow& row : Formats()) {
        if (row.sign == nullptr) continue;
        const FormatSign sign = row.sign(bytes, fileName);
        if (sign > strongest) {
            strongest = sign;
            best = row.format;
        }
    }
    if (best != MotionFormat::Unknown) return best;
    return DetectRegisteredFormat(bytes, fileName);
}

Motion ReadMotion(std::string_view bytes, std::string_view fileName) {
    const std::string file(fileName);
    const MotionFormat format = DetectMotionFormat(bytes, fileName);
    // Must come before the IsNotAMotion test, which answers false for empty bytes. The format
    // stays Unknown even if the name chose one: an empty "walk.srm" gives Unknown, no frames and
    // one error.
    if (bytes.empty()) {
        Motion motion;
        motion.name = std::string(FileNameOnly(fileName));
        motion.diagnostics.push_back(Diagnostic{DiagCode::EmptyText, Severity::Error, file, 0, {}});
        return motion;
    }
    // Here too the detected format is dropped: a picture renamed to "walk.bas" is detected by its
    // name, yet comes back as Unknown.
    if (IsNotAMotion(bytes, fileName)) {
        Motion motion;
        motion.name = std::string(FileNameOnly(fileName));
        motion.diagnostics.push_back(Diagnostic{DiagCode::NotAMotion, Severity::Error, file, 0, {}});
        return motion;
    }
    // Bytes of no format are read as a clip, as the clip conversion would:
    // every line that is not placed says so.
    const FormatRow* row = FormatRowOf(format);
    Motion motion = row && row->read ? row->read(bytes, fileName) : ReadClipMotion(bytes, fileName);
    motion.format = format;
    motion.name = std::string(FileNameOnly(fileName));
    // The clip reader's own warnings cover the file name for these three, so a second label
    // warning here would repeat it.
    const bool clipWarnsOfName = format == MotionFormat::RoboBasicClip || format == MotionFormat::RoboBasicProgram ||
                                 format == MotionFormat::Unknown;
    if (row && row->sign && !clipWarnsOfName && !motion.name.empty()) {
        if (std::optional<Diagnostic> warning = LabelWarning(LabelOfFileName(motion.name))) {
            motion.diagnostics.push_back(*warning);
        }
    }
    // Stamps the name as passed in, path included, on the readers' diagnostics and the label
    // warning alike, so it has to follow the last push_back. motion.name holds only the file name
    // part.
    for (Diagnostic& d : motion.diagnostics) d.file = file;
    return motion;
}

// ---- names -------------------------------------------------------------

std::string_view FormatName(MotionFormat format) {
    const FormatRow* row = FormatRowOf(format);
    return row ? row->name : "unknown";
}

std::string_view FormatWord(MotionFormat format) {
    const FormatRow* row = FormatRowOf(format);
    return row ? row->word : "unknown";
}

std::string ChannelName(int channel) {
    for (const SimRobotJoint& joint : kSimRobotJoints) {
        if (joint.channel == channel) return std::string(joint.name);
    }
    // Keeps the letter and digit arithmetic below in range; a number outside 0..23 is returned as
    // plain digits.
    if (channel < 0 || channel >= kChannelCount) return std::to_string(channel);
    // Six channels to a group: for 23, 23 / 6 = 3 gives "D" and 23 % 6 = 5 gives "6", so "G6D-6".
    std::string name = "G6";
    name += static_cast<char>('A' + channel / 6);
    name += '-';
    name += static_cast<char>('1' + channel % 6);
    return name;
}

// Compares with what ChannelName returns, so the two stay inverse. A channel that has a joint is
// found by its joint name or number, not by a "G6A-1" form, and the number must match exactly:
// "05" gives -1.
int ChannelOfName(std::string_view name) {
    for (int c = 0; c < kChannelCount; ++c) {
        if (EqualsNoCase(name, ChannelName(c)) || name == std::to_string(c)) return c;
    }
    return -1;
}

}  // namespace servoloom
