#include "app/commandline.h"
#include "app/program.h"
#include "reports/ui/reportprocedures.h"

#include <QApplication>
#include <QGuiApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// A run for scripts keeps stderr for its own error line.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (app::hasOwnOptions(args)) {
        QString error;
        if (!app::argumentsOf(argc, argv, error)) {
            app::CommandLine refused;
            refused.mode = app::CommandLine::Mode::Error;
            refused.error = error;
            return app::runWithoutWindow(refused);
        }
        reports::registerReports();
        const app::CommandLine command = app::parseCommandLine(args);
        if (command.mode != app::CommandLine::Mode::Report &&
            command.mode != app::CommandLine::Mode::TestSheet &&
            command.mode != app::CommandLine::Mode::ListReports)
            return app::runWithoutWindow(command);
        // No window: it runs without a display too.
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef __GLIBC__
        // The PDF writer's compressor takes two buffers of 16 MB for every page: kept in the
        // heap they are reused instead of being unmapped again on every page, which stalls
        // every thread of the run. 32 MB is the most glibc takes. Setting it stops glibc's own
        // raising of both thresholds, so the trim threshold is set too, to twice it as glibc
        // would: left at 128 KB, the heap gives the buffers back after every page just the
        // same. Without either, or with the first alone, the asset list took 20 to 40 % longer.
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
        qInstallMessageHandler(quietHandler);
        QGuiApplication application(argc, argv);
        app::initApplication();
        return app::runWithoutWindow(command);
    }
    QApplication application(argc, argv);
    app::initApplication();
    app::Program program;
    program.start(true, app::windowCatalogue(QCoreApplication::arguments().mid(1)));
    return application.exec();
}
