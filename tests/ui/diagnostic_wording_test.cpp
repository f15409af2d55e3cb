// The window words every diagnostic code from the core's one table,
// translated: Japanese as the window has always shown it (the texts of the
// original program included), English as the English window had it.

#include "core/DiagnosticText.h"
#include "ui/Language.h"
#include "ui/ReportText.h"
#include "ui/motion/MotionMessages.h"

#include <QTest>

#include <set>

using namespace servoloom;

namespace {

Diagnostic Make(DiagCode code, std::string detail = {}, int line = 0) {
    Diagnostic d = MakeDiagnostic(code);
    d.detail = std::move(detail);
    d.line = line;
    return d;
}

// One expected row: a diagnostic and the exact text it must give in each language. Texts are
// compared whole, so punctuation, full-width brackets and the trailing dots count too.
struct Wording {
    Diagnostic diagnostic;
    QString ja;
    QString en;
};

std::vector<Wording> Wordings() {
    // Some details carry two values parted by a slash: "2/6" becomes 2 values and 6 channels, and
    // "max-speed/2" the key and the line where it first stood. Where the detail is a path, as in
    // "/w/walk.RSF", the text shows only walk.RSF.
    return {
        {Make(DiagCode::NotRoboScript), QStringLiteral("roboScriptのファイルでないかもしれません...."),
         QStringLiteral("This does not look like a roboScript file.")},
        {Make(DiagCode::NotProgramSimulator), QStringLiteral("プログラミング・シミュレータのファイルでないかもしれません...."),
         QStringLiteral("This does not look like a Programming Simulator file.")},
        {Make(DiagCode::NotScript), QStringLiteral("rsfファイルでないようです..."),
         QStringLiteral("This does not look like a roboScript or Programming Simulator file.")},
        {Make(DiagCode::EmptyText), QStringLiteral("変換する内容がありません..."), QStringLiteral("There is nothing to convert.")},
        {Make(DiagCode::CannotRead, "Permission denied"), QStringLiteral("ファイルを読めませんでした（Permission denied）..."),
         QStringLiteral("Could not read the file (Permission denied).")},
        {Make(DiagCode::NotRegularFile), QStringLiteral("普通のファイルではないので読みません..."),
         QStringLiteral("Not read: this is not an ordinary file.")},
        {Make(DiagCode::InputTooLarge, "1024"), QStringLiteral("ファイルが大きすぎます（上限 1024 バイト）..."),
         QStringLiteral("The file is too large (the limit is 1024 bytes).")},
        {Make(DiagCode::OutOfMemory), QStringLiteral("メモリが足りませんでした..."), QStringLiteral("There was not enough memory.")},
        {Make(DiagCode::NoSuchInput), QStringLiteral("ファイルが見つかりません..."), QStringLiteral("The file does not exist.")},
        {Make(DiagCode::NotSimRobotName), QStringLiteral("名前に「.srm」が含まれないので、SimROBOTファイルとして読めません..."),
         QStringLiteral("Not read as a SimROBOT file: its name does not contain \".srm\".")},
        {Make(DiagCode::EmptyClipboard), QStringLiteral("クリップボードにテキストがありません..."),
         QStringLiteral("There is no text on the clipboard.")},
        {Make(DiagCode::CannotWrite, "Disk full"), QStringLiteral("保存できませんでした（Disk full）..."),
         QStringLiteral("Could not save the result (Disk full).")},
        {Make(DiagCode::TargetIsInput, "/w/walk_QW7.rsf"),
         QStringLiteral("保存先が変換するファイルのwalk_QW7.rsfなので、上書きしません..."),
         QStringLiteral("Not saved: the result would replace walk_QW7.rsf, which is being converted.")},
        {Make(DiagCode::OutputCollision, "/w/walk.RSF"), QStringLiteral("walk.RSFの変換結果と同じ名前になるので、変換しません..."),
         QStringLiteral("Not converted: the result would have the same name as that of walk.RSF.")},
        {Make(DiagCode::TargetNotRegularFile), QStringLiteral("保存先が普通のファイルではないので、置き換えません..."),
         QStringLiteral("Not saved: the existing file of that name is not an ordinary file.")},
        {Make(DiagCode::TargetReadOnly), QStringLiteral("保存先が書き込み禁止なので、置き換えません..."),
         QStringLiteral("Not saved: the existing file of that name is write-protected.")},
        {Make(DiagCode::NoTarget), QStringLiteral("保存先がありません..."), QStringLiteral("There is nowhere to save the result.")},
        {Make(DiagCode::FolderUnreadable, "Permission denied"), QStringLiteral("フォルダを読めませんでした（Permission denied）..."),
         QStringLiteral("Could not read the folder (Permission denied).")},
        {Make(DiagCode::FolderEmpty), QStringLiteral("名前に「.rsf」を含むファイルがフォルダにありません..."),
         QStringLiteral("The folder holds no file whose name contains \".rsf\".")},
        {Make(DiagCode::FolderNotForKind), QStringLiteral("この変換の種類ではフォルダを変換できません..."),
         QStringLiteral("This kind of conversion does not take a folder.")},
        {Make(DiagCode::EarlierOutput), QStringLiteral("以前の変換で書き出したファイルなので、変換しません..."),
         QStringLiteral("Passed over: an earlier result of this conversion.")},
        {Make(DiagCode::Cancelled), QStringLiteral("中止したので変換していません..."),
         QStringLiteral("Not converted: the run was cancelled.")},
        {Make(DiagCode::SpeedFromVariable, "S", 3),
         QStringLiteral("3行目: 変数で指定したSPEED（S）は0（いちばん遅い速さ）として読みました..."),
         QStringLiteral("line 3: SPEED given by a variable (S) is read as 0, the slowest speed.")},
        {Make(DiagCode::SpeedFromVariable), QStringLiteral("変数で指定したSPEEDは0（いちばん遅い速さ）として読みました..."),
         QStringLiteral("SPEED given by a variable is read as 0, the slowest speed.")},
        {Make(DiagCode::MoveValueCount, "2/6", 4),
         QStringLiteral("4行目: MOVEの値が2個あります（チャンネルは6個）。後ろのチャンネルがずれているかもしれません..."),
         QStringLiteral("line 4: MOVE row with 2 values where it has 6 channels: every later channel may be shifted.")},
        {Make(DiagCode::MoveValueCount),
         QStringLiteral("MOVEの値の数がチャンネルの数と違います。後ろのチャンネルがずれているかもしれません..."),
         QStringLiteral("A MOVE row has another number of values than channels: every later channel may be shifted.")},
        {Make(DiagCode::ControlFlowIgnored, "GOSUB", 5),
         QStringLiteral("5行目: GOSUB: GOSUB、RETURN、FOR、ラベルはたどらず、書いてある順に読みました..."),
         QStringLiteral("line 5: GOSUB: GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order.")},
        {Make(DiagCode::ControlFlowIgnored), QStringLiteral("GOSUB、RETURN、FOR、ラベルはたどらず、書いてある順に読みました..."),
         QStringLiteral("GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order.")},
        {Make(DiagCode::DelayBelowOneFrame, "1", 6), QStringLiteral("6行目: DELAY 1 は1フレームより短いので消えます..."),
         QStringLiteral("line 6: DELAY 1 is shorter than one frame and vanishes.")},
        {Make(DiagCode::DelayBelowOneFrame), QStringLiteral("1フレームより短いDELAYは消えます..."),
         QStringLiteral("A DELAY shorter than one frame vanishes.")},
        {Make(DiagCode::SpeedAboveFifteen, "20", 7), QStringLiteral("7行目: SPEED 20 は15を超えています..."),
         QStringLiteral("line 7: SPEED 20 is above 15.")},
        {Make(DiagCode::SpeedAboveFifteen), QStringLiteral("15を超えるSPEEDがあります..."), QStringLiteral("A SPEED is above 15.")},
        {Make(DiagCode::NameNotALabel, "1walk/motion1walk"),
         QStringLiteral("ファイル名から作ったラベル「1walk」はroboBASICのラベルになりません（先頭は英字、続きは英字・数字・_）。「motion1walk」として書きます。"),
         QStringLiteral("The file name makes the roboBASIC label \"1walk\", which is no valid label (a letter, then letters, "
                        "digits and _): it is written as \"motion1walk\".")},
        {Make(DiagCode::NameNotALabel),
         QStringLiteral("ファイル名がroboBASICのラベルになりません（先頭は英字、続きは英字・数字・_）..."),
         QStringLiteral("The file name makes no valid roboBASIC label (a letter, then letters, digits and _).")},
        {Make(DiagCode::StatementNotPlaced, "IF", 8), QStringLiteral("8行目: 「IF」はモーションに含まれないので飛ばしました..."),
         QStringLiteral("line 8: \"IF\" is not part of the motion: it is skipped.")},
        {Make(DiagCode::StatementNotPlaced), QStringLiteral("モーションに含まれない命令を飛ばしました..."),
         QStringLiteral("A statement that is not part of the motion is skipped.")},
        {Make(DiagCode::NotAMotion), QStringLiteral("モーションではありません。スクリプト・roboBASIC・.srmの文がひとつもありません..."),
         QStringLiteral("Not a motion: there is no script, roboBASIC or .srm statement in it.")},
        {Make(DiagCode::ProfileLineMalformed, "range.LKnee"), QStringLiteral("プロファイルの行（range.LKnee）を読めないので無視しました..."),
         QStringLiteral("Profile line not understood (range.LKnee): it is ignored.")},
        {Make(DiagCode::ProfileKeyUnknown, "colour"), QStringLiteral("プロファイルの知らない項目「colour」を無視しました..."),
         QStringLiteral("Unknown profile key \"colour\": it is ignored.")},
        {Make(DiagCode::ProfileKeyRepeated, "max-speed/2"),
         QStringLiteral("プロファイルの項目「max-speed」が2行目にもあるので、後の値を使いました..."),
         QStringLiteral("Profile key \"max-speed\" is given again (first on line 2): the later value is used.")},
    };
}

}  // namespace

