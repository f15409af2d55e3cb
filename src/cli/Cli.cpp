#include "cli/Cli.h"

#include "cli/Commands.h"
#include "cli/ConversionCommand.h"
#include "core/BuildInfo.h"
#include "kinds/Kinds.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace servoloom::cli {

namespace {

// Every command: the conversion kinds first, in kind order, then the rest.
std::vector<CommandRow> AllCommands() {
    std::vector<CommandRow> rows;
    for (const KindRow& row : Kinds()) rows.push_back(ConversionCommand(row));
    for (CommandRow& row : ExtraCommands()) rows.push_back(std::move(row));
    return rows;
}

std::string KindList() {
    std::string list;
    for (const KindRow& row : Kinds()) {
        if (!list.empty()) list += " | ";
        list += std::string(row.cliWord) + " " + std::to_string(row.number);
    }
    return list;
}

std::string Usage() {
    return "usage: servoloom-cli KIND [options] INPUT...\n"
           "KIND: " + KindList() + "\n"
           "Try 'servoloom-cli --help' for more information.\n";
}

std::string Help(const std::vector<CommandRow>& commands) {
    std::ostringstream s;
    s << "usage: servoloom-cli KIND [options] INPUT...\n"
         "\n"
         "Converts robot motion scripts. Output is written beside each INPUT (or to\n"
         "-o FILE) in Shift_JIS; the path of every written file is printed as it is\n"
         "written.\n"
         "\n"
         "KIND (the name or the digit; it comes first):\n";
    for (const KindRow& row : Kinds()) {
        std::string word(row.cliWord);
        word.resize(std::max<std::size_t>(word.size(), 9), ' ');
        s << "  " << word << row.number << "  " << KindSummary(row) << '\n';
    }
    const std::size_t kinds = Kinds().size();
    if (commands.size() > kinds) {
        s << "\nOther commands:\n";
        for (std::size_t i = kinds; i < commands.size(); ++i) {
            std::string word = commands[i].word;
            word.resize(std::max<std::size_t>(word.size(), 12), ' ');
            s << "  " << word << commands[i].summary << '\n';
        }
    }
    s << "\n"
         "INPUT is a file, a folder (its entries whose names contain \".rsf\", not\n"
         "recursive) or \"-\" for standard input (needs -o for rs2ps, ps2rs, ps2bas\n"
         "and values).\n"
         "\n"
         "Options (after KIND, anywhere among the inputs; \"--\" ends them;\n"
         "--opt=value works too; the last of repeated options wins):\n";
    for (const ConversionOption& option : ConversionOptions()) {
        std::string names(option.names);
        std::replace(names.begin(), names.end(), ',', ' ');
        if (!option.value.empty()) names += " " + std::string(option.value);
        s << "  " << names << "\n      " << option.help << '\n';
    }
    s << "  --help, --version\n"
         "\n"
         "Never overwritten: an input of the same run, the output of an earlier\n"
         "input, anything that is not a regular file (links, devices, FIFOs), a\n"
         "read-only file. Only regular files are read.\n"
         "\n"
         "Exit status: 0 every input converted, 1 some input not (or an output\n"
         "error), 2 usage error.\n";
    return s.str();
}

// The parser of a command besides the conversion kinds, named as the user
// calls it so its help and usage read as a command line.
void SetUpCommand(CLI::App& app, const CommandRow& row) {
    app.name("servoloom-cli " + row.word);
    app.description(row.summary);
    app.set_help_flag();
    row.setup(app);
}

std::string CommandHelp(const CommandRow& row) {
    CLI::App app;
    SetUpCommand(app, row);
    return app.help() + "\n  --help  this text\n";
}

// The usage line of CLI11's help, in the program's own form.
std::string CommandUsage(const CommandRow& row) {
    const std::string help = CommandHelp(row);
    std::string usage = "usage: servoloom-cli " + row.word + " [options]\n";
    const std::size_t at = help.find("Usage: ");
    if (at != std::string::npos) {
        const std::size_t end = help.find('\n', at);
        usage = "usage: " + help.substr(at + 7, end == std::string::npos ? std::string::npos : end - at - 7) + "\n";
    }
    return usage + "Try 'servoloom-cli " + row.word + " --help' for more information.\n";
}

// Whether "--" after `previous` is that option's value rather than the end
// of the options.
bool TakesValue(CLI::App& command, const std::string& previous) {
    if (previous.size() < 2 || previous[0] != '-' || previous.find('=') != std::string::npos) return false;
    const CLI::Option* option = command.get_option_no_throw(previous);
    return option && option->get_items_expected_min() > 0;
}

}  // namespace

