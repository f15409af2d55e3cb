#pragma once

// The window's fonts, named by the program rather than left to whatever
// font the machine matches first: Latin text in a proportional sans-serif,
// Japanese text in a Japanese font after it. Qt takes each character from
// the first family that has it, so Latin letters never come from a
// Japanese font's fixed-width Latin (where "1.0" looks like "1,0" at small
// sizes), and kanji get their Japanese forms, never empty boxes.

#include <QFont>
#include <QStringList>

namespace servoloom {

// The families for the window from those `installed`, in order of use: the
// first Latin family of the program's list and the first Japanese one
// (proportional ones first), each left out when none is installed.
QStringList UiFontFamilies(const QStringList& installed);

// Makes the application's font use UiFontFamilies of the installed fonts,
// keeping its size; the machine's own choice stays last, for whatever
// script neither covers.
void InstallUiFonts();

// `font` in bold italic, for headings. Where its Japanese family has no bold
// face, the bold is a semibold: the regular face smeared thicker and then
// slanted blurs small kanji, while a Latin family still takes its bold face.
QFont HeadingFont(QFont font);

}  // namespace servoloom
