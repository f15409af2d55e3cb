#pragma once

// What one run of servoloom-cli shares between its input handlers.

#include "cli/CliPlatform.h"
#include "cli/CliRequest.h"

#include <istream>
#include <ostream>
#include <string>

namespace servoloom::cli {

struct CliContext {
    const CliRequest& request;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    CliPlatform& platform;

    // The program's own error line: "servoloom-cli: <subject>: <what>".
    void Error(const std::string& subject, const std::string& what) const;
    // A written file's name (without its folder) on standard output.
    void Written(const std::string& name) const;
};

// The SimROBOT kinds (clip2srm, srm2clip, srm2bas) for one INPUT, a file, a
// folder or "-". True when it was converted.
bool ConvertSimRobotInput(const CliContext& context, const std::string& input);

}  // namespace servoloom::cli
