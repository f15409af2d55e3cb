// The SimROBOT kinds of servoloom-cli: clip2srm, srm2clip and srm2bas.

#include "cli/CliContext.h"
#include "core/PathText.h"

#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/Text.h"
#include "simrobot/SimRobotMotionClass.h"

#include <iterator>
#include <optional>
#include <system_error>

namespace servoloom::cli {

namespace {

// A folder run of the window lists the folder's ".rsf" scripts, which none
// of these kinds converts: each is reported and nothing is written.
bool ReportFolderEntries(const CliContext& context, const std::filesystem::path& folder) {
    const std::vector<std::filesystem::path> entries = ListEntriesContaining(folder, ".rsf");
    for (const std::filesystem::path& entry : entries) {
        context.Error(PathToUtf8(entry), std::string("not converted: ") + KindName(context.request.kind) +
                                          " does not convert the scripts of a folder");
    }
    // True only when the listing was empty: a single listed script makes the folder count as
    // failed.
    return entries.empty();
}

// Without an output path the converted text goes to context.out as Shift-JIS; with one,
// WriteAsSimRobot does the writing and returns the name to report.
bool ClipToSimRobot(const CliContext& context, const std::string& input) {
    std::string bytes;
    if (input == "-") {
        // Stream buffer iterators take the bytes as they come, keeping the spaces and line breaks
        // that formatted reading would skip.
        bytes.assign(std::istreambuf_iterator<char>(context.in), std::istreambuf_iterator<char>());
    } else {
        std::optional<std::string> read = ReadFileBytes(input);
        if (!read) {
            context.Error(input, "cannot be read");
            return false;
        }
        bytes = std::move(*read);
    }
    SimRobotMotionClass motion = SimRobotMotionClass::FromClipBytes(bytes);
    const std::string text = motion.GetSimRobotMotionData();
    if (!context.request.output) {
        context.out << SimRobotMotionClass::ToSJIS(text);
        return true;
    }
    // The save chooser answers with -o instead of asking.
    context.platform.SetSaveAnswer(context.request.output);
    const std::string name = motion.WriteAsSimRobot(text);
    // Cleared before the result is looked at, so neither success nor failure leaves this answer
    // behind for a later save. An empty name means that the write failed.
    context.platform.SetSaveAnswer(std::nullopt);
    if (name.empty()) {
        context.Error(PathToUtf8(*context.request.output), "cannot be written");
        return false;
    }
    context.Written(name);
    return true;
}

// Serves both kinds that start from a SimROBOT motion. The clip text is made first in either case;
// it is then the result itself or the material for the roboBASIC program.
bool SimRobotToRoboBasic(const CliContext& context, const std::filesystem::path& file) {
    SimRobotMotionClass motion;
    // A name without ".srm" gives an empty motion, as in the window.
    if (ContainsNoCase(PathToUtf8(file.filename()), ".srm")) {
        const std::optional<std::string> bytes = ReadFileBytes(file);
        if (!bytes) {
            context.Error(PathToUtf8(file), "cannot be read");
            return false;
        }
        motion = SimRobotMotionClass::FromFileBytes(file, *bytes);
    }
    const std::string clip = motion.GetRoboBasicMotionData();
    const std::optional<std::filesystem::path>& output = context.request.output;

    // The clip kind can go to standard output or to the given file, and only the file's name
    // without its folder is reported.
    if (context.request.kind == ConvType::SimRobotToRoboBasicClip) {
        if (!output) {
            context.out << SimRobotMotionClass::ToSJIS(clip);
            return true;
        }
        if (!SimRobotMotionClass::DoWriteData(*output, clip, true)) {
            context.Error(PathToUtf8(*output), "cannot be written");
            return false;
        }
        context.Written(PathToUtf8(output->filename()));
        return true;
    }

    // The output is passed on even when it is absent, together with the input path; this kind has
    // no standard output branch here. When the write fails, the error names the output if one was
    // given, otherwise the input.
    const std::string name = motion.WriteAsRoboBasic(file, clip, output);
    if (name.empty()) {
        context.Error(output ? PathToUtf8(*output) : PathToUtf8(file), "the roboBASIC program cannot be written");
        return false;
    }
    context.Written(name);
    return true;
}

}  // namespace

// Entry for one input: a path must exist, and a folder is only reported on, whatever the kind. "-"
// skips these tests because it names no file.
bool ConvertSimRobotInput(const CliContext& context, const std::string& input) {
    if (input != "-") {
        // With an error code the two queries do not throw on a file system error but return false,
        // so a path that cannot be examined is reported as missing.
        std::error_code ec;
        const std::filesystem::path path = PathFromUtf8(input);
        if (!std::filesystem::exists(path, ec)) {
            context.Error(input, "no such file or folder");
            return false;
        }
        if (std::filesystem::is_directory(path, ec)) return ReportFolderEntries(context, path);
    }
    // The remaining kinds share one function, which looks at the kind again to choose between clip
    // and program.
    if (context.request.kind == ConvType::RoboBasicClipToSimRobot) return ClipToSimRobot(context, input);
    return SimRobotToRoboBasic(context, input);
}

}  // namespace servoloom::cli
