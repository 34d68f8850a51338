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
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

using catalogue::AssetRecord;
using catalogue::ColumnKind;

namespace {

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

const std::vector<KeyDef> &keyDefs()
{
    static const std::vector<KeyDef> defs = {
        {Key::Created, "createdkey", {"createddate", "createdtime", "deleted"}, false, false},
        {Key::BuyPrice, "field14key", {"buyprice", "title"}, true, true},
        {Key::BuyDate, "field16key", {"lenddate", "title"}, true, true},
        {Key::Delete, "deletekey", {"deleted"}, true, true},
        {Key::NeverBuilt, nullptr, {}, true, true},
        {Key::GivenTo, "giventokey", {"givento", "title"}, true, true},
        {Key::DateGiven, "dategivenkey", {"dategiven", "title"}, true, true},
        {Key::NeverBuiltToo, nullptr, {}, true, true},
        {Key::Title, "titlekeykey", {"title", "category", "artist"}, true, true},
        {Key::Supplier, "artistkeykey", {"artist", "title", "category"}, true, true},
        {Key::Location, "locationkey", {"location", "title", "category"}, true, true},
        {Key::SerialNumber, "mediakey", {"media", "title", "category"}, true, true},
        {Key::InstallDate, "copydatekey", {"copydate", "title"}, true, true},
        {Key::Category, "categorykey", {"category", "title"}, true, true},
        {Key::User, "lenttokey", {"lentto", "title"}, true, true},
        {Key::Custom2, "custom2key", {"custom2", "title"}, true, true},
        {Key::Support, "lengthkey", {"length", "title"}, true, true},
        {Key::Warranty, "producerkey", {"producer", "title"}, true, true},
        {Key::Phone, "engineerkey", {"engineer", "title"}, true, true},
        {Key::Email, "labelkey", {"label", "title"}, true, true},
        {Key::Custom1, "custom1key", {"custom1", "title"}, true, true},
        {Key::Condition, "conditionkey", {"condition", "title"}, true, true},
        {Key::Contact, "ratingkey", {"rating", "title", "artist"}, true, true},
        {Key::Value, "valuekey", {"value", "title"}, true, true},
    };
    return defs;
}

const KeyDef &keyDef(Key key)
{
    for (const KeyDef &k : keyDefs())
        if (k.key == key)
            return k;
    return keyDefs().front();
}

bool isTextColumn(const char *name)
{
    const catalogue::Column *c = catalogue::column(name);
    return c && c->kind == ColumnKind::Text;
}

// The condition that leaves out records whose key columns are all blank or zero. Texts are
// stored without trailing blanks, so blank means ''.
QByteArray keyCondition(const KeyDef &k)
{
    QByteArray sql;
    for (const char *c : k.columns) {
        if (!sql.isEmpty())
            sql += " OR ";
        sql += c;
        sql += isTextColumn(c) ? " <> ''" : " <> 0";
    }
    return sql;
}

QByteArray keyColumns(const KeyDef &k, const char *noCase = "NOCASE")
{
    QByteArray sql;
    for (const char *c : k.columns) {
        if (!sql.isEmpty())
            sql += ", ";
        sql += c;
        if (k.noCase && isTextColumn(c))
            sql += QByteArray(" COLLATE ") + noCase;
    }
    return sql;
}

// The order of the "no case" keys: letter case folded in all of Unicode, character codes
// otherwise. SQLite's NOCASE folds ASCII letters only, so the indexes keep NOCASE (any SQLite
// reads the file) and the views sort with this one, which only our connections know.
constexpr char kNoCase[] = "zt_nocase";

int noCaseCompare(void *, int n1, const void *p1, int n2, const void *p2)
{
    const auto *a = static_cast<const unsigned char *>(p1);
    const auto *b = static_cast<const unsigned char *>(p2);
    const int n = std::min(n1, n2);
    for (int i = 0; i < n; ++i) {
        unsigned x = a[i], y = b[i];
        if ((x | y) & 0x80) {
            // Beyond ASCII: fold the whole texts (the ASCII start is equal anyway).
            const QString s = QString::fromUtf8(reinterpret_cast<const char *>(a), n1);
            const QString t = QString::fromUtf8(reinterpret_cast<const char *>(b), n2);
            return s.compare(t, Qt::CaseInsensitive);
        }
        x += x - 'A' < 26u ? 32 : 0;
        y += y - 'A' < 26u ? 32 : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return n1 < n2 ? -1 : n1 > n2 ? 1 : 0;
}

QByteArray createIndexSql(const KeyDef &k, const char *schema = "")
{
    QByteArray sql =
        QByteArray("CREATE INDEX ") + schema + k.name + " ON asset (" + keyColumns(k) + ")";
    if (k.optional)
        sql += " WHERE " + keyCondition(k);
    return sql;
}

// Counts the indexes on asset that are none of the keys, e.g. made with another tool. Their
// names are never used: the rebuild that removes them makes the file afresh.
QByteArray foreignIndexSql()
{
    QByteArray sql = "SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND tbl_name = "
                     "'asset' AND sql IS NOT NULL AND name NOT IN (";
    bool first = true;
    for (const KeyDef &k : keyDefs()) {
        if (!k.name)
            continue;
        sql += first ? "'" : ", '";
        sql += k.name;
        sql += "'";
        first = false;
    }
    return sql + ")";
}

int countOf(sqlite3 *db, const QByteArray &sql, qint64 &count)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        count = sqlite3_column_int64(st, 0);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

QByteArray columnList()
{
    QByteArray sql;
    for (const catalogue::Column &c : catalogue::columns()) {
        if (!sql.isEmpty())
            sql += ", ";
        sql += c.name;
    }
    return sql;
}

QByteArray createTableSql(const char *schema = "")
{
    QByteArray sql =
        QByteArray("CREATE TABLE ") + schema + "asset (pos INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const catalogue::Column &c : catalogue::columns()) {
        sql += ", ";
        sql += c.name;
        sql += c.kind == ColumnKind::Text ? " TEXT NOT NULL DEFAULT ''"
                                          : " INTEGER NOT NULL DEFAULT 0";
    }
    sql += ")";
    return sql;
}

QByteArray selectSql(const QByteArray &tail)
{
    return "SELECT pos, " + columnList() + " FROM asset " + tail;
}

// Code 90 with SQLite's own code and message.
ErrorState sqliteSystemError(sqlite3 *db, int rc)
{
    ErrorState s = codeError(Error::SystemError);
    s.systemCode = rc;
    s.systemText = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return s;
}

ErrorState sqliteError(sqlite3 *db, int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return codeError(Error::Locked);
    case SQLITE_CORRUPT:
        // A key that disagrees with its records is mended by a rebuild; other damage is not.
        if (rc == SQLITE_CORRUPT_INDEX)
            return codeError(Error::KeysDamaged);
        return sqliteSystemError(nullptr, SQLITE_CORRUPT);
    case SQLITE_NOTADB:
        return codeError(Error::NotCatalogue);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return codeError(Error::AccessDenied);
    default:
        break;
    }
    const int e = db ? sqlite3_system_errno(db) : 0;
    if (e != 0 && ((rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_CANTOPEN ||
                   (rc & 0xff) == SQLITE_FULL))
        return errnoError(e);
    return sqliteSystemError(db, rc);
}

// The first column of every row of sql; SQLITE_DONE when all were read.
int names(sqlite3 *db, const char *sql, QByteArrayList &out)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            out << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return rc;
}

