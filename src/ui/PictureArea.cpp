#include "ui/PictureArea.h"

#include "ui/SvgPictures.h"

#include <QEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace servoloom {

PictureArea::PictureArea(QString resource, QWidget* parent) : QWidget(parent), mResource(std::move(resource)) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.45);
    SvgPictures::Renderer(mResource).render(&painter, QRectF(rect()));
}

void PictureArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(event);
}

}  // namespace servoloom
