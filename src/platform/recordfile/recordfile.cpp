// Opening, creating and closing a catalogue file.
#include "platform/recordfile/recordfile.h"

#include "platform/recordfile/recordfileimpl.h"

namespace platform {

bool RecordFile::Impl::acquireLock(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return fail(errno == ENOENT ? codeError(Error::NotFound) : errnoError(errno));
    auto &locks = heldLocks();
    auto it = locks.find({st.st_dev, st.st_ino});
    if (it != locks.end()) {
        ++it->second.users;
        lockId = it->first;
        holdsLock = true;
        return true;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(errno == ENOENT ? codeError(Error::NotFound) : errnoError(errno));
    const int wait = std::exchange(recoverSeconds, 0);
    QDeadlineTimer deadline(wait * 1000);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        if (e != EWOULDBLOCK || deadline.hasExpired()) {
            ::close(fd);
            return fail(e == EWOULDBLOCK ? codeError(Error::Locked) : errnoError(e));
        }
        QThread::msleep(20);
    }
    locks[{st.st_dev, st.st_ino}] = HeldLock{fd, 1};
    lockId = {st.st_dev, st.st_ino};
    holdsLock = true;
    return true;
}

void RecordFile::Impl::releaseLock()
{
    if (!holdsLock)
        return;
    holdsLock = false;
    auto &locks = heldLocks();
    auto it = locks.find(lockId);
    if (it == locks.end())
        return;
    if (--it->second.users == 0) {
        ::close(it->second.fd);
        locks.erase(it);
    }
}

bool RecordFile::Impl::openDb(OpenMode openMode, bool checkKeysToo, PageCheck check)
{
    const QByteArray path = this->path();
    if (name.isEmpty())
        return fail(Error::NotFound);
    if (isSideName(name))
        return fail(Error::NotCatalogue);
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? codeError(Error::NotFound)
                                                        : errnoError(errno));
    if (!S_ISREG(st.st_mode))
        return fail(notRegularFile(S_ISDIR(st.st_mode)));
    if (openMode == OpenMode::Standard && !acquireLock(path))
        return false;
    if (const int e = headerCheck(path)) {
        releaseLock();
        return fail(e < 0 ? codeError(Error::NotCatalogue) : errnoError(e));
    }

