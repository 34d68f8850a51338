#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sqlite3.h>

namespace testsupport {

/// Runs sql on the database at path through SQLite itself, creating it if need be.
inline bool sqlExec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    const bool ok =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

/// The number sql gives on the database at path, read only; -1 when it gives none.
inline qint64 sqlNumber(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    qint64 n = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

/// Overwrites the fourth page of the records' table (not of a key) of the catalogue at path,
/// so that a walk in storage order reads some records and then meets the damage.
[[nodiscard]] inline bool damageRecordPage(const QString &path)
{
    const qint64 pageSize = sqlNumber(path, "PRAGMA page_size");
    const qint64 page = sqlNumber(path, "SELECT pageno FROM dbstat WHERE name = 'asset' AND "
                                        "pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 3");
    QFile f(path);
    return pageSize > 0 && page > 1 && f.open(QIODevice::ReadWrite) &&
           f.seek((page - 1) * pageSize) && f.write(QByteArray(int(pageSize), '\xA5')) == pageSize;
}

} // namespace testsupport
