// Writing: records, purges, transactions, bulk loading and keys.
#include "platform/recordfile/recordfileimpl.h"

namespace platform {

bool RecordFile::Impl::writable()
{
    if (!db)
        return fail(Error::NotOpen);
    if (mode != OpenMode::Standard)
        return fail(Error::AccessDenied);
    return true;
}

// Read statements of this connection step back before a write; the storage walk resumes after
// the record it read last.
void RecordFile::Impl::pauseReads()
{
    if (walk == Walk::Active && walkStmt) {
        sqlite3_reset(walkStmt.get());
        walkReseek = true;
    }
}

bool RecordFile::Impl::beforeWrite()
{
    if (!writable() || !awaitPages())
        return false;
    pauseReads();
    if (streaming && !batchOpen && sqlite3_get_autocommit(db)) {
        const int rc = exec("BEGIN IMMEDIATE");
        if (rc != SQLITE_OK)
            return failSql(rc);
        batchOpen = true;
    }
    return true;
}

// A write of the current record: refused as any write is, or with 33 when none is current.
bool RecordFile::Impl::beforeWriteCurrent()
{
    if (!writable())
        return false;
    if (current <= 0)
        return fail(Error::NoRecord);
    return beforeWrite();
}

bool RecordFile::Impl::endBatch()
{
    streaming = false;
    if (!batchOpen)
        return true;
    batchOpen = false;
    if (sqlite3_get_autocommit(db))
        return true;
    const int rc = exec("COMMIT");
    if (rc != SQLITE_OK) {
        // Taken before the rollback, which leaves its own message.
        const ErrorState e = sqliteError(db, rc);
        exec("ROLLBACK");
        return fail(e);
    }
    return true;
}

// Only the keys' own names are used: no SQL is made from what the file holds.
bool RecordFile::Impl::dropKeys()
{
    for (const KeyDef &k : keyDefs()) {
        if (!k.name)
            continue;
        const int rc = exec(QByteArray("DROP INDEX IF EXISTS ") + k.name);
        if (rc != SQLITE_OK)
            return failSql(rc);
    }
    return true;
}

bool RecordFile::Impl::rebuildKeys()
{
    if (!awaitPages() || !endBatch())
        return false;
    pauseReads();
    for (View::Impl *v : views)
        if (v->stmt)
            sqlite3_reset(v->stmt.get());
    // Indexes that are no keys go only with a rebuild from scratch.
    qint64 foreign = 0;
    int rc = countOf(db, foreignIndexSql(), foreign);
    if (rc != SQLITE_OK)
        return failSql(rc);
    if (foreign != 0) {
        if (!rebuildDamaged())
            return false;
        keysDropped = false;
        return true;
    }
    rc = exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK)
        return failSql(rc);
    bool done = dropKeys();
    for (const KeyDef &k : keyDefs()) {
        if (!done)
            break;
        if (k.name && (rc = exec(createIndexSql(k))) != SQLITE_OK)
            done = failSql(rc);
    }
    if (done && (rc = exec("COMMIT")) != SQLITE_OK)
        done = failSql(rc);
    if (!done) {
        exec("ROLLBACK");
        if (err.code != Error::KeysDamaged)
            return false;
        if (!rebuildDamaged())
            return false;
    }
    keysDropped = false;
    return true;
}

// An index whose pages are damaged cannot even be dropped. The records are copied into a fresh
// file beside this one, the keys built there, and the result copied back page by page under a
// journal; a file whose records cannot be read stays as it was.
bool RecordFile::Impl::rebuildDamaged()
{
    const QByteArray path = this->path();
    const QByteArray fresh = path + kRebuildSuffix;
    auto discard = [&fresh] {
        ::unlink(fresh.constData());
        removeSideFiles(fresh);
    };
    discard();
    for (Statement *s : {&insertStmt, &updateStmt, &deleteStmt, &fetchStmt, &walkStmt, &countStmt})
        s->finalize();
    for (View::Impl *v : views) {
        v->stmt.finalize();
        v->record.finalize();
    }

    // This connection may not create files: an empty file is an empty database to attach.
    const int fd = ::open(fresh.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(errnoError(errno));
    ::close(fd);
    if (const int rc = attachFresh(fresh); rc != SQLITE_OK) {
        discard();
        return failSql(rc);
    }
    const int built = fillFresh();
    const ErrorState buildError = built != SQLITE_OK ? sqliteError(db, built) : ErrorState();
    if (built != SQLITE_OK)
        exec("ROLLBACK");
    exec("DETACH DATABASE fresh");
    if (built != SQLITE_OK) {
        discard();
        return fail(buildError);
    }
    const int rc = copyBack(fresh);
    const ErrorState copyError = rc != SQLITE_OK ? sqliteError(db, rc) : ErrorState();
    discard();
    if (rc != SQLITE_OK)
        return fail(copyError);
    return true;
}

int RecordFile::Impl::attachFresh(const QByteArray &fresh)
{
    sqlite3_stmt *attach = nullptr;
    int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS fresh", -1, &attach, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(attach, 1, fresh.constData(), int(fresh.size()), SQLITE_STATIC);
        rc = sqlite3_step(attach) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
    }
    sqlite3_finalize(attach);
    return rc;
}

