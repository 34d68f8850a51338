#pragma once

#include "catalogue/assetrecord.h"
#include "platform/recordfile/errorstate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace exchange {

/// Told 0 once both files are open, then the number of records written so far after each one.
using Progress = std::function<void(quint32 written)>;

/// A line of an imported file that was left out or not read in full.
struct LineNote {
    qint64 line; ///< counted from 1
    QString what;
};

/// Outcome of a conversion. The conversions show nothing: callers show error.
struct Result {
    platform::ErrorState error; ///< ok() when the conversion ran to its end
    quint32 records = 0;        ///< records written to the target
    /// Of those, the assets: all but the header for an import; the live, named ones for an
    /// export.
    quint32 assets = 0;
    quint32 skipped = 0;    ///< lines of the source left out
    quint32 unreadable = 0; ///< lines with a value that could not be read
    /// The first few skipped or unreadable lines, in line order.
    QList<LineNote> notes;
    /// Names of the first line that match no column; their fields were ignored.
    QStringList unknownColumns;

    static constexpr int kNotes = 5;
};

/// The target of a conversion: source with the extension of its file name (after the last
/// full stop of the last path component) replaced by extension, or extension appended after
/// a full stop when the file name has none.
QString targetName(const QString &source, const QString &extension);

/// Blanks the columns the exchange file does not carry (given to, date given, list by stars),
/// both ways.
void clearUnexchanged(catalogue::AssetRecord &record);

/// True when both names lead to the same existing file.
bool sameFile(const QString &a, const QString &b);

/// The outcome of a conversion refused because source and target are one file (error 5),
/// before either is opened.
Result refuseSameFile();

} // namespace exchange
