#pragma once

// The table of kinds: the built-in rows, one folder each under src/kinds,
// then any registered at start-up.

#include "core/ConvOptions.h"
#include "core/KindRow.h"

#include <optional>
#include <span>
#include <string_view>

namespace servoloom {

// Every kind, in kind order.
std::span<const KindRow> Kinds();
const KindRow& RowOf(ConvType kind);
const KindRow* FindKind(std::string_view cliWordOrDigit);
// Adds a kind after the built-in ones. Call it before anything reads the
// table (at start-up): rows and spans handed out earlier do not follow.
void RegisterKind(const KindRow& row);

// The switch preset a kind with options starts from (the one the window
// shows right after choosing it); none for a kind without options.
std::optional<int> DefaultPresetFor(ConvType kind);
// The options the window holds right after choosing a kind.
ConvOptions DefaultOptionsFor(ConvType kind);

// The seven built-in conversions, for callers that run one directly.
ConversionResult ConvertRoboScriptToProgramSimulator(const ConversionInput& input, const ConvOptions& options, OutputSink& sink);
ConversionResult ConvertProgramSimulatorToRoboScript(const ConversionInput& input, const ConvOptions& options, OutputSink& sink);
ConversionResult ConvertProgramSimulatorToRoboBasic(const ConversionInput& input, const ConvOptions& options, OutputSink& sink);
ConversionResult ConvertRoboBasicClipToSimRobot(const ConversionInput& input, const ConvOptions& options, OutputSink& sink);
ConversionResult ConvertSimRobotToRoboBasicClip(const ConversionInput& input, const ConvOptions& options, OutputSink& sink);
ConversionResult ConvertSimRobotToRoboBasic(const ConversionInput& input, const ConvOptions& options, OutputSink& sink);
ConversionResult ConvertValuesOnly(const ConversionInput& input, const ConvOptions& options, OutputSink& sink);

}  // namespace servoloom
