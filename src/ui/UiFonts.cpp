#include "ui/UiFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace servoloom {

void InstallJapaneseFontFallback() {
    // In order of preference on Linux, Windows and macOS.
    static const char* const kJapaneseFamilies[] = {
        "Noto Sans CJK JP", "Source Han Sans JP", "IPAexGothic", "IPAGothic",    "TakaoGothic",
        "VL Gothic",        "Yu Gothic UI",       "Meiryo UI",   "MS UI Gothic", "Hiragino Sans",
        "Hiragino Kaku Gothic ProN",
    };
    QFont font = QApplication::font();
    QStringList families = font.families();
    if (families.isEmpty()) families.append(font.family());
    const QStringList installed = QFontDatabase::families();
    for (const char* name : kJapaneseFamilies) {
        const QString family = QLatin1String(name);
        if (installed.contains(family, Qt::CaseInsensitive) && !families.contains(family, Qt::CaseInsensitive)) {
            families.append(family);
            break;
        }
    }
    font.setFamilies(families);
    QApplication::setFont(font);
}

}  // namespace servoloom
