// Build tool: draws the application icon's SVG as a square PNG of one size,
// so every bitmap in the icon theme comes from the same picture. With
// --keep-shape the longer side is SIZE and the picture keeps its own
// proportions (the Windows build's pictures, where Qt has no SVG module).
// usage: servoloom-render-icon ICON.svg SIZE OUT.png [--keep-shape]

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    // Text in an SVG needs the font database, which needs a GUI application;
    // the build sets the offscreen platform so no display is needed. Build
    // machines often have no session runtime folder, and Qt warns without
    // one: give it a private one for this run.
    const QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    }
    const QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool keepShape = args.size() == 5 && args.at(4) == QLatin1String("--keep-shape");
    if (args.size() != 4 && !keepShape) {
        std::fputs("usage: servoloom-render-icon ICON.svg SIZE OUT.png [--keep-shape]\n", stderr);
        return 2;
    }
    bool isNumber = false;
    const int size = args.at(2).toInt(&isNumber);
    if (!isNumber || size < 1 || size > 4096) {
        std::fputs("servoloom-render-icon: SIZE must be a whole number from 1 to 4096\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "servoloom-render-icon: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }

    QSize shape(size, size);
    if (keepShape && !renderer.defaultSize().isEmpty()) {
        shape = renderer.defaultSize().scaled(size, size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    }
    QImage image(shape, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(shape)));
    painter.end();

    // A failed build must not leave a truncated picture that looks up to date.
    QSaveFile out(args.at(3));
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit()) {
        std::fprintf(stderr, "servoloom-render-icon: cannot write %s\n", qPrintable(args.at(3)));
        return 1;
    }
    return 0;
}
