#pragma once

#include "platform/recordfile/errorstate.h"
#include "platform/ui/messagebox.h"

#include <QString>

namespace windows {

/// Numbered warnings about a file that cannot be opened, created, rebuilt or read: 1, 2, 3,
/// 4, 5, 30, 35, 36. text is quoted by the warning, normally the file's name; error is the
/// failure the warning brackets (warning 2 asks without it).
///
/// Returns 2 for Yes to warning 2, the button pressed (1) for warning 30, else 0. Warnings
/// 1, 3, 4, 5 and No to 2 end the program through the halt box; when a test's halt returns,
/// so does this (with 0), and the caller must return at once.
int standardWarning(platform::MessageBox &box, int id, const platform::ErrorState &error,
                    const QString &text = {});

/// Warning 2's question alone ("... key file is invalid.  Do you want to rebuild the key?"):
/// the button pressed, Yes or No; it never ends the program.
int askRebuild(platform::MessageBox &box, const QString &text);

/// The bracketed error of the warnings: "File Not Found (2)", or for system errors (code 90)
/// the system's own text and code.
QString warningErrorText(const platform::ErrorState &error);

} // namespace windows
