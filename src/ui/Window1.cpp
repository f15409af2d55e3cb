/*
 * Builds the main window from the layout table and carries events between its widgets, the panel's
 * state and the conversion drivers. The constructor creates and binds the controls, then makes the
 * progress indicator, the runner and the drivers, and runs the panel's opening handlers last.
 * Button clicks and drops go to the drivers, and the runner's RunningChanged signal locks or
 * restores the controls. Widgets are found again by object name, so the names in the layout table
 * have to agree with the strings used here. Closing during a job is put off until the drivers
 * report that they are idle.
 */
#include "ui/Window1.h"

#include "ui/JobRunner.h"
#include "ui/PanelBinding.h"
#include "ui/PictureArea.h"
#include "ui/QtPaths.h"
#include "ui/QtProgressIndicator.h"
#include "ui/SvgPictures.h"
#include "ui/UiFonts.h"
#include "ui/Window1Layout.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace servoloom {

namespace {

constexpr int kContentWidth = 670;

// A font size of 0 in the layout keeps the application's own size. Text that is both bold and
// italic goes through HeadingFont, which may lower the weight for the sake of the Japanese family.
QFont ControlFont(const ControlLayout& layout) {
    QFont font = QApplication::font();
    if (layout.fontSize > 0) font.setPixelSize(layout.fontSize);
    font.setBold(layout.bold);
    font.setItalic(layout.italic);
    if (layout.bold && layout.italic) font = HeadingFont(font);
    font.setUnderline(layout.underline);
    return font;
}

// Serves labels and text fields alike; an alignment other than Right falls back to left.
Qt::Alignment LabelAlignment(TextAlign align) {
    return (align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

// CustomizeWindowHint turns off the default title bar buttons, so the window has just those named
// here: a close button, but none to minimise or maximise.
Window1::Window1(FileChoosers& choosers, MessageBoxes& messages, ClipboardAccess& clipboard, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Servoloom"));
    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("Window1Content"));
    mContent->setFixedSize(kContentWidth, ContentHeight());
    setCentralWidget(mContent);
    // The window follows its content and the menu bar, and nothing else.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    mBinding = std::make_unique<PanelBinding>(mPanel);
    auto* types = new QButtonGroup(this);
    types->setObjectName(QStringLiteral("TypeRBGroup"));
    // The table has to list a container before the controls inside it, because CreateControl finds
    // the parent by name among the widgets made so far. A radio button's entry must also name its
    // control, since its index in the kind table becomes its id in the group.
    for (const ControlLayout& layout : Window1Layout()) {
        QWidget* widget = CreateControl(layout);
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            types->addButton(radio, TypeIndex(*layout.control));
        }
        if (layout.control) mBinding->Bind(*layout.control, widget);
    }
    SetTabOrder();

    // Needs the progress bar that CreateControl stored in mProgressBar, so it cannot come before
    // the loop above.
    mProgress = std::make_unique<QtProgressIndicator>(*mProgressBar);
    // Although the runner is a child of the window, the destructor deletes it by hand: QObject
    // deletes children only after the window's members, and so the drivers, are gone.
    mRunner = new JobRunner(this);
    mDrivers = std::make_unique<ConversionDrivers>(mPanel, choosers, messages, clipboard, *mProgress, *mRunner);
    connect(mRunner, &JobRunner::RunningChanged, this, &Window1::ShowRunning);
    mDrivers->SetIdleListener([this] {
        // The zero timer closes the window from the event loop, after the drivers' call to this
        // listener has returned, and not from within it.
        if (mCloseWhenDone) QTimer::singleShot(0, this, &QWidget::close);
    });
    // Looks the button up by object name once, and fetches the drivers from mDrivers at each
    // click.
    auto connectButton = [this](const char* name, void (ConversionDrivers::*action)()) {
        auto* button = mContent->findChild<QPushButton*>(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, [this, action] { (mDrivers.get()->*action)(); });
    };
    connectButton("FileConvPB", &ConversionDrivers::FileConvPB_Action);
    connectButton("ClipConvPB", &ConversionDrivers::ClipConvPB_Action);
    connect(mContent->findChild<QPushButton*>(QStringLiteral("FolderConvPB")), &QPushButton::clicked, this,
            &Window1::FolderButtonClicked);

    // Runs after the binding is in place. It turns the delay box off, which disables the delay
    // fields; Event_Open then applies kind 0.
    mPanel.DelayCB_Open();
    Event_Open();
}

Window1::~Window1() {
    // A job still running is stopped and waited for before the drivers it
    // reports to go.
    delete mRunner;
    mRunner = nullptr;
    // The controls go first, while the panel their signals reach still
    // exists, and without the panel writing back to them meanwhile.
    mPanel.SetListener({});
    // takeCentralWidget gives up the window's ownership of the content, so it has to be deleted
    // here.
    delete takeCentralWidget();
}

// Makes the widget for one layout entry, names it so that later lookups find it, and fills in its
// texts. The caller binds it to the panel.
QWidget* Window1::CreateControl(const ControlLayout& layout) {
    QWidget* parent = mContent;
    if (layout.in == ControlContainer::ConvSetGB) parent = mContent->findChild<QGroupBox*>(QStringLiteral("ConvSetGB"));
    if (layout.in == ControlContainer::MotorCV) parent = mContent->findChild<PictureArea*>(QStringLiteral("MotorCV"));

    QWidget* widget = nullptr;
    switch (layout.kind) {
    case ControlKind::GroupBox:
        widget = new QGroupBox(parent);
        break;
    case ControlKind::ImageArea:
        widget = new PictureArea(SvgPictures::kRobotFigure, parent);
        break;
    case ControlKind::PushButton:
        widget = new QPushButton(parent);
        break;
    case ControlKind::CheckBox:
        widget = new QCheckBox(parent);
        break;
    case ControlKind::RadioButton:
        widget = new QRadioButton(parent);
        break;
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setAlignment(LabelAlignment(layout.align));
        label->setWordWrap(layout.wordWrap);
        widget = label;
        break;
    }
    case ControlKind::TextField: {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(LabelAlignment(layout.align));
        edit->setTextMargins(1, 0, 1, 0);
        widget = edit;
        break;
    }
    case ControlKind::PopupMenu: {
        auto* popup = new QComboBox(parent);
        // The entries start empty, and ShowTexts fills them in by index, so that a change of
        // language can rewrite them without altering the selection.
        for (std::size_t i = 0; i < layout.entries.size(); ++i) popup->addItem(QString());
        widget = popup;
        break;
    }
    case ControlKind::ProgressBar: {
        mProgressBar = new QProgressBar(parent);
        mProgressBar->setRange(0, 100);
        mProgressBar->setValue(0);
        // Shows the value and the maximum, such as "3 / 12".
        mProgressBar->setFormat(QStringLiteral("%v / %m"));
        mProgressBar->setAlignment(Qt::AlignCenter);
        mProgressBar->hide();
        widget = mProgressBar;
        break;
    }
    case ControlKind::VerticalSeparator:
    case ControlKind::HorizontalSeparator: {
        auto* line = new QFrame(parent);
        line->setFrameShape(layout.kind == ControlKind::VerticalSeparator ? QFrame::VLine : QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        widget = line;
        break;
    }
    }

    widget->setObjectName(QString::fromStdString(layout.name));
    // The layout gives positions within the whole content, while Qt places a child relative to its
    // parent. With a container at left 100, a control at left 120 is placed at 20 inside it.
    widget->setGeometry(layout.left - ContainerLeft(layout.in), layout.top - ContainerTop(layout.in), layout.width,
                        layout.height);
    // Set before ShowTexts, which measures the pop-up's entries with the widget's font.
    widget->setFont(ControlFont(layout));
    ShowTexts(layout, widget);
    return widget;
}

// Runs at creation and again after each change of language, so it only replaces texts and adds no
// items. A label without a caption in the layout is left alone here.
void Window1::ShowTexts(const ControlLayout& layout, QWidget* widget) {
    if (!layout.helpTag.empty()) widget->setToolTip(tr(layout.helpTag.c_str()));
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !layout.caption.empty()) {
        label->setText(tr(layout.caption.c_str()));
    }
    if (auto* popup = qobject_cast<QComboBox*>(widget)) {
        int widest = 0;
        const QFontMetrics metrics(widget->font());
        for (std::size_t i = 0; i < layout.entries.size(); ++i) {
            const QString text = tr(layout.entries[i].c_str());
            popup->setItemText(static_cast<int>(i), text);
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
        // A pop-up narrower than its entries still lists them in full.
        popup->view()->setMinimumWidth(widest + 32);
    }
}

// The binding's pass puts the controls back to the panel's state, which would undo the look of a
// running job, so ShowRunning is applied again while one is running.
void Window1::Retranslate() {
    for (const ControlLayout& layout : Window1Layout()) {
        if (QWidget* widget = mContent->findChild<QWidget*>(QString::fromStdString(layout.name))) {
            ShowTexts(layout, widget);
        }
    }
    mBinding->Retranslate();
    if (mRunner->IsRunning()) ShowRunning(true);
}

// One button both starts and stops: while a job runs, whichever button started it, a click here
// cancels.
void Window1::FolderButtonClicked() {
    if (mRunner->IsRunning()) {
        mRunner->Cancel();
        return;
    }
    mDrivers->FolderConvPB_Action();
}

// Disables the widgets directly and leaves the panel's states as they are, which is why the
// binding can restore them all when the job ends.
void Window1::ShowRunning(bool running) {
    if (!running) {
        // Every control back to what the panel says it is.
        mBinding->Retranslate();
        return;
    }
    for (const char* name : {"ConvSetGB", "MotorCV", "FileConvPB", "ClipConvPB"}) {
        mContent->findChild<QWidget*>(QLatin1String(name))->setEnabled(false);
    }
    for (int i = 0; i < mPanel.KindCount(); ++i) {
        mContent->findChild<QWidget*>(QStringLiteral("TypeRB%1").arg(i))->setEnabled(false);
    }
    auto* folder = mContent->findChild<QPushButton*>(QStringLiteral("FolderConvPB"));
    // Enabled even if the chosen kind had it off, since this is the button that cancels the job.
    folder->setEnabled(true);
    folder->setText(tr("中止"));
}

// Ignoring the event keeps the window open for now. When the drivers go idle, their listener sees
// mCloseWhenDone and calls close() again; this time nothing is running and the base class closes
// the window.
void Window1::closeEvent(QCloseEvent* event) {
    // The running job reports to the window's drivers: it is stopped first,
    // with the drops still waiting, and the window closes when the drivers
    // have told the user what became of it.
    if (mDrivers->IsRunning()) {
        mCloseWhenDone = true;
        mDrivers->CancelAll();
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// Qt sends LanguageChange when a translator is installed or removed. The base class still receives
// the event.
void Window1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(event);
}

void Window1::SetTabOrder() {
    // Creation order is the layout's, which jumps around the window; the
    // keyboard goes through it top to bottom, left to right instead.
    const char* order[] = {"SpeedCB",    "SpeedEF",    "MotorCB",      "MoveGroupType", "DelayCB",
                           "DelayEF",    "ClipConvPB", "FileConvPB",   "FolderConvPB",  "MotorPM"};
    QWidget* previous = nullptr;
    auto chain = [&previous, this](const QString& name) {
        QWidget* next = mContent->findChild<QWidget*>(name);
        if (previous != nullptr && next != nullptr) QWidget::setTabOrder(previous, next);
        // A name without a widget is skipped and the previous one kept, so the chain joins up
        // across the gap.
        if (next != nullptr) previous = next;
    };
    for (int i = 0; i < mPanel.KindCount(); ++i) chain(QStringLiteral("TypeRB%1").arg(i));
    for (const char* name : order) chain(QLatin1String(name));
    for (int i = 0; i < 24; ++i) chain(QStringLiteral("rcb%1").arg(i));
}

// Called last in the constructor, because the drag handlers use mDrivers.
void Window1::Event_Open() {
    setAcceptDrops(true);
    mPanel.Event_Open();
}

// Gives an empty list when a job is running or nothing can be used, which the callers take as a
// refusal. URLs win over text: if a drag carries both and none of its files is accepted, the text
// is not tried. Files are judged by the kind now selected, and URLs that are not local are
// skipped.
std::vector<DropItem> Window1::DroppedItems(const QMimeData& mime) const {
    std::vector<DropItem> items;
    if (mDrivers->IsRunning()) return items;
    const auto kind = static_cast<ConvType>(mPanel.ConvKind());
    if (mime.hasUrls()) {
        for (const QUrl& url : mime.urls()) {
            if (!url.isLocalFile()) continue;
            const QString local = url.toLocalFile();
            const std::filesystem::path file = PathFromQString(local);
            if (AcceptsDroppedFile(file, QFileInfo(local).isDir(), kind)) items.push_back(DropItem{file, {}});
        }
    } else if (mime.hasText() && !mime.text().isEmpty()) {
        items.push_back(DropItem{std::nullopt, mime.text().toStdString()});
    }
    return items;
}

void Window1::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData() != nullptr && !DroppedItems(*event->mimeData()).empty()) event->acceptProposedAction();
}

// Judged afresh at each move, so a job that starts or ends during the drag changes the answer.
void Window1::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData() != nullptr && !DroppedItems(*event->mimeData()).empty()) event->acceptProposedAction();
}

void Window1::dropEvent(QDropEvent* event) {
    if (event->mimeData() == nullptr) return;
    // Copied out now, because the event's data cannot be relied on once this handler has returned.
    std::vector<DropItem> items = DroppedItems(*event->mimeData());
    if (items.empty()) return;
    event->acceptProposedAction();
    // The conversions open modal dialogs; the drag source gets its answer
    // first, so that it is not held until the last message is closed.
    QTimer::singleShot(0, this, [this, items = std::move(items)] { Event_DropObject(items); });
}

void Window1::Event_DropObject(const std::vector<DropItem>& items) { mDrivers->Event_DropObject(items); }

}  // namespace servoloom
