/*
 * Runs the motion window: it reads a motion file on a worker thread, shows it as curves, a figure
 * and a key-frame table, plays it against a clock, edits it and saves it. An edit builds a whole
 * new Motion and pushes it on the undo stack, whose redo calls ReplaceMotion, where the track, the
 * check, the table, the ghost and the plot are derived again from mFile. A drag preview is the
 * exception: it writes mFile directly until the release turns it into one command. Times are
 * counted in motion frames, and SetTime clamps them and moves the cursor, the pose and the slider
 * together.
 */
#include "ui/motion/MotionView.h"

#include "core/FileIo.h"
#include "kinds/Kinds.h"
#include "core/PathText.h"
#include "core/Text.h"
#include "formats/Labels.h"
#include "core/Printable.h"
#include "motion/Export.h"
#include "ui/QtPaths.h"
#include "ui/ReportText.h"
#include "ui/motion/CurveView.h"
#include "ui/motion/FigureView.h"
#include "ui/motion/KeyFrameList.h"
#include "ui/motion/MotionMessages.h"
#include "plot/RobotPose.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QSlider>
#include <QSplitter>
#include <QtConcurrent/QtConcurrentRun>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoCommand>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace servoloom {

namespace {

constexpr int kSliderSteps = 10;  // slider positions a frame
// BuildTransport picks 1.0 from this table by its position, so an entry put before it needs that
// index changed too.
constexpr double kSpeeds[] = {0.25, 0.5, 1.0, 2.0, 4.0};

// Compares the options field by field. A ConvOptions field that changes a conversion has to be
// listed here, or RefreshGhost takes the new request for the old one and keeps a stale ghost.
bool SameRequest(const GhostRequest& a, const GhostRequest& b) {
    const ConvOptions& x = a.options;
    const ConvOptions& y = b.options;
    return a.kind == b.kind && x.mConvSpeed == y.mConvSpeed && x.mMotorSpeed == y.mMotorSpeed &&
           x.mConvDir == y.mConvDir && x.mDir == y.mDir && x.mMoveGroup == y.mMoveGroup &&
           x.mConvDelay == y.mConvDelay && x.mDelayRatio == y.mDelayRatio;
}

// The bar spans 1 to 13 across and 4 to 10 down, which centres it in the 14 by 14 pixmap.
QIcon Swatch(const QColor& color) {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(1, 4, 12, 6), 3, 3);
    return QIcon(pixmap);
}

// Gives the first local file among the dropped URLs and ignores the rest; nullopt stands for a
// drag with no URL or with remote ones only.
std::optional<std::filesystem::path> DroppedFile(const QMimeData* mime) {
    if (mime == nullptr) return std::nullopt;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) return PathFromQString(url.toLocalFile());
    }
    return std::nullopt;
}

}  // namespace

// One edit of the motion: the motion before and after it, so that undo
// and redo are exact whatever the edit's rounding.
class MotionEditCommand : public QUndoCommand {
public:
    // Holds both motions by value, so no edit needs an inverse. `step` carries just the mirror,
    // reverse and time-scale part, which CurrentEdits adds up for the proposed file name;
    // key-frame edits pass an empty one.
    MotionEditCommand(MotionView& view, Motion before, Motion after, const MotionEdits& step, const QString& text)
        : QUndoCommand(text), mView(view), mBefore(std::move(before)), mAfter(std::move(after)), mStep(step) {}

    void undo() override { mView.ReplaceMotion(mBefore); }
    // QUndoStack::push calls redo at once, so this also carries out the edit the first time. That
    // is why ApplyEdit doesn't touch mFile itself.
    void redo() override { mView.ReplaceMotion(mAfter); }
    const MotionEdits& Step() const { return mStep; }

private:
    // A reference, not owned: the commands sit in this view's own undo stack.
    MotionView& mView;
    Motion mBefore;
    Motion mAfter;
    MotionEdits mStep;
};

// The order matters: BuildMenus comes before the undo stack is connected, because those
// connections need mUndoAction and mRedoAction, and Retranslate comes last because it sets texts
// on the widgets and actions made before it.
MotionView::MotionView(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MotionView"));
    setAcceptDrops(true);
    resize(1240, 720);

    mCurves = new CurveView;
    mCurves->SetEditable(true);
    mFigure = new FigureView;
    mChannels = BuildChannelTree();
    mFrames = new KeyFrameList;

    // The key frames under the curves they draw, the same frames.
    auto* curvesAndFrames = new QSplitter(Qt::Vertical);
    curvesAndFrames->addWidget(mCurves);
    curvesAndFrames->addWidget(mFrames);
    curvesAndFrames->setStretchFactor(0, 3);
    curvesAndFrames->setStretchFactor(1, 2);
    curvesAndFrames->setSizes({420, 220});

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(mFigure);
    splitter->addWidget(curvesAndFrames);
    splitter->addWidget(mChannels);
    // Only the middle pane has a stretch factor, so extra window width goes to the curves and the
    // key frames while the figure and the channel tree keep theirs.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 0);
    splitter->setSizes({400, 680, 180});

    mWarnings = new QListWidget;
    mWarnings->setObjectName(QStringLiteral("WarningList"));
    mWarnings->setMaximumHeight(84);
    // Hidden while it is empty; ShowDiagnostics shows it as soon as there is a line in it.
    mWarnings->hide();

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter, 1);
    layout->addWidget(BuildTransport());
    layout->addWidget(mWarnings);
    setCentralWidget(central);

    mSummary = new QLabel;
    mSummary->setObjectName(QStringLiteral("SummaryST"));
    statusBar()->addWidget(mSummary, 1);
    BuildMenus();

    // Each edit keeps two motions; a long motion is some megabytes.
    mUndo.setUndoLimit(20);
    connect(&mUndo, &QUndoStack::canUndoChanged, mUndoAction, &QAction::setEnabled);
    connect(&mUndo, &QUndoStack::canRedoChanged, mRedoAction, &QAction::setEnabled);
    connect(&mUndo, &QUndoStack::cleanChanged, this, &MotionView::UpdateTitle);
    // Counts each move of the stack's index, undo and redo included, and only rises. Open notes
    // the count and FinishOpen compares it. The index itself wouldn't do: an edit followed by an
    // undo brings it back to the same number.
    connect(&mUndo, &QUndoStack::indexChanged, this, [this] { ++mEditCount; });
    connect(&mUndo, &QUndoStack::undoTextChanged, this, &MotionView::UpdateUndoTexts);
    connect(&mUndo, &QUndoStack::redoTextChanged, this, &MotionView::UpdateUndoTexts);
    // The stack signals changes only, and a new stack has nothing to undo or redo, so the starting
    // state is set by hand.
    mUndoAction->setEnabled(false);
    mRedoAction->setEnabled(false);

    mTimer.setTimerType(Qt::PreciseTimer);
    // About 67 updates a second. Tick takes the time from mClock, so the interval sets how smooth
    // the playback looks, not how fast it runs.
    mTimer.setInterval(15);
    connect(&mTimer, &QTimer::timeout, this, &MotionView::Tick);
    // A click on the curves takes over from the playback; without Pause the next tick would put
    // the cursor back on the played time.
    connect(mCurves, &CurveView::CursorMoved, this, [this](double time) {
        Pause();
        SetTime(time);
    });
    connect(mCurves, &CurveView::PointDragged, this, &MotionView::PointDragged);
    connect(mFrames, &KeyFrameList::FrameChosen, this, [this](std::size_t frame) {
        if (frame >= mTrack.FrameCount()) return;
        Pause();
        SetTime(mTrack.Time(frame));
    });
    KeyFrameModel& model = mFrames->Model();
    connect(&model, &KeyFrameModel::ValueEdited, this, &MotionView::SetFrameValue);
    connect(&model, &KeyFrameModel::SpeedEdited, this, &MotionView::SetStepSpeedAt);
    connect(&model, &KeyFrameModel::LengthEdited, this, &MotionView::SetStepLengthAt);
    Retranslate();
}

MotionView::~MotionView() = default;

