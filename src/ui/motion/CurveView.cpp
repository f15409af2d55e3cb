/*
 * Draws a motion's curves with a time cursor and turns mouse and key input into requests. The
 * curves go into a cached pixmap, and the cursor is painted over it at each paint. The input
 * handlers change neither the time nor the motion: they emit CursorMoved or PointDragged, and the
 * cursor moves once SetCursorTime is called. After a motion is altered in place SetInput has to be
 * called again, since that marks the picture stale.
 */
#include "ui/motion/CurveView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace servoloom {

CurveView::CurveView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CurveCV"));
    setMinimumSize(480, 320);
    // Qt no longer clears the background, so both paths of paintEvent have to cover the exposed
    // area themselves.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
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
        // mTime is still the old time here. Assigning the new one earlier would leave the old
        // cursor line on the screen.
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
    // The size test also catches a changed pixel ratio, which need not come with a resize: 480 x
    // 320 at ratio 2 needs 960 x 640 pixels.
    if (mStale || mCurves.size() != pixels) {
        mCurves = QPixmap(pixels);
        mCurves.setDevicePixelRatio(ratio);
        QPainter curves(&mCurves);
        MotionPlot::Paint(curves, QRectF(rect()), mInput);
        mStale = false;
        ++mCurvePaints;
    }
    // The target is in widget coordinates but the source is in the pixmap's own pixels, hence the
    // ratio on the source only.
    painter.drawPixmap(event->rect(), mCurves, QRectF(QPointF(event->rect().topLeft()) * ratio,
                                                      QSizeF(event->rect().size()) * ratio));
    MotionPlot::PaintCursor(painter, QRectF(rect()), mInput, mTime);
}

void CurveView::resizeEvent(QResizeEvent* event) {
    mStale = true;
    QWidget::resizeEvent(event);
}

void CurveView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    mDrag.reset();
    if (mEditable && mInput.motion != nullptr) {
        const QRectF area(rect());
        if (const auto point = MotionPlot::PointNear(area, mInput, event->position(), 6.0)) {
            const double y = event->position().y();
            const double value = mInput.motion->Values(point->frame)[static_cast<std::size_t>(point->channel)];
            // Units per pixel, measured between the pressed pixel and the one below it.
            const double scale = MotionPlot::ValueAt(area, mInput, point->channel, y) -
                                 MotionPlot::ValueAt(area, mInput, point->channel, y + 1.0);
            mDrag = Drag{point->frame, point->channel, value, y, scale};
            emit CursorMoved(mInput.motion->Time(point->frame));
            return;
        }
    }
    MoveCursorTo(event->position().x());
}

void CurveView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0) return;
    if (mDrag) {
        emit PointDragged(mDrag->frame, mDrag->channel, DraggedValue(event->position().y()), false);
        return;
    }
    MoveCursorTo(event->position().x());
}

void CurveView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !mDrag) return;
    // Cleared before the signal, so a slot that comes back into the view finds no drag. A click
    // without movement also reports, with the rounded starting value.
    const Drag drag = *mDrag;
    mDrag.reset();
    emit PointDragged(drag.frame, drag.channel, DraggedValue(event->position().y()), true);
}

// A value of 100 pressed at y 200 with 0.5 units per pixel becomes 110 at y 180. The result is not
// limited to a range here.
double CurveView::DraggedValue(double y) const {
    // The scale of the press: the lanes rescale as the value moves.
    return std::round(mDrag->value + (mDrag->y - y) * mDrag->unitsPerPixel);
}

void CurveView::keyPressEvent(QKeyEvent* event) {
    if (mInput.motion != nullptr && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        const double step = event->key() == Qt::Key_Left ? -1.0 : 1.0;
        // Rounding comes first: from 12.4, Right goes to 13 and Left to 11.
        emit CursorMoved(std::clamp(std::round(mTime) + step, mInput.motion->StartTime(), mInput.motion->EndTime()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void CurveView::MoveCursorTo(double x) {
    if (mInput.motion == nullptr) return;
    emit CursorMoved(MotionPlot::TimeAt(QRectF(rect()), mInput, x));
}

}  // namespace servoloom
