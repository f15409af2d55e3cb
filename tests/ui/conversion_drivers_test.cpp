// The drivers end to end on real files through the conversion job, with
// the choosers, the clipboard, the progress bar and the message boxes
// replaced by scripted fakes.

#include "TempFolder.h"
#include "UiFakes.h"

#include "ui/ConversionDrivers.h"
#include "ui/JobRunner.h"
#include "ui/Language.h"
#include "ui/SettingsPanel.h"

#include <QTest>

#include <algorithm>
#include <functional>

using namespace servoloom;
using namespace servoloom::fakes;
using P = PanelControl;

namespace {

QString Completion(const QString& name) { return QStringLiteral("完成！ ") + name + QStringLiteral("というファイル名で保存しました..."); }
QString Named(const QString& name, const QString& reason) { return name + QLatin1Char('\n') + reason; }

const QString kNotRoboScript = QStringLiteral("roboScriptのファイルでないかもしれません....");
const QString kNotSimulator = QStringLiteral("プログラミング・シミュレータのファイルでないかもしれません....");
const QString kNotScript = QStringLiteral("rsfファイルでないようです...");
const QString kMissing = QStringLiteral("ファイルが見つかりません...");

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Everything one driver test needs, with the panel opened on `kind`.
struct Rig {
    explicit Rig(int kind = 0) : drivers(panel, choosers, messages, clipboard, progress, runner) {
        panel.DelayCB_Open();
        panel.Event_Open();
        panel.ChooseType(kind);
    }
    // The drivers go on in the event loop once their job has ended: lets
    // the operation run to its last message.
    bool Settle() {
        return QTest::qWaitFor([this] { return !drivers.IsRunning(); }, 20000);
    }
    SettingsPanel panel;
    ScriptedChoosers choosers;
    RecordingMessages messages;
    MemoryClipboard clipboard;
    RecordingProgress progress;
    JobRunner runner;
    ConversionDrivers drivers;
    TempFolder folder;
};

}  // namespace

class ConversionDriversTest : public QObject {
    Q_OBJECT

    // The messages below are the Japanese window's, as the program starts.
    LanguageSwitcher mLanguage;

private slots:
    void initTestCase() { mLanguage.Apply(QStringLiteral("ja")); }

    // Kind 0 with walk.rsf: walk_QW7.rsf beside it and the completion message.
    // The button returns while the job runs; the report comes from the
    // event loop, not from a loop inside the button's handler.
    void fileButtonConvertsTheChosenFile() {
        Rig rig(0);
        const auto walk = rig.folder.Write("walk.rsf", RoboScriptFile("walk.rsf"));
        rig.choosers.openAnswers.push_back(walk);
        rig.drivers.FileConvPB_Action();
        QVERIFY(rig.drivers.IsRunning());
        QVERIFY(rig.messages.messages.isEmpty());
        rig.drivers.FolderConvPB_Action();  // nothing else starts meanwhile
        QCOMPARE(rig.choosers.folderRequests, 0);
        QVERIFY(rig.Settle());
        QCOMPARE(static_cast<int>(rig.choosers.openRequests.size()), 1);
        QCOMPARE(rig.choosers.openRequests[0], std::string("roboscript"));
        QVERIFY(StartsWith(rig.folder.Read("walk_QW7.rsf"), kSimulatorHeader));
        QCOMPARE(rig.messages.messages, QStringList{Completion(QStringLiteral("walk_QW7.rsf"))});
        QVERIFY(rig.messages.failures.isEmpty());
        QCOMPARE(rig.messages.beeps, 0);
        QVERIFY(!rig.runner.IsRunning());
    }

