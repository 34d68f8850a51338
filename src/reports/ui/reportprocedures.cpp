#include "reports/ui/reportprocedures.h"

#include "reports/reportdefinitions.h"
#include "reports/titlelist.h"
#include "reports/ui/customreport.h"

#include <utility>

namespace reports {

// In menu order: each group of reports adds its own line.
void registerReports()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    registerLabelStocks();
    custom::registerCustomReport();
    registerTitleList();
    registerShortReports();
    registerListings();
}

} // namespace reports
