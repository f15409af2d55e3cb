/*
 * Implements the info, check and diff commands, which report on motions without changing them.
 * Each row gathers its options while parsing and passes a checked copy to a Run function, which
 * loads the motions through Load, has them analysed and prints the result as text or as JSON.
 * Problems and warnings go to the error stream as they are met, while the report goes to the
 * output stream, so JSON stays parseable. The Run functions finish through Finish when they have a
 * report, as output that could not be written changes the exit status. LoadProfile is shared with
 * the export command.
 */
#include "cli/MotionCommands.h"

#include "cli/MotionWording.h"

#include "core/DiagnosticText.h"
#include "core/FileIo.h"
#include "core/Job.h"
#include "core/PathText.h"
#include "core/Printable.h"
#include "core/Text.h"
#include "formats/Motion.h"
#include "motion/MotionReport.h"
#include "motion/Profile.h"

#include <cmath>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <iterator>
#include <ostream>
#include <system_error>

namespace servoloom::cli {

namespace {

// Exit statuses. kFound covers a finding, an input that info or check could not read, and a failed
// write of the report; kTrouble means that no report could be made, because of the profile or a
// side of diff.
constexpr int kOk = 0;
constexpr int kFound = 1;
constexpr int kTrouble = 2;

// ---- wording -------------------------------------------------------------

std::string Explain(const Diagnostic& d) {
    // The wordings are tried from the particular to the general, and the last line catches a code
    // without a text of its own, so a diagnostic never prints as an empty message.
    if (d.code == DiagCode::EmptyText) return "the file is empty";
    if (d.code == DiagCode::NotAMotion) return FillDiagnosticText(WordingFor(d), d);
    if (std::optional<std::string> text = MotionWarningText(d)) return *text;
    return "cannot be read as a motion";
}

// A file's name or a place in it, as it may be printed.
std::string Where(const std::string& file, int line) {
    return Printable(line > 0 ? file + ":" + std::to_string(line) : file);
}

void PrintDiagnostics(const std::vector<Diagnostic>& diagnostics, const std::string& file, std::ostream& err) {
    for (const Diagnostic& d : diagnostics) {
        // Only warnings carry a prefix; an error is followed directly by its explanation.
        err << "servoloom-cli: " << Where(file, d.line) << ": "
            << Printable(std::string(d.severity == Severity::Warning ? "warning: " : "") + Explain(d)) << '\n';
    }
}

// Why an input (`what`: "motion" or "profile") was not read.
std::string ReadProblem(const Diagnostic& d, const std::filesystem::path& path, std::string_view what) {
    // Works on a Diagnostic rather than a ReadStatus, because ReadProfileFile reports its failures
    // that way too; motions and profiles thus share one wording.
    switch (d.code) {
    case DiagCode::NoSuchInput: return "no such file";
    // The code does not tell a folder from a device, so the path is asked again just for the
    // message. If that query fails, is_directory gives false and the general wording is used.
    case DiagCode::NotRegularFile: {
        std::error_code ec;
        return std::filesystem::is_directory(path, ec)
                   ? "is a folder, not a " + std::string(what)
                   : "not a regular file (a device, FIFO or socket; only regular files are read)";
    }
    // The detail is the limit in digits, as ReadFailure stores it.
    case DiagCode::InputTooLarge: return "larger than the input size limit of " + d.detail + " bytes";
    case DiagCode::OutOfMemory: return "does not fit in memory";
    case DiagCode::CannotRead: return "cannot be read: " + d.detail;
    default: return "cannot be read";
    }
}

// Turns the outcome of a read into the diagnostic that ReadProblem words; empty means the bytes
// are there. Failed leaves the switch for the last return, which passes on the system's reason.
std::optional<Diagnostic> ReadFailure(const ReadResult& read, std::uint64_t limit) {
    auto error = [](DiagCode code, std::string detail = {}) {
        return Diagnostic{code, Severity::Error, {}, 0, std::move(detail)};
    };
    switch (read.status) {
    case ReadStatus::Read: return std::nullopt;
    case ReadStatus::Missing: return error(DiagCode::NoSuchInput);
    case ReadStatus::NotRegularFile: return error(DiagCode::NotRegularFile);
    case ReadStatus::TooLarge: return error(DiagCode::InputTooLarge, std::to_string(limit));
    case ReadStatus::OutOfMemory: return error(DiagCode::OutOfMemory);
    case ReadStatus::Failed: break;
    }
    return error(DiagCode::CannotRead, read.reason);
}

// Only a count of exactly 1 takes the singular, so nothing at all reads "0 frames".
std::string Plural(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// Times are held in frames throughout and become seconds only here and in the JSON report.
std::string Seconds(double frames) { return FormatFixed3(frames / kFramesPerSecond) + " s"; }

std::string Number(double value) {
    // Infinity is a real value here: it is the speed of a step that takes no time. It is caught
    // before the rounding below and spelled out.
    if (std::isinf(value)) return value > 0 ? "infinite" : "-infinite";
    // Three decimals at most; whole numbers without a point.
    const double rounded = std::round(value * 1000.0) / 1000.0;
    // For example 1.23456 becomes 1234.56, is rounded to 1235 and ends as 1.235. A value such as
    // 0.0004 is printed as 0, so a tiny difference can show as zero.
    return FormatPlain(rounded);
}

// ---- JSON ----------------------------------------------------------------

// Always valid UTF-8: control characters (C1 and DEL too, so that no
// terminal acts on them) are \u escapes, and a byte that is not part of a
// UTF-8 character (a Shift_JIS file name) is the four characters \xHH.
std::string JsonString(std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        // Unsigned, because char may be signed: a byte such as 0x83 would otherwise be negative,
        // pass the test for values below 0x20 and give a wrong index into the hex digits.
        const auto c = static_cast<unsigned char>(text[i]);
        // Length in bytes of the character that starts here, 0 if none does. The loop advances by
        // this length, so the 0 case has to step on by itself or the loop would never end.
        const std::size_t length = Utf8CharLength(text.substr(i));
        // 0x100 lies outside the byte values. Zero could not serve as the mark for "none", since
        // NUL is itself a control character to escape.
        unsigned control = 0x100;  // none
        if (length == 1 && (c < 0x20 || c == 0x7F)) control = c;
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            control = static_cast<unsigned char>(text[i + 1]);
        // The lone byte 0x83 is written with a doubled backslash, so a JSON parser hands back the
        // four characters \x83. This keeps the output valid UTF-8 and the byte recognisable.
        if (length == 0) {
            constexpr char kUpperHex[] = "0123456789ABCDEF";
            out += "\\\\x";  // an escaped backslash, then x
            out += kUpperHex[c >> 4];
            out += kUpperHex[c & 15];
            ++i;
            continue;
        }
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (control != 0x100) {
            out += "\\u00";
            out += kHex[control >> 4];
            out += kHex[control & 15];
        } else {
            // The whole character is copied, not just its first byte, so multi-byte text stays
            // readable and unescaped.
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out + "\"";
}

// JSON has no infinity: a step that takes no time is null.
std::string JsonNumber(double value) { return std::isfinite(value) ? Number(value) : "null"; }

// The list takes errors as well as warnings, told apart by "severity". The messages come from
// Explain, so they match those on the error stream apart from the "warning: " prefix.
std::string JsonWarnings(const std::vector<Diagnostic>& diagnostics) {
    std::string out = "[";
    bool first = true;
    for (const Diagnostic& d : diagnostics) {
        if (!first) out += ",";
        first = false;
        out += "{\"line\":" + std::to_string(d.line) + ",\"severity\":" +
               JsonString(d.severity == Severity::Warning ? "warning" : "error") + ",\"message\":" +
               JsonString(Explain(d)) + "}";
    }
    return out + "]";
}

// ---- inputs --------------------------------------------------------------

struct LoadedMotion {
    // The name as given on the command line, kept beside the motion so that the printers can label
    // their lines; "-" for standard input.
    std::string file;
    Motion motion;
};

// One input as the commands report it: its motion, or why there is none
// (already printed on standard error).
struct Loaded {
    std::string file;
    // Set only when the input was read and had no error. Callers test this, not problem, to decide
    // whether there is anything to report.
    std::optional<LoadedMotion> motion;
    // One sentence for the JSON "error" entry: the read failure or else the first error found in
    // the text. Empty when the motion is present.
    std::string problem;
    // What the reader said about the content, kept even if the motion is given up. Empty when the
    // file could not be opened or read.
    std::vector<Diagnostic> diagnostics;
};

Loaded Load(const std::string& file, std::istream& in, std::ostream& err) {
    Loaded result{file, std::nullopt, {}, {}};
    std::string bytes;
    // Standard input is read to its end, so a second "-" fed by the same pipe gets no bytes. The
    // size limit applies to named files only.
    if (file == "-") {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        const std::filesystem::path path = PathFromUtf8(file);
        ReadResult read = ReadRegularFile(path, kDefaultMaxInputSize);
        if (const std::optional<Diagnostic> failure = ReadFailure(read, kDefaultMaxInputSize)) {
            result.problem = ReadProblem(*failure, path, "motion");
            err << "servoloom-cli: " << Where(file, 0) << ": " << Printable(result.problem) << '\n';
            return result;
        }
        bytes = std::move(read.bytes);
    }
    // Standard input has no file name, so the reader gets an empty one instead of "-".
    LoadedMotion loaded{file, ReadMotion(bytes, file == "-" ? std::string_view() : std::string_view(file))};
    PrintDiagnostics(loaded.motion.diagnostics, file, err);
    // Copied before the error test, because the failure path returns without the motion and
    // FailureJson still has to list the diagnostics.
    result.diagnostics = loaded.motion.diagnostics;
    if (HasError(loaded.motion.diagnostics)) {
        for (const Diagnostic& d : loaded.motion.diagnostics) {
            // The first error wins; later ones are already on the error stream and remain in the
            // diagnostics.
            if (d.severity == Severity::Error && result.problem.empty()) result.problem = Explain(d);
        }
        return result;
    }
    // Moved last, once nothing below needs the local copy. The motion keeps its own diagnostics,
    // from which the JSON reports of readable inputs take their warnings.
    result.motion = std::move(loaded);
    return result;
}

// An input that could not be read, in the JSON report.
std::string FailureJson(const Loaded& loaded) {
    // Stands in the array where the report of this input would have been. The "error" key tells a
    // consumer which of the two it has.
    return "{\"file\":" + JsonString(loaded.file) + ",\"error\":" + JsonString(loaded.problem) +
           ",\"warnings\":" + JsonWarnings(loaded.diagnostics) + "}";
}

// The JSON array of a report, one entry a line.
void PrintJsonArray(const std::vector<std::string>& entries, std::ostream& out) {
    // The comma goes before each entry but the first, so an empty list gives a plain [] and no
    // trailing comma appears.
    out << "[";
    for (std::size_t i = 0; i < entries.size(); ++i) out << (i ? ",\n" : "") << entries[i];
    out << "]\n";
}

// A report that cannot be written is no success: a full disk or a closed
// pipe must not look like "every input read".
int Finish(int status, std::ostream& out, std::ostream& err) {
    // The flush must come before the test: a small report may still sit in the buffer, and a full
    // disk shows only when it is written out. A failed write replaces even a status of 0.
    out.flush();
    if (out) return status;
    err << "servoloom-cli: standard output: cannot be written\n";
    return kFound;
}

// ---- info ----------------------------------------------------------------

void PrintInfo(const LoadedMotion& loaded, const MotionInfo& info, std::ostream& out) {
    // The duration appears in seconds and again in frames, where it need not be whole. Only
    // exactly 1.0 takes the singular.
    out << Where(loaded.file, 0) << ": " << FormatName(info.format) << ", " << Plural(info.frames, "frame", "frames")
        << ", " << Seconds(info.duration) << " (" << Number(info.duration) << " "
        << (info.duration == 1.0 ? "frame" : "frames") << ")\n";
    out << "  channels used: " << info.channels.size() << '\n';
    for (const ChannelRange& range : info.channels) {
        std::string name = ChannelName(range.channel);
        // Pads the name to ten columns. The max matters because resize would otherwise cut a
        // longer name short.
        name.resize(std::max<std::size_t>(name.size(), 10), ' ');
        // A channel below 10 gets a space in front, which lines its number up with the two-digit
        // ones.
        out << "  " << (range.channel < 10 ? " " : "") << range.channel << ' ' << name << ' ' << Number(range.low)
            << ".." << Number(range.high) << '\n';
    }
}

// The duration is given in frames and in seconds, so that a consumer need not know the frame rate.
// A channel appears only when DescribeMotion listed it.
std::string InfoJson(const LoadedMotion& loaded, const MotionInfo& info) {
    std::string out = "{\"file\":" + JsonString(loaded.file) + ",\"format\":" + JsonString(FormatWord(info.format)) +
                      ",\"frames\":" + std::to_string(info.frames) + ",\"duration_frames\":" +
                      JsonNumber(info.duration) + ",\"duration_seconds\":" +
                      JsonNumber(info.duration / kFramesPerSecond) + ",\"channels\":[";
    bool first = true;
    for (const ChannelRange& range : info.channels) {
        if (!first) out += ",";
        first = false;
        out += "{\"channel\":" + std::to_string(range.channel) + ",\"name\":" + JsonString(ChannelName(range.channel)) +
               ",\"low\":" + JsonNumber(range.low) + ",\"high\":" + JsonNumber(range.high) + "}";
    }
    return out + "],\"warnings\":" + JsonWarnings(loaded.motion.diagnostics) + "}";
}

// ---- check ---------------------------------------------------------------

std::string_view KindWord(LimitKind kind) {
    // Fixed words for programs that read the JSON; renaming one breaks them, whatever the text
    // report says. The last return is reached only by a value outside the enumeration.
    switch (kind) {
    case LimitKind::BelowRange: return "below_range";
    case LimitKind::AboveRange: return "above_range";
    case LimitKind::TooFast: return "too_fast";
    }
    return "";
}

void PrintCheck(const LoadedMotion& loaded, const CheckReport& report, std::ostream& out) {
    // One line for each broken limit, then a verdict for the file. A motion within the limits
    // gives just the verdict.
    for (const LimitBreak& b : report.breaks) {
        out << Where(loaded.file, b.line) << ": frame " << b.frame << " (" << Seconds(b.time) << "): "
            << ChannelName(b.channel) << ' ';
        switch (b.kind) {
        case LimitKind::BelowRange: out << Number(b.value) << " is below " << Number(b.limit); break;
        case LimitKind::AboveRange: out << Number(b.value) << " is above " << Number(b.limit); break;
        case LimitKind::TooFast:
            // A step that takes no time has infinite speed, which would read oddly as a number a
            // second, so it has a sentence of its own. In JSON the same value is null.
            if (std::isinf(b.value)) {
                out << "moves in no time, faster than " << Number(b.limit) << "/s";
            } else {
                out << "moves " << Number(b.value) << "/s, faster than " << Number(b.limit) << "/s";
            }
            break;
        }
        out << '\n';
    }
    out << Where(loaded.file, 0) << ": "
        << (report.Passed() ? "within the limits" : Plural(report.breaks.size(), "limit", "limits") + " broken") << '\n';
}

// "passed" comes from the same Passed() that sets the exit status, so the two agree for a file
// that was read. The time is in frames, unlike the seconds of the text report.
std::string CheckJson(const LoadedMotion& loaded, const CheckReport& report) {
    std::string out = "{\"file\":" + JsonString(loaded.file) + ",\"passed\":" + (report.Passed() ? "true" : "false") +
                      ",\"breaks\":[";
    bool first = true;
    for (const LimitBreak& b : report.breaks) {
        if (!first) out += ",";
        first = false;
        out += "{\"frame\":" + std::to_string(b.frame) + ",\"time_frames\":" + JsonNumber(b.time) +
               ",\"line\":" + std::to_string(b.line) + ",\"channel\":" + std::to_string(b.channel) +
               ",\"name\":" + JsonString(ChannelName(b.channel)) + ",\"kind\":" + JsonString(KindWord(b.kind)) +
               ",\"value\":" + JsonNumber(b.value) + ",\"limit\":" + JsonNumber(b.limit) + "}";
    }
    return out + "],\"warnings\":" + JsonWarnings(loaded.motion.diagnostics) + "}";
}

// ---- diff ----------------------------------------------------------------

std::string Side(const LoadedMotion& loaded) {
    // The heading of one side: name, format, frame count and length, which lets a reader see at
    // once why the frames could not be paired.
    return Where(loaded.file, 0) + " (" + std::string(FormatName(loaded.motion.format)) + ", " +
           Plural(loaded.motion.frames.size(), "frame", "frames") + ", " + Seconds(loaded.motion.Duration()) + ")";
}

void PrintDiff(const LoadedMotion& a, const LoadedMotion& b, const MotionDiff& diff, double tolerance,
               std::ostream& out) {
    out << "A: " << Side(a) << '\n' << "B: " << Side(b) << '\n';
    const double drift = diff.DurationDrift();
    // A positive drift needs its plus sign added, while a negative one brings its own minus. A
    // drift of 1 prints as "+1 frame", one of -2 as "-2 frames".
    out << "duration drift: " << (drift > 0 ? "+" : "") << Number(drift) << (std::abs(drift) == 1.0 ? " frame (" : " frames (")
        << (drift > 0 ? "+" : "")
        << Seconds(drift) << ")\n";
    // Without a shift to show, the report gives both frame counts and says how the values were
    // matched instead.
    if (diff.largestShift) {
        out << "largest per-frame shift: " << Number(*diff.largestShift)
            << (*diff.largestShift == 1.0 ? " frame" : " frames") << " at frame " << diff.shiftFrame
            << '\n';
    } else {
        out << "frames: " << diff.framesA << " against " << diff.framesB
            << "; values compared at each frame's time, between frames on a straight line\n";
    }
    out << "largest difference per channel:\n";
    for (const ChannelDifference& d : diff.channels) {
        std::string name = ChannelName(d.channel);
        name.resize(std::max<std::size_t>(name.size(), 10), ' ');
        out << "  " << (d.channel < 10 ? " " : "") << d.channel << ' ' << name << ' ';
        // Tested first, because a channel that was not compared has no meaningful difference and
        // must not read as "0", which means the two sides agree.
        if (!d.compared) {
            out << "not compared: no values in both\n";
        } else if (d.largest == 0.0) {
            out << "0\n";
        } else {
            // Frame numbers refer to A unless the difference was found at a frame of B, which is
            // then said.
            out << Number(d.largest) << " at " << Seconds(d.time) << " (frame " << d.frame
                << (d.inSecond ? " of B" : "") << ")\n";
        }
    }
    // Uses the same Differs call and tolerance as the exit status in RunDiffCommand, so text and
    // status cannot contradict each other.
    out << (diff.Differs(tolerance) ? "the motions differ beyond the tolerance of "
                                    : "the motions agree within the tolerance of ")
        << Number(tolerance) << '\n';
}

std::string DiffJson(const LoadedMotion& a, const LoadedMotion& b, const MotionDiff& diff, double tolerance) {
    // Each side carries its own warnings, because a diff is one object and has no entry per file
    // to hold them.
    auto side = [](const LoadedMotion& m) {
        return "{\"file\":" + JsonString(m.file) + ",\"format\":" + JsonString(FormatWord(m.motion.format)) +
               ",\"frames\":" + std::to_string(m.motion.frames.size()) + ",\"duration_frames\":" +
               JsonNumber(m.motion.Duration()) + ",\"warnings\":" + JsonWarnings(m.motion.diagnostics) + "}";
    };
    // The two shift fields are null together when there is no shift to report, so their keys are
    // present either way.
    std::string out = "{\"a\":" + side(a) + ",\"b\":" + side(b) + ",\"tolerance\":" + JsonNumber(tolerance) +
                      ",\"differs\":" + (diff.Differs(tolerance) ? "true" : "false") +
                      ",\"paired_by_index\":" + (diff.pairedByIndex ? "true" : "false") +
                      ",\"duration_drift_frames\":" + JsonNumber(diff.DurationDrift()) + ",\"largest_shift_frames\":" +
                      (diff.largestShift ? JsonNumber(*diff.largestShift) : "null") + ",\"largest_shift_frame\":" +
                      (diff.largestShift ? std::to_string(diff.shiftFrame) : "null") + ",\"channels\":[";
    bool first = true;
    for (const ChannelDifference& d : diff.channels) {
        if (!first) out += ",";
        first = false;
        out += "{\"channel\":" + std::to_string(d.channel) + ",\"name\":" + JsonString(ChannelName(d.channel)) +
               ",\"compared\":" + (d.compared ? "true" : "false");
        // The detail keys are left out for a channel that was not compared; a consumer has to look
        // at "compared" before reading "largest".
        if (d.compared) {
            out += ",\"largest\":" + JsonNumber(d.largest) + ",\"time_frames\":" + JsonNumber(d.time) +
                   ",\"frame\":" + std::to_string(d.frame) + ",\"in\":" + JsonString(d.inSecond ? "b" : "a");
        }
        out += "}";
    }
    return out + "]}";
}

}  // namespace

std::optional<Profile> LoadProfile(const std::optional<std::filesystem::path>& given, const EnvironmentLookup& getenv,
                                   std::ostream& err) {
    std::optional<std::filesystem::path> path = given;
    if (!path) {
        path = DefaultProfilePath(getenv);
        // No entry at all is the usual case: the defaults. Anything there,
        // a link to nowhere included, is the user's profile and is read by
        // the same rules as one given.
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link counts as present and its
        // failed read is reported instead of silently giving the defaults. A status that cannot be
        // determined also goes on to be read. The test for a missing path comes first, as it
        // guards the dereference.
        if (!path || std::filesystem::symlink_status(*path, ec).type() == std::filesystem::file_type::not_found) {
            return Profile{};
        }
    }
    const std::string name = PathToUtf8(*path);
    ProfileFile read = ReadProfileFile(*path);
    if (!read.profile) {
        // front() relies on ReadProfileFile giving at least one diagnostic whenever it gives no
        // profile; an empty list here would be undefined behaviour.
        const Diagnostic& why = read.diagnostics.front();
        err << "servoloom-cli: " << Where(name, 0) << ": the profile cannot be read: "
            << Printable(ReadProblem(why, *path, "profile")) << '\n';
        return std::nullopt;
    }
    // A profile with unusable lines is still used; what was wrong with them is only printed.
    PrintDiagnostics(read.diagnostics, name, err);
    return read.profile;
}

int RunInfoCommand(const MotionInputs& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // Only ever raised, never set back to kOk, so one unreadable file marks the run even if the
    // files after it are read.
    int status = kOk;
    std::vector<std::string> json;
    for (const std::string& file : options.files) {
        const Loaded loaded = Load(file, in, err);
        if (!loaded.motion) {
            status = kFound;
            // A failed file keeps its place in the array, which therefore has one entry for each
            // file, in the order given.
            if (options.json) json.push_back(FailureJson(loaded));
            continue;
        }
        const MotionInfo info = DescribeMotion(loaded.motion->motion);
        if (options.json) {
            json.push_back(InfoJson(*loaded.motion, info));
        } else {
            PrintInfo(*loaded.motion, info, out);
        }
    }
    // The JSON is held back until the loop ends, while the text report appears file by file.
    if (options.json) PrintJsonArray(json, out);
    return Finish(status, out, err);
}

int RunCheckCommand(const CheckOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // The profile is loaded before any motion, since without limits nothing can be checked. The
    // run then stops with kTrouble and prints no report, not even an empty array.
    const std::optional<Profile> profile =
        LoadProfile(options.profile ? std::optional(PathFromUtf8(*options.profile)) : std::nullopt,
                    options.environment, err);
    if (!profile) return kTrouble;
    int status = kOk;
    std::vector<std::string> json;
    for (const std::string& file : options.inputs.files) {
        const Loaded loaded = Load(file, in, err);
        if (!loaded.motion) {
            status = kFound;
            if (options.inputs.json) json.push_back(FailureJson(loaded));
            continue;
        }
        const CheckReport report = CheckMotion(loaded.motion->motion, *profile);
        // A broken limit and an unreadable file lead to the same status; the report tells them
        // apart.
        if (!report.Passed()) status = kFound;
        if (options.inputs.json) {
            json.push_back(CheckJson(*loaded.motion, report));
        } else {
            PrintCheck(*loaded.motion, report, out);
        }
    }
    if (options.inputs.json) PrintJsonArray(json, out);
    return Finish(status, out, err);
}

int RunDiffCommand(const DiffOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const Loaded a = Load(options.first, in, err);
    const Loaded b = Load(options.second, in, err);
    // Tested after both loads, so that when both files are bad the user sees both problems in one
    // run. No JSON is printed in this case, only the messages on the error stream.
    if (!a.motion || !b.motion) return kTrouble;
    const MotionDiff diff = DiffMotions(a.motion->motion, b.motion->motion);
    if (options.json) {
        out << DiffJson(*a.motion, *b.motion, diff, options.tolerance) << '\n';
    } else {
        PrintDiff(*a.motion, *b.motion, diff, options.tolerance, out);
    }
    return Finish(diff.Differs(options.tolerance) ? kFound : kOk, out, err);
}

namespace {

// The operands given as positionals and those after "--".
std::vector<std::string> Operands(const std::vector<std::string>& given, const CommandIo& io) {
    // Operands after "--" are added behind the positionals, which keeps the order of the command
    // line. For diff that order decides which motion is A.
    std::vector<std::string> all = given;
    all.insert(all.end(), io.rest.begin(), io.rest.end());
    return all;
}

constexpr const char* kFilesHelp = "motion files of any format (roboScript, Programming Simulator, roboBASIC "
                                   "clip or program, .srm); - reads standard input";

constexpr const char* kInfoHelp =
    "usage: servoloom-cli info FILE... [--json]\n"
    "\n"
    "Reads each motion and prints its format, its number of frames, its duration\n"
    "and, for every channel with a value, the lowest and highest value.\n"
    "\n"
    "  FILE        a motion file of any format (roboScript, Programming Simulator,\n"
    "              roboBASIC clip or program, .srm); - reads standard input.\n"
    "              At least one.\n"
    "  --json      the report as a JSON array, one object a FILE; a FILE that\n"
    "              cannot be read is an object with its \"error\" (default: text)\n"
    "  --help      this text\n"
    "\n"
    "Warnings about a FILE go to standard error and do not change the status.\n"
    "Exit status: 0 every FILE read; 1 some FILE could not be read, or standard\n"
    "output could not be written; 2 usage error.\n"
    "\n"
    "Example:\n"
    "  servoloom-cli info examples/walk.rsf examples/step.srm\n";

// The default servo speed is the profile's own, so the text cannot drift
// from it.
std::string CheckHelp() {
    return
    "usage: servoloom-cli check FILE... [--profile P] [--json]\n"
    "\n"
    "Lists every frame and channel whose value leaves the profile's range, or\n"
    "whose step from the frame before is faster than the profile's servo speed.\n"
    "\n"
    "  FILE           a motion file of any format; - reads standard input.\n"
    "                 At least one.\n"
    "  --profile P    the profile: \"key = value\" lines (max_servo_speed,\n"
    "                 range.CHANNEL, mirror.CHANNEL). Default: servoloom/profile.txt\n"
    "                 in the configuration folder when there is one, else every\n"
    "                 channel's full range 0..255 and " + FormatPlain(Profile{}.maxServoSpeed) +
    " degrees a second\n"
    "  --json         the report as a JSON array, one object a FILE (default: text)\n"
    "  --help         this text\n"
    "\n"
    "A profile is read only from a regular file of at most 1 MiB; a line that\n"
    "cannot be read, an unknown key and a key given twice are warnings.\n"
    "Exit status: 0 every FILE within the limits; 1 some limit broken, some FILE\n"
    "not read, or standard output not written; 2 usage error, or the profile\n"
    "(given, or the one in the configuration folder) cannot be read.\n"
    "\n"
    "Example:\n"
    "  printf 'max_servo_speed = 300\\nrange.LKnee = 40 160\\n' > my.profile\n"
    "  servoloom-cli check examples/walk.rsf --profile my.profile\n";
}

constexpr const char* kDiffHelp =
    "usage: servoloom-cli diff A B [--tolerance N] [--json]\n"
    "\n"
    "Compares two motions: for each channel the largest difference and where it\n"
    "is, and the timing drift (the difference of the durations and the largest\n"
    "shift of a frame's time). Frames are paired one by one when both motions\n"
    "have as many, otherwise compared at the same time.\n"
    "\n"
    "  A B            the two motion files, of any format; - reads standard input\n"
    "  --tolerance N  the difference allowed: servo units for values, frames for\n"
    "                 times, 0 or more (default 0)\n"
    "  --json         the report as one JSON object (default: text)\n"
    "  --help         this text\n"
    "\n"
    "Exit status: 0 the motions agree within the tolerance; 1 they differ beyond\n"
    "it, or standard output could not be written; 2 usage error, or A or B\n"
    "cannot be read.\n"
    "\n"
    "Example:\n"
    "  servoloom-cli diff examples/walk.rsf walk_back.rsf --tolerance 1\n";

}  // namespace

std::vector<CommandRow> MotionCommandRows() {
    std::vector<CommandRow> rows;

    // Shared by the two functions of the row, which run after this one has returned: CLI11 writes
    // into it while parsing, and the second function reads it.
    auto info = std::make_shared<MotionInputs>();
    rows.push_back(CommandRow{
        "info", "format, frames, duration and the range of every channel used",
        [info](CLI::App& command) {
            command.add_option("FILE", info->files, kFilesHelp);
            command.add_flag("--json", info->json, "the report as JSON");
        },
        [info](const CommandIo& io) {
            // A copy takes the joined list of files, so the values bound to the parser stay as
            // parsed.
            MotionInputs options = *info;
            options.files = Operands(info->files, io);
            // Asked after the operands are joined, because "info -- walk.rsf" leaves the
            // positional list empty although a file was given.
            if (options.files.empty()) throw CLI::ValidationError("info needs at least one FILE");
            return RunInfoCommand(options, io.in, io.out, io.err);
        },
        "FILE... [--json]", kInfoHelp});

    auto check = std::make_shared<CheckOptions>();
    rows.push_back(CommandRow{
        "check", "every frame and channel beyond a range or the servo speed",
        [check](CLI::App& command) {
            command.add_option("FILE", check->inputs.files, kFilesHelp);
            // Bound to an optional, which stays unset when the option is absent; RunCheckCommand
            // then lets LoadProfile look for the user's profile.
            command.add_option("--profile", check->profile, "the profile file");
            command.add_flag("--json", check->inputs.json, "the report as JSON");
        },
        [check](const CommandIo& io) {
            CheckOptions options = *check;
            options.inputs.files = Operands(check->inputs.files, io);
            if (options.inputs.files.empty()) throw CLI::ValidationError("check needs at least one FILE");
            return RunCheckCommand(options, io.in, io.out, io.err);
        },
        "FILE... [--profile P] [--json]", CheckHelp()});

    auto diff = std::make_shared<DiffOptions>();
    // Both motions are collected in one list, as either may come before or after "--". They are
    // told apart by position once the list is joined.
    auto diffFiles = std::make_shared<std::vector<std::string>>();
    rows.push_back(CommandRow{
        "diff", "largest difference per channel and timing drift of two motions",
        [diff, diffFiles](CLI::App& command) {
            command.add_option("A B", *diffFiles, "the two motions");
            command.add_option("--tolerance", diff->tolerance, "the difference allowed");
            command.add_flag("--json", diff->json, "the report as JSON");
        },
        [diff, diffFiles](const CommandIo& io) {
            const std::vector<std::string> files = Operands(*diffFiles, io);
            if (files.size() != 2) throw CLI::ValidationError("diff compares exactly two motions, A and B");
            // Written as a negated comparison because NaN fails every comparison, so "tolerance <
            // 0" would let it through. Infinity passes the first test and is caught by isfinite.
            if (!(diff->tolerance >= 0.0) || !std::isfinite(diff->tolerance)) {
                throw CLI::ValidationError("--tolerance must be a number of 0 or more");
            }
            DiffOptions options = *diff;
            options.first = files[0];
            options.second = files[1];
            return RunDiffCommand(options, io.in, io.out, io.err);
        },
        "A B [--tolerance N] [--json]", kDiffHelp});
    return rows;
}

}  // namespace servoloom::cli