    void cancelledChoosersDoNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("type");
        QTest::newRow("kind 0") << 0 << QStringLiteral("roboscript");
        QTest::newRow("kind 1") << 1 << QStringLiteral("roboscript");
        QTest::newRow("kind 2") << 2 << QStringLiteral("roboscript");
        QTest::newRow("kind 4") << 4 << QStringLiteral("simrobot");
        QTest::newRow("kind 5") << 5 << QStringLiteral("simrobot");
        QTest::newRow("kind 6") << 6 << QStringLiteral("roboscript");
    }
    void cancelledChoosersDoNothing() {
        QFETCH(int, kind);
        QFETCH(QString, type);
        Rig rig(kind);
        rig.folder.Write("walk.rsf", RoboScriptFile("walk.rsf"));
        rig.drivers.FileConvPB_Action();
        QVERIFY(rig.Settle());
        rig.drivers.FolderConvPB_Action();
        QVERIFY(rig.Settle());
        QCOMPARE(static_cast<int>(rig.choosers.openRequests.size()), 1);
        QCOMPARE(QString::fromStdString(rig.choosers.openRequests[0]), type);
        QCOMPARE(rig.choosers.folderRequests, 1);
        QVERIFY(rig.messages.messages.isEmpty());
        QCOMPARE(rig.messages.beeps, 0);
        QVERIFY(rig.progress.history.empty());
        QCOMPARE(rig.folder.EntryCount(), 1);
    }

    // An input the kind cannot use: one beep, the kind's message naming the
    // file, no file written.
    void wrongInputIsReportedOnceWithItsName_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("content");  // "rs", "ps", "notes"
        QTest::addColumn<QString>("message");
        QTest::newRow("kind 1, roboScript") << 1 << QStringLiteral("rs") << kNotSimulator;
        QTest::newRow("kind 2, roboScript") << 2 << QStringLiteral("rs") << kNotSimulator;
        QTest::newRow("kind 0, simulator") << 0 << QStringLiteral("ps") << kNotRoboScript;
        QTest::newRow("kind 6, neither") << 6 << QStringLiteral("notes") << kNotScript;
    }
    void wrongInputIsReportedOnceWithItsName() {
        QFETCH(int, kind);
        QFETCH(QString, content);
        QFETCH(QString, message);
        Rig rig(kind);
        const std::string bytes = content == QLatin1String("rs")   ? RoboScriptFile("walk.rsf")
                                  : content == QLatin1String("ps") ? SimulatorFile()
                                                                   : std::string("just some notes\r\n");
        const auto file = rig.folder.Write("walk.rsf", bytes);
        rig.drivers.DoFileConvert(file);
        QVERIFY(rig.Settle());
        QCOMPARE(rig.messages.beeps, 1);
        QCOMPARE(rig.messages.messages, QStringList{Named(QStringLiteral("walk.rsf"), message)});
        QCOMPARE(rig.messages.failures, rig.messages.messages);
        QCOMPARE(rig.folder.EntryCount(), 1);
    }

    // A file that cannot be read is named with the reason, under every kind
    // that reads files; nothing is written and the clipboard is untouched.
    void unreadableFileIsNamedWithTheReason_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        for (int kind : {0, 1, 2, 6}) QTest::addRow("kind %d", kind) << kind << QStringLiteral("missing.rsf");
        for (int kind : {4, 5}) QTest::addRow("kind %d", kind) << kind << QStringLiteral("missing.srm");
    }
    void unreadableFileIsNamedWithTheReason() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        Rig rig(kind);
        rig.clipboard.text = "kept";
        rig.drivers.DoFileConvert(rig.folder.Path() / name.toStdString());
        QVERIFY(rig.Settle());
        QCOMPARE(rig.messages.beeps, 1);
        QCOMPARE(rig.messages.messages, QStringList{Named(name, kMissing)});
        QCOMPARE(rig.messages.failures, rig.messages.messages);
        QCOMPARE(rig.folder.EntryCount(), 0);
        QCOMPARE(rig.clipboard.text, std::string("kept"));
        QCOMPARE(rig.clipboard.writes, 0);
    }

    // Kinds 4 and 5 with a .srm that is a folder: named, nothing written,
    // the clipboard untouched (it used to be emptied, and walk.bas replaced
    // by an empty program).
    void simRobotThatCannotBeReadChangesNothing() {
        for (int kind : {4, 5}) {
            Rig rig(kind);
            rig.clipboard.text = "kept";
            std::filesystem::create_directory(rig.folder.Path() / "walk.srm");
            rig.folder.Write("walk.bas", "user's own program");
            rig.drivers.DoFileConvert(rig.folder.Path() / "walk.srm");
            QVERIFY(rig.Settle());
            QCOMPARE(rig.messages.beeps, 1);
            QCOMPARE(rig.messages.messages.size(), 1);
            QVERIFY(rig.messages.messages[0].startsWith(QStringLiteral("walk.srm\n")));
            QCOMPARE(rig.folder.Read("walk.bas"), std::string("user's own program"));
            QCOMPARE(rig.clipboard.writes, 0);
        }
    }

    // The options come from the panel's controls at the moment of conversion.
    void optionsAreReadFromTheControls() {
        Rig rig(6);
        rig.panel.SetChecked(P::SpeedCB, false);
        rig.panel.SetText(P::SpeedEF, " 35.5abc");
        rig.panel.SetChecked(P::MotorCB, false);
        rig.panel.SetMotorSet(10);
        rig.panel.SetChecked(Rcb(23), true);
        rig.panel.SetSelectedIndex(P::MoveGroupType, 1);
        rig.panel.SetChecked(P::DelayCB, true);
        rig.panel.SetText(P::DelayEF, "2.5");
        ConvOptions options = rig.drivers.ReadOptions();
        QCOMPARE(options.mConvSpeed, false);
        QCOMPARE(options.mMotorSpeed, 35.5);
        QCOMPARE(options.mConvDir, false);
        for (int i = 0; i < 24; ++i) {
            const bool expected = i == 23 || i == 0 || i == 3 || (i >= 6 && i <= 11) || i == 19 || i == 20 || i == 22;
            QCOMPARE(options.mDir[static_cast<std::size_t>(i)], expected);
        }
        QCOMPARE(options.mMoveGroup, 1);
        QCOMPARE(options.mConvDelay, true);
        QCOMPARE(options.mDelayRatio, 2.5);

        rig.panel.SetText(P::SpeedEF, "");
        rig.panel.SetText(P::DelayEF, "x1");
        options = rig.drivers.ReadOptions();
        QCOMPARE(options.mMotorSpeed, 0.0);
        QCOMPARE(options.mDelayRatio, 0.0);
    }

    // The panel's options reach the job: DELAY 10 becomes WAIT 25 at 2.5.
    void panelOptionsReachTheConversion() {
        Rig rig(0);
        rig.panel.SetChecked(P::DelayCB, true);
        rig.panel.SetText(P::DelayEF, "2.5");
        const auto walk = rig.folder.Write("walk.rsf", RoboScriptFile("walk.rsf"));
        rig.drivers.DoFileConvert(walk);
        QVERIFY(rig.Settle());
        QVERIFY(rig.folder.Read("walk_QW7.rsf").find("WAIT 25\r\n") != std::string::npos);
    }

    // An empty speed field converts with 20 degrees per second, the same as
    // "20"; a number too large for a double converts without harm.
    void speedFieldEdgeValues() {
        auto convert = [](const std::string& speed) {
            Rig rig(0);
            rig.panel.SetText(P::SpeedEF, speed);
            const auto walk = rig.folder.Write("walk.rsf", RoboScriptFile("walk.rsf"));
            rig.drivers.DoFileConvert(walk);
            if (!rig.Settle()) return std::string();  // fails the comparisons below
            return rig.folder.Read("walk_QW7.rsf");
        };
        const std::string twenty = convert("20");
        QVERIFY(!twenty.empty());
        QCOMPARE(convert(""), twenty);
        QVERIFY(StartsWith(convert("1" + std::string(400, '0')), kSimulatorHeader));
    }

    // a.rsf and c.rsf.bak are converted, b.txt and the subfolder's file are
    // not, the bar stands at 2 of 2 when the final message shows, and the
    // message counts them.
    void folderRun() {
        Rig rig(0);
        rig.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
        rig.folder.Write("b.txt", RoboScriptFile("b.txt"));
        rig.folder.Write("c.rsf.bak", RoboScriptFile("c.rsf.bak"));
        std::filesystem::create_directory(rig.folder.Path() / "sub");
        rig.folder.Write("sub/d.rsf", RoboScriptFile("d.rsf"));
        rig.choosers.folderAnswers.push_back(rig.folder.Path());
        RecordingProgress::State atMessage;
        rig.messages.onMessage = [&](const QString&) { atMessage = rig.progress.now; };

        rig.drivers.FolderConvPB_Action();
        QVERIFY(rig.Settle());

        QVERIFY(StartsWith(rig.folder.Read("a_QW7.rsf"), kSimulatorHeader));
        QVERIFY(StartsWith(rig.folder.Read("c.bak_QW7.rsf"), kSimulatorHeader));
        QVERIFY(!rig.folder.Exists("a_QW7_QW7.rsf"));  // the run list was complete before converting
        QVERIFY(!rig.folder.Exists("sub/d_QW7.rsf"));
        QCOMPARE(rig.folder.EntryCount(), 6);
        QCOMPARE(rig.messages.messages, QStringList{QStringLiteral("終了しました...\n2個のファイルを変換しました。")});
        QVERIFY(rig.messages.failures.isEmpty());
        QCOMPARE(rig.messages.beeps, 0);
        QVERIFY(atMessage.visible);
        QCOMPARE(atMessage.value, 2);
        QCOMPARE(atMessage.maximum, 2);
        QVERIFY(!rig.progress.now.visible);

        // Busy first, then counted up to 2 of 2.
        const auto& h = rig.progress.history;
        const auto shown = std::find_if(h.begin(), h.end(), [](const auto& s) { return s.visible; });
        QVERIFY(shown != h.end());
        QCOMPARE(shown->maximum, 0);
        QCOMPARE(shown->value, 0);
        std::vector<int> values;
        for (auto it = shown; it != h.end(); ++it) {
            if (it->maximum == 2 && (values.empty() || values.back() != it->value)) values.push_back(it->value);
        }
        QCOMPARE(values.back(), 2);
        QVERIFY(std::is_sorted(values.begin(), values.end()));
    }

    // A file the conversion cannot use does not stop the run; the final
    // message counts the converted files and names the failed one with its
    // reason.
    void folderRunWithAFailure() {
        Rig rig(0);
        rig.folder.Write("a.rsf", SimulatorFile());
        rig.folder.Write("b.rsf", RoboScriptFile("b.rsf"));
        rig.folder.Write("c.rsf", RoboScriptFile("c.rsf"));
        rig.drivers.DoFolderConvert(rig.folder.Path());
        QVERIFY(rig.Settle());
        QVERIFY(rig.folder.Exists("b_QW7.rsf"));
        QVERIFY(rig.folder.Exists("c_QW7.rsf"));
        QVERIFY(!rig.folder.Exists("a_QW7.rsf"));
        QCOMPARE(rig.messages.messages,
                 QStringList{QStringLiteral("終了しました...\n2個のファイルを変換しました。\n"
                                            "1個のファイルを変換できませんでした:\n  a.rsf: ") +
                             kNotRoboScript});
        QCOMPARE(rig.messages.failures, rig.messages.messages);
        QCOMPARE(rig.messages.beeps, 1);
    }

    // A run that converted nothing does not look like a success.
    void folderRunThatConvertedNothing() {
        Rig rig(1);
        rig.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
        rig.drivers.DoFolderConvert(rig.folder.Path());
        QVERIFY(rig.Settle());
        QCOMPARE(rig.messages.messages.size(), 1);
        const QString message = rig.messages.messages[0];
        QVERIFY2(message.startsWith(QStringLiteral("変換できたファイルはありません...\n0個のファイルを変換しました。")),
                 qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("終了しました")));
        QVERIFY(message.contains(QStringLiteral("a.rsf: ") + kNotSimulator));
        QCOMPARE(rig.messages.beeps, 1);
        QCOMPARE(rig.folder.EntryCount(), 1);
    }

    // Many failures: the first ten are named, the rest counted.
    void folderSummaryListsTenFailures() {
        Rig rig(0);
        for (int i = 0; i < 12; ++i) rig.folder.Write("s" + std::to_string(10 + i) + ".rsf", SimulatorFile());
        rig.drivers.DoFolderConvert(rig.folder.Path());
        QVERIFY(rig.Settle());
        QCOMPARE(rig.messages.messages.size(), 1);
        const QStringList lines = rig.messages.messages[0].split(QLatin1Char('\n'));
        QCOMPARE(lines.value(2), QStringLiteral("12個のファイルを変換できませんでした:"));
        QCOMPARE(lines.value(3), QStringLiteral("  s10.rsf: ") + kNotRoboScript);
        QCOMPARE(lines.value(12), QStringLiteral("  s19.rsf: ") + kNotRoboScript);
        QCOMPARE(lines.value(13), QStringLiteral("  ほか2個"));
        QCOMPARE(lines.size(), 14);
    }

    // A folder without any script says so, instead of nothing at all.
    void folderWithoutScripts() {
        Rig rig(0);
        rig.folder.Write("b.txt", "x");
        rig.drivers.DoFolderConvert(rig.folder.Path());
        QVERIFY(rig.Settle());
        QCOMPARE(rig.messages.messages.size(), 1);
        QVERIFY(rig.messages.messages[0].contains(QStringLiteral("名前に「.rsf」を含むファイルがフォルダにありません...")));
        QVERIFY(!rig.progress.now.visible);
        QCOMPARE(rig.folder.EntryCount(), 1);
        QCOMPARE(rig.choosers.folderRequests, 0);
    }

    // ".rsf" anywhere in the name, letter case ignored.
    void folderRunMatchesAnyCase() {
        Rig rig(0);
        rig.folder.Write("UP.RSF", RoboScriptFile("UP.RSF"));
        rig.drivers.DoFolderConvert(rig.folder.Path());
        QVERIFY(rig.Settle());
        QVERIFY(rig.folder.Exists("UP_QW7.rsf"));
    }

    // Cancelled as soon as it starts: nothing is converted, and the final
    // message says the run was stopped and how many files it left.
    void cancelledFolderRun() {
        Rig rig(0);
        for (int i = 0; i < 20; ++i) rig.folder.Write("w" + std::to_string(i) + ".rsf", RoboScriptFile("w.rsf"));
        QObject::connect(&rig.runner, &JobRunner::RunningChanged, &rig.runner, [&rig](bool running) {
            if (running) rig.runner.Cancel();
        });
        rig.drivers.DoFolderConvert(rig.folder.Path());
        QVERIFY(rig.Settle());
        QCOMPARE(rig.folder.EntryCount(), 20);
        QCOMPARE(rig.messages.messages.size(), 1);
        const QString message = rig.messages.messages[0];
        QVERIFY2(message.startsWith(QStringLiteral("変換できたファイルはありません...")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("中止したので、20個のファイルは変換していません。")), qPrintable(message));
        QVERIFY(!rig.progress.now.visible);
        QVERIFY(!rig.runner.IsRunning());
    }

    // Text goes through the save chooser proposing Untitled.rsf, into the
    // chosen file.
    void textConversion() {
        Rig rig(0);
        const auto target = rig.folder.Path() / "歩く.rsf";
        rig.choosers.saveAnswers.push_back(target);
        rig.drivers.DoStrConvert("This is roboScript file\r\nDo not edit this contents !\r\nSPEED 5\rDELAY 10\r");
        QVERIFY(rig.Settle());
        QCOMPARE(static_cast<int>(rig.choosers.saveRequests.size()), 1);
        QCOMPARE(rig.choosers.saveRequests[0].type, std::string("roboscript"));
        QCOMPARE(QString::fromStdString(rig.choosers.saveRequests[0].proposedName), QStringLiteral("Untitled.rsf"));
        QVERIFY(StartsWith(rig.folder.Read("歩く.rsf"), kSimulatorHeader));
        QCOMPARE(rig.messages.messages, QStringList{Completion(QStringLiteral("歩く.rsf"))});

        Rig cancelled(0);
        cancelled.drivers.DoStrConvert("This is roboScript file\r\nDo not edit this contents !\r\n");
        QVERIFY(cancelled.Settle());
        QVERIFY(cancelled.messages.messages.isEmpty());
        QCOMPARE(cancelled.folder.EntryCount(), 0);
    }

    // Files, folders and text, one after another, each with its own messages;
    // empty text and missing files are skipped.
    void dropRouting() {
        Rig rig(0);
        const auto a = rig.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
        std::filesystem::create_directory(rig.folder.Path() / "inner");
        rig.folder.Write("inner/x.rsf", RoboScriptFile("x.rsf"));
        const auto target = rig.folder.Path() / "dropped.rsf";
        rig.choosers.saveAnswers.push_back(target);
        rig.drivers.Event_DropObject({
            DropItem{a, {}},
            DropItem{std::nullopt, ""},
            DropItem{rig.folder.Path() / "missing.rsf", "This is roboScript file"},
            DropItem{rig.folder.Path() / "inner", {}},
            DropItem{std::nullopt, "This is roboScript file\r\nDo not edit this contents !\r\nSPEED 5\r"},
        });
        QVERIFY(rig.Settle());
        QVERIFY(rig.choosers.openRequests.empty());
        QCOMPARE(rig.choosers.folderRequests, 0);
        QCOMPARE(static_cast<int>(rig.choosers.saveRequests.size()), 1);
        QVERIFY(rig.folder.Exists("a_QW7.rsf"));
        QVERIFY(rig.folder.Exists("inner/x_QW7.rsf"));
        QVERIFY(StartsWith(rig.folder.Read("dropped.rsf"), kSimulatorHeader));
        QCOMPARE(rig.messages.messages,
                 (QStringList{Completion(QStringLiteral("a_QW7.rsf")),
                              QStringLiteral("終了しました...\n1個のファイルを変換しました。"),
                              Completion(QStringLiteral("dropped.rsf"))}));
    }

    // Items dropped while a run goes on wait for it, then run in order.
    void dropsWhileBusyWaitTheirTurn() {
        Rig rig(0);
        const auto a = rig.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
        const auto b = rig.folder.Write("b.rsf", RoboScriptFile("b.rsf"));
        rig.drivers.Event_DropObject({DropItem{a, {}}});
        QVERIFY(rig.drivers.IsRunning());
        rig.drivers.Event_DropObject({DropItem{b, {}}});
        QVERIFY(rig.Settle());
        QCOMPARE(rig.messages.messages,
                 (QStringList{Completion(QStringLiteral("a_QW7.rsf")), Completion(QStringLiteral("b_QW7.rsf"))}));

        // Cancelling all leaves the waiting ones alone; the running one ends
        // with its one message, converted or cancelled.
        rig.messages.messages.clear();
        const auto c = rig.folder.Write("c.rsf", RoboScriptFile("c.rsf"));
        const auto d = rig.folder.Write("d.rsf", RoboScriptFile("d.rsf"));
        rig.drivers.Event_DropObject({DropItem{c, {}}, DropItem{d, {}}});
        rig.drivers.CancelAll();
        QVERIFY(rig.Settle());
        QVERIFY(!rig.folder.Exists("d_QW7.rsf"));
        QCOMPARE(rig.messages.messages.size(), 1);
    }

    // A file dropped under kind 3 is not read: the clipboard is converted.
    void droppedFileUnderKindThreeConvertsTheClipboard() {
        Rig rig(3);
        const auto a = rig.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
        rig.drivers.Event_DropObject({DropItem{a, {}}});
        QVERIFY(rig.Settle());
        QCOMPARE(rig.messages.beeps, 1);  // the clipboard is empty
        QVERIFY(rig.messages.messages.isEmpty());
        QCOMPARE(rig.folder.EntryCount(), 1);

        rig.clipboard.text = kClip;
        rig.choosers.saveAnswers.push_back(rig.folder.Path() / "clip.srm");
        rig.drivers.Event_DropObject({DropItem{a, {}}});
        QVERIFY(rig.Settle());
        QVERIFY(rig.folder.Exists("clip.srm"));
        QVERIFY(!rig.folder.Exists("a_QW7.rsf"));
    }

    // Kind 3: the clip on the clipboard becomes a .srm file where the user
    // chooses; the clip button is the way in.
    void clipToSimRobot() {
        Rig rig(3);
        rig.clipboard.text = kClip;
        rig.choosers.saveAnswers.push_back(rig.folder.Path() / "motion.srm");
        rig.drivers.ClipConvPB_Action();
        QVERIFY(rig.Settle());
        QCOMPARE(static_cast<int>(rig.choosers.saveRequests.size()), 1);
        QCOMPARE(rig.choosers.saveRequests[0].type, std::string("simrobot"));
        QCOMPARE(QString::fromStdString(rig.choosers.saveRequests[0].proposedName), QStringLiteral("Untitled.srm"));
        const std::string srm = rig.folder.Read("motion.srm");
        QVERIFY(StartsWith(srm, "F0 [ Body px="));
        QVERIFY(srm.find("\r\nF") != std::string::npos);  // more than one frame
        QCOMPARE(rig.messages.messages, QStringList{Completion(QStringLiteral("motion.srm"))});
        QVERIFY(rig.choosers.openRequests.empty());

        Rig cancelled(3);
        cancelled.clipboard.text = kClip;
        cancelled.drivers.ClipConvPB_Action();
        QVERIFY(cancelled.Settle());
        QCOMPARE(static_cast<int>(cancelled.choosers.saveRequests.size()), 1);
        QVERIFY(cancelled.messages.messages.isEmpty());
        QCOMPARE(cancelled.messages.beeps, 0);
        QCOMPARE(cancelled.folder.EntryCount(), 0);
    }

    // Kind 3: what the written motion may not do as the clip meant is
    // listed under the completion message, each warning with its line.
    void clipWarningsFollowTheCompletionMessage() {
        Rig rig(3);
        rig.clipboard.text =
            "SPEED 5\r\n"
            "MOVE G6A, 100, 76, 145, 93, 100, 100\r\n"
            "SPEED S\r\n"
            "MOVE G6A, 100, 76\r\n"
            "GOSUB wave\r\n"
            "DELAY 1\r\n"
            "SPEED 20\r\n"
            "MOVE G6A, 100, 76, 145, 93, 100, 100\r\n";
        rig.choosers.saveAnswers.push_back(rig.folder.Path() / "motion.srm");
        rig.drivers.ClipConvPB_Action();
        QVERIFY(rig.Settle());
        QVERIFY(rig.folder.Exists("motion.srm"));
        QCOMPARE(rig.messages.beeps, 0);
        const QStringList expected{
            Completion(QStringLiteral("motion.srm")),
            QString(),
            QStringLiteral("次の点に注意してください:"),
            QStringLiteral("3行目: 変数で指定したSPEED（S）は0（いちばん遅い速さ）として読みました..."),
            QStringLiteral("4行目: MOVEの値が2個あります（チャンネルは6個）。後ろのチャンネルがずれているかもしれません..."),
            QStringLiteral("5行目: GOSUB: GOSUB、RETURN、FOR、ラベルはたどらず、書いてある順に読みました..."),
            QStringLiteral("6行目: DELAY 1 は1フレームより短いので消えます..."),
            QStringLiteral("7行目: SPEED 20 は15を超えています..."),
        };
        QCOMPARE(rig.messages.messages.size(), 1);
        QCOMPARE(rig.messages.messages[0].split(QLatin1Char('\n')), expected);
    }

    void emptyClipboardOnlyBeeps() {
        Rig rig(3);
        rig.drivers.ClipConvPB_Action();
        QVERIFY(rig.Settle());
        QCOMPARE(rig.messages.beeps, 1);
        QVERIFY(rig.messages.messages.isEmpty());
        QVERIFY(rig.choosers.saveRequests.empty());
    }

    // Kind 4 puts the clip on the clipboard and says nothing; kind 5 writes
    // the program beside the motion and names it.
    void simRobotToRoboBasic() {
        Rig clip(4);
        const auto srm = clip.folder.Write("walk.srm", SimRobotFile());
        clip.choosers.openAnswers.push_back(srm);
        clip.drivers.FileConvPB_Action();
        QVERIFY(clip.Settle());
        QCOMPARE(clip.choosers.openRequests[0], std::string("simrobot"));
        QCOMPARE(clip.clipboard.writes, 1);
        QVERIFY(clip.clipboard.text.find("MOVE G24") != std::string::npos);
        QVERIFY(clip.messages.messages.isEmpty());
        QCOMPARE(clip.folder.EntryCount(), 1);

        Rig program(5);
        const auto srm5 = program.folder.Write("walk.srm", SimRobotFile());
        program.drivers.DoFileConvert(srm5);
        QVERIFY(program.Settle());
        const std::string bas = program.folder.Read("walk.bas");
        QVERIFY(bas.find("MOVE G24") != std::string::npos);
        QVERIFY(bas.find(clip.clipboard.text.substr(0, 20)) != std::string::npos);
        QCOMPARE(program.messages.messages, QStringList{Completion(QStringLiteral("walk.bas"))});
        QCOMPARE(program.clipboard.writes, 0);
    }

    // Where the output cannot be written the user hears so, with the name.
    void unwritableOutputIsReported() {
        Rig script(0);
        const auto walk = script.folder.Write("walk.rsf", RoboScriptFile("walk.rsf"));
        std::filesystem::create_directory(script.folder.Path() / "walk_QW7.rsf");
        script.drivers.DoFileConvert(walk);
        QVERIFY(script.Settle());
        QCOMPARE(script.messages.beeps, 1);
        QCOMPARE(script.messages.messages.size(), 1);
        QVERIFY2(script.messages.messages[0].startsWith(QStringLiteral("walk.rsf\n")),
                 qPrintable(script.messages.messages[0]));

        Rig text(0);
        text.choosers.saveAnswers.push_back(text.folder.Path() / "no such folder" / "x.rsf");
        text.drivers.DoStrConvert("This is roboScript file\r\nDo not edit this contents !\r\nSPEED 5\r");
        QVERIFY(text.Settle());
        QCOMPARE(text.messages.beeps, 1);
        QCOMPARE(text.messages.messages.size(), 1);
        QCOMPARE(text.folder.EntryCount(), 0);

        Rig program(5);
        const auto srm = program.folder.Write("walk.srm", SimRobotFile());
        std::filesystem::create_directory(program.folder.Path() / "walk.bas");
        program.drivers.DoFileConvert(srm);
        QVERIFY(program.Settle());
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.messages[0].startsWith(QStringLiteral("walk.srm\n")));
    }

    // A folder under the SimROBOT kinds is not a set of motions: the user
    // is told, nothing is written.
    void folderUnderSimRobotKinds() {
        for (int kind : {4, 5}) {
            Rig rig(kind);
            rig.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
            rig.drivers.DoFolderConvert(rig.folder.Path());
            QVERIFY(rig.Settle());
            QCOMPARE(rig.messages.messages.size(), 1);
            QVERIFY2(rig.messages.messages[0].contains(QStringLiteral("この変換の種類ではフォルダを変換できません...")),
                     qPrintable(rig.messages.messages[0]));
            QCOMPARE(rig.folder.EntryCount(), 1);
            QCOMPARE(rig.clipboard.writes, 0);
        }
    }

    void dropTargetAcceptsByType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("script") << "a.rsf" << false << 0 << true;
        QTest::newRow("script, capitals") << "A.RSF" << false << 6 << true;
        QTest::newRow("script under kind 4") << "a.rsf" << false << 4 << true;
        QTest::newRow("backup") << "a.rsf.bak" << false << 0 << false;
        QTest::newRow("text") << "a.txt" << false << 0 << false;
        QTest::newRow("motion under kind 0") << "a.srm" << false << 0 << false;
        QTest::newRow("motion under kind 3") << "a.srm" << false << 3 << false;
        QTest::newRow("motion under kind 4") << "a.srm" << false << 4 << true;
        QTest::newRow("motion under kind 5") << "a.SRM" << false << 5 << true;
        QTest::newRow("folder") << "scripts" << true << 0 << true;
        QTest::newRow("folder under kind 5") << "x.txt" << true << 5 << true;
    }
    void dropTargetAcceptsByType() {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(int, kind);
        QFETCH(bool, accepted);
        QCOMPARE(AcceptsDroppedFile(std::filesystem::path(name.toStdString()), folder, static_cast<ConvType>(kind)),
                 accepted);
    }
};

QTEST_GUILESS_MAIN(ConversionDriversTest)
#include "conversion_drivers_test.moc"
