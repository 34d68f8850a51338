#pragma once

#include "platform/ui/messagebox.h"

#include <QString>

namespace windows {

/// After a file or list operation: when platform::lastError() holds an error, shows ten blanks
/// and the engine's error text under caption (exclamation, OK). Nothing when the code is 0.
void checkError(platform::MessageBox &box, const QString &caption);

/// The conversions' check: when platform::lastError() holds an error, shows "Error: " and the
/// engine's error text (no caption, no icon, OK) and returns the code; else returns 0.
int checkError(platform::MessageBox &box);

} // namespace windows
