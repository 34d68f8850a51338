#pragma once

#include <QString>

class QSaveFile;

namespace report {

/// Removes the temporary files that runs killed while writing a PDF left in the folder of
/// target (NAME.pdf.XXXXXX, where the system has no unnamed temporary files): only those that
/// hold something and that no running instance still locks.
void removeLeftoverTemporaries(const QString &target);

/// Locks the temporary file file writes into, so that removeLeftoverTemporaries() in another
/// instance passes it by. The lock goes with the file.
void lockTemporary(QSaveFile &file);

/// Writes out what file still buffers; false when not all of it reached the file. A write the
/// disk took only in part (full, or past a size limit) is tried again, so that the error and
/// its text say why; QSaveFile alone would commit the part.
bool flushWhole(QSaveFile &file);

} // namespace report
