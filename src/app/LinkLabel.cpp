/*
 * Shows a link's text shortened to the label's width and restyles it as the pointer comes and
 * goes. The label's own text may be the shortened one, so FitText always starts again from
 * mFullText, and a wider label gets its text back. Highlighting and resizing both end in FitText,
 * since font and width decide what fits.
 */
#include "app/LinkLabel.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QMouseEvent>

namespace servoloom {

LinkLabel::LinkLabel(const QString& text, QUrl url, QWidget* parent)
    : QLabel(text, parent), mFullText(text), mUrl(std::move(url)) {
    mOpener = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    setCursor(Qt::PointingHandCursor);
    setToolTip(mUrl.toString());
    SetHighlighted(false);
}

void LinkLabel::SetHighlighted(bool on) {
    mHighlighted = on;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, on ? QColor(0, 0, 255) : QColor(0, 0, 0));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(on);
    setFont(underlined);
    FitText();
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    SetHighlighted(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    SetHighlighted(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && mOpener) mOpener(mUrl);
    // Accepted for every button, even when nothing opens, because an ignored press would travel on
    // to the parent widget.
    event->accept();
}

void LinkLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    FitText();
}

void LinkLabel::FitText() {
    const int available = contentsRect().width();
    if (available <= 0) return;
    setText(QFontMetrics(font()).elidedText(mFullText, Qt::ElideMiddle, available));
}

}  // namespace servoloom
