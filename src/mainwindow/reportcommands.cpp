/*
 * Free functions for the report commands, holding no state; customOptions() alone passes its call
 * on, to the reports module.
 */
#include "mainwindow/reportcommands.h"

#include "reports/customreport.h"

// The report procedures are not built yet: each returns at once.
namespace mainwindow::reportcommands {

void avery5160() {}
void businessCards5371() {}
void diskette5196() {}
void noteCard5315() {}
void returnAddress5167() {}
void fileFolder5066() {}

void printTitleList() {}
void titleReport() {}
void titleReviewReport() {}

void justTitleReport() {}
void justArtistReport() {}
void justCategoryReport() {}
void justRatingReport() {}
void justLocationReport() {}
void justDateReport() {}
void justMediaReport() {}
void justLabelReport() {}
void justCustom1Report() {}
void justCustom2Report() {}
void justLentToReport() {}
void justLentDateReport() {}
void justValueReport() {}

// Hands the callee's bool back unchanged. The qualified name matters: a bare customOptions() would
// find this function and recurse without end.
bool customOptions() { return reports::custom::customOptions(); }

} // namespace mainwindow::reportcommands
