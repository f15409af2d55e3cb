#include "app/App.h"

#include "app/MenuBar1.h"
#include "app/Window2.h"
#include "core/BuildInfo.h"
#include "core/FileIo.h"
#include "motion/Profile.h"
#include "ui/DropItem.h"
#include "ui/Preferences.h"
#include "ui/SvgPictures.h"
#include "ui/UiFonts.h"
#include "ui/Window1.h"
#include "ui/motion/MotionView.h"

#include <QApplication>

// The icon and the logo live in this static library's resources.
static void InitAppResources() { Q_INIT_RESOURCE(app); }

namespace servoloom {

App::App() {
    InitAppResources();
    QApplication::setApplicationName(QStringLiteral("Servoloom"));
    QApplication::setApplicationVersion(QString::fromUtf8(build::kVersion));
    // Lets Wayland match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(build::kAppId));
    QApplication::setWindowIcon(SvgPictures::Icon(SvgPictures::kAppIcon));
    InstallUiFonts();

    mOwnMenuBar = std::make_unique<MenuBar1>();
    mMenuBar = mOwnMenuBar.get();
    connect(mMenuBar, &MenuBar1::AboutRequested, this, &App::ShowAbout);
    connect(mMenuBar, &MenuBar1::MotionViewRequested, this, [this] { OpenMotionView(); });
    connect(mMenuBar, &MenuBar1::LanguageRequested, this, [this](const QString& code) { UseLanguage(code, true); });
    UseLanguage(Preferences::Language(), false);
}

void App::UseLanguage(const QString& code, bool remember) {
    mLanguage.Apply(code);
    mMenuBar->ShowLanguage(mLanguage.Current());
    if (remember) Preferences::SetLanguage(mLanguage.Current());
}

App::~App() {
    for (const QPointer<MotionView>& view : mViews) delete view.data();
    mWindow.reset();
    mOwnMenuBar.reset();
}

void App::Event_Open() {
    // No window is open between the splash and the main window; that must
    // not end the program.
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    {
        Window2 splash;
        splash.Welcome();
    }
    if (!mWindow) {
        mWindow = std::make_unique<Window1>(mDialogs, mDialogs, mClipboard);
        mWindow->setMenuBar(mOwnMenuBar.release());
        mDialogs.SetDialogParent(mWindow.get());
    }
    mWindow->show();
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
    // Files the desktop hands over are shown, not converted: the user
    // chooses the conversion from the view. Folders hold no one motion;
    // they go to the main window as a drop does.
    std::vector<DropItem> folders;
    for (std::filesystem::path& file : mStartFiles) {
        std::error_code error;
        if (std::filesystem::is_directory(file, error)) {
            folders.push_back(DropItem{std::move(file), {}});
        } else {
            OpenMotionView(file);
        }
    }
    if (mStartView && mStartFiles.empty()) OpenMotionView();
    mStartFiles.clear();
    if (!folders.empty()) mWindow->Drivers().Event_DropObject(folders);
}

namespace {

// The user's profile where it lives, else the full ranges; a malformed
// line is left out as the command line's check leaves it out.
Profile UserProfile() {
    const std::optional<std::filesystem::path> path = DefaultProfilePath();
    if (!path) return Profile{};
    // Only a regular file of a profile's size is read: a huge file or a
    // link to a device in its place would keep the window busy.
    return ReadProfileFile(*path).profile.value_or(Profile{});
}

}  // namespace

MotionView* App::OpenMotionView(const std::optional<std::filesystem::path>& file) {
    auto* view = new MotionView;
    view->SetProfile(UserProfile());
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->SetGhostSource([this]() -> std::optional<GhostRequest> {
        if (!mWindow) return std::nullopt;
        return GhostRequest{static_cast<ConvType>(mWindow->Panel().ConvKind()), mWindow->Drivers().ReadOptions()};
    });
    if (file) view->Open(*file);
    view->show();
    mViews.append(view);
    mViews.removeAll(nullptr);
    return view;
}

void App::ShowAbout() {
    Window2 about(mWindow.get());
    about.exec();
}

}  // namespace servoloom
