#pragma once

// Paints the posed robot in the style of the main window's robot picture:
// from the front (the robot's left on the right of the picture, as in the
// main window) and from its right side. A ghost is painted as a see-through
// outline over the figure.

#include "plot/RobotPose.h"

#include <QRectF>

class QPainter;

namespace servoloom {

enum class FigureAngle { Front, Side };

class RobotFigure {
public:
    // The figure fitted into `area`, standing on its bottom, at `scale`
    // picture pixels a unit (0: as large as fits).
    static void Paint(QPainter& painter, const QRectF& area, const FigurePose& pose, FigureAngle view, bool ghost = false,
                      double scale = 0.0);
    // The largest scale at which any pose fits `area`.
    static double FitScale(const QRectF& area, FigureAngle view);
};

}  // namespace servoloom
