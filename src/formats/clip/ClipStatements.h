#pragma once

// Reading a roboBASIC motion clip a line at a time. Each line is tidied
// (MOVE24 as MOVE G24, blanks beside commas dropped, runs of blanks one
// blank), runs of MOVE G6 rows are joined into MOVE G24 poses, and a 0 in
// a pose keeps the channel's last known value. What comes out are the
// statements the frames are built from: whole poses, and SPEED and DELAY
// lines (and the odd MOVE G24 line without a comma) as text, each with the
// line it came from. Only the pose being joined and the last values are
// held, so a clip of any length reads in a little fixed memory.

#include "formats/srm/SimRobotFrameClass.h"
#include "formats/srm/SimRobotJoints.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace servoloom {

using ClipPose = std::array<std::int32_t, kServoCount>;

class ClipStatementReader {
public:
    // Called with each statement and the 1-based line of the clip it came
    // from (a joined run of group rows: its first row). A pose comes as
    // `pose` with every value filled in (0 where no value is known yet) and
    // an empty `text`; any other statement as `text` with no `pose`.
    using Take = std::function<void(const ClipPose* pose, std::string_view text, int sourceLine)>;

    explicit ClipStatementReader(Take take);

    // The clip's next line, UTF-8, without its line end.
    void Line(std::string_view line);
    // After the last line: hands on the pose still being joined.
    void Finish();

    // The pose just handed on as a statement: "MOVE G24," and its values,
    // a channel without a joint empty until the clip gives it a value.
    std::string PoseText() const;
    // Which channels the clip has given a value so far (a channel without a
    // joint has none until it does).
    const std::array<bool, kServoCount>& Known() const { return mKnown; }

private:
    static constexpr int kGroupCount = 4;
    static constexpr int kGroupSize = 6;

    void GroupStatement(std::string_view line);
    void EndRun();
    void EmitPending();
    void Emit(std::string_view statement, int sourceLine);
    void EmitPose(int sourceLine);

    Take mTake;
    int mLine = 0;
    // Joining runs of group rows.
    std::array<std::array<std::int32_t, kGroupSize>, kGroupCount> mRows;
    std::array<bool, kGroupCount> mSeen{};
    bool mPending = false;
    int mPendingLine = 0;  // the line that started the pending run
    // The last known values.
    ClipPose mLast;
    std::array<bool, kServoCount> mKnown;
    // Buffers reused from line to line.
    std::string mTidy;
    std::string mScratch;
};

// One statement of a clip as the reader gives it: SPEED sets `speed` for
// the moves that follow; a pose, MOVE G24 and DELAY make `frame` the step
// after `previous` and return true; anything else changes nothing.
bool ReadClipStatement(const ClipPose* pose, std::string_view text, int& speed, const SimRobotFrameClass& previous,
                       SimRobotFrameClass& frame);

// The frames of a clip from its statements, holding only the frame before
// rather than the motion. Starts at the standing frame at SPEED 3.
class ClipFrameBuilder {
public:
    // True when the statement made a frame, which Last() then holds.
    bool Statement(const ClipPose* pose, std::string_view text) {
        const int next = 1 - mLast;
        if (!ReadClipStatement(pose, text, mSpeed, mFrames[mLast], mFrames[next])) return false;
        mLast = next;
        return true;
    }
    const SimRobotFrameClass& Last() const { return mFrames[mLast]; }
    // The SPEED in force for the next move.
    int Speed() const { return mSpeed; }

private:
    SimRobotFrameClass mFrames[2];
    int mLast = 0;
    int mSpeed = 3;
};

}  // namespace servoloom
