// Throughput of every conversion kind on generated inputs of 1, 10 and
// 100 MB, each as a ratio to the floor of its input (read, Shift_JIS round
// trip, write), the complexity fit of every family, and the peak memory of
// each conversion on the largest input. See README.md.

#include "ConversionCase.h"
#include "InputGenerator.h"
#include "PeakMemory.h"
#include "RatioReporter.h"

#include "core/FileIo.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace servoloom::bench;
namespace fs = std::filesystem;

// Decimal megabytes, the same unit for the generated sizes, the peak table and the MB/s column: a
// 10 MB input is at least 10,000,000 bytes.
constexpr long long kMegabyte = 1000 * 1000;

struct Settings {
    long long maxMegabytes = 100;
    int repetitions = 3;
    bool peak = true;
};

// Takes this program's own flags out of argv, leaving Google Benchmark's.
Settings TakeOwnFlags(int& argc, char** argv) {
    // Compacts argv in place. `kept` starts at 1 to leave the program name alone and never passes
    // `i`, so no unread argument is overwritten. For example "bench --reps=5
    // --benchmark_filter=kind0" leaves two entries and argc 2.
    Settings s;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--max-mb=", 0) == 0) {
            // The 9 is the length of "--max-mb=". Text that is not a number reads as 0, which main
            // turns into a single 1 MB size.
            s.maxMegabytes = std::atoll(arg.c_str() + 9);
        } else if (arg.rfind("--reps=", 0) == 0) {
            s.repetitions = std::atoi(arg.c_str() + 7);
        } else if (arg == "--no-peak") {
            s.peak = false;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return s;
}

// The generated files by format and size. Get throws on a pair that main has not written, so the
// files must all be in place before a case runs.
struct Inputs {
    fs::path folder;
    std::map<std::pair<InputFormat, long long>, fs::path> files;

    const fs::path& Get(InputFormat format, long long megabytes) const { return files.at({format, megabytes}); }
};

void Register(const std::string& family, const Inputs& inputs, InputFormat format, const std::vector<long long>& sizes,
              int repetitions, std::function<void(const fs::path&, const fs::path&)> run) {
    // The lambda runs later, inside RunSpecifiedBenchmarks, and holds `inputs` by reference, so
    // the caller's Inputs must outlive that call. `run` and `format` are copied.
    auto* b = benchmark::RegisterBenchmark(family.c_str(), [&inputs, format, run](benchmark::State& state) {
        const fs::path& input = inputs.Get(format, state.range(0));
        const auto bytes = static_cast<std::int64_t>(fs::file_size(input));
        try {
            for (auto _ : state) run(input, inputs.folder);
        } catch (const std::exception& e) {
            // A throwing conversion marks only its own benchmark as failed; the others still run,
            // and RatioReporter leaves failed runs out of its medians.
            state.SkipWithError(e.what());
            return;
        }
        state.SetBytesProcessed(state.iterations() * bytes);
        // The fit uses the real file size, not the nominal megabytes, because the generator
        // finishes its last step and runs slightly over.
        state.SetComplexityN(bytes);
    });
    for (long long mb : sizes) b->Arg(mb);
    // Wall-clock time, so that waiting for the disk counts as well as the processor time.
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(repetitions);
    b->Complexity(benchmark::oAuto);
}

}  // namespace

int main(int argc, char** argv) {
    const Settings settings = TakeOwnFlags(argc, argv);
    // TakeOwnFlags has to come first, since the check below ends the program on any flag that
    // Google Benchmark does not know.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    std::vector<ConversionCase> cases = ScriptCases();
    for (ConversionCase& c : SimRobotCases()) cases.push_back(std::move(c));

    std::vector<long long> sizes;
    for (long long mb : {1LL, 10LL, 100LL}) {
        if (mb <= settings.maxMegabytes) sizes.push_back(mb);
    }
    // A limit below 1 MB still leaves one size; sizes.back() below relies on the list not being
    // empty.
    if (sizes.empty()) sizes.push_back(1);

    std::string folderTemplate = (fs::temp_directory_path() / "servoloom-bench-XXXXXX").string();
    // mkdtemp replaces the X characters inside the string itself, so afterwards folderTemplate is
    // the name of the new folder.
    if (!::mkdtemp(folderTemplate.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    Inputs inputs;
    inputs.folder = folderTemplate;

    // A set, because several cases share a format and each input needs generating only once.
    std::set<InputFormat> formats;
    for (const ConversionCase& c : cases) formats.insert(c.format);
    for (InputFormat format : formats) {
        // A fixed seed, started afresh for each format, gives the same files on every run with the
        // same sizes. Within a format the generator carries on from one size to the next, so the
        // 10 MB file does not begin with the 1 MB one.
        InputGenerator generator(7);
        for (long long mb : sizes) {
            const fs::path file = inputs.folder / (std::string(InputGenerator::NameOf(format)) + "-" +
                                                   std::to_string(mb) + "MB" +
                                                   std::string(InputGenerator::ExtensionOf(format)));
            if (!servoloom::WriteFileAtomic(file, generator.Make(format, static_cast<std::size_t>(mb * kMegabyte)))) {
                std::cerr << "cannot write " << file << '\n';
                return 1;
            }
            inputs.files[{format, mb}] = file;
        }
    }

    // Peak memory first, while this process holds nothing of its own.
    std::vector<std::string> peakLines;
    if (settings.peak) {
        for (const ConversionCase& c : cases) {
            const fs::path& input = inputs.Get(c.format, sizes.back());
            // The sizes are in ascending order, so back() is the largest. The conversion runs in a
            // child process, and only the growth figure comes back.
            const auto growth = MeasurePeakGrowth([&] { c.run(input, inputs.folder); });
            char line[256];
            if (growth) {
                // A growth of 250,000,000 bytes on a 100 MB input prints as "250.0 MB" and
                // "2.50x".
                std::snprintf(line, sizeof line, "| %s | %.1f MB | %.2fx |", c.title.c_str(),
                              static_cast<double>(*growth) / kMegabyte,
                              static_cast<double>(*growth) / static_cast<double>(fs::file_size(input)));
            } else {
                std::snprintf(line, sizeof line, "| %s | failed | - |", c.title.c_str());
            }
            peakLines.emplace_back(line);
        }
    }

    std::vector<RatioReporter::Row> rows;
    // The family string links three places: the registered benchmark, its row, and the floorFamily
    // of the conversions below. They must match exactly or the reporter finds no times to compare.
    // The empty last field marks a floor.
    for (InputFormat format : formats) {
        const std::string family = "floor-" + std::string(InputGenerator::NameOf(format));
        Register(family, inputs, format, sizes, settings.repetitions, RunFloor);
        rows.push_back({family, "floor: " + std::string(InputGenerator::NameOf(format)), ""});
    }
    for (const ConversionCase& c : cases) {
        Register(c.name, inputs, c.format, sizes, settings.repetitions, c.run);
        rows.push_back({c.name, c.title, "floor-" + std::string(InputGenerator::NameOf(c.format))});
    }

    // Colour codes go only to a terminal, so redirected output stays plain text.
    RatioReporter reporter(rows, ::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                             : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (!peakLines.empty()) {
        std::cout << "\n| conversion on " << sizes.back() << " MB | peak memory growth | x input |\n|---|---|---|\n";
        for (const std::string& line : peakLines) std::cout << line << '\n';
    }
    // With an error code the removal does not throw, so a failed cleanup does not change the exit
    // status.
    std::error_code ec;
    fs::remove_all(inputs.folder, ec);
    return 0;
}
