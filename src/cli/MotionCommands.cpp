#include "cli/MotionCommands.h"

#include "cli/MotionWording.h"

#include "core/FileIo.h"
#include "core/Job.h"
#include "core/PathText.h"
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

constexpr int kOk = 0;
constexpr int kFound = 1;
constexpr int kTrouble = 2;

// ---- wording -------------------------------------------------------------

std::string Explain(const Diagnostic& d) {
    if (d.code == DiagCode::EmptyText) return "the file is empty";
    if (std::optional<std::string> text = MotionWarningText(d)) return *text;
    return "cannot be read as a motion";
}

std::string Where(const std::string& file, int line) {
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

void PrintDiagnostics(const std::vector<Diagnostic>& diagnostics, const std::string& file, std::ostream& err) {
    for (const Diagnostic& d : diagnostics) {
        err << "servoloom-cli: " << Where(file, d.line) << ": "
            << (d.severity == Severity::Warning ? "warning: " : "") << Explain(d) << '\n';
    }
}

std::string Seconds(double frames) { return FormatFixed3(frames / kFramesPerSecond) + " s"; }

std::string Number(double value) {
    if (std::isinf(value)) return value > 0 ? "infinite" : "-infinite";
    // Three decimals at most; whole numbers without a point.
    const double rounded = std::round(value * 1000.0) / 1000.0;
    return FormatPlain(rounded);
}

// ---- JSON ----------------------------------------------------------------

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

// JSON has no infinity: a step that takes no time is null.
std::string JsonNumber(double value) { return std::isfinite(value) ? Number(value) : "null"; }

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
    std::string file;
    Motion motion;
};

std::optional<LoadedMotion> Load(const std::string& file, std::istream& in, std::ostream& err) {
    std::string bytes;
    if (file == "-") {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        const std::filesystem::path path = PathFromUtf8(file);
        ReadResult read = ReadRegularFile(path, kDefaultMaxInputSize);
        std::string problem;
        switch (read.status) {
        case ReadStatus::Read: break;
        case ReadStatus::Missing: problem = "no such file"; break;
        case ReadStatus::NotRegularFile: {
            std::error_code ec;
            problem = std::filesystem::is_directory(path, ec) ? "is a folder, not a motion" : "not a regular file";
            break;
        }
        case ReadStatus::TooLarge:
            problem = "larger than the input size limit of " + std::to_string(kDefaultMaxInputSize) + " bytes";
            break;
        case ReadStatus::OutOfMemory: problem = "does not fit in memory"; break;
        case ReadStatus::Failed: problem = "cannot be read: " + read.reason; break;
        }
        if (!problem.empty()) {
            err << "servoloom-cli: " << file << ": " << problem << '\n';
            return std::nullopt;
        }
        bytes = std::move(read.bytes);
    }
    LoadedMotion loaded{file, ReadMotion(bytes, file == "-" ? std::string_view() : std::string_view(file))};
    PrintDiagnostics(loaded.motion.diagnostics, file, err);
    if (HasError(loaded.motion.diagnostics)) return std::nullopt;
    return loaded;
}

// ---- info ----------------------------------------------------------------

void PrintInfo(const LoadedMotion& loaded, const MotionInfo& info, std::ostream& out) {
    out << loaded.file << ": " << FormatName(info.format) << ", " << info.frames << " frames, "
        << Seconds(info.duration) << " (" << Number(info.duration) << " frames)\n";
    out << "  channels used: " << info.channels.size() << '\n';
    for (const ChannelRange& range : info.channels) {
        std::string name = ChannelName(range.channel);
        name.resize(std::max<std::size_t>(name.size(), 10), ' ');
        out << "  " << (range.channel < 10 ? " " : "") << range.channel << ' ' << name << ' ' << Number(range.low)
            << ".." << Number(range.high) << '\n';
    }
}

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
    switch (kind) {
    case LimitKind::BelowRange: return "below_range";
    case LimitKind::AboveRange: return "above_range";
    case LimitKind::TooFast: return "too_fast";
    }
    return "";
}

void PrintCheck(const LoadedMotion& loaded, const CheckReport& report, std::ostream& out) {
    for (const LimitBreak& b : report.breaks) {
        out << Where(loaded.file, b.line) << ": frame " << b.frame << " (" << Seconds(b.time) << "): "
            << ChannelName(b.channel) << ' ';
        switch (b.kind) {
        case LimitKind::BelowRange: out << Number(b.value) << " is below " << Number(b.limit); break;
        case LimitKind::AboveRange: out << Number(b.value) << " is above " << Number(b.limit); break;
        case LimitKind::TooFast:
            if (std::isinf(b.value)) {
                out << "moves in no time, faster than " << Number(b.limit) << "/s";
            } else {
                out << "moves " << Number(b.value) << "/s, faster than " << Number(b.limit) << "/s";
            }
            break;
        }
        out << '\n';
    }
    out << loaded.file << ": " << (report.Passed() ? "within the limits" : std::to_string(report.breaks.size()) + " limits broken")
        << '\n';
}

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

