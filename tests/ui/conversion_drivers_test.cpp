// The drivers end to end on real files, with the choosers, the clipboard,
// the progress bar and the message boxes replaced by scripted fakes.

#include "RecordingPlatform.h"
#include "TempFolder.h"
#include "UiFakes.h"

#include "ui/ConversionDrivers.h"
#include "ui/SettingsPanel.h"

#include <QTest>

#include <functional>

using namespace servoloom;
using namespace servoloom::fakes;
using P = PanelControl;

namespace {

const std::string kDone = "完成！ ";
const std::string kSaved = "というファイル名で保存しました...";
const std::string kNotSaved = "というファイル名で保存できませんでした...";

std::string Completion(const std::string& name) { return kDone + name + kSaved; }

// A platform that can look at the world when a message comes up.
class WatchingPlatform : public RecordingPlatform {
public:
    void ShowMessage(const std::string& utf8Text) override {
        RecordingPlatform::ShowMessage(utf8Text);
        if (onMessage) onMessage(utf8Text);
    }
    std::function<void(const std::string&)> onMessage;
};

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

QStringList Messages(const RecordingPlatform& platform) {
    QStringList list;
    for (const std::string& m : platform.messages) list << QString::fromStdString(m);
    return list;
}

QStringList List(std::initializer_list<std::string> messages) {
    QStringList list;
    for (const std::string& m : messages) list << QString::fromStdString(m);
    return list;
}

// Everything one driver test needs, with the panel opened on `kind`.
struct Rig {
    explicit Rig(int kind = 0) : drivers(panel, choosers, clipboard, progress) {
        panel.DelayCB_Open();
        panel.Event_Open();
        panel.ChooseType(kind);
    }
    SettingsPanel panel;
    ScriptedChoosers choosers;
    MemoryClipboard clipboard;
    RecordingProgress progress;
    ConversionDrivers drivers;
    WatchingPlatform platform;
    ScopedPlatform scope{platform};
    TempFolder folder;
};

}  // namespace

class ConversionDriversTest : public QObject {
    Q_OBJECT

private slots:
    // Kind 0 with walk.rsf: walk_QW7.rsf beside it and the completion message.
    void fileButtonConvertsTheChosenFile() {
        Rig rig(0);
        const auto walk = rig.folder.Write("walk.rsf", RoboScriptFile("walk.rsf"));
        rig.choosers.openAnswers.push_back(walk);
        rig.drivers.FileConvPB_Action();
        QCOMPARE(static_cast<int>(rig.choosers.openRequests.size()), 1);
        QVERIFY(rig.choosers.openRequests[0] == FileType::RoboScript);
        QVERIFY(StartsWith(rig.folder.Read("walk_QW7.rsf"), kSimulatorHeader));
        QCOMPARE(Messages(rig.platform), List({Completion("walk_QW7.rsf")}));
        QCOMPARE(rig.platform.beeps, 0);
    }

