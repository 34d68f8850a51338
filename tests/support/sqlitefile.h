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

/// The number of the n-th page (from 0) of the given type ("leaf", "internal") of the table
/// or index name; 0 when there is none.
inline qint64 pageOf(const QString &path, const char *name, const char *type, int n)
{
    const QByteArray sql = QByteArray("SELECT pageno FROM dbstat WHERE name = '") + name +
                           "' AND pagetype = '" + type + "' ORDER BY pageno LIMIT 1 OFFSET " +
                           QByteArray::number(n);
    return qMax<qint64>(0, sqlNumber(path, sql.constData()));
}

/// Flips count bytes of page from offset on, as a bad sector or a stray write would.
[[nodiscard]] inline bool flipPageBytes(const QString &path, qint64 page, int offset, int count)
{
    const qint64 pageSize = sqlNumber(path, "PRAGMA page_size");
    QFile f(path);
    if (pageSize <= 0 || page < 2 || !f.open(QIODevice::ReadWrite) ||
        !f.seek((page - 1) * pageSize + offset))
        return false;
    QByteArray bytes = f.read(count);
    for (char &c : bytes)
        c = char(c ^ 0x5A);
    return f.seek((page - 1) * pageSize + offset) && f.write(bytes) == count;
}

/// Copies page from over page to, as a misdirected write would.
[[nodiscard]] inline bool copyPageOver(const QString &path, qint64 from, qint64 to)
{
    const qint64 pageSize = sqlNumber(path, "PRAGMA page_size");
    QFile f(path);
    if (pageSize <= 0 || from < 2 || to < 2 || !f.open(QIODevice::ReadWrite) ||
        !f.seek((from - 1) * pageSize))
        return false;
    const QByteArray page = f.read(pageSize);
    return page.size() == pageSize && f.seek((to - 1) * pageSize) && f.write(page) == pageSize;
}

/// Damages the catalogue at path in one of the ways a disk or a stray write does: "table"
/// flips bytes of a records' page header, "cells" its cell pointers, "index" an index page's
/// header, "copied" copies one records' page over another, "index over table" an index page
/// over a records' page, "truncated" cuts the file in half.
[[nodiscard]] inline bool damageCatalogue(const QString &path, const QByteArray &how)
{
    const qint64 tableLeaf = pageOf(path, "asset", "leaf", 3);
    if (how == "table")
        return flipPageBytes(path, tableLeaf, 1, 4);
    if (how == "cells")
        return flipPageBytes(path, tableLeaf, 8, 6);
    if (how == "index")
        return flipPageBytes(path, pageOf(path, "titlekeykey", "leaf", 1), 0, 12);
    if (how == "copied")
        return copyPageOver(path, pageOf(path, "asset", "leaf", 1), tableLeaf);
    if (how == "index over table")
        return copyPageOver(path, pageOf(path, "titlekeykey", "leaf", 0), tableLeaf);
    if (how == "truncated") {
        QFile f(path);
        return f.resize(f.size() / 2);
    }
    return false;
}

} // namespace testsupport
