// The motion view's key-frame editing as a user drives it: the list, the
// Edit menu's actions and their undo, dragging a point, the keyboard, the
// clipboard, fitting to limits, saving and closing with unsaved edits.
// The motion is compared, never pixels.

#include "MotionFixtures.h"
#include "OpenMotion.h"

#include "TempFolder.h"

#include "core/FileIo.h"
#include "motion/Export.h"
#include "motion/FitLimits.h"
#include "motion/KeyFrameEdits.h"
#include "motion/MotionReport.h"
#include "ui/QtPaths.h"
#include "ui/motion/CurveView.h"
#include "ui/motion/FigureView.h"
#include "ui/motion/KeyFrameList.h"
#include "plot/MotionPlot.h"
#include "ui/motion/MotionView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>

#include <filesystem>
#include <functional>
#include <random>

using namespace servoloom;
using namespace servoloom::fixtures;

// What an action should make of the motion shown.
using Expect = std::function<Motion(const Motion&)>;
// Makes the function type known to Qt's meta-type system, so that a function can be a column of
// the test table. The macro has to stand outside any namespace, hence its place before the unnamed
// one.
Q_DECLARE_METATYPE(Expect)

namespace {

const std::filesystem::path kExamples = SERVOLOOM_EXAMPLES;

// Compares times, channel values, source lines and speeds exactly, with no tolerance, so an undo
// has to restore the very same numbers. A channel left unset differs from one set to the value it
// would hold anyway.
bool SameMotion(const Motion& a, const Motion& b) {
    if (a.frames.size() != b.frames.size() || a.format != b.format) return false;
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        const MotionFrame& x = a.frames[i];
        const MotionFrame& y = b.frames[i];
        if (x.time != y.time || x.values != y.values || x.line != y.line || x.speed != y.speed) return false;
    }
    return true;
}

// Finds an action by its object name. qFatal ends the whole run with that name, so callers can use
// the result without a null check.
QAction* Action(MotionView& view, const char* name) {
    auto* action = view.findChild<QAction*>(QLatin1String(name));
    if (action == nullptr) qFatal("no action %s", name);
    return action;
}

// Returns a reference into the view's own file, not a copy, and needs a motion to be loaded. Tests
// that want the state before an edit copy it into a Motion first.
const Motion& Shown(const MotionView& view) { return view.File()->motion; }

// A clip of the standing pose and four frames; LUpperArm (7) 30 -> 60 ->
// 60 -> 100 -> 30, read the way the clip reader times it.
MotionFile FourFrames() {
    MotionFile file;
    // Entries are a time and the channels set there. The steps last 10, 33, 17 and 20 frames, and
    // from time 10 to 43 LUpperArm holds still, which gives the tests a wait as well as moves.
    file.motion = MakeMotion({{0, {}}, {10, {{7, 60}}}, {43, {{7, 60}}}, {60, {{7, 100}}}, {80, {}}});
    file.motion.frames[0].line = 0;
    for (std::size_t i = 1; i < file.motion.frames.size(); ++i) {
        file.motion.frames[i].line = static_cast<int>(i) + 1;
        file.motion.frames[i].speed = 5;
    }
    return file;
}

// Each slot builds MotionViews of its own, so no edit or undo history passes from one test to the
// next. The slot ending in _data supplies the rows for its namesake.
class KeyFrameView : public QObject {
    Q_OBJECT

private slots:
    void EachActionEditsAndUndoesTheMotion_data();
    void EachActionEditsAndUndoesTheMotion();
    void ListCellsEditValuesAndSteps();
    void DraggingAPointSnapsToWholeUnitsInOneEdit();
    void KeyboardMovesCursorSelectionAndValues();
    void CopyThenPasteGivesTheSameFrames();
    void PastedClipWarningsAreListed();
    void FitToLimitsMakesTheMotionPassCheck();
    void SaveWritesTheOwnFormatAndClosingAsks();
    void UndoingAnySequenceOfEditsGivesTheMotionBack();
    void EveryControlHasANameAndATooltip();
};