std::optional<Profile> LoadProfile(const std::optional<std::string>& given, std::ostream& err) {
    std::optional<std::filesystem::path> path;
    if (given) {
        path = PathFromUtf8(*given);
    } else {
        path = DefaultProfilePath();
        std::error_code ec;
        if (!path || !std::filesystem::is_regular_file(*path, ec)) return Profile{};
    }
    const std::optional<std::string> text = ReadFileBytes(*path);
    const std::string name = PathToUtf8(*path);
    if (!text) {
        err << "servoloom-cli: " << name << ": the profile cannot be read\n";
        return std::nullopt;
    }
    std::vector<Diagnostic> diagnostics;
    Profile profile = ParseProfile(*text, diagnostics);
    PrintDiagnostics(diagnostics, name, err);
    return profile;
}

// ---- diff ----------------------------------------------------------------

std::string Side(const LoadedMotion& loaded) {
    return loaded.file + " (" + std::string(FormatName(loaded.motion.format)) + ", " +
           std::to_string(loaded.motion.frames.size()) + " frames, " + Seconds(loaded.motion.Duration()) + ")";
}

void PrintDiff(const LoadedMotion& a, const LoadedMotion& b, const MotionDiff& diff, double tolerance,
               std::ostream& out) {
    out << "A: " << Side(a) << '\n' << "B: " << Side(b) << '\n';
    const double drift = diff.DurationDrift();
    out << "duration drift: " << (drift > 0 ? "+" : "") << Number(drift) << " frames (" << (drift > 0 ? "+" : "")
        << Seconds(drift) << ")\n";
    if (diff.largestShift) {
        out << "largest per-frame shift: " << Number(*diff.largestShift) << " frames at frame " << diff.shiftFrame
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
        if (!d.compared) {
            out << "not compared: no values in both\n";
        } else if (d.largest == 0.0) {
            out << "0\n";
        } else {
            out << Number(d.largest) << " at " << Seconds(d.time) << " (frame " << d.frame
                << (d.inSecond ? " of B" : "") << ")\n";
        }
    }
    out << (diff.Differs(tolerance) ? "the motions differ beyond the tolerance of "
                                    : "the motions agree within the tolerance of ")
        << Number(tolerance) << '\n';
}

std::string DiffJson(const LoadedMotion& a, const LoadedMotion& b, const MotionDiff& diff, double tolerance) {
    auto side = [](const LoadedMotion& m) {
        return "{\"file\":" + JsonString(m.file) + ",\"format\":" + JsonString(FormatWord(m.motion.format)) +
               ",\"frames\":" + std::to_string(m.motion.frames.size()) + ",\"duration_frames\":" +
               JsonNumber(m.motion.Duration()) + ",\"warnings\":" + JsonWarnings(m.motion.diagnostics) + "}";
    };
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
        if (d.compared) {
            out += ",\"largest\":" + JsonNumber(d.largest) + ",\"time_frames\":" + JsonNumber(d.time) +
                   ",\"frame\":" + std::to_string(d.frame) + ",\"in\":" + JsonString(d.inSecond ? "b" : "a");
        }
        out += "}";
    }
    return out + "]}";
}

}  // namespace

int RunInfoCommand(const MotionInputs& options, std::istream& in, std::ostream& out, std::ostream& err) {
    int status = kOk;
    std::vector<std::string> json;
    for (const std::string& file : options.files) {
        const std::optional<LoadedMotion> loaded = Load(file, in, err);
        if (!loaded) {
            status = kFound;
            continue;
        }
        const MotionInfo info = DescribeMotion(loaded->motion);
        if (options.json) {
            json.push_back(InfoJson(*loaded, info));
        } else {
            PrintInfo(*loaded, info, out);
        }
    }
    if (options.json) {
        out << "[";
        for (std::size_t i = 0; i < json.size(); ++i) out << (i ? ",\n" : "") << json[i];
        out << "]\n";
    }
    out.flush();
    return status;
}

