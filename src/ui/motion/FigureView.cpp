/*
 * Paints the robot from two angles at one common scale, with an optional ghost over it. SetPose
 * replaces both poses and schedules a repaint. The arrangement is worked out anew from the
 * widget's size at each paint, so no geometry has to be kept up to date between paints.
 */
#include "ui/motion/FigureView.h"

#include "plot/RobotFigure.h"

#include <QEvent>
#include <QPainter>

namespace servoloom {

// The standard pose gives a paint before the first SetPose something to show.
FigureView::FigureView(QWidget* parent) : QWidget(parent), mPose(PoseFigure(StandardPose())) {
    setObjectName(QStringLiteral("FigureCV"));
    setMinimumSize(300, 320);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// An empty ghost removes the outline of the previous call.
void FigureView::SetPose(const FigurePose& pose, const std::optional<FigurePose>& ghost) {
    mPose = pose;
    mGhost = ghost;
    update();
}

void FigureView::changeEvent(QEvent* event) {
    // The titles are translated while painting, so a repaint is enough to change their language.
    if (event->type() == QEvent::LanguageChange) update();
    QWidget::changeEvent(event);
}

void FigureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF area = QRectF(rect()).adjusted(6, 4, -6, -6);
    constexpr double kTitle = 20.0;
    // The two views side by side, or one above the other in a tall pane:
    // whichever shows the robot larger. One scale for both, so that they
    // show one robot.
    const auto scaleOf = [](const QRectF& front, const QRectF& side) {
        // The smaller of the two fits is the largest scale that suits both panes, once the title
        // strip is taken off each.
        return std::min(RobotFigure::FitScale(front.adjusted(0, kTitle, 0, 0), FigureAngle::Front),
                        RobotFigure::FitScale(side.adjusted(0, kTitle, 0, 0), FigureAngle::Side));
    };
    const QRectF besideFront(area.left(), area.top(), area.width() * 0.6, area.height());
    const QRectF besideSide(besideFront.right(), area.top(), area.width() - besideFront.width(), area.height());
    const QRectF aboveFront(area.left(), area.top(), area.width(), area.height() / 2);
    const QRectF aboveSide(area.left(), aboveFront.bottom(), area.width(), area.height() - aboveFront.height());
    // At 300 x 320 the area is 288 x 310: side by side the panes are 172.8 and 115.2 wide and 310
    // high, stacked they are 288 x 155 each. A tie keeps them side by side.
    const bool stacked = scaleOf(aboveFront, aboveSide) > scaleOf(besideFront, besideSide);
    const QRectF front = stacked ? aboveFront : besideFront;
    const QRectF side = stacked ? aboveSide : besideSide;
    const double scale = scaleOf(front, side);

    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(100, 116, 139));
    painter.drawText(QRectF(front.left(), front.top(), front.width(), kTitle - 2), Qt::AlignCenter, tr("正面"));
    painter.drawText(QRectF(side.left(), side.top(), side.width(), kTitle - 2), Qt::AlignCenter, tr("右側面"));
    painter.setPen(QPen(QColor(226, 232, 240), 1.0));
    if (stacked) {
        painter.drawLine(QPointF(area.left(), side.top()), QPointF(area.right(), side.top()));
    } else {
        painter.drawLine(QPointF(side.left(), area.top()), QPointF(side.left(), area.bottom()));
    }
    const QRectF frontFigure = front.adjusted(0, kTitle, 0, 0);
    const QRectF sideFigure = side.adjusted(4, kTitle, 0, 0);
    RobotFigure::Paint(painter, frontFigure, mPose, FigureAngle::Front, false, scale);
    RobotFigure::Paint(painter, sideFigure, mPose, FigureAngle::Side, false, scale);
    // Painted last, in the same rectangles and at the same scale, so that the outline lies over
    // the figure and differs from it only by the pose.
    if (mGhost) {
        RobotFigure::Paint(painter, frontFigure, *mGhost, FigureAngle::Front, true, scale);
        RobotFigure::Paint(painter, sideFigure, *mGhost, FigureAngle::Side, true, scale);
    }
}

}  // namespace servoloom
