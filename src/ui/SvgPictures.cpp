#include "ui/SvgPictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRectF>

#ifdef SERVOLOOM_HAVE_SVG
#include <QSvgRenderer>
#else
#include <QImage>
#endif

// The window library's resources live in a static library, whose
// registration code the linker keeps only when it is referenced.
static void InitWindowResources() {
    Q_INIT_RESOURCE(ui);
#ifndef SERVOLOOM_HAVE_SVG
    Q_INIT_RESOURCE(pictures);
#endif
}

namespace servoloom {

const QString SvgPictures::kRobotFigure = QStringLiteral(":/servoloom/robot.svg");
const QString SvgPictures::kAppIcon = QStringLiteral(":/servoloom/servoloom.svg");
const QString SvgPictures::kLogo = QStringLiteral(":/servoloom/logo.svg");

namespace {

void EnsureResources() {
    static bool initialised = false;
    if (!initialised) {
        InitWindowResources();
        initialised = true;
    }
}

#ifdef SERVOLOOM_HAVE_SVG
QSvgRenderer& Renderer(const QString& resource) {
    EnsureResources();
    // Owned by the application object, so they go with it.
    static QHash<QString, QPointer<QSvgRenderer>> cache;
    QPointer<QSvgRenderer>& renderer = cache[resource];
    if (!renderer) renderer = new QSvgRenderer(resource, QCoreApplication::instance());
    return *renderer;
}
#else
// The PNG drawn from the SVG at `resource` has the same name ending in .png.
const QImage& Picture(const QString& resource) {
    EnsureResources();
    static QHash<QString, QImage> cache;
    auto found = cache.find(resource);
    if (found == cache.end()) {
        QString png = resource;
        if (png.endsWith(QLatin1String(".svg"))) png.chop(4);
        png += QLatin1String(".png");
        found = cache.insert(resource, QImage(png));
    }
    return *found;
}
#endif

}  // namespace

void SvgPictures::Render(const QString& resource, QPainter& painter, const QRectF& target) {
#ifdef SERVOLOOM_HAVE_SVG
    Renderer(resource).render(&painter, target);
#else
    const QImage& image = Picture(resource);
    if (image.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
#endif
}

QIcon SvgPictures::Icon(const QString& resource) {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        Render(resource, painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace servoloom
