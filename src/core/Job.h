#pragma once

// The one conversion job behind the window and the command line: it takes
// a kind, the options and the inputs, plans every output before anything
// is written, reads, converts (folder entries in parallel), writes each
// result atomically (the outputs of a run of many flushed to disk together,
// then renamed in order) and reports, for every input, the written file or
// the reasons it was not converted.

#include "core/ConvOptions.h"
#include "core/Conversion.h"
#include "core/Diagnostic.h"
#include "core/KindRow.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace servoloom {

inline constexpr std::uint64_t kDefaultMaxInputSize = std::uint64_t{1} << 30;  // 1 GiB

struct JobInput {
    // A file or a folder (its own entries whose names contain ".rsf").
    std::optional<std::filesystem::path> path;
    // Or bytes already in hand: standard input, the clipboard, dropped
    // text. `isText` marks UTF-8 text; otherwise the bytes are decoded as
    // a file's would be.
    std::string bytes;
    bool isText = false;
    std::string label;  // how reports name an input without a path ("-")

    static JobInput File(std::filesystem::path p) { return JobInput{std::move(p), {}, false, {}}; }
    static JobInput Text(std::string utf8, std::string label) {
        return JobInput{std::nullopt, std::move(utf8), true, std::move(label)};
    }
    static JobInput Bytes(std::string raw, std::string label) {
        return JobInput{std::nullopt, std::move(raw), false, std::move(label)};
    }
};

struct JobRequest {
    // The kind to run: its naming, its folder use and its conversion. Set
    // it before the run (the table of kinds lives above the job).
    const KindRow* row = nullptr;
    ConvOptions options;
    std::vector<JobInput> inputs;
    // The one destination of a single input (-o FILE, the save chooser's
    // answer). Without it each output goes beside its input.
    std::optional<std::filesystem::path> output;
    // Deliver the bytes in the report instead of writing a file (the
    // clipboard, standard output).
    bool outputToMemory = false;
    // With outputToMemory: hand the bytes to this sink as they are made
    // instead (standard output), one input after another in input order;
    // the run then converts one input at a time.
    OutputSink* memorySink = nullptr;
    std::uint64_t maxInputSize = kDefaultMaxInputSize;
    unsigned threads = 0;  // 0: every core
};

struct JobItem {
    std::string input;  // the input's path as given or listed (bytes as on disk), or its label
    std::optional<std::filesystem::path> target;   // the planned output file, once known
    std::optional<std::filesystem::path> written;  // the file written (the target, folder included)
    std::string output;                            // the delivered bytes, with outputToMemory
    std::vector<Diagnostic> diagnostics;           // errors, and warnings of a converted input
    bool converted = false;
    // A folder entry this run does not convert, which is no failure: a
    // script of the other dialect (its NotRoboScript / NotProgramSimulator
    // as a warning), such as this kind's own earlier output; for values, an
    // entry named as its own output (EarlierOutput, a warning).
    bool skipped = false;
};

struct JobReport {
    std::vector<JobItem> items;               // in input order, folder entries by the bytes of their names
    // About the run itself: a folder that cannot be listed (an error), a
    // folder without scripts (a warning).
    std::vector<Diagnostic> runDiagnostics;
    std::size_t converted = 0;
    std::size_t failed = 0;
    std::size_t skipped = 0;
    bool cancelled = false;
    bool AllConverted() const { return failed == 0 && !HasError(runDiagnostics) && !cancelled; }
};

// Told of the run's progress on the thread that called RunJob, in report
// order: each item once its file is written or its failure known. Every
// item is converted (in parallel) before the first is reported.
class JobObserver {
public:
    virtual ~JobObserver() = default;
    virtual void Planned(std::size_t total) { (void)total; }
    virtual void Finished(std::size_t index, const JobItem& item) { (void)index, (void)item; }
};

// Every decision about an output (its name, whether it would overwrite an
// input of the run or the output of an earlier input, whether the existing
// entry may be replaced) is taken from the state the run found: inputs are
// fixed and folders listed before anything is written, and of two inputs
// sharing an output the later one is refused. An output never replaces an
// input that the run converts or has still to read; it may replace a folder
// entry that the run has read and skips, so that a folder can be converted
// again: an entry of the other dialect, such as rs2ps's own earlier
// walk_QW7.rsf. Subfolders are never entered, whatever their names. `cancel` stops the run between items; the rest are reported as
// Cancelled.
JobReport RunJob(const JobRequest& request, JobObserver* observer = nullptr,
                 const std::atomic<bool>* cancel = nullptr);

}  // namespace servoloom
