/*
 * Puts up the dialogs of a report run over a common parent window. The page range and the preview
 * are passed on to free functions, while choosePrinter() prepares a QPrinter, lets the print
 * dialog change it and reads the pages and paper back from it. A label sheet gets its laid-out
 * paper again after the dialog, whatever was chosen there.
 */
#include "reports/ui/desktopreportwindows.h"

#include "platform/ui/messagebox.h"
#include "reports/ui/pdfexport.h"
#include "reports/ui/printpages.h"
#include "reports/ui/reportpreview.h"

#include <QApplication>
#include <QDir>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace reports {

// messages and the file dialog are kept by reference, so both must outlive this object.
DesktopReportWindows::DesktopReportWindows(platform::MessageBox &messages, QWidget *parent,
                                           SaveFileDialog *files)
    : m_messages(messages), m_parent(parent), m_files(files ? *files : desktopSaveFileDialog())
{
}

PageRange DesktopReportWindows::printPages(const PageRange &previous)
{
    // The qualification is needed: inside the class, plain printPages names this member and hides
    // the free function.
    return reports::printPages(previous, m_parent);
}

bool DesktopReportWindows::reportPreview(const QStringList &pageFiles, int firstPage,
                                         const std::function<bool()> &print, const QString &title)
{
    return reports::reportPreview(pageFiles, m_files, m_messages, m_parent, firstPage, print,
                                  title);
}

namespace {

QString tr(const char *text)
{
    return QApplication::translate("reports::DesktopReportWindows", text);
}

// Paper is measured in thousandths of an inch: 8500 by 11000 becomes 8.5 by 11 inches. The fuzzy
// match turns a nearly standard size into the standard one, which lets paperName() go by its id.
QPageSize pageSizeOf(const report::PaperSize &paper)
{
    return QPageSize(QSizeF(paper.width / 1000.0, paper.height / 1000.0), QPageSize::Inch,
                     QString(), QPageSize::FuzzyMatch);
}

// "Letter" as the user knows it, not Qt's "Letter / ANSI A".
QString paperName(const QPageSize &size)
{
    switch (size.id()) {
    case QPageSize::Letter:
        return QStringLiteral("Letter");
    case QPageSize::A4:
        return QStringLiteral("A4");
    default:
        return size.name();
    }
}

} // namespace

PrinterChoice DesktopReportWindows::choosePrinter(const PrintRequest &request)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set before the dialog opens, so that without a default printer it starts with a PDF file in
    // the home folder.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir::home().filePath(QStringLiteral("Report.pdf")));
    }
    const QPageSize laidOut = pageSizeOf(request.paper);
    printer->setPageSize(laidOut);
    printer->setFromTo(request.firstPage, request.lastPage);
    // Over the preview it was asked from.
    QWidget *over = QApplication::activeModalWidget();
    QPrintDialog dialog(printer.get(), over ? over : m_parent);
    dialog.setObjectName(QStringLiteral("PRINTDIALOG"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(request.firstPage, request.lastPage);
    if (dialog.exec() != QDialog::Accepted)
        return {};

    PrinterChoice choice;
    // The whole run unless the user picked a range: for pages 3 to 10, a range of 4 to 6 gives 4
    // and 6, and printing all gives 3 and 10. A fromPage() of 0 means no range was set.
    choice.fromPage = request.firstPage;
    choice.toPage = request.lastPage;
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        choice.fromPage = printer->fromPage();
        choice.toPage = printer->toPage();
    }
    // Labels drawn for a Letter sheet on A4 paper would fall across the sheet's labels. The
    // dialog of a print system puts its printer's own paper in; only another one is the user's.
    const QPageSize chosen = printer->pageLayout().pageSize();
    if (request.sheet && !chosen.isEquivalentTo(laidOut)) {
        const QPrinterInfo info(*printer);
        // With a Letter sheet and a printer whose default is A4, finding A4 here brings no
        // message, but finding Legal does. Without printer information there is no default to
        // excuse the difference, so the message is shown.
        if (info.isNull() || !chosen.isEquivalentTo(info.defaultPageSize()))
            m_messages.show(
                tr("The labels are laid out on a %1 sheet; they are printed on %1 paper.")
                    .arg(paperName(laidOut)),
                tr("Print"), platform::Icon::Exclamation, platform::Button::Ok,
                platform::Button::Ok);
        // Done with or without the message, before the printer is handed over.
        printer->setPageSize(laidOut);
    }
    choice.device = std::move(printer);
    return choice;
}

} // namespace reports
