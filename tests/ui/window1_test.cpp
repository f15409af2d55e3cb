// The main window as the user meets it: every control with its place and
// text, the opening state, the panel driven by clicks, and conversions run
// from the buttons and from drops with the dialogs scripted.

#include "PanelExpect.h"
#include "TempFolder.h"
#include "UiFakes.h"

#include "ui/QtClipboard.h"
#include "ui/JobRunner.h"
#include "ui/Window1.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <functional>

using namespace servoloom;
using namespace servoloom::fakes;

namespace {

enum class Kind { Group, Image, Push, Check, Radio, Label, Field, Popup, Progress, Line };

struct Row {
    const char* name;
    Kind kind;
    const char* in;  // the container's name, "" for the window
    int left, top, width, height;
    const char* caption;
    int size;  // pixels; 0 for the default size
    const char* style;  // "B", "I", "U" in any combination
    char align;         // 'L', 'R' or 0 when the control has no text alignment
};

// The window's controls in creation order, in window coordinates.
const Row kRows[] = {
    {"ConvSetGB", Kind::Group, "", 10, 208, 340, 220, "", 0, "", 0},
    {"MotorCV", Kind::Image, "", 375, 10, 280, 480, "", 0, "", 0},
    {"FileConvPB", Kind::Push, "", 132, 466, 100, 20, "ファイルを変換", 10, "", 0},
    {"rcb0", Kind::Check, "MotorCV", 584, 356, 40, 20, "0", 12, "", 0},
    {"rcb1", Kind::Check, "MotorCV", 584, 324, 40, 20, "1", 12, "", 0},
    {"rcb2", Kind::Check, "MotorCV", 584, 255, 40, 20, "2", 12, "", 0},
    {"rcb3", Kind::Check, "MotorCV", 584, 190, 40, 20, "3", 12, "", 0},
    {"rcb4", Kind::Check, "MotorCV", 568, 155, 40, 20, "4", 12, "", 0},
    {"rcb5", Kind::Check, "MotorCV", 395, 464, 40, 20, "5", 12, "", 0},
    {"rcb6", Kind::Check, "MotorCV", 558, 41, 40, 20, "6", 12, "", 0},
    {"rcb7", Kind::Check, "MotorCV", 614, 72, 40, 20, "7", 12, "", 0},
    {"rcb9", Kind::Check, "MotorCV", 461, 413, 40, 20, "9", 12, "", 0},
    {"rcb10", Kind::Check, "MotorCV", 461, 438, 40, 20, "10", 12, "", 0},
    {"rcb11", Kind::Check, "MotorCV", 461, 464, 40, 20, "11", 12, "", 0},
    {"rcb12", Kind::Check, "MotorCV", 444, 41, 40, 20, "12", 12, "", 0},
    {"rcb13", Kind::Check, "MotorCV", 383, 72, 40, 20, "13", 12, "", 0},
    {"rcb14", Kind::Check, "MotorCV", 411, 123, 40, 20, "14", 12, "", 0},
    {"rcb15", Kind::Check, "MotorCV", 527, 413, 40, 20, "15", 12, "", 0},
    {"rcb16", Kind::Check, "MotorCV", 527, 438, 40, 20, "16", 12, "", 0},
    {"rcb17", Kind::Check, "MotorCV", 527, 464, 40, 20, "17", 12, "", 0},
    {"rcb18", Kind::Check, "MotorCV", 420, 356, 40, 20, "18", 12, "", 0},
    {"rcb19", Kind::Check, "MotorCV", 420, 324, 40, 20, "19", 12, "", 0},
    {"rcb20", Kind::Check, "MotorCV", 420, 255, 40, 20, "20", 12, "", 0},
    {"rcb21", Kind::Check, "MotorCV", 420, 190, 40, 20, "21", 12, "", 0},
    {"rcb22", Kind::Check, "MotorCV", 444, 155, 40, 20, "22", 12, "", 0},
    {"rcb23", Kind::Check, "MotorCV", 593, 464, 40, 20, "23", 12, "", 0},
    {"MotorDC0", Kind::Label, "ConvSetGB", 50, 310, 290, 16, "チェックを入れたモータが変換対象です。", 12, "", 'L'},
    {"rcb8", Kind::Check, "MotorCV", 593, 123, 40, 20, "8", 12, "", 0},
    {"FolderConvPB", Kind::Push, "", 242, 466, 100, 20, "フォルダ内を変換", 10, "", 0},
    {"ProgressBar1", Kind::Progress, "", 20, 438, 321, 20, "", 0, "", 0},
    {"SpeedEF", Kind::Field, "ConvSetGB", 134, 260, 30, 22, "20", 12, "", 'L'},
    {"SpeedAS", Kind::Label, "ConvSetGB", 169, 263, 52, 20, "度／秒", 12, "", 'L'},
    {"TypeRB0", Kind::Radio, "", 17, 27, 300, 20, "roboScript -> プログラミング・シミュレータ", 12, "", 0},
    {"TypeRB1", Kind::Radio, "", 17, 52, 300, 20, "プログラミング・シミュレータ -> roboScript", 12, "", 0},
    {"SpeedCB", Kind::Check, "ConvSetGB", 28, 240, 20, 20, "", 12, "", 0},
    {"MotorCB", Kind::Check, "ConvSetGB", 28, 290, 20, 20, "", 12, "", 0},
    {"TypeRB2", Kind::Radio, "", 17, 77, 300, 20, "プログラミング・シミュレータ -> roboBASIC", 12, "", 0},
    {"TypeRB6", Kind::Radio, "", 17, 177, 300, 20, "変換しない（SPEED／MOVEなどの値を変換）", 12, "", 0},
    {"Separator1", Kind::Line, "", 360, 10, 7, 480, "", 0, "", 0},
    {"SpeedST", Kind::Label, "ConvSetGB", 50, 243, 290, 20, "SPEED値の変換を行う", 12, "BU", 'L'},
    {"MotorST", Kind::Label, "ConvSetGB", 50, 292, 290, 20, "MOVEの値を反転した値に変換します", 12, "BU", 'L'},
    {"MotorDC1", Kind::Label, "ConvSetGB", 50, 328, 290, 16, "チェックのないモータは変換されません。", 12, "", 'L'},
    {"SpeedMX", Kind::Label, "ConvSetGB", 60, 264, 70, 20, "最大速度：", 12, "", 'R'},
    {"StaticText2", Kind::Label, "", 10, 10, 100, 20, "変換の種類", 0, "BIU", 'L'},
    {"MotorPM", Kind::Popup, "MotorCV", 379, 14, 20, 20,
     "roboBASICデフォルトのDIR設定にする|プログラミング・シミュレータのDIR設定にする", 0, "", 0},
    {"StaticText3", Kind::Label, "ConvSetGB", 21, 220, 100, 20, "変換の設定", 0, "BIU", 'L'},
    {"Separator4", Kind::Line, "MotorCV", 380, 405, 270, 4, "", 0, "", 0},
    {"MoveGroupType", Kind::Popup, "ConvSetGB", 50, 344, 132, 20, "MOVE G24|MOVE G6", 12, "", 0},
    {"DelayEF", Kind::Field, "ConvSetGB", 134, 397, 40, 22, "1.7", 12, "", 'L'},
    {"DelayBY", Kind::Label, "ConvSetGB", 179, 400, 116, 20, "倍する", 12, "", 'L'},
    {"DelayCB", Kind::Check, "ConvSetGB", 28, 373, 20, 20, "", 12, "", 0},
    {"DelayST", Kind::Label, "ConvSetGB", 50, 376, 290, 20, "DELAY/WAIT値の変換を行う", 12, "BU", 'L'},
    {"TypeRB3", Kind::Radio, "", 17, 102, 300, 20, "roboBASICモーションクリップ -> SimROBOT", 12, "", 0},
    {"TypeRB4", Kind::Radio, "", 17, 127, 300, 20, "SimROBOT -> roboBASICモーションクリップ", 12, "", 0},
    {"TypeRB5", Kind::Radio, "", 17, 152, 300, 20, "SimROBOT -> roboBASIC", 12, "", 0},
    {"ClipConvPB", Kind::Push, "", 20, 466, 100, 20, "クリップを変換", 10, "", 0},
};

bool IsKind(QWidget* w, Kind kind) {
    switch (kind) {
    case Kind::Group: return qobject_cast<QGroupBox*>(w) != nullptr;
    case Kind::Image: return w->metaObject()->className() == QByteArray("servoloom::PictureArea");
    case Kind::Push: return qobject_cast<QPushButton*>(w) != nullptr;
    case Kind::Check: return qobject_cast<QCheckBox*>(w) != nullptr;
    case Kind::Radio: return qobject_cast<QRadioButton*>(w) != nullptr;
    case Kind::Label: return qobject_cast<QLabel*>(w) != nullptr;
    case Kind::Field: return qobject_cast<QLineEdit*>(w) != nullptr;
    case Kind::Popup: return qobject_cast<QComboBox*>(w) != nullptr;
    case Kind::Progress: return qobject_cast<QProgressBar*>(w) != nullptr;
    case Kind::Line: return qobject_cast<QFrame*>(w) != nullptr && w->metaObject()->className() == QByteArray("QFrame");
    }
    return false;
}

QString CaptionOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStringList entries;
        for (int i = 0; i < c->count(); ++i) entries << c->itemText(i);
        return entries.join(QLatin1Char('|'));
    }
    return {};
}


}  // namespace