// Runs at the end of the constructor and again on a LanguageChange event, so the text of a new
// widget or action belongs here and not where it is built.
void MotionView::Retranslate() {
    mFileMenu->setTitle(tr("ファイル"));
    mOpenAction->setText(tr("開く..."));
    mSaveAction->setText(tr("保存"));
    mSaveAsAction->setText(tr("名前を付けて保存..."));
    mCloseAction->setText(tr("閉じる"));
    mEditMenu->setTitle(tr("編集"));
    UpdateUndoTexts();
    mMirrorAction->setText(tr("左右を入れ替える"));
    mReverseAction->setText(tr("逆から再生する"));
    mTimeScaleAction->setText(tr("時間を伸縮する..."));
    // These tips appear in the edit menu because BuildMenus switches on setToolTipsVisible for it.
    const auto name = [](QAction* action, const QString& text, const QString& tip) {
        action->setText(text);
        action->setToolTip(tip);
    };
    name(mInsertAction, tr("キーフレームを挿入"), tr("カーソルの位置の姿勢をキーフレームとして挿入します"));
    name(mDuplicateAction, tr("キーフレームを複製"), tr("選んだキーフレームを、最後に選んだものの後ろへ複製します"));
    name(mDeleteAction, tr("キーフレームを削除"), tr("選んだキーフレームとそこへのステップを削除します"));
    name(mEarlierAction, tr("キーフレームを前へ"), tr("選んだ姿勢を一つ前のキーフレームと入れ替えます"));
    name(mLaterAction, tr("キーフレームを後ろへ"), tr("選んだ姿勢を一つ後ろのキーフレームと入れ替えます"));
    name(mRaiseAction, tr("値を1上げる"), tr("選んだチャンネルの値を1上げます"));
    name(mLowerAction, tr("値を1下げる"), tr("選んだチャンネルの値を1下げます"));
    name(mOffsetAction, tr("値をずらす..."), tr("選んだフレームとチャンネルの値に同じ数を足します"));
    name(mStepAction, tr("ステップの長さ／SPEED..."), tr("選んだフレームへ動くステップのSPEED、または止まる長さを変えます"));
    name(mCopyAction, tr("クリップとしてコピー"), tr("選んだキーフレームをroboBASICのクリップとしてクリップボードへコピーします"));
    name(mPasteAction, tr("クリップを貼り付け"), tr("クリップボードのクリップを、カーソルの位置へキーフレームとして貼り付けます"));
    name(mFitAction, tr("制限に合わせる"), tr("範囲外の値を範囲に収め、サーボ速度より速いステップを遅くします"));
    mSaveAction->setToolTip(tr("ファイルの形式のまま上書き保存します"));
    mPlayMenu->setTitle(tr("再生"));
    mPlayAction->setText(tr("再生／一時停止"));
    mNextAction->setText(tr("次のフレーム"));
    mPreviousAction->setText(tr("前のフレーム"));
    mStartAction->setText(tr("先頭へ"));
    mEndAction->setText(tr("末尾へ"));
    mStepBackButton->setToolTip(tr("前のフレーム"));
    mStepForwardButton->setToolTip(tr("次のフレーム"));
    mSpeedLabel->setText(tr("速度："));
    for (int i = 0; i < mSpeedChoice->count(); ++i) {
        // The number comes from the item data, 0.25 for the first entry, so the text shown and the
        // speed passed to SetSpeed agree.
        mSpeedChoice->setItemText(i, tr("%1倍").arg(mSpeedChoice->itemData(i).toDouble()));
    }
    mGhostCheck->setText(tr("変換結果を重ねる"));
    mGhostCheck->setAccessibleName(mGhostCheck->text());
    mCurves->setAccessibleName(tr("曲線"));
    mCurves->setToolTip(tr("クリックで時刻を選びます。キーフレームの点をドラッグすると値が変わります"));
    mFigure->setAccessibleName(tr("ロボットの姿勢"));
    mFigure->setToolTip(tr("カーソルの時刻のロボットの姿勢"));
    mFrames->setAccessibleName(tr("キーフレーム一覧"));
    mFrames->setToolTip(tr("キーフレームごとの時刻、ステップと24の値。値をダブルクリックすると変えられます"));
    mFrames->Retranslate();
    mChannels->setAccessibleName(tr("チャンネル"));
    mChannels->setToolTip(tr("表示するチャンネルを選びます"));
    mSlider->setAccessibleName(tr("時刻"));
    mSlider->setToolTip(tr("カーソルの時刻"));
    mSpeedChoice->setAccessibleName(tr("再生速度"));
    mSpeedChoice->setToolTip(tr("再生速度"));
    mPlayButton->setAccessibleName(tr("再生／一時停止"));
    mStepBackButton->setAccessibleName(tr("前のフレーム"));
    mStepForwardButton->setAccessibleName(tr("次のフレーム"));
    mWarnings->setAccessibleName(tr("警告"));
    mWarnings->setToolTip(tr("ファイルを読んだときの警告"));
    mGhostCheck->setToolTip(tr("メインウィンドウで選んだ変換の結果を、ファイルを書かずに元のモーションの上へ破線で重ねます"));
    mChannels->setHeaderLabel(tr("チャンネル"));
    mCurves->SetPlaceholder(tr("モーションファイルをここにドロップするか、「ファイル」の「開く...」で選んでください。"));
    UpdateTitle();
    ShowDiagnostics();
    // The ghost's words are made with it.
    mGhostRequest.reset();
    // With the request cleared, RefreshGhost can't return early on an unchanged one; it converts
    // again and words the label and the caption anew.
    RefreshGhost();
    UpdatePlot();
    UpdateTimeControls();
}

// Also enables or disables the save and edit actions, so it has to run after mFile gets another
// motion. A file without frames disables them just as no file does.
void MotionView::UpdateTitle() {
    const bool editable = mFile && !mFile->motion.frames.empty();
    for (QAction* action : {mSaveAction, mSaveAsAction, mMirrorAction, mReverseAction, mTimeScaleAction, mInsertAction,
                            mDuplicateAction, mDeleteAction, mEarlierAction, mLaterAction, mRaiseAction, mLowerAction,
                            mOffsetAction, mStepAction, mCopyAction, mPasteAction, mFitAction}) {
        action->setEnabled(editable);
    }
    if (!mFile) {
        setWindowTitle(tr("モーションビュー"));
        // With no motion on screen the summary gives the reason the last read failed. With one on
        // screen the error appears in the warning list only.
        mSummary->setText(mError);
        return;
    }
    const QString name = DisplayName();
    setWindowTitle(tr("%1 - モーションビュー").arg(mUndo.isClean() ? name : name + QStringLiteral(" *")));
    mSummary->setText(tr("%1  %2、%3フレーム、%4秒")
                          .arg(name, MotionMessages::FormatName(mFile->motion.format))
                          .arg(mTrack.FrameCount())
                          .arg(QString::number(mFile->motion.Duration() / kFramesPerSecond, 'f', 2)));
}

// The path's file name, or the name the motion carries when it has no path; empty without a file.
// The title, the save question and the proposed save name all use it.
QString MotionView::DisplayName() const {
    if (!mFile) return {};
    // A name may hold control characters: shown as \xHH, never raw in the title.
    return mFile->path.empty() ? QString::fromStdString(Printable(mFile->motion.name))
                               : ReportText::NameOf(PathToUtf8(mFile->path));
}

