#pragma once

// The one place that maps a conversion kind to a script conversion, shared
// by the window and the command-line program.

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
