// The catalogue file's SQL and file-system helpers: its schema, keys, statements, locks
// and side files. Private to the record file.
#pragma once

#include "platform/recordfile/recordfile.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QThread>

#include <sqlite3.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::recordfile {

using catalogue::AssetRecord;
using catalogue::ColumnKind;

// "ZTY1": marks a catalogue; user_version counts format revisions this build can read.
constexpr int kApplicationId = 0x5A545931;
constexpr int kFormatVersion = 1;
constexpr int kDefaultWaitMs = 1000;
constexpr qint64 kCacheKib = 16000; // the page cache of an open catalogue

struct KeyDef {
    Key key;
    const char *name; // index name, nullptr for the dynamic keys that are never built
    std::vector<const char *> columns;
    bool noCase;
    bool optional;
};

const std::vector<KeyDef> &keyDefs();

const KeyDef &keyDef(Key key);

bool isTextColumn(const char *name);

// The condition that leaves out records whose key columns are all blank or zero. Texts are
// stored without trailing blanks, so blank means ''.
QByteArray keyCondition(const KeyDef &k);

QByteArray keyColumns(const KeyDef &k, const char *noCase = "NOCASE");

// The order of the "no case" keys: letter case folded in all of Unicode, character codes
// otherwise. SQLite's NOCASE folds ASCII letters only, so the indexes keep NOCASE (any SQLite
// reads the file) and the views sort with this one, which only our connections know.
constexpr char kNoCase[] = "zt_nocase";

int noCaseCompare(void *, int n1, const void *p1, int n2, const void *p2);

QByteArray createIndexSql(const KeyDef &k, const char *schema = "");

// Counts the indexes on asset that are none of the keys, e.g. made with another tool. Their
// names are never used: the rebuild that removes them makes the file afresh.
QByteArray foreignIndexSql();

int countOf(sqlite3 *db, const QByteArray &sql, qint64 &count);

QByteArray columnList();

QByteArray createTableSql(const char *schema = "");

QByteArray selectSql(const QByteArray &tail);

// Code 90 with SQLite's own code and message.
ErrorState sqliteSystemError(sqlite3 *db, int rc);

ErrorState sqliteError(sqlite3 *db, int rc);

// The first column of every row of sql; SQLITE_DONE when all were read.
int names(sqlite3 *db, const char *sql, QByteArrayList &out);

QByteArray encodedPath(const QString &name);

// Reads the database header itself, before SQLite may touch the file: SQLite plays back a
// journal left beside any database on its first read, so a foreign file must be refused without
// it. 0 for a catalogue this build can read, -1 for any other file, or the errno of a failed
// read.
int headerCheck(const QByteArray &path);

// Locks held by this process, by file identity: a second open in the process shares the lock.
struct HeldLock {
    int fd = -1;
    int users = 0;
};
std::map<std::pair<dev_t, ino_t>, HeldLock> &heldLocks();

bool heldHere(const QByteArray &path);

// True when another process holds the lock of the file at path (which exists).
bool lockedElsewhere(const QByteArray &path);

// Makes a rename in the folder of path last through a crash of the machine.
void syncFolder(const QByteArray &path);

void removeSideFiles(const QByteArray &path);

// The names a file is built under before it is moved into place (New, Save As, an import, a
// rebuild). What such a file holds is unfinished or left by a crash: it is never opened.
constexpr char kNewSuffix[] = ".zt-new";
constexpr char kRebuildSuffix[] = ".zt-rebuild";

bool isSideName(const QString &name);

// Removes what a build under the side name of path left behind, killed or not.
void removeNewFile(const QByteArray &path);

