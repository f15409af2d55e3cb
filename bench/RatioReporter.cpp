/*
 * Collects timings while the benchmarks run and prints a Markdown table when they end. ReportRuns
 * sorts each run into mFits or mSeconds, keyed by family; Finalize then lets PrintFigures turn
 * these into medians, throughput and ratios. The rows given to the constructor decide the order of
 * the table and which floor each conversion is divided by.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>

namespace servoloom::bench {

namespace {

const char* BigOName(benchmark::BigO o) {
    switch (o) {
    case benchmark::o1:
        return "O(1)";
    case benchmark::oN:
        return "O(N)";
    case benchmark::oNSquared:
        return "O(N^2)";
    case benchmark::oNCubed:
        return "O(N^3)";
    case benchmark::oLogN:
        return "O(log N)";
    case benchmark::oNLogN:
        return "O(N log N)";
    default:
        return "?";
    }
}

std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

// Takes a copy because it sorts. The list must not be empty, which MedianSeconds checks first. {3,
// 1, 2} gives 2 and {1, 2, 3, 4} gives 2.5.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        // A failed run has no usable time and would distort the median.
        if (run.error_occurred) continue;
        const std::string& family = run.run_name.function_name;
        if (run.report_big_o) {
            mFits[family].complexity = run.complexity;
        } else if (run.report_rms) {
            // The RMS run carries the normalised error as its time.
            mFits[family].rms = run.real_accumulated_time;
        } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
            // The only benchmark argument is the size, so args is text such as "10". Aggregates
            // such as the mean fail the RT_Iteration test above and are not counted as samples.
            const long long megabytes = std::stoll(run.run_name.args);
            // The accumulated time covers all iterations: 2 s over 4 iterations is stored as 0.5.
            // Each repetition adds one entry.
            mSeconds[family][megabytes].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    PrintFigures(GetOutputStream());
}

double RatioReporter::MedianSeconds(const std::string& family, long long megabytes) const {
    const auto f = mSeconds.find(family);
    if (f == mSeconds.end()) return -1;
    const auto s = f->second.find(megabytes);
    if (s == f->second.end() || s->second.empty()) return -1;
    return Median(s->second);
}

void RatioReporter::PrintFigures(std::ostream& out) const {
    // Sizes are gathered over all families, so every row has the same columns even where a family
    // lacks a size.
    std::set<long long> sizes;
    for (const auto& [family, bySize] : mSeconds) {
        for (const auto& [megabytes, times] : bySize) sizes.insert(megabytes);
    }
    // Per-byte time at the largest size over that at the next one: 1 for
    // linear time, 10 for quadratic time across a tenfold size step.
    const bool twoSizes = sizes.size() >= 2;
    const long long largest = sizes.empty() ? 0 : *sizes.rbegin();
    const long long next = twoSizes ? *std::next(sizes.rbegin()) : 0;
    out << "\n| conversion | fit (RMS) |";
    for (long long mb : sizes) out << ' ' << mb << " MB: MB/s, x floor |";
    if (twoSizes) out << " time per byte, " << largest << " MB / " << next << " MB |";
    out << "\n|---|---|";
    for (std::size_t i = 0; i < sizes.size() + (twoSizes ? 1 : 0); ++i) out << "---|";
    out << '\n';
    for (const Row& row : mRows) {
        // A family left out by a benchmark filter has no times and gets no row.
        if (!mSeconds.count(row.family)) continue;
        out << "| " << row.title << " | ";
        if (const auto fit = mFits.find(row.family); fit != mFits.end()) {
            out << BigOName(fit->second.complexity);
            // An RMS of 0.03 prints as "(3%)"; the initial -1 means that no RMS run arrived.
            if (fit->second.rms >= 0) out << " (" << Fixed(fit->second.rms * 100, 0) << "%)";
        }
        out << " |";
        for (long long mb : sizes) {
            const double t = MedianSeconds(row.family, mb);
            // Covers the -1 that MedianSeconds returns for a size that was not run, and keeps zero
            // out of the division.
            if (t <= 0) {
                out << " - |";
                continue;
            }
            // 100 MB in 0.5 s against a floor of 0.25 s prints "200, 2.00x".
            out << ' ' << Fixed(static_cast<double>(mb) / t, 0);
            if (!row.floorFamily.empty()) {
                const double floor = MedianSeconds(row.floorFamily, mb);
                if (floor > 0) out << ", " << Fixed(t / floor, 2) << 'x';
            }
            out << " |";
        }
        if (twoSizes) {
            const double big = MedianSeconds(row.family, largest);
            const double small = MedianSeconds(row.family, next);
            if (big > 0 && small > 0) {
                // 1.1 s for 100 MB and 0.1 s for 10 MB gives 0.011 / 0.010, printed as 1.10.
                out << ' ' << Fixed((big / static_cast<double>(largest)) / (small / static_cast<double>(next)), 2) << " |";
            } else {
                out << " - |";
            }
        }
        out << '\n';
    }
    out.flush();
}

}  // namespace servoloom::bench
