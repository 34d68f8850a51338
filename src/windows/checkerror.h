#pragma once

#include "platform/recordfile/errorstate.h"
#include "platform/ui/messagebox.h"

#include <QString>

namespace windows {

/// After a file or list operation: when state holds an error, shows ten blanks and the
/// engine's error text under caption (exclamation, OK). Nothing when the code is 0.
void checkError(platform::MessageBox &box, const QString &caption,
                const platform::ErrorState &state);

/// The conversions' check: when state holds an error, shows "Error: " and the engine's error
/// text (no caption, no icon, OK) and returns the code; else returns 0.
int checkError(platform::MessageBox &box, const platform::ErrorState &state);

} // namespace windows
