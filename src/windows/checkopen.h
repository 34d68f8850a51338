#pragma once

#include "platform/recordfile/recordfile.h"
#include "platform/ui/messagebox.h"

#include <concepts>
#include <optional>

namespace windows {

/// Opens file (standard mode) for a procedure that needs it. A lock is recovered once
/// ("Recover=10"); an already open file counts as opened; damaged keys are rebuilt when the
/// user agrees. A missing file: with overrideCreate omitted, warning 30 and the halt box "Disk
/// Error"; with 1, it is created (with its header) and opened; with any other value, warning 4.
/// Anything else ends the program through a warning and the halt box. When a test's halt
/// returns, this returns right after it (the file then is not open). mode replaces the
/// standard open mode.
void checkOpen(platform::MessageBox &box, platform::RecordFile &file,
               std::optional<int> overrideCreate = std::nullopt,
               platform::OpenMode mode = platform::OpenMode::Standard);

/// The main window's open of its catalogue (standard mode), which never ends the program,
/// creates nothing and does not wait for a lock. Damaged keys (46) are rebuilt when the user
/// says Yes to warning 2's question; No leaves the file closed and unchanged. A missing file
/// (2) is left to the window; every other failure, of the open or of the rebuild, is shown as
/// warning 30 with the file's name. True when the file is open. Its pages are checked beside
/// the caller's first walk: damage found there (file.pagesSound() false) is for
/// refuseOpened(), with the file closed.
bool openCatalogue(platform::MessageBox &box, platform::RecordFile &file);

/// What openCatalogue() does after an open, or its page check, failed with error: nothing
/// for a missing file, the rebuild question for damaged keys (Yes rebuilds them and opens the
/// file again, checked at once), warning 30 for the rest. True when the file is open.
bool refuseOpened(platform::MessageBox &box, platform::RecordFile &file,
                  const platform::ErrorState &error);

/// Refused: a bool would turn false into "another value" (warning 4). Pass 1 or leave it out.
template <typename T>
requires std::same_as<T, bool>
void checkOpen(platform::MessageBox &, platform::RecordFile &, T,
               platform::OpenMode = platform::OpenMode::Standard) = delete;

} // namespace windows
