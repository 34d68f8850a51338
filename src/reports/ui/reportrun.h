#pragma once

#include "platform/ui/messagebox.h"
#include "reports/customchoices.h"
#include "reports/headlessrun.h"
#include "reports/reportjob.h"
#include "reports/reportwindows.h"

#include <QString>

namespace reports {

/// What the windowed runs share, owned by the program and handed to the window that starts
/// them: the program's field labels, the box every message of a run goes through, the
/// catalogue file the window holds open and the uses runs hold on it, the windows a run opens
/// (none: a run ends at the page range), the page range the user chose last and the custom
/// report's options.
class RunContext final {
public:
    RunContext(catalogue::FieldLabels &labels, platform::MessageBox &messages,
               platform::RecordFile *file = nullptr, ReportWindows *windows = nullptr)
        : labels(labels), messages(messages), file(file), windows(windows)
    {
    }
    RunContext(const RunContext &) = delete;
    RunContext &operator=(const RunContext &) = delete;

    catalogue::FieldLabels &labels;
    platform::MessageBox &messages;
    platform::RecordFile *file;
    ReportWindows *windows;
    PageRange lastRange;
    custom::CustomOptions customOptions; ///< as the custom report's window left them
    int used = 0;                        ///< the uses runs hold on the file now (CatalogueUse)

    /// The windows, or ones that answer nothing.
    ReportWindows &shownWindows() const;
};

/// A run's use of the catalogue: the first use opens the file if need be (with the open's
/// checks), the last one closes it again.
class CatalogueUse final {
public:
    explicit CatalogueUse(RunContext &context);
    ~CatalogueUse();
    CatalogueUse(const CatalogueUse &) = delete;
    CatalogueUse &operator=(const CatalogueUse &) = delete;

    /// False when the file could not be opened: the run ends at once.
    bool ok() const { return m_ok; }

private:
    RunContext &m_context;
    bool m_ok = false;
};

/// Values of GLOBALRESPONSE.
namespace Response {
constexpr int Completed = 1;
constexpr int Cancelled = 2;
} // namespace Response

/// The run of a report procedure over the context's catalogue: progress window, page range,
/// preview and printer. Returns GLOBALRESPONSE: 1 when pages were produced, 2 when no record
/// passed or the run was cancelled.
int runReport(RunContext &context, const ReportJob &job);
/// runReport() of the registered procedure; 2 when there is none.
int runProcedure(RunContext &context, const QString &name);

/// A sheet made without the catalogue (the labels' test sheet): band -1 once per record,
/// shown in the preview and printed if the user chooses to. Returns GLOBALRESPONSE.
int previewSheet(RunContext &context, const report::ReportDefinition &definition,
                 const QList<catalogue::AssetRecord> &records);

} // namespace reports
