/*
 * Shows a motion as a table, one row per key frame, with columns for the time, the step that leads
 * to the frame and each channel. The model only borrows the motion and never writes to it: setData
 * checks an entry and emits an edit signal, and the table shows the result once SetMotion is
 * called with the changed motion. The list wraps the model, reports when the current row changes,
 * and translates between table cells and frame or channel numbers.
 */
#include "ui/motion/KeyFrameList.h"

#include "plot/MotionPlot.h"

#include <QHeaderView>
#include <QItemSelection>

#include <algorithm>
#include <cmath>
#include <set>

namespace servoloom {

KeyFrameModel::KeyFrameModel(QObject* parent) : QAbstractTableModel(parent) {}

void KeyFrameModel::SetMotion(const Motion* motion) {
    // The old motion is read here, so it must still be alive during the call. A motion edited in
    // place compares equal to itself, so a changed number of rows is noticed only when it arrives
    // in another Motion object.
    const bool sameRows = motion != nullptr && mMotion != nullptr && motion->frames.size() == mMotion->frames.size();
    // The reset has to begin before the pointer changes, so that views drop their old rows first.
    if (!sameRows) beginResetModel();
    mMotion = motion;
    // Empty means that steps are lengths in frames, and the rest of the model tests for that.
    // Otherwise it is indexed by frame, and 0 marks a DELAY instead of a SPEED.
    mSpeeds = motion != nullptr && TimedBySpeed(motion->format) ? WrittenSpeeds(*motion) : std::vector<int>{};
    if (!sameRows) {
        endResetModel();
    } else if (rowCount() > 0) {
        // Same rows: the selection stays.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

// Only the headers and the step column contain words; the other cells show numbers and need no
// refresh.
void KeyFrameModel::Retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit dataChanged(index(0, kStepColumn), index(rowCount() - 1, kStepColumn));
}

// A valid parent has no children, as Qt expects of a flat table.
int KeyFrameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || mMotion == nullptr ? 0 : static_cast<int>(mMotion->frames.size());
}

int KeyFrameModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFirstChannelColumn + kChannelCount;
}

// Compares exactly, without a tolerance. A motion must be set and the frame in range.
bool KeyFrameModel::IsHold(std::size_t frame) const {
    if (frame == 0) return false;
    const MotionFrame& a = mMotion->frames[frame - 1];
    const MotionFrame& b = mMotion->frames[frame];
    return a.values == b.values;
}

QString KeyFrameModel::StepText(std::size_t frame) const {
    if (mMotion == nullptr || frame >= mMotion->frames.size()) return {};
    // Tested before the frame number, so that a starting pose in frame 0 gets its name and not the
    // dash.
    if (IsStartingPose(*mMotion, frame)) return tr("開始姿勢");
    if (frame == 0) return QStringLiteral("—");
    const double interval = mMotion->frames[frame].time - mMotion->frames[frame - 1].time;
    if (!mSpeeds.empty()) {
        if (mSpeeds[frame] == 0) {
            // A pause is shown in milliseconds: at 33 frames per second, 33 frames read DELAY
            // 1000.
            return QStringLiteral("DELAY %1").arg(std::llround(interval * 1000.0 / kFramesPerSecond));
        }
        return QStringLiteral("SPEED %1").arg(mSpeeds[frame]);
    }
    return tr("%1フレーム").arg(interval);
}

QVariant KeyFrameModel::data(const QModelIndex& index, int role) const {
    if (mMotion == nullptr || !index.isValid()) return {};
    const std::size_t row = static_cast<std::size_t>(index.row());
    const MotionFrame& frame = mMotion->frames[row];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        return column == kStepColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role == Qt::ForegroundRole && IsStartingPose(*mMotion, row)) return QColor(100, 116, 139);
    if (column == kTimeColumn) {
        if (role == Qt::DisplayRole) return QString::number(frame.time / kFramesPerSecond, 'f', 2);
        if (role == Qt::ToolTipRole) return tr("フレーム %1").arg(frame.time);
        return {};
    }
    if (column == kStepColumn) {
        if (role == Qt::DisplayRole) return StepText(row);
        // The bare number without its keyword, in the unit that setData takes back: milliseconds
        // for a DELAY, the speed for a SPEED, otherwise frames.
        if (role == Qt::EditRole) {
            if (row == 0) return {};
            const double interval = frame.time - mMotion->frames[row - 1].time;
            if (!mSpeeds.empty()) {
                return mSpeeds[row] == 0 ? QVariant(static_cast<int>(std::llround(interval * 1000.0 / kFramesPerSecond)))
                                         : QVariant(mSpeeds[row]);
            }
            return interval;
        }
        if (role == Qt::ToolTipRole) {
            if (mSpeeds.empty()) return tr("この前のフレームからの長さ（フレーム、1秒は33フレーム）");
            return mSpeeds.empty() || row == 0 || mSpeeds[row] == 0 ? tr("止まっている長さ（ミリ秒）")
                                                                    : tr("この動きのSPEED（1～15、大きいほど速い）");
        }
        return {};
    }
    const int channel = column - kFirstChannelColumn;
    const std::optional<double> value = frame.values[static_cast<std::size_t>(channel)];
    // A channel without a value gives an empty cell, not a 0.
    if (role == Qt::DisplayRole || role == Qt::EditRole) return value ? QVariant(*value) : QVariant();
    if (role == Qt::ToolTipRole) return QString::fromStdString(ChannelName(channel));
    return {};
}

