// Walks in storage order and in the order of a key.
#include "platform/recordfile/recordfileimpl.h"

namespace platform {

qint64 RecordFile::position() const
{
    return d->current;
}

bool RecordFile::setStart(Columns columns)
{
    if (!d->db)
        return d->fail(Error::NotOpen);
    static const QByteArray sql = selectSql("WHERE pos > ?1 ORDER BY pos");
    if (d->walkColumns != columns)
        d->walkStmt.finalize();
    d->walkColumns = columns;
    const int rc = d->prepared(d->walkStmt, columns == Columns::All ? sql : listingSql(columns));
    if (rc != SQLITE_OK)
        return d->failSql(rc);
    sqlite3_reset(d->walkStmt.get());
    sqlite3_bind_int64(d->walkStmt.get(), 1, 0);
    d->walk = Impl::Walk::Active;
    d->walkReseek = false;
    d->walkLast = 0;
    return d->ok();
}

// One step of the storage-order walk: true with walkStmt on its row, false at the end or on
// a failure (the error set).
bool RecordFile::stepWalk()
{
    if (!d->db)
        return d->fail(Error::NotOpen);
    if (d->walk == Impl::Walk::Idle && !setStart())
        return false;
    if (d->walk == Impl::Walk::Ended)
        return d->fail(Error::NoRecord);
    sqlite3_stmt *st = d->walkStmt.get();
    if (d->walkReseek) {
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, d->walkLast);
        d->walkReseek = false;
    }
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        d->walkLast = sqlite3_column_int64(st, 0);
        d->current = d->walkLast;
        return true;
    }
    sqlite3_reset(st);
    d->walk = Impl::Walk::Ended;
    if (rc == SQLITE_DONE)
        return d->fail(Error::NoRecord);
    // This walk reads the records, not the keys: damage it meets is no rebuild's to mend.
    if ((rc & 0xff) == SQLITE_CORRUPT)
        return d->fail(sqliteSystemError(d->db, rc));
    return d->failSql(rc);
}

bool RecordFile::next(AssetRecord &record)
{
    if (!stepWalk())
        return false;
    sqlite3_stmt *st = d->walkStmt.get();
    if (d->walkColumns == Columns::All)
        readRecord(st, record);
    else
        readListing(st, record, d->walkColumns);
    return d->ok();
}

bool RecordFile::nextListing(ListingRow &row)
{
    // Only a list walk's statement has these columns.
    if (d->walk == Impl::Walk::Idle ||
        (d->walkColumns != Columns::ListingByTitle && d->walkColumns != Columns::ListingBySupplier))
        return d->fail(Error::NotOpen);
    if (!stepWalk())
        return false;
    sqlite3_stmt *st = d->walkStmt.get();
    row.deleted = quint8(sqlite3_column_int(st, 1));
    row.title = storedText(st, 2);
    row.category = storedText(st, 3);
    row.supplier = storedText(st, 4);
    row.sortKey = storedText(st, d->walkColumns == Columns::ListingBySupplier ? 5 : 6);
    return d->ok();
}

void RecordFile::decodeText(QByteArrayView stored, int width, QString &text)
{
    static QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // No character takes more than four bytes, so the first width ones lie in this much.
    const int n = int(qMin(stored.size(), 4 * qsizetype(width)));
    if (n == 0) {
        if (ownsBuffer(text))
            text.truncate(0); // keeps the buffer for the next record
        else
            text.clear();
        return;
    }
    const char *p = stored.data();
    if (!(ownsBuffer(text) && text.capacity() >= n))
        text = QString(n, Qt::Uninitialized);
    else
        text.resize(n);
    // Most texts are plain ASCII: widen them in one pass, decode the rest properly.
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    unsigned char high = 0;
    int k = 0;
#ifdef __SSE2__
    // Sixteen at a time: a list load widens millions of characters.
    const __m128i zero = _mm_setzero_si128();
    __m128i seen = zero;
    for (; k + 16 <= n; k += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + k));
        seen = _mm_or_si128(seen, bytes);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k + 8), _mm_unpackhi_epi8(bytes, zero));
    }
    if (_mm_movemask_epi8(seen) != 0)
        high = 0x80;
#endif
    for (; k < n; ++k) {
        high |= static_cast<unsigned char>(p[k]);
        out[k] = static_cast<unsigned char>(p[k]);
    }
    if (high & 0x80) {
        QChar *end = utf8.appendToBuffer(text.data(), QByteArrayView(p, n));
        text.truncate(end - text.constData());
    }
    if (stored.size() > width && text.size() > width)
        text = catalogue::leftChars(text, width);
}

