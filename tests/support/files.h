#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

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

} // namespace testsupport