class Statement {
public:
    Statement() = default;
    ~Statement() { finalize(); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    int prepare(sqlite3 *db, const QByteArray &sql)
    {
        finalize();
        return sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                  &m_stmt, nullptr);
    }
    void finalize()
    {
        if (m_stmt)
            sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    sqlite3_stmt *get() const { return m_stmt; }
    explicit operator bool() const { return m_stmt != nullptr; }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

void bindText(sqlite3_stmt *st, int index, const QString &text);

// Binds the columns of a fitted record to ?1..?31.
void bindRecord(sqlite3_stmt *st, const AssetRecord &r);

// Reads text column i of the row into text, reusing its buffer.
void readText(sqlite3_stmt *st, int i, QString &text, int width);

QByteArrayView storedText(sqlite3_stmt *st, int i);

// Reads the columns of a row that starts with pos.
void readRecord(sqlite3_stmt *st, AssetRecord &r);

// The columns a list of entries needs, all stored before the long notes so that a walk
// reading only these never touches the pages the notes spill into. A sort text the walk does
// not want is not even taken out of the row.
QByteArray listingSql(RecordFile::Columns columns);

void readListing(sqlite3_stmt *st, AssetRecord &r, RecordFile::Columns columns);

// The index definitions a catalogue holds, "name\nsql", sorted.
const QByteArrayList &expectedKeys();

// One statement that reads the first entry of every key's index, from its root page down.
const QByteArray &keyTopsSql();

// What a file was when its pages were last found sound in this process.
struct FileState {
    off_t size = 0;
    timespec modified{}, changed{};
    bool operator==(const FileState &o) const
    {
        return size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};
using FileId = std::pair<dev_t, ino_t>;

std::mutex &checkedMutex();
std::map<FileId, FileState> &checkedFiles();

bool stateOf(const QByteArray &path, FileId &id, FileState &state);

bool checkedBefore(const QByteArray &path);

void rememberState(const QByteArray &path);

// Runs quick_check: true when it finds nothing; rc is its last step's code.
bool quickCheck(sqlite3 *db, int &rc);

// What quick_check finds on db: nothing (ok()), 46 where every record can still be read (a
// rebuild mends it), the engine's "malformed", or the error that stopped it.
ErrorState pageDamage(sqlite3 *db);

// The page check of an open run on a second connection of its own, on a thread of its own.
class PageCheckBeside final {
public:
    /// Starts the check of the catalogue at path, mapped as the first connection maps it.
    PageCheckBeside(const QByteArray &path, bool mapped);
    /// Interrupts a check still running and waits for it to stop.
    ~PageCheckBeside();
    PageCheckBeside(const PageCheckBeside &) = delete;
    PageCheckBeside &operator=(const PageCheckBeside &) = delete;

    /// Waits for the end: what the check found.
    ErrorState finding();

private:
    sqlite3 *m_db = nullptr;
    ErrorState m_found;
    std::thread m_thread;
};

// Whether every record can be read, whole and in storage order: then damage elsewhere is
// mended by building the catalogue afresh from them.
bool recordsReadable(sqlite3 *db);

constexpr int kSnapshotStepPages = 1024; // read under one shared lock: 4 MB at the usual size

// Copies the database at source into copy (an empty file) through SQLite's backup, a few
// pages under each shared lock; a write to the source in between starts the copy again, so
// the copy is one state of the file.
int backupInto(sqlite3 *source, sqlite3 *copy);

// The page cache a purge of count records may take: enough for every index page a purge in a
// million assets touches, up to an eighth of the machine's memory (at least 256 MB). Pages are
// made only as they are needed. (Turning spilling off would not do: that takes effect only
// outside a transaction.)
qint64 purgeCacheKib(size_t count);

// The positions of a purge in the order of the name key (title, category, supplier, folded as
// the key folds them), those without a record left out: nearly every key leads with a column
// that most records leave blank or share, then the name, so deleting in this order visits the
// pages of most keys in turn instead of at random. SQLITE_DONE when all were read.
int inNameOrder(sqlite3 *db, std::vector<qint64> &positions);

// Whether text alone holds its buffer, read with acquire ordering: a buffer that another
// thread's copy (a laid-out page) let go of is then written again only after that thread's
// last use of it.
bool ownsBuffer(QString &text);

/// Copies what is left of in to out; 0, or the errno of the read or write that failed.
int copyBytes(int in, int out);

/// While a catalogue file is copied: a read transaction on it, so that no writer elsewhere
/// commits halfway through (and a journal a crash left is played back first). A file that is
/// no catalogue gets none, and is copied as it is.
class CopyReadLock final {
public:
    explicit CopyReadLock(const QByteArray &path);
    ~CopyReadLock();
    CopyReadLock(const CopyReadLock &) = delete;
    CopyReadLock &operator=(const CopyReadLock &) = delete;

    /// A writer holds the file: it cannot be read as of one moment now.
    bool busy() const { return m_busy; }
    /// Ends the read transaction (the connection stays until the lock goes).
    void release();

private:
    sqlite3 *m_db = nullptr;
    bool m_busy = false;
    bool m_open = false;
};

} // namespace platform::recordfile
