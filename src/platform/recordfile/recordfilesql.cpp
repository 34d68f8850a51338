/*
 * Turns the key list and the catalogue's column list into the SQL of the asset table, and moves
 * records between AssetRecord and prepared statements. Binding, reading and table creation walk
 * the same column list, so a column's place there fixes its parameter and result number. Further
 * down are the damage checks: quick_check and a full read of the records decide between a sound
 * file, one that a rebuild mends, and real corruption. That check can run on a second connection
 * and thread, while a map under one mutex remembers files already found sound. Snapshot copying
 * and the ordering of large purges close the file.
 */
#include "platform/recordfile/recordfilesql.h"

namespace platform::recordfile {

// A null name marks a key without an index, and code that builds SQL from this list has to skip
// it. Names, columns and flags feed expectedKeys(), so changing one changes the definitions a
// catalogue is expected to hold.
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

// A key missing from the list falls back to the first entry, so Created has to stay in front.
const KeyDef &keyDef(Key key)
{
    for (const KeyDef &k : keyDefs())
        if (k.key == key)
            return k;
    return keyDefs().front();
}

// A name the catalogue does not know counts as not text, and so is compared with 0 and gets no
// collation.
bool isTextColumn(const char *name)
{
    const catalogue::Column *c = catalogue::column(name);
    return c && c->kind == ColumnKind::Text;
}

// For titlekeykey this gives "title <> '' OR category <> '' OR artist <> ''": one filled column is
// enough to put a record in the index. A key without columns gives an empty text.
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

// Number columns never get a collation, even in a key marked noCase. With the default, titlekeykey
// becomes "title COLLATE NOCASE, category COLLATE NOCASE, artist COLLATE NOCASE".
QByteArray keyColumns(const KeyDef &k, const char *noCase)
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

// Returns the sign SQLite expects of a collation. ASCII pairs are settled byte by byte without
// building a QString; the first pair with a byte of 0x80 or above hands both whole texts to Qt.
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
        // Unsigned subtraction tests both ends of A to Z at once: 'M' gives 77 - 65 = 12 and
        // becomes 'm', '[' gives 26 and stays, and '0' wraps to a huge number and stays.
        x += x - 'A' < 26u ? 32 : 0;
        y += y - 'A' < 26u ? 32 : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    // One text starts the other here, so the shorter sorts first: "abc" comes before "ABCD".
    return n1 < n2 ? -1 : n1 > n2 ? 1 : 0;
}

// The schema is pasted directly before the index name, so it must bring its own dot. Created,
// neither optional nor noCase, gives "CREATE INDEX createdkey ON asset (createddate, createdtime,
// deleted)". An optional key becomes a partial index, which SQLite uses just for queries whose
// WHERE implies the same condition.
QByteArray createIndexSql(const KeyDef &k, const char *schema)
{
    QByteArray sql =
        QByteArray("CREATE INDEX ") + schema + k.name + " ON asset (" + keyColumns(k) + ")";
    if (k.optional)
        sql += " WHERE " + keyCondition(k);
    return sql;
}

