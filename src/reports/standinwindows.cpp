/*
 * Answers a run's questions without a range window or preview, leaving the print dialog as the one
 * window shown.
 */
#include "reports/standinwindows.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace reports {

PageRange StandInWindows::printPages(const PageRange &) { return {true, -1, -1}; }

// With no pages the answer is false, and the run then skips the print dialog.
bool StandInWindows::reportPreview(const QStringList &pageFiles) { return !pageFiles.isEmpty(); }

std::unique_ptr<QPagedPaintDevice> StandInWindows::choosePrinter() { return choosePrinterDialog(); }

std::unique_ptr<QPagedPaintDevice> choosePrinterDialog()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

} // namespace reports
