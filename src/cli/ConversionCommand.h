#pragma once

// The conversion kinds as commands of servoloom-cli: one command a row of
// the kind table, all sharing the options below, all run through the job.

#include "cli/Commands.h"
#include "core/ConvOptions.h"
#include "core/Job.h"
#include "kinds/Kinds.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom::cli {

// The options every conversion command takes; --help and the manual page
// list these.
struct ConversionOption {
    std::string_view names;  // CLI11's name list: "-o,--output"
    std::string_view value;  // the value's name, empty for a flag
    std::string help;
};
std::span<const ConversionOption> ConversionOptions();

// The kind's line of --help, without its word and digit.
std::string KindSummary(const KindRow& row);

struct ConversionRequest {
    ConvType kind = ConvType::RoboScriptToProgramSimulator;
    ConvOptions options;
    std::vector<std::string> inputs;
    std::optional<std::string> output;  // "-" is standard output
    std::uint64_t maxInputSize = kDefaultMaxInputSize;
};

struct ParseResult {
    std::optional<ConversionRequest> request;
    std::string error;  // why not, otherwise
};

// Parses "KIND [options] INPUT..." as the program does.
ParseResult ParseConversion(const std::vector<std::string>& args);

// Runs the request through the job, printing each written file's path and
// each failure as it comes. The exit status.
int RunConversion(const ConversionRequest& request, const CommandIo& io);

// The command of one kind.
CommandRow ConversionCommand(const KindRow& row);


}  // namespace servoloom::cli
