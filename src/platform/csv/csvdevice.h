#pragma once

#include "platform/recordfile/errorstate.h"

#include <QIODevice>

class QFile;

namespace platform {

/// The error state for a failed read or write of device: the system's error as code 90.
ErrorState deviceError(const QIODevice *device);
/// Opens file with mode (read only, or write only, creating or emptying it). Anything that is
/// not a regular file is refused before it is opened: a read of a FIFO or a device never ends.
/// The state: ok, 2 when the file (or its folder) does not exist, 5 when access is refused, else
/// the system's error as code 90.
ErrorState openFile(QFile &file, QIODevice::OpenMode mode);

} // namespace platform
