#include "ui/SvgPictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSvgRenderer>

// The window library's resources live in a static library, whose
// registration code the linker keeps only when it is referenced.
static void InitWindowResources() { Q_INIT_RESOURCE(ui); }

namespace servoloom {

const QString SvgPictures::kRobotFigure = QStringLiteral(":/servoloom/robot.svg");
const QString SvgPictures::kAppIcon = QStringLiteral(":/servoloom/servoloom.svg");
const QString SvgPictures::kLogo = QStringLiteral(":/servoloom/logo.svg");

QSvgRenderer& SvgPictures::Renderer(const QString& resource) {
    static bool initialised = false;
    if (!initialised) {
        InitWindowResources();
        initialised = true;
    }
    // Owned by the application object, so they go with it.
    static QHash<QString, QPointer<QSvgRenderer>> cache;
    QPointer<QSvgRenderer>& renderer = cache[resource];
    if (!renderer) renderer = new QSvgRenderer(resource, QCoreApplication::instance());
    return *renderer;
}

QIcon SvgPictures::Icon(const QString& resource) {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        Renderer(resource).render(&painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace servoloom
