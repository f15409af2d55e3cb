#include "ui/motion/FigureView.h"

#include "plot/RobotFigure.h"

#include <QEvent>
#include <QPainter>

namespace servoloom {

FigureView::FigureView(QWidget* parent) : QWidget(parent), mPose(PoseFigure(StandardPose())) {
    setObjectName(QStringLiteral("FigureCV"));
    setMinimumSize(300, 320);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FigureView::SetPose(const FigurePose& pose, const std::optional<FigurePose>& ghost) {
    mPose = pose;
    mGhost = ghost;
    update();
}

void FigureView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) update();
    QWidget::changeEvent(event);
}

void FigureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF area = QRectF(rect()).adjusted(6, 24, -6, -6);
    // The front view takes most of the room; the side view beside it.
    const QRectF front(area.left(), area.top(), area.width() * 0.54, area.height());
    const QRectF side(front.right(), area.top(), area.width() - front.width(), area.height());
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(100, 116, 139));
    painter.drawText(QRectF(front.left(), 4, front.width(), 18), Qt::AlignCenter, tr("正面"));
    painter.drawText(QRectF(side.left(), 4, side.width(), 18), Qt::AlignCenter, tr("右側面"));
    painter.setPen(QPen(QColor(226, 232, 240), 1.0));
    painter.drawLine(QPointF(side.left(), area.top()), QPointF(side.left(), area.bottom()));
    // One scale for both, so that the two views show one robot.
    const QRectF sideArea = side.adjusted(4, 0, 0, 0);
    const double scale =
        std::min(RobotFigure::FitScale(front, FigureAngle::Front), RobotFigure::FitScale(sideArea, FigureAngle::Side));
    RobotFigure::Paint(painter, front, mPose, FigureAngle::Front, false, scale);
    RobotFigure::Paint(painter, sideArea, mPose, FigureAngle::Side, false, scale);
    if (mGhost) {
        RobotFigure::Paint(painter, front, *mGhost, FigureAngle::Front, true, scale);
        RobotFigure::Paint(painter, sideArea, *mGhost, FigureAngle::Side, true, scale);
    }
}

}  // namespace servoloom
