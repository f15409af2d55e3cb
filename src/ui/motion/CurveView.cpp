#include "ui/motion/CurveView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace servoloom {

CurveView::CurveView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CurveCV"));
    setMinimumSize(480, 320);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CurveView::SetInput(const PlotInput& input) {
    mInput = input;
    mStale = true;
    update();
}

void CurveView::SetCursorTime(double time) {
    if (time == mTime) return;
    // Only where the cursor was and where it goes: the curves stay.
    if (mInput.motion != nullptr && !mStale) {
        const QRectF area(rect());
        update(MotionPlot::CursorBounds(area, mInput, mTime).toAlignedRect());
        update(MotionPlot::CursorBounds(area, mInput, time).toAlignedRect());
    } else {
        update();
    }
    mTime = time;
}

void CurveView::SetPlaceholder(const QString& text) {
    mPlaceholder = text;
    update();
}

void CurveView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (mInput.motion == nullptr) {
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QColor(100, 116, 139));
        painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, mPlaceholder);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (mStale || mCurves.size() != pixels) {
        mCurves = QPixmap(pixels);
        mCurves.setDevicePixelRatio(ratio);
        QPainter curves(&mCurves);
        MotionPlot::Paint(curves, QRectF(rect()), mInput);
        mStale = false;
        ++mCurvePaints;
    }
    painter.drawPixmap(event->rect(), mCurves, QRectF(QPointF(event->rect().topLeft()) * ratio,
                                                      QSizeF(event->rect().size()) * ratio));
    MotionPlot::PaintCursor(painter, QRectF(rect()), mInput, mTime);
}

void CurveView::resizeEvent(QResizeEvent* event) {
    mStale = true;
    QWidget::resizeEvent(event);
}

void CurveView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) MoveCursorTo(event->position().x());
}

void CurveView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) != 0) MoveCursorTo(event->position().x());
}

void CurveView::MoveCursorTo(double x) {
    if (mInput.motion == nullptr) return;
    emit CursorMoved(MotionPlot::TimeAt(QRectF(rect()), mInput, x));
}

}  // namespace servoloom
