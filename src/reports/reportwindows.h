#pragma once

#include "platform/report/pagefile.h"

#include <QStringList>

#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace reports {

/// The answer of the page range window: PRINTOK, PRINTPROPFROM, PRINTPROPTO.
/// from and to are both -1 for every page.
struct PageRange {
    bool ok = false;
    int from = -1;
    int to = -1;
    /// Label stocks: the labels on a sheet, so that the window asks for the first one to use
    /// (0: not a label stock), and the answer, 1 to labelsPerSheet.
    int labelsPerSheet = 0;
    int startLabel = 1;
    bool operator==(const PageRange &) const = default;
};

/// What the print dialog is asked for: the report's own numbers of the pages there are, and
/// the paper they were laid out for. A label sheet is printed on its paper only.
struct PrintRequest {
    int firstPage = 1;
    int lastPage = 1;
    report::PaperSize paper;
    bool sheet = false;
};

/// The answer of the print dialog: the device to print on (null when cancelled) and the pages
/// chosen, in the report's own numbers.
struct PrinterChoice {
    std::unique_ptr<QPagedPaintDevice> device;
    int fromPage = 1;
    int toPage = 1;
};

/// The windows a report run opens; tests and the headless run install their own.
class ReportWindows {
public:
    virtual ~ReportWindows() = default;

    /// PRINTPAGES: asks which pages to produce. `previous` is the answer kept when the window
    /// is closed without OK or Cancel.
    virtual PageRange printPages(const PageRange &previous) = 0;
    /// REPORTPREVIEW: shows the page files in order, the first numbered firstPage, until the
    /// user leaves it or chooses Print and print() sends the pages (it returns false when the
    /// print dialog was cancelled: the preview stays). True when the pages were sent. title:
    /// the report's, for a PDF saved from the preview.
    virtual bool reportPreview(const QStringList &pageFiles, int firstPage,
                               const std::function<bool()> &print, const QString &title) = 0;
    /// The desktop's print dialog.
    virtual PrinterChoice choosePrinter(const PrintRequest &request) = 0;
};

} // namespace reports
