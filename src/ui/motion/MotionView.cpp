#include "ui/motion/MotionView.h"

#include "core/FileIo.h"
#include "kinds/Kinds.h"
#include "core/PathText.h"
#include "motion/Export.h"
#include "ui/QtPaths.h"
#include "ui/motion/CurveView.h"
#include "ui/motion/FigureView.h"
#include "ui/motion/MotionMessages.h"
#include "plot/RobotPose.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFileDialog>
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
constexpr double kSpeeds[] = {0.25, 0.5, 1.0, 2.0, 4.0};

bool SameRequest(const GhostRequest& a, const GhostRequest& b) {
    const ConvOptions& x = a.options;
    const ConvOptions& y = b.options;
    return a.kind == b.kind && x.mConvSpeed == y.mConvSpeed && x.mMotorSpeed == y.mMotorSpeed &&
           x.mConvDir == y.mConvDir && x.mDir == y.mDir && x.mMoveGroup == y.mMoveGroup &&
           x.mConvDelay == y.mConvDelay && x.mDelayRatio == y.mDelayRatio;
}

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
    MotionEditCommand(MotionView& view, Motion before, Motion after, const MotionEdits& step, const QString& text)
        : QUndoCommand(text), mView(view), mBefore(std::move(before)), mAfter(std::move(after)), mStep(step) {}

    void undo() override { mView.ReplaceMotion(mBefore); }
    void redo() override { mView.ReplaceMotion(mAfter); }
    const MotionEdits& Step() const { return mStep; }

private:
    MotionView& mView;
    Motion mBefore;
    Motion mAfter;
    MotionEdits mStep;
};

MotionView::MotionView(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MotionView"));
    setAcceptDrops(true);
    resize(1240, 720);

    mCurves = new CurveView;
    mFigure = new FigureView;
    mChannels = BuildChannelTree();

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(mFigure);
    splitter->addWidget(mCurves);
    splitter->addWidget(mChannels);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 0);
    splitter->setSizes({400, 680, 180});

    mWarnings = new QListWidget;
    mWarnings->setObjectName(QStringLiteral("WarningList"));
    mWarnings->setMaximumHeight(84);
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
    mUndoAction->setEnabled(false);
    mRedoAction->setEnabled(false);

    mTimer.setTimerType(Qt::PreciseTimer);
    mTimer.setInterval(15);
    connect(&mTimer, &QTimer::timeout, this, &MotionView::Tick);
    connect(mCurves, &CurveView::CursorMoved, this, [this](double time) {
        Pause();
        SetTime(time);
    });
    Retranslate();
}

MotionView::~MotionView() = default;

void MotionView::Retranslate() {
    mFileMenu->setTitle(tr("ファイル"));
    mOpenAction->setText(tr("開く..."));
    mSaveAsAction->setText(tr("名前を付けて保存..."));
    mCloseAction->setText(tr("閉じる"));
    mEditMenu->setTitle(tr("編集"));
    mUndoAction->setText(tr("取り消し"));
    mRedoAction->setText(tr("やり直し"));
    mMirrorAction->setText(tr("左右を入れ替える"));
    mReverseAction->setText(tr("逆から再生する"));
    mTimeScaleAction->setText(tr("時間を伸縮する..."));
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
        mSpeedChoice->setItemText(i, tr("%1倍").arg(mSpeedChoice->itemData(i).toDouble()));
    }
    mGhostCheck->setText(tr("変換結果を重ねる"));
    mGhostCheck->setToolTip(tr("メインウィンドウで選んだ変換の結果を、ファイルを書かずに元のモーションの上へ破線で重ねます"));
    mChannels->setHeaderLabel(tr("チャンネル"));
    mCurves->SetPlaceholder(tr("モーションファイルをここにドロップするか、「ファイル」の「開く...」で選んでください。"));
    UpdateTitle();
    ShowDiagnostics();
    // The ghost's words are made with it.
    mGhostRequest.reset();
    RefreshGhost();
    UpdatePlot();
    UpdateTimeControls();
}

