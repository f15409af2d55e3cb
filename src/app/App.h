#pragma once

// The application: its dialogs, the menu bar, the splash and the main
// window.

#include "app/QtDialogs.h"
#include "ui/Language.h"
#include "ui/QtClipboard.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace servoloom {

class MenuBar1;
class MotionView;
class Window1;

class App : public QObject {
    Q_OBJECT

public:
    // Needs the QApplication. Sets up the application's name, icon, fonts
    // and language, and the menu bar with its About and Language items.
    App();
    ~App() override;

    // When the event loop has started: the splash, then the main window.
    void Event_Open();
    // Files the desktop hands over when the user opens them with the
    // program ("Open With"): each shown in a motion view once the window
    // is open, so that nothing is converted before the user chooses how;
    // folders are converted like folders dropped on the window.
    void SetStartFiles(std::vector<std::filesystem::path> files) { mStartFiles = std::move(files); }
    // The About item: the About window, modally.
    void ShowAbout();
    // Shows the windows in `code`'s language; `remember` keeps it for the
    // next start (the Language menu does, --lang does not).
    void UseLanguage(const QString& code, bool remember);
    QString Language() const { return mLanguage.Current(); }

    // A motion view, showing `file` when one is given. The view's ghost
    // runs the kind and options chosen in the main window.
    MotionView* OpenMotionView(const std::optional<std::filesystem::path>& file = std::nullopt);
    // --view: a motion view opens even without start files.
    void SetStartView(bool view) { mStartView = view; }
    const QList<QPointer<MotionView>>& MotionViews() const { return mViews; }

    Window1* MainWindow() const { return mWindow.get(); }
    MenuBar1* MenuBar() const { return mMenuBar; }

private:
    LanguageSwitcher mLanguage;
    QtDialogs mDialogs;
    QtClipboard mClipboard;
    MenuBar1* mMenuBar = nullptr;  // the main window's once it exists
    std::unique_ptr<MenuBar1> mOwnMenuBar;
    std::unique_ptr<Window1> mWindow;
    std::vector<std::filesystem::path> mStartFiles;
    bool mStartView = false;
    QList<QPointer<MotionView>> mViews;
};

}  // namespace servoloom