// The records and their keys in the attached fresh file, in one transaction.
int RecordFile::Impl::fillFresh()
{
    int rc = SQLITE_OK;
    auto run = [this, &rc](const QByteArray &sql) {
        if (rc == SQLITE_OK)
            rc = exec(sql);
    };
    run("PRAGMA fresh.synchronous = OFF"); // a scratch file: durability comes with the copy back
    run("PRAGMA fresh.journal_mode = OFF");
    run(QByteArray("PRAGMA fresh.application_id = ") + QByteArray::number(kApplicationId));
    run(QByteArray("PRAGMA fresh.user_version = ") + QByteArray::number(kFormatVersion));
    run("BEGIN");
    run(createTableSql("fresh."));
    run("INSERT INTO fresh.asset SELECT * FROM main.asset");
    run("UPDATE fresh.sqlite_sequence SET seq = max(seq, (SELECT seq FROM main.sqlite_sequence "
        "WHERE name = 'asset')) WHERE name = 'asset'");
    for (const KeyDef &k : keyDefs())
        if (k.name)
            run(createIndexSql(k, "fresh."));
    run("COMMIT");
    return rc;
}

// The fresh file copied over this one page by page, under this connection's journal.
int RecordFile::Impl::copyBack(const QByteArray &fresh)
{
    sqlite3 *source = nullptr;
    int rc = sqlite3_open_v2(fresh.constData(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *copy = sqlite3_backup_init(db, "main", source, "main");
        if (!copy) {
            rc = sqlite3_errcode(db);
        } else {
            rc = sqlite3_backup_step(copy, -1);
            const int finished = sqlite3_backup_finish(copy);
            rc = rc == SQLITE_DONE ? finished : rc;
        }
    }
    sqlite3_close_v2(source);
    return rc;
}

bool RecordFile::isHeld(const QString &path)
{
    const QByteArray name = encodedPath(path);
    struct stat st;
    return ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           (heldHere(name) || lockedElsewhere(name));
}

bool RecordFile::add(AssetRecord &record)
{
    if (!d->beforeWrite())
        return false;
    static const QByteArray sql = [] {
        QByteArray s = "INSERT INTO asset (" + columnList() + ") VALUES (";
        for (size_t i = 1; i <= catalogue::columns().size(); ++i)
            s += (i > 1 ? ",?" : "?") + QByteArray::number(int(i));
        return s + ")";
    }();
    int rc = d->prepared(d->insertStmt, sql);
    if (rc != SQLITE_OK)
        return d->failSql(rc);
    record.fit();
    sqlite3_stmt *st = d->insertStmt.get();
    bindRecord(st, record);
    rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE)
        return d->failSql(rc);
    d->current = sqlite3_last_insert_rowid(d->db);
    return d->ok();
}

bool RecordFile::fetch(qint64 position, AssetRecord &record)
{
    if (!d->db)
        return d->fail(Error::NotOpen);
    static const QByteArray sql = selectSql("WHERE pos = ?1");
    int rc = d->prepared(d->fetchStmt, sql);
    if (rc != SQLITE_OK)
        return d->failSql(rc);
    sqlite3_stmt *st = d->fetchStmt.get();
    sqlite3_bind_int64(st, 1, position);
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        readRecord(st, record);
        d->current = position;
    }
    sqlite3_reset(st);
    if (rc == SQLITE_DONE)
        return d->fail(Error::NoRecord);
    if (rc != SQLITE_ROW)
        return d->failSql(rc);
    return d->ok();
}

bool RecordFile::put(const AssetRecord &record)
{
    if (!d->beforeWriteCurrent())
        return false;
    static const QByteArray sql = [] {
        QByteArray s = "UPDATE asset SET ";
        int i = 1;
        for (const catalogue::Column &c : catalogue::columns()) {
            s += (i > 1 ? ", " : "") + QByteArray(c.name) + " = ?" + QByteArray::number(i);
            ++i;
        }
        return s + " WHERE pos = ?" + QByteArray::number(i);
    }();
    int rc = d->prepared(d->updateStmt, sql);
    if (rc != SQLITE_OK)
        return d->failSql(rc);
    AssetRecord fitted = record;
    fitted.fit();
    sqlite3_stmt *st = d->updateStmt.get();
    bindRecord(st, fitted);
    sqlite3_bind_int64(st, int(catalogue::columns().size()) + 1, d->current);
    rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE)
        return d->failSql(rc);
    if (sqlite3_changes(d->db) == 0)
        return d->fail(Error::NoRecord);
    return d->ok();
}

