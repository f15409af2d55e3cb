#pragma once

// servoloom-cli export: motions written in another format (or their own),
// mirrored, reversed or time-scaled on the way.
//
//   servoloom-cli export --to rs|ps|clip|bas|srm [--mirror] [--reverse]
//                        [--time-scale R] [--fit-limits] [--profile P] [-o FILE] INPUT...
//
// Each output goes beside its input, named by ExportName (walk.rsf ->
// walk_mirror_reverse_x2.srm), or for one input to -o FILE ("-": standard
// output). The job's rules hold: every output is
// planned before anything is written; an output that is an input of the run,
// or the output of an earlier input, is refused; only regular files are
// read and replaced, each through a temporary file renamed over it.

#include "cli/Commands.h"
#include "motion/Edits.h"
#include "formats/Motion.h"
#include "motion/Profile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace servoloom::cli {

struct ExportRequest {
    MotionFormat to = MotionFormat::Unknown;
    MotionEdits edits;
    // After the edits, values clamped to the profile's ranges and steps
    // slowed to its servo speed, so that the output passes `check`.
    bool fitLimits = false;
    std::vector<std::string> inputs;  // files, as given
    // The profile whose mirror table is used; unset: the user's profile
    // in the standard configuration folder when there is one.
    std::optional<std::filesystem::path> profile;
    std::uint64_t maxInputSize = std::uint64_t{1} << 30;
    // The one destination of a single input; "-" is standard output.
    std::optional<std::string> output;
};

// Exports every input, printing each written file's path on `io.out` and
// each failure and warning on `io.err`. kExitOk when every input was
// written, kExitSomeFailed otherwise. `getenv` finds the user's profile
// (std::getenv by default).
int RunExport(const ExportRequest& request, const CommandIo& io, const EnvironmentLookup& getenv = nullptr);

// The "export" row of the command table.
CommandRow ExportCommand();

}  // namespace servoloom::cli
