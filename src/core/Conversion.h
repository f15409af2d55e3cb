#pragma once

// A conversion: bytes and options in, bytes and diagnostics out. No file
// system, no dialog, no global state, so that the job can run many at once
// and tests can run them in memory.

#include "core/ConvOptions.h"
#include "core/Diagnostic.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom {

struct ConversionInput {
    // The input as it came: a file's bytes (Shift_JIS scripts, .srm lines,
    // clips in any Japanese encoding), or UTF-8 text when `isText` is set
    // (dropped text, the clipboard, standard input once decoded).
    std::string_view bytes;
    bool isText = false;
    // The input file's name without its folder, as text (a name stored in
    // Shift_JIS decoded); empty for text without a file. Kinds that quote
    // it (program headers, labels) read it here.
    std::string sourceName;
    // Names the output for a suffix ("_QW7.rsf", ".bas", ...), the way the
    // job will name the file it writes, and returns the name as text. A
    // conversion whose output quotes its own name (the roboScript name
    // comment, the roboBASIC label) calls it; every conversion calls it
    // once with the suffix its output takes. Unset means "no name": the
    // conversion then uses the source name's stem with the suffix.
    std::function<std::string(std::string_view suffix)> nameTarget;
};

struct ConversionResult {
    std::string output;  // the bytes to deliver, Shift_JIS
    std::vector<Diagnostic> diagnostics;
    bool ok() const { return !HasError(diagnostics); }
};

using ConvertFunction = ConversionResult (*)(const ConversionInput& input, const ConvOptions& options);

// The seven conversions, one per kind (defined beside their formats).
ConversionResult ConvertRoboScriptToProgramSimulator(const ConversionInput& input, const ConvOptions& options);
ConversionResult ConvertProgramSimulatorToRoboScript(const ConversionInput& input, const ConvOptions& options);
ConversionResult ConvertProgramSimulatorToRoboBasic(const ConversionInput& input, const ConvOptions& options);
ConversionResult ConvertRoboBasicClipToSimRobot(const ConversionInput& input, const ConvOptions& options);
ConversionResult ConvertSimRobotToRoboBasicClip(const ConversionInput& input, const ConvOptions& options);
ConversionResult ConvertSimRobotToRoboBasic(const ConversionInput& input, const ConvOptions& options);
ConversionResult ConvertValuesOnly(const ConversionInput& input, const ConvOptions& options);

}  // namespace servoloom