void KeyFrameView::EachActionEditsAndUndoesTheMotion_data() {
    // A row names the action, the frames and channel to select, the cursor time, a part of the
    // undo text, and a function giving the expected motion. That function calls the plain edit
    // functions, so the test shows that the view passes them the right frames, channel and amount.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("frames");
    QTest::addColumn<int>("channel");
    QTest::addColumn<double>("cursor");
    QTest::addColumn<QString>("undoName");
    QTest::addColumn<Expect>("expected");

    // Time 50 lies between frame 2 at 43 and frame 3 at 60. The cursor decides where the new frame
    // goes; the selected frame plays no part in the expected result.
    QTest::newRow("insert") << "ViewInsertFrame" << QList<int>{2} << 7 << 50.0 << QStringLiteral("キーフレームを挿入")
                            << Expect([](const Motion& m) { return InsertFrameAt(m, 50.0); });
    QTest::newRow("duplicate") << "ViewDuplicateFrames" << QList<int>{1, 2} << 7 << 0.0 << QStringLiteral("複製")
                               << Expect([](const Motion& m) { return DuplicateFrames(m, {1, 2}); });
    QTest::newRow("delete") << "ViewDeleteFrames" << QList<int>{2, 3} << 7 << 0.0 << QStringLiteral("削除")
                            << Expect([](const Motion& m) { return DeleteFrames(m, {2, 3}); });
    QTest::newRow("earlier") << "ViewFramesEarlier" << QList<int>{3} << 7 << 0.0 << QStringLiteral("前へ")
                             << Expect([](const Motion& m) { return MoveFrames(m, {3}, -1); });
    QTest::newRow("later") << "ViewFramesLater" << QList<int>{1, 2} << 7 << 0.0 << QStringLiteral("後ろへ")
                           << Expect([](const Motion& m) { return MoveFrames(m, {1, 2}, +1); });
    // The expected change is one unit on LUpperArm alone: frame 1 goes from 60 to 61 and frame 3
    // from 100 to 101.
    QTest::newRow("raise") << "ViewRaiseValue" << QList<int>{1, 3} << 7 << 0.0 << QStringLiteral("上げる")
                           << Expect([](const Motion& m) { return OffsetValues(m, {1, 3}, {7}, 1); });
    QTest::newRow("lower") << "ViewLowerValue" << QList<int>{4} << 2 << 0.0 << QStringLiteral("下げる")
                           << Expect([](const Motion& m) { return OffsetValues(m, {4}, {2}, -1); });
    // Fitting covers the whole motion although one frame is selected, so the expectation names no
    // frames. Frame 3 holds 100, above the limit of 90, which gives it something to change.
    QTest::newRow("fit") << "ViewFitLimits" << QList<int>{1} << 7 << 0.0 << QStringLiteral("制限に合わせる")
                         << Expect([](const Motion& m) {
                                Profile profile;
                                // Has to be the same limit the test gives its view; with another
                                // one the two results would differ.
                                profile.limits[7] = ChannelLimit{40, 90};
                                return FitLimits(m, profile).motion;
                            });
}

void KeyFrameView::EachActionEditsAndUndoesTheMotion() {
    QFETCH(QString, action);
    QFETCH(QList<int>, frames);
    QFETCH(int, channel);
    QFETCH(double, cursor);
    QFETCH(QString, undoName);
    QFETCH(Expect, expected);

    MotionView view;
    Profile profile;
    profile.limits[7] = ChannelLimit{40, 90};
    view.SetProfile(profile);
    view.ShowMotion(FourFrames());
    // A copy, since the action below changes what the view shows.
    const Motion original = Shown(view);
    FrameSelection selection(frames.begin(), frames.end());
    view.Frames()->SelectFrames(selection, channel);
    // The cursor is set after the selection, so the action finds the row's time whatever selecting
    // did to the cursor.
    view.SetTime(cursor);
    QVERIFY(!view.IsModified());

    Action(view, action.toLatin1().constData())->trigger();
    const Motion want = expected(original);
    // Makes sure the row asks for a real change; otherwise an action that did nothing would pass
    // the next check.
    QVERIFY(!SameMotion(want, original));
    QVERIFY(SameMotion(Shown(view), want));
    QVERIFY(view.IsModified());
    QVERIFY(view.windowTitle().endsWith(QStringLiteral(" * - モーションビュー")) ||
            view.windowTitle().contains(QStringLiteral(" *")));
    // The name of the edit has to appear in the Undo item, so the user can see what would be taken
    // back.
    QVERIFY2(Action(view, "ViewUndo")->text().contains(undoName), qPrintable(Action(view, "ViewUndo")->text()));
    // The list must follow the motion with one row per frame, the starting pose included.
    QCOMPARE(view.Frames()->model()->rowCount(), static_cast<int>(want.frames.size()));

    Action(view, "ViewUndo")->trigger();
    QVERIFY(SameMotion(Shown(view), original));
    // Undoing back to the state first shown has to clear the modified mark too, not just restore
    // the values.
    QVERIFY(!view.IsModified());
    Action(view, "ViewRedo")->trigger();
    QVERIFY(SameMotion(Shown(view), want));
}

