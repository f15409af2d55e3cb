/*
 * Paints a picture resource over the whole widget, directly when enabled and by way of an
 * offscreen pixmap at 45% opacity when disabled; a change of the enabled state schedules the
 * repaint that switches between the two.
 */
#include "ui/PictureArea.h"

#include "ui/SvgPictures.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace servoloom {

PictureArea::PictureArea(QString resource, QWidget* parent) : QWidget(parent), mResource(std::move(resource)) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isEnabled()) {
        SvgPictures::Render(mResource, painter, QRectF(rect()));
        return;
    }
    // Faded as a whole: shapes drawn one by one at reduced opacity would
    // show through each other.
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels to stay sharp: a 200 x 100 area at ratio 1.5 gets 300 x 150 pixels,
    // still addressed in 200 x 100 logical units.
    QPixmap picture((QSizeF(size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter offscreen(&picture);
    offscreen.setRenderHint(QPainter::Antialiasing);
    SvgPictures::Render(mResource, offscreen, QRectF(rect()));
    offscreen.end();
    painter.setOpacity(0.45);
    painter.drawPixmap(0, 0, picture);
}

void PictureArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(event);
}

}  // namespace servoloom
