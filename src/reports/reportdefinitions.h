#pragma once

#include "catalogue/assetrecord.h"
#include "platform/report/reportdefinition.h"
#include "reports/labeloptions.h"

#include <QList>

#include <optional>

// The label stocks, the short reports and the full listings: each family a table of
// definitions read by one builder, added to the report procedures in menu order.
namespace reports {

/// avery5160, businesscards5371, diskette5196, notecard5315, returnaddress5167, filefolder5066,
/// then the A4 stocks l7160, l7163, l7651; each takes its options from the settings file and
/// the headless options start, offset, code and code-field.
void registerLabelStocks();
/// The label stocks in menu order.
QList<StockChoice> labelStocks();
/// The test sheet of stock ("AVERY5160"): one label per record printed, each with its outline,
/// a cross near every corner and the record's name (the label's number) in its middle, moved
/// by the options' offset. nullopt for no such stock.
std::optional<report::ReportDefinition> testSheet(const QString &stock,
                                                  const LabelOptions &options);
/// The labels on a sheet of stock; 0 for no such stock.
int labelsPerSheet(const QString &stock);
/// What the test sheet prints: one record per label of a sheet, named by its number from 1.
QList<catalogue::AssetRecord> testSheetLabels(const QString &stock);
/// justtitlereport ... justlenddatereport, justvaluereport.
void registerShortReports();
/// titlereport, titlereviewreport.
void registerListings();

} // namespace reports