// Makes the actions without text, which Retranslate supplies. `item` accepts a member pointer or a
// lambda as its slot, and the object name stays the same in every language.
void MotionView::BuildMenus() {
    const auto item = [this](QMenu* menu, const char* name, const QKeySequence& key, auto slot) {
        QAction* action = menu->addAction(QString(), this, slot);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        return action;
    };
    mFileMenu = menuBar()->addMenu(QString());
    mOpenAction = item(mFileMenu, "ViewOpen", QKeySequence::Open, &MotionView::ChooseFile);
    mSaveAction = item(mFileMenu, "ViewSave", QKeySequence::Save, &MotionView::Save);
    mSaveAsAction = item(mFileMenu, "ViewSaveAs", QKeySequence::SaveAs, &MotionView::ChooseSaveTarget);
    mFileMenu->addSeparator();
    mCloseAction = item(mFileMenu, "ViewClose", QKeySequence::Close, &QWidget::close);

    mEditMenu = menuBar()->addMenu(QString());
    mUndoAction = item(mEditMenu, "ViewUndo", QKeySequence::Undo, [this] { mUndo.undo(); });
    mRedoAction = item(mEditMenu, "ViewRedo", QKeySequence::Redo, [this] { mUndo.redo(); });
    mEditMenu->addSeparator();
    mMirrorAction = item(mEditMenu, "ViewMirror", QKeySequence(Qt::CTRL | Qt::Key_R), &MotionView::MirrorMotion);
    mReverseAction = item(mEditMenu, "ViewReverse", QKeySequence(), &MotionView::ReverseMotion);
    mTimeScaleAction = item(mEditMenu, "ViewTimeScale", QKeySequence(Qt::CTRL | Qt::Key_T), &MotionView::AskTimeScale);
    mEditMenu->addSeparator();
    mInsertAction = item(mEditMenu, "ViewInsertFrame", QKeySequence(Qt::Key_Insert), &MotionView::InsertFrame);
    mDuplicateAction = item(mEditMenu, "ViewDuplicateFrames", QKeySequence(Qt::CTRL | Qt::Key_D), &MotionView::DuplicateFrames);
    mDeleteAction = item(mEditMenu, "ViewDeleteFrames", QKeySequence::Delete, &MotionView::DeleteFrames);
    mEarlierAction = item(mEditMenu, "ViewFramesEarlier", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up),
                          [this] { MoveSelectedFrames(-1); });
    mLaterAction = item(mEditMenu, "ViewFramesLater", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down),
                        [this] { MoveSelectedFrames(+1); });
    mRaiseAction = item(mEditMenu, "ViewRaiseValue", QKeySequence(Qt::ALT | Qt::Key_Up), [this] { NudgeValue(+1); });
    mLowerAction = item(mEditMenu, "ViewLowerValue", QKeySequence(Qt::ALT | Qt::Key_Down), [this] { NudgeValue(-1); });
    mOffsetAction = item(mEditMenu, "ViewOffsetValues", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &MotionView::AskOffset);
    mStepAction = item(mEditMenu, "ViewStepLength", QKeySequence(Qt::CTRL | Qt::Key_E), &MotionView::AskStep);
    mEditMenu->addSeparator();
    mCopyAction = item(mEditMenu, "ViewCopyClip", QKeySequence::Copy, &MotionView::CopyFrames);
    mPasteAction = item(mEditMenu, "ViewPasteClip", QKeySequence::Paste, &MotionView::PasteFrames);
    mEditMenu->addSeparator();
    mFitAction = item(mEditMenu, "ViewFitLimits", QKeySequence(Qt::CTRL | Qt::Key_L), &MotionView::FitToLimits);
    mEditMenu->setToolTipsVisible(true);

    mPlayMenu = menuBar()->addMenu(QString());
    mPlayAction = item(mPlayMenu, "ViewPlay", QKeySequence(Qt::Key_Space), [this] { IsPlaying() ? Pause() : Play(); });
    mNextAction = item(mPlayMenu, "ViewNext", QKeySequence(Qt::Key_Period), &MotionView::NextKeyFrame);
    // setShortcuts replaces the key given above, so the period is listed again beside Page Down.
    mNextAction->setShortcuts({QKeySequence(Qt::Key_Period), QKeySequence(Qt::Key_PageDown)});
    mPreviousAction = item(mPlayMenu, "ViewPrevious", QKeySequence(Qt::Key_Comma), &MotionView::PreviousKeyFrame);
    mPreviousAction->setShortcuts({QKeySequence(Qt::Key_Comma), QKeySequence(Qt::Key_PageUp)});
    mStartAction = item(mPlayMenu, "ViewStart", QKeySequence(Qt::Key_Home), [this] {
        Pause();
        SetTime(mTrack.StartTime());
    });
    mEndAction = item(mPlayMenu, "ViewEnd", QKeySequence(Qt::Key_End), [this] {
        Pause();
        SetTime(mTrack.EndTime());
    });
}

// Returns the bar without a parent; adding it to the constructor's layout gives it one.
QWidget* MotionView::BuildTransport() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        b->setAutoRaise(true);
        row->addWidget(b);
        return b;
    };
    mStepBackButton = button("StepBackPB", QStyle::SP_MediaSeekBackward);
    mPlayButton = button("PlayPB", QStyle::SP_MediaPlay);
    mStepForwardButton = button("StepForwardPB", QStyle::SP_MediaSeekForward);
    connect(mStepBackButton, &QToolButton::clicked, this, &MotionView::StepBack);
    connect(mStepForwardButton, &QToolButton::clicked, this, &MotionView::StepForward);
    connect(mPlayButton, &QToolButton::clicked, this, [this] { IsPlaying() ? Pause() : Play(); });

    mSlider = new QSlider(Qt::Horizontal);
    mSlider->setObjectName(QStringLiteral("TimeSlider"));
    connect(mSlider, &QSlider::valueChanged, this, [this](int value) {
        // UpdateTimeControls blocks the slider's signals, so a value that arrives here doesn't
        // come from the playback. A handle held down stops the playback before the time is set.
        if (mSlider->isSliderDown()) Pause();
        // Positions count from the start of the track: on a track that starts at 0, position 125
        // is frame 12.5.
        SetTime(mTrack.StartTime() + static_cast<double>(value) / kSliderSteps);
    });
    row->addWidget(mSlider, 1);

    mTimeLabel = new QLabel;
    mTimeLabel->setObjectName(QStringLiteral("TimeST"));
    mTimeLabel->setMinimumWidth(300);
    row->addWidget(mTimeLabel);
    row->addSpacing(12);

    mSpeedLabel = new QLabel;
    row->addWidget(mSpeedLabel);
    mSpeedChoice = new QComboBox;
    mSpeedChoice->setObjectName(QStringLiteral("SpeedPM"));
    for (double speed : kSpeeds) mSpeedChoice->addItem(QString(), speed);
    // Index 2 is 1.0. The signal is connected afterwards, so this choice doesn't call SetSpeed
    // while the bar is still being built.
    mSpeedChoice->setCurrentIndex(2);
    connect(mSpeedChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetSpeed(mSpeedChoice->itemData(index).toDouble()); });
    row->addWidget(mSpeedChoice);

    row->addSpacing(16);
    mGhostCheck = new QCheckBox;
    mGhostCheck->setObjectName(QStringLiteral("GhostCB"));
    connect(mGhostCheck, &QCheckBox::toggled, this, &MotionView::SetGhostShown);
    row->addWidget(mGhostCheck);
    mGhostLabel = new QLabel;
    mGhostLabel->setObjectName(QStringLiteral("GhostST"));
    mGhostLabel->setMinimumWidth(160);
    row->addWidget(mGhostLabel);
    return bar;
}

// Lays the channels out as four groups of six, the same division SetChannelVisible uses to find an
// item. The channel number is stored under UserRole on the channel items only, which is how
// ChannelItemChanged tells them from the groups.
QTreeWidget* MotionView::BuildChannelTree() {
    auto* tree = new QTreeWidget;
    tree->setObjectName(QStringLiteral("ChannelTree"));
    tree->setMinimumWidth(170);
    tree->setRootIsDecorated(true);
    for (int g = 0; g < 4; ++g) {
        auto* group = new QTreeWidgetItem(tree, {MotionPlot::GroupName(g)});
        // With auto-tristate a group's box follows its children and sets them when it is clicked,
        // so only the channel items need handling.
        group->setFlags(group->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        group->setIcon(0, Swatch(MotionPlot::GroupColor(g)));
        for (int i = 0; i < 6; ++i) {
            const int c = g * 6 + i;
            auto* item = new QTreeWidgetItem(group, {QStringLiteral("%1  %2").arg(c).arg(QString::fromStdString(ChannelName(c)))});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Checked);
            item->setIcon(0, Swatch(MotionPlot::ChannelColor(c)));
            item->setData(0, Qt::UserRole, c);
        }
        group->setExpanded(true);
    }
    // Connected after the items are built, so their first check states aren't reported as changes.
    connect(tree, &QTreeWidget::itemChanged, this, &MotionView::ChannelItemChanged);
    return tree;
}

void MotionView::ChannelItemChanged(QTreeWidgetItem* item) {
    const QVariant channel = item->data(0, Qt::UserRole);
    if (!channel.isValid()) return;  // a group: its children report themselves
    const bool hidden = item->checkState(0) == Qt::Unchecked;
    const std::size_t c = static_cast<std::size_t>(channel.toInt());
    // itemChanged also fires for changes other than the check box, so an equal state ends here
    // without a redraw.
    if (mHidden[c] == hidden) return;
    mHidden[c] = hidden;
    UpdatePlot();
}

