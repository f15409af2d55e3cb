// The toy kind and format (ToyExtension.h), registered from the tests
// alone, as the window meets them: the kind in the kind column, its file
// type in the choosers' filters and among the files a drop takes, and a
// conversion run from the file button. Its own program, since the rows
// are added before any window exists.

#include "TempFolder.h"
#include "ToyExtension.h"
#include "UiFakes.h"

#include "app/FileTypes.h"
#include "ui/Window1.h"
#include "ui/motion/MotionMessages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

using namespace servoloom;
using namespace servoloom::fakes;

class ExtensionWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        Fixture() : window(choosers, messages, clipboard) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        bool Settle() {
            return QTest::qWaitFor([this] { return !window.Drivers().IsRunning(); }, 20000);
        }
        ScriptedChoosers choosers;
        MemoryClipboard clipboard;
        RecordingMessages messages;
        Window1 window;
    };

    static QString PoseFilter() { return QStringLiteral("Pose lists (*.pose *.POSE)"); }

    MotionFormat mPose = MotionFormat::Unknown;

private slots:
    void initTestCase() {
        mPose = toy::RegisterPoseFormat();
        RegisterKind(toy::PoseToClipRow());
    }

    // A button of its own in the kind column, after the seven, captioned
    // with its caption id until its wording is written.
    void theKindIsInTheKindColumn() {
        Fixture f;
        auto* button = f.window.findChild<QRadioButton*>(QStringLiteral("TypeRB7"));
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("PoseToClip"));
        QCOMPARE(button->group(), f.window.findChild<QRadioButton*>(QStringLiteral("TypeRB0"))->group());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(f.window.Panel().ConvKind(), 7);
    }

    // Every chooser filter lists the new file type once, beside the
    // built-in ones; the kind's open chooser offers just that type.
    void theFormatIsInTheChoosersFilters() {
        const QStringList all = FileTypes::AllNameFilters();
        QCOMPARE(all.count(PoseFilter()), 1);
        QCOMPARE(all.filter(QStringLiteral("*.rsf")).size(), 1);
        QCOMPARE(all.filter(QStringLiteral("*.srm")).size(), 1);
        QCOMPARE(FileTypes::NameFilters("poselist"), QStringList{PoseFilter()});
        QCOMPARE(FileTypes::DefaultSuffix("poselist"), QStringLiteral("pose"));
    }

    // The motion view names a motion of the format by its row.
    void theMotionViewNamesTheFormat() {
        QCOMPARE(MotionMessages::FormatName(mPose), QStringLiteral("toy pose list"));
        QCOMPARE(MotionMessages::FormatName(MotionFormat::Unknown), QStringLiteral("不明な形式"));
    }

    // The file button asks for a file of the kind's type and converts it
    // onto the clipboard, as kind 4 does with its .srm files.
    void theFileButtonAsksForTheNewTypeAndConverts() {
        Fixture f;
        TempFolder folder;
        const auto file = folder.Write("walk.pose", toy::PoseLine(80) + toy::PoseLine(90));
        f.window.Panel().ChooseType(7);
        f.choosers.openAnswers.push_back(file);
        f.window.Drivers().FileConvPB_Action();
        QVERIFY(f.Settle());
        QCOMPARE(f.choosers.openRequests, std::vector<std::string>{"poselist"});
        QCOMPARE(f.messages.failures, QStringList());
        QVERIFY2(f.clipboard.text.starts_with("MOVE G24 80, 81, 82,"), f.clipboard.text.c_str());
        QCOMPARE(std::count(f.clipboard.text.begin(), f.clipboard.text.end(), '\n'), 2);
    }

    // While the kind is chosen, a drop takes its files (and scripts, as
    // always), and files of other types stay out.
    void aDropTakesTheNewTypesFiles() {
        Fixture f;
        f.window.Panel().ChooseType(7);
        const struct {
            const char* name;
            bool taken;
        } cases[] = {{"walk.pose", true}, {"WALK.POSE", true}, {"walk.rsf", true}, {"step.srm", false}};
        for (const auto& c : cases) {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/") + QLatin1String(c.name))});
            QCOMPARE(f.window.DroppedItems(mime).size() == 1, c.taken);
        }
    }
};

QTEST_MAIN(ExtensionWindowTest)
#include "extension_window_test.moc"
