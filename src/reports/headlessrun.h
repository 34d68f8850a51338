#pragma once

#include "reports/reportjob.h"
#include "reports/reportwindows.h"

#include <QString>

namespace reports {

/// Exit codes of the headless run.
namespace Exit {
constexpr int Ok = 0;
constexpr int Failed = 1;   ///< output not written
constexpr int NoRecord = 3; ///< no asset to print: nothing written
} // namespace Exit

/// The run without windows: every passing record of file (open, only read) under labels, pages
/// inside range, written to the PDF file pdf. error gets one line when it does not return Ok, and
/// a note when it does (how many labels got no code), else stays empty.
int runHeadless(const ReportJob &job, platform::RecordFile &file,
                const catalogue::FieldLabels &labels, const PageRange &range, const QString &pdf,
                QString *error);

/// A sheet made without the catalogue (the labels' test sheet) into the PDF file pdf: an exit
/// code, with error's line when not Ok.
int writeSheet(const report::ReportDefinition &definition,
               const QList<catalogue::AssetRecord> &records, const QString &pdf, QString *error);

} // namespace reports
