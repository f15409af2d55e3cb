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

static void InitAppResources() { Q_INIT_RESOURCE(app); }

namespace servoloom {

namespace {

constexpr int kSplashMilliseconds = 1500;
constexpr int kLinkWidth = 183;
constexpr int kLinkPixelSize = 11;
constexpr int kSmallestLinkPixelSize = 8;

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

// The addresses are settings of the build and may be longer than the
// place the links have: both links shrink together, so they keep one size.
int LinkPixelSize(const QFont& base, const QStringList& texts) {
    QFont font = BoldFont(base, kLinkPixelSize);
    for (int size = kLinkPixelSize; size > kSmallestLinkPixelSize; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString& text : texts) fits = fits && metrics.horizontalAdvance(text) <= kLinkWidth;
        if (fits) return size;
    }
    return kSmallestLinkPixelSize;
}

}  // namespace

Window2::Window2(QWidget* parent)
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
    copyright->setFont(BoldFont(font(), 10));
    copyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QString web = QString::fromUtf8(build::kWebAddress);
    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(build::kMailAddress);
    const QFont linkFont = BoldFont(font(), LinkPixelSize(font(), {web, mail}));
    mWebLink = new LinkLabel(web, QUrl(web), this);
    mWebLink->setFont(linkFont);
    mWebLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(mWebLink, "StaticText3", 141, 113, kLinkWidth, 16);

    mMailLink = new LinkLabel(mail, QUrl(mail), this);
    mMailLink->setFont(linkFont);
    mMailLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(mMailLink, "StaticText4", 141, 93, kLinkWidth, 16);

    // Under the icon, where the links leave room.
    mLicence = Place(new QLabel(this), "StaticText5", 15, 113, 120, 16);
    mLicence->setFont(BoldFont(font(), 10));
    mLicence->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Retranslate();

    mTimer1 = new QTimer(this);
    mTimer1->setObjectName(QStringLiteral("Timer1"));
    mTimer1->setSingleShot(true);
    mTimer1->setInterval(kSplashMilliseconds);
    connect(mTimer1, &QTimer::timeout, this, &Window2::Timer1_Action);
}

void Window2::Retranslate() { mLicence->setText(tr("MITライセンス")); }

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
    mWebLink->SetUrlOpener(opener);
    mMailLink->SetUrlOpener(opener);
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