int RunCheckCommand(const CheckOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::optional<Profile> profile = LoadProfile(options.profile, err);
    if (!profile) return kTrouble;
    int status = kOk;
    std::vector<std::string> json;
    for (const std::string& file : options.inputs.files) {
        const std::optional<LoadedMotion> loaded = Load(file, in, err);
        if (!loaded) {
            status = kFound;
            continue;
        }
        const CheckReport report = CheckMotion(loaded->motion, *profile);
        if (!report.Passed()) status = kFound;
        if (options.inputs.json) {
            json.push_back(CheckJson(*loaded, report));
        } else {
            PrintCheck(*loaded, report, out);
        }
    }
    if (options.inputs.json) {
        out << "[";
        for (std::size_t i = 0; i < json.size(); ++i) out << (i ? ",\n" : "") << json[i];
        out << "]\n";
    }
    out.flush();
    return status;
}

int RunDiffCommand(const DiffOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::optional<LoadedMotion> a = Load(options.first, in, err);
    const std::optional<LoadedMotion> b = Load(options.second, in, err);
    if (!a || !b) return kTrouble;
    const MotionDiff diff = DiffMotions(a->motion, b->motion);
    if (options.json) {
        out << DiffJson(*a, *b, diff, options.tolerance) << '\n';
    } else {
        PrintDiff(*a, *b, diff, options.tolerance, out);
    }
    out.flush();
    return diff.Differs(options.tolerance) ? kFound : kOk;
}

namespace {

// The operands given as positionals and those after "--".
std::vector<std::string> Operands(const std::vector<std::string>& given, const CommandIo& io) {
    std::vector<std::string> all = given;
    all.insert(all.end(), io.rest.begin(), io.rest.end());
    return all;
}

constexpr const char* kFilesHelp = "motion files of any format (roboScript, Programming Simulator, roboBASIC "
                                   "clip or program, .srm); - reads standard input";

}  // namespace

std::vector<CommandRow> MotionCommandRows() {
    std::vector<CommandRow> rows;

    auto info = std::make_shared<MotionInputs>();
    rows.push_back(CommandRow{
        "info", "FILE... [--json]: format, frames, duration and the range of every channel used",
        [info](CLI::App& command) {
            command.add_option("FILE", info->files, kFilesHelp);
            command.add_flag("--json", info->json, "the report as JSON");
        },
        [info](const CommandIo& io) {
            MotionInputs options = *info;
            options.files = Operands(info->files, io);
            if (options.files.empty()) throw CLI::ValidationError("FILE", "info needs at least one FILE");
            return RunInfoCommand(options, io.in, io.out, io.err);
        }});

    auto check = std::make_shared<CheckOptions>();
    rows.push_back(CommandRow{
        "check", "FILE... [--profile P] [--json]: every frame and channel beyond a range or the servo speed",
        [check](CLI::App& command) {
            command.add_option("FILE", check->inputs.files, kFilesHelp);
            command.add_option("--profile", check->profile,
                               "the profile file (default: servoloom/profile.txt in the configuration folder, "
                               "when it exists)");
            command.add_flag("--json", check->inputs.json, "the report as JSON");
        },
        [check](const CommandIo& io) {
            CheckOptions options = *check;
            options.inputs.files = Operands(check->inputs.files, io);
            if (options.inputs.files.empty()) throw CLI::ValidationError("FILE", "check needs at least one FILE");
            return RunCheckCommand(options, io.in, io.out, io.err);
        }});

    auto diff = std::make_shared<DiffOptions>();
    auto diffFiles = std::make_shared<std::vector<std::string>>();
    rows.push_back(CommandRow{
        "diff", "A B [--tolerance N] [--json]: largest difference per channel and timing drift",
        [diff, diffFiles](CLI::App& command) {
            command.add_option("A B", *diffFiles, "the two motions");
            command.add_option("--tolerance", diff->tolerance,
                               "the difference allowed: servo units for values, frames for times (default 0)");
            command.add_flag("--json", diff->json, "the report as JSON");
        },
        [diff, diffFiles](const CommandIo& io) {
            const std::vector<std::string> files = Operands(*diffFiles, io);
            if (files.size() != 2) throw CLI::ValidationError("A B", "diff compares exactly two motions");
            if (!(diff->tolerance >= 0.0) || !std::isfinite(diff->tolerance)) {
                throw CLI::ValidationError("--tolerance", "must be a number of 0 or more");
            }
            DiffOptions options = *diff;
            options.first = files[0];
            options.second = files[1];
            return RunDiffCommand(options, io.in, io.out, io.err);
        }});
    return rows;
}

}  // namespace servoloom::cli