    if (openMode == OpenMode::Snapshot) {
        if (!openSnapshot(path))
            return false;
    } else {
        const int flags =
            (openMode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
            SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
        const int rc = sqlite3_open_v2(path.constData(), &db, flags, nullptr);
        if (rc != SQLITE_OK) {
            const ErrorState e = sqliteError(db, rc);
            closeDb();
            return fail(e);
        }
    }
    sqlite3_busy_timeout(db, kDefaultWaitMs);
    sqlite3_create_collation_v2(db, kNoCase, SQLITE_UTF8, nullptr, noCaseCompare, nullptr);
    // Nothing may be written before the file is known to be a catalogue.
    exec("PRAGMA query_only = ON");
    // Reads straight from the mapped file instead of copying every page through read().
    exec(quickScan ? "PRAGMA mmap_size = 0" : "PRAGMA mmap_size = 1073741824");
    const bool beside = check == PageCheck::Beside && openMode == OpenMode::Standard;
    if (!checkFormat() ||
        (checkKeysToo && (!checkKeys() || !(beside ? checkPagesBeside() : checkPages())))) {
        const ErrorState e = err;
        closeDb();
        return fail(e);
    }
    if (openMode == OpenMode::Standard && sqlite3_db_readonly(db, "main") == 1) {
        closeDb();
        return fail(errnoError(EACCES));
    }
    exec("PRAGMA query_only = OFF");
    if (openMode == OpenMode::Standard) {
        exec("PRAGMA journal_mode = DELETE");
        exec("PRAGMA synchronous = FULL");
    }
    exec("PRAGMA cache_size = -" + QByteArray::number(kCacheKib));
    mode = openMode;
    current = 0;
    walk = Walk::Idle;
    streaming = batchOpen = keysDropped = false;
    return true;
}

void RecordFile::Impl::closeDb()
{
    for (View::Impl *v : views) {
        v->stmt.finalize();
        v->record.finalize();
        v->atEnd = false;
    }
    for (Statement *s : {&insertStmt, &updateStmt, &deleteStmt, &fetchStmt, &walkStmt, &countStmt})
        s->finalize();
    endPageCheck();
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
    fromSnapshot = false;
    rememberChecked();
    releaseLock();
    walk = Walk::Idle;
    streaming = batchOpen = false;
    if (std::exchange(staged, false))
        removeNewFile(encodedPath(name));
}

// ------------------------------------------------------------------------------------------

RecordFile::RecordFile() : d(std::make_unique<Impl>()) {}

RecordFile::RecordFile(const QString &name) : RecordFile()
{
    d->name = name;
}

RecordFile::~RecordFile()
{
    if (d->db) {
        d->endBatch();
        d->closeDb();
    }
    for (View::Impl *v : d->views)
        v->file = nullptr;
}

void RecordFile::setName(const QString &name)
{
    d->name = name;
}

QString RecordFile::name() const
{
    return d->name;
}

// Whether a new file may take the name target: not while it is open here or elsewhere.
bool RecordFile::Impl::mayReplace(const QByteArray &target)
{
    if (name.isEmpty())
        return fail(Error::NotFound);
    struct stat st;
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (exists && (heldHere(target) || lockedElsewhere(target)))
        return fail(Error::Locked);
    if (exists && S_ISDIR(st.st_mode))
        return fail(errnoError(EISDIR));
    return true;
}

// An empty catalogue in file, which is first removed with whatever a killed build left.
bool RecordFile::Impl::buildEmpty(const QByteArray &file)
{
    ::unlink(file.constData());
    removeSideFiles(file);
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(errnoError(errno));
    ::close(fd);

    sqlite3 *built = nullptr;
    int rc = sqlite3_open_v2(file.constData(), &built,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    auto run = [&built](const QByteArray &sql) {
        return sqlite3_exec(built, sql.constData(), nullptr, nullptr, nullptr);
    };
    if (rc == SQLITE_OK)
        rc = run("PRAGMA synchronous = FULL");
    if (rc == SQLITE_OK)
        rc = run("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK)
        rc = run(QByteArray("PRAGMA application_id = ") + QByteArray::number(kApplicationId));
    if (rc == SQLITE_OK)
        rc = run(QByteArray("PRAGMA user_version = ") + QByteArray::number(kFormatVersion));
    if (rc == SQLITE_OK)
        rc = run(createTableSql());
    for (const KeyDef &k : keyDefs())
        if (rc == SQLITE_OK && k.name)
            rc = run(createIndexSql(k));
    if (rc == SQLITE_OK)
        rc = run("COMMIT");
    ErrorState e;
    if (rc != SQLITE_OK)
        e = sqliteError(built, rc);
    sqlite3_close_v2(built);
    if (rc != SQLITE_OK) {
        ::unlink(file.constData());
        removeSideFiles(file);
        return fail(e);
    }
    return true;
}

// Moves the file built under the side name of target over target.
bool RecordFile::Impl::moveIntoPlace(const QByteArray &target)
{
    // A journal left beside the old file would be played back into the new one.
    removeSideFiles(target);
    if (::rename((target + kNewSuffix).constData(), target.constData()) != 0) {
        const int e = errno;
        removeNewFile(target);
        return fail(errnoError(e));
    }
    syncFolder(target);
    return true;
}

bool RecordFile::create()
{
    if (d->db)
        return d->fail(Error::AlreadyOpen);
    const QByteArray path = encodedPath(d->name);
    // Built under the side name and moved over the target, so a failure leaves the old file.
    if (!d->mayReplace(path) || !d->buildEmpty(path + kNewSuffix) || !d->moveIntoPlace(path))
        return false;
    return d->ok();
}

bool RecordFile::createAside()
{
    if (d->db)
        return d->fail(Error::AlreadyOpen);
    const QByteArray path = encodedPath(d->name);
    if (!d->mayReplace(path) || !d->buildEmpty(path + kNewSuffix))
        return false;
    d->staged = true;
    if (!d->openDb(OpenMode::Standard, false)) {
        d->staged = false;
        removeNewFile(path);
        return false;
    }
    return d->ok();
}

bool RecordFile::install()
{
    if (!d->db || !d->staged)
        return d->fail(Error::NotOpen);
    const QByteArray path = encodedPath(d->name);
    const bool flushed = d->endBatch();
    const ErrorState e = d->err;
    d->staged = false; // closed, it stays
    d->closeDb();
    const bool ready = flushed ? d->mayReplace(path) : d->fail(e);
    if (!ready) {
        removeNewFile(path);
        return false;
    }
    if (!d->moveIntoPlace(path))
        return false;
    return d->ok();
}

bool RecordFile::open(OpenMode mode, PageCheck check)
{
    if (d->db)
        return d->fail(Error::AlreadyOpen);
    if (!d->openDb(mode, true, check))
        return false;
    return d->ok();
}

bool RecordFile::pagesSound()
{
    return d->awaitPages();
}

bool RecordFile::close()
{
    if (!d->db)
        return d->fail(Error::NotOpen);
    const bool flushed = d->endBatch();
    const ErrorState e = d->err;
    d->closeDb();
    return flushed ? d->ok() : d->fail(e);
}

bool RecordFile::isOpen() const
{
    return d->db != nullptr;
}

bool RecordFile::copyTo(const QString &target)
{
    if (d->db)
        return d->fail(Error::AlreadyOpen);
    const QByteArray src = encodedPath(d->name);
    const QByteArray dst = encodedPath(target);
    struct stat ss, ts;
    if (d->name.isEmpty() || ::stat(src.constData(), &ss) != 0)
        return d->fail(errno == ENOENT || d->name.isEmpty() ? codeError(Error::NotFound)
                                                            : errnoError(errno));
    if (!S_ISREG(ss.st_mode))
        return d->fail(notRegularFile(S_ISDIR(ss.st_mode)));
    const bool targetExists = ::stat(dst.constData(), &ts) == 0;
    if (targetExists && ts.st_dev == ss.st_dev && ts.st_ino == ss.st_ino)
        return d->ok();
    // Open here means not closed; its own connection's locks would not survive the copy's
    // descriptor being closed either.
    if (heldHere(src))
        return d->fail(Error::AlreadyOpen);
    if (targetExists && (heldHere(dst) || lockedElsewhere(dst)))
        return d->fail(Error::Locked);

    // A read transaction on a catalogue keeps a writer elsewhere from committing halfway through
    // the copy, and plays back a journal left by a crash first. Any other file is copied as it
    // is, without SQLite touching it.
    CopyReadLock lock(src);
    if (lock.busy())
        return d->fail(Error::Locked);
    const int in = ::open(src.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return d->fail(errnoError(errno));
    // What a killed copy left under the side name goes first; a name put there meanwhile (a
    // link, a FIFO) is never written through.
    const QByteArray tmp = dst + kNewSuffix;
    removeNewFile(dst);
    const int out = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        const int e = errno;
        ::close(in);
        return d->fail(errnoError(e));
    }
    int failure = copyBytes(in, out);
    if (!failure && ::fsync(out) != 0)
        failure = errno;
    // The read lock goes before the descriptor: closing it would drop the lock unseen.
    lock.release();
    ::close(in);
    if (::close(out) != 0 && !failure)
        failure = errno;
    if (failure) {
        ::unlink(tmp.constData());
        return d->fail(errnoError(failure));
    }
    if (!d->moveIntoPlace(dst))
        return false;
    return d->ok();
}

bool RecordFile::sendOption(const QString &option)
{
    const QString o = option.trimmed();
    const qsizetype eq = o.indexOf(QLatin1Char('='));
    const QString key = o.left(eq).trimmed();
    const QString value = eq < 0 ? QString() : o.mid(eq + 1).trimmed();
    if (key.compare(QLatin1String("Recover"), Qt::CaseInsensitive) == 0) {
        bool ok = false;
        const int seconds = value.toInt(&ok);
        d->recoverSeconds = ok && seconds > 0 ? seconds : 0;
    }
    // A scan through the whole file reads each page once: without the mapping the pages do
    // not stay resident for the length of the scan, so a report of any size runs in the same
    // memory. Sent before open(), it holds from the open's own checks on.
    if (key.compare(QLatin1String("QUICKSCAN"), Qt::CaseInsensitive) == 0) {
        d->quickScan = value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0;
        if (d->db)
            d->exec(d->quickScan ? "PRAGMA mmap_size = 0" : "PRAGMA mmap_size = 1073741824");
    }
    return d->ok();
}

const ErrorState &RecordFile::error() const
{
    return d->err;
}

} // namespace platform
