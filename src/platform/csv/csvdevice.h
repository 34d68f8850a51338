#pragma once

#include "platform/recordfile/errorstate.h"

class QIODevice;
class QFile;

namespace platform {

/// The error state for a failed read or write of device: the system's error as code 90.
ErrorState deviceError(const QIODevice *device);
/// The error state for a failed open of file: 2 when it does not exist, 5 when access is
/// refused, else the system's error as code 90.
ErrorState openError(const QFile &file);

} // namespace platform
