#include "app/App.h"
#include "ui/QtPaths.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    servoloom::App app;
    std::vector<std::filesystem::path> files;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) files.push_back(servoloom::PathFromQString(arguments[i]));
    app.SetStartFiles(std::move(files));
    QTimer::singleShot(0, &app, &servoloom::App::Event_Open);
    return QApplication::exec();
}