void CommandIo::Error(const std::string& subject, const std::string& what) const {
    err << "servoloom-cli: " << subject << ": " << what << '\n';
}

std::vector<std::string> ParseCommandArguments(CLI::App& command, const std::vector<std::string>& args) {
    std::vector<std::string> head;
    std::vector<std::string> rest;
    bool ended = false;
    for (const std::string& arg : args) {
        if (ended) {
            rest.push_back(arg);
        } else if (arg == "--" && (head.empty() || !TakesValue(command, head.back()))) {
            ended = true;
        } else {
            if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
                const std::string name = arg.substr(0, arg.find('='));
                const CLI::Option* option = command.get_option_no_throw(name);
                if (option && option->get_items_expected_max() == 0)
                    throw CLI::ArgumentMismatch("option '" + name + "' takes no value");
                // "--max-speed=" gives the empty value; CLI11 alone would
                // take the next argument in its place.
                if (option && name.size() + 1 == arg.size()) {
                    head.push_back(name);
                    head.push_back(std::string());
                    continue;
                }
            } else if (arg.size() > 2 && arg[0] == '-' && arg[1] != '-' && arg[2] == '=') {
                // "-o=x" would name the file "=x", which nobody means.
                const std::string name = arg.substr(0, 2);
                const CLI::Option* option = command.get_option_no_throw(name);
                if (option && option->get_items_expected_min() > 0)
                    throw CLI::ArgumentMismatch("write '" + name + " " + arg.substr(3) + "' or '" + option->get_name() +
                                                "=" + arg.substr(3) + "', not '" + arg + "'");
            }
            head.push_back(arg);
        }
    }
    std::reverse(head.begin(), head.end());  // CLI11 takes them last first
    // CLI11 reads "/x" as an option on Windows by default; there it is a path
    // (from the drive's root), as on Linux.
    command.allow_windows_style_options(false);
    command.parse(head);
    return rest;
}

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    std::vector<CommandRow> commands = AllCommands();
    // A command besides the kinds has its own help and usage.
    const CommandRow* extra = nullptr;
    for (std::size_t i = Kinds().size(); i < commands.size() && !args.empty(); ++i) {
        if (commands[i].word == args.front()) extra = &commands[i];
    }
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help") {
            out << (extra ? CommandHelp(*extra) : Help(commands));
            return kExitOk;
        }
        if (arg == "--version") {
            out << "servoloom-cli " << build::kVersion << '\n';
            return kExitOk;
        }
    }
    try {
        if (args.empty()) throw CLI::ValidationError("missing conversion kind");
        const std::string& word = args.front();
        if (word.size() > 1 && word[0] == '-')
            throw CLI::ValidationError("the conversion kind must come first, before '" + word + "'");
        CommandRow* command = nullptr;
        for (CommandRow& row : commands) {
            if (row.word == word) command = &row;
        }
        if (!command) {
            // A kind's digit.
            const KindRow* kind = FindKind(word);
            for (CommandRow& row : commands) {
                if (kind && row.word == kind->cliWord) command = &row;
            }
        }
        if (!command) throw CLI::ValidationError("unknown conversion kind '" + word + "'");

        CLI::App app;
        SetUpCommand(app, *command);
        const std::vector<std::string> rest =
            ParseCommandArguments(app, std::vector<std::string>(args.begin() + 1, args.end()));
        return command->run(CommandIo{rest, in, out, err});
    } catch (const CLI::ParseError& e) {
        err << "servoloom-cli: " << e.what() << '\n' << (extra ? CommandUsage(*extra) : Usage());
        return kExitUsage;
    }
}

}  // namespace servoloom::cli
