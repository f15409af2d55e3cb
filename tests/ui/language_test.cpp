// The window in each language: every text of the English window is
// translated, captions fit their controls in both languages, the language
// menu switches and is remembered, Qt's own buttons follow, and the
// translations file has no unfinished entry.

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/StartOptions.h"
#include "app/Window2.h"
#include "ui/Language.h"
#include "ui/Preferences.h"
#include "ui/ReportText.h"
#include "ui/UiFonts.h"
#include "ui/Window1.h"

#include "UiFakes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QStyle>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

using namespace servoloom;

namespace {

// Tests each UTF-16 unit against three ranges: CJK punctuation with both kana, the common
// ideographs, and the full-width and half-width forms. The full-width slash in 度／秒 therefore
// counts as Japanese on its own, while an empty string or plain ASCII does not. The English
// window, the toolkit buttons and the translations file are all judged by this one test.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

// Every text a user can see in `root`: captions, tool tips, pop-up entries
// and menu items, each with where it was found.
QStringList VisibleTexts(QWidget* root) {
    // Nothing here asks whether a widget is visible, so texts of controls hidden at the moment are
    // collected as well.
    QStringList texts;
    // Empty texts are dropped, and the rest become "name: text", so a failing test prints where
    // the text sits.
    auto add = [&texts](const QString& where, const QString& text) {
        if (!text.isEmpty()) texts << where + QStringLiteral(": ") + text;
    };
    // findChildren() searches the whole tree below the root but leaves out the root itself, which
    // is why it is put in front by hand.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        add(w->objectName() + QStringLiteral(" tip"), w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) add(w->objectName(), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w->objectName(), button->text());
        // Reads the whole pop-up list, as the closed control shows just its current entry.
        if (auto* popup = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < popup->count(); ++i) add(w->objectName(), popup->itemText(i));
        }
        // A QMenu is a widget too, so the search above finds the menus of a menu bar inside the
        // root; their items are actions, not widgets, and have to be read separately.
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            add(w->objectName(), menu->title());
            for (QAction* item : menu->actions()) add(item->objectName(), item->text());
        }
    }
    return texts;
}

// The captions of the main window that do not fit their control.
QStringList CaptionsThatDoNotFit(Window1& window) {
    // Measures what the layout gives the controls right now, so the caller has to choose the kind
    // and the language before calling.
    QStringList cut;
    for (QWidget* w : window.Content()->findChildren<QWidget*>()) {
        // isVisibleTo() tells whether the control would show if the window did, so this works on a
        // window that was never shown. Controls hidden for the present kind are skipped.
        if (!w->isVisibleTo(&window)) continue;
        const QSize room = w->size();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            // A wrapping label is measured by the height it needs at its present width, with 2
            // pixels of tolerance; a one-line label by its text width, with none. A label needing
            // 32 pixels of height in 30 still passes, one needing 33 does not.
            const bool fits = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height() + 2
                                                : label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
            if (!fits) {
                cut << QStringLiteral("%1 (%2 in %3): %4")
                           .arg(w->objectName())
                           .arg(label->fontMetrics().horizontalAdvance(label->text()))
                           .arg(room.width())
                           .arg(label->text());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            // The text beside a check box's or radio button's indicator, or
            // inside a push button's frame.
            const QStyle* style = button->style();
            // Starts from the bare text width and adds what the style draws around it. Radio
            // buttons and check boxes have their own metrics for indicator and spacing, so they
            // are told apart before the push button case is assumed.
            int needed = button->fontMetrics().horizontalAdvance(button->text());
            if (qobject_cast<QRadioButton*>(button) != nullptr) {
                needed += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            } else if (qobject_cast<QCheckBox*>(button) != nullptr) {
                needed += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            } else {
                // The margin counts once for each side: a text of 100 pixels with a margin of 6
                // needs 112, and a button exactly that wide still fits.
                needed += 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            }
            if (needed > room.width()) {
                cut << QStringLiteral("%1 (%2 in %3): %4").arg(w->objectName()).arg(needed).arg(room.width()).arg(button->text());
            }
        }
    }
    return cut;
}

