/*
 * Exports motions to another format in two passes. The row's run function checks the parsed
 * options and hands a request to RunExport, which loads the profile and plans an output for each
 * input before it opens any of them. The second pass sends the items without a planning error
 * through ExportOne, which reads, edits, optionally fits and writes a single motion. A refused or
 * failed input is reported and the run goes on with the next, so the exit status sums up the whole
 * run. The list of items ties the passes together: a diagnostic stored while planning keeps that
 * item from being read.
 */
#include "cli/ExportCommand.h"

#include "cli/Cli.h"
#include "cli/Messages.h"
#include "cli/MotionCommands.h"
#include "core/FileIo.h"
#include "core/Job.h"
#include "core/PathText.h"
#include "core/Printable.h"
#include "core/Text.h"
#include "formats/Labels.h"
#include "motion/Export.h"
#include "motion/FitLimits.h"

#include <memory>
#include <ostream>
#include <set>
#include <system_error>

namespace servoloom::cli {

namespace {

constexpr std::string_view kWord = "export";

// The same file whatever way it was named: folders and links resolved as
// far as they exist.
std::filesystem::path Key(const std::filesystem::path& path) {
    // The error_code overloads keep a strange path from throwing. Each failure falls back to a
    // purely textual normal form, so a key always comes back.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) return path.lexically_normal();
    // weakly_canonical resolves the leading part that exists and only tidies the rest. An output
    // not written yet therefore still gets a comparable key: out/../walk.srm and walk.srm come out
    // equal when out is a plain folder.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : resolved;
}

// Two hard links to one file have different keys, so equal keys alone are not enough and the file
// system is asked too. equivalent() gives false when it fails, as it does for an output that does
// not exist yet.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    return Key(a) == Key(b) || std::filesystem::equivalent(a, b, ec);
}

Diagnostic Error(DiagCode code, std::string detail = {}) { return Diagnostic{code, Severity::Error, {}, 0, std::move(detail)}; }

// Empty means the read succeeded. Failed leaves the switch to share the last return, which carries
// the system's reason; with no default label, a compiler can warn when a new status is left out.
std::optional<Diagnostic> ReadFailure(const ReadResult& read, std::uint64_t limit) {
    switch (read.status) {
    case ReadStatus::Read: return std::nullopt;
    case ReadStatus::Missing: return Error(DiagCode::NoSuchInput);
    case ReadStatus::NotRegularFile: return Error(DiagCode::NotRegularFile);
    // The limit travels as decimal digits in the detail, from where the message takes it.
    case ReadStatus::TooLarge: return Error(DiagCode::InputTooLarge, std::to_string(limit));
    case ReadStatus::OutOfMemory: return Error(DiagCode::OutOfMemory);
    case ReadStatus::Failed: break;
    }
    return Error(DiagCode::CannotRead, read.reason);
}

// Same shape as ReadFailure: empty means the file was written, and the codes name the target
// rather than the input.
std::optional<Diagnostic> WriteFailure(const WriteResult& write) {
    switch (write.status) {
    case WriteStatus::Written: return std::nullopt;
    case WriteStatus::NotRegularFile: return Error(DiagCode::TargetNotRegularFile);
    case WriteStatus::ReadOnly: return Error(DiagCode::TargetReadOnly);
    case WriteStatus::Failed: break;
    }
    return Error(DiagCode::CannotWrite, write.reason);
}

// Diagnostics are placed at the input even when the target is at fault. The item goes along so
// that Describe can name its target.
void Report(const CommandIo& io, const JobItem& item, const std::vector<Diagnostic>& diagnostics) {
    for (const Diagnostic& d : diagnostics) io.Error(Place(item.input, d.line), Describe(d, &item, kWord));
}

// What fitting to the profile changed, on standard error; nothing when the
// motion already fitted.
void ReportFit(const CommandIo& io, const JobItem& item, const FitSummary& summary) {
    // The two messages are independent: a motion that fitting left unchanged can still hold steps
    // that are too fast, and both lines can appear for one input.
    if (summary.Changed()) {
        io.Error(item.input, "fitted to the profile: " + std::to_string(summary.clamped) + " values clamped, " +
                                 std::to_string(summary.slowed) + " steps slowed, " +
                                 FormatPlain(summary.addedFrames) + " frames longer");
    }
    if (summary.tooFast > 0) {
        io.Error(item.input, "warning: " + std::to_string(summary.tooFast) +
                                 " steps stay faster than the servo speed even at SPEED 1");
    }
}

// Reads, edits and writes one planned input. True when it was written.
bool ExportOne(const ExportRequest& request, const Profile& profile, JobItem& item, const CommandIo& io) {
    const std::filesystem::path input = PathFromUtf8(item.input);
    const ReadResult read = ReadRegularFile(input, request.maxInputSize);
    // A read failure is final for this input only: it is reported here, and the false makes the
    // run end with kExitSomeFailed.
    if (const auto failure = ReadFailure(read, request.maxInputSize)) {
        Report(io, item, {*failure});
        return false;
    }
    const Motion motion = ReadMotion(read.bytes, item.input);
    // Printed before the error test, so that warnings reach the user both for a motion that is
    // exported and for one that is given up.
    Report(io, item, motion.diagnostics);
    if (HasError(motion.diagnostics)) return false;
    // Covers text that raised no error and yet matched no known format; there is nothing to
    // convert from.
    if (motion.format == MotionFormat::Unknown) {
        io.Error(item.input, "not exported: not a roboScript, Programming Simulator, roboBASIC or .srm motion");
        return false;
    }
    // Edits come before fitting because time scaling changes the speed of the steps. With
    // --time-scale 0.5 each interval is halved and a step needs twice the servo speed, which
    // FitLimits can only slow if it sees the scaled motion.
    Motion edited = ApplyEdits(motion, request.edits, profile);
    if (request.fitLimits) {
        FitResult fitted = FitLimits(edited, profile, request.to);
        ReportFit(io, item, fitted.summary);
        // Only the motion is moved out of the result; the summary has been reported by then.
        edited = std::move(fitted.motion);
    }
    // Standard output: the bytes are the report. A program names itself
    // after the file export would have written beside the input.
    const std::string outputName = item.target ? FileNameText(*item.target)
                                               : FileNameText(PathFromUtf8(ExportName(
                                                     PathToUtf8(input.filename()), request.edits, request.to)));
    // Only a roboBASIC program is checked for its label, taken from the output name without its
    // .bas. The finding is a warning, so the export still goes ahead.
    if (request.to == MotionFormat::RoboBasicProgram) {
        if (const auto warning = LabelWarning(RemoveFirstNoCase(outputName, ".bas"))) Report(io, item, {*warning});
    }
    // Without a target the motion itself goes to standard output, unformatted and with no path
    // line, since added text would corrupt it. The stream is not tested here: RunExport flushes
    // and tests it once at the end.
    if (!item.target) {
        const std::string bytes = ExportMotion(edited, request.to, outputName);
        io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return true;
    }
    const std::string bytes = ExportMotion(edited, request.to, outputName);
    if (const auto failure = WriteFailure(WriteFileSafely(*item.target, bytes))) {
        Report(io, item, {*failure});
        return false;
    }
    // The path is printed only after a successful write, so the lines on standard output list just
    // the files really written. Printable affects this display, not the name on disk.
    io.out << Printable(PathToUtf8(*item.target)) << '\n';
    return true;
}

}  // namespace

