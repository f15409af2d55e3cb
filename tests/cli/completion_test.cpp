// The bash completion lists exactly the commands, kinds and options of the
// command table, so neither can change without the other.

#include "cli/Commands.h"
#include "cli/ConversionCommand.h"
#include "kinds/Kinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace servoloom::cli {
namespace {

std::string CompletionScript() {
    std::ifstream in(std::string(SERVOLOOM_SOURCE_DIR) + "/packaging/servoloom-cli.bash");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The words of the script's line `name="..."`.
std::set<std::string> WordList(const std::string& script, const std::string& name) {
    const std::string head = name + "=\"";
    const std::size_t at = script.find("\n" + head);
    if (at == std::string::npos) return {};
    const std::size_t start = at + 1 + head.size();
    std::istringstream words(script.substr(start, script.find('"', start) - start));
    std::set<std::string> set;
    for (std::string word; words >> word;) set.insert(word);
    return set;
}

std::set<std::string> OptionNames(const CommandRow& row) {
    CLI::App app;
    app.set_help_flag();  // as the program sets a command up: --help is its own
    row.setup(app);
    std::set<std::string> names{"--help"};
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_positional()) continue;
        for (const std::string& name : option->get_snames()) names.insert("-" + name);
        for (const std::string& name : option->get_lnames()) names.insert("--" + name);
    }
    return names;
}

TEST(BashCompletion, ListsEveryCommandAndOptionOfTheTable) {
    const std::string script = CompletionScript();
    ASSERT_FALSE(script.empty());

    std::set<std::string> commands;
    for (const KindRow& row : Kinds()) commands.insert(std::string(row.cliWord));
    std::set<std::string> kindOptions{"--help"};
    for (const ConversionOption& option : ConversionOptions()) {
        std::istringstream names{std::string(option.names)};
        for (std::string name; std::getline(names, name, ',');) kindOptions.insert(name);
    }
    EXPECT_EQ(WordList(script, "_servoloom_cli_kind_options"), kindOptions);

    for (const CommandRow& row : ExtraCommands()) {
        commands.insert(row.word);
        EXPECT_EQ(WordList(script, "_servoloom_cli_" + row.word + "_options"), OptionNames(row)) << row.word;
        EXPECT_NE(script.find("\n        " + row.word + ") options=$_servoloom_cli_" + row.word + "_options ;;"),
                  std::string::npos)
            << row.word;
    }
    // plot is a command only in builds with the motion view's painter; the
    // completion offers it always.
    std::set<std::string> listed = WordList(script, "_servoloom_cli_commands");
    if (!commands.count("plot")) listed.erase("plot");
    EXPECT_EQ(listed, commands);
}

}  // namespace
}  // namespace servoloom::cli
