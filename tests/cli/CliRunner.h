/*
 * Hands the arguments and input text to cli::RunCli and returns its status and both captured
 * outputs, so a test needs no separate process or real streams.
 */
#pragma once

// Runs servoloom-cli in process with string streams.

#include "cli/Cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace servoloom {

struct CliResult {
    // Stays -1 until a run sets it.
    int status = -1;
    std::string out;
    std::string err;
};

inline CliResult RunCliWith(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CliResult result;
    result.status = cli::RunCli(args, in, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

}  // namespace servoloom
