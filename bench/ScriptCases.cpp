#include "ConversionCase.h"
#include "IcuRoundTrip.h"

#include "core/FileIo.h"
#include "script/ConvertDispatch.h"
#include "script/Rs2PsClass.h"

#include <stdexcept>

namespace servoloom::bench {

namespace {

ConversionCase ScriptCase(std::string name, std::string title, InputFormat format, ConvType kind,
                          ConvOptions options) {
    auto run = [kind, options](const std::filesystem::path& input, const std::filesystem::path& outDir) {
        Rs2PsClass document = Rs2PsClass::FromFile(input, options);
        const std::filesystem::path target = outDir / ("script-output" + std::to_string(static_cast<int>(kind)));
        if (DoConvert(kind, document, target).empty()) throw std::runtime_error("conversion wrote nothing");
    };
    return ConversionCase{std::move(name), std::move(title), format, run};
}

}  // namespace

std::vector<ConversionCase> ScriptCases() {
    using enum ConvType;
    ConvOptions withDelay = DefaultOptionsFor(ValuesOnly);
    withDelay.mConvDelay = true;
    ConvOptions g6 = DefaultOptionsFor(ProgramSimulatorToRoboBasic);
    g6.mMoveGroup = 1;
    return {
        ScriptCase("kind0", "0 roboScript -> Simulator", InputFormat::RoboScript, RoboScriptToProgramSimulator,
                   DefaultOptionsFor(RoboScriptToProgramSimulator)),
        ScriptCase("kind1", "1 Simulator -> roboScript", InputFormat::ProgramSimulator,
                   ProgramSimulatorToRoboScript, DefaultOptionsFor(ProgramSimulatorToRoboScript)),
        ScriptCase("kind2", "2 Simulator -> roboBASIC G24", InputFormat::ProgramSimulator,
                   ProgramSimulatorToRoboBasic, DefaultOptionsFor(ProgramSimulatorToRoboBasic)),
        ScriptCase("kind2g6", "2 Simulator -> roboBASIC G6", InputFormat::ProgramSimulator,
                   ProgramSimulatorToRoboBasic, g6),
        ScriptCase("kind6rs", "6 values, roboScript", InputFormat::RoboScript, ValuesOnly, withDelay),
        ScriptCase("kind6ps", "6 values, Simulator", InputFormat::ProgramSimulator, ValuesOnly, withDelay),
    };
}

void RunFloor(const std::filesystem::path& input, const std::filesystem::path& outDir) {
    std::optional<std::string> bytes = ReadFileBytes(input);
    if (!bytes) throw std::runtime_error("cannot read " + input.string());
    const std::string sjis = IcuRoundTrip(*bytes);
    if (!WriteFileAtomic(outDir / "floor-output", sjis)) throw std::runtime_error("cannot write the floor output");
}

}  // namespace servoloom::bench
