#pragma once

// The commands of servoloom-cli. The first argument names one: a
// conversion kind (a row of the kind table, by word or digit) or one of the
// extra commands below.
//
// Adding a command: write a function in your own file under src/cli that
// returns its CommandRow(s), and append its result in ExtraCommands()
// (ExtraCommands.cpp). A row's `setup` adds the command's options and
// positionals to the CLI11 app that parses the arguments after the
// command's word, binding them to state the row owns
// (a std::shared_ptr captured by both functions); `run` is called after a
// successful parse and returns the exit status (kExitOk, kExitSomeFailed).
// Usage errors are CLI11's: throw CLI::ValidationError (with the message
// alone) from a check or from `run` itself, and the program prints it with
// the row's usage line and exits 2. Help lists each row's word and summary;
// `servoloom-cli WORD --help` prints the row's `help`. The bash completion
// (packaging/servoloom-cli.bash) lists every word and option; a test holds
// it to this table.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace servoloom::cli {

struct CommandIo {
    // The arguments after "--": operands whatever they look like. A
    // command with positionals appends them to its own.
    const std::vector<std::string>& rest;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // The program's error line: "servoloom-cli: <subject>: <what>".
    void Error(const std::string& subject, const std::string& what) const;
};

struct CommandRow {
    std::string word;
    std::string summary;  // one line of --help
    std::function<void(CLI::App& command)> setup;
    std::function<int(const CommandIo& io)> run;
    // What follows the word in the usage line ("FILE... [--json]"), and the
    // command's own --help: what it does, every option with its meaning and
    // default, the exit status and an example. Written for people; the
    // parser's own help is no substitute. Empty for the conversion kinds,
    // which share the program's --help.
    std::string synopsis;
    std::string help;
};

// Commands besides the conversion kinds, in the order --help lists them.
std::vector<CommandRow> ExtraCommands();

// Parses `args` (those after the command's word) into `command` as the
// program does: "--" ends the options (what follows is returned, for
// CommandIo::rest), a flag given a value ("--speed=1") is an error, and
// options may follow operands. Throws CLI::ParseError.
std::vector<std::string> ParseCommandArguments(CLI::App& command, const std::vector<std::string>& args);

}  // namespace servoloom::cli