class Window1Test : public QObject {
    Q_OBJECT

    // A fresh window per test, shown, with the dialogs scripted.
    struct Fixture {
        Fixture() : window(choosers, messages, clipboard) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        template <typename T = QWidget>
        T* Get(const char* name) {
            return window.findChild<T*>(QLatin1String(name));
        }
        // A button starts a job and returns; the window goes on in the
        // event loop up to the last message.
        bool Settle() {
            return QTest::qWaitFor([this] { return !window.Drivers().IsRunning(); }, 20000);
        }
        ScriptedChoosers choosers;
        QtClipboard clipboard;
        RecordingMessages messages;
        TempFolder folder;
        Window1 window;
    };

private slots:
    void everyControlOfTheLayout() {
        ScriptedChoosers choosers;
        MemoryClipboard clipboard;
        RecordingMessages messages;
        Window1 window(choosers, messages, clipboard);
        QWidget* content = window.Content();
        const int defaultSize = QApplication::font().pointSize();
        for (const Row& row : kRows) {
            const QString name = QLatin1String(row.name);
            auto* w = window.findChild<QWidget*>(name);
            QVERIFY2(w != nullptr, qPrintable(name));
            QVERIFY2(IsKind(w, row.kind), qPrintable(name));
            const QString in = QLatin1String(row.in);
            QCOMPARE(w->parentWidget() == content ? QString() : w->parentWidget()->objectName(), in);
            QCOMPARE(QRect(w->mapTo(content, QPoint(0, 0)), w->size()),
                     QRect(row.left, row.top, row.width, row.height));
            const QString style = QLatin1String(row.style);
            if (row.kind != Kind::Group && row.kind != Kind::Image && row.kind != Kind::Progress &&
                row.kind != Kind::Line) {
                const QFont font = w->font();
                if (row.size > 0) {
                    QCOMPARE(font.pixelSize(), row.size);
                } else {
                    QCOMPARE(font.pointSize(), defaultSize);
                }
                QCOMPARE(font.bold(), style.contains(u'B'));
                QCOMPARE(font.italic(), style.contains(u'I'));
                QCOMPARE(font.underline(), style.contains(u'U'));
            }
            // Texts as designed; the opening changes SpeedST only.
            if (name != QLatin1String("SpeedST")) QCOMPARE(CaptionOf(w), QString::fromUtf8(row.caption));
            if (row.align != 0) {
                Qt::Alignment alignment;
                if (auto* l = qobject_cast<QLabel*>(w)) alignment = l->alignment();
                if (auto* e = qobject_cast<QLineEdit*>(w)) alignment = e->alignment();
                QCOMPARE(bool(alignment & Qt::AlignRight), row.align == 'R');
            }
        }
        // Nothing else is a named control of the window.
        int named = 0;
        for (QWidget* w : content->findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) ++named;
        }
        QCOMPARE(named, static_cast<int>(std::size(kRows)));
        // Creation order within each container.
        for (const char* container : {"", "ConvSetGB", "MotorCV"}) {
            QStringList expected;
            for (const Row& row : kRows) {
                if (QLatin1String(row.in) == QLatin1String(container)) expected << QLatin1String(row.name);
            }
            QWidget* parent = *container ? window.findChild<QWidget*>(QLatin1String(container)) : content;
            QStringList actual;
            for (QObject* child : parent->children()) {
                if (child->isWidgetType() && expected.contains(child->objectName())) actual << child->objectName();
            }
            QCOMPARE(actual, expected);
        }
    }

    void windowProperties() {
        ScriptedChoosers choosers;
        MemoryClipboard clipboard;
        RecordingMessages messages;
        Window1 window(choosers, messages, clipboard);
        QCOMPARE(window.windowTitle(), QStringLiteral("Servoloom"));
        QCOMPARE(window.Content()->size(), QSize(670, 500));
        QCOMPARE(window.centralWidget(), window.Content());
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.acceptDrops());
        QCOMPARE(window.findChild<QWidget*>(QStringLiteral("MotorCV"))->focusPolicy(), Qt::NoFocus);
        const char* tags[] = {"roboScriptファイルをプログラミング・シミュレータ用ファイルに書き換えます...",
                              "プログラミング・シミュレータ用ファイルをroboScriptファイルに書き換えます...",
                              "プログラミング・シミュレータ用ファイルをroboBASICファイルに書き換えます..."};
        for (int i = 0; i < 7; ++i) {
            auto* radio = window.findChild<QWidget*>(QStringLiteral("TypeRB%1").arg(i));
            QCOMPARE(radio->toolTip(), i < 3 ? QString::fromUtf8(tags[i]) : QString());
        }
        // The preset pop-up, a small arrow without a caption, says what it does.
        QCOMPARE(window.findChild<QWidget*>(QStringLiteral("MotorPM"))->toolTip(),
                 QStringLiteral("モータの回転方向（DIR）の設定を選びます"));
        for (const Row& row : kRows) {
            const QLatin1String name(row.name);
            if (name.startsWith(QLatin1String("TypeRB")) || name == QLatin1String("MotorPM")) continue;
            QVERIFY(window.findChild<QWidget*>(name)->toolTip().isEmpty());
        }
    }

    // What the user first sees: the opening applied kind 0 and DelayCB_Open.
    void openingState() {
        Fixture f;
        QVERIFY(f.Get<QRadioButton>("TypeRB0")->isChecked());
        QVERIFY(!f.Get<QCheckBox>("DelayCB")->isChecked());
        for (const char* name : {"DelayEF", "DelayBY"}) QVERIFY(!f.Get(name)->isEnabled());
        // The check box's caption does not look unusable while the box is usable.
        QVERIFY(f.Get("DelayST")->isEnabled());
        for (const char* name : {"SpeedCB", "MotorCB"}) {
            QVERIFY(!f.Get(name)->isVisible());
            QVERIFY(f.Get<QCheckBox>(name)->isChecked());
        }
        QCOMPARE(f.Get<QLabel>("SpeedST")->text(), QString::fromUtf8(expect::kSpeedAlways));
        QVERIFY(!f.Get("MotorCV")->isEnabled());
        QVERIFY(f.Get("ConvSetGB")->isEnabled());
        QVERIFY(!f.Get("ClipConvPB")->isEnabled());
        QVERIFY(f.Get("FileConvPB")->isEnabled());
        for (int i = 0; i < 24; ++i) {
            auto* box = f.window.findChild<QCheckBox*>(QStringLiteral("rcb%1").arg(i));
            QCOMPARE(box->isChecked(), expect::kPreset0[static_cast<std::size_t>(i)] != 0);
            QVERIFY(!box->isEnabled());
        }
        auto* bar = f.Get<QProgressBar>("ProgressBar1");
        QVERIFY(!bar->isVisible());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 100);
        QVERIFY(!f.Get("MoveGroupType")->isVisible());
        QCOMPARE(f.Get<QComboBox>("MoveGroupType")->currentIndex(), 0);
        QCOMPARE(f.Get<QComboBox>("MotorPM")->currentIndex(), -1);
    }

    // Clicks on the radio buttons drive the panel, and the widgets follow.
    void radioButtonsDriveThePanel() {
        Fixture f;
        QTest::mouseClick(f.Get("TypeRB2"), Qt::LeftButton);
        QCOMPARE(f.window.Panel().ConvKind(), 2);
        QVERIFY(f.Get("MotorCV")->isEnabled());
        QVERIFY(f.Get("MoveGroupType")->isVisible());
        QVERIFY(f.Get("MotorPM")->isEnabled());
        QCOMPARE(f.Get<QLabel>("MotorST")->text(), QString::fromUtf8(expect::kDir));
        for (int i = 0; i < 24; ++i) {
            auto* box = f.window.findChild<QCheckBox*>(QStringLiteral("rcb%1").arg(i));
            QCOMPARE(box->isChecked(), expect::kPreset10[static_cast<std::size_t>(i)] != 0);
            QVERIFY(box->isEnabled());
        }
        QTest::mouseClick(f.Get("TypeRB3"), Qt::LeftButton);
        QCOMPARE(f.window.Panel().ConvKind(), 3);
        QVERIFY(!f.Get("ConvSetGB")->isEnabled());
        QVERIFY(!f.Get("SpeedEF")->isEnabled());  // through its container
        QVERIFY(f.Get("ClipConvPB")->isEnabled());
        QVERIFY(!f.Get("FileConvPB")->isEnabled());
        QVERIFY(!f.Get("FolderConvPB")->isEnabled());
        QVERIFY(!f.Get<QRadioButton>("TypeRB2")->isChecked());
        QTest::mouseClick(f.Get("TypeRB6"), Qt::LeftButton);
        QVERIFY(f.Get("SpeedCB")->isVisible());
        QVERIFY(f.Get("MotorCB")->isVisible());
        QVERIFY(!f.Get("MoveGroupType")->isVisible());
    }

    // The user's clicks on check boxes and the pop-up reach the panel's
    // handlers; typed text reaches the options.
    void userChangesReachThePanel() {
        Fixture f;
        QTest::mouseClick(f.Get("TypeRB6"), Qt::LeftButton);
        auto* motor = f.Get<QCheckBox>("MotorCB");
        QTest::mouseClick(motor, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!motor->isChecked());
        QVERIFY(f.Get("MotorST")->isEnabled());
        QVERIFY(!f.Get("MotorDC0")->isEnabled());
        QVERIFY(!f.Get("rcb0")->isEnabled());
        auto* speed = f.Get<QCheckBox>("SpeedCB");
        QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(10, 10));
        for (const char* name : {"SpeedMX", "SpeedEF", "SpeedAS"}) QVERIFY(!f.Get(name)->isEnabled());
        QVERIFY(f.Get("SpeedST")->isEnabled());
        auto* delay = f.Get<QCheckBox>("DelayCB");
        QTest::mouseClick(delay, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(f.Get("DelayEF")->isEnabled());

        auto* field = f.Get<QLineEdit>("DelayEF");
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("3.25"));
        QCOMPARE(f.window.Drivers().ReadOptions().mDelayRatio, 3.25);
        QVERIFY(f.window.Drivers().ReadOptions().mConvDelay);

        // Text that is not a number is still read by its leading number,
        // and the field says so.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("1,7"));
        QCOMPARE(f.window.Drivers().ReadOptions().mDelayRatio, 1.0);
        QVERIFY(field->property("notANumber").toBool());
        QCOMPARE(field->toolTip(), QStringLiteral("数値ではありません。1として読みます。"));
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("1.7"));
        QVERIFY(!field->property("notANumber").toBool());
        QVERIFY(field->toolTip().isEmpty());

        QTest::mouseClick(f.Get("TypeRB2"), Qt::LeftButton);
        auto* presets = f.Get<QComboBox>("MotorPM");
        presets->setCurrentIndex(1);  // as a choice in the pop-up does
        for (int i = 0; i < 24; ++i) QVERIFY(f.window.findChild<QCheckBox*>(QStringLiteral("rcb%1").arg(i))->isChecked());
        QCOMPARE(presets->currentIndex(), -1);
        QTest::mouseClick(f.Get("rcb4"), Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(!f.window.Drivers().ReadOptions().mDir[4]);
        f.Get<QComboBox>("MoveGroupType")->setCurrentIndex(1);
        QCOMPARE(f.window.Drivers().ReadOptions().mMoveGroup, 1);
    }

    // Kind 0 end to end from the file button.
    void fileButtonConvertsWalk() {
        Fixture f;
        const auto walk = f.folder.Write("walk.rsf", RoboScriptFile("walk.rsf"));
        f.choosers.openAnswers.push_back(walk);
        QTest::mouseClick(f.Get("FileConvPB"), Qt::LeftButton);
        QVERIFY(f.Settle());
        QVERIFY(f.folder.Read("walk_QW7.rsf").rfind(kSimulatorHeader, 0) == 0);
        QCOMPARE(f.messages.messages, QStringList{QStringLiteral("完成！ walk_QW7.rsfというファイル名で保存しました...")});
    }

    // The folder button with a.rsf, b.txt and c.rsf.bak: the bar shows 2 of
    // 2 under the final message and is hidden afterwards.
    void folderButtonShowsProgress() {
        Fixture f;
        f.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
        f.folder.Write("b.txt", RoboScriptFile("b.txt"));
        f.folder.Write("c.rsf.bak", RoboScriptFile("c.rsf.bak"));
        f.choosers.folderAnswers.push_back(f.folder.Path());
        auto* bar = f.Get<QProgressBar>("ProgressBar1");
        bool visible = false;
        int value = -1;
        int maximum = -1;
        f.messages.onMessage = [&](const QString&) {
            visible = bar->isVisible();
            value = bar->value();
            maximum = bar->maximum();
        };
        QTest::mouseClick(f.Get("FolderConvPB"), Qt::LeftButton);
        QVERIFY(f.Settle());
        QVERIFY(visible);
        QCOMPARE(value, 2);
        QCOMPARE(maximum, 2);
        QVERIFY(!bar->isVisible());
        QVERIFY(f.folder.Exists("a_QW7.rsf"));
        QVERIFY(f.folder.Exists("c.bak_QW7.rsf"));
        QCOMPARE(f.messages.messages, QStringList{QStringLiteral("終了しました...\n2個のファイルを変換しました。")});
    }

    // While a job runs the folder button cancels it and nothing else can
    // start one or change the kind; afterwards every control is back.
    void folderButtonCancelsARun() {
        Fixture f;
        for (int i = 0; i < 5; ++i) f.folder.Write("w" + std::to_string(i) + ".rsf", RoboScriptFile("w.rsf"));
        f.choosers.folderAnswers.push_back(f.folder.Path());
        auto* folderButton = f.Get<QPushButton>("FolderConvPB");
        QString caption;
        bool fileUsable = true;
        bool kindsUsable = true;
        bool dropsTaken = true;
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QString::fromStdString((f.folder.Path() / "w0.rsf").string()))});
        connect(&f.window.Runner(), &JobRunner::RunningChanged, this, [&](bool running) {
            if (!running) return;
            caption = folderButton->text();
            fileUsable = f.Get("FileConvPB")->isEnabled();
            kindsUsable = f.Get("TypeRB1")->isEnabled();
            dropsTaken = !f.window.DroppedItems(files).empty();
            QTest::mouseClick(folderButton, Qt::LeftButton);  // Cancel
        });
        QTest::mouseClick(folderButton, Qt::LeftButton);
        QVERIFY(f.Settle());
        QCOMPARE(caption, QStringLiteral("中止"));
        QVERIFY(!fileUsable);
        QVERIFY(!kindsUsable);
        QVERIFY(!dropsTaken);
        QCOMPARE(f.folder.EntryCount(), 5);
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(f.messages.messages[0].contains(QStringLiteral("中止したので、5個のファイルは変換していません。")));
        QCOMPARE(folderButton->text(), QStringLiteral("フォルダ内を変換"));
        QVERIFY(f.Get("FileConvPB")->isEnabled());
        QVERIFY(f.Get("TypeRB1")->isEnabled());
        QVERIFY(!f.Get("ClipConvPB")->isEnabled());
        QCOMPARE(f.choosers.folderRequests, 1);
    }

    // Dropped files of the script type and folders are taken, other files
    // are not; text goes through the save chooser.
    void dropsAreRouted() {
        Fixture f;
        f.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
        f.folder.Write("b.txt", RoboScriptFile("b.txt"));
        std::filesystem::create_directory(f.folder.Path() / "more");
        f.folder.Write("more/m.rsf", RoboScriptFile("m.rsf"));
        auto url = [&](const char* name) {
            return QUrl::fromLocalFile(QString::fromStdString((f.folder.Path() / name).string()));
        };

        QMimeData files;
        files.setUrls({url("a.rsf"), url("b.txt"), url("more")});
        QCOMPARE(static_cast<int>(f.window.DroppedItems(files).size()), 2);
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &files, Qt::LeftButton, {});
        QApplication::sendEvent(&f.window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &files, Qt::LeftButton, {});
        QApplication::sendEvent(&f.window, &drop);
        QTRY_COMPARE(f.messages.messages.size(), 2);
        QVERIFY(f.folder.Exists("a_QW7.rsf"));
        QVERIFY(f.folder.Exists("more/m_QW7.rsf"));
        QVERIFY(!f.folder.Exists("b_QW7.txt"));
        QCOMPARE(f.messages.beeps, 0);

        QMimeData text;
        text.setText(QStringLiteral("This is roboScript file\r\nDo not edit this contents !\r\nSPEED 5\r"));
        f.choosers.saveAnswers.push_back(f.folder.Path() / "text.rsf");
        QDragEnterEvent textEnter(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(&f.window, &textEnter);
        QVERIFY(textEnter.isAccepted());
        QDropEvent textDrop(QPointF(100, 100), Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(&f.window, &textDrop);
        QTRY_COMPARE(f.messages.messages.size(), 3);
        QCOMPARE(QString::fromStdString(f.choosers.saveRequests.at(0).proposedName), QStringLiteral("Untitled.rsf"));
        QVERIFY(f.folder.Exists("text.rsf"));

        // A SimROBOT file only while a kind that reads one is selected.
        f.folder.Write("w.srm", SimRobotFile());
        QMimeData motion;
        motion.setUrls({url("w.srm")});
        QVERIFY(f.window.DroppedItems(motion).empty());
        QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &motion, Qt::LeftButton, {});
        refused.setAccepted(false);
        QApplication::sendEvent(&f.window, &refused);
        QVERIFY(!refused.isAccepted());
        QTest::mouseClick(f.Get("TypeRB5"), Qt::LeftButton);
        QCOMPARE(static_cast<int>(f.window.DroppedItems(motion).size()), 1);
        QDragEnterEvent motionEnter(QPoint(100, 100), Qt::CopyAction, &motion, Qt::LeftButton, {});
        QApplication::sendEvent(&f.window, &motionEnter);
        QVERIFY(motionEnter.isAccepted());
        QDropEvent motionDrop(QPointF(100, 100), Qt::CopyAction, &motion, Qt::LeftButton, {});
        QApplication::sendEvent(&f.window, &motionDrop);
        QTRY_COMPARE(f.messages.messages.size(), 4);
        QVERIFY(f.folder.Exists("w.bas"));
    }

    // The system clipboard in and out: kind 4 leaves the clip there without
    // a message, kind 3 reads it, and with nothing there only beeps.
    void clipboardConversions() {
        Fixture f;
        const auto srm = f.folder.Write("walk.srm", SimRobotFile());
        QTest::mouseClick(f.Get("TypeRB4"), Qt::LeftButton);
        f.choosers.openAnswers.push_back(srm);
        QTest::mouseClick(f.Get("FileConvPB"), Qt::LeftButton);
        QVERIFY(f.Settle());
        const QString clip = QGuiApplication::clipboard()->text();
        QVERIFY(clip.contains(QStringLiteral("MOVE G24")));
        QVERIFY(f.messages.messages.isEmpty());

        QTest::mouseClick(f.Get("TypeRB3"), Qt::LeftButton);
        f.choosers.saveAnswers.push_back(f.folder.Path() / "back.srm");
        QTest::mouseClick(f.Get("ClipConvPB"), Qt::LeftButton);
        QVERIFY(f.Settle());
        QVERIFY(f.folder.Read("back.srm").rfind("F0 [ Body", 0) == 0);
        QCOMPARE(f.messages.messages, QStringList{QStringLiteral("完成！ back.srmというファイル名で保存しました...")});

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(f.Get("ClipConvPB"), Qt::LeftButton);
        QVERIFY(f.Settle());
        QCOMPARE(f.messages.beeps, 1);
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.choosers.saveRequests.size(), std::size_t{1});
    }
};

QTEST_MAIN(Window1Test)
#include "window1_test.moc"
