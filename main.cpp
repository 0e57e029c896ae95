/*
 * Chooses the platform before the application object exists, then runs the event loop.
 */
#include <QApplication>

#include "app/program.h"

int main(int argc, char* argv[])
{
    rekenbord::choosePlatform();
    QApplication app(argc, argv);
    rekenbord::startProgram();
    return app.exec();
}
