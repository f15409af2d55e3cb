/*
 * Picks font families from fixed preference lists and puts them into the application's font or a
 * heading font. InstallUiFonts works on the running application's font, so the QApplication has to
 * exist first. HeadingFont searches only the families its argument carries, so it finds the
 * Japanese one that InstallUiFonts put there.
 */
#include "ui/UiFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace servoloom {

namespace {

// Proportional sans-serif families with a real bold face, on Linux,
// Windows and macOS. DejaVu Sans comes with fontconfig on Debian.
const char* const kLatinFamilies[] = {
    "Noto Sans", "DejaVu Sans", "Liberation Sans", "Cantarell", "FreeSans", "Segoe UI",
    "Tahoma",    "Arial",       "Helvetica Neue",  "Helvetica",
};

// Japanese families, proportional ones first; a fixed-width one is still
// better than boxes, and its Latin letters are never used.
const char* const kJapaneseFamilies[] = {
    "Noto Sans CJK JP", "Source Han Sans JP", "IPAexGothic", "IPAPGothic",   "VL PGothic",
    "TakaoPGothic",     "Yu Gothic UI",       "Meiryo UI",   "MS UI Gothic", "Hiragino Sans",
    "Hiragino Kaku Gothic ProN", "IPAGothic", "TakaoGothic", "VL Gothic",
};

template <std::size_t N>
QString FirstInstalled(const char* const (&families)[N], const QStringList& installed) {
    // The program's list is the outer loop, so its order decides: with Arial and Noto Sans
    // installed, Noto Sans is returned, in the spelling of the installed list.
    for (const char* name : families) {
        for (const QString& family : installed) {
            if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return family;
        }
    }
    return {};
}

// A family whose heaviest face is DemiBold does not count as having a bold one.
bool HasBoldFace(const QString& family) {
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::weight(family, style) >= QFont::Bold) return true;
    }
    return false;
}

}  // namespace

QStringList UiFontFamilies(const QStringList& installed) {
    QStringList families;
    for (const QString& family : {FirstInstalled(kLatinFamilies, installed), FirstInstalled(kJapaneseFamilies, installed)}) {
        if (!family.isEmpty()) families.append(family);
    }
    return families;
}

void InstallUiFonts() {
    QFont font = QApplication::font();
    QStringList families = UiFontFamilies(QFontDatabase::families());
    // A font may carry only a single family name and no list.
    const QStringList machine = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    for (const QString& family : machine) {
        if (!families.contains(family, Qt::CaseInsensitive)) families.append(family);
    }
    font.setFamilies(families);
    QApplication::setFont(font);
}

QFont HeadingFont(QFont font) {
    font.setBold(true);
    font.setItalic(true);
    const QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    const QString japanese = FirstInstalled(kJapaneseFamilies, families);
    // Comes after setBold, which would otherwise overwrite this weight.
    if (!japanese.isEmpty() && !HasBoldFace(japanese)) font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace servoloom
