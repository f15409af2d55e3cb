#pragma once

// The small white window that is both the start-up splash and the About
// window: icon, logo, version, the maker's web and mail links, licence and
// copyright. As a splash it closes itself after 1.5 seconds and ignores
// clicks; as the About window any click outside the links closes it, and so
// does Escape.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QTimer;
class QUrl;

namespace servoloom {

class LinkLabel;

// Where the maker can be reached.
struct AboutContacts {
    QString web;   // a web address
    QString mail;  // a mail address, without "mailto:"
};

// The addresses the build was configured with.
AboutContacts BuiltContacts();

// Whether anybody can be reached at `address` (a web or mail address): not
// when it is empty or on a domain kept for examples and tests (example.org,
// *.invalid, ...). The window shows no link for such an address.
bool IsPublishedAddress(const QString& address);

class Window2 : public QDialog {
    Q_OBJECT

public:
    explicit Window2(QWidget* parent = nullptr, const AboutContacts& contacts = BuiltContacts());

    // Shows the window as the splash, modally; returns when it has closed.
    void Welcome();
    bool mWelcome = false;

    // How the links open their addresses (the platform's URL handler).
    void SetUrlOpener(const std::function<void(const QUrl&)>& opener);
    // The link labels; null where the address is not published and the
    // place shows a line of text instead.
    LinkLabel* WebLink() const { return mWebLink; }
    LinkLabel* MailLink() const { return mMailLink; }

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
    // Where the licence is named: a line of its own, or the copyright line
    // when the mail link has its place.
    QLabel* mLicence = nullptr;
    bool mLicenceOnCopyright = false;
    QTimer* mTimer1 = nullptr;
};

}  // namespace servoloom
