#include "app/App.h"
#include "app/StartOptions.h"
#include "core/BuildInfo.h"
#include "core/SystemFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

namespace {

// Help and version, when asked for; nothing else is done then.
bool Answered(const servoloom::StartOptions& options) {
    if (options.showHelp) {
        QTextStream(stdout) << options.helpText;
        return true;
    }
    if (options.showVersion) {
        QTextStream(stdout) << "servoloom " << servoloom::build::kVersion << "\n";
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // An interrupted run must not leave its temporary files behind.
    servoloom::sys::InstallTemporaryFileCleanup();
    {
        // Help and version need no display: they are answered before the
        // window system is asked for one. The toolkit's own options
        // (-platform, ...) are only known to the full parse below.
        QCoreApplication console(argc, argv);
        const servoloom::StartOptions early = servoloom::ParseStartOptions(QCoreApplication::arguments());
        if (early.error.isEmpty() && Answered(early)) return 0;
    }
    QApplication application(argc, argv);
    const servoloom::StartOptions options = servoloom::ParseStartOptions(QApplication::arguments());
    if (!options.error.isEmpty()) {
        QTextStream(stderr) << "servoloom: " << options.error << "\n";
        return 2;
    }
    if (Answered(options)) return 0;
    servoloom::App app;
    if (options.language) app.UseLanguage(*options.language, false);
    app.SetStartFiles(options.files);
    app.SetStartView(options.view);
    QTimer::singleShot(0, &app, &servoloom::App::Event_Open);
    return QApplication::exec();
}
