#pragma once

#include "platform/recordfile/recordfile.h"

namespace windows {

/// Opens file (standard mode) for a procedure that needs it. A lock is recovered once
/// ("Recover=10"); an already open file counts as opened; a missing file is created when
/// overrideCreate is set; damaged keys are rebuilt when the user agrees. Anything else ends
/// the program through a warning and the halt box. When a test's halt returns, this returns
/// right after it (the file then is not open). mode replaces the standard open mode.
void checkOpen(platform::RecordFile &file, bool overrideCreate = true,
               platform::OpenMode mode = platform::OpenMode::Standard);

} // namespace windows