void KeyFrameView::ListCellsEditValuesAndSteps() {
    MotionView view;
    view.ShowMotion(FourFrames());
    const Motion original = Shown(view);
    // The same model pointer is used to the end, even after another motion is shown, so the view
    // has to refill its model and not replace it.
    QAbstractItemModel* model = view.Frames()->model();
    // Row i is frame i, and channel c sits c columns after the first channel column.
    const int channelColumn = KeyFrameModel::kFirstChannelColumn;

    // A value typed in whole units, rounded.
    QVERIFY(model->setData(model->index(2, channelColumn + 7), 71.6));
    QCOMPARE(*Shown(view).frames[2].values[7], 72.0);
    // The starting pose and the times are not edited.
    QVERIFY(!(model->flags(model->index(0, channelColumn + 7)) & Qt::ItemIsEditable));
    QVERIFY(!(model->flags(model->index(1, KeyFrameModel::kTimeColumn)) & Qt::ItemIsEditable));
    // Text that is no number is refused: setData() returns false.
    QVERIFY(!model->setData(model->index(2, channelColumn + 7), QStringLiteral("many")));

    // Frame 1 moves (30 -> 60): its SPEED; frame 2 holds: its DELAY in ms.
    const Motion edited = Shown(view);
    // The cell shows the speed as it would be written to a file, worked out by WrittenSpeed() from
    // the motion as edited above.
    QCOMPARE(model->data(model->index(1, KeyFrameModel::kStepColumn)).toString(),
             QStringLiteral("SPEED %1").arg(WrittenSpeed(edited, 1)));
    QVERIFY(model->setData(model->index(1, KeyFrameModel::kStepColumn), 2));
    QVERIFY(SameMotion(Shown(view), SetStepSpeed(edited, 1, 2)));
    // 16 is refused, while the generated sequences further down use step speeds from 1 to 15.
    QVERIFY(!model->setData(model->index(1, KeyFrameModel::kStepColumn), 16));

    Motion holding = original;
    // With exactly the values of frame 1, nothing moves on the way to frame 2, so its step reads
    // as a wait. It lasts from 10 to 43, and those 33 frames are shown as DELAY 1000.
    holding.frames[2].values = holding.frames[1].values;
    MotionFile file;
    file.motion = holding;
    view.ShowMotion(file);
    QCOMPARE(model->data(model->index(2, KeyFrameModel::kStepColumn)).toString(), QStringLiteral("DELAY 1000"));
    QVERIFY(model->setData(model->index(2, KeyFrameModel::kStepColumn), 500));  // 16 frames
    QCOMPARE(Shown(view).frames[2].time - Shown(view).frames[1].time, 16.0);
    // Two edits succeeded before the second ShowMotion() and one after it. A count of 1 shows that
    // loading a motion starts a new undo history.
    QCOMPARE(view.UndoStack().count(), 1);
}

