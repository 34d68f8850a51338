// What an open checks: the format, the keys, damaged pages; and the snapshot a reader takes.
#include "platform/recordfile/recordfileimpl.h"

namespace platform {

// Reads the marks of the format without writing anything: 47 unless this is a catalogue this
// build can read.
bool RecordFile::Impl::checkFormat()
{
    auto intPragma = [this](const char *sql, int &value) -> int {
        sqlite3_stmt *st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) {
                value = sqlite3_column_int(st, 0);
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(st);
        return rc;
    };
    auto refuse = [this](int rc) {
        const int primary = rc & 0xff;
        // The header said catalogue: what cannot be read past it is damage.
        if (primary == SQLITE_CORRUPT)
            return fail(sqliteSystemError(nullptr, SQLITE_CORRUPT));
        if (primary == SQLITE_NOTADB || primary == SQLITE_ERROR || primary == SQLITE_OK)
            return fail(Error::NotCatalogue);
        return failSql(rc);
    };
    int appId = 0, version = 0;
    int rc = intPragma("PRAGMA application_id", appId);
    if (rc != SQLITE_OK || appId != kApplicationId)
        return refuse(rc);
    rc = intPragma("PRAGMA user_version", version);
    if (rc != SQLITE_OK || version < 1 || version > kFormatVersion)
        return refuse(rc);

    QByteArrayList expected{"pos"};
    for (const catalogue::Column &c : catalogue::columns())
        expected << c.name;
    QByteArrayList found;
    rc = names(db, "SELECT name FROM pragma_table_info('asset')", found);
    if (rc != SQLITE_DONE)
        return refuse(rc);
    if (found != expected)
        return refuse(SQLITE_OK);
    return true;
}

// 46 when a key is missing or defined otherwise, when asset has an index that is no key (a
// unique one could refuse records, one on an unknown function every write), and when an
// index's top pages cannot be read. One look at the schema and one short read per key, so the
// check costs the same at any size; damage deeper in an index gives 46 from the read or write
// that meets it.
bool RecordFile::Impl::checkKeys()
{
    QByteArrayList present;
    int rc = names(db,
                   "SELECT name || char(10) || sql FROM sqlite_schema WHERE type = 'index' AND "
                   "tbl_name = 'asset' AND sql IS NOT NULL",
                   present);
    if (rc != SQLITE_DONE)
        return failSql(rc);
    std::sort(present.begin(), present.end());
    if (present != expectedKeys())
        return fail(Error::KeysDamaged);
    sqlite3_stmt *st = nullptr;
    const QByteArray &sql = keyTopsSql();
    rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) {
        if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_ERROR)
            return fail(Error::KeysDamaged);
        return failSql(rc);
    }
    return true;
}

// Damage SQLite can see (pages, cell pointers, free lists) is looked for once per state of the
// file in this process, before anything reads or writes records. quick_check reads every page
// once. Damage that leaves every record readable (an index's pages, free space) is 46, which
// a rebuild from the records mends; damage to the records is the engine's "malformed".
bool RecordFile::Impl::checkPages()
{
    // A snapshot is checked for itself: the file may have moved on since it was taken.
    const QByteArray file = fromSnapshot ? QByteArray() : path();
    if (!fromSnapshot && checkedBefore(file)) {
        pagesChecked = true;
        return true;
    }
    const ErrorState damage = pageDamage(db);
    if (!damage.ok())
        return fail(damage);
    if (!fromSnapshot)
        rememberState(file);
    pagesChecked = true;
    return true;
}

// The same check on a second connection, while this one reads. Nothing is written before it
// ends: every write waits for it (awaitPages()).
bool RecordFile::Impl::checkPagesBeside()
{
    const QByteArray file = path();
    if (checkedBefore(file)) {
        pagesChecked = true;
        return true;
    }
    // A file another program left in WAL mode is written when the open turns that off: it is
    // checked first.
    QByteArrayList mode;
    if (names(db, "PRAGMA journal_mode", mode) != SQLITE_DONE || mode != QByteArrayList{"delete"})
        return checkPages();
    beside = std::make_unique<PageCheckBeside>(file, !quickScan);
    return true;
}

bool RecordFile::Impl::awaitPages()
{
    if (beside) {
        damage = beside->finding();
        beside.reset();
        if (damage.ok()) {
            // Nothing was written meanwhile: the file is as the check found it.
            rememberState(path());
            pagesChecked = true;
        }
    }
    return damage.ok() || fail(damage);
}

// A check that is still running when the file closes is stopped; its file is not remembered.
void RecordFile::Impl::endPageCheck()
{
    beside.reset();
    damage = ErrorState();
}

// A file checked at its open and written only through this lock stays sound: its new state
// need not be checked again.
void RecordFile::Impl::rememberChecked()
{
    if (std::exchange(pagesChecked, false) && holdsLock && !staged)
        rememberState(path());
}

// The connection reads a copy of source made in the temporary folder; the copy's name goes at
// once, so nothing of it outlives the process.
bool RecordFile::Impl::openSnapshot(const QByteArray &source)
{
    QByteArray copy = QFile::encodeName(QDir::tempPath()) + "/zentory-snapshot-XXXXXX";
    const int fd = ::mkstemp(copy.data());
    if (fd < 0)
        return fail(errnoError(errno));
    ::close(fd);
    sqlite3 *from = nullptr;
    int rc = sqlite3_open_v2(source.constData(), &from,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_open_v2(copy.constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    ::unlink(copy.constData());
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(from, kDefaultWaitMs);
        exec("PRAGMA journal_mode = OFF"); // a private scratch copy
        exec("PRAGMA synchronous = OFF");
        rc = backupInto(from, db);
    }
    const ErrorState e = rc != SQLITE_OK ? sqliteError(from ? from : db, rc) : ErrorState();
    sqlite3_close_v2(from);
    removeSideFiles(copy);
    if (rc != SQLITE_OK) {
        closeDb();
        return fail(e);
    }
    fromSnapshot = true;
    return true;
}

} // namespace platform
