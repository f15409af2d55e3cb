#pragma once

// The motion view: a second window that shows what a motion file makes the
// robot do before anything is converted. The curves of the 24 channels,
// a time cursor that plays, pauses and steps, the robot posed at the
// cursor, the profile's limits, and, over the original, the ghost of the
// motion as the conversion chosen in the main window would write it. A
// file dropped on the window is shown.

#include "motion/Profile.h"
#include "plot/MotionFile.h"
#include "plot/MotionPlot.h"
#include "plot/MotionTrack.h"

#include "motion/Edits.h"
#include "motion/FitLimits.h"
#include "motion/KeyFrameEdits.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>

#include <bitset>
#include <filesystem>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QSlider;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace servoloom {

class CurveView;
class FigureView;
class KeyFrameList;

class MotionView : public QMainWindow {
    Q_OBJECT

public:
    // What the main window would convert with right now; nothing when it
    // offers no conversion.
    using GhostSource = std::function<std::optional<GhostRequest>()>;

    explicit MotionView(QWidget* parent = nullptr);
    ~MotionView() override;

    // Starts reading a file on a worker thread and returns at once, so the
    // window keeps answering while a large file is read; the motion is shown
    // when the read is done, and OpenFinished says how it went. A file that
    // cannot be read leaves what was shown, and the window says why. An Open
    // while another file is read supersedes that read: only the last file
    // opened is shown. False when nothing is read (unsaved edits kept).
    bool Open(const std::filesystem::path& path);
    bool IsReading() const { return mReading; }
    // Shows a motion, with the bytes it was read from (empty when it was
    // not read from a file: no ghost then).
    void ShowMotion(MotionFile file);
    const MotionFile* File() const { return mFile ? &*mFile : nullptr; }
    const MotionTrack& Track() const { return mTrack; }

    void SetGhostSource(GhostSource source);
    void SetGhostShown(bool shown);
    // Runs the main window's conversion again when its choice changed.
    void RefreshGhost();
    const MotionTrack* GhostTrack() const { return mGhost ? &mGhostTrack : nullptr; }

    void SetProfile(const Profile& profile);

    double Time() const { return mTime; }
    void SetTime(double time);
    // The servo values at the cursor, as the file writes them.
    ServoValues PoseValues() const { return mTrack.PoseAt(mTime); }

    void Play();
    void Pause();
    bool IsPlaying() const { return mTimer.isActive(); }
    // To the next or previous frame of the motion.
    void StepForward();
    void StepBack();
    // Motion seconds per wall-clock second.
    void SetSpeed(double speed);
    double Speed() const { return mSpeed; }

    // Edits of the motion shown, each undone and redone on the window's
    // undo stack. The file itself is never changed; "Save as" writes the
    // edited motion.
    void MirrorMotion();
    void ReverseMotion();
    // False for a ratio outside 0.1..10.
    bool TimeScaleMotion(double ratio);
    QUndoStack& UndoStack() { return mUndo; }
    // The edits in force, as one mirror, reverse and time scale.
    MotionEdits CurrentEdits() const;
    // Writes the motion as `format` to `target`; false, with the reason in
    // the window, when it cannot.
    bool SaveAs(const std::filesystem::path& target, MotionFormat format);
    // Writes the motion back to its file in the file's own format (through
    // a temporary file renamed over it); a motion without a file, or in no
    // format that can be written, asks where with "Save as". True when
    // written; the motion is then unmodified.
    bool Save();
    bool IsModified() const { return mFile.has_value() && !mUndo.isClean(); }
    // What closing or opening another file does with unsaved edits. The
    // default asks the user; tests answer for them.
    enum class UnsavedChoice { Save, Discard, Cancel };
    using UnsavedQuestion = std::function<UnsavedChoice()>;
    void SetUnsavedQuestion(UnsavedQuestion question) { mUnsavedQuestion = std::move(question); }

    // Key-frame edits, each one step on the undo stack. They work on the
    // frames and channels selected in the key-frame list and on the cursor.
    void SetFrameValue(std::size_t frame, int channel, double value);
    // `by` added to the selected channel of the selected frames.
    void NudgeValue(double by);
    // `offset` added to every selected value (frames times channels).
    bool OffsetSelection(double offset);
    void InsertFrame();
    void DuplicateFrames();
    void DeleteFrames();
    // One place earlier (-1) or later (+1).
    void MoveSelectedFrames(int places);
    void SetStepSpeedAt(std::size_t frame, int speed);
    void SetStepLengthAt(std::size_t frame, double frames);
    // The selected frames on the clipboard as a roboBASIC clip.
    void CopyFrames();
    // The clip (or any motion text) on the clipboard as frames at the
    // cursor; its reader's warnings are listed. False when the clipboard
    // holds no motion.
    bool PasteFrames();
    // Clamps values to the profile's ranges and slows the steps faster
    // than its servo speed, as the file's format will be read back; the
    // status bar says what changed.
    FitSummary FitToLimits();
    // Makes `frame` the selected frame and moves the cursor there.
    void SelectFrame(std::size_t frame);
    // To the next or previous key frame, selecting it.
    void NextKeyFrame();
    void PreviousKeyFrame();

    void SetChannelVisible(int channel, bool visible);
    bool IsChannelVisible(int channel) const { return !mHidden[static_cast<std::size_t>(channel)]; }

