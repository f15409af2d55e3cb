#pragma once

// What the program remembers between starts: the window's language and the
// folder the choosers last showed. Stored with QSettings under the
// application's organisation and name (tests point QStandardPaths' test mode
// at a folder of their own).

#include <QString>

namespace servoloom {

class Preferences {
public:
    // "" when none was chosen yet.
    static QString Language();
    static void SetLanguage(const QString& code);
    // "" when no chooser was answered yet.
    static QString LastFolder();
    static void SetLastFolder(const QString& folder);
};

}  // namespace servoloom
