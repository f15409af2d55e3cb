/*
 * Keeps a constant table that pairs a caption id with a radio button's caption and an optional
 * help tag, and finds an entry by searching it from the front. The texts are only marked for
 * translation here and come back as source texts, so the caller translates each in the context it
 * was marked with.
 */
#include "ui/KindCaptions.h"

#include <QtGlobal>

#include <array>

namespace servoloom {

namespace {

struct Entry {
    // Compared exactly, case included, so it must be spelled as the kind table spells it.
    std::string_view id;
    KindCaption caption;
};

// Captions are shown by the settings panel, help tags by the window; each is
// translated in the context of the one that shows it.
constexpr std::array<Entry, 7> kCaptions{{
    {"RoboScriptToProgramSimulator",
     {QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "roboScript -> プログラミング・シミュレータ"),
      QT_TRANSLATE_NOOP("servoloom::Window1",
                        "roboScriptファイルをプログラミング・シミュレータ用ファイルに書き換えます...")}},
    {"ProgramSimulatorToRoboScript",
     {QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "プログラミング・シミュレータ -> roboScript"),
      QT_TRANSLATE_NOOP("servoloom::Window1",
                        "プログラミング・シミュレータ用ファイルをroboScriptファイルに書き換えます...")}},
    {"ProgramSimulatorToRoboBasic",
     {QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "プログラミング・シミュレータ -> roboBASIC"),
      QT_TRANSLATE_NOOP("servoloom::Window1",
                        "プログラミング・シミュレータ用ファイルをroboBASICファイルに書き換えます...")}},
    {"RoboBasicClipToSimRobot",
     {QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "roboBASICモーションクリップ -> SimROBOT"), nullptr}},
    {"SimRobotToRoboBasicClip",
     {QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "SimROBOT -> roboBASICモーションクリップ"), nullptr}},
    {"SimRobotToRoboBasic", {QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "SimROBOT -> roboBASIC"), nullptr}},
    {"ValuesOnly", {QT_TRANSLATE_NOOP("servoloom::SettingsPanel", "変換しない（SPEED／MOVEなどの値を変換）"), nullptr}},
}};

}  // namespace

KindCaption CaptionOf(std::string_view captionId) {
    for (const Entry& entry : kCaptions) {
        if (entry.id == captionId) return entry.caption;
    }
    // This caption views the caller's characters, not the table's, so they must outlive the
    // result. An unlisted "NewKind" gives the caption "NewKind" and no help tag.
    return KindCaption{captionId, nullptr};
}

}  // namespace servoloom
