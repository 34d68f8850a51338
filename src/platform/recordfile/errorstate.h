#pragma once

#include <QString>

namespace platform {

/// Error codes of the record-file engine that callers branch on.
namespace Error {
constexpr int None = 0;
constexpr int NotFound = 2;      // "File Not Found"
constexpr int AccessDenied = 5;  // "Access Denied"
constexpr int Locked = 32;       // "File Is Already Locked"
constexpr int NoRecord = 33;     // "Record Not Available"
constexpr int NotOpen = 37;      // "File Not Open"
constexpr int KeysDamaged = 46;  // "Key File Must Be Rebuilt"
constexpr int NotCatalogue = 47; // "Invalid Record Declaration"
constexpr int AlreadyOpen = 52;  // "File Already Open"
constexpr int SystemError = 90;  // "File System Error"
} // namespace Error

/// The engine's state after an operation: code 0 is success. For code 90 the system's own
/// error code and text are kept as well.
struct ErrorState {
    int code = 0;
    QString text;
    int systemCode = 0;
    QString systemText;

    bool ok() const { return code == 0; }
};

/// The engine's text for a code ("File Not Found" for 2 ...); empty for 0.
QString errorText(int code);
/// The text a window shows for state: its own text, or the code's standard one when it has none.
QString shownText(const ErrorState &state);
/// The error as the warnings quote it: "text (code)", or for code 90 the system's own text and
/// code ("database disk image is malformed (11)").
QString errorStateText(const ErrorState &state);
/// The state for a code with its standard text.
ErrorState codeError(int code);
/// Code 90 carrying the system's own error code and text.
ErrorState systemError(int systemCode, const QString &systemText);
/// The state for the errno of a failed system call: 5 when access was refused, else 90 with
/// the system's code and text.
ErrorState errnoError(int e);
/// Code 90 for a name that is no regular file: a folder, or a FIFO or a device, which are
/// refused before anything reads them (a read could wait for ever).
ErrorState notRegularFile(bool folder);

} // namespace platform
