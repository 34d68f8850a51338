#pragma once

#include "exchange/conversion.h"

namespace exchange {

/// Builds the new catalogue target (replaced if it exists) from the comma-delimited file
/// source: one record per line in line order, keys built at the end. Fields 4, 5 and 28 are
/// ignored; everything else is taken as the reader makes it (see platform::CsvReader). The
/// file is read as UTF-8 when all of it is valid UTF-8, else as Windows-1252. Stops at the
/// first failure and then deletes the unfinished target. A source without any line gives a
/// catalogue holding only a header record (blank, created and changed now).
Result importFromCsv(const QString &source, const QString &target, const Progress &progress = {});

} // namespace exchange