// Works through the check box, whose itemChanged signal then updates mHidden and the plot, so the
// tree and the curves stay in step. A channel out of range is ignored.
void MotionView::SetChannelVisible(int channel, bool visible) {
    if (channel < 0 || channel >= kChannelCount) return;
    // Channel 14 is child 2 of group 2.
    QTreeWidgetItem* item = mChannels->topLevelItem(channel / 6)->child(channel % 6);
    item->setCheckState(0, visible ? Qt::Checked : Qt::Unchecked);
}

void MotionView::ChooseFile() {
    const QString name = QFileDialog::getOpenFileName(
        this, tr("モーションを開く"), mFile && !mFile->path.empty() ? PathToQString(mFile->path.parent_path()) : QString(),
        tr("モーション (*.rsf *.bas *.srm *.txt);;すべてのファイル (*)"));
    if (!name.isEmpty()) Open(PathFromQString(name));
}

// Starts the read and returns at once. True says only that a read has begun, and OpenFinished
// tells how it ended; false means the user didn't let the unsaved edits go. Each call takes a new
// serial, so when reads overlap only the latest is shown, and a superseded one emits nothing.
bool MotionView::Open(const std::filesystem::path& path) {
    if (!MayDiscardEdits()) return false;
    // Noted after the question above, so FinishOpen asks again only about edits made during the
    // read, not about those the user has just given up.
    mEditCountAtOpen = mEditCount;
    const quint64 serial = ++mReadSerial;
    mReading = true;
    auto* watcher = new QFutureWatcher<ReadOutcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, serial, path] {
        // The watcher is still emitting its signal and its result is read below, so it can't be
        // deleted on the spot.
        watcher->deleteLater();
        if (serial != mReadSerial) return;  // a later Open supersedes this read
        mReading = false;
        FinishOpen(path, watcher->result());
    });
    // The signal is connected before the future is set, so a read that ends at once is reported
    // too. The worker has its own copy of the path and touches nothing of the view. A read still
    // running holds up the pool's destructor, which waits for its tasks.
    watcher->setFuture(QtConcurrent::run(&mReadPool, [path] {
        ReadOutcome outcome;
        try {
            outcome.file = LoadMotionFile(path, outcome.problems);
        } catch (const std::bad_alloc&) {
            // Drops whatever was read so far, because FinishOpen takes a missing file as the sign
            // of failure.
            outcome.file.reset();
            outcome.problems = {Diagnostic{DiagCode::OutOfMemory, Severity::Error, {}, 0, {}}};
        }
        return outcome;
    }));
    return true;
}

// After a failed read the motion on screen stays, with its undo history, and the error heads the
// warning list. A failure that brings no diagnostic is reported as CannotRead.
void MotionView::FinishOpen(const std::filesystem::path& path, ReadOutcome outcome) {
    if (!outcome.file) {
        mError = QStringLiteral("%1: %2").arg(
            ReportText::NameOf(PathToUtf8(path)),
            MotionMessages::Describe(outcome.problems.empty() ? Diagnostic{DiagCode::CannotRead, Severity::Error, {}, 0, {}}
                                                              : outcome.problems.front()));
        ShowDiagnostics();
        UpdateTitle();
        emit OpenFinished(false);
        return;
    }
    // The motion shown may have been edited while the file was read.
    if (mEditCount != mEditCountAtOpen && !MayDiscardEdits()) {
        // The user kept the edits made meanwhile, so the file just read is dropped and the opening
        // counts as failed.
        emit OpenFinished(false);
        return;
    }
    ShowMotion(std::move(*outcome.file));
    emit OpenFinished(true);
}

// Takes over a motion and derives everything else from it. The undo stack is cleared first: its
// commands hold motions of the old file, and undoing one later would put an old motion under the
// new path.
void MotionView::ShowMotion(MotionFile file) {
    Pause();
    mUndo.clear();
    mFile = std::move(file);
    mTrack = MotionTrack(mFile->motion);
    mCheck = CheckMotion(mFile->motion, mProfile);
    mGhostRequest.reset();
    mGhost.reset();
    mGhostTrack = MotionTrack();
    mError.clear();
    mPasteWarnings.clear();
    mDragBase.reset();
    // The table reads the motion through this pointer. It has to be told after each replacement,
    // even where the address stays the same and only the contents have changed.
    mFrames->SetMotion(&mFile->motion);
    UpdateTitle();
    ShowDiagnostics();
    RefreshGhost();
    UpdatePlot();
    // NaN equals no number, so SetTime can't return early even when the new motion starts at the
    // time the cursor already had.
    mTime = std::numeric_limits<double>::quiet_NaN();  // so that SetTime updates everything
    SetTime(mTrack.StartTime());
}

// Builds the list afresh in a fixed order: the failed read in red, the file's own warnings, then
// those of the last paste. The error is added first, so it is item 0 when it gets its colour.
void MotionView::ShowDiagnostics() {
    mWarnings->clear();
    if (!mError.isEmpty()) {
        mWarnings->addItem(mError);
        mWarnings->item(0)->setForeground(QColor(185, 28, 28));
    }
    if (mFile) {
        for (const Diagnostic& d : mFile->motion.diagnostics) mWarnings->addItem(MotionMessages::Describe(d));
        for (const Diagnostic& d : mPasteWarnings) mWarnings->addItem(tr("貼り付けたクリップ：%1").arg(MotionMessages::Describe(d)));
    }
    mWarnings->setVisible(mWarnings->count() > 0);
}

// Adds up the whole-motion edits of the commands below the stack's index, which leaves out those
// undone. ChooseSaveTarget uses the sum for the proposed name.
MotionEdits MotionView::CurrentEdits() const {
    MotionEdits edits;
    for (int i = 0; i < mUndo.index(); ++i) {
        const auto* command = dynamic_cast<const MotionEditCommand*>(mUndo.command(i));
        if (command == nullptr) continue;
        // Two mirrors cancel each other, and so do two reverses, hence the comparison instead of
        // an or. Time scales multiply, so 2 and 0.5 cancel as well.
        edits.mirror = edits.mirror != command->Step().mirror;
        edits.reverse = edits.reverse != command->Step().reverse;
        edits.timeScale *= command->Step().timeScale;
    }
    return edits;
}

// `edited` has to be built from the present mFile->motion, because undo puts back exactly the copy
// taken here. The push runs redo, so the edit is in place when this returns.
void MotionView::ApplyEdit(Motion edited, const MotionEdits& step, const QString& text) {
    if (!mFile) return;
    Pause();
    mUndo.push(new MotionEditCommand(*this, mFile->motion, std::move(edited), step, text));
}

void MotionView::MirrorMotion() {
    if (!mFile) return;
    MotionEdits step;
    step.mirror = true;
    ApplyEdit(Mirror(mFile->motion, MirrorTableFor(mProfile, mFile->motion.format)), step, tr("左右を入れ替える"));
}

void MotionView::ReverseMotion() {
    if (!mFile) return;
    MotionEdits step;
    step.reverse = true;
    ApplyEdit(Reverse(mFile->motion), step, tr("逆から再生する"));
}

// True for each valid ratio, 1.0 included, though that one changes nothing and leaves no undo
// entry. A ratio of 2 doubles the length of the motion.
bool MotionView::TimeScaleMotion(double ratio) {
    if (!mFile || !IsValidTimeScale(ratio)) return false;
    if (ratio == 1.0) return true;
    MotionEdits step;
    step.timeScale = ratio;
    ApplyEdit(TimeScale(mFile->motion, ratio), step, tr("時間を%1倍にする").arg(ratio));
    return true;
}

void MotionView::AskTimeScale() {
    bool ok = false;
    const double ratio = QInputDialog::getDouble(this, tr("時間を伸縮する"),
                                                 tr("時間を何倍にしますか（0.1～10。2なら半分の速さ）："), 2.0,
                                                 kMinTimeScale, kMaxTimeScale, 2, &ok);
    if (ok) TimeScaleMotion(ratio);
}

