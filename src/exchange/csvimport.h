#pragma once

#include "exchange/conversion.h"
#include "exchange/csvlayout.h"

namespace exchange {

/// Builds the new catalogue target (replacing any file of that name) from the comma-delimited file
/// source, its lines read as layout says: one record per line in line order, keys built at
/// the end. Given-to, date-given and the stars byte stay blank and 0; values are read as
/// platform::CsvReader reads them. The first record is the header: an export's own first
/// line (no name) where the layout is the export's, else a blank header made now, the
/// first line then being an asset. Every other record is made as a save makes it:
/// one-line fields without control characters, sort texts built from name and supplier, and
/// created and changed now where the line has no stamps. Empty lines are skipped; so are
/// lines without a name unless the layout is the export's (which keeps every record of the
/// catalogue it came from). Stops at the first failure. The catalogue is built under a side
/// name and replaces target only once complete, so a failure or a kill leaves target as it
/// was. A source without any line gives a catalogue holding only a header record. A source
/// that is no regular file is refused before it is read. The notes name columns by labels.
Result importFromCsv(const QString &source, const QString &target, const CsvLayout &layout,
                     const catalogue::FieldLabels &labels, const Progress &progress = {});
/// The same with the layout inspectCsv() finds; a file whose layout it does not recognise
/// is read in the export's order.
Result importFromCsv(const QString &source, const QString &target,
                     const catalogue::FieldLabels &labels, const Progress &progress = {});

} // namespace exchange
