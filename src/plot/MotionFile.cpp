/*
 * Loads a motion file into memory and, for the ghost curve, runs a chosen conversion on the kept
 * bytes and reads the output back as a motion. LoadMotionFile fills a MotionFile with both the
 * bytes and the motion parsed from them, and ConvertForGhost later takes its input from that
 * struct. Both report failure by an empty optional, with the reasons in diagnostics.
 */
#include "plot/MotionFile.h"

#include "core/FileIo.h"
#include "core/Job.h"
#include "kinds/Kinds.h"
#include "core/PathText.h"

#include <system_error>

namespace servoloom {

namespace {

// The name without the first occurrence of `part`, letter case ignored.
std::string StripFirst(const std::string& name, std::string_view part) {
    if (part.empty() || name.size() < part.size()) return name;
    // Only ASCII letters are folded, so the bytes of other UTF-8 characters are compared as they
    // are, whatever the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t at = 0; at + part.size() <= name.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; i < part.size() && same; ++i) same = lower(name[at + i]) == lower(part[i]);
        // Later occurrences stay: "a.SRM.srm" without ".srm" becomes "a.srm".
        if (same) return name.substr(0, at) + name.substr(at + part.size());
    }
    return name;
}

}  // namespace

std::optional<MotionFile> LoadMotionFile(const std::filesystem::path& path, std::vector<Diagnostic>& diagnostics) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        diagnostics.push_back({DiagCode::NoSuchInput, Severity::Error, {}, 0, {}});
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        diagnostics.push_back({DiagCode::NotRegularFile, Severity::Error, {}, 0, {}});
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A size that cannot be found out is not an error yet; the read below then decides. A file of
    // exactly the limit is still accepted.
    if (!error && size > kDefaultMaxInputSize) {
        diagnostics.push_back({DiagCode::InputTooLarge, Severity::Error, {}, 0, std::to_string(kDefaultMaxInputSize)});
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        diagnostics.push_back({DiagCode::CannotRead, Severity::Error, {}, 0, {}});
        return std::nullopt;
    }
    MotionFile file;
    file.path = path;
    file.bytes = std::move(*bytes);
    file.motion = ReadMotion(file.bytes, PathToUtf8(path.filename()));
    // Bytes without one statement of any format are no motion to show.
    for (const Diagnostic& d : file.motion.diagnostics) {
        // Other diagnostics, even errors, stay in file.motion and do not stop the load.
        if (d.code == DiagCode::NotAMotion) {
            diagnostics.push_back(d);
            return std::nullopt;
        }
    }
    return file;
}

GhostResult ConvertForGhost(const MotionFile& file, const GhostRequest& request) {
    GhostResult result;
    const KindRow& row = RowOf(request.kind);
    ConversionInput input;
    input.bytes = file.bytes;
    input.sourceName = file.path.empty() ? file.motion.name : PathToUtf8(file.path.filename());
    // The name the output would get tells the reader its format.
    std::string outputName;
    // Called back during ConvertToString, which fills outputName by reference, so ReadMotion may
    // use that name only afterwards.
    input.nameTarget = [&](std::string_view suffix) {
        outputName = StripFirst(input.sourceName, row.naming.stripped) + std::string(suffix);
        return outputName;
    };
    CollectedConversion converted = ConvertToString(row.convert, input, request.options);
    result.diagnostics = std::move(converted.diagnostics);
    if (HasError(result.diagnostics)) return result;
    // A kind may report a file it does not take with a warning and no
    // output (kinds 4 and 5 for a name without ".srm").
    Motion motion = ReadMotion(converted.output, outputName);
    // The reader's diagnostics join the conversion's only on this path; on success they stay
    // inside result.motion.
    if (HasError(motion.diagnostics) || motion.frames.empty()) {
        result.diagnostics.insert(result.diagnostics.end(), motion.diagnostics.begin(), motion.diagnostics.end());
        return result;
    }
    result.motion = std::move(motion);
    return result;
}

}  // namespace servoloom
