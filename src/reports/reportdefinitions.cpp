/*
 * Runs the three families' registrations in turn, which fixes their table order.
 */
#include "reports/reportdefinitions.h"

#include "reports/definitionfamilies.h"

namespace reports {

void registerDefinitions()
{
    registerLabelStocks();
    registerShortReports();
    registerListings();
}

} // namespace reports