QByteArray encodedPath(const QString &name)
{
    return QFile::encodeName(name);
}

// Reads the database header itself, before SQLite may touch the file: SQLite plays back a
// journal left beside any database on its first read, so a foreign file must be refused without
// it. 0 for a catalogue this build can read, -1 for any other file, or the errno of a failed
// read.
int headerCheck(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    unsigned char h[100];
    ssize_t got = 0;
    while (got < ssize_t(sizeof h)) {
        const ssize_t n = ::read(fd, h + got, sizeof h - size_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return e;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got < ssize_t(sizeof h) || std::memcmp(h, "SQLite format 3", 16) != 0)
        return -1;
    auto bigEndian = [&h](int at) {
        return qint32(quint32(h[at]) << 24 | quint32(h[at + 1]) << 16 | quint32(h[at + 2]) << 8 |
                      quint32(h[at + 3]));
    };
    const qint32 version = bigEndian(60);
    if (bigEndian(68) != kApplicationId || version < 1 || version > kFormatVersion)
        return -1;
    return 0;
}

// Locks held by this process, by file identity: a second open in the process shares the lock.
struct HeldLock {
    int fd = -1;
    int users = 0;
};
std::map<std::pair<dev_t, ino_t>, HeldLock> &heldLocks()
{
    static std::map<std::pair<dev_t, ino_t>, HeldLock> locks;
    return locks;
}

bool heldHere(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    return heldLocks().count({st.st_dev, st.st_ino}) != 0;
}

// True when another process holds the lock of the file at path (which exists).
bool lockedElsewhere(const QByteArray &path)
{
    // Not blocking: the name may be a FIFO.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool locked = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        locked = errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// Makes a rename in the folder of path last through a crash of the machine.
void syncFolder(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : path.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeSideFiles(const QByteArray &path)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        ::unlink((path + suffix).constData());
}

// The names a file is built under before it is moved into place (New, Save As, an import, a
// rebuild). What such a file holds is unfinished or left by a crash: it is never opened.
constexpr char kNewSuffix[] = ".zt-new";
constexpr char kRebuildSuffix[] = ".zt-rebuild";

bool isSideName(const QString &name)
{
    return name.endsWith(QLatin1String(kNewSuffix)) || name.endsWith(QLatin1String(kRebuildSuffix));
}

// Removes what a build under the side name of path left behind, killed or not.
void removeNewFile(const QByteArray &path)
{
    const QByteArray side = path + kNewSuffix;
    ::unlink(side.constData());
    removeSideFiles(side);
}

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

void bindText(sqlite3_stmt *st, int index, const QString &text)
{
    if (text.isEmpty())
        sqlite3_bind_text(st, index, "", 0, SQLITE_STATIC);
    else
        sqlite3_bind_text16(st, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                            SQLITE_STATIC);
}

// Binds the columns of a fitted record to ?1..?31.
void bindRecord(sqlite3_stmt *st, const AssetRecord &r)
{
    int i = 1;
    for (const catalogue::Column &c : catalogue::columns()) {
        switch (c.kind) {
        case ColumnKind::Text:
            bindText(st, i, r.*c.text);
            break;
        case ColumnKind::Money:
            sqlite3_bind_int64(st, i, r.*c.money);
            break;
        case ColumnKind::Byte:
            sqlite3_bind_int(st, i, r.*c.byte);
            break;
        case ColumnKind::Date:
        case ColumnKind::Time:
            sqlite3_bind_int(st, i, r.*c.stamp);
            break;
        }
        ++i;
    }
}

// Reads text column i of the row into text, reusing its buffer.
void readText(sqlite3_stmt *st, int i, QString &text, int width)
{
    // The texts are stored as UTF-8, so asking for the length first converts nothing and
    // spares the text call for the many blank columns.
    const int stored = sqlite3_column_bytes(st, i);
    const char *p = stored > 0 ? reinterpret_cast<const char *>(sqlite3_column_text(st, i)) : "";
    RecordFile::decodeText(QByteArrayView(p, stored), width, text);
}

QByteArrayView storedText(sqlite3_stmt *st, int i)
{
    const char *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
    return p ? QByteArrayView(p, sqlite3_column_bytes(st, i)) : QByteArrayView();
}

// Reads the columns of a row that starts with pos.
void readRecord(sqlite3_stmt *st, AssetRecord &r)
{
    int i = 1;
    for (const catalogue::Column &c : catalogue::columns()) {
        switch (c.kind) {
        case ColumnKind::Text:
            readText(st, i, r.*c.text, c.width);
            break;
        case ColumnKind::Money:
            r.*c.money = sqlite3_column_int64(st, i);
            break;
        case ColumnKind::Byte:
            r.*c.byte = quint8(sqlite3_column_int(st, i));
            break;
        case ColumnKind::Date:
        case ColumnKind::Time:
            r.*c.stamp = sqlite3_column_int(st, i);
            break;
        }
        ++i;
    }
}

// The columns a list of entries needs, all stored before the long notes so that a walk
// reading only these never touches the pages the notes spill into. A sort text the walk does
// not want is not even taken out of the row.
QByteArray listingSql(RecordFile::Columns columns)
{
    const char *keys = columns == RecordFile::Columns::ListingByTitle ? "NULL, titlekey"
                       : columns == RecordFile::Columns::ListingBySupplier ? "artistkey, NULL"
                                                                        : "artistkey, titlekey";
    return QByteArray("SELECT pos, deleted, title, category, artist, ") + keys +
           " FROM asset WHERE pos > ?1 ORDER BY pos";
}

void readListing(sqlite3_stmt *st, AssetRecord &r, RecordFile::Columns columns)
{
    r.deleted = quint8(sqlite3_column_int(st, 1));
    using catalogue::ColumnId;
    static const int title = catalogue::column(ColumnId::Title).width;
    static const int category = catalogue::column(ColumnId::Category).width;
    static const int supplierWidth = catalogue::column(ColumnId::Supplier).width;
    static const int supplierSortWidth = catalogue::column(ColumnId::SupplierSortText).width;
    static const int titleSortWidth = catalogue::column(ColumnId::TitleSortText).width;
    readText(st, 2, r.title, title);
    readText(st, 3, r.category, category);
    readText(st, 4, r.supplier, supplierWidth);
    if (columns != RecordFile::Columns::ListingByTitle)
        readText(st, 5, r.supplierSortText, supplierSortWidth);
    if (columns != RecordFile::Columns::ListingBySupplier)
        readText(st, 6, r.titleSortText, titleSortWidth);
}

} // namespace

// ------------------------------------------------------------------------------------------

struct RecordFile::View::Impl {
    RecordFile::Impl *file = nullptr;
    Key key;
    Filter filter;
    Statement stmt;   // the positions in key order
    Statement record; // one record by position
    bool atEnd = false;
    qint64 position = 0;
};

struct RecordFile::Impl {
    QString name;
    ErrorState err;
    sqlite3 *db = nullptr;
    OpenMode mode = OpenMode::Standard;
    std::pair<dev_t, ino_t> lockId{0, 0};
    bool holdsLock = false;
    int recoverSeconds = 0;
    bool quickScan = false; // QUICKSCAN=on: reads go without the file mapping
    bool staged = false; // open under the side name, thrown away unless installed
    bool pagesChecked = false; // the damage check passed at this open
    bool fromSnapshot = false; // the connection reads a private copy of the file

    /// The file the connection is on.
    QByteArray path() const { return encodedPath(name) + (staged ? kNewSuffix : ""); }

    qint64 current = 0;     // position of the current record, 0 when there is none
    bool streaming = false; // writes are grouped into one transaction until flush()
    bool batchOpen = false; // the transaction open now was started by the batching
    bool keysDropped = false;

    enum class Walk { Idle, Active, Ended };
    Walk walk = Walk::Idle;
    bool walkReseek = false;
    qint64 walkLast = 0;
    Columns walkColumns = Columns::All; // what walkStmt reads once prepared

    Statement insertStmt, updateStmt, deleteStmt, fetchStmt, walkStmt, countStmt;
    std::set<View::Impl *> views;

    bool ok()
    {
        err = ErrorState();
        setLastError(err);
        return true;
    }
    bool fail(const ErrorState &e)
    {
        err = e;
        setLastError(err);
        return false;
    }
    bool fail(int code) { return fail(codeError(code)); }
    bool failSql(int rc) { return fail(sqliteError(db, rc)); }

    int exec(const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    int exec(const QByteArray &sql) { return exec(sql.constData()); }

    int prepared(Statement &st, const QByteArray &sql)
    {
        if (st)
            return SQLITE_OK;
        return st.prepare(db, sql);
    }

    bool mayReplace(const QByteArray &target);
    bool buildEmpty(const QByteArray &file);
    bool moveIntoPlace(const QByteArray &target);
    bool acquireLock(const QByteArray &path);
    void releaseLock();
    bool checkFormat();
    bool checkKeys();
    bool checkPages();
    bool openSnapshot(const QByteArray &source);
    void rememberChecked();
    bool openDb(OpenMode openMode, bool checkKeysToo);
    void closeDb();
    bool writable();
    bool beforeWrite();
    bool endBatch();
    void pauseReads();
    bool dropKeys();
    bool rebuildKeys();
    bool rebuildDamaged();
};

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

namespace {

// The index definitions a catalogue holds, "name\nsql", sorted.
const QByteArrayList &expectedKeys()
{
    static const QByteArrayList keys = [] {
        QByteArrayList list;
        for (const KeyDef &k : keyDefs())
            if (k.name)
                list << k.name + QByteArray("\n") + createIndexSql(k);
        std::sort(list.begin(), list.end());
        return list;
    }();
    return keys;
}

// One statement that reads the first entry of every key's index, from its root page down.
const QByteArray &keyTopsSql()
{
    static const QByteArray sql = [] {
        QByteArray s;
        for (const KeyDef &k : keyDefs()) {
            if (!k.name)
                continue;
            s += s.isEmpty() ? "SELECT " : ", ";
            s += QByteArray("(SELECT 1 FROM asset INDEXED BY ") + k.name;
            if (k.optional)
                s += " WHERE " + keyCondition(k);
            s += " LIMIT 1)";
        }
        return s;
    }();
    return sql;
}

} // namespace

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

// ---- damage check

namespace {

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

std::mutex &checkedMutex()
{
    static std::mutex m;
    return m;
}
std::map<FileId, FileState> &checkedFiles()
{
    static std::map<FileId, FileState> files;
    return files;
}

bool stateOf(const QByteArray &path, FileId &id, FileState &state)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    id = {st.st_dev, st.st_ino};
    state = {st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

bool checkedBefore(const QByteArray &path)
{
    FileId id;
    FileState state;
    if (!stateOf(path, id, state))
        return false;
    const std::lock_guard<std::mutex> lock(checkedMutex());
    const auto it = checkedFiles().find(id);
    return it != checkedFiles().end() && it->second == state;
}

void rememberState(const QByteArray &path)
{
    FileId id;
    FileState state;
    if (!stateOf(path, id, state))
        return;
    const std::lock_guard<std::mutex> lock(checkedMutex());
    checkedFiles()[id] = state;
}

// Runs quick_check: true when it finds nothing; rc is its last step's code.
bool quickCheck(sqlite3 *db, int &rc)
{
    sqlite3_stmt *st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    QByteArrayList problems;
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            problems << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return rc == SQLITE_DONE && problems == QByteArrayList{"ok"};
}

// Whether every record can be read, whole and in storage order: then damage elsewhere is
// mended by building the catalogue afresh from them.
bool recordsReadable(sqlite3 *db)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT * FROM asset NOT INDEXED", -1, &st, nullptr);
    qint64 last = 0;
    bool ordered = true;
    if (rc == SQLITE_OK) {
        while (ordered && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            const qint64 pos = sqlite3_column_int64(st, 0);
            ordered = pos > last;
            last = pos;
            for (int i = 1, n = sqlite3_column_count(st); i < n; ++i)
                sqlite3_column_bytes(st, i); // reads overflow pages too
        }
    }
    sqlite3_finalize(st);
    return ordered && rc == SQLITE_DONE;
}

} // namespace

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
    int rc = SQLITE_OK;
    if (quickCheck(db, rc)) {
        if (!fromSnapshot)
            rememberState(file);
        pagesChecked = true;
        return true;
    }
    if (rc != SQLITE_DONE && (rc & 0xff) != SQLITE_CORRUPT)
        return failSql(rc);
    if (recordsReadable(db))
        return fail(Error::KeysDamaged);
    return fail(sqliteSystemError(nullptr, SQLITE_CORRUPT));
}

// A file checked at its open and written only through this lock stays sound: its new state
// need not be checked again.
void RecordFile::Impl::rememberChecked()
{
    if (std::exchange(pagesChecked, false) && holdsLock && !staged)
        rememberState(path());
}

// ---- snapshot

namespace {

constexpr int kSnapshotStepPages = 1024; // read under one shared lock: 4 MB at the usual size

// Copies the database at source into copy (an empty file) through SQLite's backup, a few
// pages under each shared lock; a write to the source in between starts the copy again, so
// the copy is one state of the file.
int backupInto(sqlite3 *source, sqlite3 *copy)
{
    sqlite3_backup *backup = sqlite3_backup_init(copy, "main", source, "main");
    if (!backup)
        return sqlite3_errcode(copy);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_backup_step(backup, kSnapshotStepPages)) == SQLITE_OK ||
           rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        if (rc != SQLITE_OK)
            QThread::msleep(5); // a writer is committing: its lock goes in a moment
    }
    const int finished = sqlite3_backup_finish(backup);
    return rc == SQLITE_DONE ? finished : rc;
}

} // namespace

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

