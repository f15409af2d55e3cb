// roboBASIC clips: SPEED, MOVE and DELAY statements as plain text, which
// roboBASIC's editor copies and pastes (its files carry TEXT/R*ch).

#include "formats/Format.h"

namespace servoloom {

const FormatRow& RoboBasicClipFormat() {
    static const FormatRow row{MotionFormat::RoboBasicClip, "clip", "roboBASIC clip", "_clip.txt",
                               {"text", "", "text/plain", "テキストファイル", "text-x-generic", "TEXT", "R*ch"}};
    return row;
}

}  // namespace servoloom
