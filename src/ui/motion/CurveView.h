#pragma once

// The curves of the motion view with its time cursor. The curves are
// painted once into a picture kept until the motion, the ghost, the hidden
// channels or the size change; moving the cursor only paints the cursor,
// so playing stays smooth however long the motion. A click or a drag
// moves the cursor; when the view edits, a drag that starts on a key
// frame's point moves that value instead, in whole servo units. Left and
// right move the cursor by a frame.

#include "plot/MotionPlot.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

namespace servoloom {

class CurveView : public QWidget {
    Q_OBJECT

public:
    explicit CurveView(QWidget* parent = nullptr);

    // `input` must stay valid until the next call; nothing is drawn
    // without a motion.
    void SetInput(const PlotInput& input);
    void SetCursorTime(double time);
    // Shown while there is no motion.
    void SetPlaceholder(const QString& text);
    double CursorTime() const { return mTime; }
    // How often the curves themselves were painted (for tests and the
    // benchmark: the cursor must not repaint them).
    int CurvePaintCount() const { return mCurvePaints; }
    // Whether a drag on a point changes its value.
    void SetEditable(bool editable) { mEditable = editable; }

signals:
    void CursorMoved(double time);
    // A point dragged to `value` (whole units); `done` when it is let go.
    void PointDragged(std::size_t frame, int channel, double value, bool done);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MoveCursorTo(double x);
    double DraggedValue(double y) const;

    struct Drag {
        std::size_t frame = 0;
        int channel = 0;
        double value = 0.0;          // at the press
        double y = 0.0;              // of the press
        double unitsPerPixel = 1.0;  // as the curves were drawn at the press
    };
    std::optional<Drag> mDrag;
    bool mEditable = false;

    PlotInput mInput;
    QString mPlaceholder;
    QPixmap mCurves;
    bool mStale = true;
    double mTime = 0.0;
    int mCurvePaints = 0;
};

}  // namespace servoloom
