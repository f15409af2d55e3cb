/*
 * Builds the window's messages as lines of text joined by newlines, keeping nothing between calls.
 * Translated is the base: it translates a wording, fills its placeholders and makes control
 * characters visible. Reason and Line use it for a single diagnostic, and the longer messages
 * combine their results with fixed texts from tr. Failure picks out errors, Completion picks out
 * warnings, and FolderSummary gives one reason for each failed input.
 */
#include "ui/ReportText.h"

#include "core/DiagnosticText.h"
#include "core/PathText.h"
#include "core/Printable.h"

#include <QStringList>

#include <filesystem>

namespace servoloom {

namespace {

// `english` from the table of wordings, in the language in force, its
// placeholders filled. A name or a line quoted from a file may hold control
// characters: they are shown as \xHH, as on the command line.
QString Translated(const char* english, const Diagnostic& d, const DiagnosticPlaces& places = {}) {
    // The lookup key is the wording with its placeholders still open, so translation must come
    // before filling. Printable runs last to cover the filled-in values too.
    const QString text = QCoreApplication::translate(kDiagnosticContext, english);
    return QString::fromStdString(Printable(FillDiagnosticText(text.toStdString(), d, places)));
}

}  // namespace

QString ReportText::NameOf(const std::string& inputOrPath) {
    if (inputOrPath.empty()) return QString();
    const std::string name = FileNameText(std::filesystem::path(inputOrPath));
    // When no file name can be taken from the text, the whole of it is shown, so the message still
    // names its input.
    return QString::fromStdString(Printable(name.empty() ? inputOrPath : name));
}

QString ReportText::Reason(const Diagnostic& d) { return Translated(WordingFor(d), d); }

QString ReportText::Line(const Diagnostic& d) {
    const QString text = Reason(d);
    // A line number of 0 or less means there is none, and the reason stands alone.
    if (d.line <= 0) return text;
    DiagnosticPlaces places;
    // The translated reason goes in as the message of the framing text, which is translated
    // separately.
    places.message = text.toStdString();
    return Translated(LineFraming(), d, places);
}

QString ReportText::Failure(const JobItem& item) {
    QStringList lines;
    const QString name = NameOf(item.input);
    if (!name.isEmpty()) lines << name;
    for (const Diagnostic& d : item.diagnostics) {
        if (d.severity == Severity::Error) lines << Reason(d);
    }
    // True when nothing but the name, if there is one, was collected: no diagnostic was an error,
    // so a general sentence stands in for the reason.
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
    lines << tr("完成！ %1というファイル名で保存しました...").arg(QString::fromStdString(Printable(FileNameText(written))));
    QStringList warnings;
    for (const Diagnostic& d : diagnostics) {
        if (d.severity == Severity::Warning) warnings << Line(d);
    }
    if (!warnings.isEmpty()) {
        // The empty string leaves a blank line before the heading.
        lines << QString() << tr("次の点に注意してください:");
        lines << warnings;
    }
    return lines.join(QLatin1Char('\n'));
}

QString ReportText::FolderSummary(const JobReport& report) {
    // Finds the one diagnostic that explains an unconverted input: the first of any severity for a
    // skipped item, otherwise the first error, or null when there is none.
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
        // Cancelled inputs are counted apart, so they neither appear in the list of failures nor
        // add to its total.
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
        // With 13 failures the heading says 13, ten are listed and this line stands for the other
        // 3.
        if (failures.size() > kListedFailures) {
            lines << tr("  ほか%n個", nullptr, static_cast<int>(failures.size()) - kListedFailures);
        }
    }
    // A report marked as cancelled gets this line even when no item carries the code; the count is
    // then 0.
    if (report.cancelled || cancelled > 0) {
        lines << tr("中止したので、%n個のファイルは変換していません。", nullptr, cancelled);
    }
    for (const Diagnostic& d : report.runDiagnostics) lines << Reason(d);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace servoloom