    FigureView* Figure() const { return mFigure; }
    CurveView* Curves() const { return mCurves; }
    KeyFrameList* Frames() const { return mFrames; }

signals:
    // The read that Open started has ended: `shown` when its motion is now
    // shown, false when it could not be read or its showing was declined.
    // A superseded read says nothing.
    void OpenFinished(bool shown);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Retranslate();
    void UpdateTitle();
    QString DisplayName() const;
    void BuildMenus();
    QWidget* BuildTransport();
    QTreeWidget* BuildChannelTree();
    void ChooseFile();
    void ChooseSaveTarget();
    void AskTimeScale();
    void ApplyEdit(Motion edited, const MotionEdits& step, const QString& text);
    // A key-frame edit, then `select` selected in the list.
    void ApplyFrameEdit(Motion edited, const QString& text, const FrameSelection& select, int channel = -1);
    void PointDragged(std::size_t frame, int channel, double value, bool done);
    // Whether unsaved edits may go: saved or given up as the user says.
    bool MayDiscardEdits();
    void UpdateUndoTexts();
    void AskOffset();
    void AskStep();
    bool Editable() const;
    void ReplaceMotion(const Motion& motion);
    friend class MotionEditCommand;
    void Tick();
    void UpdatePlot();
    void UpdatePose();
    void UpdateTimeControls();
    void ShowDiagnostics();
    struct ReadOutcome {
        std::optional<MotionFile> file;
        std::vector<Diagnostic> problems;
    };
    void FinishOpen(const std::filesystem::path& path, ReadOutcome outcome);
    void ChannelItemChanged(QTreeWidgetItem* item);

    std::optional<MotionFile> mFile;
    // The file reads; only the last one started (mReadSerial) is shown.
    QThreadPool mReadPool;
    quint64 mReadSerial = 0;
    bool mReading = false;
    // Changes of the undo stack, counted: edits made while a file is read
    // are asked about again before it replaces them.
    quint64 mEditCount = 0;
    quint64 mEditCountAtOpen = 0;
    QUndoStack mUndo;
    QString mError;  // why the last file could not be opened
    MotionTrack mTrack;
    Profile mProfile;
    CheckReport mCheck;  // the motion against the profile
    std::bitset<kChannelCount> mHidden;

    GhostSource mGhostSource;
    std::optional<GhostRequest> mGhostRequest;  // the request the ghost was made with
    std::optional<Motion> mGhost;
    MotionTrack mGhostTrack;
    bool mGhostShown = false;
    QString mGhostCaption;

    PlotInput mPlotInput;
    double mTime = 0.0;
    double mSpeed = 1.0;
    QTimer mTimer;
    QElapsedTimer mClock;
    double mPlayFrom = 0.0;

    QMenu* mFileMenu = nullptr;
    QAction* mOpenAction = nullptr;
    QAction* mSaveAction = nullptr;
    QAction* mSaveAsAction = nullptr;
    QAction* mCloseAction = nullptr;
    QMenu* mEditMenu = nullptr;
    QAction* mUndoAction = nullptr;
    QAction* mRedoAction = nullptr;
    QAction* mMirrorAction = nullptr;
    QAction* mReverseAction = nullptr;
    QAction* mTimeScaleAction = nullptr;
    QAction* mInsertAction = nullptr;
    QAction* mDuplicateAction = nullptr;
    QAction* mDeleteAction = nullptr;
    QAction* mEarlierAction = nullptr;
    QAction* mLaterAction = nullptr;
    QAction* mRaiseAction = nullptr;
    QAction* mLowerAction = nullptr;
    QAction* mOffsetAction = nullptr;
    QAction* mStepAction = nullptr;
    QAction* mCopyAction = nullptr;
    QAction* mPasteAction = nullptr;
    QAction* mFitAction = nullptr;
    QMenu* mPlayMenu = nullptr;
    QAction* mPlayAction = nullptr;
    QAction* mNextAction = nullptr;
    QAction* mPreviousAction = nullptr;
    QAction* mStartAction = nullptr;
    QAction* mEndAction = nullptr;
    QToolButton* mStepBackButton = nullptr;
    QToolButton* mStepForwardButton = nullptr;
    QLabel* mSpeedLabel = nullptr;
    CurveView* mCurves = nullptr;
    FigureView* mFigure = nullptr;
    QTreeWidget* mChannels = nullptr;
    QToolButton* mPlayButton = nullptr;
    QSlider* mSlider = nullptr;
    QLabel* mTimeLabel = nullptr;
    QComboBox* mSpeedChoice = nullptr;
    QCheckBox* mGhostCheck = nullptr;
    QLabel* mGhostLabel = nullptr;
    QListWidget* mWarnings = nullptr;
    QLabel* mSummary = nullptr;
    KeyFrameList* mFrames = nullptr;
    std::optional<Motion> mDragBase;  // the motion before the point being dragged
    std::vector<Diagnostic> mPasteWarnings;
    UnsavedQuestion mUnsavedQuestion;
};

// The format Save as writes to `target`: the one its extension names (of
// two formats sharing ".rsf", the chosen one if it is either), otherwise
// `chosen`, the file type picked in the chooser.
MotionFormat SaveFormatFor(const std::filesystem::path& target, MotionFormat chosen);

}  // namespace servoloom
