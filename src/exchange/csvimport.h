#pragma once

#include "exchange/conversion.h"

namespace exchange {

/// Builds the new catalogue target (replacing any file of that name) from the comma-delimited file
/// source: one record per line in line order, keys built at the end. Fields 4, 5 and 28 are
/// ignored; everything else is taken as the reader makes it (see platform::CsvReader). The
/// file is read as UTF-8 when all of it is valid UTF-8, else as Windows-1252. Stops at the
/// first failure. The catalogue is built under a side name and replaces target only once
/// complete, so a failure or a kill leaves target as it was. A source without any line gives
/// a catalogue holding only a header record (blank, created and changed now). A source that
/// is no regular file is refused before it is read.
Result importFromCsv(const QString &source, const QString &target, const Progress &progress = {});

} // namespace exchange