void KeyFrameView::DraggingAPointSnapsToWholeUnitsInOneEdit() {
    MotionView view;
    // A fixed size gives the curves a known amount of room, so the drag of 37 pixels below stays
    // meaningful.
    view.resize(1240, 720);
    view.ShowMotion(FourFrames());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const Motion original = Shown(view);
    CurveView* curves = view.Curves();

    // Show only LUpperArm, so the point found is its own.
    for (int c = 0; c < kChannelCount; ++c) view.SetChannelVisible(c, c == 7);
    // Rebuilds what the curve view draws from, the motion and its hidden channels, so that
    // MotionPlot gives the same positions as on screen. The input keeps a pointer to the track,
    // which has to outlive it.
    PlotInput input;
    MotionTrack track(original);
    input.motion = &track;
    for (int c = 0; c < kChannelCount; ++c) input.hidden[static_cast<std::size_t>(c)] = c != 7;
    const QRectF area(curves->rect());
    const QPointF point = MotionPlot::PointOf(area, input, 3, 7);  // frame 3, value 100
    // Screen y grows downwards while values grow upwards, so the value at y less the value one
    // pixel lower is positive: the units one pixel stands for.
    const double perPixel = MotionPlot::ValueAt(area, input, 7, point.y()) - MotionPlot::ValueAt(area, input, 7, point.y() + 1);

    QTest::mousePress(curves, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    // Pressing on a point already moves the cursor to its frame, here time 60, before any
    // dragging.
    QCOMPARE(view.Time(), original.frames[3].time);
    const QPoint to = point.toPoint() + QPoint(0, 37);
    // Built by hand so that it reports the left button as held, which is what makes a move a drag.
    // Its own button is NoButton because no button changed.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), curves->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(curves, &move);
    QCOMPARE(view.UndoStack().count(), 0);  // only a preview while dragging
    QTest::mouseRelease(curves, Qt::LeftButton, Qt::NoModifier, to);

    const double value = *Shown(view).frames[3].values[7];
    QCOMPARE(value, std::round(value));
    // One unit of tolerance covers the rounding to a whole unit and the rounding of the point to a
    // whole pixel. At half a unit per pixel, 37 pixels down from 100 gives 81.5, so 81 and 82 both
    // pass.
    QVERIFY(std::abs(value - (100.0 - 37 * perPixel)) <= 1.0);
    // Shows that the drag did lower the value; the tolerance alone would not prove it if a pixel
    // stood for very little.
    QVERIFY(value < 100.0);
    QCOMPARE(view.UndoStack().count(), 1);
    // Comparing with a single SetValue() shows that no other frame, time or channel changed along
    // with the point.
    QVERIFY(SameMotion(Shown(view), SetValue(original, 3, 7, value)));
    view.UndoStack().undo();
    QVERIFY(SameMotion(Shown(view), original));

    // A press away from every point moves the cursor and edits nothing.
    QTest::mouseClick(curves, Qt::LeftButton, Qt::NoModifier, QPoint(curves->width() / 2, 5));
    // The count stays at 1 because an undone command is kept for redo; that nothing was edited is
    // shown by the motion on the next line.
    QCOMPARE(view.UndoStack().count(), 1);
    QVERIFY(SameMotion(Shown(view), original));
}

void KeyFrameView::KeyboardMovesCursorSelectionAndValues() {
    MotionView view;
    view.ShowMotion(FourFrames());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Key presses need the focus, and a widget has it only in the active window.
    view.activateWindow();
    const Motion original = Shown(view);
    KeyFrameList* list = view.Frames();
    list->setFocus();
    // The starting point for the keys below: frame 1, at time 10. The next key frames are at 43
    // and 60.
    view.SelectFrame(1);
    QCOMPARE(view.Time(), 10.0);

    // Page Down and Up: by one key frame, the list following.
    QTest::keyClick(list, Qt::Key_PageDown);
    QCOMPARE(view.Time(), 43.0);
    QCOMPARE(list->SelectedFrames(), FrameSelection{2});
    QTest::keyClick(list, Qt::Key_PageUp);
    QCOMPARE(view.Time(), 10.0);
    // Down in the list selects the next frame and moves the cursor there.
    list->SelectFrames({1}, 7);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->SelectedFrames(), FrameSelection{2});
    QCOMPARE(view.Time(), 43.0);
    QCOMPARE(list->CurrentChannel(), 7);
    // Alt+Up raises the selected channel.
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    // Frame 2 held 60, so one Alt+Up gives 61. The key acts on the frame and channel that the Down
    // key left selected.
    QCOMPARE(*Shown(view).frames[2].values[7], 61.0);
    // Left and right on the curves move the cursor a frame.
    view.Curves()->setFocus();
    QTest::keyClick(view.Curves(), Qt::Key_Right);
    // One frame of time on from 43, and not on to the next key frame at 60 as Page Down would go.
    QCOMPARE(view.Time(), 44.0);
    // Space plays.
    QTest::keyClick(view.Curves(), Qt::Key_Space);
    QVERIFY(view.IsPlaying());
    // Stops playback before the view is destroyed at the end of the test.
    view.Pause();
}