bool RecordFile::Impl::openDb(OpenMode openMode, bool checkKeysToo)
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
    if (!checkFormat() || (checkKeysToo && (!checkKeys() || !checkPages()))) {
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
    if (!writable())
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
    if (!endBatch())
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
    sqlite3_stmt *attach = nullptr;
    int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS fresh", -1, &attach, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(attach, 1, fresh.constData(), int(fresh.size()), SQLITE_STATIC);
        rc = sqlite3_step(attach) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
    }
    sqlite3_finalize(attach);
    if (rc != SQLITE_OK) {
        discard();
        return failSql(rc);
    }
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
    const int built = rc;
    const ErrorState buildError = built != SQLITE_OK ? sqliteError(db, built) : ErrorState();
    if (built != SQLITE_OK)
        exec("ROLLBACK");
    exec("DETACH DATABASE fresh");
    if (built != SQLITE_OK) {
        discard();
        return fail(buildError);
    }

    sqlite3 *source = nullptr;
    rc = sqlite3_open_v2(fresh.constData(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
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
    const ErrorState copyError = rc != SQLITE_OK ? sqliteError(db, rc) : ErrorState();
    sqlite3_close_v2(source);
    discard();
    if (rc != SQLITE_OK)
        return fail(copyError);
    return true;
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

bool RecordFile::open(OpenMode mode)
{
    if (d->db)
        return d->fail(Error::AlreadyOpen);
    if (!d->openDb(mode, true))
        return false;
    return d->ok();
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

bool RecordFile::isHeld(const QString &path)
{
    const QByteArray name = encodedPath(path);
    struct stat st;
    return ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)
           && (heldHere(name) || lockedElsewhere(name));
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
    sqlite3 *guard = nullptr;
    if (headerCheck(src) == 0 &&
        sqlite3_open_v2(src.constData(), &guard, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(guard, kDefaultWaitMs);
        sqlite3_exec(guard, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
        sqlite3_exec(guard, "BEGIN", nullptr, nullptr, nullptr);
        const int rc =
            sqlite3_exec(guard, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        if ((rc & 0xff) == SQLITE_BUSY) {
            sqlite3_close_v2(guard);
            return d->fail(Error::Locked);
        }
    }
    auto releaseGuard = [&guard] {
        if (guard) {
            sqlite3_exec(guard, "COMMIT", nullptr, nullptr, nullptr);
        }
    };

    const int in = ::open(src.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        const int e = errno;
        releaseGuard();
        sqlite3_close_v2(guard);
        return d->fail(errnoError(e));
    }
    // What a killed copy left under the side name goes first; a name put there meanwhile (a
    // link, a FIFO) is never written through.
    const QByteArray tmp = dst + kNewSuffix;
    removeNewFile(dst);
    const int out = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        const int e = errno;
        releaseGuard();
        ::close(in);
        sqlite3_close_v2(guard);
        return d->fail(errnoError(e));
    }
    int failure = 0;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
            break;
        }
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                failure = errno;
                break;
            }
            done += w;
        }
        if (failure)
            break;
    }
    if (!failure && ::fsync(out) != 0)
        failure = errno;
    // The read lock goes before the descriptor: closing it would drop the lock unseen.
    releaseGuard();
    ::close(in);
    sqlite3_close_v2(guard);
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
    if (!d->writable())
        return false;
    if (d->current <= 0)
        return d->fail(Error::NoRecord);
    if (!d->beforeWrite())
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
    if (!d->writable())
        return false;
    if (d->current <= 0)
        return d->fail(Error::NoRecord);
    if (!d->beforeWrite())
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

namespace {

// The page cache a purge of count records may take: enough for every index page a purge in a
// million assets touches, up to an eighth of the machine's memory (at least 256 MB). Pages are
// made only as they are needed. (Turning spilling off would not do: that takes effect only
// outside a transaction.)
qint64 purgeCacheKib(size_t count)
{
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    const qint64 memoryKib = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / 1024 : 0;
    return std::min<qint64>(qint64(count) * 100, std::max<qint64>(256 * 1024, memoryKib / 8));
}

} // namespace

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
    sqlite3_stmt *st = d->deleteStmt.get();
    bool done = true;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (progress && i % 256 == 0)
            progress(qsizetype(i));
        sqlite3_bind_int64(st, 1, positions[i]);
        rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            done = d->failSql(rc);
            break;
        }
        if (positions[i] == d->current)
            d->current = 0;
    }
    if (progress && done)
        progress(qsizetype(positions.size()));
    if (cacheKib > kCacheKib)
        d->exec("PRAGMA cache_size = -" + QByteArray::number(kCacheKib));
    return done ? d->ok() : false;
}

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

// Cut to width characters as it would have been written: a file made elsewhere may hold
// texts of any length.
namespace {

// Whether text alone holds its buffer, read with acquire ordering: a buffer that another
// thread's copy (a laid-out page) let go of is then written again only after that thread's
// last use of it.
bool ownsBuffer(QString &text)
{
    const QArrayData *d = text.data_ptr().d_ptr();
    return d && d->ref_.loadAcquire() == 1;
}

} // namespace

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
        setLastError(codeError(Error::NotOpen));
        if (f)
            f->err = lastError();
        return false;
    }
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
        setLastError(codeError(Error::NotOpen));
        if (f)
            f->err = lastError();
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
