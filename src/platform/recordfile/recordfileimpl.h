// The state behind a RecordFile and its views, shared by the files that hold its
// operations: opening and checking, writing, walking.
#pragma once

#include "platform/recordfile/recordfilesql.h"

namespace platform {

// The helpers are this file's own; only the record file's sources include it.
using namespace recordfile;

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
    bool quickScan = false;    // QUICKSCAN=on: reads go without the file mapping
    bool staged = false;       // open under the side name, thrown away unless installed
    bool pagesChecked = false; // the damage check passed at this open
    bool fromSnapshot = false; // the connection reads a private copy of the file
    std::unique_ptr<PageCheckBeside> beside; // the page check still running, if any
    ErrorState damage;                       // what it found, told by every write after it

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
        return true;
    }
    bool fail(const ErrorState &e)
    {
        err = e;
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
    bool checkPagesBeside();
    bool awaitPages();
    void endPageCheck();
    bool openSnapshot(const QByteArray &source);
    void rememberChecked();
    bool openDb(OpenMode openMode, bool checkKeysToo, PageCheck check = PageCheck::First);
    void closeDb();
    bool writable();
    bool beforeWrite();
    bool beforeWriteCurrent();
    bool endBatch();
    void pauseReads();
    bool dropKeys();
    bool rebuildKeys();
    bool rebuildDamaged();
    int attachFresh(const QByteArray &fresh);
    int fillFresh();
    int copyBack(const QByteArray &fresh);
};

} // namespace platform
