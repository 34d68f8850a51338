#pragma once

// The label stocks, the short reports and the full listings: each family a table of
// definitions read by one builder, added to the report procedures in menu order.
namespace reports {

/// avery5160, businesscards5371, diskette5196, notecard5315, returnaddress5167, filefolder5066.
void registerLabelStocks();
/// justtitlereport ... justlenddatereport, justvaluereport.
void registerShortReports();
/// titlereport, titlereviewreport.
void registerListings();

} // namespace reports
