/*
 * Builds the benchmark cases for the script conversions and runs the floor they are compared with.
 * KindCase wraps one kind in a closure that reads the input, converts it through a FileSink into a
 * replacement file and commits that file. ScriptCases calls it with the options of each case.
 * Every failure is thrown, which the benchmark loop reports as an error instead of a time.
 */
#include "ConversionCase.h"
#include "IcuRoundTrip.h"

#include "core/FileIo.h"
#include "core/Conversion.h"
#include "kinds/Kinds.h"

#include <stdexcept>

namespace servoloom::bench {

namespace {

// Streams a conversion's output into its file, as the job does.
class FileSink final : public OutputSink {
public:
    // Holds only a reference, so the ReplacementFile must outlive the sink.
    explicit FileSink(ReplacementFile& file) : mFile(file) {}
    void Write(std::string_view bytes) override {
        mFile.Write(bytes);
        // The total lets the caller tell an empty result from a real one.
        mWritten += bytes.size();
    }
    std::size_t Written() const { return mWritten; }

private:
    ReplacementFile& mFile;
    std::size_t mWritten = 0;
};

}  // namespace

ConversionCase KindCase(std::string name, std::string title, InputFormat format, ConvType kind,
                        ConvOptions options) {
    // The kind's conversion as the job runs it: the file's bytes and name
    // in, the converted bytes streamed into the output file.
    auto run = [kind, options](const std::filesystem::path& input, const std::filesystem::path& outDir) {
        const std::optional<std::string> bytes = ReadFileBytes(input);
        if (!bytes) throw std::runtime_error("cannot read " + input.string());
        ConversionInput in;
        in.bytes = *bytes;
        in.sourceName = input.filename().string();
        // Named by the kind's number alone, so cases of the same kind, such as kind2 and kind2g6,
        // write to the same path.
        ReplacementFile file(outDir / ("output" + std::to_string(static_cast<int>(kind))));
        FileSink sink(file);
        const ConversionResult result = RowOf(kind).convert(in, options, sink);
        // The order matters: Commit is reached only when the conversion succeeded and wrote at
        // least one byte.
        if (!result.ok() || sink.Written() == 0 || !file.Commit().ok())
            throw std::runtime_error("conversion wrote nothing");
    };
    return ConversionCase{std::move(name), std::move(title), format, run};
}

std::vector<ConversionCase> ScriptCases() {
    using enum ConvType;
    // Both kind 6 cases share these options, with the delay option switched on over the defaults.
    ConvOptions withDelay = DefaultOptionsFor(ValuesOnly);
    withDelay.mConvDelay = true;
    ConvOptions g6 = DefaultOptionsFor(ProgramSimulatorToRoboBasic);
    // The one setting in which kind2g6 differs from kind2.
    g6.mMoveGroup = 1;
    return {
        KindCase("kind0", "0 roboScript -> Simulator", InputFormat::RoboScript, RoboScriptToProgramSimulator,
                   DefaultOptionsFor(RoboScriptToProgramSimulator)),
        KindCase("kind1", "1 Simulator -> roboScript", InputFormat::ProgramSimulator,
                   ProgramSimulatorToRoboScript, DefaultOptionsFor(ProgramSimulatorToRoboScript)),
        KindCase("kind2", "2 Simulator -> roboBASIC G24", InputFormat::ProgramSimulator,
                   ProgramSimulatorToRoboBasic, DefaultOptionsFor(ProgramSimulatorToRoboBasic)),
        KindCase("kind2g6", "2 Simulator -> roboBASIC G6", InputFormat::ProgramSimulator,
                   ProgramSimulatorToRoboBasic, g6),
        KindCase("kind6rs", "6 values, roboScript", InputFormat::RoboScript, ValuesOnly, withDelay),
        KindCase("kind6ps", "6 values, Simulator", InputFormat::ProgramSimulator, ValuesOnly, withDelay),
    };
}

// Reads and writes whole files just as the conversions do, with only the encoding round trip
// between, so a ratio to it shows the cost of the conversion itself.
void RunFloor(const std::filesystem::path& input, const std::filesystem::path& outDir) {
    std::optional<std::string> bytes = ReadFileBytes(input);
    if (!bytes) throw std::runtime_error("cannot read " + input.string());
    const std::string sjis = IcuRoundTrip(*bytes);
    if (!WriteFileAtomic(outDir / "floor-output", sjis)) throw std::runtime_error("cannot write the floor output");
}

}  // namespace servoloom::bench