QVariant KeyFrameModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) return section + 1;
        return {};
    }
    if (role == Qt::DisplayRole) {
        if (section == kTimeColumn) return tr("秒");
        if (section == kStepColumn) return tr("ステップ");
        return QString::number(section - kFirstChannelColumn);
    }
    if (role == Qt::ToolTipRole) {
        if (section == kTimeColumn) return tr("フレームの時刻（秒）");
        if (section == kStepColumn) return tr("このフレームへ動くステップ：SPEEDかDELAY、または長さ");
        return QString::fromStdString(ChannelName(section - kFirstChannelColumn));
    }
    if (role == Qt::ForegroundRole && section >= kFirstChannelColumn) {
        // Six channels share a colour: channel 13 is in group 13 / 6 = 2.
        return MotionPlot::GroupColor((section - kFirstChannelColumn) / 6);
    }
    return {};
}

// Read-only are the whole row of a starting pose, the time column, and the step of row 0, which
// has no frame before it to measure from.
Qt::ItemFlags KeyFrameModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (mMotion == nullptr || !index.isValid()) return flags;
    const std::size_t row = static_cast<std::size_t>(index.row());
    if (IsStartingPose(*mMotion, row) || index.column() == kTimeColumn) return flags;
    if (index.column() == kStepColumn && row == 0) return flags;
    return flags | Qt::ItemIsEditable;
}

bool KeyFrameModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The flags test also keeps row 0 out of the step branch below.
    if (role != Qt::EditRole || mMotion == nullptr || !(flags(index) & Qt::ItemIsEditable)) return false;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text such as "inf" or "nan" can convert successfully, so the finite test is needed as well.
    if (!ok || !std::isfinite(number)) return false;
    const std::size_t row = static_cast<std::size_t>(index.row());
    if (index.column() == kStepColumn) {
        if (mSpeeds.empty()) {
            if (number < 0) return false;
            emit LengthEdited(row, number);
        } else if (mSpeeds[row] == 0) {
            if (number < 0) return false;
            // Milliseconds become whole frames, rounded down: at 33 frames per second, 100 gives
            // 3.3 and so 3.
            emit LengthEdited(row, std::floor(number * kFramesPerSecond / 1000.0));
        } else {
            // A 0 is refused, so typing cannot turn a SPEED into a DELAY. A fraction is cut off:
            // 7.9 becomes 7.
            if (number < 1 || number > 15) return false;
            emit SpeedEdited(row, static_cast<int>(number));
        }
        return true;
    }
    // Whole servo units, as every format writes them.
    emit ValueEdited(row, index.column() - kFirstChannelColumn, std::round(number));
    // True means that the entry was accepted and passed on. The cell itself changes with the next
    // SetMotion, which also announces the new data.
    return true;
}

KeyFrameList::KeyFrameList(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("KeyFrameLV"));
    // Must come before the connection below, because setModel creates the selection model. Setting
    // another model later would leave that connection on the old one.
    setModel(&mModel);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(38);
    horizontalHeader()->setMinimumSectionSize(30);
    setColumnWidth(KeyFrameModel::kTimeColumn, 54);
    setColumnWidth(KeyFrameModel::kStepColumn, 92);
    setMinimumHeight(150);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // Moving between columns of one row stays silent. An invalid previous index has
                // row -1, so the first cell chosen does signal.
                if (current.isValid() && current.row() != previous.row()) {
                    emit FrameChosen(static_cast<std::size_t>(current.row()));
                }
            });
}

void KeyFrameList::SetMotion(const Motion* motion) { mModel.SetMotion(motion); }

void KeyFrameList::Retranslate() { mModel.Retranslate(); }

// The set removes duplicates and sorts: cells in rows 5, 2 and 2 give 2, 5. With nothing selected
// the current cell's row counts, and without a current cell the result is empty.
FrameSelection KeyFrameList::SelectedFrames() const {
    std::set<std::size_t> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows.insert(static_cast<std::size_t>(index.row()));
    if (rows.empty() && currentIndex().isValid()) rows.insert(static_cast<std::size_t>(currentIndex().row()));
    return FrameSelection(rows.begin(), rows.end());
}

// Cells of the time and step columns add nothing. After SelectFrames whole rows are selected, so
// this returns every channel.
std::vector<int> KeyFrameList::SelectedChannels() const {
    std::set<int> channels;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (index.column() >= KeyFrameModel::kFirstChannelColumn) channels.insert(index.column() - KeyFrameModel::kFirstChannelColumn);
    }
    if (channels.empty() && CurrentChannel() >= 0) channels.insert(CurrentChannel());
    return std::vector<int>(channels.begin(), channels.end());
}

// Returns -1 when there is no current cell or it lies in the time or step column.
int KeyFrameList::CurrentChannel() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && current.column() >= KeyFrameModel::kFirstChannelColumn
               ? current.column() - KeyFrameModel::kFirstChannelColumn
               : -1;
}

void KeyFrameList::SelectFrames(const FrameSelection& frames, int channel) {
    QItemSelection selection;
    const int rows = mModel.rowCount();
    const int last = mModel.columnCount() - 1;
    for (std::size_t frame : frames) {
        const int row = static_cast<int>(frame);
        // Frames past the end are skipped, so a selection kept from a longer motion can be passed
        // in.
        if (row >= rows) continue;
        selection.select(mModel.index(row, 0), mModel.index(row, last));
    }
    if (selection.isEmpty()) {
        // The current cell stays, so SelectedFrames then falls back to its row.
        selectionModel()->clearSelection();
        return;
    }
    // A channel out of range, such as the -1 of CurrentChannel, puts the current cell in column 0.
    const int column = channel >= 0 && channel < kChannelCount ? channel + KeyFrameModel::kFirstChannelColumn : 0;
    const QModelIndex first = mModel.index(selection.first().top(), column);
    // NoUpdate moves the current cell without touching the selection, which the next call replaces
    // as a whole. If the row differs, FrameChosen is emitted here, while the old selection is
    // still in place.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    scrollTo(first);
}

}  // namespace servoloom
