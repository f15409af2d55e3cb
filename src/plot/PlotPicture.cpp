/*
 * Draws a plot with MotionPlot::Paint onto a device in memory and hands back the image or its file
 * contents, writing nothing to disk. Bytes chooses between SVG through the generator and a raster
 * image encoded as PNG. No state is kept between calls.
 */
#include "plot/PlotPicture.h"

#include <QBuffer>
#include <QPainter>
#ifdef SERVOLOOM_HAVE_QT_SVG
#include <QSvgGenerator>
#endif

namespace servoloom {

std::optional<PlotFormat> PlotPicture::FormatOf(const QString& fileName) {
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return PlotFormat::Svg;
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return PlotFormat::Png;
    return std::nullopt;
}

bool PlotPicture::CanWriteSvg() {
#ifdef SERVOLOOM_HAVE_QT_SVG
    return true;
#else
    return false;
#endif
}

QByteArray PlotPicture::Svg(const PlotInput& input, QSize size) {
#ifndef SERVOLOOM_HAVE_QT_SVG
    (void)input, (void)size;
    return {};
#else
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setResolution(96);  // one picture pixel a CSS pixel
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(input.title);
    {
        // The inner block ends the painter before the bytes are returned, because the generator
        // finishes the document only when painting ends.
        QPainter painter(&generator);
        MotionPlot::Paint(painter, QRectF(QPointF(0, 0), size), input);
    }
    return bytes;
#endif
}

QImage PlotPicture::Image(const PlotInput& input, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    MotionPlot::Paint(painter, QRectF(QPointF(0, 0), size), input);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

QByteArray PlotPicture::Bytes(const PlotInput& input, PlotFormat format, QSize size) {
    if (format == PlotFormat::Svg) return Svg(input, size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Image(input, size).save(&buffer, "PNG")) return {};
    return bytes;
}

}  // namespace servoloom
