#pragma once

#include "platform/recordfile/recordfile.h"
#include "platform/ui/messagebox.h"

namespace windows {

/// Adds the header record to the open file: all blank and zero, created and changed now.
/// Every new catalogue gets one first, since loads skip the first record.
bool addHeader(platform::RecordFile &file);

/// Creates a new catalogue under file.name(), replacing any file of that name, and writes its
/// header record (all blank and zero, created and changed now). Each step reports the file's
/// error through checkError() ("Can't Create File", "Can't Open New File", "Can't Add First
/// Record") and the next step runs anyway. Leaves the file closed. Enabling the window's
/// buttons is the caller's. True when every step succeeded.
bool createCatalogue(platform::MessageBox &box, platform::RecordFile &file);

} // namespace windows
