/*
 * Builds the command for a conversion kind: it declares the options to CLI11, resolves what was
 * parsed into a request, and runs that request as a job. Setup binds the parser to a ParsedOptions
 * object, Resolve replays the options in command-line order over the kind's defaults, and
 * RunConversion turns the inputs into job inputs and reports the results. Usage errors travel as
 * CLI11 exceptions, while errors during the run are printed and change the exit status.
 * ParseConversion takes the same route up to the request, without running it.
 */
#include "cli/ConversionCommand.h"

#include "cli/Cli.h"
#include "cli/Messages.h"
#include "core/PathText.h"
#include "core/Printable.h"
#include "core/ShiftJis.h"
#include "core/Text.h"
#include "formats/Format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <system_error>

namespace servoloom::cli {

namespace {

// The values index the table in Options() and both arrays of ParsedOptions, so a new option needs
// an enumerator and a table row at the same position. kOptionCount must stay last, because it
// gives the arrays their size.
enum Opt : std::size_t {
    kOutput, kSpeed, kNoSpeed, kMaxSpeed, kInvert, kNoInvert, kMotors, kPreset, kMoveGroup, kDelay, kNoDelay,
    kDelayRatio, kMaxInputSize, kOptionCount,
};

// Built on the first call, since some help texts are put together from the default values at run
// time, and then kept, so the returned reference and the span made from it stay valid.
const std::array<ConversionOption, kOptionCount>& Options() {
    static const std::array<ConversionOption, kOptionCount> options{{
        {"-o,--output", "FILE", "destination of the conversion (one INPUT only); \"-\" is standard output"},
        {"--speed", "", "recompute SPEED values (default on)"},
        {"--no-speed", "", "keep SPEED values"},
        {"--max-speed", "N",
         "maximum servo speed in degrees/second (default " + FormatPlain(kDefaultMaxServoSpeed) +
             "; below 1 means " + FormatPlain(kDefaultMaxServoSpeed) + ")"},
        {"--invert", "", "invert MOVE values of the selected motors (default on; no effect for ps2bas, whose "
                         "switches are direction bits)"},
        {"--no-invert", "", "keep MOVE values"},
        {"--motors", "BITS", "the 24 motor switches as 0/1, channel 0 first"},
        {"--preset", "N", "motor switches of preset 0, 1, 10 or 11 (the later of --motors and --preset wins)"},
        {"--move-group", "g24|g6", "MOVE output of ps2bas (default g24)"},
        {"--delay", "", "multiply DELAY/WAIT values (default off)"},
        {"--no-delay", "", "keep DELAY/WAIT values"},
        {"--delay-ratio", "R", "the factor for DELAY/WAIT values (default " + FormatPlain(kDefaultDelayRatio) + ")"},
        {"--max-input-size", "BYTES", "largest input read, in bytes, or with K, M or G (default 1G)"},
    }};
    return options;
}

// What CLI11 collected, in the order given.
struct ParsedOptions {
    std::vector<std::string> inputs;
    std::array<std::vector<std::string>, kOptionCount> values;
    std::array<CLI::Option*, kOptionCount> options{};
};

void AddOptions(CLI::App& command, ParsedOptions& parsed) {
    for (std::size_t i = 0; i < kOptionCount; ++i) {
        const ConversionOption& option = Options()[i];
        // An empty value name in the table marks a flag. A flag stores nothing in values; its
        // presence shows only in the parse order.
        if (option.value.empty()) {
            parsed.options[i] = command.add_flag(std::string(option.names))->description(std::string(option.help));
        } else {
            // Each occurrence takes exactly one value, so in "-o a b" the b remains an operand.
            // TakeAll keeps the values of repeated options, which Resolve needs to match each
            // occurrence with its own value.
            parsed.options[i] = command.add_option(std::string(option.names), parsed.values[i], std::string(option.help))
                                    ->type_name(std::string(option.value))
                                    ->expected(1)
                                    ->allow_extra_args(false)
                                    ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        }
    }
    command.add_option("inputs", parsed.inputs, "files, folders or - for standard input");
}

// Being noreturn, it lets callers use a checked pointer or optional right after the test without
// another branch.
[[noreturn]] void Usage(const std::string& message) { throw CLI::ValidationError(message); }

// A number and nothing else: "1,7", "abc", " 2" and "1e3" are no numbers.
double ReadOptionNumber(const std::string& name, const std::string& text) {
    const std::optional<double> value = ReadStrictNumber(text);
    if (!value) Usage(name + " needs a number, not '" + text + "'");
    return *value;
}

// Reads digits with at most one suffix letter: "64K" parses 64, sets shift to 10 and returns
// 65536. "K" alone fails for want of digits, and "1KB" fails because two characters follow the
// number.
std::uint64_t ReadSize(const std::string& name, const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr == text.data()) Usage(name + " needs a size in bytes, not '" + text + "'");
    int shift = 0;
    if (ptr != end) {
        if (ptr + 1 != end) Usage(name + " needs a size in bytes, not '" + text + "'");
        switch (*ptr) {
        case 'K': case 'k': shift = 10; break;
        case 'M': case 'm': shift = 20; break;
        case 'G': case 'g': shift = 30; break;
        default: Usage(name + " needs a size in bytes, not '" + text + "'");
        }
    }
    // Checks before shifting, since an unsigned shift would drop the high bits silently. With G
    // the largest count accepted is 17179869183; one more would reach 2 to the power of 64.
    if (shift > 0 && value > (std::numeric_limits<std::uint64_t>::max() >> shift)) Usage(name + " is too large");
    return value << shift;
}

const KindRow& KindOf(const std::string& word) {
    const KindRow* row = FindKind(word);
    if (!row) Usage("unknown conversion kind '" + word + "'");
    return *row;
}

bool IsFolder(const std::string& input) {
    std::error_code ec;
    return input != "-" && std::filesystem::is_directory(PathFromUtf8(input), ec);
}

// The options in the order given, so that the last of two that set the
// same thing wins (--speed/--no-speed, --motors/--preset).
ConversionRequest Resolve(const KindRow& row, CLI::App& command, ParsedOptions& parsed,
                          const std::vector<std::string>& rest) {
    ConversionRequest request;
    request.kind = row.kind;
    request.options = DefaultOptionsFor(row.kind);
    ConvOptions& o = request.options;
    std::array<std::size_t, kOptionCount> seen{};
    // The parse order names an option once for each time it was given, with operands mixed in.
    // Walking it, rather than the options one by one, is what lets a later setting overwrite an
    // earlier one.
    for (CLI::Option* option : command.parse_order()) {
        std::size_t id = kOptionCount;
        for (std::size_t i = 0; i < kOptionCount; ++i) {
            if (parsed.options[i] == option) id = i;
        }
        if (id == kOptionCount) continue;  // an operand
        // seen counts the occurrences already handled. In "--motors A --preset 1 --motors B" the
        // second --motors reads entry 1 of its values, which is B, and so replaces the preset.
        const std::string value = Options()[id].value.empty() ? std::string() : parsed.values[id].at(seen[id]);
        ++seen[id];
        const std::string name = option->get_name();
        switch (static_cast<Opt>(id)) {
        case kOutput:
            if (value.empty()) Usage("-o needs a file name, or - for standard output");
            request.output = value;
            break;
        case kSpeed: o.mConvSpeed = true; break;
        case kNoSpeed: o.mConvSpeed = false; break;
        case kMaxSpeed: o.mMotorSpeed = ReadOptionNumber(name, value); break;
        case kInvert: o.mConvDir = true; break;
        case kNoInvert: o.mConvDir = false; break;
        case kMotors:
            if (value.size() != kMotorCount || value.find_first_not_of("01") != std::string::npos)
                Usage("--motors needs exactly 24 characters of 0 and 1");
            for (int m = 0; m < kMotorCount; ++m) o.mDir[m] = value[m] == '1';
            break;
        case kPreset:
            // This test must precede the next line, which passes the text to std::stoi and
            // dereferences the preset it gets back.
            if (value != "0" && value != "1" && value != "10" && value != "11") Usage("--preset must be 0, 1, 10 or 11");
            o.mDir = *MotorPreset(std::stoi(value));
            break;
        case kMoveGroup:
            if (value == "g24") {
                o.mMoveGroup = 0;
            } else if (value == "g6") {
                o.mMoveGroup = 1;
            } else {
                Usage("--move-group must be g24 or g6");
            }
            break;
        case kDelay: o.mConvDelay = true; break;
        case kNoDelay: o.mConvDelay = false; break;
        case kDelayRatio: o.mDelayRatio = ReadOptionNumber(name, value); break;
        case kMaxInputSize: request.maxInputSize = ReadSize(name, value); break;
        case kOptionCount: break;
        }
    }
    // Operands after "--" come last on the command line, so appending them keeps the inputs in the
    // order given.
    request.inputs = parsed.inputs;
    request.inputs.insert(request.inputs.end(), rest.begin(), rest.end());

    if (request.inputs.empty()) Usage("no input given");
    std::size_t stdinCount = 0;
    for (const std::string& input : request.inputs) stdinCount += input == "-" ? 1 : 0;
    if (stdinCount > 1) Usage("'-' given more than once");
    if (request.output && request.inputs.size() > 1) Usage("-o takes exactly one input");
    if (request.output && IsFolder(request.inputs.front())) Usage("-o cannot be used with a folder");
    if (stdinCount > 0) {
        // Whether "-" is allowed depends on the kind's input file type; a type without a row adds
        // no restriction here.
        const FileTypeRow* type = FindFileType(row.inputType);
        if (type && type->standardInput == StandardInput::Refused)
            Usage("'-' cannot be used for " + std::string(row.cliWord) + ": it reads a " +
                  std::string(type->extension) + " file by its name");
        // Such a kind normally writes next to its input file, and standard input has no folder or
        // name to derive that place from.
        if (row.delivery == OutputDelivery::BesideInput && !request.output) Usage("'-' needs -o FILE or -o -");
    }
    return request;
}

// Standard input, at most `limit` bytes (one more tells that it is larger).
std::optional<std::string> ReadStandardInput(std::istream& in, std::uint64_t limit, bool& tooLarge) {
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    tooLarge = false;
    try {
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            // The last read usually comes up short and sets the stream's fail state, yet its bytes
            // still count, so gcount is used rather than the stream's state.
            const auto got = static_cast<std::size_t>(in.gcount());
            // Tested before appending, so bytes never grows beyond the limit. With a limit of 10,
            // ten bytes pass and an eleventh ends the read.
            if (bytes.size() + got > limit) {
                tooLarge = true;
                return std::nullopt;
            }
            bytes.append(buffer.data(), got);
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    // Reaching the end also sets failbit, so only badbit is taken as a read error.
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Standard output as the run's sink: each converted input's bytes go out
// as they are made, so none is held whole. Used by the job's one worker
// only, until the run is over.
class StandardOutput final : public OutputSink {
public:
    explicit StandardOutput(std::ostream& out) : mOut(out) {}
    void Write(std::string_view bytes) override {
        // After the first failed write everything later is dropped, so the output can't continue
        // with a gap in it. RunConversion asks Failed() once the job is over.
        if (mFailed) return;
        mOut.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!mOut) mFailed = true;
    }
    bool Failed() const { return mFailed; }

private:
    std::ostream& mOut;
    bool mFailed = false;
};

// Prints the run as it goes: each written file's path (the bytes on disk,
// folder included), each failure. Outputs meant for standard output go
// there through StandardOutput.
class Printer : public JobObserver {
public:
    // Keeps references to io and row, so both must outlive the printer.
    Printer(const CommandIo& io, const KindRow& row, bool toStandardOutput)
        : mIo(io), mRow(row), mToStandardOutput(toStandardOutput) {}

    void Finished(std::size_t, const JobItem& item) override {
        for (const Diagnostic& d : item.diagnostics) {
            // Named by the input as given, so a warning about a line reads
            // FILE:LINE with the same FILE as every other message.
            mIo.Error(Place(item.input.empty() ? d.file : item.input, d.line), Describe(d, &item, mRow.cliWord));
        }
        // Standard output is the job's while it streams into it.
        if (mToStandardOutput || !item.written) return;
        mIo.out << Printable(PathToUtf8(*item.written)) << '\n';
        // Flushing after each name shows progress at once and brings a write error to light here,
        // where it is reported a single time however many files follow.
        mIo.out.flush();
        if (!mIo.out && !mOutputFailed) {
            mOutputFailed = true;
            mIo.Error("standard output", "cannot be written");
        }
    }

    bool OutputFailed() const { return mOutputFailed; }

private:
    const CommandIo& mIo;
    const KindRow& mRow;
    bool mToStandardOutput;
    bool mOutputFailed = false;
};

}  // namespace

std::span<const ConversionOption> ConversionOptions() { return Options(); }

// A note in the row takes precedence over the text derived from how the output is delivered.
// Without a summary the command word stands in for it.
std::string KindSummary(const KindRow& row) {
    const std::string text(row.cliSummary.empty() ? row.cliWord : row.cliSummary);
    if (!row.cliOutputNote.empty()) return text + " (" + std::string(row.cliOutputNote) + ")";
    switch (row.delivery) {
    case OutputDelivery::BesideInput:
        return text + " (NAME" + std::string(row.naming.suffix) + ")";
    case OutputDelivery::SaveChooser:
    case OutputDelivery::Clipboard:
        return text + " (standard output, or -o FILE)";
    }
    return text;
}

// Turns the exceptions of the parser and of Resolve into an error text. The parser and its bound
// values are local, which works because Resolve copies what it needs into the request.
ParseResult ParseConversion(const std::vector<std::string>& args) {
    ParseResult result;
    try {
        if (args.empty()) Usage("missing conversion kind");
        const KindRow& row = KindOf(args.front());
        CLI::App command(std::string(row.cliWord));
        // Called without arguments, this removes the help flag that CLI11 adds by itself.
        command.set_help_flag();
        ParsedOptions parsed;
        AddOptions(command, parsed);
        const std::vector<std::string> rest =
            ParseCommandArguments(command, std::vector<std::string>(args.begin() + 1, args.end()));
        result.request = Resolve(row, command, parsed, rest);
    } catch (const CLI::ParseError& e) {
        result.error = e.what();
    }
    return result;
}

// Standard input is read whole before the job starts, so a failure there returns before any input
// has been converted, even when files were listed ahead of "-".
int RunConversion(const ConversionRequest& request, const CommandIo& io) {
    const KindRow& row = RowOf(request.kind);
    JobRequest job;
    job.row = &row;
    job.options = request.options;
    job.maxInputSize = request.maxInputSize;
    // An explicit -o decides alone: "-o -" streams and "-o FILE" doesn't. Without it, each kind
    // streams to standard output unless it writes beside its input.
    job.outputToMemory = request.output ? *request.output == "-" : row.delivery != OutputDelivery::BesideInput;
    if (request.output && *request.output != "-") job.output = PathFromUtf8(*request.output);
    for (const std::string& input : request.inputs) {
        if (input != "-") {
            job.inputs.push_back(JobInput::File(PathFromUtf8(input)));
            continue;
        }
        bool tooLarge = false;
        std::optional<std::string> bytes = ReadStandardInput(io.in, request.maxInputSize, tooLarge);
        if (!bytes) {
            io.Error("-", tooLarge ? "larger than the input size limit of " + std::to_string(request.maxInputSize) +
                                         " bytes (see --max-input-size)"
                                   : std::string("cannot be read"));
            return kExitSomeFailed;
        }
        // The bytes of a file without a name: converted exactly as that
        // file given by its path would be.
        job.inputs.push_back(JobInput::Bytes(std::move(*bytes), "-"));
    }

    StandardOutput standardOutput(io.out);
    // The job gets a plain pointer to a local object, which therefore has to exist until RunJob
    // returns.
    if (job.outputToMemory) job.memorySink = &standardOutput;
    Printer printer(io, row, job.outputToMemory);
    const JobReport report = RunJob(job, &printer);
    // These diagnostics belong to the run and not to one input, so Finished doesn't get them
    // through an item; they are printed here without one.
    for (const Diagnostic& d : report.runDiagnostics) io.Error(Place(d.file, d.line), Describe(d, nullptr, row.cliWord));
    io.out.flush();
    // The flush above must come first, because buffered bytes may fail only when they are pushed
    // out.
    const bool outputFailed = standardOutput.Failed() || !io.out;
    // Skipped when the printer has already reported the same failure; the exit status counts it in
    // both cases.
    if (outputFailed && !printer.OutputFailed()) io.Error("standard output", "cannot be written");
    return report.AllConverted() && !outputFailed ? kExitOk : kExitSomeFailed;
}

// The setup and run functions share their state through the two pointers, so copies of the
// returned row still refer to one parse. Setup has to be called before run, which dereferences the
// app pointer stored there. The kind row is captured by reference and must outlive the command.
CommandRow ConversionCommand(const KindRow& row) {
    auto parsed = std::make_shared<ParsedOptions>();
    auto command = std::make_shared<CLI::App*>(nullptr);
    CommandRow result;
    result.word = std::string(row.cliWord);
    result.summary = KindSummary(row);
    result.setup = [parsed, command](CLI::App& app) {
        *command = &app;
        AddOptions(app, *parsed);
    };
    result.run = [parsed, command, &row](const CommandIo& io) {
        // Resolving happens only now, so a contradiction such as -o with two inputs leaves run as
        // a CLI11 exception before any input is read.
        const ConversionRequest request = Resolve(row, **command, *parsed, io.rest);
        return RunConversion(request, io);
    };
    return result;
}

}  // namespace servoloom::cli