void KeyFrameView::CopyThenPasteGivesTheSameFrames() {
    MotionView view;
    std::vector<Diagnostic> problems;
    const std::optional<MotionFile> walk = LoadMotionFile(kExamples / "walk.rsf", problems);
    QVERIFY(walk);
    view.ShowMotion(*walk);
    const Motion original = Shown(view);
    const std::size_t n = original.frames.size();
    // A fixed seed picks the same ranges on each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 12; ++round) {
        // Starts from 1, so the starting pose is not copied. Together with the next line this
        // gives a run of one to six neighbouring frames that ends at the last frame at the latest.
        const std::size_t first = std::uniform_int_distribution<std::size_t>(1, n - 1)(random);
        const std::size_t last = std::uniform_int_distribution<std::size_t>(first, std::min(n - 1, first + 5))(random);
        FrameSelection selection;
        for (std::size_t i = first; i <= last; ++i) selection.push_back(i);
        view.Frames()->SelectFrames(selection);
        Action(view, "ViewCopyClip")->trigger();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("MOVE G24")));

        // Pasting follows the cursor. At the end of the motion the copies come after all n frames,
        // so copy k is found at index n + k.
        view.SetTime(view.Track().EndTime());
        Action(view, "ViewPasteClip")->trigger();
        // A reference into the view, valid for the checks of this round; it is not used again
        // after the undo below.
        const Motion& pasted = Shown(view);
        QCOMPARE(pasted.frames.size(), n + selection.size());
        // A source frame may leave channels unset that simply hold their earlier value, while the
        // pasted copy has each channel set. This works out the held value of each channel in each
        // frame to compare with.
        const SimRobotMotionClass held = ToSimRobotMotion(original, StartPose(original.format));
        for (std::size_t k = 0; k < selection.size(); ++k) {
            const MotionFrame& copy = pasted.frames[n + k];
            const MotionFrame& source = original.frames[selection[k]];
            for (int c = 0; c < kChannelCount; ++c) {
                // A channel left unset in the copy becomes -1 and so fails against the held value.
                QCOMPARE(copy.values[static_cast<std::size_t>(c)].value_or(-1), held.mMotion[selection[k]].mMotor[static_cast<std::size_t>(c)]);
            }
            // A move keeps its SPEED and so its time.
            if (k > 0 && WrittenSpeed(original, selection[k]) > 0 && WrittenSpeed(original, selection[k]) == source.speed) {
                // The first copy is left out because it moves from the end of the motion, not from
                // the frame before the selection, so its time may differ. Frames whose written
                // speed differs from their stored one are left out as well.
                QCOMPARE(copy.speed, source.speed);
                QCOMPARE(copy.time - pasted.frames[n + k - 1].time, source.time - original.frames[selection[k] - 1].time);
            }
        }
        QCOMPARE(view.Frames()->SelectedFrames().size(), selection.size());
        // Takes the paste back, so that the next round starts from n frames again and its indexes
        // hold.
        view.UndoStack().undo();
        QVERIFY(SameMotion(Shown(view), original));
    }
}

void KeyFrameView::PastedClipWarningsAreListed() {
    MotionView view;
    view.ShowMotion(FourFrames());
    auto* warnings = view.findChild<QListWidget*>(QStringLiteral("WarningList"));
    // A valid MOVE with 24 values after a speed of 20, beyond the 15 the step tests stay within.
    // The frame is still pasted, making 6 of 5, and the speed comes back as one warning.
    QGuiApplication::clipboard()->setText(QStringLiteral("SPEED 20\r\nMOVE G24,100,76,145,93,100,100,100,30,80,100,100,100,"
                                                         "100,30,80,100,100,100,100,76,145,93,100,100\r\n"));
    QVERIFY(view.PasteFrames());
    QCOMPARE(Shown(view).frames.size(), FourFrames().motion.frames.size() + 1);
    QCOMPARE(warnings->count(), 1);
    QVERIFY(warnings->item(0)->text().contains(QStringLiteral("20")));

    // Text that is no motion pastes nothing and says so.
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    QVERIFY(!view.PasteFrames());
    // Still 1 from the paste that worked: a refused paste leaves no empty step for the user to
    // undo.
    QCOMPARE(view.UndoStack().count(), 1);
    QVERIFY(!view.statusBar()->currentMessage().isEmpty());
}

