/*
 * Gives each label and report command a plain function without arguments, so a caller needs
 * neither the procedure names nor the reports headers. All but the last pass a fixed name to
 * reports::runProcedure and return nothing, so the caller does not learn whether a procedure ran.
 * The custom report bypasses the names and is called directly.
 */
#include "mainwindow/ui/reportcommands.h"

#include "reports/ui/customreport.h"
#include "reports/ui/reportrun.h"

// Each runs its procedure from the table; a name not registered (yet) returns at once.
namespace mainwindow::reportcommands {

// The string is the function's own name in lower case and the only link to the procedure. The
// compiler cannot check it: a misspelt name still builds, and the command then does nothing.
void avery5160() { reports::runProcedure(QStringLiteral("avery5160")); }
void businessCards5371() { reports::runProcedure(QStringLiteral("businesscards5371")); }
void diskette5196() { reports::runProcedure(QStringLiteral("diskette5196")); }
void noteCard5315() { reports::runProcedure(QStringLiteral("notecard5315")); }
void returnAddress5167() { reports::runProcedure(QStringLiteral("returnaddress5167")); }
void fileFolder5066() { reports::runProcedure(QStringLiteral("filefolder5066")); }

void printTitleList() { reports::runProcedure(QStringLiteral("printtitlelist")); }
void titleReport() { reports::runProcedure(QStringLiteral("titlereport")); }
void titleReviewReport() { reports::runProcedure(QStringLiteral("titlereviewreport")); }

void justTitleReport() { reports::runProcedure(QStringLiteral("justtitlereport")); }
void justArtistReport() { reports::runProcedure(QStringLiteral("justartistreport")); }
void justCategoryReport() { reports::runProcedure(QStringLiteral("justcategoryreport")); }
void justRatingReport() { reports::runProcedure(QStringLiteral("justratingreport")); }
void justLocationReport() { reports::runProcedure(QStringLiteral("justlocationreport")); }
void justDateReport() { reports::runProcedure(QStringLiteral("justdatereport")); }
void justMediaReport() { reports::runProcedure(QStringLiteral("justmediareport")); }
void justLabelReport() { reports::runProcedure(QStringLiteral("justlabelreport")); }
void justCustom1Report() { reports::runProcedure(QStringLiteral("justcustom1report")); }
void justCustom2Report() { reports::runProcedure(QStringLiteral("justcustom2report")); }
void justLentToReport() { reports::runProcedure(QStringLiteral("justlenttoreport")); }
void justLentDateReport() { reports::runProcedure(QStringLiteral("justlenddatereport")); }
void justValueReport() { reports::runProcedure(QStringLiteral("justvaluereport")); }

// The result is passed on unchanged; true means nothing was printed.
bool customOptions() { return reports::custom::customOptions(); }

} // namespace mainwindow::reportcommands
