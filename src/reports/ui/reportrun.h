#pragma once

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

/// Exit codes of the headless run.
namespace Exit {
constexpr int Ok = 0;
constexpr int Failed = 1;   ///< output not written
constexpr int NoRecord = 3; ///< no asset to print: nothing written
} // namespace Exit

/// The run without windows: every passing record of file (open, only read), pages inside
/// range, written to the PDF file pdf. error gets one line when it does not return Ok, and
/// a note when it does (how many labels got no code), else stays empty.
/// A sheet made without the catalogue (the labels' test sheet): band -1 once per record,
/// shown in the preview and printed if the user chooses to. Returns GLOBALRESPONSE.
int previewSheet(const report::ReportDefinition &definition,
                 const QList<catalogue::AssetRecord> &records);
/// The same sheet into the PDF file pdf: an exit code, with error's line when not Ok.
int writeSheet(const report::ReportDefinition &definition,
               const QList<catalogue::AssetRecord> &records, const QString &pdf, QString *error);

int runHeadless(const ReportJob &job, platform::RecordFile &file, const PageRange &range,
                const QString &pdf, QString *error);

} // namespace reports
