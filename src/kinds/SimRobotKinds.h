#pragma once

// What the SimROBOT kinds (clip2srm, srm2clip, srm2bas) share.

#include "core/Conversion.h"
#include "core/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace servoloom {

inline std::string NameOutput(const ConversionInput& input, std::string_view stripped, std::string_view suffix) {
    if (input.nameTarget) return input.nameTarget(suffix);
    return RemoveFirstNoCase(input.sourceName, stripped) + std::string(suffix);
}

// Without ".srm" in its name a file holds no motion (the window and the
// command line have always read it so); an input without a name is read
// for what it holds.
inline bool HoldsSrmMotion(const ConversionInput& input, std::vector<Diagnostic>& diagnostics) {
    if (input.sourceName.empty() || ContainsNoCase(input.sourceName, ".srm")) return true;
    diagnostics.push_back(MakeDiagnostic(DiagCode::NotSimRobotName, Severity::Warning));
    return false;
}

}  // namespace servoloom