void MotionView::UpdateTitle() {
    const bool editable = mFile && !mFile->motion.frames.empty();
    for (QAction* action : {mSaveAsAction, mMirrorAction, mReverseAction, mTimeScaleAction}) action->setEnabled(editable);
    if (!mFile) {
        setWindowTitle(tr("モーションビュー"));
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

QString MotionView::DisplayName() const {
    if (!mFile) return {};
    return mFile->path.empty() ? QString::fromStdString(mFile->motion.name) : PathToQString(mFile->path.filename());
}

void MotionView::BuildMenus() {
    const auto item = [this](QMenu* menu, const char* name, const QKeySequence& key, auto slot) {
        QAction* action = menu->addAction(QString(), this, slot);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        return action;
    };
    mFileMenu = menuBar()->addMenu(QString());
    mOpenAction = item(mFileMenu, "ViewOpen", QKeySequence::Open, &MotionView::ChooseFile);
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

    mPlayMenu = menuBar()->addMenu(QString());
    mPlayAction = item(mPlayMenu, "ViewPlay", QKeySequence(Qt::Key_Space), [this] { IsPlaying() ? Pause() : Play(); });
    mNextAction = item(mPlayMenu, "ViewNext", QKeySequence(Qt::Key_Period), &MotionView::StepForward);
    mPreviousAction = item(mPlayMenu, "ViewPrevious", QKeySequence(Qt::Key_Comma), &MotionView::StepBack);
    mStartAction = item(mPlayMenu, "ViewStart", QKeySequence(Qt::Key_Home), [this] {
        Pause();
        SetTime(mTrack.StartTime());
    });
    mEndAction = item(mPlayMenu, "ViewEnd", QKeySequence(Qt::Key_End), [this] {
        Pause();
        SetTime(mTrack.EndTime());
    });
}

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
        if (mSlider->isSliderDown()) Pause();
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

QTreeWidget* MotionView::BuildChannelTree() {
    auto* tree = new QTreeWidget;
    tree->setObjectName(QStringLiteral("ChannelTree"));
    tree->setMinimumWidth(170);
    tree->setRootIsDecorated(true);
    for (int g = 0; g < 4; ++g) {
        auto* group = new QTreeWidgetItem(tree, {MotionPlot::GroupName(g)});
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
    connect(tree, &QTreeWidget::itemChanged, this, &MotionView::ChannelItemChanged);
    return tree;
}

void MotionView::ChannelItemChanged(QTreeWidgetItem* item) {
    const QVariant channel = item->data(0, Qt::UserRole);
    if (!channel.isValid()) return;  // a group: its children report themselves
    const bool hidden = item->checkState(0) == Qt::Unchecked;
    const std::size_t c = static_cast<std::size_t>(channel.toInt());
    if (mHidden[c] == hidden) return;
    mHidden[c] = hidden;
    UpdatePlot();
}

void MotionView::SetChannelVisible(int channel, bool visible) {
    if (channel < 0 || channel >= kChannelCount) return;
    QTreeWidgetItem* item = mChannels->topLevelItem(channel / 6)->child(channel % 6);
    item->setCheckState(0, visible ? Qt::Checked : Qt::Unchecked);
}

void MotionView::ChooseFile() {
    const QString name = QFileDialog::getOpenFileName(
        this, tr("モーションを開く"), mFile && !mFile->path.empty() ? PathToQString(mFile->path.parent_path()) : QString(),
        tr("モーション (*.rsf *.bas *.srm *.txt);;すべてのファイル (*)"));
    if (!name.isEmpty()) Open(PathFromQString(name));
}

bool MotionView::Open(const std::filesystem::path& path) {
    std::vector<Diagnostic> problems;
    std::optional<MotionFile> file = LoadMotionFile(path, problems);
    if (!file) {
        mError = QStringLiteral("%1: %2").arg(
            PathToQString(path.filename()),
            MotionMessages::Describe(problems.empty() ? Diagnostic{DiagCode::CannotRead, Severity::Error, {}, 0, {}} : problems.front()));
        ShowDiagnostics();
        UpdateTitle();
        return false;
    }
    ShowMotion(std::move(*file));
    return true;
}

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
    UpdateTitle();
    ShowDiagnostics();
    RefreshGhost();
    UpdatePlot();
    mTime = std::numeric_limits<double>::quiet_NaN();  // so that SetTime updates everything
    SetTime(mTrack.StartTime());
}

void MotionView::ShowDiagnostics() {
    mWarnings->clear();
    if (!mError.isEmpty()) {
        mWarnings->addItem(mError);
        mWarnings->item(0)->setForeground(QColor(185, 28, 28));
    }
    if (mFile) {
        for (const Diagnostic& d : mFile->motion.diagnostics) mWarnings->addItem(MotionMessages::Describe(d));
    }
    mWarnings->setVisible(mWarnings->count() > 0);
}

MotionEdits MotionView::CurrentEdits() const {
    MotionEdits edits;
    for (int i = 0; i < mUndo.index(); ++i) {
        const auto* command = dynamic_cast<const MotionEditCommand*>(mUndo.command(i));
        if (command == nullptr) continue;
        edits.mirror = edits.mirror != command->Step().mirror;
        edits.reverse = edits.reverse != command->Step().reverse;
        edits.timeScale *= command->Step().timeScale;
    }
    return edits;
}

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

void MotionView::ReplaceMotion(const Motion& motion) {
    mFile->motion = motion;
    mTrack = MotionTrack(mFile->motion);
    mCheck = CheckMotion(mFile->motion, mProfile);
    mGhostRequest.reset();
    RefreshGhost();
    UpdateTitle();
    UpdatePlot();
    const double keep = mTime;
    mTime = std::numeric_limits<double>::quiet_NaN();  // so that SetTime redraws
    SetTime(keep);
}

void MotionView::ChooseSaveTarget() {
    if (!mFile) return;
    QStringList filters;
    for (const ExportFormat& format : ExportFormats()) {
        const std::string_view ending = format.ending;
        const QString extension = QString::fromUtf8(ending.substr(std::min(ending.rfind('.'), ending.size())));
        filters << tr("%1 (*%2)").arg(MotionMessages::FormatName(format.format), extension);
    }
    const ExportFormat* current = ExportFormatOf(mFile->motion.format);
    if (current == nullptr) current = &ExportFormats().front();
    const std::size_t currentIndex = static_cast<std::size_t>(current - ExportFormats().data());
    QString chosenFilter = filters.at(static_cast<qsizetype>(currentIndex));
    const std::string proposed = ExportName(DisplayName().toStdString(), CurrentEdits(), current->format);
    const QString folder = mFile->path.empty() ? QString() : PathToQString(mFile->path.parent_path());
    const QString name = QFileDialog::getSaveFileName(
        this, tr("名前を付けて保存"), folder.isEmpty() ? QString::fromStdString(proposed)
                                                       : folder + QLatin1Char('/') + QString::fromStdString(proposed),
        filters.join(QStringLiteral(";;")), &chosenFilter);
    if (name.isEmpty()) return;
    const qsizetype index = std::max<qsizetype>(0, filters.indexOf(chosenFilter));
    const ExportFormat& format = ExportFormats()[static_cast<std::size_t>(index)];
    std::filesystem::path target = PathFromQString(name);
    if (!target.has_extension()) {
        const std::string_view ending = format.ending;
        target += std::string(ending.substr(std::min(ending.rfind('.'), ending.size())));
    }
    SaveAs(target, format.format);
}

bool MotionView::SaveAs(const std::filesystem::path& target, MotionFormat format) {
    if (!mFile) return false;
    const std::string bytes = ExportMotion(mFile->motion, format, PathToUtf8(target.filename()));
    const bool written = !bytes.empty() && WriteFileAtomic(target, bytes);
    if (!written) {
        QMessageBox::warning(this, tr("モーションビュー"),
                             tr("%1に保存できませんでした。").arg(PathToQString(target.filename())));
        return false;
    }
    statusBar()->showMessage(tr("%1に保存しました。").arg(PathToQString(target)), 8000);
    return true;
}

void MotionView::SetGhostSource(GhostSource source) {
    mGhostSource = std::move(source);
    mGhostRequest.reset();
    RefreshGhost();
}

void MotionView::SetGhostShown(bool shown) {
    if (mGhostCheck->isChecked() != shown) mGhostCheck->setChecked(shown);  // comes back here
    if (mGhostShown == shown) return;
    mGhostShown = shown;
    RefreshGhost();
}

void MotionView::RefreshGhost() {
    const std::optional<GhostRequest> request =
        mGhostShown && mGhostSource && mFile && !mFile->bytes.empty() ? mGhostSource() : std::nullopt;
    if (!request) {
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

void MotionView::SetProfile(const Profile& profile) {
    mProfile = profile;
    if (mFile) mCheck = CheckMotion(mFile->motion, mProfile);
    UpdatePlot();
}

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
    mPlotInput.texts = {tr("%1秒"), tr("フレーム"), tr("%1秒  フレーム %2"), tr("範囲外"),
                        tr("%1度／秒より速い")};
    mCurves->SetInput(mPlotInput);
}

void MotionView::SetTime(double time) {
    const double start = mTrack.StartTime();
    const double end = mTrack.EndTime();
    time = std::isfinite(time) ? std::clamp(time, start, std::max(start, end)) : start;
    if (time == mTime) return;
    mTime = time;
    mCurves->SetCursorTime(time);
    UpdatePose();
    UpdateTimeControls();
}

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
    const int steps = static_cast<int>(std::min(span * kSliderSteps, 2.0e9));
    {
        const QSignalBlocker block(mSlider);
        mSlider->setRange(0, steps);
        mSlider->setValue(static_cast<int>(std::lround(std::min((mTime - mTrack.StartTime()) * kSliderSteps, 2.0e9))));
    }
    mSlider->setEnabled(mFile.has_value());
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

void MotionView::Play() {
    if (!mFile || mTrack.FrameCount() < 2 || IsPlaying()) return;
    if (mTime >= mTrack.EndTime()) SetTime(mTrack.StartTime());
    mPlayFrom = mTime;
    mClock.start();
    mTimer.start();
    UpdateTimeControls();
}

void MotionView::Pause() {
    if (!IsPlaying()) return;
    mTimer.stop();
    UpdateTimeControls();
}

void MotionView::Tick() {
    // From the clock, not from the ticks: a late tick never slows the motion.
    const double elapsed = static_cast<double>(mClock.nsecsElapsed()) / 1e9;
    const double time = mPlayFrom + elapsed * mSpeed * kFramesPerSecond;
    if (time >= mTrack.EndTime()) {
        SetTime(mTrack.EndTime());
        Pause();
        return;
    }
    SetTime(time);
}

void MotionView::SetSpeed(double speed) {
    if (!(speed > 0.0)) return;
    if (IsPlaying()) {
        mPlayFrom = mTime;
        mClock.restart();
    }
    mSpeed = speed;
    for (int i = 0; i < mSpeedChoice->count(); ++i) {
        if (mSpeedChoice->itemData(i).toDouble() == speed) {
            const QSignalBlocker block(mSpeedChoice);
            mSpeedChoice->setCurrentIndex(i);
        }
    }
}

void MotionView::StepForward() {
    Pause();
    if (mTrack.FrameCount() == 0) return;
    std::size_t i = mTrack.FrameAt(mTime);
    while (i < mTrack.FrameCount() && mTrack.Time(i) <= mTime) ++i;
    SetTime(i < mTrack.FrameCount() ? mTrack.Time(i) : mTrack.EndTime());
}

void MotionView::StepBack() {
    Pause();
    if (mTrack.FrameCount() == 0) return;
    std::size_t i = mTrack.FrameAt(mTime);
    while (i > 0 && mTrack.Time(i) >= mTime) --i;
    SetTime(mTrack.Time(i));
}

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

void MotionView::changeEvent(QEvent* event) {
    // The user may have chosen another kind or other options in the main
    // window meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshGhost();
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(event);
}

void MotionView::closeEvent(QCloseEvent* event) {
    Pause();
    QMainWindow::closeEvent(event);
}

}  // namespace servoloom
