// The window's fonts are the program's choice: a proportional Latin family
// first and a Japanese one after it, whatever font the machine matches
// first.

#include "ui/UiFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>

using namespace servoloom;

namespace {

QStringList Split(const char* families) {
    return QString::fromUtf8(families).split(u',', Qt::SkipEmptyParts);
}

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void familiesFromTheProgramsLists_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("Debian with the IPA fonts") << Split("IPAGothic,DejaVu Sans,IPAPGothic")
                                                   << Split("DejaVu Sans,IPAPGothic");
        QTest::newRow("only a fixed-width Japanese font") << Split("IPAGothic,DejaVu Sans")
                                                          << Split("DejaVu Sans,IPAGothic");
        QTest::newRow("Noto first") << Split("IPAPGothic,DejaVu Sans,Noto Sans CJK JP,Noto Sans")
                                    << Split("Noto Sans,Noto Sans CJK JP");
        QTest::newRow("Windows") << Split("MS UI Gothic,Yu Gothic UI,Segoe UI,Arial") << Split("Segoe UI,Yu Gothic UI");
        QTest::newRow("letter case") << Split("dejavu sans,ipapgothic") << Split("dejavu sans,ipapgothic");
        QTest::newRow("no Latin family") << Split("IPAGothic") << Split("IPAGothic");
        QTest::newRow("neither") << Split("Unheard Of Sans") << QStringList();
        QTest::newRow("nothing installed") << QStringList() << QStringList();
    }
    void familiesFromTheProgramsLists() {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, chosen);
        QCOMPARE(UiFontFamilies(installed), chosen);
    }

    // A machine whose first match is a fixed-width Japanese font: Latin
    // letters, digits and the full stop still come from a proportional
    // family, kanji from a Japanese one, at the size the machine chose.
    void latinIsProportionalBesideJapanese() {
        const QStringList installed = QFontDatabase::families();
        const QStringList chosen = UiFontFamilies(installed);
        if (!installed.contains(QStringLiteral("IPAGothic")) || chosen.size() < 2) {
            QSKIP("needs the IPA fonts and a Latin family (fonts-ipafont-gothic)");
        }
        const QFont machine = QApplication::font();
        const auto restore = qScopeGuard([&machine] { QApplication::setFont(machine); });
        QFont fixedWidth(QStringLiteral("IPAGothic"));
        fixedWidth.setPointSize(9);
        QApplication::setFont(fixedWidth);
        const QFontMetrics before(QApplication::font());
        QCOMPARE(before.horizontalAdvance(u'.'), before.horizontalAdvance(u'M'));

        InstallUiFonts();
        const QFont font = QApplication::font();
        QCOMPARE(font.families().mid(0, 2), chosen);
        QCOMPARE(font.pointSize(), 9);
        const QFontMetrics metrics(font);
        QVERIFY(metrics.horizontalAdvance(u'.') < metrics.horizontalAdvance(u'M'));

        QTextLayout layout(QStringLiteral("v1.0.0 変換の種類"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QSet<QString> used;
        for (const QGlyphRun& run : layout.glyphRuns()) used.insert(run.rawFont().familyName());
        QCOMPARE(used, (QSet<QString>{chosen[0], chosen[1]}));
    }

    // Headings are bold italic; over a Japanese family without a bold face
    // the bold is a semibold, so that kanji are not smeared, and still bold
    // to the window.
    void headingsOverJapaneseWithoutABoldFace_data() {
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<int>("weight");
        QTest::newRow("IPA, no bold face") << QStringLiteral("IPAPGothic") << int(QFont::DemiBold);
        QTest::newRow("Noto, with a bold face") << QStringLiteral("Noto Sans CJK JP") << int(QFont::Bold);
    }
    void headingsOverJapaneseWithoutABoldFace() {
        QFETCH(QString, japanese);
        QFETCH(int, weight);
        if (!QFontDatabase::families().contains(japanese)) QSKIP("the Japanese family is not installed");
        QFont font;
        font.setFamilies({QStringLiteral("DejaVu Sans"), japanese});
        const QFont heading = HeadingFont(font);
        QCOMPARE(int(heading.weight()), weight);
        QVERIFY(heading.bold());
        QVERIFY(heading.italic());
        QCOMPARE(int(HeadingFont(QFont(QStringLiteral("DejaVu Sans"))).weight()), int(QFont::Bold));
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
