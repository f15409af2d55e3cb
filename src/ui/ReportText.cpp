#include "ui/ReportText.h"

#include "core/PathText.h"

#include <QStringList>

#include <filesystem>

namespace servoloom {

namespace {
QString Detail(const Diagnostic& d) { return QString::fromStdString(d.detail); }
}  // namespace

QString ReportText::NameOf(const std::string& inputOrPath) {
    if (inputOrPath.empty()) return QString();
    const std::string name = FileNameText(std::filesystem::path(inputOrPath));
    return QString::fromStdString(name.empty() ? inputOrPath : name);
}

QString ReportText::Reason(const Diagnostic& d) {
    switch (d.code) {
    case DiagCode::NotRoboScript:
        return tr("roboScriptのファイルでないかもしれません....");
    case DiagCode::NotProgramSimulator:
        return tr("プログラミング・シミュレータのファイルでないかもしれません....");
    case DiagCode::NotScript:
        return tr("rsfファイルでないようです...");
    case DiagCode::EmptyText:
        return tr("変換する内容がありません...");
    case DiagCode::CannotRead:
        return tr("ファイルを読めませんでした（%1）...").arg(Detail(d));
    case DiagCode::NotRegularFile:
        return tr("普通のファイルではないので読みません...");
    case DiagCode::InputTooLarge:
        return tr("ファイルが大きすぎます（上限 %1 バイト）...").arg(Detail(d));
    case DiagCode::OutOfMemory:
        return tr("メモリが足りませんでした...");
    case DiagCode::NoSuchInput:
        return tr("ファイルが見つかりません...");
    case DiagCode::NotSimRobotName:
        return tr("名前に「.srm」が含まれないので、SimROBOTファイルとして読めません...");
    case DiagCode::EmptyClipboard:
        return tr("クリップボードにテキストがありません...");
    case DiagCode::CannotWrite:
        return tr("保存できませんでした（%1）...").arg(Detail(d));
    case DiagCode::TargetIsInput:
        return tr("保存先が変換するファイルの%1なので、上書きしません...").arg(NameOf(d.detail));
    case DiagCode::OutputCollision:
        return tr("%1の変換結果と同じ名前になるので、変換しません...").arg(NameOf(d.detail));
    case DiagCode::TargetNotRegularFile:
        return tr("保存先が普通のファイルではないので、置き換えません...");
    case DiagCode::TargetReadOnly:
        return tr("保存先が書き込み禁止なので、置き換えません...");
    case DiagCode::NoTarget:
        return tr("保存先がありません...");
    case DiagCode::FolderUnreadable:
        return tr("フォルダを読めませんでした（%1）...").arg(Detail(d));
    case DiagCode::FolderEmpty:
        return tr("名前に「.rsf」を含むファイルがフォルダにありません...");
    case DiagCode::FolderNotForKind:
        return tr("この変換の種類ではフォルダを変換できません...");
    case DiagCode::Cancelled:
        return tr("中止したので変換していません...");
    case DiagCode::ProfileLineMalformed:
        return tr("プロファイルの行（%1）を読めないので無視しました...").arg(Detail(d));
    case DiagCode::ProfileKeyUnknown:
        return tr("プロファイルの知らない項目「%1」を無視しました...").arg(Detail(d));
    case DiagCode::ProfileKeyRepeated:  // the window reads the profile without reporting its lines
    case DiagCode::SpeedFromVariable:
    case DiagCode::MoveValueCount:
    case DiagCode::ControlFlowIgnored:
    case DiagCode::DelayBelowOneFrame:
    case DiagCode::SpeedAboveFifteen:
    case DiagCode::NameNotALabel:
    case DiagCode::StatementNotPlaced:
        break;
    }
    return tr("変換できませんでした...");
}

QString ReportText::Failure(const JobItem& item) {
    QStringList lines;
    const QString name = NameOf(item.input);
    if (!name.isEmpty()) lines << name;
    for (const Diagnostic& d : item.diagnostics) {
        if (d.severity == Severity::Error) lines << Reason(d);
    }
    if (lines.size() == (name.isEmpty() ? 0 : 1)) lines << tr("変換できませんでした...");
    return lines.join(QLatin1Char('\n'));
}

QString ReportText::RunFailure(const JobReport& report) {
    QStringList lines;
    for (const Diagnostic& d : report.runDiagnostics) {
        const QString name = NameOf(d.file);
        lines << (name.isEmpty() ? Reason(d) : name + QLatin1Char('\n') + Reason(d));
    }
    return lines.join(QLatin1Char('\n'));
}

QString ReportText::Completion(const std::filesystem::path& written, const std::vector<Diagnostic>& diagnostics) {
    QStringList lines;
    lines << tr("完成！ %1というファイル名で保存しました...").arg(QString::fromStdString(FileNameText(written)));
    QStringList warnings;
    for (const Diagnostic& d : diagnostics) {
        if (d.severity != Severity::Warning) continue;
        const QString text = Warning(d);
        if (text.isEmpty()) continue;
        warnings << (d.line > 0 ? tr("%1行目: %2").arg(d.line).arg(text) : text);
    }
    if (!warnings.isEmpty()) {
        lines << QString() << tr("次の点に注意してください:");
        lines << warnings;
    }
    return lines.join(QLatin1Char('\n'));
}

QString ReportText::Warning(const Diagnostic& d) {
    const QString detail = Detail(d);
    switch (d.code) {
    case DiagCode::SpeedFromVariable:
        return detail.isEmpty() ? tr("変数で指定したSPEEDは0（いちばん遅い速さ）として読みました...")
                                : tr("変数で指定したSPEED（%1）は0（いちばん遅い速さ）として読みました...").arg(detail);
    case DiagCode::MoveValueCount: {
        const qsizetype slash = detail.indexOf(QLatin1Char('/'));
        if (slash < 0) return tr("MOVEの値の数がチャンネルの数と違います。後ろのチャンネルがずれているかもしれません...");
        return tr("MOVEの値が%1個あります（チャンネルは%2個）。後ろのチャンネルがずれているかもしれません...")
            .arg(detail.left(slash), detail.mid(slash + 1));
    }
    case DiagCode::ControlFlowIgnored:
        return detail.isEmpty()
                   ? tr("GOSUB、RETURN、FOR、ラベルはたどらず、書いてある順に読みました...")
                   : tr("%1: GOSUB、RETURN、FOR、ラベルはたどらず、書いてある順に読みました...").arg(detail);
    case DiagCode::DelayBelowOneFrame:
        return detail.isEmpty() ? tr("1フレームより短いDELAYは消えます...")
                                : tr("DELAY %1 は1フレームより短いので消えます...").arg(detail);
    case DiagCode::SpeedAboveFifteen:
        return detail.isEmpty() ? tr("15を超えるSPEEDがあります...") : tr("SPEED %1 は15を超えています...").arg(detail);
    case DiagCode::NameNotALabel:
        return detail.isEmpty() ? tr("ファイル名がroboBASICのラベルになりません（先頭は英字、続きは英字・数字・_）...")
                                : tr("ファイル名から作ったラベル「%1」はroboBASICのラベルになりません（先頭は英字、続きは英字・数字・_）...")
                                      .arg(detail);
    case DiagCode::StatementNotPlaced:
        return detail.isEmpty() ? tr("モーションに含まれない命令を飛ばしました...")
                                : tr("「%1」はモーションに含まれないので飛ばしました...").arg(detail);
    default:
        break;
    }
    return QString();
}

QString ReportText::FolderSummary(const JobReport& report) {
    auto firstError = [](const JobItem& item) -> const Diagnostic* {
        // A skipped folder entry's note (the other dialect) is its reason here.
        if (item.skipped && !item.diagnostics.empty()) return &item.diagnostics.front();
        for (const Diagnostic& d : item.diagnostics) {
            if (d.severity == Severity::Error) return &d;
        }
        return nullptr;
    };
    QStringList failures;
    int cancelled = 0;
    for (const JobItem& item : report.items) {
        if (item.converted) continue;
        const Diagnostic* error = firstError(item);
        if (error != nullptr && error->code == DiagCode::Cancelled) {
            ++cancelled;
            continue;
        }
        failures << QStringLiteral("  ") + NameOf(item.input) + QStringLiteral(": ") +
                        (error != nullptr ? Reason(*error) : tr("変換できませんでした..."));
    }

    QStringList lines;
    const int converted = static_cast<int>(report.converted);
    // A run that converted nothing must not read like a finished job.
    lines << (converted > 0 ? tr("終了しました...") : tr("変換できたファイルはありません..."));
    lines << tr("%n個のファイルを変換しました。", nullptr, converted);
    if (!failures.isEmpty()) {
        lines << tr("%n個のファイルを変換できませんでした:", nullptr, static_cast<int>(failures.size()));
        lines << failures.mid(0, kListedFailures);
        if (failures.size() > kListedFailures) {
            lines << tr("  ほか%n個", nullptr, static_cast<int>(failures.size()) - kListedFailures);
        }
    }
    if (report.cancelled || cancelled > 0) {
        lines << tr("中止したので、%n個のファイルは変換していません。", nullptr, cancelled);
    }
    for (const Diagnostic& d : report.runDiagnostics) lines << Reason(d);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace servoloom
