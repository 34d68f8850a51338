#pragma once

#include "reports/headlessrun.h"
#include "reports/reportjob.h"
#include "reports/reportwindows.h"

#include <QString>

namespace reports {

/// DORVANE as the runs share it: the catalogue file the main window holds open, and
/// DORVANE::USED, the uses runs hold on it. A run closes the file when its use was the last.
struct CatalogueUse {
    platform::RecordFile *file = nullptr;
    int used = 0;
};
CatalogueUse &catalogueUse();

/// The windows runs open (not owned); with none installed a run ends at the page range.
void setReportWindows(ReportWindows *windows);
ReportWindows &reportWindows();

/// PRINTOK, PRINTPROPFROM, PRINTPROPTO as the last page range window left them.
PageRange &lastPageRange();

/// Values of GLOBALRESPONSE.
namespace Response {
constexpr int Completed = 1;
constexpr int Cancelled = 2;
} // namespace Response

/// The run of a report procedure over catalogueUse(): progress window, page range, preview and
/// printer. Returns GLOBALRESPONSE: 1 when pages were produced, 2 when no record passed or
/// the run was cancelled.
int runReport(const ReportJob &job);
/// runReport() of the registered procedure; 2 when there is none.
int runProcedure(const QString &name);

/// A sheet made without the catalogue (the labels' test sheet): band -1 once per record,
/// shown in the preview and printed if the user chooses to. Returns GLOBALRESPONSE.
int previewSheet(const report::ReportDefinition &definition,
                 const QList<catalogue::AssetRecord> &records);

} // namespace reports
