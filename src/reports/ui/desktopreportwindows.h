#pragma once

#include "platform/ui/messagebox.h"
#include "reports/reportwindows.h"

class QWidget;

namespace reports {

class SaveFileDialog;

/// The report windows of the desktop program: the page range window, the preview and the
/// desktop's print dialog, saying what they have to through messages.
class DesktopReportWindows final : public ReportWindows {
public:
    /// `files` is the preview's PDF file dialog: the desktop's unless a test gives its own.
    explicit DesktopReportWindows(platform::MessageBox &messages, QWidget *parent = nullptr,
                                  SaveFileDialog *files = nullptr);

    PageRange printPages(const PageRange &previous) override;
    bool reportPreview(const QStringList &pageFiles, int firstPage,
                       const std::function<bool()> &print, const QString &title) override;
    /// The dialog offers the pages of the run by their numbers and asks for the paper they
    /// were laid out for; without a printer it offers a PDF file. A label sheet is printed on
    /// its own paper, with a word when another was chosen.
    PrinterChoice choosePrinter(const PrintRequest &request) override;

private:
    platform::MessageBox &m_messages;
    QWidget *m_parent;
    SaveFileDialog &m_files;
};

} // namespace reports
