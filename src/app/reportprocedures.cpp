#include "app/reportprocedures.h"

#include "reports/titlelist.h"

namespace app {

// Each group of reports adds its own line.
void registerReports()
{
    reports::registerTitleList();
}

} // namespace app
