#pragma once

// The program's pictures, drawn from the SVG files among its resources.
// Each is loaded the first time it is needed and kept for the rest of the
// run.

#include <QIcon>
#include <QString>

class QSvgRenderer;

namespace servoloom {

class SvgPictures {
public:
    // Resource paths of the three pictures.
    static const QString kRobotFigure;
    static const QString kAppIcon;
    static const QString kLogo;

    // The renderer of the picture at `resource`; one that draws nothing when
    // the resource is missing.
    static QSvgRenderer& Renderer(const QString& resource);
    // The picture as an icon in the usual sizes, drawn here so that it does
    // not depend on the toolkit's SVG icon plug-in being installed.
    static QIcon Icon(const QString& resource);
};

}  // namespace servoloom
