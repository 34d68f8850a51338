#include "app/reportprocedures.h"

#include "reports/ui/customreport.h"
#include "reports/reportdefinitions.h"
#include "reports/titlelist.h"

namespace app {

// Each group of reports adds its own line.
void registerReports()
{
    reports::registerLabelStocks();
    reports::custom::registerCustomReport();
    reports::registerTitleList();
    reports::registerShortReports();
    reports::registerListings();
}

} // namespace app
