/*
 * Gives tests fixed 24-switch patterns and Japanese texts to compare a SettingsPanel with, and
 * helpers that read the same things back from the panel's State: SwitchesOf and Text fetch, Show
 * makes a pattern printable.
 */
#pragma once

// The switch patterns and texts the settings panel must show, written out
// here rather than taken from the code under test.

#include "ui/SettingsPanel.h"

#include <QString>

#include <array>

namespace servoloom::expect {

using Pattern = std::array<int, 24>;

inline constexpr Pattern kPreset0{0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1};
// The exact opposite of kPreset0, switch by switch: where that one starts 0, 1, 1, this one starts
// 1, 0, 0.
inline constexpr Pattern kPreset10{1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0};
inline constexpr Pattern kPreset11{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

inline const char* const kSpeedAlways = "Speedの値を最大速度の値を元に変換します";
inline const char* const kSpeedDesigned = "SPEED値の変換を行う";
inline const char* const kInvert = "MOVEの値を反転した値に変換します";
inline const char* const kInvert0 = "チェックを入れたモータが変換対象です。";
inline const char* const kInvert1 = "チェックのないモータは変換されません。";
inline const char* const kDir = "モータの回転方向（DIR）の1/0を設定します";
inline const char* const kDir0 = "チェックを入れると１に、外すと０になります。";
inline const char* const kDir1 = "これに連動してMOVEの値の変換も行われます。";

inline Pattern SwitchesOf(const SettingsPanel& panel) {
    Pattern p{};
    for (int i = 0; i < 24; ++i) p[static_cast<std::size_t>(i)] = panel.State(Rcb(i)).value;
    return p;
}

// One character a switch, 24 in all, first switch first. Any value but 0 prints as 1, so a 2 and a
// 1 look alike here.
inline QString Show(const Pattern& p) {
    QString s;
    for (int v : p) s += QLatin1Char(v != 0 ? '1' : '0');
    return s;
}

inline QString Text(const SettingsPanel& panel, PanelControl control) {
    return QString::fromStdString(panel.State(control).text);
}

}  // namespace servoloom::expect
