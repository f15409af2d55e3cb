#pragma once

// The curves of the motion view with its time cursor. The curves are
// painted once into a picture kept until the motion, the ghost, the hidden
// channels or the size change; moving the cursor only paints the cursor,
// so playing stays smooth however long the motion. A click or a drag
// moves the cursor.

#include "plot/MotionPlot.h"

#include <QPixmap>
#include <QWidget>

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

signals:
    void CursorMoved(double time);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void MoveCursorTo(double x);

    PlotInput mInput;
    QString mPlaceholder;
    QPixmap mCurves;
    bool mStale = true;
    double mTime = 0.0;
    int mCurvePaints = 0;
};

}  // namespace servoloom