// Undo and redo both end here. Rebuilds what depends on the motion and leaves the path and the
// undo stack alone; mFile must hold a file.
void MotionView::ReplaceMotion(const Motion& motion) {
    // A drag in progress is dropped, since its base is no longer the motion shown.
    mDragBase.reset();
    mFile->motion = motion;
    // The track is rebuilt before the table gets the motion, because a FrameChosen from the table
    // is answered from mTrack.
    mTrack = MotionTrack(mFile->motion);
    mCheck = CheckMotion(mFile->motion, mProfile);
    mFrames->SetMotion(&mFile->motion);
    // The ghost was converted from the motion just replaced; clearing the request makes
    // RefreshGhost convert the new one.
    mGhostRequest.reset();
    RefreshGhost();
    UpdateTitle();
    UpdatePlot();
    // The cursor keeps its place as far as the new track allows: SetTime moves a cursor at 90 to
    // 60 when the track now ends there.
    const double keep = mTime;
    mTime = std::numeric_limits<double>::quiet_NaN();  // so that SetTime redraws
    SetTime(keep);
}

// Builds one filter for each export format in the table's order, so the index of a filter is also
// the index of its format.
void MotionView::ChooseSaveTarget() {
    if (!mFile) return;
    QStringList filters;
    for (const ExportFormat& format : ExportFormats()) {
        const std::string_view ending = format.ending;
        // Takes the part from the last dot on, so an ending like "_a.bas" gives ".bas". Without a
        // dot rfind returns npos, which min turns into the length, and substr then gives an empty
        // text instead of throwing.
        const QString extension = QString::fromUtf8(ending.substr(std::min(ending.rfind('.'), ending.size())));
        filters << tr("%1 (*%2)").arg(MotionMessages::FormatName(format.format), extension);
    }
    const ExportFormat* current = ExportFormatOf(mFile->motion.format);
    // A motion whose format has no export entry proposes the first one.
    if (current == nullptr) current = &ExportFormats().front();
    // The distance from the start of the table, which relies on ExportFormatOf pointing into
    // ExportFormats() itself.
    const std::size_t currentIndex = static_cast<std::size_t>(current - ExportFormats().data());
    QString chosenFilter = filters.at(static_cast<qsizetype>(currentIndex));
    const std::string proposed = ExportName(DisplayName().toStdString(), CurrentEdits(), current->format);
    const QString folder = mFile->path.empty() ? QString() : PathToQString(mFile->path.parent_path());
    const QString name = QFileDialog::getSaveFileName(
        this, tr("名前を付けて保存"), folder.isEmpty() ? QString::fromStdString(proposed)
                                                       : folder + QLatin1Char('/') + QString::fromStdString(proposed),
        filters.join(QStringLiteral(";;")), &chosenFilter);
    if (name.isEmpty()) return;
    // indexOf gives -1 when the dialog hands back a text that isn't in the list; that becomes the
    // first format, not an index out of range.
    const qsizetype index = std::max<qsizetype>(0, filters.indexOf(chosenFilter));
    const ExportFormat& chosen = ExportFormats()[static_cast<std::size_t>(index)];
    std::filesystem::path target = PathFromQString(name);
    // An extension is added only to a name that has none. One typed by the user stays, and
    // SaveFormatFor then weighs it against the chosen filter.
    if (!target.has_extension()) {
        const std::string_view ending = chosen.ending;
        target += std::string(ending.substr(std::min(ending.rfind('.'), ending.size())));
    }
    SaveAs(target, SaveFormatFor(target, chosen.format));
}

// Lets the typed extension win over the chosen filter, so that the contents of a file fit its
// name. An empty extension, or one no export format has, keeps the chosen format.
MotionFormat SaveFormatFor(const std::filesystem::path& target, MotionFormat chosen) {
    const std::string extension = PathToUtf8(target.extension());
    // The formats whose files have the typed extension: the chosen one when
    // it is among them (".rsf" names both script dialects), else the first.
    const ExportFormat* named = nullptr;
    for (const ExportFormat& format : ExportFormats()) {
        const std::string_view ending = format.ending;
        const std::string_view own = ending.substr(std::min(ending.rfind('.'), ending.size()));
        if (extension.empty() || !EqualsNoCase(own, extension)) continue;
        if (format.format == chosen) return chosen;
        if (named == nullptr) named = &format;
    }
    return named ? named->format : chosen;
}

// True once the file is written, in whatever format. An empty export counts as a failure and stops
// before the write, so it can't replace an existing file with an empty one.
bool MotionView::SaveAs(const std::filesystem::path& target, MotionFormat format) {
    if (!mFile) return false;
    const std::string bytes = ExportMotion(mFile->motion, format, PathToUtf8(target.filename()));
    const bool written = !bytes.empty() && WriteFileAtomic(target, bytes);
    if (!written) {
        QMessageBox::warning(this, tr("モーションビュー"),
                             tr("%1に保存できませんでした。").arg(PathToQString(target.filename())));
        return false;
    }
    QString saved = tr("%1に保存しました。").arg(PathToQString(target));
    // For this format the file name without .bas is also checked as a label. The warning only
    // joins the message, since the file is already written.
    if (format == MotionFormat::RoboBasicProgram) {
        if (const auto warning = LabelWarning(RemoveFirstNoCase(PathToUtf8(target.filename()), ".bas"))) {
            saved += QLatin1Char(' ') + MotionMessages::Describe(*warning);
        }
    }
    statusBar()->showMessage(saved, 8000);
    // Saved in its own format, the file is now the one written.
    if (format == mFile->motion.format) {
        // A save in another format is an export: the path stays as it was and the edits still
        // count as unsaved.
        mFile->path = target;
        mUndo.setClean();
        // setClean signals nothing when the stack was clean already, but the path may be new, so
        // the title is set here as well.
        UpdateTitle();
    }
    return true;
}

void MotionView::SetGhostSource(GhostSource source) {
    mGhostSource = std::move(source);
    mGhostRequest.reset();
    RefreshGhost();
}

// Reached from code and from the check box. setChecked emits toggled, which calls this again, and
// that inner call does the work; the outer one then finds mGhostShown equal and stops.
void MotionView::SetGhostShown(bool shown) {
    if (mGhostCheck->isChecked() != shown) mGhostCheck->setChecked(shown);  // comes back here
    if (mGhostShown == shown) return;
    mGhostShown = shown;
    RefreshGhost();
}

// Brings the ghost, the result of the chosen conversion, in line with the present request. The
// source is asked only when the ghost is shown and the file has bytes to convert. An unchanged
// request returns early, so a caller that changed the motion, the source or the language clears
// mGhostRequest first.
void MotionView::RefreshGhost() {
    const std::optional<GhostRequest> request =
        mGhostShown && mGhostSource && mFile && !mFile->bytes.empty() ? mGhostSource() : std::nullopt;
    if (!request) {
        // Redraws only if a ghost was on screen, as this branch also runs at each activation of
        // the window while the ghost is off.
        const bool had = mGhost.has_value();
        mGhostRequest.reset();
        mGhost.reset();
        mGhostTrack = MotionTrack();
        mGhostLabel->setText(mGhostShown && mFile && (!mGhostSource || mFile->bytes.empty())
                                 ? tr("表示できる変換がありません")
                                 : QString());
        if (had) {
            UpdatePlot();
            UpdatePose();
        }
        return;
    }
    if (mGhostRequest && SameRequest(*mGhostRequest, *request)) return;
    // Remembered before the conversion, so that one that fails isn't tried again at each
    // activation while the request stays the same.
    mGhostRequest = request;
    const KindRow& row = RowOf(request->kind);
    const QString kind = tr("変換の種類%1（%2）")
                             .arg(row.number)
                             .arg(QString::fromUtf8(row.cliWord.data(), static_cast<qsizetype>(row.cliWord.size())));
    // An edited motion is converted as its own format writes it.
    GhostResult result;
    if (mUndo.index() == 0) {
        result = ConvertForGhost(*mFile, *request);
    } else {
        // The bytes and the motion have to describe the same state, hence a fresh export in place
        // of mFile->bytes, which no edit changes.
        MotionFile edited{mFile->path, ExportMotion(mFile->motion, mFile->motion.format, DisplayName().toStdString()),
                          mFile->motion};
        result = ConvertForGhost(edited, *request);
    }
    if (result.motion) {
        mGhost = std::move(result.motion);
        mGhostTrack = MotionTrack(*mGhost);
        mGhostCaption = tr("破線：%1の結果").arg(kind);
        mGhostLabel->setText(kind);
        mGhostLabel->setToolTip(QString());
    } else {
        // The old ghost goes too, so the curves don't show the result of an earlier request under
        // the new label. The reasons for the failure are in the tooltip, one on each line.
        mGhost.reset();
        mGhostTrack = MotionTrack();
        mGhostLabel->setText(tr("%1はこのファイルを変換できません").arg(kind));
        QStringList reasons;
        for (const Diagnostic& d : result.diagnostics) reasons.append(MotionMessages::Describe(d));
        mGhostLabel->setToolTip(reasons.join(QLatin1Char('\n')));
    }
    UpdatePlot();
    UpdatePose();
}