QByteArray foreignIndexSql()
{
    // Indexes that SQLite makes for itself have a NULL sql, so that test keeps them out of the
    // count.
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

// SQLITE_OK means a row was read. On an error, or SQLITE_DONE for a query without rows, count
// keeps its old value.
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

// AUTOINCREMENT keeps the position of a deleted record from being given to a new one. NOT NULL
// with a default lets the key conditions compare with '' and 0 without a NULL case.
QByteArray createTableSql(const char *schema)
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

// With pos as result column 0, the catalogue columns start at 1, which is where readRecord()
// begins.
QByteArray selectSql(const QByteArray &tail)
{
    return "SELECT pos, " + columnList() + " FROM asset " + tail;
}

// With a connection, the message is that of its latest failed call, so ask before using the
// connection again. Without one, the text is SQLite's general wording for rc.
ErrorState sqliteSystemError(sqlite3 *db, int rc)
{
    ErrorState s = codeError(Error::SystemError);
    s.systemCode = rc;
    s.systemText = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return s;
}

ErrorState sqliteError(sqlite3 *db, int rc)
{
    // The low byte is the primary code, so extended codes land in the same case:
    // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT. The full rc is still
    // needed to tell a damaged index from other damage.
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
    // The system's errno is used just for failures to read, open or find room; after other codes
    // it could be left from something unrelated.
    const int e = db ? sqlite3_system_errno(db) : 0;
    if (e != 0 && ((rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_CANTOPEN ||
                   (rc & 0xff) == SQLITE_FULL))
        return errnoError(e);
    return sqliteSystemError(db, rc);
}

int names(sqlite3 *db, const char *sql, QByteArrayList &out)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        // The text belongs to the statement and goes with the next step, so it is copied into out,
        // behind whatever out already holds.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            out << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return rc;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy: the text must stay alive and
// unchanged until the statement has run or is bound anew. An empty text is bound as '' and not as
// NULL, which the NOT NULL columns would refuse. The length is in bytes, so three UTF-16 units
// give 6.
void bindText(sqlite3_stmt *st, int index, const QString &text)
{
    if (text.isEmpty())
        sqlite3_bind_text(st, index, "", 0, SQLITE_STATIC);
    else
        sqlite3_bind_text16(st, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                            SQLITE_STATIC);
}

// The texts are bound without copying, so r must outlive the step that uses them.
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

void readText(sqlite3_stmt *st, int i, QString &text, int width)
{
    // The texts are stored as UTF-8, so asking for the length first converts nothing and
    // spares the text call for the many blank columns.
    const int stored = sqlite3_column_bytes(st, i);
    const char *p = stored > 0 ? reinterpret_cast<const char *>(sqlite3_column_text(st, i)) : "";
    RecordFile::decodeText(QByteArrayView(p, stored), width, text);
}

// The view points into the statement's own memory and ends with its next step, reset or finalize.
// The text is fetched before its length, so the length is that of the UTF-8 form.
QByteArrayView storedText(sqlite3_stmt *st, int i)
{
    const char *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
    return p ? QByteArrayView(p, sqlite3_column_bytes(st, i)) : QByteArrayView();
}

// Expects a row from selectSql(). Column 0, the position, is skipped and left to the caller.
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

QByteArray listingSql(RecordFile::Columns columns)
{
    // NULL stands in for an unwanted sort text, so artistkey stays column 5 and titlekey column 6
    // in each variant.
    const char *keys = columns == RecordFile::Columns::ListingByTitle      ? "NULL, titlekey"
                       : columns == RecordFile::Columns::ListingBySupplier ? "artistkey, NULL"
                                                                           : "artistkey, titlekey";
    // Binding the last position read as ?1 resumes the walk behind it, and binding 0 starts it at
    // the first record.
    return QByteArray("SELECT pos, deleted, title, category, artist, ") + keys +
           " FROM asset WHERE pos > ?1 ORDER BY pos";
}

// Pass the same columns value that built the statement. A sort text left out of the listing is not
// cleared: r keeps what it held before.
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

// Sorting makes the list comparable whatever order the indexes were created in. The entry for
// Created is "createdkey", a line break, then its CREATE INDEX statement.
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

const QByteArray &keyTopsSql()
{
    static const QByteArray sql = [] {
        QByteArray s;
        for (const KeyDef &k : keyDefs()) {
            if (!k.name)
                continue;
            s += s.isEmpty() ? "SELECT " : ", ";
            // INDEXED BY makes the prepare fail when the index is missing instead of quietly
            // reading the table.
            s += QByteArray("(SELECT 1 FROM asset INDEXED BY ") + k.name;
            // SQLite accepts a partial index here just when the query repeats its condition.
            if (k.optional)
                s += " WHERE " + keyCondition(k);
            s += " LIMIT 1)";
        }
        return s;
    }();
    return sql;
}

std::mutex &checkedMutex()
{
    static std::mutex m;
    return m;
}

// Hold checkedMutex() for as long as the returned map or an iterator into it is in use.
std::map<FileId, FileState> &checkedFiles()
{
    static std::map<FileId, FileState> files;
    return files;
}

// Device and inode identify the file, so it is recognised under another path or after a rename. On
// failure id and state are left alone.
bool stateOf(const QByteArray &path, FileId &id, FileState &state)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    id = {st.st_dev, st.st_ino};
    state = {st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

// A file that cannot be examined, is unknown, or differs in size or either time stamp gives false.
// The stat comes before the lock, so the mutex is not held during file access.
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

// Replaces an earlier entry for the same file. The state is taken at the moment of the call, so
// call it after a check that passed.
void rememberState(const QByteArray &path)
{
    FileId id;
    FileState state;
    if (!stateOf(path, id, state))
        return;
    const std::lock_guard<std::mutex> lock(checkedMutex());
    checkedFiles()[id] = state;
}

bool quickCheck(sqlite3 *db, int &rc)
{
    sqlite3_stmt *st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    QByteArrayList problems;
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            problems << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    // A sound database yields the single row "ok". The step code must also be SQLITE_DONE, since a
    // check that was stopped proves nothing.
    return rc == SQLITE_DONE && problems == QByteArrayList{"ok"};
}

ErrorState pageDamage(sqlite3 *db)
{
    int rc = SQLITE_OK;
    if (quickCheck(db, rc))
        return {};
    // A lock, an interrupt or a read error says nothing about the pages, so it is reported as
    // itself and the records are not tried.
    if (rc != SQLITE_DONE && (rc & 0xff) != SQLITE_CORRUPT)
        return sqliteError(db, rc);
    if (recordsReadable(db))
        return codeError(Error::KeysDamaged);
    return sqliteSystemError(nullptr, SQLITE_CORRUPT);
}

PageCheckBeside::PageCheckBeside(const QByteArray &path, bool mapped)
{
    // Extended result codes let sqliteError() tell a damaged index from other corruption. SQLite's
    // own mutex can be left out because the threads take turns on the connection.
    const int rc = sqlite3_open_v2(
        path.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
        nullptr);
    // No thread starts after a failed open, so finding() returns this error at once.
    if (rc != SQLITE_OK) {
        m_found = sqliteError(m_db, rc);
        return;
    }
    sqlite3_busy_timeout(m_db, kDefaultWaitMs);
    sqlite3_exec(m_db, mapped ? "PRAGMA mmap_size = 1073741824" : "PRAGMA mmap_size = 0", nullptr,
                 nullptr, nullptr);
    // Only this thread uses the connection until it is joined.
    m_thread = std::thread([this] { m_found = pageDamage(m_db); });
}

// The order matters: the interrupt makes a running check return early, the join waits until the
// thread has left the connection, and then it can be closed. The close also frees the handle that
// SQLite leaves after a failed open.
PageCheckBeside::~PageCheckBeside()
{
    if (m_thread.joinable()) {
        sqlite3_interrupt(m_db);
        m_thread.join();
    }
    sqlite3_close_v2(m_db);
}

// The thread writes m_found, so it is read after the join. A second call finds nothing to join and
// returns the same result.
ErrorState PageCheckBeside::finding()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_found;
}

bool recordsReadable(sqlite3 *db)
{
    sqlite3_stmt *st = nullptr;
    // NOT INDEXED forces the read through the table itself, so damaged indexes cannot affect the
    // answer.
    int rc = sqlite3_prepare_v2(db, "SELECT * FROM asset NOT INDEXED", -1, &st, nullptr);
    qint64 last = 0;
    bool ordered = true;
    if (rc == SQLITE_OK) {
        while (ordered && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            const qint64 pos = sqlite3_column_int64(st, 0);
            // Positions must rise from above 0. With 5, 9, 7 the third row fails, the loop stops,
            // and the result is false although no read returned an error.
            ordered = pos > last;
            last = pos;
            for (int i = 1, n = sqlite3_column_count(st); i < n; ++i)
                sqlite3_column_bytes(st, i); // reads overflow pages too
        }
    }
    sqlite3_finalize(st);
    return ordered && rc == SQLITE_DONE;
}

int backupInto(sqlite3 *source, sqlite3 *copy)
{
    sqlite3_backup *backup = sqlite3_backup_init(copy, "main", source, "main");
    // A failed start leaves its error on the destination connection, not on the source.
    if (!backup)
        return sqlite3_errcode(copy);
    int rc = SQLITE_OK;
    // A writer that holds the file for longer than the recover wait is one that went away.
    QDeadlineTimer patience(10000);
    while ((rc = sqlite3_backup_step(backup, kSnapshotStepPages)) == SQLITE_OK ||
           rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        if (rc == SQLITE_OK) {
            // Each successful step restarts the clock, so the limit is ten seconds without
            // progress, not ten seconds for the whole copy.
            patience.setRemainingTime(10000);
        } else if (patience.hasExpired()) {
            break;
        } else {
            QThread::msleep(5); // a writer is committing: its lock goes in a moment
        }
    }
    // Finish is called however the loop ended, because it frees the backup and releases its locks.
    // Its own result counts just after SQLITE_DONE; otherwise the code that stopped the loop is
    // returned, such as SQLITE_BUSY.
    const int finished = sqlite3_backup_finish(backup);
    return rc == SQLITE_DONE ? finished : rc;
}

qint64 purgeCacheKib(size_t count)
{
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    const qint64 memoryKib = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / 1024 : 0;
    // All in KiB: 1000 records get 100000. For 100000 records on a machine with 16 GiB, the wish
    // of 10000000 is cut to 16777216 / 8 = 2097152. If the memory size is unknown it counts as 0
    // and the limit is 262144.
    return std::min<qint64>(qint64(count) * 100, std::max<qint64>(256 * 1024, memoryKib / 8));
}

// The positions are replaced after all reads succeeded. On an error they still hold the full set,
// but sorted by position.
int inNameOrder(sqlite3 *db, std::vector<qint64> &positions)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT title, category, artist FROM asset WHERE pos = ?1", -1,
                                &st, nullptr);
    std::sort(positions.begin(), positions.end()); // the records are read in storage order
    std::vector<std::pair<QByteArray, qint64>> keyed;
    keyed.reserve(positions.size());
    for (size_t i = 0; rc == SQLITE_OK && i < positions.size(); ++i) {
        sqlite3_bind_int64(st, 1, positions[i]);
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            // NOCASE folds the ASCII letters only; a zero byte ends each column, so a text
            // sorts before every longer one it starts.
            QByteArray key;
            // Title "Lamp", no category and artist "Acme" give "lamp", two zero bytes, "acme" and
            // a last zero byte.
            for (int c = 0; c < 3; ++c) {
                key += storedText(st, c);
                key += '\0';
            }
            for (char &ch : key)
                if (ch >= 'A' && ch <= 'Z')
                    ch = char(ch - 'A' + 'a');
            keyed.emplace_back(std::move(key), positions[i]);
        }
        sqlite3_reset(st);
        // SQLITE_DONE means there is no record at this position: it is left out and the loop goes
        // on. Other codes end it.
        rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_OK)
        return rc;
    // Records with equal names fall back to their position, the second half of the pair.
    std::sort(keyed.begin(), keyed.end());
    positions.clear();
    for (const auto &k : keyed)
        positions.push_back(k.second);
    return SQLITE_DONE;
}

bool ownsBuffer(QString &text)
{
    // There is no header when the text is null or refers to memory it does not own, such as a
    // literal; that counts as not owned.
    const QArrayData *d = text.data_ptr().d_ptr();
    return d && d->ref_.loadAcquire() == 1;
}

} // namespace platform::recordfile
