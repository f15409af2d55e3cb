// The application shell: the splash and About window, the menu bar, the
// file types and the start-up order.

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/LinkLabel.h"
#include "app/MenuBar1.h"
#include "app/Window2.h"
#include "core/BuildInfo.h"
#include "ui/PictureArea.h"
#include "ui/SvgPictures.h"
#include "ui/Window1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

using namespace servoloom;

namespace {

// Finds the splash or the About window through Qt's list of top-level widgets, as both are Window2
// objects and the application offers the tests no other way to them here. Hidden ones are passed
// over, so null means that neither is on screen.
Window2* VisibleWindow2() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Window2*>(w); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Sends made-up enter and leave events instead of moving the real pointer. sendEvent delivers
// before it returns, so the caller can check the widget's looks on the next line.
void Hover(QWidget* w, bool inside) {
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
    }
}

// Calls `answer` with the first visible dialog of type T once it is up;
// closes whatever modal window is up after five seconds instead, so that a
// test fails rather than hangs.
template <typename T>
void WhenShown(QObject* context, std::function<void(T*)> answer) {
    // WhenShown returns before the dialog exists, and the caller then makes the call that blocks
    // in it. So the timer belongs to the context, and the lambda holds its own copies of the
    // answer and of the shared counter rather than references to locals.
    auto* poll = new QTimer(context);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, context, [poll, answer, tries] {
        // 250 rounds of 20 ms make the five seconds; the next tick gives up. Closing the modal
        // window ends the blocked call, and the test goes on to fail at its own checks because the
        // answer never ran.
        if (++*tries > 250) {
            poll->stop();
            poll->deleteLater();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<T*>(w); dialog && dialog->isVisible()) {
                // The timer stops before the answer runs, so the answer is given once even if it
                // lets events through. deleteLater is needed because this code runs inside the
                // timer's own signal, where deleting it at once would not do.
                poll->stop();
                poll->deleteLater();
                answer(dialog);
                return;
            }
        }
    });
    poll->start(20);
}

// Addresses as a build configured with real ones has them; the tests never
// open them.
const AboutContacts kPublished{QStringLiteral("https://github.com/servoloom/servoloom"),
                               QStringLiteral("servoloom@users.noreply.github.com")};

// The right end of a label's text, in the window.
int TextRight(QWidget* window, QLabel* label) { return label->mapTo(window, label->contentsRect().topRight()).x(); }

}  // namespace

