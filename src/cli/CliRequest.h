#pragma once

// The parsed command line of servoloom-cli.

#include "core/ConvOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace servoloom::cli {

struct CliRequest {
    ConvType kind = ConvType::RoboScriptToProgramSimulator;
    ConvOptions options;
    std::vector<std::string> inputs;
    std::optional<std::filesystem::path> output;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    std::optional<CliRequest> request;  // set when the command line is valid
    std::string error;                  // why not, otherwise
};

// Parses the arguments that follow the program name. Checks only the command
// line itself and which inputs are folders.
ParseResult ParseCommandLine(const std::vector<std::string>& args);

// The kind named by its lower-case name or its digit.
std::optional<ConvType> ParseKind(const std::string& word);
const char* KindName(ConvType kind);

}  // namespace servoloom::cli
