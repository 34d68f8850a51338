#include "catalogue/fieldlabels.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/realdialogs.h"
#include "platform/shell/shell.h"
#include "windows/filmsplash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    // Start-up benchmark only: skip the splash, report the time to the open window, quit.
    const bool bench = qEnvironmentVariableIsSet("ZENTORY_BENCH_STARTUP");
    QElapsedTimer clock;
    clock.start();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentory"));
    QApplication::setApplicationVersion(QStringLiteral("5.1"));
    QApplication::setDesktopFileName(QStringLiteral("zentory"));
    platform::setHelpFile(QStringLiteral("Asset.hlp"));

    mainwindow::RealDialogs dialogs;
    mainwindow::MainWindow window(dialogs);
    dialogs.setParent(&window);
    platform::setHelpFile(QStringLiteral("asset.hlp"));
    catalogue::labels().load();
    if (!bench)
        windows::filmSplash();
    window.startUp();
    if (bench) {
        QCoreApplication::processEvents();
        std::printf("%.6f\n", clock.nsecsElapsed() / 1e9);
        return 0;
    }
    return app.exec();
}