// Qt Test runs the private slots in the order of their declaration, within one QApplication. What
// a test leaves in the application, such as the window icon set in dialogsMessageBox, is therefore
// still there for the tests after it. A slot whose name ends in _data fills the rows for the slot
// of the same name.
class AppShellTest : public QObject {
    Q_OBJECT

private slots:
    // The App reads and writes the remembered preferences.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Passes kPublished explicitly, so that the links are there whatever addresses the build was
    // configured with. The window is never shown: geometry, fonts and texts must be right straight
    // from the constructor.
    void aboutWindowLayout() {
        Window2 about(nullptr, kPublished);
        QCOMPARE(about.windowTitle(), QStringLiteral("Servoloom"));
        QCOMPARE(about.size(), QSize(360, 158));
        // Equal minimum and maximum sizes mean that the user cannot resize the window, which the
        // fixed places checked below rely on.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(about.isModal());
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(about.autoFillBackground());
        QCOMPARE(about.palette().color(QPalette::Window), QColor(255, 255, 255));
        QVERIFY(!about.mWelcome);

        struct Place {
            const char* name;
            QRect rect;
        };
        // The places are relative to the parent widget. Looking them up as plain QWidget lets one
        // loop cover both the pictures and the labels; the loops further down ask for the narrower
        // types.
        for (const Place& p : {Place{"Canvas1", {15, 10, 64, 64}}, Place{"Canvas2", {96, 10, 240, 53}},
                               Place{"StaticText1", {224, 69, 100, 20}}, Place{"StaticText2", {0, 135, 347, 20}},
                               Place{"StaticText3", {141, 113, 183, 16}}, Place{"StaticText4", {141, 93, 183, 16}}}) {
            auto* w = about.findChild<QWidget*>(QLatin1String(p.name));
            QVERIFY2(w != nullptr, p.name);
            QCOMPARE(w->geometry(), p.rect);
        }
        QCOMPARE(about.findChild<PictureArea*>(QStringLiteral("Canvas1"))->Resource(), SvgPictures::kAppIcon);
        QCOMPARE(about.findChild<PictureArea*>(QStringLiteral("Canvas2"))->Resource(), SvgPictures::kLogo);

        // "v" and the version with nothing between them.
        auto* version = about.findChild<QLabel*>(QStringLiteral("StaticText1"));
        QCOMPARE(version->text(), QStringLiteral("v") + QString::fromUtf8(build::kVersion));
        QVERIFY(!version->text().contains(u' '));
        // The mail link takes the licence's line: it follows the copyright.
        auto* copyright = about.findChild<QLabel*>(QStringLiteral("StaticText2"));
        QCOMPARE(copyright->text(), QString::fromUtf8(build::kCopyright) + QStringLiteral(" · MITライセンス"));
        struct Style {
            const char* name;
            int size;
        };
        // The labels differ in width, yet their text must end at the same x. StaticText1 spans 224
        // to 323 and the links 141 to 323, since a QRect's right edge is left plus width minus
        // one. StaticText2 reaches 346, so its contents must be inset by 23 on the right to end at
        // 323 too.
        for (const Style& s : {Style{"StaticText1", 14}, Style{"StaticText2", 10}, Style{"StaticText3", 11},
                               Style{"StaticText4", 11}}) {
            auto* label = about.findChild<QLabel*>(QLatin1String(s.name));
            QVERIFY(label->font().bold());
            QVERIFY(label->alignment() & Qt::AlignRight);
            // Links and copyright may shrink to keep long texts in their place.
            if (s.size != 14) {
                QVERIFY(label->font().pixelSize() <= s.size && label->font().pixelSize() >= 8);
                QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
            } else {
                QCOMPARE(label->font().pixelSize(), s.size);
            }
            // One right edge for all the lines.
            QCOMPARE(TextRight(&about, label), 323);
        }
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("StaticText5")) == nullptr);
        auto* web = about.findChild<LinkLabel*>(QStringLiteral("StaticText3"));
        auto* mail = about.findChild<LinkLabel*>(QStringLiteral("StaticText4"));
        QCOMPARE(web->Url(), QUrl(kPublished.web));
        // FullText carries the mailto: scheme along with the address, while the web link's address
        // is used as it stands.
        QCOMPARE(mail->FullText(), QStringLiteral("mailto:") + kPublished.mail);
        QCOMPARE(mail->Url().scheme(), QStringLiteral("mailto"));
        // Fitting each link on its own could leave two different sizes one above the other; the
        // pair must share one.
        QCOMPARE(web->font().pixelSize(), mail->font().pixelSize());

        // The timer of 1500 ms is present in the About window as well but must be idle, because
        // this window waits for the user instead of closing after a set time.
        auto* timer = about.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer != nullptr);
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 1500);
        QVERIFY(!timer->isActive());
    }

    // Without an address anybody answers at there are no links: the licence
    // and what the program is built on take their places, on the same right
    // edge as the version and the copyright, and a click there closes the
    // window like any other.
    void aboutWindowWithoutPublishedAddresses() {
        // Both addresses are on a reserved example domain, which IsPublishedAddress turns down, as
        // the rows of publishedAddresses show. The accessors must then return null and no
        // LinkLabel may exist, not even a hidden one.
        Window2 about(nullptr, AboutContacts{QStringLiteral("https://servoloom.example.org/"),
                                             QStringLiteral("support@servoloom.example.org")});
        QVERIFY(about.findChildren<LinkLabel*>().isEmpty());
        QVERIFY(about.WebLink() == nullptr && about.MailLink() == nullptr);
        struct Line {
            const char* name;
            QRect rect;
        };
        // The same two rectangles as in the layout with links: the replacement lines keep the
        // names and places, and only their kind and text change.
        for (const Line& l : {Line{"StaticText3", {141, 113, 183, 16}}, Line{"StaticText4", {141, 93, 183, 16}}}) {
            auto* label = about.findChild<QLabel*>(QLatin1String(l.name));
            QVERIFY2(label != nullptr, l.name);
            QCOMPARE(label->geometry(), l.rect);
            QVERIFY(label->font().bold());
            QVERIFY(label->alignment() & Qt::AlignRight);
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        }
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("StaticText4"))->text(), QStringLiteral("MITライセンス"));
        // Only the beginning is compared, so the test does not depend on the minor version of Qt
        // it is built with.
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("StaticText3"))->text().startsWith(QLatin1String("Qt 6")));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("StaticText2"))->text(), QString::fromUtf8(build::kCopyright));
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("StaticText5")) == nullptr);
        // Goes through every label, known by name or not, so that an unpublished address cannot
        // turn up in some other place. Empty labels are left out of the edge check, as they show
        // no text to line up.
        for (QLabel* label : about.findChildren<QLabel*>()) {
            QVERIFY2(!label->text().contains(QLatin1String("example")), qPrintable(label->text()));
            QVERIFY2(!label->text().contains(QLatin1String("mailto:")), qPrintable(label->text()));
            if (!label->text().isEmpty()) QCOMPARE(TextRight(&about, label), 323);
        }

        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The same place that opens the mail link in the other layout; as a plain label it must
        // let the click close the window.
        QTest::mouseClick(about.findChild<QWidget*>(QStringLiteral("StaticText4")), Qt::LeftButton);
        QVERIFY(!about.isVisible());

        // The program's own About window follows the build's addresses.
        Window2 built;
        // What is expected is worked out from the build's own addresses, so the check holds for a
        // build with real ones and for a build with placeholders. Web and mail are decided
        // separately: one link may be there without the other.
        QCOMPARE(built.WebLink() != nullptr, IsPublishedAddress(QString::fromUtf8(build::kWebAddress)));
        QCOMPARE(built.MailLink() != nullptr, IsPublishedAddress(QString::fromUtf8(build::kMailAddress)));
    }

    // Rows cover web and mail forms alike, since the one function judges both. Blank text counts
    // as no address, just like empty text.
    void publishedAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("published");
        QTest::newRow("web") << "https://github.com/servoloom/servoloom" << true;
        QTest::newRow("mail") << "servoloom@users.noreply.github.com" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "  " << false;
        QTest::newRow("example.org") << "https://servoloom.example.org/" << false;
        QTest::newRow("example.org mail") << "support@servoloom.example.org" << false;
        QTest::newRow("example.com") << "http://example.com" << false;
        // Host names do not depend on case, so a reserved domain must be recognised in capitals
        // and also behind a subdomain.
        QTest::newRow("capitals") << "Someone@Mail.EXAMPLE.NET" << false;
        QTest::newRow(".invalid") << "maker@servoloom.invalid" << false;
        QTest::newRow(".test") << "https://servoloom.test/" << false;
        // The port after the host must not keep localhost from being recognised.
        QTest::newRow("localhost") << "http://localhost:8080/" << false;
        // Guards against a plain search for the word: examples.org contains \"example\" but is a
        // different domain and must pass.
        QTest::newRow("example as a word") << "https://examples.org/servoloom" << true;
    }
    void publishedAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, published);
        QCOMPARE(IsPublishedAddress(address), published);
    }

    // The second Hover matters as much as the first: leaving must bring back both the black colour
    // and the font without underline, and each link is taken through the whole round.
    void linksTurnBlueUnderThePointer() {
        Window2 about(nullptr, kPublished);
        for (const char* name : {"StaticText3", "StaticText4"}) {
            auto* link = about.findChild<LinkLabel*>(QLatin1String(name));
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 0));
            QVERIFY(!link->font().underline());
            Hover(link, true);
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(link->font().underline());
            Hover(link, false);
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 0));
            QVERIFY(!link->font().underline());
        }
    }

    // A click on a link opens it and leaves the window open; a click
    // anywhere else closes the About window.
    void clicksInTheAboutWindow() {
        Window2 about(nullptr, kPublished);
        QList<QUrl> opened;
        // The opener is replaced by one that records, so no browser or mail program starts and the
        // order of the clicks can be checked.
        about.SetUrlOpener([&](const QUrl& url) { opened << url; });
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(about.findChild<QWidget*>(QStringLiteral("StaticText3")), Qt::LeftButton);
        QTest::mouseClick(about.findChild<QWidget*>(QStringLiteral("StaticText4")), Qt::LeftButton);
        // A failed QCOMPARE leaves the test function, so the two index accesses below are reached
        // only with two entries in the list.
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0], QUrl(kPublished.web));
        QCOMPARE(opened[1], QUrl(QStringLiteral("mailto:") + kPublished.mail));
        QVERIFY(about.isVisible());
        // StaticText1 is the version, a plain label: a click on a child widget must close the
        // window just as one on the bare window does.
        QTest::mouseClick(about.findChild<QWidget*>(QStringLiteral("StaticText1")), Qt::LeftButton);
        QVERIFY(!about.isVisible());

        // Built with the build's own addresses. The point (200, 150) is inside the window of 360
        // by 158 and below both link lines, the lower of which ends at y 128, so the click cannot
        // open anything.
        Window2 other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(200, 150));
        QVERIFY(!other.isVisible());

        // Escape is the way out for keyboard users, as the window has no close button.
        Window2 escaped;
        escaped.show();
        QVERIFY(QTest::qWaitForWindowExposed(&escaped));
        QTest::keyClick(&escaped, Qt::Key_Escape);
        QVERIFY(!escaped.isVisible());
    }

    // The splash stays 1.5 seconds whatever the user clicks (links still
    // work), then closes itself.
    void splashClosesItselfAfterItsTime() {
        Window2 splash(nullptr, kPublished);
        QList<QUrl> opened;
        splash.SetUrlOpener([&](const QUrl& url) { opened << url; });
        bool stillOpen = false;
        // Welcome blocks until the splash has closed, so the clicks have to be queued before it is
        // called. They run 300 ms later inside its event loop, well before the 1500 ms are over.
        QTimer::singleShot(300, &splash, [&] {
            QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(200, 150));
            QTest::mouseClick(splash.findChild<QWidget*>(QStringLiteral("StaticText1")), Qt::LeftButton);
            QTest::keyClick(&splash, Qt::Key_Escape);
            QTest::mouseClick(splash.findChild<QWidget*>(QStringLiteral("StaticText3")), Qt::LeftButton);
            // Noted here and checked after Welcome returns: at that point the window is hidden in
            // either case, and only this value tells whether the clicks closed it early.
            stillOpen = splash.isVisible();
        });
        QElapsedTimer clock;
        clock.start();
        splash.Welcome();
        const qint64 elapsed = clock.elapsed();
        QVERIFY(splash.mWelcome);
        QVERIFY(stillOpen);
        // Exactly one entry: the link opened, and the clicks on the window and on the version
        // opened nothing.
        QCOMPARE(opened.size(), 1);
        // The lower bound leaves 100 ms for a timer that fires early; Qt's coarse timers may be
        // off by 5 percent, which is 75 ms of 1500. The upper bound is wide so that a slow machine
        // does not fail the test.
        QVERIFY2(elapsed >= 1400 && elapsed < 10000, qPrintable(QString::number(elapsed)));
        QVERIFY(!splash.isVisible());
    }

    void menuBarItems() {
        // The menu bar is built without a main window, so its items and captions must not depend
        // on one.
        MenuBar1 bar;
        const QList<QAction*> menus = bar.actions();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->text(), QStringLiteral("ファイル"));
        QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("FileMenu"));
        QCOMPARE(menus[1]->text(), QStringLiteral("編集"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("EditMenu"));
        QCOMPARE(menus[2]->text(), QStringLiteral("言語 (Language)"));
        QCOMPARE(menus[2]->menu()->objectName(), QStringLiteral("LanguageMenu"));

        struct Item {
            const char* name;
            const char* caption;  // nullptr for a separator
            QKeySequence shortcut;
        };
        // "Quit" was the one English word left in the Japanese menus.
        const QList<Item> file = {{"FileMotionView", "モーションビュー...", QKeySequence(QStringLiteral("Ctrl+M"))},
                                  {"FileQuit", "終了", QKeySequence(QStringLiteral("Ctrl+Q"))}};
        // The separators have object names too, and the check compares them along with the rest.
        // An empty braces entry stands for no shortcut.
        const QList<Item> edit = {
            {"EditUndo", "取り消し", QKeySequence(QStringLiteral("Ctrl+Z"))},
            {"UntitledMenu0", nullptr, {}},
            {"EditCut", "カット", QKeySequence(QStringLiteral("Ctrl+X"))},
            {"EditCopy", "コピー", QKeySequence(QStringLiteral("Ctrl+C"))},
            {"EditPaste", "ペースト", QKeySequence(QStringLiteral("Ctrl+V"))},
            {"EditClear", "クリア", {}},
            {"UntitledSeparator", nullptr, {}},
            {"AboutServoloom", "Servoloomについて...", {}},
        };
        // QCOMPARE returns from the lambda, not from the test: a menu of the wrong length ends its
        // own check before any index goes out of range, the test is marked as failed, and the
        // remaining menus are still looked at.
        auto check = [](QMenu* menu, const QList<Item>& items) {
            const QList<QAction*> actions = menu->actions();
            QCOMPARE(actions.size(), items.size());
            for (int i = 0; i < items.size(); ++i) {
                QCOMPARE(actions[i]->objectName(), QLatin1String(items[i].name));
                QCOMPARE(actions[i]->isSeparator(), items[i].caption == nullptr);
                if (items[i].caption != nullptr) QCOMPARE(actions[i]->text(), QString::fromUtf8(items[i].caption));
                QCOMPARE(actions[i]->shortcut(), items[i].shortcut);
            }
        };
        // Each language named in its own words.
        const QList<Item> language = {{"Language_ja", "日本語", {}}, {"Language_en", "English", {}}};
        check(bar.FileMenu, file);
        check(bar.EditMenu, edit);
        check(bar.LanguageMenu, language);
        // On macOS Qt moves items by their role into the application menu. Setting the roles
        // explicitly keeps Qt from guessing them out of the captions.
        QCOMPARE(bar.FileQuit->menuRole(), QAction::QuitRole);
        QCOMPARE(bar.AboutServoloom->menuRole(), QAction::AboutRole);

        int abouts = 0;
        // trigger calls the connected slots before it returns, so the count can be read at once; a
        // second connection to the same signal would show up as 2.
        connect(&bar, &MenuBar1::AboutRequested, this, [&] { ++abouts; });
        bar.AboutServoloom->trigger();
        QCOMPARE(abouts, 1);
    }

    // The edit items act on the focused text field; the About item stays
    // enabled whatever has the focus.
    void editItemsActOnTheFocusedField() {
        // The fields live in a window that does not hold the menu bar, so the items can find their
        // target only through the keyboard focus.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        MenuBar1 bar;
        window.show();
        // A widget has the focus only while its window is active, so being exposed is not enough
        // here, unlike in the click tests.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Typed key by key rather than set with setText, which would clear the undo history that
        // the check of EditUndo needs.
        QTest::keyClicks(field, QStringLiteral("20"));

        // Stands in for opening the menu, at which point the items are enabled or disabled to suit
        // the focused field.
        emit bar.EditMenu->aboutToShow();
        QVERIFY(bar.AboutServoloom->isEnabled());
        QVERIFY(!bar.EditCut->isEnabled());  // nothing selected
        QVERIFY(bar.EditUndo->isEnabled());
        // Closing the menu must enable the items again. EditCut was disabled a moment ago, and
        // triggering a disabled QAction does nothing, so without this step the cut below would
        // leave the text in place.
        emit bar.EditMenu->aboutToHide();

        field->selectAll();
        bar.EditCut->trigger();
        QCOMPARE(field->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("20"));
        bar.EditUndo->trigger();
        QCOMPARE(field->text(), QStringLiteral("20"));
        // With the cursor behind \"20\", pasting \"20\" gives \"2020\" and replaces nothing. Then
        // the first two characters are selected, copied and cleared, which leaves \"20\" again.
        field->setCursorPosition(2);
        bar.EditPaste->trigger();
        QCOMPARE(field->text(), QStringLiteral("2020"));
        field->setSelection(0, 2);
        bar.EditCopy->trigger();
        bar.EditClear->trigger();
        QCOMPARE(field->text(), QStringLiteral("20"));
        // EditClear removes the selection without touching the clipboard. The field that never had
        // the focus must still be empty.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("20"));
        QCOMPARE(other->text(), QString());

        // With no text field focused the items do nothing, About still works.
        auto* button = new QWidget(&window);
        // A plain QWidget takes no focus by default; without this policy setFocus would leave the
        // line edit focused and the checks below would test the wrong case.
        button->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(button);
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        emit bar.EditMenu->aboutToShow();
        QVERIFY(bar.AboutServoloom->isEnabled());
        QVERIFY(!bar.EditPaste->isEnabled());
        emit bar.EditMenu->aboutToHide();
        // The item is triggered after the menu has closed, as a shortcut would do it. The
        // clipboard still holds \"20\", so a paste that fell back to the field focused before
        // would change its text.
        bar.EditPaste->trigger();
        QCOMPARE(field->text(), QStringLiteral("20"));
    }

    // The four types, by name, as the table of formats keeps them.
    void fileTypes() {
        struct Expected {
            const char* name;
            const char* extension;
            const char* macType;
            const char* macCreator;
        };
        const Expected table[] = {{"text", "", "TEXT", "R*ch"},
                                  {"roboscript", ".rsf", "", ""},
                                  {"robobasic", ".bas", "", ""},
                                  {"simrobot", ".srm", "", ""}};
        const std::vector<FileTypeRow> all = FileTypes::All();
        // The equal count, together with the check that each expected name occurs exactly once,
        // proves that the table holds these types and no others.
        QCOMPARE(all.size(), std::size(table));
        for (const Expected& e : table) {
            const FileTypeRow* type = FileTypes::Find(e.name);
            QVERIFY2(type != nullptr, e.name);
            QCOMPARE(QLatin1String(type->extension.data(), type->extension.size()), QLatin1String(e.extension));
            QCOMPARE(QLatin1String(type->macType.data(), type->macType.size()), QLatin1String(e.macType));
            QCOMPARE(QLatin1String(type->macCreator.data(), type->macCreator.size()), QLatin1String(e.macCreator));
            QVERIFY2(std::count_if(all.begin(), all.end(), [&](const FileTypeRow& t) { return t.name == e.name; }) == 1,
                     e.name);
        }
        // Compares the pointers: a name in other capitals must lead to the very same row, not
        // merely to an equal one.
        QVERIFY(FileTypes::Find("SimRobot") == FileTypes::Find("simrobot"));
        QVERIFY(FileTypes::Find("ROBOSCRIPT") == FileTypes::Find("roboscript"));
        // An extension is not a name, so looking one up finds nothing and gives null.
        QVERIFY(FileTypes::Find("srm") == nullptr);
        QVERIFY(FileTypes::NameFilters("roboscript").join(u';').contains(QStringLiteral("*.rsf")));
        QVERIFY(FileTypes::NameFilters("simrobot").join(u';').contains(QStringLiteral("*.srm")));
        QVERIFY(!FileTypes::NameFilters("simrobot").join(u';').contains(QStringLiteral("*.rsf")));
        QCOMPARE(FileTypes::NameFilters("SimRobot"), FileTypes::NameFilters("simrobot"));
        // The suffix comes without its dot, although the table keeps \".srm\"; a type without an
        // extension gives an empty suffix.
        QCOMPARE(FileTypes::DefaultSuffix("SimRobot"), QStringLiteral("srm"));
        QCOMPARE(FileTypes::DefaultSuffix("text"), QString());
    }

    // The toolkit's message box, with the program's title and the text.
    // (File dialogs are left out: under the offscreen platform they do not
    // reliably come up.)
    void dialogsMessageBox() {
        QtDialogs platform;
        QString shown;
        // The answer has to be arranged first, because ShowMessage comes back only after the box
        // is closed. For the same reason the lambda may write to the local string by reference.
        WhenShown<QMessageBox>(this, [&](QMessageBox* box) {
            shown = box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        });
        platform.ShowMessage(QStringLiteral("終了しました..."));
        QCOMPARE(shown, QStringLiteral("Servoloom|終了しました..."));

        // A failure carries the warning icon (the style's picture), other
        // messages the program's icon.
        QApplication::setWindowIcon(SvgPictures::Icon(SvgPictures::kAppIcon));
        struct Case {
            bool failure;
            QMessageBox::Icon icon;
        };
        for (const Case c : {Case{true, QMessageBox::Warning}, Case{false, QMessageBox::NoIcon}}) {
            // Starts with an icon that neither case expects, so a box that never came up fails the
            // comparison instead of passing by chance.
            QMessageBox::Icon icon = QMessageBox::Critical;
            QImage picture;
            WhenShown<QMessageBox>(this, [&](QMessageBox* box) {
                icon = box->icon();
                picture = box->iconPixmap().toImage();
                box->accept();
            });
            if (c.failure) {
                platform.ShowFailure(QStringLiteral("walk.rsf\nファイルが見つかりません..."));
            } else {
                platform.ShowMessage(QStringLiteral("完成！ walk_QW7.rsfというファイル名で保存しました..."));
            }
            QCOMPARE(icon, c.icon);
            const QImage programIcon = QApplication::windowIcon().pixmap(48, 48).toImage();
            // Checks both directions: a message must show exactly the program's picture, and a
            // failure must show none or a different one. The two images are compared at the same
            // 48 by 48 size, pixel by pixel.
            QCOMPARE(!picture.isNull() && picture == programIcon, !c.failure);
        }

        // Once the main window exists every box belongs to it, whichever
        // window happens to be active.
        QWidget main;
        // The parent is never shown or activated here, so the box can have it as parent only
        // through SetDialogParent.
        platform.SetDialogParent(&main);
        QWidget* parent = nullptr;
        WhenShown<QMessageBox>(this, [&](QMessageBox* box) {
            parent = box->parentWidget();
            box->accept();
        });
        platform.ShowMessage(QStringLiteral("rsfファイルでないようです..."));
        QCOMPARE(parent, &main);
    }

    // The splash first, the main window only after it has closed; the
    // application's dialogs answer the core meanwhile; About is modal.
    void startUpOrder() {
        {
            // The App lives in a block of its own, so it and its windows are gone before the test
            // function ends.
            App app;
            // The icon is drawn from its picture: opaque in the middle.
            const QImage icon = QApplication::windowIcon().pixmap(48, 48).toImage();
            QCOMPARE(icon.size(), QSize(48, 48));
            // The middle must be fully opaque and the corner fully transparent: an icon that
            // failed to draw would miss the first, one painted on a solid background the second.
            QCOMPARE(icon.pixelColor(24, 24).alpha(), 255);
            QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
            QVERIFY(app.MainWindow() == nullptr);
            bool splashFirst = false;
            // Event_Open does not return before the splash has closed, so the look at the splash
            // is queued beforehand and runs 300 ms into it. At that moment the main window must
            // not exist at all, not just be hidden.
            QTimer::singleShot(300, &app, [&] {
                Window2* splash = VisibleWindow2();
                splashFirst = splash != nullptr && splash->mWelcome && app.MainWindow() == nullptr;
            });
            app.Event_Open();
            QVERIFY(splashFirst);
            QVERIFY(VisibleWindow2() == nullptr);
            QVERIFY(app.MainWindow() != nullptr);
            QVERIFY(app.MainWindow()->isVisible());
            // The main window must carry the application's own menu bar, so that the actions
            // triggered through app.MenuBar() are the ones the user sees.
            QCOMPARE(app.MainWindow()->menuBar(), static_cast<QMenuBar*>(app.MenuBar()));
            QCOMPARE(app.MainWindow()->Panel().ConvKind(), 0);

            bool aboutShown = false;
            // The About window is modal and blocks the trigger below, so this queued step has to
            // both inspect it and close it; without the click the trigger would not return. The
            // same class served as the splash, hence the checks that mWelcome is unset and the
            // timer idle.
            QTimer::singleShot(100, &app, [&] {
                Window2* about = VisibleWindow2();
                aboutShown = about != nullptr && !about->mWelcome && about->isModal() &&
                             !about->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive();
                if (about != nullptr) QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(200, 150));
            });
            app.MenuBar()->AboutServoloom->trigger();
            QVERIFY(aboutShown);
            QVERIFY(VisibleWindow2() == nullptr);
        }
    }

    // Help and version are printed without a display, as on a server or in
    // a package build.
    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("start");
        // Includes the line end, so nothing may follow the version on its line: a suffix after the
        // number would fail the comparison.
        const QString version = QStringLiteral("servoloom %1\n").arg(QString::fromUtf8(build::kVersion));
        QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("Usage: ");
        QTest::newRow("-h") << QStringLiteral("-h") << QStringLiteral("Usage: ");
        QTest::newRow("--help-all") << QStringLiteral("--help-all") << QStringLiteral("Usage: ");
        QTest::newRow("--version") << QStringLiteral("--version") << version;
        QTest::newRow("-v") << QStringLiteral("-v") << version;
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QString, option);
        QFETCH(QString, start);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these variables gone the program can find no display through them, and a platform
        // chosen for the test run itself, such as offscreen, is not passed on to hide a need for
        // one.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(SERVOLOOM_PROGRAM), {option});
        // False as well when the program could not be started, so a wrong path fails here and not
        // at the output checks.
        QVERIFY(program.waitForFinished(20000));
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        // A crash is told apart from a plain error code, and the program's error output is given
        // as the reason.
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, program.readAllStandardError().constData());
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(output.startsWith(start), qPrintable(output));
        // The rows for the version expect other text, so the option for the language is looked for
        // just where the usage is printed.
        if (start.startsWith(QLatin1String("Usage"))) QVERIFY(output.contains(QStringLiteral("--lang <code>")));
    }
};

// Supplies main with a QApplication, which the widgets need. As the class with Q_OBJECT is
// declared in this source file and not in a header, its generated code has to be included after
// it.
QTEST_MAIN(AppShellTest)
#include "app_shell_test.moc"
