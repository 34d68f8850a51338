#pragma once

#include "reports/reportjob.h"

namespace reports {

/// PRINTTITLELIST: every live asset's name in name order, one line each.
report::ReportDefinition titleListDefinition();
ReportJob printTitleList();
/// Adds "printtitlelist" to the procedures.
void registerTitleList();

} // namespace reports
