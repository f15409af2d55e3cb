#pragma once

// The program's pictures, drawn from the SVG files among its resources.
// Each is loaded the first time it is needed and kept for the rest of the
// run. Where the toolkit has no SVG module (the Windows build), the build
// supplies PNGs drawn from the same SVG files, and those are drawn instead.

#include <QIcon>
#include <QString>

class QPainter;
class QRectF;

namespace servoloom {

class SvgPictures {
public:
    // Resource paths of the three pictures.
    static const QString kRobotFigure;
    static const QString kAppIcon;
    static const QString kLogo;

    // Draws the picture at `resource` stretched over `target`; nothing when
    // the resource is missing.
    static void Render(const QString& resource, QPainter& painter, const QRectF& target);
    // The picture as an icon in the usual sizes, drawn here so that it does
    // not depend on the toolkit's SVG icon plug-in being installed.
    static QIcon Icon(const QString& resource);
};

}  // namespace servoloom
