#include "app/App.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    servoloom::App app;
    QTimer::singleShot(0, &app, &servoloom::App::Event_Open);
    return QApplication::exec();
}
