// A kind added after the built-in seven, as a new kind's row does it: the
// window gives it a button of its own below the others, shows its caption,
// applies its panel state when it is chosen and leaves every other control
// as it was. Its own program, since the row is added before any window
// exists.

#include "UiFakes.h"

#include "kinds/Kinds.h"
#include "ui/Window1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QSet>
#include <QTest>

using namespace servoloom;
using namespace servoloom::fakes;

namespace {

constexpr int kExtra = 7;
constexpr const char* kExtraCaptionId = "ValuesOfEveryMotor";

// Kind 6's row with every motor switched on, no folder runs and the MOVE
// style shown: a panel state unlike any built-in kind's.
KindRow ExtraRow() {
    KindRow row = Kinds()[6];
    row.kind = static_cast<ConvType>(kExtra);
    row.number = kExtra;
    row.cliWord = "values-all";
    row.captionId = kExtraCaptionId;
    row.panel.preset = 11;
    row.panel.folderButton = Setting::Off;
    row.panel.moveGroupShown = Setting::On;
    return row;
}

struct Look {
    QString text;
    bool checked = false;
    bool enabled = false;
    bool visible = false;
    bool operator==(const Look&) const = default;
};

QString TextOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return {};
}

// Every named control of the window as the user sees it.
QMap<QString, Look> LookOf(Window1& window) {
    QMap<QString, Look> looks;
    for (QWidget* w : window.Content()->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        auto* button = qobject_cast<QAbstractButton*>(w);
        looks.insert(w->objectName(), Look{TextOf(w), button != nullptr && button->isChecked(), w->isEnabled(),
                                           w->isVisible()});
    }
    return looks;
}

QRect InContent(Window1& window, QWidget* w) {
    return QRect(w->mapTo(window.Content(), QPoint(0, 0)), w->size());
}

}  // namespace

class ExtraKindTest : public QObject {
    Q_OBJECT

    struct Fixture {
        Fixture() : window(choosers, messages, clipboard) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QWidget* Get(const QString& name) { return window.findChild<QWidget*>(name); }
        ScriptedChoosers choosers;
        MemoryClipboard clipboard;
        RecordingMessages messages;
        Window1 window;
    };

private slots:
    void initTestCase() {
        QCOMPARE(static_cast<int>(Kinds().size()), kExtra);
        RegisterKind(ExtraRow());
    }

    // Its button sits below TypeRB6 in the same group, with the row's
    // caption id as caption (it has no wording yet) and no help tag; the
    // settings and the buttons below move down, and the motor switches keep
    // their numbers.
    void theNewKindHasAButtonBelowTheOthers() {
        Fixture f;
        auto* extra = f.window.findChild<QRadioButton*>(QStringLiteral("TypeRB7"));
        QVERIFY(extra != nullptr);
        QCOMPARE(extra->text(), QLatin1String(kExtraCaptionId));
        QVERIFY(extra->toolTip().isEmpty());
        QVERIFY(!extra->isChecked());
        QCOMPARE(InContent(f.window, extra), QRect(17, 202, 300, 20));
        QVERIFY(extra->group() != nullptr);
        QCOMPARE(extra->group(), f.window.findChild<QRadioButton*>(QStringLiteral("TypeRB0"))->group());
        QCOMPARE(extra->group()->id(extra), kExtra);
        QCOMPARE(f.Get(QStringLiteral("TypeRB6"))->nextInFocusChain(), extra);

        for (int i = 0; i < 24; ++i) {
            QCOMPARE(qobject_cast<QAbstractButton*>(f.Get(QStringLiteral("rcb%1").arg(i)))->text(), QString::number(i));
        }
        // The seven keep their places; what was below them is a row lower.
        QCOMPARE(InContent(f.window, f.Get(QStringLiteral("TypeRB6"))), QRect(17, 177, 300, 20));
        QCOMPARE(f.window.Content()->height(), 525);
        struct Place {
            const char* name;
            QRect rect;
        };
        for (const Place& p : {Place{"ConvSetGB", {10, 233, 340, 220}}, Place{"StaticText3", {21, 245, 100, 20}},
                               Place{"DelayEF", {134, 422, 40, 22}}, Place{"ProgressBar1", {20, 463, 321, 20}},
                               Place{"ClipConvPB", {20, 491, 100, 20}}, Place{"FileConvPB", {132, 491, 100, 20}},
                               Place{"FolderConvPB", {242, 491, 100, 20}}, Place{"Separator1", {360, 10, 7, 505}},
                               Place{"MotorCV", {375, 10, 280, 480}}, Place{"rcb0", {584, 356, 40, 20}}}) {
            QCOMPARE(InContent(f.window, f.Get(QLatin1String(p.name))), p.rect);
        }
        // Nothing overlaps the new button, and everything is inside the window.
        const QRect content(QPoint(0, 0), f.window.Content()->size());
        for (QWidget* w : f.window.Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->objectName().isEmpty()) continue;
            QVERIFY2(content.contains(InContent(f.window, w)), qPrintable(w->objectName()));
            if (w != extra) QVERIFY2(!w->geometry().intersects(extra->geometry()), qPrintable(w->objectName()));
        }
    }

    // From kind 6, choosing it changes what its panel state says (every
    // switch on, no folder runs, the MOVE style shown) and nothing else.
    void choosingItAppliesItsPanelAndNothingElse() {
        Fixture f;
        // On the round button: the new kind's caption is short.
        QTest::mouseClick(f.Get(QStringLiteral("TypeRB6")), Qt::LeftButton, {}, QPoint(8, 10));
        const QMap<QString, Look> before = LookOf(f.window);
        QTest::mouseClick(f.Get(QStringLiteral("TypeRB7")), Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(f.window.Panel().ConvKind(), kExtra);
        const QMap<QString, Look> after = LookOf(f.window);
        QCOMPARE(after.keys(), before.keys());

        QSet<QString> expectedChanges{QStringLiteral("TypeRB6"), QStringLiteral("TypeRB7"),
                                      QStringLiteral("FolderConvPB"), QStringLiteral("MoveGroupType")};
        QVERIFY(!after[QStringLiteral("TypeRB6")].checked);
        QVERIFY(after[QStringLiteral("TypeRB7")].checked);
        QVERIFY(!after[QStringLiteral("FolderConvPB")].enabled);
        QVERIFY(after[QStringLiteral("MoveGroupType")].visible);
        for (int i = 0; i < 24; ++i) {
            const QString name = QStringLiteral("rcb%1").arg(i);
            QVERIFY2(after[name].checked, qPrintable(name));
            if (!before[name].checked) expectedChanges.insert(name);
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const bool changed = !(it.value() == before[it.key()]);
            QVERIFY2(changed == expectedChanges.contains(it.key()), qPrintable(it.key()));
        }
        // The drivers read the switches the kind set.
        const ConvOptions options = f.window.Drivers().ReadOptions();
        for (const bool on : options.mDir) QVERIFY(on);
    }
};

QTEST_MAIN(ExtraKindTest)
#include "extra_kind_test.moc"
