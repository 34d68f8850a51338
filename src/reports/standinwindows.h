#pragma once

#include "reports/reportwindows.h"

namespace reports {

/// Used until the real page range window and preview are installed: every page, straight to
/// the desktop's print dialog.
class StandInWindows final : public ReportWindows {
public:
    PageRange printPages(const PageRange &previous) override;
    bool reportPreview(const QStringList &pageFiles) override;
    std::unique_ptr<QPagedPaintDevice> choosePrinter() override;
};

/// The desktop's print dialog on a printer of its own; null when cancelled.
std::unique_ptr<QPagedPaintDevice> choosePrinterDialog();

} // namespace reports