// Copied into mProfile, to which the plot input points. The motion stays as it is; only its check
// is made again, against the new profile.
void MotionView::SetProfile(const Profile& profile) {
    mProfile = profile;
    if (mFile) mCheck = CheckMotion(mFile->motion, mProfile);
    UpdatePlot();
}

// The input points at the view's own track, ghost track, profile and check, so a change to one of
// them has to be followed by another call.
void MotionView::UpdatePlot() {
    if (!mFile) {
        mCurves->SetInput(PlotInput{});
        return;
    }
    mPlotInput = PlotInput{};
    mPlotInput.motion = &mTrack;
    mPlotInput.ghost = mGhost ? &mGhostTrack : nullptr;
    mPlotInput.profile = &mProfile;
    mPlotInput.check = &mCheck;
    mPlotInput.hidden = mHidden;
    mPlotInput.title = DisplayName();
    mPlotInput.ghostCaption = mGhostCaption;
    // Filled by position, so the order must be kept. The %1 and %2 markers are passed on unfilled.
    mPlotInput.texts = {tr("%1秒"), tr("フレーム"), tr("%1秒  フレーム %2"), tr("範囲外"),
                        tr("%1度／秒より速い")};
    mCurves->SetInput(mPlotInput);
}

// Moves the cursor for the playback, the slider, the curves and the table alike. The early return
// on an unchanged time also ends the round when a widget answers a move with the time it was just
// given.
void MotionView::SetTime(double time) {
    const double start = mTrack.StartTime();
    const double end = mTrack.EndTime();
    // A time that isn't finite goes to the start. The inner max is needed because std::clamp
    // requires a lower bound that doesn't exceed the upper one.
    time = std::isfinite(time) ? std::clamp(time, start, std::max(start, end)) : start;
    if (time == mTime) return;
    mTime = time;
    mCurves->SetCursorTime(time);
    UpdatePose();
    UpdateTimeControls();
}

// Each pose is converted from its own format before it is drawn, because the ghost may be in
// another format than the motion. The figure gets a pose even when there is no file.
void MotionView::UpdatePose() {
    const MotionFormat format = mFile ? mFile->motion.format : MotionFormat::Unknown;
    const FigurePose pose = PoseFigure(ToClipDirections(mTrack.PoseAt(mTime), format));
    std::optional<FigurePose> ghost;
    if (mGhost && mGhostTrack.FrameCount() > 0) {
        ghost = PoseFigure(ToClipDirections(mGhostTrack.PoseAt(mTime), mGhost->format));
    }
    mFigure->SetPose(pose, ghost);
}

