/*
 * Converts clip bytes to a motion and back, and detects clip statements in raw bytes. Reading
 * decodes the bytes to UTF-8, then passes each line to a statement reader that joins group rows
 * into poses, from which a frame builder makes timed frames. Frames and warnings come from the
 * same decoded text, so they count the same lines.
 */
#include "formats/clip/ClipMotion.h"

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "formats/MotionStatements.h"
#include "formats/MotionSteps.h"
#include "formats/clip/ClipEncoding.h"
#include "formats/clip/ClipStatements.h"

namespace servoloom {

using motion_detail::ReadStatement;
using motion_detail::Statement;
using motion_detail::StatementKind;

bool HasClipStatements(std::string_view bytes) {
    bool statements = false;
    ForEachLine(bytes, [&](std::string_view line) {
        if (statements) return;
        const StatementKind kind = ReadStatement(line).kind;
        statements = kind == StatementKind::Move || kind == StatementKind::Speed || kind == StatementKind::Pause;
    });
    return statements;
}

Motion ReadClipMotion(std::string_view bytes, std::string_view fileName) {
    Motion motion;
    const std::string text = DecodeClipText(bytes);
    ClipFrameBuilder builder;
    MotionFrame start;
    for (int c = 0; c < kChannelCount; ++c) start.values[c] = builder.Last().mMotor[c];
    motion.frames.push_back(start);

    // The callback asks the reader what is known, yet the reader is built from the callback, so
    // this is set before the first line.
    ClipStatementReader* reader = nullptr;
    ClipStatementReader statements([&](const ClipPose* pose, std::string_view statement, int sourceLine) {
        const int speed = builder.Speed();
        if (!builder.Statement(pose, statement)) return;
        const bool move = pose != nullptr || ContainsNoCase(statement, "MOVE G24");
        // A DELAY keeps the previous frame's values, empty ones included.
        MotionFrame frame = motion.frames.back();
        frame.time = builder.Last().mFrame;
        frame.line = sourceLine;
        frame.speed = move ? speed : 0;
        if (move) {
            for (int c = 0; c < kChannelCount; ++c) {
                // Channel 5 starts unknown, so it stays empty until a row gives it a nonzero
                // value.
                const bool given = pose != nullptr && reader->Known()[c];
                frame.values[c] = given ? std::optional<double>(builder.Last().mMotor[c]) : std::nullopt;
            }
        }
        motion.frames.push_back(frame);
    });
    reader = &statements;
    ForEachLine(text, [&](std::string_view line) { statements.Line(line); });
    // Without this, group rows ending the clip would lose their last pose.
    statements.Finish();

    motion.diagnostics = RoboBasicClipWarnings(text, fileName);
    return motion;
}

std::string WriteClip(const Motion& motion, std::string_view) {
    return Utf8ToSjis(ClipSteps(motion, MotionFormat::RoboBasicClip));
}

}  // namespace servoloom
