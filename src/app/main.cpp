#include "app/App.h"
#include "app/StartOptions.h"
#include "core/BuildInfo.h"
#include "core/SystemFiles.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char* argv[]) {
    // An interrupted run must not leave its temporary files behind.
    servoloom::sys::InstallTemporaryFileCleanup();
    QApplication application(argc, argv);
    const servoloom::StartOptions options = servoloom::ParseStartOptions(QApplication::arguments());
    if (!options.error.isEmpty()) {
        QTextStream(stderr) << "servoloom: " << options.error << "\n";
        return 2;
    }
    if (options.showHelp) {
        QTextStream(stdout) << options.helpText;
        return 0;
    }
    if (options.showVersion) {
        QTextStream(stdout) << "servoloom " << servoloom::build::kVersion << "\n";
        return 0;
    }
    servoloom::App app;
    if (options.language) app.UseLanguage(*options.language, false);
    app.SetStartFiles(options.files);
    app.SetStartView(options.view);
    QTimer::singleShot(0, &app, &servoloom::App::Event_Open);
    return QApplication::exec();
}
