#pragma once

// A label that is a link: blue and underlined under the pointer, black and
// plain otherwise; a click opens its address and goes no further, so the
// window under it does not see it.

#include <QLabel>
#include <QUrl>

#include <functional>

namespace servoloom {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    using UrlOpener = std::function<void(const QUrl&)>;

    LinkLabel(const QString& text, QUrl url, QWidget* parent);

    const QString& FullText() const { return mFullText; }
    const QUrl& Url() const { return mUrl; }
    void SetUrlOpener(UrlOpener opener) { mOpener = std::move(opener); }
    bool IsHighlighted() const { return mHighlighted; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetHighlighted(bool on);
    // Shortens the text in the middle when it is wider than the label.
    void FitText();

    QString mFullText;
    QUrl mUrl;
    UrlOpener mOpener;
    bool mHighlighted = false;
};

}  // namespace servoloom