    void cancelledChoosersDoNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::newRow("kind 0") << 0 << static_cast<int>(FileType::RoboScript);
        QTest::newRow("kind 1") << 1 << static_cast<int>(FileType::RoboScript);
        QTest::newRow("kind 2") << 2 << static_cast<int>(FileType::RoboScript);
        QTest::newRow("kind 4") << 4 << static_cast<int>(FileType::SimRobot);
        QTest::newRow("kind 5") << 5 << static_cast<int>(FileType::SimRobot);
        QTest::newRow("kind 6") << 6 << static_cast<int>(FileType::RoboScript);
    }
    void cancelledChoosersDoNothing() {
        QFETCH(int, kind);
        QFETCH(int, type);
        Rig rig(kind);
        rig.folder.Write("walk.rsf", RoboScriptFile("walk.rsf"));
        rig.drivers.FileConvPB_Action();
        rig.drivers.FolderConvPB_Action();
        QCOMPARE(static_cast<int>(rig.choosers.openRequests.size()), 1);
        QCOMPARE(static_cast<int>(rig.choosers.openRequests[0]), type);
        QCOMPARE(rig.choosers.folderRequests, 1);
        QVERIFY(rig.platform.messages.empty());
        QCOMPARE(rig.platform.beeps, 0);
        QVERIFY(rig.progress.history.empty());
        QCOMPARE(rig.folder.EntryCount(), 1);
    }

    // A document of the wrong dialect: one beep, the kind's message, no file.
    void wrongDialectIsReportedOnce_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("roboScript");
        QTest::addColumn<QString>("message");
        const QString notSimulator = QStringLiteral("プログラミング・シミュレータのファイルでないかもしれません....");
        QTest::newRow("kind 1, roboScript") << 1 << true << notSimulator;
        QTest::newRow("kind 2, roboScript") << 2 << true << notSimulator;
        QTest::newRow("kind 0, simulator") << 0 << false << QStringLiteral("roboScriptのファイルでないかもしれません....");
    }
    void wrongDialectIsReportedOnce() {
        QFETCH(int, kind);
        QFETCH(bool, roboScript);
        QFETCH(QString, message);
        Rig rig(kind);
        const auto file = rig.folder.Write("walk.rsf", roboScript ? RoboScriptFile("walk.rsf") : SimulatorFile());
        rig.drivers.DoFileConvert(file);
        QCOMPARE(rig.platform.beeps, 1);
        QCOMPARE(Messages(rig.platform), QStringList{message});
        QCOMPARE(rig.folder.EntryCount(), 1);
    }

    void valuesOnlyRejectsOtherFiles() {
        Rig rig(6);
        const auto file = rig.folder.Write("notes.rsf", "just some notes\r\n");
        rig.drivers.DoFileConvert(file);
        QCOMPARE(rig.platform.beeps, 1);
        QCOMPARE(Messages(rig.platform), List({"rsfファイルでないようです..."}));
        QCOMPARE(rig.folder.EntryCount(), 1);
    }

    // A file that cannot be read: kinds 0 and 6 say nothing, kind 1 says it
    // is no simulator file. Nothing is called unwritable.
    void unreadableFile() {
        for (int kind : {0, 6, 1}) {
            Rig rig(kind);
            rig.drivers.DoFileConvert(rig.folder.Path() / "missing.rsf");
            QCOMPARE(rig.folder.EntryCount(), 0);
            if (kind == 1) {
                QCOMPARE(Messages(rig.platform),
                         List({"プログラミング・シミュレータのファイルでないかもしれません...."}));
            } else {
                QVERIFY2(rig.platform.messages.empty(), qPrintable(Messages(rig.platform).join(u'|')));
                QCOMPARE(rig.platform.beeps, 0);
            }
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

    // An empty speed field converts with 20 degrees per second, the same as
    // "20"; a number too large for a double converts without harm.
    void speedFieldEdgeValues() {
        auto convert = [](const std::string& speed) {
            Rig rig(0);
            rig.panel.SetText(P::SpeedEF, speed);
            const auto walk = rig.folder.Write("walk.rsf", RoboScriptFile("walk.rsf"));
            rig.drivers.DoFileConvert(walk);
            return rig.folder.Read("walk_QW7.rsf");
        };
        const std::string twenty = convert("20");
        QVERIFY(!twenty.empty());
        QCOMPARE(convert(""), twenty);
        QVERIFY(StartsWith(convert("1" + std::string(400, '0')), kSimulatorHeader));
    }

    // a.rsf and c.rsf.bak are converted in order, b.txt and the subfolder's
    // file are not, and the bar stands at 2 of 2 when the final message shows.
    void folderRun() {
        Rig rig(0);
        rig.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
        rig.folder.Write("b.txt", RoboScriptFile("b.txt"));
        rig.folder.Write("c.rsf.bak", RoboScriptFile("c.rsf.bak"));
        std::filesystem::create_directory(rig.folder.Path() / "sub");
        rig.folder.Write("sub/d.rsf", RoboScriptFile("d.rsf"));
        rig.choosers.folderAnswers.push_back(rig.folder.Path());
        RecordingProgress::State atMessage;
        rig.platform.onMessage = [&](const std::string&) { atMessage = rig.progress.now; };

        rig.drivers.FolderConvPB_Action();

        QVERIFY(StartsWith(rig.folder.Read("a_QW7.rsf"), kSimulatorHeader));
        QVERIFY(StartsWith(rig.folder.Read("c.bak_QW7.rsf"), kSimulatorHeader));
        QVERIFY(!rig.folder.Exists("a_QW7_QW7.rsf"));  // the run list was complete before converting
        QVERIFY(!rig.folder.Exists("sub/d_QW7.rsf"));
        QCOMPARE(rig.folder.EntryCount(), 6);
        QCOMPARE(Messages(rig.platform), List({"終了しました..."}));
        QVERIFY(atMessage.visible);
        QCOMPARE(atMessage.value, 2);
        QCOMPARE(atMessage.maximum, 2);
        QVERIFY(!rig.progress.now.visible);

        // Busy first, then counted: shown at 0 of 0, maximum 2, 1, 2.
        const auto& h = rig.progress.history;
        const auto shown = std::find_if(h.begin(), h.end(), [](const auto& s) { return s.visible; });
        QVERIFY(shown != h.end());
        QCOMPARE(shown->maximum, 0);
        QCOMPARE(shown->value, 0);
        std::vector<int> values;
        for (auto it = shown; it != h.end(); ++it) {
            if (it->maximum == 2 && (values.empty() || values.back() != it->value)) values.push_back(it->value);
        }
        QCOMPARE(values, (std::vector<int>{0, 1, 2}));
    }

    // A file the conversion cannot use is reported as it comes; the run goes
    // on and still ends with the final message.
    void folderRunGoesOnAfterAWrongFile() {
        Rig rig(0);
        rig.folder.Write("a.rsf", SimulatorFile());
        rig.folder.Write("b.rsf", RoboScriptFile("b.rsf"));
        rig.drivers.DoFolderConvert(rig.folder.Path());
        QCOMPARE(Messages(rig.platform), List({"roboScriptのファイルでないかもしれません....", "終了しました..."}));
        QCOMPARE(rig.platform.beeps, 1);
        QVERIFY(rig.folder.Exists("b_QW7.rsf"));
        QVERIFY(!rig.folder.Exists("a_QW7.rsf"));
    }

    void folderWithoutScripts() {
        Rig rig(0);
        rig.folder.Write("b.txt", "x");
        rig.drivers.DoFolderConvert(rig.folder.Path());
        QVERIFY(rig.platform.messages.empty());
        QVERIFY(!rig.progress.now.visible);
        QVERIFY(!rig.progress.history.empty());
        QCOMPARE(rig.folder.EntryCount(), 1);
        QCOMPARE(rig.choosers.folderRequests, 0);
    }

    // ".rsf" anywhere in the name, letter case ignored.
    void folderRunMatchesAnyCase() {
        Rig rig(0);
        rig.folder.Write("UP.RSF", RoboScriptFile("UP.RSF"));
        rig.drivers.DoFolderConvert(rig.folder.Path());
        QVERIFY(rig.folder.Exists("UP_QW7.rsf"));
    }

    // Text goes through the save chooser proposing Untitled.rsf, into the
    // chosen file.
    void textConversion() {
        Rig rig(0);
        const auto target = rig.folder.Path() / "歩く.rsf";
        rig.platform.saveAnswers.push_back(target);
        rig.drivers.DoStrConvert("This is roboScript file\r\nDo not edit this contents !\r\nSPEED 5\rDELAY 10\r");
        QCOMPARE(static_cast<int>(rig.platform.saveRequests.size()), 1);
        QVERIFY(rig.platform.saveRequests[0].type == FileType::RoboScript);
        QCOMPARE(QString::fromStdString(rig.platform.saveRequests[0].proposedName), QStringLiteral("Untitled.rsf"));
        QVERIFY(StartsWith(rig.folder.Read("歩く.rsf"), kSimulatorHeader));
        QCOMPARE(Messages(rig.platform), List({Completion("歩く.rsf")}));

        Rig cancelled(0);
        cancelled.drivers.DoStrConvert("This is roboScript file\r\nDo not edit this contents !\r\n");
        QVERIFY(cancelled.platform.messages.empty());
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
        rig.platform.saveAnswers.push_back(target);
        rig.drivers.Event_DropObject({
            DropItem{a, {}},
            DropItem{std::nullopt, ""},
            DropItem{rig.folder.Path() / "missing.rsf", "This is roboScript file"},
            DropItem{rig.folder.Path() / "inner", {}},
            DropItem{std::nullopt, "This is roboScript file\r\nDo not edit this contents !\r\nSPEED 5\r"},
        });
        QVERIFY(rig.choosers.openRequests.empty());
        QCOMPARE(rig.choosers.folderRequests, 0);
        QCOMPARE(static_cast<int>(rig.platform.saveRequests.size()), 1);
        QVERIFY(rig.folder.Exists("a_QW7.rsf"));
        QVERIFY(rig.folder.Exists("inner/x_QW7.rsf"));
        QVERIFY(StartsWith(rig.folder.Read("dropped.rsf"), kSimulatorHeader));
        QCOMPARE(Messages(rig.platform),
                 List({Completion("a_QW7.rsf"), "終了しました...", Completion("dropped.rsf")}));
    }

    // A file dropped under kind 3 is not read: the clipboard is converted.
    void droppedFileUnderKindThreeConvertsTheClipboard() {
        Rig rig(3);
        const auto a = rig.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
        rig.drivers.Event_DropObject({DropItem{a, {}}});
        QCOMPARE(rig.platform.beeps, 1);  // the clipboard is empty
        QVERIFY(rig.platform.messages.empty());
        QCOMPARE(rig.folder.EntryCount(), 1);

        rig.clipboard.text = kClip;
        rig.platform.saveAnswers.push_back(rig.folder.Path() / "clip.srm");
        rig.drivers.Event_DropObject({DropItem{a, {}}});
        QVERIFY(rig.folder.Exists("clip.srm"));
        QVERIFY(!rig.folder.Exists("a_QW7.rsf"));
    }

    // Kind 3: the clip on the clipboard becomes a .srm file where the user
    // chooses; the clip button is the way in.
    void clipToSimRobot() {
        Rig rig(3);
        rig.clipboard.text = kClip;
        rig.platform.saveAnswers.push_back(rig.folder.Path() / "motion.srm");
        rig.drivers.ClipConvPB_Action();
        QCOMPARE(static_cast<int>(rig.platform.saveRequests.size()), 1);
        QVERIFY(rig.platform.saveRequests[0].type == FileType::SimRobot);
        QCOMPARE(QString::fromStdString(rig.platform.saveRequests[0].proposedName), QStringLiteral("Untitled.srm"));
        const std::string srm = rig.folder.Read("motion.srm");
        QVERIFY(StartsWith(srm, "F0 [ Body px="));
        QVERIFY(srm.find("\r\nF") != std::string::npos);  // more than one frame
        QCOMPARE(Messages(rig.platform), List({Completion("motion.srm")}));
        QVERIFY(rig.choosers.openRequests.empty());

        Rig cancelled(3);
        cancelled.clipboard.text = kClip;
        cancelled.drivers.ClipConvPB_Action();
        QCOMPARE(static_cast<int>(cancelled.platform.saveRequests.size()), 1);
        QVERIFY(cancelled.platform.messages.empty());
        QCOMPARE(cancelled.platform.beeps, 0);
    }

    void emptyClipboardOnlyBeeps() {
        Rig rig(3);
        rig.drivers.ClipConvPB_Action();
        QCOMPARE(rig.platform.beeps, 1);
        QVERIFY(rig.platform.messages.empty());
        QVERIFY(rig.platform.saveRequests.empty());
    }

    // Kind 4 puts the clip on the clipboard and says nothing; kind 5 writes
    // the program beside the motion and names it.
    void simRobotToRoboBasic() {
        Rig clip(4);
        const auto srm = clip.folder.Write("walk.srm", SimRobotFile());
        clip.choosers.openAnswers.push_back(srm);
        clip.drivers.FileConvPB_Action();
        QVERIFY(clip.choosers.openRequests[0] == FileType::SimRobot);
        QCOMPARE(clip.clipboard.writes, 1);
        QVERIFY(clip.clipboard.text.find("MOVE G24") != std::string::npos);
        QVERIFY(clip.platform.messages.empty());
        QCOMPARE(clip.folder.EntryCount(), 1);

        Rig program(5);
        const auto srm5 = program.folder.Write("walk.srm", SimRobotFile());
        program.drivers.DoFileConvert(srm5);
        const std::string bas = program.folder.Read("walk.bas");
        QVERIFY(bas.find("MOVE G24") != std::string::npos);
        QVERIFY(bas.find(clip.clipboard.text.substr(0, 20)) != std::string::npos);
        QCOMPARE(Messages(program.platform), List({Completion("walk.bas")}));
        QCOMPARE(program.clipboard.writes, 0);
    }

    // Where the output cannot be written the user hears so, with its name.
    void unwritableOutputIsReported() {
        Rig script(0);
        const auto walk = script.folder.Write("walk.rsf", RoboScriptFile("walk.rsf"));
        std::filesystem::create_directory(script.folder.Path() / "walk_QW7.rsf");
        script.drivers.DoFileConvert(walk);
        QCOMPARE(script.platform.beeps, 1);
        QCOMPARE(Messages(script.platform), List({"walk_QW7.rsf" + kNotSaved}));

        Rig text(0);
        text.platform.saveAnswers.push_back(text.folder.Path() / "no such folder" / "x.rsf");
        text.drivers.DoStrConvert("This is roboScript file\r\nDo not edit this contents !\r\nSPEED 5\r");
        QCOMPARE(Messages(text.platform), List({"x.rsf" + kNotSaved}));

        Rig program(5);
        const auto srm = program.folder.Write("walk.srm", SimRobotFile());
        std::filesystem::create_directory(program.folder.Path() / "walk.bas");
        program.drivers.DoFileConvert(srm);
        QCOMPARE(program.platform.beeps, 1);
        QCOMPARE(Messages(program.platform), List({"walk.bas" + kNotSaved}));

        Rig motion(3);
        motion.clipboard.text = kClip;
        motion.platform.saveAnswers.push_back(motion.folder.Path() / "no such folder" / "m.srm");
        motion.drivers.DoRoboBasicToSimRobot();
        QCOMPARE(Messages(motion.platform), List({"m.srm" + kNotSaved}));
    }

    // Folder runs and text under the SimROBOT kinds: the run still lists and
    // ends with its message, text still asks where to save, nothing is written.
    void scriptDriversUnderSimRobotKinds() {
        Rig rig(4);
        rig.folder.Write("a.rsf", RoboScriptFile("a.rsf"));
        rig.drivers.DoFolderConvert(rig.folder.Path());
        QCOMPARE(Messages(rig.platform), List({"終了しました..."}));
        rig.platform.saveAnswers.push_back(rig.folder.Path() / "t.rsf");
        rig.drivers.DoStrConvert("This is roboScript file\r\nDo not edit this contents !\r\n");
        QCOMPARE(static_cast<int>(rig.platform.saveRequests.size()), 1);
        QCOMPARE(rig.folder.EntryCount(), 1);
        QCOMPARE(static_cast<int>(rig.platform.messages.size()), 1);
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

QTEST_APPLESS_MAIN(ConversionDriversTest)
#include "conversion_drivers_test.moc"