void KeyFrameView::FitToLimitsMakesTheMotionPassCheck() {
    // Example files with different extensions, since each motion is written and read back in its
    // own format below.
    for (const char* name : {"walk.rsf", "bow.rsf", "step.srm", "wave_clip.txt"}) {
        MotionView view;
        std::vector<Diagnostic> problems;
        const std::optional<MotionFile> file = LoadMotionFile(kExamples / name, problems);
        QVERIFY(file);
        Profile profile;
        profile.maxServoSpeed = 300;
        // The same narrow range for all channels together with a low servo speed, so that each
        // example has something to fit, as the check on the summary demands.
        for (int c = 0; c < kChannelCount; ++c) profile.limits[static_cast<std::size_t>(c)] = ChannelLimit{60, 140};
        view.SetProfile(profile);
        view.ShowMotion(*file);
        const FitSummary summary = view.FitToLimits();
        QVERIFY(summary.Changed());
        QVERIFY(view.statusBar()->currentMessage().contains(QString::number(summary.clamped)));
        // The check runs on the motion after writing and reading back, so anything the file format
        // changes in times or values has to stay within the profile too.
        const Motion written = ReadMotion(ExportMotion(Shown(view), file->motion.format, name), name);
        QVERIFY2(CheckMotion(written, profile).Passed(), name);
        // Fitting again changes nothing.
        QVERIFY(!view.FitToLimits().Changed());
        // The second fit changed nothing and must not add an undo step, which leaves the one from
        // the first.
        QCOMPARE(view.UndoStack().count(), 1);
    }
}

void KeyFrameView::SaveWritesTheOwnFormatAndClosingAsks() {
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "walk.rsf";
    // Works on a copy in a temporary folder, because Save() below writes over the file that was
    // opened.
    QVERIFY(WriteFileAtomic(path, *ReadFileBytes(kExamples / "walk.rsf")));
    auto* view = new MotionView;
    // The view is closed more than once here and read after closing, so it must not delete itself;
    // the test deletes it at the end.
    view->setAttribute(Qt::WA_DeleteOnClose, false);
    // The file is read on a worker thread, so the test waits for its motion before selecting in
    // it.
    QVERIFY(OpenAndWait(*view, path));
    view->Frames()->SelectFrames({3}, 7);
    view->NudgeValue(+5);
    QVERIFY(view->windowTitle().contains(QStringLiteral("walk.rsf *")));

    int asked = 0;
    MotionView::UnsavedChoice answer = MotionView::UnsavedChoice::Cancel;
    // Stands in for the question to the user. It holds the answer by reference, so setting the
    // variable later changes the next reply, and the counter shows when the view asked.
    view->SetUnsavedQuestion([&] {
        ++asked;
        return answer;
    });
    view->show();
    QVERIFY(!view->close());  // cancelled: the edit stays
    QCOMPARE(asked, 1);
    QVERIFY(view->isVisible());
    // With the answer still Cancel the view refuses to open the other file, so the edited motion
    // stays for the save below.
    QVERIFY(!OpenAndWait(*view, kExamples / "bow.rsf"));  // opening another file asks too
    QCOMPARE(asked, 2);

    // Copied before saving, so the bytes on disk are compared with the motion as edited.
    const Motion edited = Shown(*view);
    QVERIFY(view->Save());
    QVERIFY(!view->IsModified());
    QVERIFY(!view->windowTitle().contains(QLatin1Char('*')));
    QCOMPARE(*ReadFileBytes(path), ExportMotion(edited, MotionFormat::RoboScript, "walk.rsf"));
    QVERIFY(view->close());  // saved: nothing to ask
    QCOMPARE(asked, 2);

    view->show();
    // The frame selected at the start is still selected after the save and the close, so this
    // nudge makes a new unsaved edit.
    view->NudgeValue(-1);
    answer = MotionView::UnsavedChoice::Discard;
    QVERIFY(view->close());
    QCOMPARE(asked, 3);
    delete view;
}

