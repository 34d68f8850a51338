#include "app/reportprocedures.h"

#include "reports/customreport.h"
#include "reports/titlelist.h"

namespace app {

// Each group of reports adds its own line.
void registerReports()
{
    reports::registerTitleList();
    reports::custom::registerCustomReport();
}

} // namespace app
