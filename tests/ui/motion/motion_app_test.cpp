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
#include <QCheckBox>
#include <QTest>

#include <filesystem>

using namespace servoloom;

namespace {

const std::filesystem::path kExamples = SERVOLOOM_EXAMPLES;

QStringList Args(std::initializer_list<const char*> words) {
    QStringList list{QStringLiteral("servoloom")};
    for (const char* word : words) list << QString::fromUtf8(word);
    return list;
}

}  // namespace

class MotionAppTest : public QObject {
    Q_OBJECT

private slots:
    void viewOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("view");
        QTest::addColumn<int>("files");
        QTest::newRow("files alone") << Args({"walk.rsf", "step.srm"}) << false << 2;
        QTest::newRow("--view FILE") << Args({"--view", "walk.rsf"}) << true << 1;
        QTest::newRow("--view alone") << Args({"--view"}) << true << 0;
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
        const std::filesystem::path walk = folder.Write("walk.rsf", *ReadFileBytes(kExamples / "walk.rsf"));
        const std::filesystem::path step = folder.Write("step.srm", *ReadFileBytes(kExamples / "step.srm"));
        App app;
        app.SetStartFiles({walk, step});
        app.Event_Open();
        QCOMPARE(app.MotionViews().size(), 2);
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
        view->RefreshGhost();
        QVERIFY(view->GhostTrack() == nullptr);
        MotionView* srm = app.MotionViews()[1];
        srm->SetGhostShown(true);
        QVERIFY(srm->GhostTrack() != nullptr);
    }

    void fileMenuOpensAnEmptyView() {
        App app;
        app.SetStartView(true);
        app.Event_Open();
        QCOMPARE(app.MotionViews().size(), 1);
        QVERIFY(app.MotionViews()[0]->File() == nullptr);
        app.MenuBar()->FileMotionView->trigger();
        QCOMPARE(app.MotionViews().size(), 2);
        // A closed view goes away.
        app.MotionViews()[0]->close();
        QTRY_COMPARE(app.MotionViews().count(nullptr), 1);
    }
};

QTEST_MAIN(MotionAppTest)
#include "motion_app_test.moc"