// Generated sequences of edits, each through the view's own entry points;
// undoing all of them gives the motion back exactly.
void KeyFrameView::UndoingAnySequenceOfEditsGivesTheMotionBack() {
    std::vector<Diagnostic> problems;
    std::vector<MotionFile> files;
    for (const char* name : {"walk.rsf", "step.srm", "wave_clip.txt"}) files.push_back(*LoadMotionFile(kExamples / name, problems));
    files.push_back(FourFrames());
    // One fixed seed drives all the sequences, so the number in a failure message leads back to
    // the same edits.
    std::mt19937 random(2024);
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const char* actions[] = {"ViewInsertFrame", "ViewDuplicateFrames", "ViewDeleteFrames", "ViewFramesEarlier",
                             "ViewFramesLater", "ViewRaiseValue",     "ViewLowerValue",   "ViewFitLimits",
                             "ViewMirror",      "ViewReverse"};
    // Limits on speed and on one channel give the fit action something to do in some of the
    // sequences.
    Profile profile;
    profile.maxServoSpeed = 400;
    profile.limits[3] = ChannelLimit{60, 140};
    int edits = 0;
    for (int sequence = 0; sequence < 80; ++sequence) {
        MotionView view;
        view.SetProfile(profile);
        // Takes the four motions in turn, so 80 sequences give 20 for each.
        view.ShowMotion(files[static_cast<std::size_t>(sequence) % files.size()]);
        const Motion original = Shown(view);
        const int length = uniform(1, 10);
        for (int step = 0; step < length; ++step) {
            // Counted afresh at each step, because the edit before may have added or removed
            // frames; an old count could select past the end.
            const int frames = static_cast<int>(Shown(view).frames.size());
            const int first = uniform(0, frames - 1);
            FrameSelection selection;
            // Picks one to three neighbouring frames, cut off at the last one. The first may be 0,
            // so the starting pose gets selected as well, and the actions have to cope with that.
            for (int i = first; i <= std::min(frames - 1, first + uniform(0, 2)); ++i) selection.push_back(static_cast<std::size_t>(i));
            view.Frames()->SelectFrames(selection, uniform(0, kChannelCount - 1));
            // Sets the cursor at a whole percentage of the motion's length: on a motion from 0 to
            // 80, a draw of 25 gives time 20.
            view.SetTime(view.Track().StartTime() + (view.Track().EndTime() - view.Track().StartTime()) * uniform(0, 100) / 100.0);
            // Draws of 0 to 10 trigger one of the ten actions by name. 11 to 13 call the edits
            // that take an amount, handing them the number directly.
            switch (uniform(0, 13)) {
            case 11: view.OffsetSelection(uniform(-20, 20)); break;
            case 12: view.SetStepSpeedAt(selection.front(), uniform(1, 15)); break;
            case 13: view.SetStepLengthAt(selection.front(), uniform(0, 60)); break;
            default: Action(view, actions[uniform(0, 9)])->trigger(); break;
            }
        }
        // Adds up the steps that reached the undo history; actions that found nothing to change
        // need not have added one.
        edits += view.UndoStack().count();
        while (view.UndoStack().canUndo()) view.UndoStack().undo();
        QVERIFY2(SameMotion(Shown(view), original), qPrintable(QStringLiteral("sequence %1").arg(sequence)));
        // The modified mark has to clear as well once the whole sequence is undone.
        QVERIFY(!view.IsModified());
    }
    QVERIFY(edits > 200);  // the sequences did edit
}

void KeyFrameView::EveryControlHasANameAndATooltip() {
    MotionView view;
    // A motion has to be loaded, since the loop below also requires each listed action to be
    // enabled.
    view.ShowMotion(FourFrames());
    for (const char* name : {"ViewInsertFrame", "ViewDuplicateFrames", "ViewDeleteFrames", "ViewFramesEarlier",
                             "ViewFramesLater", "ViewRaiseValue", "ViewLowerValue", "ViewOffsetValues", "ViewStepLength",
                             "ViewCopyClip", "ViewPasteClip", "ViewFitLimits", "ViewSave"}) {
        QAction* action = Action(view, name);
        QVERIFY2(!action->text().isEmpty(), name);
        // Without a tooltip of its own, a QAction returns its text with the "&" removed. The
        // comparison therefore makes sure that a real explanation was written.
        QVERIFY2(!action->toolTip().isEmpty() && action->toolTip() != action->text().remove(QLatin1Char('&')), name);
        QVERIFY2(action->isEnabled(), name);
    }
    // The casts give the three views a common type, which the list in the loop needs.
    for (QWidget* widget : {static_cast<QWidget*>(view.Frames()), static_cast<QWidget*>(view.Curves()),
                            static_cast<QWidget*>(view.Figure())}) {
        // The accessible name is what a screen reader announces for a view that has no caption of
        // its own.
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        QVERIFY2(!widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    }
}

}  // namespace

QTEST_MAIN(KeyFrameView)
#include "key_frame_view_test.moc"
