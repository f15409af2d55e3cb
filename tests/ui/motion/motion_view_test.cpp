// The motion view as a user meets it: a motion shown, the cursor posing
// the figure, play, pause and step, channels hidden and shown, files opened
// and dropped, and the ghost of the main window's conversion.

#include "MotionFixtures.h"
#include "OpenMotion.h"

#include "TempFolder.h"

#include "core/FileIo.h"
#include "kinds/Kinds.h"
#include "core/PathText.h"
#include "motion/Export.h"
#include "ui/QtPaths.h"
#include "ui/motion/CurveView.h"
#include "ui/motion/FigureView.h"
#include "ui/motion/MotionView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <cmath>
#include <filesystem>

using namespace servoloom;
using namespace servoloom::fixtures;

namespace {

const std::filesystem::path kExamples = SERVOLOOM_EXAMPLES;

// LUpperArm goes from hanging (30) to straight out (100) and back.
MotionFile ArmRaise() {
    MotionFile file;
    file.motion = MakeMotion({{0, {}}, {10, {{7, 60}}}, {30, {{7, 100}}}, {60, {}}});
    return file;
}

const Limb& LeftUpperArm(const FigurePose& pose) {
    for (const Limb& limb : pose.limbs) {
        if (limb.part == LimbPart::UpperArm && limb.left) return limb;
    }
    qFatal("no left upper arm");
}

Point3 RightHand(const FigurePose& pose) {
    for (const Limb& limb : pose.limbs) {
        if (limb.part == LimbPart::Forearm && !limb.left) return limb.to;
    }
    qFatal("no right forearm");
}

// How far the left upper arm points out from the body, 0 hanging, 1 level.
double ArmOut(const MotionView& view) {
    const Limb& arm = LeftUpperArm(view.Figure()->Pose());
    return (arm.to.x - arm.from.x) / figure::kUpperArm;
}

void Drop(QWidget& target, const std::filesystem::path& file) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(PathToQString(file))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    QVERIFY(drop.isAccepted());
}

}  // namespace

class MotionViewTest : public QObject {
    Q_OBJECT

private slots:
    void showsAMotion() {
        MotionView view;
        view.ShowMotion(ArmRaise());
        QCOMPARE(view.Track().FrameCount(), std::size_t{4});
        QVERIFY(view.windowTitle().contains(QLatin1String("hand.txt")));
        QCOMPARE(view.Time(), 0.0);
        auto* slider = view.findChild<QSlider*>(QStringLiteral("TimeSlider"));
        QVERIFY(slider->isEnabled());
        QCOMPARE(slider->maximum(), 600);  // tenths of a frame
        QVERIFY(view.findChild<QLabel*>(QStringLiteral("SummaryST"))->text().contains(QLatin1String("hand.txt")));
    }

    void cursorPosesTheFigure() {
        MotionView view;
        view.ShowMotion(ArmRaise());
        QVERIFY(ArmOut(view) < 0.4);
        view.SetTime(30);
        QVERIFY(ArmOut(view) > 0.99);
        QCOMPARE(view.Curves()->CursorTime(), 30.0);
        QCOMPARE(view.PoseValues()[7], 100.0);
        // Halfway between two frames the servo is halfway.
        view.SetTime(20);
        QCOMPARE(view.PoseValues()[7], 80.0);
        // The slider and a click on the curves move the cursor too.
        view.findChild<QSlider*>(QStringLiteral("TimeSlider"))->setValue(300);
        QCOMPARE(view.Time(), 30.0);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::mouseClick(view.Curves(), Qt::LeftButton, {}, QPoint(view.Curves()->width() / 2, 100));
        QVERIFY(view.Time() > 15 && view.Time() < 45);
    }

    void stepsFromFrameToFrame() {
        MotionView view;
        view.ShowMotion(ArmRaise());
        const double expected[] = {10, 30, 60, 60};
        for (double time : expected) {
            view.StepForward();
            QCOMPARE(view.Time(), time);
        }
        view.SetTime(20);
        view.StepBack();
        QCOMPARE(view.Time(), 10.0);
        view.StepBack();
        view.StepBack();
        QCOMPARE(view.Time(), 0.0);
    }

