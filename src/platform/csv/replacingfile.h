#pragma once

#include "platform/recordfile/errorstate.h"

#include <QFile>
#include <QString>

namespace platform {

/// A file that replaces target only once it is complete: written to a temporary file in the
/// target's folder (unnamed where the system allows), flushed to disk, then renamed over the
/// target by commit(). Whatever stops the writing before that, a failure or a kill, leaves
/// the target as it was. A target that is a symbolic link replaces the file it leads to.
class ReplacingFile final {
public:
    explicit ReplacingFile(const QString &target);
    /// Throws the temporary file away unless commit() succeeded.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    /// Makes the temporary file. Refuses a target that exists and is no regular file (a
    /// folder, a FIFO, a device) before anything is made: 2 when the folder does not exist,
    /// 5 when access is refused, else the system's error as code 90.
    ErrorState open();
    /// The temporary file, open for writing once open() succeeded.
    QFile &file() { return m_file; }
    /// Flushes what was written to disk and renames it over the target; the system's error
    /// (disk full ...) when that fails, the target then untouched.
    ErrorState commit();

private:
    void discard();

    QByteArray m_target;    // the name replaced (a link resolved)
    QByteArray m_temporary; // the temporary file's name; empty while it has none
    QFile m_file;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace platform
