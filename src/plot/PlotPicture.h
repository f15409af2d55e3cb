#pragma once

// The curves as a picture file, drawn by the motion view's painter without
// a window: SVG through the SVG generator, PNG through an image.

#include "plot/MotionPlot.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace servoloom {

enum class PlotFormat { Svg, Png };

class PlotPicture {
public:
    static constexpr QSize kDefaultSize{1200, 720};

    // The format named by a file name's extension (letter case ignored).
    static std::optional<PlotFormat> FormatOf(const QString& fileName);
    // Whether this build can write SVG (it needs Qt Svg); empty bytes else.
    static bool CanWriteSvg();
    static QByteArray Svg(const PlotInput& input, QSize size = kDefaultSize);
    static QImage Image(const PlotInput& input, QSize size = kDefaultSize);
    // The picture's file contents in `format`; empty when it cannot be made.
    static QByteArray Bytes(const PlotInput& input, PlotFormat format, QSize size = kDefaultSize);
};

}  // namespace servoloom
