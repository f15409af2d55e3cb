#pragma once

// What the desktop program is told when it starts: the window's language
// (--lang en|ja) and the files to convert once the window is open (as a
// desktop's "Open With" passes them). A new option is one more entry in
// ParseStartOptions and one more field here.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <vector>

namespace servoloom {

struct StartOptions {
    std::optional<QString> language;  // for this run; the remembered choice stays
    std::vector<std::filesystem::path> files;  // each shown in a motion view
    bool view = false;                         // --view: a motion view even without files
    bool showHelp = false;
    bool showVersion = false;
    QString error;  // a usage error, in English like the rest of the command line
    QString helpText;
};

// `arguments` as QApplication::arguments() gives them, the program first.
StartOptions ParseStartOptions(const QStringList& arguments);

}  // namespace servoloom
