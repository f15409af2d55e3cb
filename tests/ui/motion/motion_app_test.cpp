// The motion view in the program: opened from the File menu, from the
// command line (servoloom --view, servoloom FILE...), its ghost following
// the main window's kind and options. Files handed over at start are shown,
// never converted.

#include "TempFolder.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/StartOptions.h"
#include "core/FileIo.h"
#include "ui/Window1.h"
#include "ui/motion/MotionView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>
#include <QCheckBox>
#include <QTest>

#include <filesystem>

using namespace servoloom;

namespace {

const std::filesystem::path kExamples = SERVOLOOM_EXAMPLES;

// The program name fills the first slot, as in a real argument list. Two words therefore give a
// list of three entries, from which viewOption expects two files.
QStringList Args(std::initializer_list<const char*> words) {
    QStringList list{QStringLiteral("servoloom")};
    for (const char* word : words) list << QString::fromUtf8(word);
    return list;
}

// Tests each UTF-16 unit against three Unicode ranges: CJK punctuation with the kana, the unified
// ideographs, and the full-width and half-width forms. 変 (U+5909) falls in the second and ends the
// search; plain ASCII matches none, and empty text gives false.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

// Every text of the view a user reads, but the file's own name.
QStringList Texts(MotionView& view) {
    // findChildren returns descendants only, so the view's own title has to be put in by hand.
    QStringList texts{view.windowTitle()};
    for (QWidget* w : view.findChildren<QWidget*>()) {
        texts << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        // QCheckBox derives from QAbstractButton, so the ghost check box is gathered here too.
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* popup = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < popup->count(); ++i) texts << popup->itemText(i);
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            texts << menu->title();
            for (QAction* item : menu->actions()) texts << item->text();
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        }
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) texts << tree->headerItem()->text(0);
    }
    return texts;
}

}  // namespace

// QTest runs each private slot as a test, and viewOption once per row of viewOption_data. The
// tests that need an App build their own, so open views, language and chosen kind do not carry
// over from one to the next.
class MotionAppTest : public QObject {
    Q_OBJECT

private slots:
    void viewOption_data() {
        // Column names and types must match the QFETCH calls in viewOption, which look them up at
        // run time.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("view");
        QTest::addColumn<int>("files");
        QTest::newRow("files alone") << Args({"walk.rsf", "step.srm"}) << false << 2;
        QTest::newRow("--view FILE") << Args({"--view", "walk.rsf"}) << true << 1;
        QTest::newRow("--view alone") << Args({"--view"}) << true << 0;
        // The switch counts wherever it stands, and is not itself taken for a file.
        QTest::newRow("FILE --view") << Args({"walk.rsf", "--view"}) << true << 1;
    }
    void viewOption() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, view);
        QFETCH(int, files);
        const StartOptions options = ParseStartOptions(arguments);
        QVERIFY(options.error.isEmpty());
        QCOMPARE(options.view, view);
        QCOMPARE(static_cast<int>(options.files.size()), files);
    }

    void startFilesOpenInViewsUnconverted() {
        TempFolder folder;
        // Working on copies in a fresh folder makes the entry count below meaningful: a converted
        // file written beside them would be a third entry.
        const std::filesystem::path walk = folder.Write("walk.rsf", *ReadFileBytes(kExamples / "walk.rsf"));
        const std::filesystem::path step = folder.Write("step.srm", *ReadFileBytes(kExamples / "step.srm"));
        App app;
        // The files are handed over before Event_Open, which opens one view per file in the order
        // given.
        app.SetStartFiles({walk, step});
        app.Event_Open();
        QCOMPARE(app.MotionViews().size(), 2);
        // Each view reads its file on a worker thread.
        QTRY_VERIFY(!app.MotionViews()[0]->IsReading() && !app.MotionViews()[1]->IsReading());
        // File() stays null until a first read has finished, so the wait above must come before
        // these dereferences.
        QCOMPARE(app.MotionViews()[0]->File()->path, walk);
        QCOMPARE(app.MotionViews()[1]->File()->path, step);
        QVERIFY(app.MotionViews()[0]->isVisible());
        // Nothing was written beside them.
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
        QCOMPARE(entries, 2);

        // The ghost runs the main window's kind: kind 0 takes the script,
        // kind 4 then takes the .srm file.
        MotionView* view = app.MotionViews()[0];
        view->findChild<QCheckBox*>(QStringLiteral("GhostCB"))->setChecked(true);
        QVERIFY(view->GhostTrack() != nullptr);
        app.MainWindow()->Panel().ChooseType(4);
        // Makes the view ask again for the kind now chosen. Kind 4 does not take a script, so the
        // ghost that was there becomes null.
        view->RefreshGhost();
        QVERIFY(view->GhostTrack() == nullptr);
        MotionView* srm = app.MotionViews()[1];
        // Switched on only after kind 4 is chosen, so this ghost is made with a kind that takes
        // its file.
        srm->SetGhostShown(true);
        QVERIFY(srm->GhostTrack() != nullptr);
    }

    void speaksTheWindowsLanguage() {
        App app;
        app.UseLanguage(QStringLiteral("en"), false);
        MotionView* view = app.OpenMotionView(kExamples / "wave_clip.txt");
        QTRY_VERIFY(!view->IsReading());
        view->SetGhostShown(true);
        // Without diagnostics the language check below could pass merely because the file gave no
        // messages to word.
        QVERIFY(!view->File()->motion.diagnostics.empty());
        QStringList japanese;
        for (const QString& text : Texts(*view)) {
            if (HasJapanese(text)) japanese << text;
        }
        // All offending texts are collected first, so a failure prints every one, not just the
        // first.
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(u'\n')));
        QCOMPARE(view->findChild<QCheckBox*>(QStringLiteral("GhostCB"))->text(), QStringLiteral("Ghost of the conversion"));

        // Switching back rewords the open view.
        app.UseLanguage(QStringLiteral("ja"), false);
        // Lets any events queued by the switch run before the texts are read.
        QApplication::processEvents();
        QCOMPARE(view->findChild<QCheckBox*>(QStringLiteral("GhostCB"))->text(), QStringLiteral("変換結果を重ねる"));
        QVERIFY(view->windowTitle().contains(QStringLiteral("モーションビュー")));
    }

    void fileMenuOpensAnEmptyView() {
        App app;
        // With no start files, the start view alone must give exactly one view, holding no file.
        app.SetStartView(true);
        app.Event_Open();
        QCOMPARE(app.MotionViews().size(), 1);
        QVERIFY(app.MotionViews()[0]->File() == nullptr);
        app.MenuBar()->FileMotionView->trigger();
        QCOMPARE(app.MotionViews().size(), 2);
        // A closed view goes away.
        app.MotionViews()[0]->close();
        // A closed view's entry stays in the list and turns null, possibly only once the event
        // loop has run, hence the retrying compare.
        QTRY_COMPARE(app.MotionViews().count(nullptr), 1);
    }
};

// QTEST_MAIN supplies the QApplication that widgets need.
QTEST_MAIN(MotionAppTest)
#include "motion_app_test.moc"