bool RecordFile::isBlankText(QByteArrayView stored, int width)
{
    // A space is one byte in UTF-8 and no byte of another character: up to the first other
    // byte, bytes and characters count alike.
    const qsizetype n = qMin(stored.size(), qsizetype(width));
    for (qsizetype k = 0; k < n; ++k)
        if (stored[k] != ' ')
            return false;
    return true;
}

qint64 RecordFile::records()
{
    if (!d->db) {
        d->fail(Error::NotOpen);
        return -1;
    }
    int rc = d->prepared(d->countStmt, "SELECT count(*) FROM asset");
    if (rc != SQLITE_OK) {
        d->failSql(rc);
        return -1;
    }
    sqlite3_stmt *st = d->countStmt.get();
    rc = sqlite3_step(st);
    const qint64 n = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_reset(st);
    if (rc != SQLITE_ROW) {
        d->failSql(rc);
        return -1;
    }
    d->ok();
    return n;
}

// ------------------------------------------------------------------------------------------

RecordFile::View::View(RecordFile &file, Key key, Filter filter) : d(std::make_unique<Impl>())
{
    d->file = file.d.get();
    d->key = key;
    d->filter = std::move(filter);
    d->file->views.insert(d.get());
}

RecordFile::View::~View()
{
    close();
    if (d->file)
        d->file->views.erase(d.get());
}

bool RecordFile::View::open()
{
    RecordFile::Impl *f = d->file;
    if (!f || !f->db) {
        if (f)
            f->err = codeError(Error::NotOpen);
        return false;
    }
    // A report prints nothing of a file still being checked, or found damaged.
    if (!f->awaitPages())
        return false;
    // Only the positions are sorted, from the key's index; each record is read when its turn
    // comes. Sorting whole records would cost several times as much.
    const KeyDef &k = keyDef(d->key);
    QByteArray sql = "SELECT pos FROM asset ";
    if (k.name) {
        if (k.optional)
            sql += "WHERE " + keyCondition(k) + " ";
        sql += "ORDER BY " + keyColumns(k, kNoCase) + ", pos";
    } else {
        sql += "ORDER BY pos";
    }
    static const QByteArray recordSql = selectSql("WHERE pos = ?1");
    int rc = d->stmt.prepare(f->db, sql);
    if (rc == SQLITE_OK)
        rc = d->record.prepare(f->db, recordSql);
    if (rc != SQLITE_OK) {
        d->stmt.finalize();
        d->record.finalize();
        return f->failSql(rc);
    }
    d->atEnd = false;
    d->position = 0;
    return f->ok();
}

bool RecordFile::View::setStart()
{
    RecordFile::Impl *f = d->file;
    if (!d->stmt && !open())
        return false;
    sqlite3_reset(d->stmt.get());
    d->atEnd = false;
    d->position = 0;
    return f->ok();
}

bool RecordFile::View::next(AssetRecord &record)
{
    RecordFile::Impl *f = d->file;
    if (!d->stmt && !open())
        return false;
    if (d->atEnd)
        return f->fail(Error::NoRecord);
    sqlite3_stmt *st = d->stmt.get();
    sqlite3_stmt *one = d->record.get();
    for (;;) {
        int rc = sqlite3_step(st);
        if (rc != SQLITE_ROW) {
            sqlite3_reset(st);
            d->atEnd = true;
            return rc == SQLITE_DONE ? f->fail(Error::NoRecord) : f->failSql(rc);
        }
        const qint64 pos = sqlite3_column_int64(st, 0);
        sqlite3_bind_int64(one, 1, pos);
        rc = sqlite3_step(one);
        if (rc == SQLITE_ROW)
            readRecord(one, record);
        sqlite3_reset(one);
        if (rc == SQLITE_DONE)
            continue; // removed since the walk began
        if (rc != SQLITE_ROW) {
            sqlite3_reset(st);
            d->atEnd = true;
            return f->failSql(rc);
        }
        if (d->filter && !d->filter(record))
            continue;
        d->position = pos;
        f->current = pos;
        return f->ok();
    }
}

qint64 RecordFile::View::position() const
{
    return d->position;
}

qint64 RecordFile::View::records()
{
    RecordFile::Impl *f = d->file;
    if (!f || !f->db) {
        if (f)
            f->err = codeError(Error::NotOpen);
        return -1;
    }
    const KeyDef &k = keyDef(d->key);
    QByteArray sql = "SELECT count(*) FROM asset";
    if (k.name && k.optional)
        sql += " WHERE " + keyCondition(k);
    Statement count;
    int rc = count.prepare(f->db, sql);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(count.get());
    if (rc != SQLITE_ROW) {
        f->failSql(rc);
        return -1;
    }
    f->ok();
    return sqlite3_column_int64(count.get(), 0);
}

void RecordFile::View::close()
{
    d->stmt.finalize();
    d->record.finalize();
}

} // namespace platform