// Each slot builds its own LanguageSwitcher and applies a language before it asks for any text, so
// no test relies on the language another one left behind or on the order they run in.
class DiagnosticWordingTest : public QObject {
    Q_OBJECT

private slots:
    // The column name must be the same as the variable in QFETCH below. A third language would
    // need its own field in Wording as well, since the test compares every value other than "ja"
    // with the English text.
    void everyCodeInBothLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("ja") << QStringLiteral("ja");
        QTest::newRow("en") << QStringLiteral("en");
    }
    void everyCodeInBothLanguages() {
        QFETCH(QString, language);
        LanguageSwitcher switcher;
        // Must come before the first text is asked for: ReportText::Line and
        // MotionMessages::Describe are handed only the diagnostic, not a language.
        switcher.Apply(language);
        // A set and not a counter, because codes with two rows, such as MoveValueCount, must count
        // once.
        std::set<DiagCode> covered;
        for (const Wording& w : Wordings()) {
            const QString expected = language == QLatin1String("ja") ? w.ja : w.en;
            // QCOMPARE leaves the function at the first mismatch, so one wrong text hides the rows
            // after it for this language; the other language still runs as its own data row.
            QCOMPARE(ReportText::Line(w.diagnostic), expected);
            // The motion view says the same.
            QCOMPARE(MotionMessages::Describe(w.diagnostic), expected);
            covered.insert(w.diagnostic.code);
        }
        // The loop can check only the codes that have a row, so this catches the ones left out.
        // When a code is added to the core's table, covered is one short and the test fails until
        // Wordings() gets a row for it.
        QCOMPARE(covered.size(), DiagnosticWordings().size());
    }

    // A failure names its input, then its reason; a completion lists the
    // warnings under a note, each after its line.
    void reportsFrameTheWording() {
        LanguageSwitcher switcher;
        switcher.Apply(QStringLiteral("ja"));
        JobItem item;
        item.input = "/w/bow.rsf";
        item.diagnostics = {Make(DiagCode::NotRoboScript)};
        QCOMPARE(ReportText::Failure(item), QStringLiteral("bow.rsf\nroboScriptのファイルでないかもしれません...."));
        QCOMPARE(ReportText::Completion("/w/walk_QW7.rsf", {Make(DiagCode::SpeedAboveFifteen, "20", 7)}),
                 QStringLiteral("完成！ walk_QW7.rsfというファイル名で保存しました...\n\n次の点に注意してください:\n"
                                "7行目: SPEED 20 は15を超えています..."));
    }

    // Names and lines quoted from files may hold control characters: every
    // report shows them as \xHH, so they cannot forge a line of the message.
    void reportsShowControlCharactersVisibly() {
        LanguageSwitcher switcher;
        switcher.Apply(QStringLiteral("en"));
        // Holds ESC, BEL, CR and LF. A hex escape in C++ swallows every hex digit that follows it,
        // so the character after each one here must not be 0-9 or a-f.
        const std::string crafted = "/w/a\x1B]0;x\x07\r\nb.rsf";
        // The doubled backslashes make this plain visible text: the single byte 0x1B turns into
        // the four characters \x1B, and CR LF into \x0D\x0A.
        const QString shown = QStringLiteral("a\\x1B]0;x\\x07\\x0D\\x0Ab.rsf");
        JobItem failed;
        failed.input = crafted;
        failed.diagnostics = {Make(DiagCode::NotRoboScript)};
        JobReport folder;
        folder.items = {failed};
        // The report is filled in by hand and no job runs, so the count has to be kept in step
        // with the one failed item.
        folder.failed = 1;
        JobReport unreadable;
        // Spelled out because Make has no parameter for the path. Path and detail both carry
        // control characters, and both must come out escaped.
        unreadable.runDiagnostics = {Diagnostic{DiagCode::FolderUnreadable, Severity::Error, crafted, 0, "denied\x1B[2J"}};
        struct Case {
            const char* name;
            QString text;
            QString expected;
        };
        // section counts lines from 0, so 0, 0 is the first line of the completion and 3, 3 the
        // fourth of the summary; a new line near the top of the summary would shift that index. A
        // raw line feed in the name would cut the picked line short and fail the comparison.
        const Case cases[] = {
            {"name", ReportText::NameOf(crafted), shown},
            {"failure", ReportText::Failure(failed), shown + QStringLiteral("\nThis does not look like a roboScript file.")},
            {"completion", ReportText::Completion(crafted).section(u'\n', 0, 0),
             QStringLiteral("Done! Saved as %1.").arg(shown)},
            {"summary", ReportText::FolderSummary(folder).section(u'\n', 3, 3),
             QStringLiteral("  %1: This does not look like a roboScript file.").arg(shown)},
            {"run failure", ReportText::RunFailure(unreadable),
             shown + QStringLiteral("\nCould not read the folder (denied\\x1B[2J).")},
        };
        for (const Case& c : cases) {
            QVERIFY2(c.text == c.expected, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), c.text)));
            for (const QChar ch : c.text) {
                // Line feeds pass because the reports use them between their own lines; one that
                // leaked from a name is caught by the exact comparison above. DEL, 0x7F, is tested
                // apart as it lies outside the range below 0x20.
                QVERIFY2(ch == u'\n' || (ch.unicode() >= 0x20 && ch.unicode() != 0x7F), c.name);
            }
        }
        // A statement quoted from a file's line.
        const QString line = ReportText::Line(Make(DiagCode::StatementNotPlaced, "MOTOR\x1B[31m", 4));
        // Both halves are needed: finding the escaped form does not rule out a raw ESC elsewhere
        // in the line.
        QVERIFY2(line.contains(QStringLiteral("MOTOR\\x1B[31m")) && !line.contains(QChar(0x1B)), qPrintable(line));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it; without that the program does not link.
QTEST_MAIN(DiagnosticWordingTest)
#include "diagnostic_wording_test.moc"
