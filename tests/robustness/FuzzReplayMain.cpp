// Replays fuzz inputs through a fuzz target's entry point once each, so the
// tests keep every checked-in corpus input (crashes found earlier included)
// passing with the ordinary compiler and under the sanitizers.
//   fuzz_replay_TARGET FILE_OR_FOLDER...

#include "core/FileIo.h"
#include "core/PathText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg = argv[i];
        if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
        } else {
            files.push_back(arg);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    for (const std::filesystem::path& file : files) {
        const auto bytes = servoloom::ReadFileBytes(file);
        if (!bytes) {
            std::fprintf(stderr, "cannot read %s\n", servoloom::PathToUtf8(file).c_str());
            return 1;
        }
        // A failing input aborts inside the entry point; name it first.
        std::fprintf(stderr, "%s\n", servoloom::PathToUtf8(file.filename()).c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    }
    std::printf("replayed %zu inputs\n", files.size());
    return 0;
}
