#pragma once

// Paints the posed robot in the style of the main window's robot picture:
// from the front (the robot's left on the right of the picture, as in the
// main window) and from its right side. A ghost is painted as a see-through
// outline over the figure.

#include "ui/motion/RobotPose.h"

#include <QRectF>

class QPainter;

namespace servoloom {

enum class FigureAngle { Front, Side };

class RobotFigure {
public:
    // The figure fitted into `area`, standing on its bottom.
    static void Paint(QPainter& painter, const QRectF& area, const FigurePose& pose, FigureAngle view, bool ghost = false);
    // Where a point of the figure lands in `area`.
    static QPointF Project(const QRectF& area, const Point3& point, FigureAngle view);
};

}  // namespace servoloom
