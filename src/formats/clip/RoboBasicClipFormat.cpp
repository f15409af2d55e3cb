// roboBASIC clips: SPEED, MOVE and DELAY statements as plain text, which
// roboBASIC's editor copies and pastes (its files carry TEXT/R*ch).

#include "formats/Format.h"
#include "formats/clip/ClipMotion.h"

#include "core/TranslationMarker.h"

namespace servoloom {

namespace {

FormatSign ClipSign(std::string_view bytes, std::string_view) {
    return HasClipStatements(bytes) ? FormatSign::Statements : FormatSign::None;
}

}  // namespace

const FormatRow& RoboBasicClipFormat() {
    static const FormatRow row{MotionFormat::RoboBasicClip, "clip", "roboBASIC clip", "_clip.txt",
                               {"text", "", "text/plain",
                                QT_TRANSLATE_NOOP("servoloom::FileTypes", "テキストファイル"),
                                "text-x-generic", "TEXT", "R*ch", StandardInput::Bytes},
                               nullptr, &ReadClipMotion, &WriteClip, &ClipSign};
    return row;
}

}  // namespace servoloom
