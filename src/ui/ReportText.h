#pragma once

// The window's wording of a job's report: why an input was not converted,
// the completion message of one file, and the closing message of a folder
// run with its counts. The core reports codes; the words are here, in the
// language in force.

#include "core/Diagnostic.h"
#include "core/Job.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

namespace servoloom {

class ReportText {
    Q_DECLARE_TR_FUNCTIONS(servoloom::ReportText)

public:
    // The name a message gives an input: its file name, or its label.
    static QString NameOf(const std::string& inputOrPath);
    // Why a diagnostic's input was not converted, one sentence.
    static QString Reason(const Diagnostic& diagnostic);
    // An input that was not converted: its name, then each error's reason
    // on a line of its own.
    static QString Failure(const JobItem& item);
    // A run that stopped before its inputs (a folder that cannot be read,
    // an empty one, ...): each reason, naming the folder.
    static QString RunFailure(const JobReport& report);
    // "Done! Saved as NAME.", then each warning of the conversion on a
    // line of its own, with its line number.
    static QString Completion(const std::filesystem::path& written, const std::vector<Diagnostic>& diagnostics = {});
    // A warning of a conversion (something the output may not do as the
    // input meant), one sentence; empty for a diagnostic that is no warning.
    static QString Warning(const Diagnostic& diagnostic);
    // The closing message of a folder run: how many files were converted
    // and which failed, with their reasons; a run that converted nothing
    // says so first.
    static QString FolderSummary(const JobReport& report);

    // At most this many failed files are listed by name in a summary.
    static constexpr int kListedFailures = 10;
};

}  // namespace servoloom
