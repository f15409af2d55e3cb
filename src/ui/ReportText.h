#pragma once

// The window's wording of a job's report: why an input was not converted,
// the completion message of one file, and the closing message of a folder
// run with its counts. The core reports codes and words them in English;
// the window shows that wording in the language in force. Every name and
// line quoted from a file is shown with its control characters as \xHH.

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
    // What a diagnostic says, one sentence: why its input was not
    // converted, or what to beware of. The wording is the core's table's,
    // translated.
    static QString Reason(const Diagnostic& diagnostic);
    // The same, after its line number when it has one.
    static QString Line(const Diagnostic& diagnostic);
    // An input that was not converted: its name, then each error's reason
    // on a line of its own.
    static QString Failure(const JobItem& item);
    // A run that stopped before its inputs (a folder that cannot be read,
    // an empty one, ...): each reason, naming the folder.
    static QString RunFailure(const JobReport& report);
    // "Done! Saved as NAME.", then each warning of the conversion on a
    // line of its own, with its line number.
    static QString Completion(const std::filesystem::path& written, const std::vector<Diagnostic>& diagnostics = {});
    // The closing message of a folder run: how many files were converted
    // and which failed, with their reasons; a run that converted nothing
    // says so first.
    static QString FolderSummary(const JobReport& report);

    // At most this many failed files are listed by name in a summary.
    static constexpr int kListedFailures = 10;
};

}  // namespace servoloom
