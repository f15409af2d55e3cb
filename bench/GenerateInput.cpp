// servoloom-gen: writes generated inputs for the shell benchmarks.
//   servoloom-gen FORMAT BYTES FILE [SEED]
//   servoloom-gen --folder FORMAT COUNT BYTES FOLDER
// FORMAT is roboscript, simulator, clip or simrobot.

#include "InputGenerator.h"

#include "core/FileIo.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace {

using servoloom::bench::InputFormat;
using servoloom::bench::InputGenerator;

// Compares against the generator's own names, so the command line and the generated file names use
// the same words.
std::optional<InputFormat> ParseFormat(const std::string& name) {
    for (InputFormat f : {InputFormat::RoboScript, InputFormat::ProgramSimulator, InputFormat::RoboBasicClip,
                          InputFormat::SimRobot}) {
        if (name == InputGenerator::NameOf(f)) return f;
    }
    return std::nullopt;
}

int Usage() {
    std::cerr << "usage: servoloom-gen FORMAT BYTES FILE [SEED]\n"
                 "       servoloom-gen --folder FORMAT COUNT BYTES FOLDER\n"
                 "FORMAT: roboscript, simulator, clip, simrobot\n";
    // Status 2 tells a wrong command line from a failed write, which gives 1.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--folder") {
        // Six counts the program name, the flag and its four arguments.
        if (argc != 6) return Usage();
        const auto format = ParseFormat(argv[2]);
        if (!format) return Usage();
        // A COUNT that is not a number reads as 0: the folder is created and no file is written.
        const long count = std::atol(argv[3]);
        const auto bytes = static_cast<std::size_t>(std::atoll(argv[4]));
        const std::filesystem::path folder = argv[5];
        std::filesystem::create_directories(folder);
        for (long i = 0; i < count; ++i) {
            // Each file gets its own seed, counted from 1, so the files differ from each other but
            // come out the same on every run. motion0 has the content of a single file made with
            // the default seed.
            InputGenerator generator(static_cast<std::uint32_t>(i + 1));
            const auto file = folder / ("motion" + std::to_string(i) + std::string(InputGenerator::ExtensionOf(*format)));
            if (!servoloom::WriteFileAtomic(file, generator.Make(*format, bytes))) {
                std::cerr << "cannot write " << file << '\n';
                return 1;
            }
        }
        return 0;
    }
    if (argc != 4 && argc != 5) return Usage();
    const auto format = ParseFormat(argv[1]);
    if (!format) return Usage();
    // The seed is the optional fifth entry; without it the seed is 1, so repeated calls give
    // identical files.
    InputGenerator generator(argc == 5 ? static_cast<std::uint32_t>(std::atol(argv[4])) : 1u);
    if (!servoloom::WriteFileAtomic(argv[3], generator.Make(*format, static_cast<std::size_t>(std::atoll(argv[2]))))) {
        std::cerr << "cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