void MotionView::UpdateTimeControls() {
    const double span = std::max(0.0, mTrack.EndTime() - mTrack.StartTime());
    // A track 120 frames long gives 1200 slider positions. The cap keeps the cast within the range
    // of int for a very long one.
    const int steps = static_cast<int>(std::min(span * kSliderSteps, 2.0e9));
    {
        // Without the blocker the slider would send its rounded value back to SetTime, and a
        // cursor at 12.34 would slip to 12.3.
        const QSignalBlocker block(mSlider);
        mSlider->setRange(0, steps);
        mSlider->setValue(static_cast<int>(std::lround(std::min((mTime - mTrack.StartTime()) * kSliderSteps, 2.0e9))));
    }
    mSlider->setEnabled(mFile.has_value());
    // Counted from 1 for the reader; 0 says there are no key frames.
    const std::size_t frame = mTrack.FrameCount() == 0 ? 0 : mTrack.FrameAt(mTime) + 1;
    mTimeLabel->setText(tr("%1秒 / %2秒   フレーム %3   キーフレーム %4／%5")
                            .arg(QString::number(mTime / kFramesPerSecond, 'f', 2))
                            .arg(QString::number(mTrack.EndTime() / kFramesPerSecond, 'f', 2))
                            .arg(QString::number(mTime, 'f', 0))
                            .arg(frame)
                            .arg(mTrack.FrameCount()));
    mPlayButton->setIcon(style()->standardIcon(IsPlaying() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    mPlayButton->setToolTip(IsPlaying() ? tr("一時停止") : tr("再生"));
}

// Needs two key frames, as a single one has no span to play. From the end it starts over;
// otherwise the first tick would stop it again at once.
void MotionView::Play() {
    if (!mFile || mTrack.FrameCount() < 2 || IsPlaying()) return;
    if (mTime >= mTrack.EndTime()) SetTime(mTrack.StartTime());
    // Tick adds the clock's elapsed time to mPlayFrom, so the two are set as a pair, here and in
    // SetSpeed.
    mPlayFrom = mTime;
    mClock.start();
    mTimer.start();
    UpdateTimeControls();
}

// Does nothing when the motion isn't playing, so edits and cursor moves call it without asking
// first. The controls are updated after the timer stops, so the button can show the play icon
// again.
void MotionView::Pause() {
    if (!IsPlaying()) return;
    mTimer.stop();
    UpdateTimeControls();
}

void MotionView::Tick() {
    // From the clock, not from the ticks: a late tick never slows the motion.
    const double elapsed = static_cast<double>(mClock.nsecsElapsed()) / 1e9;
    // Half a second at speed 2 moves the time on by one second's worth of frames.
    const double time = mPlayFrom + elapsed * mSpeed * kFramesPerSecond;
    if (time >= mTrack.EndTime()) {
        // Lands exactly on the end, which the next Play takes as the sign to start over.
        SetTime(mTrack.EndTime());
        Pause();
        return;
    }
    SetTime(time);
}

void MotionView::SetSpeed(double speed) {
    // Written this way round to refuse NaN as well, which a test for `speed <= 0.0` would let
    // through.
    if (!(speed > 0.0)) return;
    if (IsPlaying()) {
        // Starts a new stretch from the present time. Otherwise the new speed would apply to the
        // time already played: after 2 seconds at speed 1, a change to 2 would throw the cursor to
        // 4 seconds.
        mPlayFrom = mTime;
        mClock.restart();
    }
    mSpeed = speed;
    for (int i = 0; i < mSpeedChoice->count(); ++i) {
        if (mSpeedChoice->itemData(i).toDouble() == speed) {
            // Blocked because a changed index would call SetSpeed again. A speed that isn't in the
            // list is still used, and the box keeps its old entry.
            const QSignalBlocker block(mSpeedChoice);
            mSpeedChoice->setCurrentIndex(i);
        }
    }
}

void MotionView::StepForward() {
    Pause();
    if (mTrack.FrameCount() == 0) return;
    // The loop passes each frame at or before the cursor, so key frames that share a time are
    // stepped over together: with times 0, 10, 10 and 25, a cursor at 10 goes to 25. After the
    // last frame it goes to the end.
    std::size_t i = mTrack.FrameAt(mTime);
    while (i < mTrack.FrameCount() && mTrack.Time(i) <= mTime) ++i;
    SetTime(i < mTrack.FrameCount() ? mTrack.Time(i) : mTrack.EndTime());
}

void MotionView::StepBack() {
    Pause();
    if (mTrack.FrameCount() == 0) return;
    // Walks back while the frame isn't before the cursor, so a cursor on a key frame goes on to an
    // earlier time. Index 0 ends the walk, and the cursor then rests on the first frame.
    std::size_t i = mTrack.FrameAt(mTime);
    while (i > 0 && mTrack.Time(i) >= mTime) --i;
    SetTime(mTrack.Time(i));
}

// Uses the same test as dropEvent, so a drag is accepted only when dropping it would open
// something.
void MotionView::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void MotionView::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void MotionView::dropEvent(QDropEvent* event) {
    if (const std::optional<std::filesystem::path> file = DroppedFile(event->mimeData())) {
        event->acceptProposedAction();
        Open(*file);
    }
}

// ActivationChange comes both when the window gains activation and when it loses it, and
// isActiveWindow picks out the first. RefreshGhost returns early on an unchanged request, so
// switching windows doesn't convert again.
void MotionView::changeEvent(QEvent* event) {
    // The user may have chosen another kind or other options in the main
    // window meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshGhost();
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(event);
}

void MotionView::closeEvent(QCloseEvent* event) {
    // Stops the playback before the question, so the motion doesn't run on behind the message box.
    Pause();
    if (!MayDiscardEdits()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// ---- saving --------------------------------------------------------------------

bool MotionView::Save() {
    if (!mFile) return false;
    // The user has to choose when there is no path or the format can't be written. A cancelled
    // dialog, or an export to another format, leaves the edits unsaved, so the answer comes from
    // IsModified.
    if (mFile->path.empty() || ExportFormatOf(mFile->motion.format) == nullptr) {
        ChooseSaveTarget();
        return !IsModified();
    }
    return SaveAs(mFile->path, mFile->motion.format);
}

// True when the present motion may be replaced or closed. Choosing to save and then cancelling or
// failing counts as no. Discard changes nothing here; the edits go when the caller shows another
// motion or closes. mUnsavedQuestion, when set, answers in place of the message box.
bool MotionView::MayDiscardEdits() {
    if (!IsModified()) return true;
    UnsavedChoice choice = UnsavedChoice::Cancel;
    if (mUnsavedQuestion) {
        choice = mUnsavedQuestion();
    } else {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("モーションビュー"), tr("%1への変更を保存しますか？").arg(DisplayName()),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        choice = answer == QMessageBox::Save      ? UnsavedChoice::Save
                 : answer == QMessageBox::Discard ? UnsavedChoice::Discard
                                                  : UnsavedChoice::Cancel;
    }
    switch (choice) {
    case UnsavedChoice::Save: return Save();
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Cancel: break;
    }
    return false;
}

// The text inside the brackets of an entry is the command's own, so after a change of language it
// stays in the one it was made in.
void MotionView::UpdateUndoTexts() {
    const QString undo = mUndo.undoText();
    const QString redo = mUndo.redoText();
    mUndoAction->setText(undo.isEmpty() ? tr("取り消し") : tr("取り消し：%1").arg(undo));
    mRedoAction->setText(redo.isEmpty() ? tr("やり直し") : tr("やり直し：%1").arg(redo));
}

// ---- key-frame edits -----------------------------------------------------------

namespace {

// An exact comparison that includes the line and the speed, so an edit that changes only the
// written speed still counts. Other parts of a motion, such as its diagnostics, aren't compared.
bool SameFrames(const Motion& a, const Motion& b) {
    if (a.frames.size() != b.frames.size()) return false;
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        const MotionFrame& x = a.frames[i];
        const MotionFrame& y = b.frames[i];
        if (x.time != y.time || x.values != y.values || x.line != y.line || x.speed != y.speed) return false;
    }
    return true;
}

}  // namespace

bool MotionView::Editable() const { return mFile && !mFile->motion.frames.empty(); }

// The common end of the key-frame edits. A result with the same frames as the present motion
// leaves no undo entry and doesn't touch the selection. The selection comes after the edit,
// because `select` counts frames in the edited motion, which the table has only then.
void MotionView::ApplyFrameEdit(Motion edited, const QString& text, const FrameSelection& select, int channel) {
    if (!Editable() || SameFrames(edited, mFile->motion)) return;
    ApplyEdit(std::move(edited), MotionEdits{}, text);
    mFrames->SelectFrames(select, channel);
}

void MotionView::SetFrameValue(std::size_t frame, int channel, double value) {
    if (!Editable()) return;
    ApplyFrameEdit(SetValue(mFile->motion, frame, channel, value), tr("値を変える"), {frame}, channel);
}

// Shifts one channel, that of the current cell, on the selected frames, where OffsetSelection
// takes the selected channels. With the time or step column current there is no channel, and
// nothing happens.
void MotionView::NudgeValue(double by) {
    const int channel = mFrames->CurrentChannel();
    if (!Editable() || channel < 0) return;
    const FrameSelection frames = mFrames->SelectedFrames();
    ApplyFrameEdit(OffsetValues(mFile->motion, frames, {channel}, by), by > 0 ? tr("値を上げる") : tr("値を下げる"),
                   frames, channel);
}

// True says there was a selection to shift, not that a value changed: ApplyFrameEdit may still
// find the frames the same.
bool MotionView::OffsetSelection(double offset) {
    if (!Editable()) return false;
    const FrameSelection frames = mFrames->SelectedFrames();
    const std::vector<int> channels = mFrames->SelectedChannels();
    if (frames.empty() || channels.empty()) return false;
    ApplyFrameEdit(OffsetValues(mFile->motion, frames, channels, offset), tr("値を%1ずらす").arg(offset), frames,
                   mFrames->CurrentChannel());
    return true;
}

void MotionView::AskOffset() {
    bool ok = false;
    const int offset = QInputDialog::getInt(this, tr("値をずらす"), tr("選んだ値に足す数（マイナスで減らす）："), 0,
                                            -255, 255, 1, &ok);
    if (ok && offset != 0) OffsetSelection(offset);
}

void MotionView::InsertFrame() {
    if (!Editable()) return;
    const Motion& motion = mFile->motion;
    // Works out the index the new frame will have, behind the last one at or before the cursor, so
    // that it can be selected. With frames at 0, 10 and 20 and the cursor at 12, `at` is 2.
    std::size_t at = 0;
    while (at < motion.frames.size() && motion.frames[at].time <= mTime) ++at;
    // Nothing goes before a starting pose, so index 0 becomes 1 when the first frame is one.
    at = std::max<std::size_t>(at, IsStartingPose(motion, 0) ? 1 : 0);
    ApplyFrameEdit(InsertFrameAt(motion, mTime), tr("キーフレームを挿入"), {at}, mFrames->CurrentChannel());
}

void MotionView::DuplicateFrames() {
    if (!Editable()) return;
    const FrameSelection frames = mFrames->SelectedFrames();
    if (frames.empty()) return;
    FrameSelection copies;
    // The copies follow the last selected frame: with 2 and 4 selected they are frames 5 and 6.
    for (std::size_t k = 0; k < frames.size(); ++k) copies.push_back(frames.back() + 1 + k);
    // The namespace has to be written out, because inside the class the plain name finds the
    // member function.
    ApplyFrameEdit(servoloom::DuplicateFrames(mFile->motion, frames), tr("キーフレームを複製"), copies,
                   mFrames->CurrentChannel());
}

void MotionView::DeleteFrames() {
    if (!Editable()) return;
    const FrameSelection frames = mFrames->SelectedFrames();
    if (frames.empty()) return;
    Motion edited = servoloom::DeleteFrames(mFile->motion, frames);
    // Selects the frame that moved into the first deleted place, or the last one when the end was
    // deleted: removing 3 and 4 from five frames selects 2.
    const std::size_t next = std::min(frames.front(), edited.frames.size() - 1);
    ApplyFrameEdit(std::move(edited), tr("キーフレームを削除"), {next}, mFrames->CurrentChannel());
}

void MotionView::MoveSelectedFrames(int places) {
    if (!Editable()) return;
    const FrameSelection frames = mFrames->SelectedFrames();
    Motion edited = servoloom::MoveFrames(mFile->motion, frames, places);
    FrameSelection moved;
    // Signed, so that -1 turns frame 3 into 2. When MoveFrames leaves the motion as it was,
    // ApplyFrameEdit returns before these indices are used.
    for (std::size_t i : frames) moved.push_back(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) + places));
    ApplyFrameEdit(std::move(edited), places < 0 ? tr("キーフレームを前へ") : tr("キーフレームを後ろへ"), moved,
                   mFrames->CurrentChannel());
}

void MotionView::SetStepSpeedAt(std::size_t frame, int speed) {
    if (!Editable()) return;
    ApplyFrameEdit(SetStepSpeed(mFile->motion, frame, speed), tr("SPEEDを%1にする").arg(speed), {frame},
                   mFrames->CurrentChannel());
}

// `frames` is a length in motion frames here, not a selection as in the methods above.
void MotionView::SetStepLengthAt(std::size_t frame, double frames) {
    if (!Editable()) return;
    ApplyFrameEdit(SetStepDuration(mFile->motion, frame, frames), tr("ステップの長さを変える"), {frame},
                   mFrames->CurrentChannel());
}

// Asks in the unit the format is written in: frames where steps aren't timed by a speed, otherwise
// milliseconds for a hold and SPEED for a move. Only the step into the first selected frame is
// changed, and frame 0 has none.
void MotionView::AskStep() {
    if (!Editable()) return;
    const FrameSelection frames = mFrames->SelectedFrames();
    if (frames.empty() || frames.front() == 0) return;
    const std::size_t frame = frames.front();
    const Motion& motion = mFile->motion;
    const double interval = motion.frames[frame].time - motion.frames[frame - 1].time;
    bool ok = false;
    if (!TimedBySpeed(motion.format)) {
        const double length = QInputDialog::getDouble(this, tr("ステップの長さ"), tr("長さ（フレーム、1秒は33フレーム）："),
                                                      interval, 0, 1e6, 0, &ok);
        if (ok) SetStepLengthAt(frame, length);
        return;
    }
    const int speed = WrittenSpeed(motion, frame);
    // 0 marks a hold, whose length is asked for in milliseconds, up to 3600000, which is one hour.
    if (speed == 0) {
        const int ms = QInputDialog::getInt(this, tr("ステップの長さ"), tr("止まる長さ（DELAY、ミリ秒）："),
                                            static_cast<int>(std::lround(interval * 1000.0 / kFramesPerSecond)), 0,
                                            3600000, 1, &ok);
        if (ok) SetStepLengthAt(frame, std::floor(ms * kFramesPerSecond / 1000.0));
        return;
    }
    const int chosen = QInputDialog::getInt(this, tr("ステップの長さ"), tr("SPEED（1～15、大きいほど速い）："), speed, 1, 15, 1, &ok);
    if (ok) SetStepSpeedAt(frame, chosen);
}

// Comes with `done` false while the point moves and true at the release. Each preview is computed
// from mDragBase, the motion as the drag began, not from the preview before it, so the whole drag
// becomes a single undo entry.
void MotionView::PointDragged(std::size_t frame, int channel, double value, bool done) {
    if (!Editable() || frame >= mFile->motion.frames.size()) return;
    if (!mDragBase) mDragBase = mFile->motion;
    Motion edited = SetValue(*mDragBase, frame, channel, value);
    if (!done) {
        // A preview: the motion is shown as it would be, not yet an edit.
        mFile->motion = std::move(edited);
        // Does by hand what ReplaceMotion does for the track, the check and the table.
        // ReplaceMotion would clear mDragBase and convert the ghost again at each move of the
        // mouse.
        mTrack = MotionTrack(mFile->motion);
        mCheck = CheckMotion(mFile->motion, mProfile);
        mFrames->SetMotion(&mFile->motion);
        UpdatePlot();
        UpdatePose();
        return;
    }
    Motion before = std::move(*mDragBase);
    mDragBase.reset();
    // Ends the preview: mFile holds the motion from before the drag until the push runs redo with
    // the edited one.
    mFile->motion = before;
    if (SameFrames(edited, before)) {
        // A point brought back to where it began makes no undo entry, but the track, the check and
        // the curves still come from the last preview, so they are rebuilt.
        ReplaceMotion(before);
        return;
    }
    Pause();
    mUndo.push(new MotionEditCommand(*this, std::move(before), std::move(edited), MotionEdits{}, tr("点をドラッグする")));
    mFrames->SelectFrames({frame}, channel);
}

// ---- the clipboard ----------------------------------------------------------------

void MotionView::CopyFrames() {
    if (!Editable()) return;
    const FrameSelection frames = mFrames->SelectedFrames();
    const std::string clip = ClipOfFrames(mFile->motion, frames);
    // An empty clip leaves the clipboard as it was.
    if (clip.empty()) return;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(clip.data(), static_cast<qsizetype>(clip.size())));
    statusBar()->showMessage(tr("%1個のキーフレームをroboBASICのクリップとしてコピーしました。").arg(frames.size()), 8000);
}

