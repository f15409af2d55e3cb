#pragma once

// Console output as usual, followed by the figures that matter: each
// conversion's median time as a ratio to the floor of its input format at
// the same size, its throughput, and the complexity fit of each family.

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace servoloom::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Row {
        std::string family;
        std::string title;
        std::string floorFamily;  // empty for a floor itself
    };

    RatioReporter(std::vector<Row> rows, OutputOptions options)
        : ConsoleReporter(options), mRows(std::move(rows)) {}

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

    // Median seconds of `family` at `megabytes`; negative when not run.
    double MedianSeconds(const std::string& family, long long megabytes) const;
    // Writes the ratio table and the complexity fits as Markdown.
    void PrintFigures(std::ostream& out) const;

private:
    struct Fit {
        benchmark::BigO complexity = benchmark::oNone;
        double rms = -1;
    };
    std::vector<Row> mRows;
    std::map<std::string, std::map<long long, std::vector<double>>> mSeconds;
    std::map<std::string, Fit> mFits;
};

}  // namespace servoloom::bench
