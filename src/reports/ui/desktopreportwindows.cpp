#include "reports/ui/desktopreportwindows.h"

#include "reports/ui/pdfexport.h"
#include "reports/ui/printpages.h"
#include "reports/ui/reportpreview.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace reports {

DesktopReportWindows::DesktopReportWindows(QWidget *parent, SaveFileDialog *files)
    : m_parent(parent), m_files(files ? *files : desktopSaveFileDialog())
{
}

PageRange DesktopReportWindows::printPages(const PageRange &previous)
{
    return reports::printPages(previous, m_parent);
}

bool DesktopReportWindows::reportPreview(const QStringList &pageFiles)
{
    return reports::reportPreview(pageFiles, m_files, m_parent);
}

std::unique_ptr<QPagedPaintDevice> DesktopReportWindows::choosePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir::home().filePath(QStringLiteral("Report.pdf")));
        printer->setPageSize(QPageSize(QPageSize::Letter));
    }
    QPrintDialog dialog(printer.get(), m_parent);
    dialog.setObjectName(QStringLiteral("PRINTDIALOG"));
    // The pages were chosen before the report was made; every page file is printed.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

} // namespace reports