bool MotionView::PasteFrames() {
    if (!Editable()) return false;
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const Motion pasted = text.empty() ? Motion{} : ReadMotion(text, "");
    // A starting pose at the head of the clip isn't counted among the pasted frames, and a clip
    // with nothing after it counts as no motion.
    const std::size_t first = IsStartingPose(pasted, 0) ? 1 : 0;
    if (pasted.format == MotionFormat::Unknown || pasted.frames.size() <= first) {
        statusBar()->showMessage(tr("クリップボードにモーションがありません。"), 8000);
        return false;
    }
    // Kept apart from the motion's own diagnostics, so undoing the paste doesn't remove them; they
    // last until the next paste or the next file.
    mPasteWarnings = pasted.diagnostics;
    ShowDiagnostics();
    const Motion& motion = mFile->motion;
    std::size_t at = 0;
    while (at < motion.frames.size() && motion.frames[at].time <= mTime) ++at;
    at = std::max<std::size_t>(at, IsStartingPose(motion, 0) ? 1 : 0);
    FrameSelection added;
    // With `at` 2 and a clip of four frames that opens with a starting pose, clip frames 1 to 3
    // become frames 2 to 4.
    for (std::size_t k = first; k < pasted.frames.size(); ++k) added.push_back(at + k - first);
    ApplyFrameEdit(servoloom::PasteFrames(motion, mTime, pasted), tr("クリップを貼り付け"), added,
                   mFrames->CurrentChannel());
    statusBar()->showMessage(tr("%1個のキーフレームを貼り付けました。").arg(added.size()), 8000);
    return true;
}

// ---- limits -------------------------------------------------------------------------

FitSummary MotionView::FitToLimits() {
    if (!Editable()) return {};
    FitResult fitted = FitLimits(mFile->motion, mProfile);
    QString message;
    if (fitted.summary.Changed()) {
        // Read before the edit gives the table a new motion; the same indices are selected again
        // afterwards.
        const FrameSelection keep = mFrames->SelectedFrames();
        // Only the motion is moved out of `fitted`; its summary is still read below.
        ApplyFrameEdit(std::move(fitted.motion), tr("制限に合わせる"), keep, mFrames->CurrentChannel());
        message = tr("制限に合わせました：%1個の値を範囲に収め、%2個のステップを遅くしました（%3秒長くなりました）。")
                      .arg(fitted.summary.clamped)
                      .arg(fitted.summary.slowed)
                      .arg(QString::number(fitted.summary.addedFrames / kFramesPerSecond, 'f', 2));
    } else {
        message = tr("このモーションはすでに制限の中にあります。");
    }
    // Told in both cases, because a motion that needed no change can still hold steps that are too
    // fast at SPEED 1, the slowest.
    if (fitted.summary.tooFast > 0) {
        message += QLatin1Char(' ') + tr("%1個のステップはSPEED 1でもまだ速すぎます。").arg(fitted.summary.tooFast);
    }
    statusBar()->showMessage(message, 15000);
    return fitted.summary;
}

// ---- key frames and the cursor --------------------------------------------------------

void MotionView::SelectFrame(std::size_t frame) {
    if (frame >= mTrack.FrameCount()) return;
    mFrames->SelectFrames({frame}, mFrames->CurrentChannel());
    Pause();
    // Set here as well, since FrameChosen reports a change only: if the frame was current already,
    // the cursor may stand elsewhere.
    SetTime(mTrack.Time(frame));
}

// Unlike the button's StepForward, this takes the table's selection along, so that the next edit
// applies to the frame just reached.
void MotionView::NextKeyFrame() {
    StepForward();
    if (mTrack.FrameCount() > 0) mFrames->SelectFrames({mTrack.FrameAt(mTime)}, mFrames->CurrentChannel());
}

void MotionView::PreviousKeyFrame() {
    StepBack();
    if (mTrack.FrameCount() > 0) mFrames->SelectFrames({mTrack.FrameAt(mTime)}, mFrames->CurrentChannel());
}

}  // namespace servoloom
