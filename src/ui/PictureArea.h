#pragma once

// An image area: a picture drawn as the background of the area, scaled to
// its size, with room for child controls on top. A disabled area shows its
// picture faded, as its controls are.

#include <QString>
#include <QWidget>

namespace servoloom {

class PictureArea : public QWidget {
    Q_OBJECT

public:
    PictureArea(QString resource, QWidget* parent);

    const QString& Resource() const { return mResource; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString mResource;
};

}  // namespace servoloom
