// Opens the print preview on a few generated pages, for looking at it and for screenshots:
//   zt_previewdemo [PAGES] [ACROSS] [DOWN] [ZOOM]    ZOOM: none, width, 50, 75, 100, 200, 300
#include "report/pagefixture.h"
#include "reports/clampspinbox.h"
#include "reports/pdfexport.h"
#include "reports/reportpreview.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QAction>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto number = [&](int at, int fallback) { return args.size() > at ? args.at(at).toInt() : fallback; };
    QTemporaryDir dir;
    const QStringList pages = testsupport::writePages(QDir(dir.path()), number(1, 6));
    reports::ReportPreviewWindow window(pages, reports::desktopSaveFileDialog());
    window.acrossBox()->setValue(number(2, 1));
    window.downBox()->setValue(number(3, 1));
    const QString zoom = args.size() > 4 ? args.at(4) : QStringLiteral("none");
    QAction *chosen = window.action(zoom == QStringLiteral("width")
                                        ? QStringLiteral("ZOOMPAGEWIDTH")
                                        : QStringLiteral("ZOOM") + zoom);
    if (chosen)
        chosen->trigger();
    window.show();
    return app.exec();
}
