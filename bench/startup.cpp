// Start-up to the drawn main window, the splash left out; prints the seconds it took.
#include "app/program.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    app::initApplication();
    app::Program program;
    program.start(false);
    QCoreApplication::processEvents();
    std::printf("%.6f\n", clock.nsecsElapsed() / 1e9);
    return 0;
}