int RunExport(const ExportRequest& request, const CommandIo& io, const EnvironmentLookup& getenv) {
    // Loaded first, even when neither mirroring nor fitting was asked. A profile that cannot be
    // read ends the run before any input is opened; LoadProfile has already said why.
    const std::optional<Profile> profile = LoadProfile(request.profile, getenv, io.err);
    if (!profile) return kExitSomeFailed;
    const bool toStandardOutput = request.output && *request.output == "-";

    // Every output is named and checked against the inputs and the outputs
    // before it before anything is read or written.
    std::vector<JobItem> items;
    // Keys of the inputs in request order, computed once. The index is shared with request.inputs,
    // which the check below relies on when it needs the original name.
    std::vector<std::filesystem::path> inputKeys;
    for (const std::string& input : request.inputs) inputKeys.push_back(Key(PathFromUtf8(input)));
    std::vector<std::optional<std::filesystem::path>> claimed;  // each item's output, when it may write one
    for (const std::string& given : request.inputs) {
        JobItem& item = items.emplace_back();
        item.input = given;
        const std::filesystem::path input = PathFromUtf8(given);
        // Added before any continue, so that claimed[i] belongs to items[i]. An entry stays empty
        // for standard output and for a refused item.
        claimed.emplace_back();
        if (toStandardOutput) continue;
        if (request.output) {
            item.target = PathFromUtf8(*request.output);
        } else {
            // Only the file name is passed to ExportName and the folder is put back afterwards:
            // moves/walk.rsf with --to srm becomes moves/walk.srm.
            const std::string name = ExportName(PathToUtf8(input.filename()), request.edits, request.to);
            item.target = input.parent_path() / PathFromUtf8(name);
        }
        const std::filesystem::path key = Key(*item.target);
        // The target is compared with the whole list of inputs, including later ones, since
        // writing it early would destroy an input still to be read. The cheap key comparison comes
        // first; SameFile then finds hard links.
        bool isInput = false;
        for (std::size_t i = 0; i < inputKeys.size() && !isInput; ++i) {
            isInput = inputKeys[i] == key || SameFile(PathFromUtf8(request.inputs[i]), *item.target);
        }
        if (isInput) {
            item.diagnostics.push_back(Error(DiagCode::TargetIsInput, PathToUtf8(*item.target)));
            continue;
        }
        // The bound leaves out the item just added. walk.rsf and walk.txt in one folder both lead
        // to walk.srm with --to srm, so the second is refused and its message names the first. An
        // empty claim equals no key.
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            if (claimed[i] == key) {
                item.diagnostics.push_back(Error(DiagCode::OutputCollision, items[i].input));
                break;
            }
        }
        // A refused item claims nothing, so a third input with the same target is still measured
        // against the one that will write it.
        if (item.diagnostics.empty()) claimed.back() = key;
    }

    bool allWritten = true;
    for (JobItem& item : items) {
        if (!item.diagnostics.empty()) {
            Report(io, item, item.diagnostics);
            allWritten = false;
            continue;
        }
        // ExportOne stands on the left of && on purpose: the other way round, the first failure
        // would short-circuit the call and the remaining inputs would be skipped.
        allWritten = ExportOne(request, *profile, item, io) && allWritten;
    }
    // Buffered output may fail only when flushed, so the stream is tested after the flush. A
    // failure here gives kExitSomeFailed even if the files themselves were written.
    io.out.flush();
    if (!io.out) {
        io.Error("standard output", "cannot be written");
        return kExitSomeFailed;
    }
    return allWritten ? kExitOk : kExitSomeFailed;
}