bool RecordFile::remove()
{
    if (!d->beforeWriteCurrent())
        return false;
    int rc = d->prepared(d->deleteStmt, "DELETE FROM asset WHERE pos = ?1");
    if (rc != SQLITE_OK)
        return d->failSql(rc);
    sqlite3_stmt *st = d->deleteStmt.get();
    sqlite3_bind_int64(st, 1, d->current);
    rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        return d->failSql(rc);
    if (sqlite3_changes(d->db) == 0)
        return d->fail(Error::NoRecord);
    d->current = 0;
    return d->ok();
}

bool RecordFile::purge(const std::vector<qint64> &positions,
                       const std::function<void(qsizetype)> &progress)
{
    if (!d->writable())
        return false;
    if (!d->beforeWrite())
        return false;
    int rc = d->prepared(d->deleteStmt, "DELETE FROM asset WHERE pos = ?1");
    if (rc != SQLITE_OK)
        return d->failSql(rc);
    // Every deletion changes a page of each of the 22 indexes somewhere else: a cache that
    // spills writes the same pages to the journal and the file again and again, so the time per
    // deletion would grow with the catalogue. For this purge it may hold them all.
    const qint64 cacheKib = purgeCacheKib(positions.size());
    if (cacheKib > kCacheKib)
        d->exec("PRAGMA cache_size = -" + QByteArray::number(cacheKib));
    std::vector<qint64> ordered = positions;
    rc = inNameOrder(d->db, ordered);
    sqlite3_stmt *st = d->deleteStmt.get();
    bool done = rc == SQLITE_DONE || d->failSql(rc);
    for (size_t i = 0; done && i < ordered.size(); ++i) {
        if (progress && i % 256 == 0)
            progress(qsizetype(i));
        sqlite3_bind_int64(st, 1, ordered[i]);
        rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE)
            done = d->failSql(rc);
        else if (ordered[i] == d->current)
            d->current = 0;
    }
    if (progress && done)
        progress(qsizetype(positions.size()));
    if (cacheKib > kCacheKib)
        d->exec("PRAGMA cache_size = -" + QByteArray::number(kCacheKib));
    return done ? d->ok() : false;
}

bool RecordFile::begin(int waitSeconds)
{
    if (!d->writable())
        return false;
    if (!d->endBatch())
        return false;
    d->pauseReads();
    sqlite3_busy_timeout(d->db, qMax(0, waitSeconds) * 1000);
    const int rc = d->exec("BEGIN IMMEDIATE");
    sqlite3_busy_timeout(d->db, kDefaultWaitMs);
    if (rc != SQLITE_OK)
        return d->failSql(rc);
    return d->ok();
}

bool RecordFile::commit()
{
    if (!d->db)
        return d->fail(Error::NotOpen);
    d->batchOpen = false;
    const int rc = d->exec("COMMIT");
    if (rc != SQLITE_OK) {
        // A commit that waited in vain for a reader still holds the pending lock, which shuts
        // every new reader out: the transaction goes at once.
        const ErrorState e = sqliteError(d->db, rc);
        if (!sqlite3_get_autocommit(d->db))
            d->exec("ROLLBACK");
        return d->fail(e);
    }
    return d->ok();
}

bool RecordFile::rollback()
{
    if (!d->db)
        return d->fail(Error::NotOpen);
    d->pauseReads();
    d->batchOpen = false;
    if (sqlite3_get_autocommit(d->db))
        return d->ok(); // nothing open, or a failed commit already rolled it back
    const int rc = d->exec("ROLLBACK");
    if (rc != SQLITE_OK)
        return d->failSql(rc);
    return d->ok();
}

void RecordFile::abandon()
{
    if (!d->db || sqlite3_get_autocommit(d->db))
        return;
    d->pauseReads();
    d->batchOpen = false;
    d->exec("ROLLBACK");
}

bool RecordFile::inTransaction() const
{
    return d->db && !sqlite3_get_autocommit(d->db);
}

bool RecordFile::append(AssetRecord &record)
{
    if (!d->writable())
        return false;
    d->streaming = true;
    if (!d->keysDropped) {
        if (!d->beforeWrite())
            return false;
        if (!d->dropKeys())
            return false;
        d->keysDropped = true;
    }
    return add(record);
}

bool RecordFile::buildKeys()
{
    if (d->db) {
        if (!d->writable() || !d->rebuildKeys())
            return false;
        return d->ok();
    }
    if (!d->openDb(OpenMode::Standard, false))
        return false;
    // Damaged pages may not even let their keys be dropped: the catalogue is made afresh.
    int rc = SQLITE_OK;
    const bool done = quickCheck(d->db, rc) ? d->rebuildKeys() : d->rebuildDamaged();
    const ErrorState e = d->err;
    d->closeDb();
    return done ? d->ok() : d->fail(e);
}

bool RecordFile::stream()
{
    if (!d->writable())
        return false;
    d->streaming = true;
    return d->ok();
}

bool RecordFile::flush()
{
    if (!d->db)
        return d->fail(Error::NotOpen);
    if (!d->endBatch())
        return false;
    return d->ok();
}

} // namespace platform
