#include "app/Window2.h"

#include "app/LinkLabel.h"
#include "core/BuildInfo.h"
#include "ui/PictureArea.h"
#include "ui/SvgPictures.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include <unicode/uversion.h>

static void InitAppResources() { Q_INIT_RESOURCE(app); }

namespace servoloom {

namespace {

constexpr int kSplashMilliseconds = 1500;
constexpr int kLinkWidth = 183;
constexpr int kLinkPixelSize = 11;
constexpr int kCopyrightPixelSize = 10;
constexpr int kSmallestLinkPixelSize = 8;
// The version, the links and the lines in their places end here; the
// copyright line's label reaches further, and its text is kept to this edge.
constexpr int kTextRight = 324;

QFont BoldFont(const QFont& base, int pixelSize) {
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The addresses and the copyright are settings of the build and may be
// longer than their places: the largest size up to `largest` at which every
// one of `texts` fits `width`. Both links shrink together, so they keep one
// size.
int PixelSizeToFit(const QFont& base, int largest, int width, const QStringList& texts) {
    QFont font = BoldFont(base, largest);
    for (int size = largest; size > kSmallestLinkPixelSize; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString& text : texts) fits = fits && metrics.horizontalAdvance(text) <= width;
        if (fits) return size;
    }
    return kSmallestLinkPixelSize;
}

// The domain of a web or mail address, in lower case.
QString DomainOf(const QString& address) {
    const qsizetype at = address.lastIndexOf(u'@');
    if (at >= 0 && !address.contains(QLatin1String("://"))) return address.mid(at + 1).toLower();
    return QUrl(address).host().toLower();
}

}  // namespace

AboutContacts BuiltContacts() {
    return AboutContacts{QString::fromUtf8(build::kWebAddress), QString::fromUtf8(build::kMailAddress)};
}

bool IsPublishedAddress(const QString& address) {
    const QString domain = DomainOf(address.trimmed());
    if (domain.isEmpty() || !domain.contains(u'.')) return false;
    // The names kept for documentation and tests, which nobody answers at.
    for (const char* reserved : {"example.com", "example.net", "example.org"}) {
        const QLatin1String name(reserved);
        if (domain == name || domain.endsWith(QLatin1Char('.') + name)) return false;
    }
    for (const char* tld : {".example", ".invalid", ".test", ".localhost", ".local"}) {
        if (domain.endsWith(QLatin1String(tld))) return false;
    }
    return true;
}

Window2::Window2(QWidget* parent, const AboutContacts& contacts)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    InitAppResources();
    setObjectName(QStringLiteral("Window2"));
    setWindowTitle(QStringLiteral("Servoloom"));
    setModal(true);
    setFixedSize(360, 158);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 255));
    colours.setColor(QPalette::WindowText, QColor(0, 0, 0));
    setPalette(colours);

    Place(new PictureArea(SvgPictures::kAppIcon, this), "Canvas1", 15, 10, 64, 64);
    Place(new PictureArea(SvgPictures::kLogo, this), "Canvas2", 96, 10, 240, 53);

    auto* version = Place(new QLabel(this), "StaticText1", 224, 69, 100, 20);
    version->setFont(BoldFont(font(), 14));
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText1_Open();

    auto* copyright = Place(new QLabel(QString::fromUtf8(build::kCopyright), this), "StaticText2", 0, 135, 347, 20);
    copyright->setFont(BoldFont(font(), kCopyrightPixelSize));
    copyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    copyright->setContentsMargins(0, 0, copyright->geometry().right() + 1 - kTextRight, 0);

    // A link only for an address somebody answers at; otherwise its place
    // holds a line about the program itself.
    const bool web = IsPublishedAddress(contacts.web);
    const bool mail = IsPublishedAddress(contacts.mail);
    const QString webText = contacts.web.trimmed();
    const QString mailText = QStringLiteral("mailto:") + contacts.mail.trimmed();
    QStringList linkTexts;
    if (web) linkTexts << webText;
    if (mail) linkTexts << mailText;
    const QFont lineFont = BoldFont(font(), PixelSizeToFit(font(), kLinkPixelSize, kLinkWidth, linkTexts));
    auto line = [this, &lineFont](QLabel* label, const char* name, int top) {
        label->setFont(lineFont);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return Place(label, name, 141, top, kLinkWidth, 16);
    };
    if (web) {
        mWebLink = new LinkLabel(webText, QUrl(webText), this);
        line(mWebLink, "StaticText3", 113);
    } else {
        // What the program is built on, for a report of a fault.
        line(new QLabel(QStringLiteral("Qt %1 · ICU %2").arg(QLatin1String(qVersion()), QLatin1String(U_ICU_VERSION)),
                        this),
             "StaticText3", 113);
    }
    if (mail) {
        mMailLink = new LinkLabel(mailText, QUrl(mailText), this);
        line(mMailLink, "StaticText4", 93);
        mLicence = copyright;
        mLicenceOnCopyright = true;
    } else {
        mLicence = line(new QLabel(this), "StaticText4", 93);
    }
    Retranslate();

    mTimer1 = new QTimer(this);
    mTimer1->setObjectName(QStringLiteral("Timer1"));
    mTimer1->setSingleShot(true);
    mTimer1->setInterval(kSplashMilliseconds);
    connect(mTimer1, &QTimer::timeout, this, &Window2::Timer1_Action);
}

void Window2::Retranslate() {
    const QString licence = tr("MITライセンス");
    if (mLicenceOnCopyright) {
        const QString text = QString::fromUtf8(build::kCopyright) + QStringLiteral(" · ") + licence;
        mLicence->setFont(BoldFont(font(), PixelSizeToFit(font(), kCopyrightPixelSize, kTextRight, {text})));
        mLicence->setText(text);
    } else {
        mLicence->setText(licence);
    }
}

void Window2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

void Window2::StaticText1_Open() {
    findChild<QLabel*>(QStringLiteral("StaticText1"))->setText(QStringLiteral("v") + QString::fromUtf8(build::kVersion));
}

void Window2::Welcome() {
    mWelcome = true;
    mTimer1->start();
    exec();
}

void Window2::SetUrlOpener(const std::function<void(const QUrl&)>& opener) {
    if (mWebLink != nullptr) mWebLink->SetUrlOpener(opener);
    if (mMailLink != nullptr) mMailLink->SetUrlOpener(opener);
}

void Window2::Timer1_Action() { accept(); }

void Window2::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!mWelcome) accept();
}

// Escape and the window manager's close request: the About window closes,
// the splash waits for its timer.
void Window2::reject() {
    if (mWelcome) return;
    QDialog::reject();
}

}  // namespace servoloom