namespace {

// The format words in the usage line are joined from ExportFormats with "|". The explanations
// further down are plain text, so a new format also needs its own words there.
std::string ExportHelp() {
    std::string formats;
    for (const ExportFormat& format : ExportFormats()) formats += (formats.empty() ? "" : "|") + std::string(format.word);
    return "usage: servoloom-cli export --to " + formats +
           " [--mirror] [--reverse] [--time-scale R]\n"
           "                            [--fit-limits] [--profile P] [-o FILE] INPUT...\n"
           "\n"
           "Writes each motion in the format asked, mirrored, reversed or time-scaled on\n"
           "the way (in that order). The output goes beside its INPUT, named after it:\n"
           "walk.rsf with --to srm --mirror --time-scale 2 gives walk_mirror_x2.srm.\n"
           "\n"
           "  INPUT           a motion file of any format; at least one\n"
           "  --to FORMAT     required: rs (roboScript, NAME_rs.rsf), ps (Programming\n"
           "                  Simulator, NAME_ps.rsf), clip (roboBASIC clip,\n"
           "                  NAME_clip.txt), bas (roboBASIC program, NAME.bas) or srm\n"
           "                  (SimROBOT, NAME.srm)\n"
           "  --mirror        swap left and right (by the profile's mirror table, else\n"
           "                  the format's own) (default off)\n"
           "  --reverse       play the motion backwards (default off)\n"
           "  --time-scale R  every interval times R, 0.1 to 10; 2 is half speed\n"
           "                  (default 1)\n"
           "  --fit-limits    clamp values to the profile's ranges and slow steps to its\n"
           "                  servo speed, and say what changed (default off)\n"
           "  --profile P     the profile whose mirror table and limits are used (default:\n"
           "                  servoloom/profile.txt in the configuration folder, when\n"
           "                  there is one)\n"
           "  -o, --output FILE\n"
           "                  the destination of a single INPUT instead; - is standard\n"
           "                  output (default: beside the input)\n"
           "  --help          this text\n"
           "\n"
           "Every output is named before anything is written. An output that is an\n"
           "input of the run, or already the output of an earlier input, is refused;\n"
           "only regular files are read and replaced, and a read-only file is not.\n"
           "Exit status: 0 every INPUT written; 1 some INPUT not (or its profile could\n"
           "not be read, or standard output could not be written); 2 usage error.\n"
           "\n"
           "Example:\n"
           "  servoloom-cli export --to srm --mirror --reverse --time-scale 2 examples/walk.rsf\n";
}

}  // namespace

