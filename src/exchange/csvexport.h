#pragma once

#include "exchange/conversion.h"

namespace exchange {

/// Writes every record of the catalogue source, in storage order and header first, to the
/// comma-delimited file target (replaced if it exists). Given-to, date-given and the stars
/// byte go out blank and 0. The source is opened read-only, so a catalogue that is open
/// elsewhere can be exported. Stops at the first failure. The lines go to a temporary file
/// that replaces target only once complete, so a failure or a kill leaves target as it was. A
/// target that is no regular file is refused before anything is written.
Result exportToCsv(const QString &source, const QString &target, const Progress &progress = {});

} // namespace exchange
