#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace testsupport {

/// Writes content to path, replacing the file; false when it cannot.
[[nodiscard]] inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

/// The whole file, or nothing when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// What is on disk under path: the bytes of a regular file, else what it is.
inline QByteArray onDisk(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return "<missing>";
    if (S_ISFIFO(st.st_mode))
        return "<fifo>";
    if (S_ISDIR(st.st_mode))
        return "<folder>";
    if (!S_ISREG(st.st_mode))
        return "<device>";
    return readFile(path);
}

} // namespace testsupport
