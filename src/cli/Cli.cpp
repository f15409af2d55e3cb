/*
 * Runs one command line of the console program and returns its exit status. RunCli gathers the
 * conversion kinds and the other commands into one table, answers --help and --version from it,
 * then finds the row named by the first argument. That row sets up a fresh CLI11 parser,
 * ParseCommandArguments feeds it, and the row's run does the work. Usage errors travel as
 * CLI::ParseError to a single handler, which prints the message with a usage text.
 */
#include "cli/Cli.h"

#include "cli/Commands.h"
#include "cli/ConversionCommand.h"
#include "core/BuildInfo.h"
#include "core/Printable.h"
#include "kinds/Kinds.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>
#include <iostream>
#include <sstream>

namespace servoloom::cli {

namespace {

// Every command: the conversion kinds first, in kind order, then the rest.
std::vector<CommandRow> AllCommands() {
    std::vector<CommandRow> rows;
    // One row for each kind, so index Kinds().size() is the first other command; CommandList, Help
    // and RunCli rely on that.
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

// Starts past the kinds, which KindList names; empty when there is no other command.
std::string CommandList(const std::vector<CommandRow>& commands) {
    std::string list;
    for (std::size_t i = Kinds().size(); i < commands.size(); ++i) {
        if (!list.empty()) list += " | ";
        list += commands[i].word;
    }
    return list;
}

std::string Usage(const std::vector<CommandRow>& commands) {
    return "usage: servoloom-cli KIND [options] INPUT...\n"
           "       servoloom-cli COMMAND ...\n"
           "KIND: " + KindList() + "\n"
           "COMMAND: " + CommandList(commands) + "\n"
           "Try 'servoloom-cli --help' or 'servoloom-cli COMMAND --help' for more information.\n";
}

// Kinds, commands and options are read from their tables, so a new row appears by itself. The
// prose on inputs, overwriting and exit status is fixed text and must be kept in step by hand.
std::string Help(const std::vector<CommandRow>& commands) {
    std::ostringstream s;
    s << "usage: servoloom-cli KIND [options] INPUT...\n";
    for (std::size_t i = Kinds().size(); i < commands.size(); ++i)
        s << "       servoloom-cli " << commands[i].word << ' ' << commands[i].synopsis << '\n';
    s << "\n"
         "Converts robot motion scripts. Output is written beside each INPUT (or to\n"
         "-o FILE) in Shift_JIS; the path of every written file is printed as it is\n"
         "written.\n"
         "\n"
         "KIND (the name or the digit; it comes first):\n";
    for (const KindRow& row : Kinds()) {
        // Padded to nine columns: "rs2ps" gets four blanks, while a nine-letter word grows to ten.
        std::string word(row.cliWord);
        // At least one blank, also after a long word of a later kind.
        word.resize(std::max<std::size_t>(word.size() + 1, 9), ' ');
        s << "  " << word << row.number << "  " << KindSummary(row) << '\n';
    }
    const std::size_t kinds = Kinds().size();
    if (commands.size() > kinds) {
        s << "\nOther commands (servoloom-cli COMMAND --help tells more):\n";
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
        // The names are stored as a comma-separated list; "-a,--all" is printed as "-a --all".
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
         "error), 2 usage error.\n"
         "\n"
         "Examples:\n";
    for (const KindRow& row : Kinds()) {
        if (!row.cliExample.empty()) s << "  " << row.cliExample << '\n';
    }
    return s.str();
}

// The parser of a command besides the conversion kinds, named as the user
// calls it so its help and usage read as a command line.
void SetUpCommand(CLI::App& app, const CommandRow& row) {
    app.name("servoloom-cli " + row.word);
    app.description(row.summary);
    // Called without arguments, this removes CLI11's own help flag. RunCli answers --help before
    // the parser runs, and CommandHelp adds the line about it by hand.
    app.set_help_flag();
    row.setup(app);
}

std::string CommandHelp(const CommandRow& row) {
    // A row's own text wins; otherwise a parser is set up just to print its help and is then
    // dropped.
    if (!row.help.empty()) return row.help;
    CLI::App app;
    SetUpCommand(app, row);
    return app.help() + "\n  --help  this text\n";
}

std::string CommandUsage(const CommandRow& row) {
    return "usage: servoloom-cli " + row.word + (row.synopsis.empty() ? " [options]" : " " + row.synopsis) +
           "\nTry 'servoloom-cli " + row.word + " --help' for more information.\n";
}

// How many single-byte edits turn `a` into `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the edit table is enough: after round i, row[j] is the distance from the first i
    // bytes of `a` to the first j bytes of `b`. It starts as j, the insertions needed from an
    // empty `a`.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // The value up and to the left, saved because row[j - 1] is overwritten before row[j]
        // needs it.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // The cheapest of dropping a byte of `a`, inserting one of `b`, or replacing one,
            // which is free when they match. "rs2p" against "rs2ps" ends at 1.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The command `word` was probably meant to be: the nearest by edits (letter
// case ignored), when it is near enough to be a slip.
std::optional<std::string> Nearest(const std::string& word, const std::vector<CommandRow>& commands) {
    std::string lower = word;
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    std::optional<std::string> best;
    std::size_t bestDistance = 3;  // at most two edits
    for (const CommandRow& row : commands) {
        const std::size_t distance = EditDistance(lower, row.word);
        // The strict comparison keeps the earlier row on a tie. The distance must also be below
        // the word's length, or a two-letter command would be suggested for two unrelated letters.
        // "RS2PX" is lowered and lies one edit from "rs2ps".
        if (distance < bestDistance && distance < row.word.size()) {
            bestDistance = distance;
            best = row.word;
        }
    }
    return best;
}

// Whether "--" after `previous` is that option's value rather than the end
// of the options.
bool TakesValue(CLI::App& command, const std::string& previous) {
    // A lone "-" is an input, and an option with "=" already carries its value. An option the
    // parser does not know counts as taking none.
    if (previous.size() < 2 || previous[0] != '-' || previous.find('=') != std::string::npos) return false;
    const CLI::Option* option = command.get_option_no_throw(previous);
    return option && option->get_items_expected_min() > 0;
}

}  // namespace

void CommandIo::Error(const std::string& subject, const std::string& what) const {
    err << "servoloom-cli: " << Printable(subject) << ": " << Printable(what) << '\n';
}

// Splits the arguments at the "--" that ends the options: what precedes it goes to the parser,
// what follows is returned untouched, even if it starts with a dash. Where -o takes a value, "-o
// -- a -- -b" gives the parser "-o", "--" and "a" and returns "-b". Throws CLI::ParseError on
// wrong usage.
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
                // No items allowed means a plain flag, so "=value" is an error. An unknown name is
                // passed on for the parser to judge.
                if (option && option->get_items_expected_max() == 0)
                    throw CLI::ArgumentMismatch("option '" + name + "' takes no value");
                // "--max-speed=" gives the empty value; CLI11 alone would
                // take the next argument in its place.
                if (option && name.size() + 1 == arg.size()) {
                    // Name and empty value go in as two arguments, and the original spelling is
                    // skipped. The empty value also lets a "--" right after it end the options.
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
    // `extra` and `command` point into this vector, so it must not grow or be reordered below.
    std::vector<CommandRow> commands = AllCommands();
    // A command besides the kinds has its own help and usage.
    const CommandRow* extra = nullptr;
    // `extra` stays null for a conversion kind, which shares the general help and usage. It is set
    // outside the try because the handler needs it too.
    for (std::size_t i = Kinds().size(); i < commands.size() && !args.empty(); ++i) {
        if (commands[i].word == args.front()) extra = &commands[i];
    }
    // Runs before any checking, so --help works beside wrong arguments, and the first of --help
    // and --version wins. After "--" the same word is an ordinary input.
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
        if (args.empty()) throw CLI::ValidationError("missing conversion kind or command");
        const std::string& word = args.front();
        // A lone "-" is not an option and goes on to the lookup.
        if (word.size() > 1 && word[0] == '-')
            throw CLI::ValidationError("the conversion kind must come first, before '" + word + "'");
        CommandRow* command = nullptr;
        for (CommandRow& row : commands) {
            if (row.word == word) command = &row;
        }
        if (!command) {
            // A kind's digit.
            const KindRow* kind = FindKind(word);
            // The digit leads to the same row as the kind's name, so both run alike.
            for (CommandRow& row : commands) {
                if (kind && row.word == kind->cliWord) command = &row;
            }
        }
        if (!command) {
            const std::optional<std::string> meant = Nearest(word, commands);
            throw CLI::ValidationError("unknown command or conversion kind '" + word + "'" +
                                       (meant ? " (did you mean '" + *meant + "'?)" : std::string()));
        }

        CLI::App app;
        SetUpCommand(app, *command);
        // The command word is left out; args is known not to be empty here.
        const std::vector<std::string> rest =
            ParseCommandArguments(app, std::vector<std::string>(args.begin() + 1, args.end()));
        // Inside the try, so a CLI::ParseError thrown by the command itself is also reported as a
        // usage error.
        return command->run(CommandIo{rest, in, out, err});
    } catch (const CLI::ParseError& e) {
        err << "servoloom-cli: " << Printable(e.what()) << '\n' << (extra ? CommandUsage(*extra) : Usage(commands));
        return kExitUsage;
    }
}

}  // namespace servoloom::cli
