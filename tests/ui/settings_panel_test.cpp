// The settings panel's rules on plain control states: the designed and the
// opening state, each kind's panel, the presets and the pop-up, and the
// check box handlers firing on changes made by code.

#include "PanelExpect.h"

#include "ui/SettingsPanel.h"

#include <QTest>

#include <optional>
#include <vector>

using namespace servoloom;
using namespace servoloom::expect;
using P = PanelControl;

namespace {

// A panel as the window leaves it after opening: DelayCB_Open, then kind 0.
SettingsPanel Opened() {
    SettingsPanel panel;
    panel.DelayCB_Open();
    panel.Event_Open();
    return panel;
}

struct KindRow {
    bool groupEnabled;
    bool speedBoxVisible;
    const char* speedText;
    bool clip;
    bool file;
    bool folder;
    bool motorBoxVisible;
    bool motorAreaEnabled;
    const char* motorText;
    const char* note0;
    const char* note1;
    bool presetMenuEnabled;
    bool moveGroupVisible;
    const Pattern* switches;
};

// Each kind chosen right after opening (kind 0): where a kind leaves a
// control alone, kind 0's state stays.
const KindRow kKinds[7] = {
    {true, false, kSpeedAlways, false, true, true, false, false, kInvert, kInvert0, kInvert1, false, false, &kPreset0},
    {true, false, kSpeedAlways, false, true, true, false, false, kInvert, kInvert0, kInvert1, false, false, &kPreset0},
    {true, false, kSpeedAlways, false, true, true, false, true, kDir, kDir0, kDir1, true, true, &kPreset10},
    {false, false, kSpeedAlways, true, false, false, false, false, kInvert, kInvert0, kInvert1, false, false, &kPreset0},
    {false, false, kSpeedAlways, false, true, false, false, false, kInvert, kInvert0, kInvert1, false, false, &kPreset0},
    {false, false, kSpeedAlways, false, true, false, false, false, kInvert, kInvert0, kInvert1, false, false, &kPreset0},
    {true, true, kSpeedAlways, false, true, true, true, true, kInvert, kInvert0, kInvert1, false, false, &kPreset0},
};

// Each kind chosen after kind 2, whose texts, pop-ups and switches differ
// most from the opening state. The kinds without options (3, 4, 5) show no
// option of kind 2: their greyed panel is the same whatever came before.
const KindRow kKindsAfterTwo[7] = {
    kKinds[0], kKinds[1], kKinds[2], kKinds[3], kKinds[4], kKinds[5], kKinds[6],
};

void CheckKind(const SettingsPanel& panel, int kind, const KindRow* table = kKinds) {
    const KindRow& row = table[kind];
    QCOMPARE(panel.ConvKind(), kind);
    QCOMPARE(panel.State(P::ConvSetGB).enabled, row.groupEnabled);
    QCOMPARE(panel.State(P::SpeedCB).visible, row.speedBoxVisible);
    QVERIFY(panel.IsOn(P::SpeedCB));
    QCOMPARE(Text(panel, P::SpeedST), QString::fromUtf8(row.speedText));
    QCOMPARE(panel.State(P::ClipConvPB).enabled, row.clip);
    QCOMPARE(panel.State(P::FileConvPB).enabled, row.file);
    QCOMPARE(panel.State(P::FolderConvPB).enabled, row.folder);
    QCOMPARE(panel.State(P::MotorCB).visible, row.motorBoxVisible);
    QVERIFY(panel.IsOn(P::MotorCB));
    QCOMPARE(panel.State(P::MotorCV).enabled, row.motorAreaEnabled);
    QCOMPARE(Text(panel, P::MotorST), QString::fromUtf8(row.motorText));
    QCOMPARE(Text(panel, P::MotorDC0), QString::fromUtf8(row.note0));
    QCOMPARE(Text(panel, P::MotorDC1), QString::fromUtf8(row.note1));
    QCOMPARE(panel.State(P::MotorPM).enabled, row.presetMenuEnabled);
    QCOMPARE(panel.State(P::MoveGroupType).visible, row.moveGroupVisible);
    QCOMPARE(Show(SwitchesOf(panel)), Show(*row.switches));
    // Step 2 runs for every kind, and nothing here touches DELAY/WAIT.
    for (P c : {P::SpeedST, P::SpeedMX, P::SpeedEF, P::SpeedAS}) QVERIFY(panel.State(c).enabled);
    QVERIFY(!panel.IsOn(P::DelayCB));
    for (int i = 0; i < 24; ++i) QCOMPARE(panel.IsUsable(Rcb(i)), row.motorAreaEnabled);
}

}  // namespace

class SettingsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void designedStateBeforeAnyHandler() {
        const SettingsPanel panel;
        QCOMPARE(panel.ConvKind(), 0);
        QVERIFY(panel.IsOn(P::TypeRB0));
        for (int i = 1; i < 7; ++i) QVERIFY(!panel.IsOn(TypeRB(i)));
        QVERIFY(panel.IsOn(P::SpeedCB));
        QVERIFY(panel.IsOn(P::MotorCB));
        QVERIFY(panel.IsOn(P::DelayCB));
        QCOMPARE(panel.State(P::MotorPM).value, -1);
        QCOMPARE(panel.State(P::MoveGroupType).value, 0);
        QVERIFY(!panel.State(P::MoveGroupType).visible);
        QCOMPARE(Text(panel, P::SpeedEF), QStringLiteral("20"));
        QCOMPARE(Text(panel, P::DelayEF), QStringLiteral("1.7"));
        QCOMPARE(Text(panel, P::SpeedST), QString::fromUtf8(kSpeedDesigned));
        QCOMPARE(Text(panel, P::DelayST), QStringLiteral("DELAY/WAIT値の変換を行う"));
        QCOMPARE(Text(panel, P::SpeedMX), QStringLiteral("最大速度："));
        QCOMPARE(Text(panel, P::SpeedAS), QStringLiteral("度／秒"));
        QCOMPARE(Text(panel, P::DelayBY), QStringLiteral("倍する"));
        for (int i = 0; i < 24; ++i) QCOMPARE(Text(panel, Rcb(i)), QString::number(i));
        for (int c = 0; c < panel.ControlCount(); ++c) {
            const auto control = static_cast<P>(c);
            QCOMPARE(panel.State(control).enabled, true);
            QCOMPARE(panel.State(control).visible, control != P::MoveGroupType);
        }
    }

    // Right after start: kind 0, the group enabled, no SPEED or MOVE check
    // box, preset 0 not changeable, DELAY/WAIT off and its fields disabled
    // (its caption stays usable with its check box), the clip button
    // disabled.
    void openingState() {
        const SettingsPanel panel = Opened();
        CheckKind(panel, 0);
        QVERIFY(!panel.IsOn(P::DelayCB));
        QVERIFY(panel.State(P::DelayCB).enabled);
        for (P c : {P::DelayEF, P::DelayBY}) QVERIFY(!panel.State(c).enabled);
        QVERIFY(panel.State(P::DelayST).enabled);
        QVERIFY(!panel.IsUsable(P::MotorPM));
    }

    void eachKindAfterOpening_data() {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < 7; ++kind) QTest::addRow("kind %d", kind) << kind;
    }
    void eachKindAfterOpening() {
        QFETCH(int, kind);
        SettingsPanel panel = Opened();
        panel.ChooseType(kind);
        QVERIFY(panel.IsOn(TypeRB(kind)));
        for (int other = 0; other < 7; ++other) QCOMPARE(panel.IsOn(TypeRB(other)), other == kind);
        CheckKind(panel, kind);
    }

    void eachKindAfterKindTwo_data() { eachKindAfterOpening_data(); }
    void eachKindAfterKindTwo() {
        QFETCH(int, kind);
        SettingsPanel panel = Opened();
        panel.ChooseType(2);
        panel.ChooseType(kind);
        CheckKind(panel, kind, kKindsAfterTwo);
    }

    void presets_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("0") << 0 << Show(kPreset0);
        QTest::newRow("1 equals 0") << 1 << Show(kPreset0);
        QTest::newRow("10 complements 0") << 10 << Show(kPreset10);
        QTest::newRow("11 all on") << 11 << Show(kPreset11);
    }
    void presets() {
        QFETCH(int, preset);
        QFETCH(QString, pattern);
        SettingsPanel panel;
        panel.SetMotorSet(11);
        panel.SetMotorSet(10);  // a pattern that differs from every other one somewhere
        panel.SetMotorSet(preset);
        QCOMPARE(Show(SwitchesOf(panel)), pattern);
    }

    void unknownPresetChangesNothing() {
        SettingsPanel panel;
        panel.SetMotorSet(10);
        for (int preset : {-1, 2, 9, 12, 100}) {
            panel.SetMotorSet(preset);
            QCOMPARE(Show(SwitchesOf(panel)), Show(kPreset10));
        }
    }

    // The second entry turns every switch on and leaves no selection; the
    // first entry afterwards restores preset 10.
    void presetMenuActsAsCommands() {
        SettingsPanel panel = Opened();
        panel.ChooseType(2);
        panel.SetSelectedIndex(P::MotorPM, 1);
        QCOMPARE(Show(SwitchesOf(panel)), Show(kPreset11));
        QCOMPARE(panel.State(P::MotorPM).value, -1);
        panel.SetSelectedIndex(P::MotorPM, 0);
        QCOMPARE(Show(SwitchesOf(panel)), Show(kPreset10));
        QCOMPARE(panel.State(P::MotorPM).value, -1);
        // A change to no selection does nothing.
        panel.SetChecked(Rcb(3), false);
        panel.SetSelectedIndex(P::MotorPM, -1);
        panel.MotorPM_Change();
        QVERIFY(!panel.IsOn(Rcb(3)));
    }

    // The kinds without options after every other kind, after the user's
    // own changes there: the same greyed panel, with no check box, text or
    // MOVE style of the kind before. Kind 6's SpeedCB keeps its value for
    // kind 6's return, and kind 0 afterwards restores kind 0's panel.
    void kindsWithoutOptionsAfterEveryKind_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("kind");
        for (int before = 0; before < 7; ++before) {
            for (int kind = 3; kind <= 5; ++kind) QTest::addRow("%d then %d", before, kind) << before << kind;
        }
    }
    void kindsWithoutOptionsAfterEveryKind() {
        QFETCH(int, before);
        QFETCH(int, kind);
        SettingsPanel panel = Opened();
        const SettingsPanel fresh = Opened();
        panel.ChooseType(before);
        if (panel.IsUsable(Rcb(7))) panel.SetChecked(Rcb(7), !panel.IsOn(Rcb(7)));  // the user's own change
        if (panel.IsUsable(P::MoveGroupType)) panel.SetSelectedIndex(P::MoveGroupType, 1);
        panel.ChooseType(kind);
        CheckKind(panel, kind);
        QVERIFY(!panel.IsUsable(P::MoveGroupType));

        panel.ChooseType(0);
        for (int c = 0; c < panel.ControlCount(); ++c) {
            const auto control = static_cast<P>(c);
            if (control == P::MoveGroupType || control == TypeRB(before) || control == TypeRB(kind)) continue;
            QVERIFY2(panel.State(control) == fresh.State(control), qPrintable(QStringLiteral("control %1").arg(c)));
        }
    }

    void kindSixKeepsItsSpeedChoiceAcrossKindsWithoutOptions() {
        SettingsPanel panel = Opened();
        panel.ChooseType(6);
        panel.SetChecked(P::SpeedCB, false);
        panel.ChooseType(4);
        QVERIFY(!panel.State(P::SpeedCB).visible);
        panel.ChooseType(6);
        QVERIFY(panel.State(P::SpeedCB).visible);
        QVERIFY(!panel.IsOn(P::SpeedCB));
    }

    // Kind 6 after kind 0: the same switches, now changeable; both check
    // boxes visible.
    void kindSixAfterZeroMakesSwitchesChangeable() {
        SettingsPanel panel = Opened();
        QVERIFY(!panel.IsUsable(Rcb(1)));
        panel.ChooseType(6);
        QCOMPARE(Show(SwitchesOf(panel)), Show(kPreset0));
        QVERIFY(panel.IsUsable(Rcb(1)));
        QVERIFY(panel.State(P::SpeedCB).visible);
        QVERIFY(panel.State(P::MotorCB).visible);
        QVERIFY(!panel.IsUsable(P::MotorPM));
    }

    // The check boxes' handlers run on the user's changes.
    void checkBoxesSwitchTheirFields() {
        SettingsPanel panel = Opened();
        panel.ChooseType(6);
        panel.SetChecked(P::MotorCB, false);
        for (P c : {P::MotorDC0, P::MotorDC1, P::MotorCV}) QVERIFY(!panel.State(c).enabled);
        QVERIFY(!panel.IsUsable(Rcb(0)));
        QVERIFY(!panel.IsUsable(P::MotorPM));
        panel.SetChecked(P::SpeedCB, false);
        for (P c : {P::SpeedMX, P::SpeedEF, P::SpeedAS}) QVERIFY(!panel.State(c).enabled);
        QVERIFY(panel.State(P::SpeedCB).enabled);
        // The captions of the check boxes stay as usable as the boxes.
        for (P c : {P::SpeedST, P::MotorST, P::DelayST}) QVERIFY(panel.IsUsable(c));
        panel.SetChecked(P::DelayCB, true);
        for (P c : {P::DelayST, P::DelayEF, P::DelayBY}) QVERIFY(panel.State(c).enabled);
    }

    // ...and on changes made by code: kind 1 sets MotorCB on again, whose
    // handler re-enables the MOVE texts that only it disables.
    void handlersFireOnChangesFromCode() {
        SettingsPanel panel = Opened();
        panel.ChooseType(6);
        panel.SetChecked(P::MotorCB, false);
        panel.ChooseType(1);
        QVERIFY(panel.IsOn(P::MotorCB));
        for (P c : {P::MotorDC0, P::MotorDC1}) QVERIFY(panel.State(c).enabled);
        QVERIFY(!panel.State(P::MotorCV).enabled);  // kind 1's own setting comes after
        CheckKind(panel, 1);

        SettingsPanel created;
        created.DelayCB_Open();
        for (P c : {P::DelayEF, P::DelayBY}) QVERIFY(!created.State(c).enabled);
    }

    // "Hidden, then set on": the check box is already hidden when its
    // handler runs.
    void speedBoxIsHiddenBeforeItIsSetOn() {
        SettingsPanel panel = Opened();
        panel.ChooseType(6);
        panel.SetChecked(P::SpeedCB, false);
        std::vector<ControlState> seen;
        panel.SetListener([&](P c) {
            if (c == P::SpeedCB) seen.push_back(panel.State(c));
        });
        panel.ChooseType(0);
        QCOMPARE(static_cast<int>(seen.size()), 2);
        QVERIFY(!seen[0].visible && seen[0].value == 0);
        QVERIFY(!seen[1].visible && seen[1].value == 1);
    }

    // Back in kind 6 with SpeedCB still off from an earlier visit, the
    // speed fields follow the check box the user sees.
    void speedFieldsFollowTheBoxWhenKindSixReturns() {
        SettingsPanel panel = Opened();
        panel.ChooseType(6);
        panel.SetChecked(P::SpeedCB, false);
        panel.ChooseType(3);
        panel.ChooseType(6);
        QVERIFY(!panel.IsOn(P::SpeedCB));
        for (P c : {P::SpeedMX, P::SpeedEF, P::SpeedAS}) QVERIFY(!panel.State(c).enabled);
        panel.SetChecked(P::SpeedCB, true);
        for (P c : {P::SpeedST, P::SpeedMX, P::SpeedEF, P::SpeedAS}) QVERIFY(panel.State(c).enabled);
    }

    // Clicking the radio button already chosen keeps the user's switches.
    void choosingTheSelectedKindAgainChangesNothing() {
        SettingsPanel panel = Opened();
        panel.ChooseType(2);
        panel.SetChecked(Rcb(5), true);
        int notifications = 0;
        panel.SetListener([&](P) { ++notifications; });
        panel.ChooseType(2);
        panel.ChooseType(-1);
        panel.ChooseType(7);
        QCOMPARE(notifications, 0);
        QVERIFY(panel.IsOn(Rcb(5)));
        QCOMPARE(panel.ConvKind(), 2);
    }

    // Text fields take any text; nothing is checked or reformatted.
    void textFieldsKeepWhatIsTyped() {
        SettingsPanel panel = Opened();
        panel.SetText(P::SpeedEF, "");
        panel.SetText(P::DelayEF, "abc２");
        QCOMPARE(Text(panel, P::SpeedEF), QString());
        QCOMPARE(Text(panel, P::DelayEF), QStringLiteral("abc２"));
    }

    // A field whose text is not a number as a whole is marked; it is still
    // read leniently by the conversions.
    void fieldsKnowWhetherTheyHoldANumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("whole") << QStringLiteral("20") << true;
        QTest::newRow("fraction") << QStringLiteral("1.7") << true;
        QTest::newRow("leading point") << QStringLiteral(".5") << true;
        QTest::newRow("trailing point") << QStringLiteral("5.") << true;
        QTest::newRow("signed, blanks around") << QStringLiteral(" -2.5\t") << true;
        QTest::newRow("empty means the default") << QString() << true;
        QTest::newRow("decimal comma") << QStringLiteral("1,7") << false;
        QTest::newRow("word") << QStringLiteral("foo") << false;
        QTest::newRow("number then text") << QStringLiteral("12abc") << false;
        QTest::newRow("exponent") << QStringLiteral("1e3") << false;
        QTest::newRow("two points") << QStringLiteral("1.2.3") << false;
        QTest::newRow("sign alone") << QStringLiteral("-") << false;
        QTest::newRow("point alone") << QStringLiteral(".") << false;
        QTest::newRow("full-width digits") << QStringLiteral("２０") << false;
    }
    void fieldsKnowWhetherTheyHoldANumber() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        SettingsPanel panel = Opened();
        for (P field : {P::SpeedEF, P::DelayEF}) {
            panel.SetText(field, text.toStdString());
            QCOMPARE(panel.HoldsNumber(field), number);
        }
    }
};

QTEST_APPLESS_MAIN(SettingsPanelTest)
#include "settings_panel_test.moc"
