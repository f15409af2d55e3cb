#pragma once

// A SimROBOT motion: an ordered list of key frames. It is read from .srm
// bytes or from a roboBASIC motion clip, and rendered as .srm text, as a
// roboBASIC motion clip or as a complete roboBASIC program. It touches no
// file: the job reads and writes them.

#include "formats/srm/SimRobotFrameClass.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom {

class SimRobotMotionClass {
public:
    // No frames, SPEED 3 in force.
    SimRobotMotionClass();

    // The frames of .srm bytes: one frame per non-empty line, any line end.
    static SimRobotMotionClass FromSrmBytes(std::string_view bytes);
    // The roboBASIC clip of .srm bytes, as FromSrmBytes(bytes)
    // .GetRoboBasicMotionData() gives it, read a frame at a time and handed
    // to `write` a frame's statements at a time.
    static void WriteSrmClip(std::string_view bytes, const std::function<void(std::string_view)>& write);
    // Text form: the motion of a roboBASIC clip, UTF-8 text. Always holds at
    // least the standing frame it starts from.
    static SimRobotMotionClass FromText(std::string_view clipText);
    // Text form for clip bytes of unknown encoding (a file, standard input):
    // the encoding is guessed first.
    static SimRobotMotionClass FromClipBytes(std::string_view bytes);

    // The motion as a roboBASIC clip: the statements that move each frame's
    // predecessor to it, from the second frame on. Sets the frames' mMaxAngle.
    std::string GetRoboBasicMotionData();
    // Appends one frame per non-empty CR LF separated line of .srm text.
    void SetSimRobotMotionData(std::string_view text);
    // Appends the standing frame, then one frame per MOVE G24 or DELAY line of
    // a clip rewritten by ArrangeRoboBasicData; SPEED lines set mSpeed.
    void SetRoboBasicMotionData(std::string_view text);
    // The .srm text of every frame; empty for a motion without frames.
    std::string GetSimRobotMotionData() const;

    // The clip rewritten as MOVE G24 (all 24 values), SPEED and DELAY lines.
    static std::string ArrangeRoboBasicData(std::string_view text);
    // The same, telling for each line of the result the 1-based line of
    // `text` it came from (a joined run of group rows: its first row).
    static std::string ArrangeRoboBasicData(std::string_view text, std::vector<int>* sourceLines);
    // ",v1,v2,v3,v4,v5,v6" from the comma-separated values of a group row.
    static std::string ArrangeMoveData(std::string_view text);
    // Clip bytes in a guessed Japanese encoding as UTF-8.
    static std::string ToUTF8(std::string_view text);

    // The complete roboBASIC program of `clip` (UTF-8) for a motion read
    // from the file named `sourceName`: the header quotes that name, the
    // label is the name without its first ".srm" (letter case ignored).
    static std::string MakeRoboBasicProgram(std::string_view sourceName, std::string_view clip);

    std::vector<SimRobotFrameClass> mMotion;
    int mSpeed = 3;
};

}  // namespace servoloom
