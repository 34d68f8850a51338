// Opens the print preview on a few generated listing pages, for a look and for screenshots:
//   zt_previewdemo [PAGES] [ACROSS] [DOWN] [ZOOM]    ZOOM: none, width, 50, 75, 100, 200, 300
//   zt_previewdemo range                             the page range window, its answer on stdout
#include "platform/report/pagefile.h"
#include "platform/ui/qtmessagebox.h"
#include "reports/ui/clampspinbox.h"
#include "reports/ui/pdfexport.h"
#include "reports/ui/printpages.h"
#include "reports/ui/reportpreview.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Draws sample listing pages into a temporary folder and opens the print preview on them; with
// "range" as first argument it shows the page range window instead and writes the answer to
// stdout. main passes the page number and the total to writeListingPage, collects the returned
// paths in page order and hands the list to the window. A page that cannot be saved gives an empty
// path. The window gets paths, not pages, so the folder has to last as long as the window.
QString writeListingPage(const QDir &dir, int page, int pages)
{
    static const char *names[] = {
        "Dell Latitude 5440", "HP LaserJet M404",   "Lenovo ThinkPad T14", "Cisco Catalyst 2960",
        "Epson WorkForce",    "APC Smart-UPS 1500", "Logitech MX Keys",    "Samsung 27\" Monitor",
        "Synology DS920+",    "Brother P-touch"};
    static const char *categories[] = {"Laptop", "Printer",  "Laptop",  "Network", "Scanner",
                                       "Power",  "Keyboard", "Display", "Storage", "Labeller"};
    report::PageRecorder recorder;
    QPainter &p = recorder.painter();
    p.setPen(Qt::black);
    p.setFont(report::pageFont(QStringLiteral("Arial"), 16, true));
    p.drawText(QPoint(750, 900), QStringLiteral("Asset List"));
    p.setFont(report::pageFont(QStringLiteral("Arial"), 9));
    const QString date = QStringLiteral("12/21/2026");
    // Right-aligns on x 7750 by taking off the text's width. The metrics are those of the
    // painter's current font, so the font has to be set first.
    p.drawText(QPoint(7750 - p.fontMetrics().horizontalAdvance(date), 900), date);
    p.setFont(report::pageFont(QStringLiteral("Arial"), 9, true));
    const int columns[] = {750, 3350, 5000, 6600};
    const char *headings[] = {"Name", "Category", "Location", "Value"};
    for (int c = 0; c < 4; ++c)
        p.drawText(QPoint(columns[c], 1300), QString::fromLatin1(headings[c]));
    p.setPen(QPen(Qt::black, 15));
    p.drawLine(750, 1380, 7750, 1380);
    p.setFont(report::pageFont(QStringLiteral("Arial"), 9));
    for (int row = 0; row < 36; ++row) {
        // Numbers the rows across pages from 0: page 2, row 0 gives n = 36, which prints as "#37"
        // with name 6 of the table, Room 112 and $282.00.
        const int n = (page - 1) * 36 + row;
        const int y = 1650 + row * 240;
        p.setPen(Qt::black);
        p.drawText(QPoint(columns[0], y), QStringLiteral("%1 #%2").arg(names[n % 10]).arg(n + 1));
        p.drawText(QPoint(columns[1], y), QString::fromLatin1(categories[n % 10]));
        p.drawText(QPoint(columns[2], y), QStringLiteral("Room %1").arg(100 + (n * 7) % 40));
        const QString value = QStringLiteral("$%1.00").arg(150 + (n * 137) % 2400);
        p.drawText(QPoint(7750 - p.fontMetrics().horizontalAdvance(value), y), value);
        p.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 5));
        p.drawLine(750, y + 60, 7750, y + 60);
    }
    // The row loop leaves a light grey pen, so black is set again for the footer rule and the page
    // number.
    p.setPen(QPen(Qt::black, 15));
    p.drawLine(750, 10300, 7750, 10300);
    p.drawText(QRect(750, 10400, 7000, 250), Qt::AlignHCenter,
               QStringLiteral("Page %1 of %2").arg(page).arg(pages));
    const QString path = dir.filePath(QStringLiteral("page%1.ztp").arg(page));
    return recorder.save(path) ? path : QString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QStringLiteral("range")) {
        const reports::PageRange range = reports::printPages({});
        QTextStream(stdout) << range.ok << ' ' << range.from << ' ' << range.to << '\n';
        return 0;
    }
    // The fallback stands in for an absent argument; one that is present but not a number becomes
    // 0 through toInt.
    auto number = [&](int at, int fallback) {
        return args.size() > at ? args.at(at).toInt() : fallback;
    };
    // Declared before the window, so it is destroyed after it; its destructor removes the page
    // files.
    QTemporaryDir dir;
    QStringList pages;
    const int count = number(1, 6);
    for (int page = 1; page <= count; ++page)
        pages << writeListingPage(QDir(dir.path()), page, count);
    platform::QtMessageBox messages;
    reports::ReportPreviewWindow window(pages, reports::desktopSaveFileDialog(), messages);
    window.acrossBox()->setValue(number(2, 1));
    window.downBox()->setValue(number(3, 1));
    const QString zoom = args.size() > 4 ? args.at(4) : QStringLiteral("none");
    // The zoom word is the tail of the action's name: "75" looks up ZOOM75, while "width" has a
    // name of its own. With no such action the window opens at its own zoom.
    QAction *chosen =
        window.action(zoom == QStringLiteral("width") ? QStringLiteral("ZOOMPAGEWIDTH")
                                                      : QStringLiteral("ZOOM") + zoom);
    if (chosen)
        chosen->trigger();
    window.show();
    return app.exec();
}
