#pragma once

// The motion view's key-frame list: a row a frame with its time, the step
// that reaches it (the SPEED of a move or the DELAY of a hold in scripts
// and clips, its length in frames in a .srm file) and its 24 values. A
// value or a step typed into a cell is asked for by a signal, so the view
// makes it an edit it can undo; the list never changes the motion itself.

#include "motion/KeyFrameEdits.h"
#include "formats/Motion.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <vector>

namespace servoloom {

class KeyFrameModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kTimeColumn = 0;
    static constexpr int kStepColumn = 1;
    static constexpr int kFirstChannelColumn = 2;

    explicit KeyFrameModel(QObject* parent = nullptr);

    // `motion` must stay valid until the next call; nullptr shows nothing.
    void SetMotion(const Motion* motion);
    void Retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The step into `frame` as the list words it.
    QString StepText(std::size_t frame) const;

signals:
    void ValueEdited(std::size_t frame, int channel, double value);
    // A move's new SPEED (scripts, clips), a hold's or a .srm step's new
    // length in frames.
    void SpeedEdited(std::size_t frame, int speed);
    void LengthEdited(std::size_t frame, double frames);

private:
    bool IsHold(std::size_t frame) const;

    const Motion* mMotion = nullptr;
    std::vector<int> mSpeeds;  // as written, 0 for a hold
};

class KeyFrameList : public QTableView {
    Q_OBJECT

public:
    explicit KeyFrameList(QWidget* parent = nullptr);

    void SetMotion(const Motion* motion);
    KeyFrameModel& Model() { return mModel; }
    void Retranslate();

    // The frames with a selected cell, in order.
    FrameSelection SelectedFrames() const;
    // The channels of the selected cells; the current channel when no
    // channel cell is selected; nothing when there is none.
    std::vector<int> SelectedChannels() const;
    // The channel of the current cell, -1 on the time or step column.
    int CurrentChannel() const;
    // Selects whole frames, `frames` in order, and makes the first current
    // (on `channel` when it is a channel, on the time otherwise).
    void SelectFrames(const FrameSelection& frames, int channel = -1);

signals:
    // The current frame changed: the view moves its cursor there.
    void FrameChosen(std::size_t frame);

private:
    KeyFrameModel mModel;
};

}  // namespace servoloom
