#pragma once

// The command line's English for the job's diagnostics.

#include "core/Diagnostic.h"
#include "core/Job.h"

#include <string>

namespace servoloom::cli {

// What went wrong with `item`, or what to warn of, as the part after
// "servoloom-cli: FILE:LINE: " (see Place). `kindWord` names the
// conversion in messages that need it.
std::string Describe(const Diagnostic& diagnostic, const JobItem* item, std::string_view kindWord);

// Where a diagnostic is, as every message of the command line names it:
// "FILE:LINE", or "FILE" when no line applies. So a warning always reads
// "servoloom-cli: FILE:LINE: warning: ...".
std::string Place(const std::string& file, int line);

}  // namespace servoloom::cli
