#pragma once

// The small white window that is both the start-up splash and the About
// window: icon, logo, version, copyright, licence and the two links. As a splash it
// closes itself after 1.5 seconds and ignores clicks; as the About window
// any click outside the links closes it.

#include <QDialog>

#include <functional>

class QLabel;
class QTimer;
class QUrl;

namespace servoloom {

class LinkLabel;

class Window2 : public QDialog {
    Q_OBJECT

public:
    explicit Window2(QWidget* parent = nullptr);

    // Shows the window as the splash, modally; returns when it has closed.
    void Welcome();
    bool mWelcome = false;

    // How the links open their addresses (the platform's URL handler).
    void SetUrlOpener(const std::function<void(const QUrl&)>& opener);

    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void StaticText1_Open();
    void Timer1_Action();
    void Retranslate();

    LinkLabel* mWebLink = nullptr;
    LinkLabel* mMailLink = nullptr;
    QLabel* mLicence = nullptr;
    QTimer* mTimer1 = nullptr;
};

}  // namespace servoloom
