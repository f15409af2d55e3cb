#pragma once

// The script kinds (rs2ps, ps2rs, ps2bas, values) each run one operation of
// the script document on their input.

#include "core/Conversion.h"
#include "formats/rsf/Rs2PsClass.h"

#include <optional>

namespace servoloom {

using ScriptOperation = void (Rs2PsClass::*)(const OutputNamer&, SjisTextWriter&);

// Checks that the script is of `dialect` (of either dialect when none is
// given), then runs `operation`, which writes its text to the sink a block
// at a time: a large script is held as its input and its decoded text,
// never as a whole output.
ConversionResult RunScriptOperation(const ConversionInput& input, const ConvOptions& options,
                                    std::optional<ScriptKind> dialect, ScriptOperation operation, OutputSink& sink);

}  // namespace servoloom
