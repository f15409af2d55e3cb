#pragma once

// Pathological inputs and the runs that push them through every conversion,
// timing each run against the linear-time bound.

#include "TimeBound.h"

#include "kinds/Kinds.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom::robustness {

inline const std::string kEndMark("\0\0\x03", 3);
inline const std::string kRoboScriptHead = "This is roboScript file\r\nDo not edit this contents !" + kEndMark + "'p.rsf\r";
inline const std::string kSimulatorHead = "This is roboScripts file!\r\nDo not edit this contents!\r\n";

inline constexpr ConvType kScriptKinds[] = {ConvType::RoboScriptToProgramSimulator,
                                           ConvType::ProgramSimulatorToRoboScript,
                                           ConvType::ProgramSimulatorToRoboBasic, ConvType::ValuesOnly};

// The header a script needs for `kind` to convert it.
inline const std::string& HeadFor(ConvType kind) {
    return kind == ConvType::RoboScriptToProgramSimulator ? kRoboScriptHead : kSimulatorHead;
}

inline std::string Repeat(std::string_view piece, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + piece.size());
    while (out.size() < bytes) out += piece;
    return out;
}

// Deterministic noise with every byte value.
inline std::string BinaryNoise(std::size_t bytes, std::uint32_t seed) {
    std::string out(bytes, '\0');
    std::uint32_t x = seed * 2654435761u + 1;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x >> 24);
    }
    return out;
}

struct ScriptRun {
    std::string name;    // the output's name, "" when nothing was converted
    std::string output;  // the output's bytes
    std::vector<DiagCode> codes;
    std::chrono::steady_clock::duration elapsed{};
};

// The file `bytes` named p.rsf converted by `kind` in memory, named beside
// itself as the command line and a folder run name it.
inline ScriptRun ConvertScriptFile(ConvType kind, std::string_view bytes, ConvOptions options) {
    ScriptRun run;
    std::string name;
    ConversionInput input;
    input.bytes = bytes;
    input.sourceName = "p.rsf";
    input.nameTarget = [&name](std::string_view suffix) { return name = "p" + std::string(suffix); };
    const auto start = std::chrono::steady_clock::now();
    CollectedConversion result = ConvertToString(RowOf(kind).convert, input, options);
    run.elapsed = std::chrono::steady_clock::now() - start;
    if (result.ok()) run.name = name;
    run.output = std::move(result.output);
    for (const Diagnostic& d : result.diagnostics) run.codes.push_back(d.code);
    return run;
}

inline ScriptRun ConvertScriptFile(ConvType kind, std::string_view bytes) {
    return ConvertScriptFile(kind, bytes, DefaultOptionsFor(kind));
}

// The output's lines, split at any line end; the roboScript end mark is no
// line end and stays inside its line.
inline std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(current);
            current.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += text[i];
        }
    }
    lines.push_back(current);
    return lines;
}

inline bool HasLine(std::string_view text, std::string_view line) {
    for (const std::string& l : Lines(text)) {
        if (l == line) return true;
    }
    return false;
}

}  // namespace servoloom::robustness
