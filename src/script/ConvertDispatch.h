#pragma once

// The window's and the command line's old way to run a script conversion
// on a file, reporting a wrong dialect through the platform. It goes once
// both front ends run their conversions through the job.

#include "core/ConvOptions.h"
#include "script/Rs2PsClass.h"

#include <string>

namespace servoloom {

// Checks the document's kind where the conversion needs one and runs the
// kind's conversion. Returns the written file's name or "". Kinds 3, 4 and 5
// are no script conversions and give "".
std::string DoConvert(ConvType kind, Rs2PsClass& document, const Destination& destination);

// Whether DoConvert converts anything for `kind`.
bool IsScriptConversion(ConvType kind);

}  // namespace servoloom