// Lets the rows of startOptions_data() write their command line as plain literals; an empty list
// gives no arguments.
QStringList Args(std::initializer_list<const char*> list) {
    QStringList args;
    for (const char* a : list) args << QString::fromUtf8(a);
    return args;
}

// Applies a language for one scope. It has to be a named local: a temporary would destroy its
// switcher before the test reads any text. Tests of an existing window create the window first,
// then this.
struct Shown {
    explicit Shown(const QString& code) {
        language.Apply(code);
        // Lets posted events reach the widgets, so the texts have changed before the test goes on
        // to read them.
        QApplication::processEvents();
    }
    LanguageSwitcher language;
};

}  // namespace

// Qt Test runs the private slots as tests, with initTestCase() once at the start and init() before
// each test and each data row. A slot ending in _data fills the table for the slot of the same
// name.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Qt's standard locations now point to test folders instead of the user's own. This has to
        // come before init() stores its first preference.
        QStandardPaths::setTestModeEnabled(true);
        // As the program and its screenshots show the window.
        InstallUiFonts();
    }
    // Drops the language an earlier test stored. menuSwitchesAndRemembers() leaves "en" behind,
    // yet expects its own first App to start in Japanese.
    void init() { Preferences::SetLanguage(QString()); }

    // No Japanese left anywhere in the English window, in any kind, nor in
    // its menus and the About window.
    void englishWindowIsComplete() {
        // The window works with these fakes by reference, so they are declared first and destroyed
        // after it.
        fakes::ScriptedChoosers choosers;
        fakes::MemoryClipboard clipboard;
        fakes::RecordingMessages messages;
        Window1 window(choosers, messages, clipboard);
        // The window takes ownership of the bar, which also brings its menus into the tree that
        // VisibleTexts() searches.
        window.setMenuBar(new MenuBar1());
        Shown english(QStringLiteral("en"));
        QStringList left;
        for (int kind = 0; kind < window.Panel().KindCount(); ++kind) {
            window.Panel().ChooseType(kind);
            for (const QString& text : VisibleTexts(&window)) {
                // A text containing 日本語, the language's name in its own script, is let through.
                // The About window below gets no such exception.
                if (HasJapanese(text) && !text.contains(QStringLiteral("日本語"))) left << text;
            }
        }
        Window2 about;
        for (const QString& text : VisibleTexts(&about)) {
            if (HasJapanese(text)) left << text;
        }
        // Texts shared by several kinds were collected once per kind; one report of each is
        // enough.
        left.removeDuplicates();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        // One exact caption proves that the switch took place and that real texts were there to
        // look at.
        QCOMPARE(window.findChild<QRadioButton*>(QStringLiteral("TypeRB0"))->text(),
                 QStringLiteral("roboScript -> Programming Simulator"));
    }

    // Nothing cut off: every caption fits its control, in every kind, with
    // the program's fonts and with a wide Latin font as many desktops use.
    void captionsFit_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("latin");
        for (const LanguageInfo& info : Languages()) {
            // Two rows per language: an empty second column keeps the program's font, the other
            // names the wide font. For "en" the rows are "en" and "en, DejaVu Sans".
            QTest::addRow("%s", qPrintable(info.code)) << info.code << QString();
            QTest::addRow("%s, DejaVu Sans", qPrintable(info.code)) << info.code << QStringLiteral("DejaVu Sans");
        }
    }
    void captionsFit() {
        QFETCH(QString, code);
        QFETCH(QString, latin);
        const QFont programFont = QApplication::font();
        if (!latin.isEmpty()) {
            // QSKIP leaves the function here, before the application font is touched, so a machine
            // without the font skips just this row.
            if (!QFontDatabase::families().contains(latin)) QSKIP("the wide Latin font is not installed");
            QFont font = programFont;
            QStringList families = font.families();
            // Put in front of the program's families, the wide font draws the characters it has,
            // and the families behind it still serve the others.
            families.prepend(latin);
            font.setFamilies(families);
            QApplication::setFont(font);
        }
        // Restores the font on each way out, a failed QVERIFY2 included, since that returns early.
        // Being declared before the window, the guard runs after the window is gone.
        const auto restore = qScopeGuard([&programFont] { QApplication::setFont(programFont); });
        fakes::ScriptedChoosers choosers;
        fakes::MemoryClipboard clipboard;
        fakes::RecordingMessages messages;
        Window1 window(choosers, messages, clipboard);
        Shown shown(code);
        QStringList cut;
        for (int kind = 0; kind < window.Panel().KindCount(); ++kind) {
            window.Panel().ChooseType(kind);
            cut << CaptionsThatDoNotFit(window);
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // Back to Japanese, the window shows its texts as written, the user's
    // field text untouched.
    void switchingBackAndForth() {
        fakes::ScriptedChoosers choosers;
        fakes::MemoryClipboard clipboard;
        fakes::RecordingMessages messages;
        Window1 window(choosers, messages, clipboard);
        // Typed before the first switch, so each of the four switches below has a chance to lose
        // it.
        window.Panel().SetText(PanelControl::SpeedEF, "15");
        LanguageSwitcher language;
        // Both pointers are looked up once and used after each switch, so the window has to change
        // its texts in place rather than build new controls.
        auto radio = window.findChild<QRadioButton*>(QStringLiteral("TypeRB1"));
        auto speed = window.findChild<QLabel*>(QStringLiteral("SpeedAS"));
        for (const char* code : {"en", "ja", "en", "ja"}) {
            language.Apply(QLatin1String(code));
            QApplication::processEvents();
            const bool en = QLatin1String(code) == QLatin1String("en");
            QCOMPARE(radio->text(), en ? QStringLiteral("Programming Simulator -> roboScript")
                                       : QStringLiteral("プログラミング・シミュレータ -> roboScript"));
            QCOMPARE(speed->text(), en ? QStringLiteral("deg/s") : QStringLiteral("度／秒"));
            QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("SpeedEF"))->text(), QStringLiteral("15"));
        }
    }

    // Qt's own buttons and dialogs speak the chosen language too.
    void toolkitFollows() {
        // A fresh box for each call takes its caption from the language in force at that moment.
        // The "&" marking the shortcut is removed, so "&Cancel" compares equal to "Cancel".
        auto cancelText = [] {
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
        };
        {
            // The inner scope ends the Japanese switcher before the English one is created.
            Shown japanese(QStringLiteral("ja"));
            QVERIFY2(HasJapanese(cancelText()), qPrintable(cancelText()));
        }
        Shown english(QStringLiteral("en"));
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }

    // The menu switches the running program and is remembered for the next
    // start; --lang is for one run only.
    void menuSwitchesAndRemembers() {
        {
            // The scope ends this App before the preference is read, so the second App below is a
            // true new start.
            App app;
            QCOMPARE(app.Language(), QStringLiteral("ja"));
            app.MenuBar()->findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
            QApplication::processEvents();
            QCOMPARE(app.Language(), QStringLiteral("en"));
            QCOMPARE(app.MenuBar()->FileMenu->title(), QStringLiteral("File"));
            QVERIFY(app.MenuBar()->findChild<QAction*>(QStringLiteral("Language_en"))->isChecked());
            QVERIFY(!app.MenuBar()->findChild<QAction*>(QStringLiteral("Language_ja"))->isChecked());
        }
        QCOMPARE(Preferences::Language(), QStringLiteral("en"));
        {
            App app;
            QCOMPARE(app.Language(), QStringLiteral("en"));
            // With false as its second argument the call changes the running program alone; the
            // stored preference is checked to be still "en" once this App has gone.
            app.UseLanguage(QStringLiteral("ja"), false);
            QApplication::processEvents();
            QCOMPARE(app.MenuBar()->FileMenu->title(), QStringLiteral("ファイル"));
        }
        QCOMPARE(Preferences::Language(), QStringLiteral("en"));
    }

    // Where the error column is true, the language and file columns are not compared. After a bare
    // "--" even "--lang" counts as a file, so that row expects one file and no complaint about a
    // missing value.
    void startOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");  // "-" for none
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("error");
        QTest::newRow("nothing") << Args({}) << QStringLiteral("-") << 0 << false;
        QTest::newRow("--lang en") << Args({"--lang", "en"}) << QStringLiteral("en") << 0 << false;
        QTest::newRow("--lang=ja and files") << Args({"--lang=ja", "a.rsf", "b"}) << QStringLiteral("ja") << 2 << false;
        QTest::newRow("last --lang wins") << Args({"--lang", "ja", "--lang", "en"}) << QStringLiteral("en") << 0 << false;
        QTest::newRow("unknown language") << Args({"--lang", "fr"}) << QStringLiteral("-") << 0 << true;
        QTest::newRow("--lang without a value") << Args({"--lang"}) << QStringLiteral("-") << 0 << true;
        QTest::newRow("unknown option") << Args({"--colour"}) << QStringLiteral("-") << 0 << true;
        QTest::newRow("a file after --") << Args({"--", "--lang"}) << QStringLiteral("-") << 1 << false;
    }
    void startOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(int, files);
        QFETCH(bool, error);
        // The parser gets the list as a program does, with its own name first. The row "nothing"
        // expects 0 files, so that name must not be counted.
        arguments.prepend(QStringLiteral("servoloom"));
        const StartOptions options = ParseStartOptions(arguments);
        QCOMPARE(!options.error.isEmpty(), error);
        if (error) return;
        // An absent language becomes "-", the table's mark for none.
        QCOMPARE(options.language.value_or(QStringLiteral("-")), language);
        QCOMPARE(static_cast<int>(options.files.size()), files);
    }

    // The report of a folder run in English, plural forms included.
    void englishReport() {
        Shown english(QStringLiteral("en"));
        JobReport report;
        JobItem good;
        good.input = "/w/a.rsf";
        good.converted = true;
        JobItem bad;
        bad.input = "/w/b.rsf";
        bad.diagnostics.push_back(MakeDiagnostic(DiagCode::NotRoboScript));
        report.items = {good, bad};
        report.converted = 1;
        report.failed = 1;
        QCOMPARE(ReportText::FolderSummary(report),
                 QStringLiteral("Finished.\n1 file converted.\n1 file could not be converted:\n"
                                "  b.rsf: This does not look like a roboScript file."));
        // Four failed items, of which two carry the Cancelled diagnostic. The summary has to count
        // those apart, giving 2 cancelled files rather than 4.
        report.items = {good, good, bad, bad};
        report.converted = 0;
        report.failed = 4;
        report.items[0].converted = report.items[1].converted = false;
        report.items[0].diagnostics = report.items[1].diagnostics = {MakeDiagnostic(DiagCode::Cancelled)};
        report.cancelled = true;
        QCOMPARE(ReportText::FolderSummary(report).split(QLatin1Char('\n')).first(), QStringLiteral("No file was converted."));
        QVERIFY(ReportText::FolderSummary(report).endsWith(QStringLiteral("Cancelled: 2 files were not converted.")));
        QCOMPARE(ReportText::Completion("/w/walk_QW7.rsf"), QStringLiteral("Done! Saved as walk_QW7.rsf."));
    }

    // Every entry of the English translations is finished, and keeps the
    // places where a file name goes.
    void translationsAreFinished() {
        QFile file(QStringLiteral(SERVOLOOM_TRANSLATIONS_DIR "/servoloom_en.ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int messages = 0;
        QString source;
        QStringList faults;
        // Matches numbered places such as %1; the plural count %n has no digit and is not matched.
        const QRegularExpression place(QStringLiteral("%\\d"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            // Remembers the source text, because the translation that follows it is judged against
            // it and reported under it.
            if (xml.name() == QLatin1String("source")) source = xml.readElementText();
            if (xml.name() != QLatin1String("translation")) continue;
            ++messages;
            // Any type attribute counts as a fault, whatever its value; a finished entry has none.
            const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            // Plural entries keep their forms in child elements, which a plain read would treat as
            // an error; this joins their texts.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (unfinished || text.isEmpty() || HasJapanese(text)) faults << source;
            // Compares how many places there are: a source with one %1 and a translation without
            // it gives 1 against 0, a fault.
            if (source.count(place) != text.count(place)) faults << source;
        }
        // A malformed file also ends the loop, so without this check the part read up to there
        // would pass as the whole.
        QVERIFY(!xml.hasError());
        // Guards against a file with few or no entries, in which no fault could be found.
        QVERIFY(messages > 40);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
