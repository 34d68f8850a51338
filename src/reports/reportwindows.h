#pragma once

#include <QStringList>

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

/// The windows a report run opens; tests and the headless run install their own.
class ReportWindows {
public:
    virtual ~ReportWindows() = default;

    /// PRINTPAGES: asks which pages to produce. `previous` is the answer kept when the window
    /// is closed without OK or Cancel.
    virtual PageRange printPages(const PageRange &previous) = 0;
    /// REPORTPREVIEW: shows the page files in order; true when the user chose to print.
    virtual bool reportPreview(const QStringList &pageFiles) = 0;
    /// The desktop's print dialog; the device to print on, or null when cancelled.
    virtual std::unique_ptr<QPagedPaintDevice> choosePrinter() = 0;
};

} // namespace reports
