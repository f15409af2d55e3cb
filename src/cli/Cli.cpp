#include "cli/Cli.h"

#include "cli/CliContext.h"
#include "core/PathText.h"
#include "core/BuildInfo.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/ShiftJis.h"
#include "script/ConvertDispatch.h"

#include <iostream>
#include <iterator>
#include <system_error>

namespace servoloom::cli {

namespace {

constexpr const char* kUsage =
    "usage: servoloom-cli KIND [options] INPUT...\n"
    "KIND: rs2ps 0 | ps2rs 1 | ps2bas 2 | clip2srm 3 | srm2clip 4 | srm2bas 5 | values 6\n"
    "Try 'servoloom-cli --help' for more information.\n";

constexpr const char* kHelp =
    "usage: servoloom-cli KIND [options] INPUT...\n"
    "\n"
    "Converts robot motion scripts. Output is written beside each INPUT (or to\n"
    "-o FILE) in Shift_JIS; the name of every written file is printed.\n"
    "\n"
    "KIND (the name or the digit):\n"
    "  rs2ps    0  roboScript -> Programming Simulator (NAME_QW7.rsf)\n"
    "  ps2rs    1  Programming Simulator -> roboScript (NAME_rs.rsf)\n"
    "  ps2bas   2  Programming Simulator -> roboBASIC program (NAME.bas)\n"
    "  clip2srm 3  roboBASIC motion clip -> SimROBOT motion (.srm)\n"
    "  srm2clip 4  SimROBOT motion -> roboBASIC motion clip (standard output)\n"
    "  srm2bas  5  SimROBOT motion -> roboBASIC program (NAME.bas)\n"
    "  values   6  keep the dialect, recompute SPEED/MOVE/DELAY values\n"
    "\n"
    "INPUT is a file, a folder (its entries whose names contain \".rsf\", not\n"
    "recursive) or \"-\" for standard input (needs -o for rs2ps, ps2rs, ps2bas\n"
    "and values).\n"
    "\n"
    "Options (anywhere after KIND; \"--\" ends them; --opt=value works too):\n"
    "  -o FILE, --output FILE  destination of the conversion (one INPUT only)\n"
    "  --speed / --no-speed    recompute SPEED values (default on)\n"
    "  --max-speed N           maximum servo speed in degrees/second (default 20)\n"
    "  --invert / --no-invert  invert MOVE values of the selected motors (default on;\n"
    "                          no effect for ps2bas, whose switches are direction bits)\n"
    "  --motors BITS           the 24 motor switches as 0/1, channel 0 first\n"
    "  --preset N              motor switches of preset 0, 1, 10 or 11\n"
    "                          (defaults: rs2ps 0, ps2rs and values 1, ps2bas 10)\n"
    "  --move-group g24|g6     MOVE output of ps2bas (default g24)\n"
    "  --delay / --no-delay    multiply DELAY/WAIT values (default off)\n"
    "  --delay-ratio R         the factor for DELAY/WAIT values (default 1.7)\n"
    "  --help, --version\n"
    "\n"
    "Exit status: 0 every input converted, 1 some input not, 2 usage error.\n";

bool ConvertScriptDocument(const CliContext& context, Rs2PsClass& document, const Destination& destination,
                           const std::string& subject) {
    const std::string name = DoConvert(context.request.kind, document, destination);
    const int messages = context.platform.TakeMessageCount();
    if (name.empty()) {
        if (messages == 0) context.Error(subject, "nothing was written");
        return false;
    }
    context.Written(name);
    return true;
}

bool ConvertScriptFile(const CliContext& context, const std::filesystem::path& file, const Destination& destination) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        context.Error(PathToUtf8(file), "is a folder, not a script");
        return false;
    }
    const std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) {
        context.Error(PathToUtf8(file), "cannot be read");
        return false;
    }
    Rs2PsClass document = Rs2PsClass::FromFileBytes(file, *bytes, context.request.options);
    return ConvertScriptDocument(context, document, destination, PathToUtf8(file));
}

bool ConvertScriptInput(const CliContext& context, const std::string& input) {
    if (input == "-") {
        const std::string bytes{std::istreambuf_iterator<char>(context.in), std::istreambuf_iterator<char>()};
        Rs2PsClass document = Rs2PsClass::FromText(DecodeUtf8OrSjis(bytes), context.request.options);
        return ConvertScriptDocument(context, document, context.request.output, "-");
    }
    const std::filesystem::path path = PathFromUtf8(input);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        context.Error(input, "no such file or folder");
        return false;
    }
    if (!std::filesystem::is_directory(path, ec)) return ConvertScriptFile(context, path, context.request.output);
    bool all = true;
    for (const std::filesystem::path& entry : ListEntriesContaining(path, ".rsf")) {
        all = ConvertScriptFile(context, entry, std::nullopt) && all;
    }
    return all;
}

}  // namespace

void CliContext::Error(const std::string& subject, const std::string& what) const {
    err << "servoloom-cli: " << subject << ": " << what << '\n';
}

void CliContext::Written(const std::string& name) const { out << name << '\n'; }

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.request) {
        err << "servoloom-cli: " << parsed.error << '\n' << kUsage;
        return kExitUsage;
    }
    const CliRequest& request = *parsed.request;
    if (request.help) {
        out << kHelp;
        return kExitOk;
    }
    if (request.version) {
        out << "servoloom-cli " << build::kVersion << '\n';
        return kExitOk;
    }

    CliPlatform platform(err);
    ScopedPlatform scope(platform);
    const CliContext context{request, in, out, err, platform};
    bool all = true;
    for (const std::string& input : request.inputs) {
        const bool converted = IsScriptConversion(request.kind) ? ConvertScriptInput(context, input)
                                                                : ConvertSimRobotInput(context, input);
        all = converted && all;
    }
    out.flush();
    return all ? kExitOk : kExitSomeFailed;
}

}  // namespace servoloom::cli
