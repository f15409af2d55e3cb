#pragma once

// The motion commands of servoloom-cli: info, check and diff. Each reads
// its inputs into the motion model, prints a report in English or as JSON
// on standard output and the motions' warnings on standard error; warnings
// never change the exit status.

#include "cli/Commands.h"
#include "motion/Profile.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace servoloom::cli {

struct MotionInputs {
    std::vector<std::string> files;  // "-" reads standard input
    bool json = false;
};

struct CheckOptions {
    MotionInputs inputs;
    // The profile file; without one the user's profile at its default
    // place is used when it exists, else the full range and the settings
    // panel's servo speed.
    std::optional<std::string> profile;
    // Finds the user's profile (std::getenv when empty).
    EnvironmentLookup environment;
};

struct DiffOptions {
    std::string first;
    std::string second;
    double tolerance = 0.0;  // servo units for values, frames for times
    bool json = false;
};

// The profile `given`, or without one the user's profile at its default
// place when anything is there, or the defaults when nothing is. Read by
// the rules of every input (a regular file, at most kMaxProfileSize bytes);
// nothing, with the reason on `err`, when it cannot be used. Its lines'
// warnings go to `err` as "servoloom-cli: FILE:LINE: warning: ...".
std::optional<Profile> LoadProfile(const std::optional<std::filesystem::path>& given, const EnvironmentLookup& getenv,
                                   std::ostream& err);

// Names and quoted lines are printed by the one rule of Printable; in JSON,
// strings are valid UTF-8 (a byte that is not UTF-8 is the text \xHH). A
// report that cannot be written to `out` is exit status 1.
// Exit status: 0 every input read, 1 some input could not be read.
int RunInfoCommand(const MotionInputs& options, std::istream& in, std::ostream& out, std::ostream& err);
// 0 every motion keeps its limits; 1 some frame breaks one or some input
// could not be read; 2 the profile given cannot be read.
int RunCheckCommand(const CheckOptions& options, std::istream& in, std::ostream& out, std::ostream& err);
// 0 within the tolerance, 1 beyond it, 2 an input could not be read.
int RunDiffCommand(const DiffOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

// The rows of info, check and diff for the command table.
std::vector<CommandRow> MotionCommandRows();

}  // namespace servoloom::cli
