#pragma once

// One measured conversion: what it reads and how it runs, end to end as the
// command-line program runs it (read the file, convert, write the result).

#include "InputGenerator.h"
#include "core/ConvOptions.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace servoloom::bench {

struct ConversionCase {
    std::string name;    // benchmark family, such as "kind0"
    std::string title;   // what the figures table calls it
    InputFormat format;  // the input it reads; its floor is that format's
    // Converts `input`, writing its result into `outDir`. Throws when the
    // conversion wrote nothing, so a broken case cannot pass for fast.
    std::function<void(const std::filesystem::path& input, const std::filesystem::path& outDir)> run;
};

// The case of one kind's conversion (read the file, convert, write).
ConversionCase KindCase(std::string name, std::string title, InputFormat format, ConvType kind,
                        ConvOptions options);

// Kinds 0, 1, 2 and 6.
std::vector<ConversionCase> ScriptCases();
// Kinds 3, 4 and 5; empty when the SimROBOT conversions are not built.
std::vector<ConversionCase> SimRobotCases();

// The floor every conversion of `input` pays: read it, Shift_JIS -> UTF-8 ->
// Shift_JIS, write the result into `outDir`.
void RunFloor(const std::filesystem::path& input, const std::filesystem::path& outDir);

}  // namespace servoloom::bench