    void playsToTheEndAndPauses() {
        MotionView view;
        view.ShowMotion(ArmRaise());
        view.SetSpeed(4.0);
        auto* play = view.findChild<QToolButton*>(QStringLiteral("PlayPB"));
        play->click();
        QVERIFY(view.IsPlaying());
        // 60 frames at four times 33 frames a second: under half a second.
        QTRY_VERIFY_WITH_TIMEOUT(!view.IsPlaying(), 5000);
        QCOMPARE(view.Time(), 60.0);
        // Playing again from the end starts over; pausing keeps the place.
        play->click();
        QVERIFY(view.IsPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(view.Time() > 0.0 && view.Time() < 60.0, 2000);
        play->click();
        QVERIFY(!view.IsPlaying());
        const double paused = view.Time();
        QTest::qWait(100);
        QCOMPARE(view.Time(), paused);
    }

    void movingTheCursorKeepsTheCurves() {
        MotionView view;
        view.ShowMotion(ArmRaise());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.Curves()->repaint();
        const int painted = view.Curves()->CurvePaintCount();
        QVERIFY(painted > 0);
        for (int t = 0; t <= 60; t += 5) {
            view.SetTime(t);
            view.Curves()->repaint();
        }
        QCOMPARE(view.Curves()->CurvePaintCount(), painted);
        view.SetChannelVisible(7, false);
        view.Curves()->repaint();
        QCOMPARE(view.Curves()->CurvePaintCount(), painted + 1);
    }

    void channelsHideAndShow() {
        MotionView view;
        view.ShowMotion(ArmRaise());
        auto* tree = view.findChild<QTreeWidget*>(QStringLiteral("ChannelTree"));
        QCOMPARE(tree->topLevelItemCount(), 4);
        tree->topLevelItem(1)->child(1)->setCheckState(0, Qt::Unchecked);
        QVERIFY(!view.IsChannelVisible(7));
        QVERIFY(view.IsChannelVisible(6));
        // A group's box hides or shows its six channels at once.
        tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        for (int c = 0; c < 6; ++c) QVERIFY(!view.IsChannelVisible(c));
        tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
        for (int c = 0; c < 6; ++c) QVERIFY(view.IsChannelVisible(c));
        view.SetChannelVisible(7, true);
        QCOMPARE(tree->topLevelItem(1)->child(1)->checkState(0), Qt::Checked);
        QCOMPARE(tree->topLevelItem(1)->checkState(0), Qt::Checked);
    }

    void editsUndoAndRedo() {
        MotionView view;
        view.ShowMotion(ArmRaise());
        const Motion original = view.File()->motion;
        view.SetTime(30);
        QVERIFY(ArmOut(view) > 0.99);

        // Mirrored, the right arm rises instead of the left.
        view.findChild<QAction*>(QStringLiteral("ViewMirror"))->trigger();
        QVERIFY(ArmOut(view) < 0.4);
        QVERIFY(RightHand(view.Figure()->Pose()).y > RightHand(PoseFigure(StandardPose())).y + 40);
        QVERIFY(view.windowTitle().contains(QLatin1String("hand.txt *")));

        view.ReverseMotion();
        QCOMPARE(view.Track().EndTime(), 60.0);
        QVERIFY(view.TimeScaleMotion(2.0));
        QCOMPARE(view.Track().EndTime(), 120.0);
        QVERIFY(!view.TimeScaleMotion(20.0));
        QCOMPARE(view.UndoStack().count(), 3);
        const MotionEdits edits = view.CurrentEdits();
        QVERIFY(edits.mirror && edits.reverse);
        QCOMPARE(edits.timeScale, 2.0);

        // Undone step by step back to the very frames it started from.
        auto* undo = view.findChild<QAction*>(QStringLiteral("ViewUndo"));
        QVERIFY(undo->isEnabled());
        for (int i = 0; i < 3; ++i) undo->trigger();
        QVERIFY(!undo->isEnabled());
        QCOMPARE(view.File()->motion.frames.size(), original.frames.size());
        for (std::size_t i = 0; i < original.frames.size(); ++i) {
            QCOMPARE(view.File()->motion.frames[i].time, original.frames[i].time);
            QVERIFY(view.File()->motion.frames[i].values == original.frames[i].values);
        }
        QVERIFY(!view.windowTitle().contains(QLatin1String("hand.txt *")));
        QVERIFY(!view.CurrentEdits().Any());
        view.findChild<QAction*>(QStringLiteral("ViewRedo"))->trigger();
        QVERIFY(view.CurrentEdits().mirror);
        QVERIFY(ArmOut(view) < 0.4);
    }

    void savesAsEveryFormat() {
        TempFolder folder;
        MotionView view;
        QVERIFY(OpenAndWait(view, kExamples / "walk.rsf"));
        view.MirrorMotion();
        for (const ExportFormat& format : ExportFormats()) {
            const std::filesystem::path target = folder.Path() / ("out" + std::string(format.ending));
            QVERIFY(view.SaveAs(target, format.format));
            const std::optional<std::string> bytes = ReadFileBytes(target);
            QVERIFY(bytes.has_value());
            const Motion written = ReadMotion(*bytes, PathToUtf8(target.filename()));
            QCOMPARE(static_cast<int>(written.format), static_cast<int>(format.format));
            QVERIFY(written.frames.size() >= view.File()->motion.frames.size() - 1);
        }
    }

    // The typed extension chooses the format; without one that names a
    // format, the chosen file type does.
    void saveAsFormatFollowsTheTypedExtension() {
        using F = MotionFormat;
        const struct {
            const char* name;
            F chosen;
            F expected;
        } cases[] = {
            {"walk_typed.srm", F::RoboScript, F::SimRobot},
            {"walk.BAS", F::SimRobot, F::RoboBasicProgram},
            {"walk.txt", F::ProgramSimulator, F::RoboBasicClip},
            {"walk.rsf", F::ProgramSimulator, F::ProgramSimulator},
            {"walk.rsf", F::SimRobot, F::RoboScript},
            {"walk.motion", F::SimRobot, F::SimRobot},
            {"walk", F::RoboBasicClip, F::RoboBasicClip},
        };
        for (const auto& c : cases) {
            QCOMPARE(static_cast<int>(SaveFormatFor(c.name, c.chosen)), static_cast<int>(c.expected));
        }
        // Written and read back: the bytes are the typed format's.
        TempFolder folder;
        MotionView view;
        QVERIFY(OpenAndWait(view, kExamples / "walk.rsf"));
        const std::filesystem::path target = folder.Path() / "walk_typed.srm";
        QVERIFY(view.SaveAs(target, SaveFormatFor(target, F::RoboScript)));
        const Motion written = ReadMotion(ReadFileBytes(target).value_or(""), "walk_typed.srm");
        QCOMPARE(static_cast<int>(written.format), static_cast<int>(F::SimRobot));
        QVERIFY(!HasError(written.diagnostics));
    }

    // Bytes that hold no motion are not opened.
    void refusesWhatIsNotAMotion() {
        TempFolder folder;
        MotionView view;
        const std::filesystem::path junk = folder.Write("junk.bin", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0", 12));
        QVERIFY(!OpenAndWait(view, junk));
        QVERIFY(view.File() == nullptr);
    }

    void opensFilesAndTakesDrops() {
        MotionView view;
        QVERIFY(OpenAndWait(view, kExamples / "walk.rsf"));
        QCOMPARE(view.File()->motion.format, MotionFormat::RoboScript);
        QVERIFY(view.Track().FrameCount() > 10);
        QVERIFY(view.windowTitle().contains(QLatin1String("walk.rsf")));
        // The script starts from every servo at 100; its first move is the
        // standard pose, which stands the figure upright.
        QCOMPARE(view.PoseValues()[7], 100.0);
        view.StepForward();
        QCOMPARE(view.PoseValues()[7], 30.0);
        QVERIFY(ArmOut(view) < 0.4);

        auto* warnings = view.findChild<QListWidget*>(QStringLiteral("WarningList"));
        QVERIFY(!OpenAndWait(view, kExamples / "no such file.rsf"));
        QVERIFY(!warnings->isHidden());
        QCOMPARE(view.File()->path, kExamples / "walk.rsf");

        Drop(view, kExamples / "step.srm");
        QTRY_COMPARE(view.File()->path, kExamples / "step.srm");
        QCOMPARE(view.File()->motion.format, MotionFormat::SimRobot);
        QCOMPARE(view.Time(), view.Track().StartTime());
    }

    // A file is read on a worker thread: Open returns before the motion is
    // shown, and an Open while another file is read supersedes that read.
    void readsFilesBesideTheWindow() {
        TempFolder folder;
        std::string row = "MOVE G24";
        for (int c = 0; c < 24; ++c) row += ",100";
        std::string clip;
        for (int i = 0; i < 40000; ++i) clip += "SPEED 5\r\n" + row + "\r\n";
        const std::filesystem::path big = folder.Write("big_clip.txt", clip);

        MotionView view;
        QSignalSpy finished(&view, &MotionView::OpenFinished);
        QVERIFY(view.Open(kExamples / "walk.rsf"));
        QVERIFY(view.IsReading());
        QVERIFY(view.File() == nullptr);  // not read on the window's thread
        QVERIFY(view.Open(big));
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(0).toBool());
        QVERIFY(!view.IsReading());
        QCOMPARE(view.File()->path, big);
        QVERIFY(view.Track().FrameCount() > 1000);
        QTest::qWait(200);
        QCOMPARE(finished.count(), 1);  // the superseded read shows nothing
        QCOMPARE(view.File()->path, big);
    }

    // Names are shown by the one escaping rule: a control character in a
    // file name cannot reach the title or the message list raw.
    void showsControlCharactersVisibly() {
        TempFolder folder;
        const std::filesystem::path crafted =
            folder.Write("a\x1B]0;x\x07.rsf", *ReadFileBytes(kExamples / "walk.rsf"));
        MotionView view;
        QVERIFY(OpenAndWait(view, crafted));
        QVERIFY2(view.windowTitle().contains(QStringLiteral("a\\x1B]0;x\\x07.rsf")), qPrintable(view.windowTitle()));
        QVERIFY(!view.windowTitle().contains(QChar(0x1B)));
        QVERIFY(!OpenAndWait(view, folder.Path() / "no\x1Bsuch\nfile.rsf"));
        auto* warnings = view.findChild<QListWidget*>(QStringLiteral("WarningList"));
        QVERIFY(warnings->count() > 0);
        const QString message = warnings->item(0)->text();
        QVERIFY2(message.startsWith(QStringLiteral("no\\x1Bsuch\\x0Afile.rsf: ")), qPrintable(message));
    }

    void ghostShowsTheChosenConversion() {
        MotionView view;
        GhostRequest request{ConvType::RoboScriptToProgramSimulator, DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator)};
        view.SetGhostSource([&] { return std::optional<GhostRequest>(request); });
        QVERIFY(OpenAndWait(view, kExamples / "walk.rsf"));
        QVERIFY(view.GhostTrack() == nullptr);  // off until asked for
        view.findChild<QCheckBox*>(QStringLiteral("GhostCB"))->setChecked(true);
        const MotionTrack* ghost = view.GhostTrack();
        QVERIFY(ghost != nullptr);
        QVERIFY(ghost->FrameCount() > 0);
        // Kind 0 inverts the motors of its switches and keeps the others,
        // frame by frame; the recomputed SPEED moves the times.
        const MotorSwitches& inverted = request.options.mDir;
        QCOMPARE(ghost->FrameCount(), view.Track().FrameCount());
        for (std::size_t i = 0; i < ghost->FrameCount(); ++i) {
            const ServoValues& original = view.Track().Values(i);
            for (std::size_t c = 0; c < kChannelCount; ++c) {
                QCOMPARE(ghost->Values(i)[c], inverted[c] ? 200 - original[c] : original[c]);
            }
        }
        QVERIFY(ghost->EndTime() != view.Track().EndTime());
        // The figure shows the ghost too: once both stand in the standard
        // pose, the inverted right arm (12, 13, 14) differs and the left arm
        // (6, 7, 8, not inverted) is the same.
        view.SetTime(std::max(ghost->Time(2), view.Track().Time(2)));
        QVERIFY(view.Figure()->GhostPose().has_value());
        const FigurePose& pose = view.Figure()->Pose();
        const FigurePose& ghostPose = *view.Figure()->GhostPose();
        QCOMPARE(LeftUpperArm(ghostPose).to.x, LeftUpperArm(pose).to.x);
        QVERIFY(std::abs(RightHand(ghostPose).y - RightHand(pose).y) > 20);

        // A kind that does not take the file: no ghost, and the window says so.
        request = {ConvType::SimRobotToRoboBasicClip, DefaultOptionsFor(ConvType::SimRobotToRoboBasicClip)};
        view.RefreshGhost();
        QVERIFY(view.GhostTrack() == nullptr);
        QVERIFY(!view.findChild<QLabel*>(QStringLiteral("GhostST"))->text().isEmpty());

        request = {ConvType::RoboScriptToProgramSimulator, DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator)};
        view.RefreshGhost();
        QVERIFY(view.GhostTrack() != nullptr);
        view.SetGhostShown(false);
        QVERIFY(view.GhostTrack() == nullptr);
        QVERIFY(!view.Figure()->GhostPose().has_value());
    }
};

QTEST_MAIN(MotionViewTest)
#include "motion_view_test.moc"
