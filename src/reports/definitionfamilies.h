#pragma once

// The three families of definitions, each a table read by one builder.
namespace reports {

void registerLabelStocks();
void registerShortReports();
void registerListings();

} // namespace reports