// The parsed values live in shared pointers because the two functions stored in the row run after
// this one has returned: setup binds the options to them, and run reads what parsing left there.
CommandRow ExportCommand() {
    auto request = std::make_shared<ExportRequest>();
    auto to = std::make_shared<std::string>();
    auto profile = std::make_shared<std::string>();
    auto output = std::make_shared<std::optional<std::string>>();
    CommandRow row;
    row.word = std::string(kWord);
    row.summary = "write motions as rs, ps, clip, bas or srm, mirrored, reversed or time-scaled";
    row.synopsis = "--to FORMAT [--mirror] [--reverse] [--time-scale R] [--fit-limits] [--profile P] [-o FILE] INPUT...";
    row.help = ExportHelp();
    // CLI11 keeps references to the bound variables and fills them while parsing. Capturing the
    // pointers by value keeps those variables alive as long as the row's functions exist.
    row.setup = [request, to, profile, output](CLI::App& command) {
        command.add_option("--to", *to, "the format to write: rs, ps, clip, bas or srm");
        command.add_flag("--mirror", request->edits.mirror, "swap left and right");
        command.add_flag("--reverse", request->edits.reverse, "play the motion backwards");
        command.add_option("--time-scale", request->edits.timeScale, "every interval times R (2: half speed)");
        command.add_flag("--fit-limits", request->fitLimits,
                         "clamp values to the profile's ranges and slow steps to its servo speed");
        command.add_option("--profile", *profile, "the profile whose mirror table and limits are used");
        command.add_option("-o,--output", *output, "the destination of a single input; - is standard output");
        command.add_option("INPUT", request->inputs, "motion files");
    };
    row.run = [request, to, profile, output](const CommandIo& io) {
        std::string formats;
        for (const ExportFormat& format : ExportFormats()) formats += (formats.empty() ? "" : ", ") + std::string(format.word);
        // Checked here rather than by CLI11 so that the message can list the formats. The errors
        // thrown from this function are usage errors, raised before RunExport touches a file.
        if (to->empty()) throw CLI::ValidationError("export needs --to, one of " + formats);
        const ExportFormat* format = FindExportFormat(*to);
        if (!format) throw CLI::ValidationError("--to must be one of " + formats + ", not '" + *to + "'");
        // NaN fails every comparison, so the range is asked this way round.
        if (!IsValidTimeScale(request->edits.timeScale)) {
            throw CLI::ValidationError("--time-scale must lie between 0.1 and 10 (2 is half speed)");
        }
        request->to = format->format;
        // An empty text stands for an option not given. The request's profile then stays unset,
        // and LoadProfile looks for the user's own.
        if (!profile->empty()) request->profile = PathFromUtf8(*profile);
        request->output = *output;
        // io.rest holds the operands after "--", which allows a file name that begins with a dash.
        // They must be added before the two counts below, or "export --to srm -- walk.rsf" would
        // seem to have no input.
        request->inputs.insert(request->inputs.end(), io.rest.begin(), io.rest.end());
        if (request->inputs.empty()) throw CLI::ValidationError("export needs at least one INPUT");
        if (request->output && request->inputs.size() > 1) throw CLI::ValidationError("-o takes exactly one INPUT");
        return RunExport(*request, io);
    };
    return row;
}

}  // namespace servoloom::cli
