#pragma once

// The command line's English for the job's diagnostics.

#include "core/Diagnostic.h"
#include "core/Job.h"

#include <string>

namespace servoloom::cli {

// What went wrong with `item`, or what to warn of, as the part after
// "servoloom-cli: PATH: ". `kindWord` names the conversion in messages that
// need it.
std::string Describe(const Diagnostic& diagnostic, const JobItem* item, std::string_view kindWord);

}  // namespace servoloom::cli
