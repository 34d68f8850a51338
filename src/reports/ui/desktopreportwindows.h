#pragma once

#include "reports/reportwindows.h"

class QWidget;

namespace reports {

class SaveFileDialog;

/// The report windows of the desktop program: the page range window, the preview and the
/// desktop's print dialog.
class DesktopReportWindows final : public ReportWindows {
public:
    /// `files` is the preview's PDF file dialog: the desktop's unless a test gives its own.
    explicit DesktopReportWindows(QWidget *parent = nullptr, SaveFileDialog *files = nullptr);

    PageRange printPages(const PageRange &previous) override;
    bool reportPreview(const QStringList &pageFiles) override;
    /// Without a printer the dialog offers a PDF file; the paper is the printer's, US Letter
    /// where there is none.
    std::unique_ptr<QPagedPaintDevice> choosePrinter() override;

private:
    QWidget *m_parent;
    SaveFileDialog &m_files;
};

} // namespace reports
