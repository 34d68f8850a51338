/*
 * Checks the record file of a catalogue against SQLite itself, against other processes and against
 * damage. newCatalogue makes a file in a directory that is new for each test; RecordFile works on
 * it while sqlValue, sqlExec, fileBytes and a helper program look at it or change it from outside.
 * A failing call returns false and leaves its reason in error(), which the tests read before they
 * make the next call. fetch, add and the walks set a current record, and put and remove act on
 * that one. Locks and killed writers are tried with a real second process, because objects within
 * one process share the lock.
 */
#include "catalogue/assetrecord.h"
#include "platform/recordfile/recordfile.h"
#include "platform/recordfile/transaction.h"
#include "support/sqlitefile.h"
#include "support/unprivileged.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using catalogue::AssetRecord;
using platform::Key;
using platform::RecordFile;
namespace Error = platform::Error;

namespace {

// The values are ones that careless storage would lose: a number beyond 32 bits, a negative price,
// both kinds of line end. The supplier is made from the title, so an order by supplier is also an
// order by title.
AssetRecord asset(const QString &title, const QString &category = QString())
{
    AssetRecord r;
    r.title = title;
    r.category = category;
    r.supplier = QStringLiteral("Supplier of ") + title;
    r.notes = QStringLiteral("line one\nline two\r\nend");
    r.value = 1234567890123LL;
    r.buyPrice = -250;
    r.createdDate = 73052;
    r.createdTime = 8640000;
    r.installDate = QStringLiteral("73052");
    r.deleted = 0;
    return r;
}

// One value from the file through SQLite itself, read only.
QVariant sqlValue(const QString &path, const char *sql)
{
    // v stays invalid when the file cannot be opened, the SQL is refused or no row comes; toInt()
    // then gives 0 and toString() an empty text.
    sqlite3 *db = nullptr;
    QVariant v;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            // Integers come back as numbers, anything else as text.
            if (sqlite3_column_type(st, 0) == SQLITE_INTEGER)
                v = sqlite3_column_int64(st, 0);
            else
                v = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        }
        // Frees the memory of the column text, which v has copied by now. The statement has to go
        // before the connection, since SQLite refuses to close one with statements left.
        sqlite3_finalize(st);
    }
    // SQLite hands out a connection even when the open fails, so it is closed in either case; a
    // null one does no harm.
    sqlite3_close(db);
    return v;
}

// Runs one or several statements on a connection of its own. Without the create flag a missing
// file is a failure and not a new empty database.
bool sqlExec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                              nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A missing file gives a marker text. Two looks at a journal that does not exist thus agree,
    // and one that appears in between shows.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// "asset 0000", "asset 0001" ...: names that sort as they are stored.
QStringList numberedAssets(int count)
{
    // Leading zeros make the order of the texts that of the numbers: without them "asset 10" would
    // sort before "asset 9".
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("asset %1").arg(i, 4, 10, QLatin1Char('0'));
    return names;
}

// Walks in storage order and leaves the file at its end, with NoRecord as its error. A walk cut
// short gives a shorter list, so tests that care look at the error as well.
QStringList titles(RecordFile &file)
{
    QStringList out;
    AssetRecord r;
    file.setStart();
    while (file.next(r))
        out << r.title;
    return out;
}

// Walks in the order of a key. A failure is put into the list as text, so that the comparison in
// the test prints its code.
QStringList viewTitles(RecordFile &file, Key key, RecordFile::View::Filter filter = {})
{
    QStringList out;
    RecordFile::View view(file, key, std::move(filter));
    if (!view.open() || !view.setStart())
        return {QStringLiteral("<view failed %1>").arg(file.error().code)};
    AssetRecord r;
    while (view.next(r))
        out << r.title;
    // A walk that reaches its end leaves NoRecord; another code means that it stopped early.
    if (file.error().code != Error::NoRecord)
        out << QStringLiteral("<walk failed %1>").arg(file.error().code);
    return out;
}

} // namespace

class TestRecordFile : public QObject {
    Q_OBJECT

private slots:
    void init();

    void createReplacesAndLeavesClosed();
    void addFetchPutRemove();
    void positionsAreNeverReused();
    void textsAreCutToWidth();
    void overlongTextsOfAForeignFileAreCutWhenRead_data();
    void overlongTextsOfAForeignFileAreCutWhenRead();
    void storageWalkWithRemovalsInOneTransaction_data();
    void storageWalkWithRemovalsInOneTransaction();
    void listingWalkReadsOnlyTheListColumns_data();
    void listingWalkReadsOnlyTheListColumns();
    void transactions();
    void transactionEndsItselfAndReportsAFailedCommit();
    void randomOperationsMatchAModel();

    void openErrors();
    void refusedBeforeReading_data();
    void refusedBeforeReading();
    void createErrors();
    void foreignFileIsRefusedUntouched_data();
    void foreignFileIsRefusedUntouched();

    void secondProcessIsLockedOut();
    void lockDiesWithItsProcess();
    void sameProcessSharesTheFile();

    void damagedKeysAreReportedAndRebuilt_data();
    void damagedKeysAreReportedAndRebuilt();

    void failedRebuildLeavesTheFileAsItWas();
    void damagedPagesAreRefusedUntouched_data();
    void damagedPagesAreRefusedUntouched();
    void damageIsLookedForAgainWhenTheFileChanges();
    void damageFoundBesideStopsEveryWrite_data();
    void damageFoundBesideStopsEveryWrite();
    void pagesCheckedBesideLetTheFileBeRead();
    void snapshotReaderNeverHoldsBackASave();
    void failedCommitLeavesNoLockBehind();

    void viewsFollowTheirKey_data();
    void viewsFollowTheirKey();
    void viewFilter();
    void noCaseKeysFoldEveryLetter();
    void storedTextsDecodeAsThePlainDecoderDoes();

    void purgeRemovesThePositionsGiven();
    void purgeInAnyOrderKeepsEveryKey();
    void appendThenBuildKeys();
    void copyIsByteForByte();
    void leftSideFileIsRemovedFirst_data();
    void leftSideFileIsRemovedFirst();
    void builtAsideShowsOnlyWhenInstalled();
    void damagedRecordPageEndsTheWalkWithAnError();

    void killedWriterLosesNoCommit_data();
    void killedWriterLosesNoCommit();
    void killedInsideATransactionRollsBack();
    void killedPurgeLosesNothing();

private:
    // Only makes the name; nothing is created on disk.
    QString path(const char *name = "cat.zty") const
    {
        return m_dir->filePath(QString::fromLatin1(name));
    }
    QString newCatalogue(const QStringList &titles = {}, const char *name = "cat.zty");

    // Replaced by init(), which deletes the directory of the test before with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecordFile::init()
{
    // Qt Test calls init() before each test and each data row, so no file is carried over from one
    // to the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Gives an empty string as soon as a step fails. Tests count on the records getting positions 1,
// 2, 3 and so on in the order of the list, and on the file being closed afterwards.
QString TestRecordFile::newCatalogue(const QStringList &list, const char *name)
{
    const QString p = path(name);
    RecordFile f(p);
    // One transaction around all the adds, so 3000 records need one commit and not 3000.
    if (!f.create() || !f.open() || !f.begin())
        return QString();
    for (const QString &t : list) {
        AssetRecord r = asset(t);
        if (!f.add(r))
            return QString();
    }
    return f.commit() && f.close() ? p : QString();
}

void TestRecordFile::createReplacesAndLeavesClosed()
{
    const QString p = newCatalogue({"one", "two"});
    QVERIFY(!p.isEmpty());
    RecordFile f(p);
    // A create over an existing catalogue empties it and leaves the object closed, so open() is a
    // step of its own.
    QVERIFY(f.create());
    QVERIFY(!f.isOpen());
    QVERIFY(f.open());
    QCOMPARE(f.records(), 0);
    // These two values mark the file as a catalogue of a known format.
    // foreignFileIsRefusedUntouched changes each of them and expects a refusal.
    QCOMPARE(sqlValue(p, "PRAGMA application_id").toLongLong(), 0x5A545931);
    QCOMPARE(sqlValue(p, "PRAGMA user_version").toLongLong(), 1);
    QVERIFY(f.close());
    // The file is built under the side name first; no trace of that may stay.
    QVERIFY(!QFile::exists(p + ".zt-new"));
}

void TestRecordFile::addFetchPutRemove()
{
    RecordFile f(newCatalogue());
    QVERIFY(f.open());
    AssetRecord a = asset("Laptop");
    QVERIFY(f.add(a));
    const qint64 pa = f.position();
    AssetRecord b = asset("Printer");
    QVERIFY(f.add(b));
    const qint64 pb = f.position();
    QVERIFY(pb > pa);
    QCOMPARE(f.records(), 2);

    AssetRecord got;
    QVERIFY(f.fetch(pa, got));
    QCOMPARE(got, a);
    QCOMPARE(f.position(), pa);

    got.location = QStringLiteral("Room 4");
    got.deleted = 1;
    // The fetch above made pa the current record, so put rewrites that one. b is read next to show
    // that it was not touched.
    QVERIFY(f.put(got));
    AssetRecord again;
    QVERIFY(f.fetch(pb, again));
    QCOMPARE(again, b);
    QVERIFY(f.fetch(pa, again));
    QCOMPARE(again, got);

    // The record fetched last was pa, so a goes and b stays. A second remove finds no current
    // record and has to fail instead of taking the next one.
    QVERIFY(f.remove());
    QVERIFY(!f.fetch(pa, again));
    QCOMPARE(f.error().code, Error::NoRecord);
    QCOMPARE(f.error().text, QStringLiteral("Record Not Available"));
    QVERIFY(!f.remove());
    QCOMPARE(f.error().code, Error::NoRecord);
    QCOMPARE(f.records(), 1);
    QVERIFY(f.fetch(pb, again));
    QCOMPARE(f.error().code, 0); // a success clears the failure before it
}

void TestRecordFile::positionsAreNeverReused()
{
    RecordFile f(newCatalogue());
    QVERIFY(f.open());
    AssetRecord r = asset("a");
    QVERIFY(f.add(r));
    QVERIFY(f.add(r));
    const qint64 last = f.position();
    // Removing the highest position is the case that counts: a plain SQLite rowid is one more than
    // the largest in use and would hand out this number again.
    QVERIFY(f.remove());
    QVERIFY(f.close());
    QVERIFY(f.open()); // the counter lives in the file, not in the object
    QVERIFY(f.add(r));
    QVERIFY(f.position() > last);
}

void TestRecordFile::textsAreCutToWidth()
{
    const QString p = newCatalogue();
    RecordFile f(p);
    QVERIFY(f.open());
    AssetRecord r;
    // Goes by the column table, so columns added later are covered too. c.text points to a member
    // of the record and is null for columns that hold no text.
    for (const catalogue::Column &c : catalogue::columns())
        if (c.text)
            r.*c.text = QString(c.width + 7, QChar(0x00e9)); // é: two bytes in UTF-8
    r.location = QStringLiteral("Shelf   ");
    AssetRecord written = r;
    QVERIFY(f.add(written));
    const qint64 pos = f.position();
    AssetRecord back;
    QVERIFY(f.fetch(pos, back));
    for (const catalogue::Column &c : catalogue::columns()) {
        if (!c.text)
            continue;
        // Width counts characters and not bytes: a column 80 wide keeps 80 of these letters, which
        // are 160 bytes. location was not filled to its width, but loses the blanks at its end.
        const int expected = QByteArray(c.name) == "location" ? 5 : c.width;
        QCOMPARE((back.*c.text).size(), expected);
    }
    QCOMPARE(back, written); // add() hands back what it stored
    // SQLite's length() counts characters of a text as well, so 10000 bytes give 5000.
    QCOMPARE(sqlValue(p, "SELECT length(songs) FROM asset").toInt(), 5000);
    QCOMPARE(sqlValue(p, "SELECT location FROM asset").toString(), QStringLiteral("Shelf"));

    // A rewrite is cut as well.
    r.title = QString(300, QLatin1Char('x'));
    // pos is still the current record after the fetch above, so this rewrites it.
    QVERIFY(f.put(r));
    QVERIFY(f.fetch(pos, back));
    QCOMPARE(back.title, QString(100, QLatin1Char('x')));

    // Reading a short record into the buffer of a long one leaves nothing of the long one.
    AssetRecord shorter = asset(QStringLiteral("Zoë"));
    shorter.peripherals = QStringLiteral("mouse");
    QVERIFY(f.add(shorter));
    QVERIFY(f.fetch(f.position(), back));
    QCOMPARE(back, shorter);
    // The other way round: the long record has to come back whole after the short one.
    QVERIFY(f.fetch(pos, back));
    QCOMPARE(back.peripherals, QString(5000, QChar(0x00e9)));
}

void TestRecordFile::overlongTextsOfAForeignFileAreCutWhenRead_data()
{
    QTest::addColumn<RecordFile::Columns>("columns");
    QTest::newRow("every column") << RecordFile::Columns::All;
    QTest::newRow("list columns") << RecordFile::Columns::Listing;
}

void TestRecordFile::overlongTextsOfAForeignFileAreCutWhenRead()
{
    // A file written by other means may hold texts of any length: a megabyte of category,
    // three- and four-byte characters beyond the width.
    QFETCH(RecordFile::Columns, columns);
    const QString p = newCatalogue({"Desk"});
    // artist is read into supplier and titlekey into titleSortText. char(8364) takes three bytes
    // in UTF-8 and one UTF-16 unit, char(128512) takes four bytes and two units: 60 of the latter
    // are 120 units, of which 50 whole characters may stay.
    QVERIFY(sqlExec(p, "UPDATE asset SET category = printf('%.*c', 1000000, 'c'),"
                       " title = 'T' || printf('%.*c', 200, 'x'),"
                       " artist = replace(printf('%.*c', 90, '-'), '-', char(8364)),"
                       " titlekey = replace(printf('%.*c', 60, '-'), '-', char(128512))"
                       " WHERE title = 'Desk'"));
    RecordFile f(p);
    QVERIFY(f.open());
    QVERIFY(f.setStart(columns));
    AssetRecord r;
    QVERIFY(f.next(r));
    QCOMPARE(r.category, QString(80, QLatin1Char('c')));
    QCOMPARE(r.title, QLatin1Char('T') + QString(99, QLatin1Char('x')));
    QCOMPARE(r.supplier, QString(80, QChar(0x20ac)));
    QString faces;
    for (int i = 0; i < 50; ++i)
        faces += QString::fromUcs4(U"\U0001F600", 1); // four bytes, two UTF-16 units
    QCOMPARE(r.titleSortText, faces);
    // fetch takes another way than the walk and has to cut the text too.
    QVERIFY(f.fetch(f.position(), r));
    QCOMPARE(r.category.size(), 80);
}

void TestRecordFile::storageWalkWithRemovalsInOneTransaction_data()
{
    QTest::addColumn<RecordFile::Columns>("columns");
    QTest::newRow("every column") << RecordFile::Columns::All;
    QTest::newRow("list columns") << RecordFile::Columns::Listing;
}

void TestRecordFile::storageWalkWithRemovalsInOneTransaction()
{
    QFETCH(RecordFile::Columns, columns);
    RecordFile f(newCatalogue({"r1", "r2", "r3", "r4", "r5", "r6"}));
    QVERIFY(f.open());
    QCOMPARE(titles(f), QStringList({"r1", "r2", "r3", "r4", "r5", "r6"}));
    QCOMPARE(f.error().code, Error::NoRecord);
    AssetRecord r;
    QVERIFY(!f.next(r)); // stays at the end
    QCOMPARE(f.error().code, Error::NoRecord);

    // Remove every second record and add one while walking, as a load with its purge does.
    QVERIFY(f.begin());
    QVERIFY(f.setStart(columns));
    QStringList seen;
    int i = 0;
    while (f.next(r)) {
        seen << r.title;
        // i starts at 0, so the second, fourth and sixth record met are removed: r2, r4 and r6. r7
        // comes with i = 6 and stays.
        if (i++ % 2 == 1)
            QVERIFY(f.remove());
        // Adding makes r7 the current record but must not move the walk, which goes on with r4 and
        // meets r7 at its end.
        if (r.title == QLatin1String("r3")) {
            AssetRecord added = asset("r7");
            QVERIFY(f.add(added));
        }
    }
    QCOMPARE(f.error().code, Error::NoRecord);
    QVERIFY(f.commit());
    QCOMPARE(seen, QStringList({"r1", "r2", "r3", "r4", "r5", "r6", "r7"}));
    QCOMPARE(titles(f), QStringList({"r1", "r3", "r5", "r7"}));
    QCOMPARE(f.records(), 4);
}

void TestRecordFile::listingWalkReadsOnlyTheListColumns_data()
{
    QTest::addColumn<RecordFile::Columns>("columns");
    QTest::addColumn<bool>("titleSortText");
    QTest::addColumn<bool>("supplierSortText");
    // The two flags say which sort texts the column set reads. A text it does not read must stay
    // as the caller left it.
    QTest::newRow("both sort texts") << RecordFile::Columns::Listing << true << true;
    QTest::newRow("by title") << RecordFile::Columns::ListingByTitle << true << false;
    QTest::newRow("by supplier") << RecordFile::Columns::ListingBySupplier << false << true;
}

void TestRecordFile::listingWalkReadsOnlyTheListColumns()
{
    QFETCH(RecordFile::Columns, columns);
    QFETCH(bool, titleSortText);
    QFETCH(bool, supplierSortText);
    const QString p = newCatalogue({"a1", "a2"});
    {
        // w lives in a block of its own, so it is gone before the walk starts and the values have
        // to come out of the file.
        RecordFile w(p);
        QVERIFY(w.open());
        AssetRecord r;
        QVERIFY(w.fetch(2, r));
        r.deleted = 1;
        r.titleSortText = QStringLiteral("a1 (Supplier of a1)");
        r.supplierSortText = QStringLiteral("Supplier of a1 (a1)");
        r.peripherals = QStringLiteral("mouse");
        QVERIFY(w.put(r));
    }
    RecordFile f(p);
    QVERIFY(f.open());
    QList<AssetRecord> full;
    AssetRecord r;
    QVERIFY(f.setStart());
    while (f.next(r))
        full << r;
    QVERIFY(f.setStart(columns));
    for (const AssetRecord &want : full) {
        AssetRecord got;
        // The marker shows which fields a walk leaves alone: one it read would hold the stored
        // text instead.
        got.peripherals = got.titleSortText = got.supplierSortText = QStringLiteral("left alone");
        QVERIFY(f.next(got));
        // The records lie at 1 and 2, so the place in the list plus one is the position.
        QCOMPARE(f.position(), full.indexOf(want) + 1);
        QCOMPARE(got.deleted, want.deleted);
        QCOMPARE(got.title, want.title);
        QCOMPARE(got.category, want.category);
        QCOMPARE(got.supplier, want.supplier);
        QCOMPARE(got.titleSortText,
                 titleSortText ? want.titleSortText : QStringLiteral("left alone"));
        QCOMPARE(got.supplierSortText,
                 supplierSortText ? want.supplierSortText : QStringLiteral("left alone"));
        // asset() fills notes and value. Since got starts out blank, blank values here mean that
        // these columns were not read.
        QCOMPARE(got.notes, QString());
        QCOMPARE(got.value, 0);
        QCOMPARE(got.peripherals, QStringLiteral("left alone"));
    }
    QVERIFY(!f.next(r));
    QCOMPARE(f.error().code, Error::NoRecord);
    // A full walk afterwards reads every column again.
    QVERIFY(f.setStart());
    // The second next() reaches a2, the record that was given the mouse.
    QVERIFY(f.next(r) && f.next(r));
    QCOMPARE(r.peripherals, QStringLiteral("mouse"));
}

void TestRecordFile::transactions()
{
    const QString p = newCatalogue({"kept"});
    RecordFile f(p);
    QVERIFY(f.open());
    QVERIFY(!f.inTransaction());
    QVERIFY(f.begin());
    QVERIFY(f.inTransaction());
    AssetRecord r = asset("dropped");
    QVERIFY(f.add(r));
    AssetRecord kept;
    // Position 1 is "kept", the only record there was. The rollback has to undo a rewrite and an
    // add together.
    QVERIFY(f.fetch(1, kept));
    kept.title = QStringLiteral("changed");
    QVERIFY(f.put(kept));
    QVERIFY(f.rollback());
    QVERIFY(!f.inTransaction());
    QCOMPARE(titles(f), QStringList({"kept"}));

    QVERIFY(f.begin(1));
    QVERIFY(f.add(r));
    QVERIFY(f.commit());
    QCOMPARE(titles(f), QStringList({"kept", "dropped"}));
    // Committed means on disk for any other reader.
    QCOMPARE(sqlValue(p, "SELECT count(*) FROM asset").toInt(), 2);
}

void TestRecordFile::transactionEndsItselfAndReportsAFailedCommit()
{
    const QString p = newCatalogue({"kept"});
    RecordFile f(p);
    QVERIFY(f.open());
    AssetRecord r = asset("dropped");
    {
        platform::Transaction t(f);
        QVERIFY(t.begun());
        QVERIFY(f.add(r));
    } // no commit: rolled back
    QVERIFY(!f.inTransaction());
    QCOMPARE(titles(f), QStringList({"kept"}));

    // A reader in the middle of a read keeps the commit from writing.
    sqlite3 *reader = nullptr;
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(p).constData(), &reader, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    QCOMPARE(sqlite3_prepare_v2(reader, "SELECT title FROM asset", -1, &st, nullptr), SQLITE_OK);
    // One step without a reset keeps the reader's shared lock on the file. With a rollback journal
    // a commit needs the file to itself, so it has to fail below.
    QCOMPARE(sqlite3_step(st), SQLITE_ROW);
    {
        platform::Transaction t(f);
        QVERIFY(t.begun());
        QVERIFY(f.add(r));
        QVERIFY(!t.commit());
        QVERIFY(!t.error().ok());
        QCOMPARE(f.error().code, t.error().code); // still there to be told
        QVERIFY(!f.inTransaction());
    }
    // Ends the read and gives its lock back; from here on commits can go through again.
    sqlite3_finalize(st);
    sqlite3_close(reader);
    QCOMPARE(titles(f), QStringList({"kept"}));
    QCOMPARE(sqlValue(p, "SELECT count(*) FROM asset").toInt(), 1);

    // The failed commit must leave nothing in the way: the same record goes in with a new
    // transaction on the same file.
    platform::Transaction t(f);
    QVERIFY(f.add(r));
    QVERIFY(t.commit());
    QVERIFY(!t.commit()); // once
    QCOMPARE(sqlValue(p, "SELECT count(*) FROM asset").toInt(), 2);
}

// Adds, rewrites, removals, walks with removals, and transactions that commit or roll back, in
// a random mix; the file must agree with a plain map after every step that reads.
void TestRecordFile::randomOperationsMatchAModel()
{
    RecordFile f(newCatalogue());
    QVERIFY(f.open());
    // model maps each position to the record the file should hold there, and saved is its copy
    // from begin(), put back on a rollback. The map is ordered by position, which is also the
    // order titles() walks in.
    std::map<qint64, AssetRecord> model, saved;
    bool inTxn = false;
    QRandomGenerator g(42);
    // Words that differ only in case, and an empty one, so that the keys meet ties and blanks.
    auto word = [&g] {
        static const char *const words[] = {"apple", "Apple", "pear", "PEAR", "fig", "", "kiwi"};
        return QString::fromLatin1(words[g.bounded(7)]);
    };
    // Positions start at 1, so 0 can stand for an empty model; the callers then skip their step.
    auto anyPosition = [&]() -> qint64 {
        if (model.empty())
            return 0;
        auto it = model.begin();
        std::advance(it, g.bounded(int(model.size())));
        return it->first;
    };
    for (int step = 0; step < 400; ++step) {
        AssetRecord r;
        switch (g.bounded(8)) {
        case 0:
        case 1: {
            r.title = word() + QString::number(g.bounded(5));
            r.category = word();
            QVERIFY(f.add(r));
            // add() changes r to what it stored, so the model keeps the record as it will be read
            // back.
            model[f.position()] = r;
            break;
        }
        case 2: {
            const qint64 pos = anyPosition();
            if (!pos)
                break;
            QVERIFY(f.fetch(pos, r));
            // The model is compared before the rewrite, so each record picked here is also checked
            // for what earlier steps did to it.
            QCOMPARE(r, model[pos]);
            r.category = word();
            r.title = word() + QStringLiteral("x");
            QVERIFY(f.put(r));
            model[pos] = r;
            break;
        }
        case 3: {
            const qint64 pos = anyPosition();
            if (!pos)
                break;
            QVERIFY(f.fetch(pos, r));
            QVERIFY(f.remove());
            model.erase(pos);
            break;
        }
        case 4: { // a walk that removes some and rewrites some of what it reads
            QStringList seen;
            QVERIFY(f.setStart());
            while (f.next(r)) {
                seen << r.title;
                const int what = g.bounded(6);
                if (what == 0) {
                    // The position is asked for before remove(), which gives up the current
                    // record.
                    model.erase(f.position());
                    QVERIFY(f.remove());
                } else if (what == 1) {
                    r.category = word();
                    QVERIFY(f.put(r));
                    model[f.position()] = r;
                }
            }
            QCOMPARE(f.error().code, Error::NoRecord);
            break;
        }
        case 5:
            // A begin inside a transaction and a commit without one are skipped, so the file and
            // inTxn stay in step.
            if (!inTxn) {
                QVERIFY(f.begin());
                saved = model;
                inTxn = true;
            }
            break;
        case 6:
            if (inTxn) {
                if (g.bounded(2)) {
                    QVERIFY(f.commit());
                } else {
                    QVERIFY(f.rollback());
                    model = saved;
                }
                inTxn = false;
            }
            break;
        default: {
            QStringList expected;
            for (const auto &[pos, rec] : model)
                expected << rec.title;
            QCOMPARE(titles(f), expected);
            QCOMPARE(f.records(), qint64(model.size()));
            std::vector<std::pair<qint64, AssetRecord>> byKey(model.begin(), model.end());
            std::erase_if(byKey, [](const auto &e) {
                return e.second.category.isEmpty() && e.second.title.isEmpty();
            });
            // The key orders by category, then by title, both without case, and equal entries by
            // position. byKey starts in position order and the stable sort keeps that among
            // equals: "Apple1" at 3 stays before "apple1" at 7.
            std::stable_sort(byKey.begin(), byKey.end(), [](const auto &a, const auto &b) {
                return std::pair(a.second.category.toLower(), a.second.title.toLower()) <
                       std::pair(b.second.category.toLower(), b.second.title.toLower());
            });
            expected.clear();
            for (const auto &e : byKey)
                expected << e.second.title;
            QCOMPARE(viewTitles(f, Key::Category), expected);
        }
        }
    }
}

void TestRecordFile::openErrors()
{
    RecordFile missing(path("missing.zty"));
    QVERIFY(!missing.open());
    QCOMPARE(missing.error().code, Error::NotFound);
    QCOMPARE(missing.error().text, QStringLiteral("File Not Found"));
    QVERIFY(!missing.isOpen());

    RecordFile f(newCatalogue({"x"}));
    QVERIFY(f.open());
    // Opening an object twice fails without harming what the first open set up, as the fetch below
    // shows.
    QVERIFY(!f.open());
    QCOMPARE(f.error().code, Error::AlreadyOpen);
    QCOMPARE(f.error().text, QStringLiteral("File Already Open"));
    QVERIFY(f.isOpen());
    AssetRecord r;
    QVERIFY(f.fetch(1, r)); // still usable
    QVERIFY(!f.fetch(99, r));
    QCOMPARE(f.error().code, Error::NoRecord);
    QVERIFY(f.close());

    QVERIFY(!f.fetch(1, r));
    QCOMPARE(f.error().code, Error::NotOpen);
    QVERIFY(!f.setStart());
    // -1 tells a closed file from an open one with no records.
    QCOMPARE(f.records(), -1);

    RecordFile folder(m_dir->path());
    QVERIFY(!folder.open());
    QCOMPARE(folder.error().code, Error::SystemError);
    // For trouble with the file system, systemCode carries the errno value. For damaged files
    // other tests expect SQLite's own code in the same place.
    QCOMPARE(folder.error().systemCode, EISDIR);
}

void TestRecordFile::refusedBeforeReading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("systemCode");
    QTest::newRow("FIFO") << "pipe.zty" << Error::SystemError << EINVAL;
    QTest::newRow("device") << "/dev/zero" << Error::SystemError << EINVAL;
    // The suffix alone is enough for a refusal: the test puts a whole catalogue under each of
    // these names, so nothing in the content would give it away.
    QTest::newRow("side file of a new file") << "cat.zty.zt-new" << Error::NotCatalogue << 0;
    QTest::newRow("side file of a rebuild") << "cat.zty.zt-rebuild" << Error::NotCatalogue << 0;
}

void TestRecordFile::refusedBeforeReading()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(int, systemCode);
    const QString p = name.startsWith(QLatin1Char('/')) ? name : m_dir->filePath(name);
    // Made for every row, though only one opens it. Opening a pipe that nobody writes to would
    // block, so that the test ends at all is part of the check.
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.zty")).constData(), 0600), 0);
    // A whole catalogue under each side name: what a crash before the rename leaves.
    const QString whole = newCatalogue({"a"});
    QVERIFY(QFile::copy(whole, whole + QStringLiteral(".zt-new")));
    QVERIFY(QFile::copy(whole, whole + QStringLiteral(".zt-rebuild")));

    RecordFile f(p);
    // The same object is tried twice, so the first refusal must leave nothing open or locked.
    for (auto mode : {platform::OpenMode::Standard, platform::OpenMode::ReadOnly}) {
        QVERIFY(!f.open(mode));
        QCOMPARE(f.error().code, code);
        QCOMPARE(f.error().systemCode, systemCode);
    }
    QVERIFY(!f.buildKeys());
    QCOMPARE(f.error().code, code);
    QVERIFY(!f.isOpen());
    // Save As copies the bytes of what it is given, but never reads a FIFO or a device.
    if (code == Error::SystemError) {
        QVERIFY(!f.copyTo(path("copy.zty")));
        QCOMPARE(f.error().systemCode, systemCode);
        QVERIFY(!QFile::exists(path("copy.zty")));
    }
}

void TestRecordFile::createErrors()
{
    RecordFile nowhere(m_dir->filePath(QStringLiteral("no/such/folder/cat.zty")));
    QVERIFY(!nowhere.create());
    QCOMPARE(nowhere.error().code, Error::SystemError);
    QCOMPARE(nowhere.error().text, QStringLiteral("File System Error"));
    QCOMPARE(nowhere.error().systemCode, ENOENT);
    QVERIFY(!nowhere.error().systemText.isEmpty());

    // Root may write anywhere, so the denied create runs as an ordinary user.
    const QString ro = m_dir->filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkdir(ro));
    // QTemporaryDir opens its folder to the owner only, so the ordinary user needs the right to
    // pass through it. ro gets no write right, and so no file can be made there.
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(ro).constData(), 0555) == 0);
    // The child answers with a number: 1 when the file was made, 2 for a wrong code, 3 for a wrong
    // text, 0 when all is as it should be.
    const int denied = testsupport::inUnprivilegedChild([&ro] {
        RecordFile file(ro + QStringLiteral("/cat.zty"));
        if (file.create())
            return 1;
        if (file.error().code != Error::AccessDenied)
            return 2;
        return file.error().text == QStringLiteral("Access Denied") ? 0 : 3;
    });
    ::chmod(QFile::encodeName(ro).constData(), 0755);
    // Compared only after the rights are given back, because a failing QCOMPARE returns at once
    // and would skip the chmod.
    QCOMPARE(denied, 0);
    QVERIFY(!QFile::exists(ro + QStringLiteral("/cat.zty")));
}

void TestRecordFile::foreignFileIsRefusedUntouched_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("random bytes") << QByteArray("random");
    QTest::newRow("empty file") << QByteArray("empty");
    QTest::newRow("text file") << QByteArray("text");
    QTest::newRow("other program's database") << QByteArray("sqlite");
    QTest::newRow("other program's database, hot journal") << QByteArray("hot");
    QTest::newRow("other application id") << QByteArray("appid");
    QTest::newRow("newer format") << QByteArray("newer");
    QTest::newRow("asset table changed") << QByteArray("columns");
}

void TestRecordFile::foreignFileIsRefusedUntouched()
{
    QFETCH(QByteArray, kind);
    const QString p = path("foreign.zty");
    if (kind == "random" || kind == "empty" || kind == "text") {
        QByteArray bytes;
        if (kind == "random") {
            QRandomGenerator g(7);
            for (int i = 0; i < 8192; ++i)
                bytes.append(char(g.bounded(256)));
        } else if (kind == "text") {
            bytes = "Title,Category\r\nLaptop,Computers\r\n";
        }
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    } else if (kind == "sqlite") {
        // The table has the right name but other columns, so the name alone must not pass for a
        // catalogue.
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(p).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db,
                              "CREATE TABLE asset (pos INTEGER PRIMARY KEY, title TEXT);"
                              "INSERT INTO asset (title) VALUES ('theirs')",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
    } else if (kind == "hot") {
        // Its writer died inside a transaction that had reached the file: whoever reads it
        // through SQLite next plays the journal back.
        QVERIFY(QFile(p).open(QIODevice::WriteOnly));
        // sqlExec does not create files, hence the empty one made just before; SQLite takes 0
        // bytes for a new database. The 2000 rows are the committed state that the journal leads
        // back to.
        QVERIFY(sqlExec(p, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 2000) INSERT INTO notes (body) SELECT 'note ' || i FROM n"));
        QProcess writer;
        writer.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"foreign", p});
        QByteArray out;
        // The word can arrive in pieces, so the output is gathered until it is complete. If the
        // helper ends or says nothing for a minute, what it did print becomes the failure message.
        while (!out.contains("pending")) {
            QVERIFY2(writer.waitForReadyRead(60000), out.constData());
            out += writer.readAll();
        }
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(10000));
        QVERIFY(QFileInfo(p + QStringLiteral("-journal")).size() > 0);
        // The setup is what it claims: a copy of the pair rolls back to the committed rows.
        QVERIFY(QFile::copy(p, path("probe.db")));
        QVERIFY(QFile::copy(p + QStringLiteral("-journal"), path("probe.db-journal")));
        // Opens for writing, which the playback needs. sqlValue reads only and can look
        // afterwards.
        QVERIFY(sqlExec(path("probe.db"), "SELECT count(*) FROM notes"));
        QCOMPARE(sqlValue(path("probe.db"), "SELECT count(*) FROM notes").toInt(), 2000);
        QVERIFY(!QFile::exists(path("probe.db-journal")));
    } else {
        QCOMPARE(newCatalogue({"one"}, "foreign.zty"), p);
        // Each kind makes a single change to a good catalogue, so a refusal can come from that
        // change alone.
        const char *sql = kind == "appid"   ? "PRAGMA application_id = 1"
                          : kind == "newer" ? "PRAGMA user_version = 2"
                                            : "ALTER TABLE asset ADD COLUMN extra TEXT";
        QVERIFY(sqlExec(p, sql));
    }
    const QString journal = p + QStringLiteral("-journal");
    // Taken after the setup and before the first open. The kinds without a journal get the marker
    // text of fileBytes both times.
    const QByteArray before = fileBytes(p);
    const QByteArray journalBefore = fileBytes(journal);

    RecordFile f(p);
    QVERIFY(!f.open());
    QCOMPARE(f.error().code, Error::NotCatalogue);
    QCOMPARE(f.error().text, QStringLiteral("Invalid Record Declaration"));
    QVERIFY(!f.isOpen());
    QVERIFY(!f.open(platform::OpenMode::ReadOnly));
    QCOMPARE(f.error().code, Error::NotCatalogue);
    // A rebuild has to refuse as well, since it would otherwise rewrite a database that belongs to
    // something else.
    QVERIFY(!f.buildKeys());
    QCOMPARE(f.error().code, Error::NotCatalogue);
    QCOMPARE(fileBytes(p), before);
    QCOMPARE(fileBytes(journal), journalBefore);
    // Copying takes the bytes as they are, without reading them through SQLite.
    QVERIFY(f.copyTo(path("copy.zty")));
    QCOMPARE(fileBytes(path("copy.zty")), before);
    QCOMPARE(fileBytes(p), before);
    QCOMPARE(fileBytes(journal), journalBefore);

    // Its lock is given back: a catalogue created in its place opens.
    QVERIFY(f.create());
    QVERIFY(f.open());
}

void TestRecordFile::secondProcessIsLockedOut()
{
    const QString p = newCatalogue({"shared"});
    QProcess holder;
    // The helper opens the file, says "open" and keeps it until it is told to quit. Waiting for
    // that word makes sure the lock is held before f tries.
    holder.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"hold", p});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("open"));

    RecordFile f(p);
    QVERIFY(!f.open());
    QCOMPARE(f.error().code, Error::Locked);
    QCOMPARE(f.error().text, QStringLiteral("File Is Already Locked"));
    QVERIFY(!f.isOpen());
    QVERIFY(!f.create()); // and it is not replaced under the holder's feet
    QCOMPARE(f.error().code, Error::Locked);
    QVERIFY(!f.buildKeys());
    QCOMPARE(f.error().code, Error::Locked);

    // Readers are welcome meanwhile.
    RecordFile reader(p);
    // A reader gets in although the helper holds the file for writing.
    QVERIFY(reader.open(platform::OpenMode::ReadOnly));
    QCOMPARE(titles(reader), QStringList({"shared"}));
    AssetRecord r = asset("nope");
    QVERIFY(!reader.add(r));
    // The code is that of a file opened for reading only, not the one for a file held by somebody
    // else.
    QCOMPARE(reader.error().code, Error::AccessDenied);
    QCOMPARE(sqlValue(p, "SELECT title FROM asset").toString(), QStringLiteral("shared"));

    // The holder quits while we wait for the lock.
    holder.write("quit\n");
    QVERIFY(holder.waitForBytesWritten(10000));
    // Without this, open() could come too early: the helper has been sent its word but may still
    // hold the lock. With the option set, open() waits for it.
    QVERIFY(f.sendOption(QStringLiteral("Recover=10")));
    QVERIFY(f.open());
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 0);
    QCOMPARE(titles(f), QStringList({"shared"}));

    // Now the roles are swapped.
    QProcess second;
    // f has the file now, so the helper has to fail. It prints its error and ends by itself, with
    // no word to quit.
    second.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"hold", p});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.readAll().trimmed(), QByteArray("error 32"));
}

void TestRecordFile::lockDiesWithItsProcess()
{
    const QString p = newCatalogue({"x"});
    QProcess holder;
    holder.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"hold", p});
    QVERIFY(holder.waitForReadyRead(10000));
    // A killed process cleans up nothing. The lock must therefore be one the system takes back,
    // and not a mark left on disk.
    holder.kill();
    // Until the process is really gone its lock may still stand.
    QVERIFY(holder.waitForFinished(10000));
    RecordFile f(p);
    QVERIFY(f.open());
}

void TestRecordFile::sameProcessSharesTheFile()
{
    const QString p = newCatalogue({"x"});
    RecordFile main(p);
    QVERIFY(main.open());
    // The lock keeps other processes out, but a second object in this process may open the same
    // file.
    RecordFile exporter(p);
    QVERIFY(exporter.open());
    QCOMPARE(titles(exporter), QStringList({"x"}));
    // One writer at a time: the second transaction does not get the file while the first runs.
    QVERIFY(main.begin());
    // Opening together does not mean writing together: begin() fails here and works once main has
    // committed.
    QVERIFY(!exporter.begin(0));
    QCOMPARE(exporter.error().code, Error::Locked);
    QVERIFY(main.commit());
    QVERIFY(exporter.begin(0));
    QVERIFY(exporter.rollback());
    // With POSIX record locks, closing one descriptor of a file drops all the locks its process
    // has on that file. This close is the moment at which main could lose its lock, which the
    // helper then tries.
    QVERIFY(exporter.close());
    // The lock stays with the file that is still open.
    QProcess other;
    other.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"hold", p});
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.readAll().trimmed(), QByteArray("error 32"));
    QVERIFY(main.close());
}

void TestRecordFile::damagedKeysAreReportedAndRebuilt_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<int>("count");
    QTest::newRow("index pages overwritten")
        << QByteArray("pages") << QByteArray("locationkey") << 300;
    // Thousands of entries: the root is an interior page above the leaves.
    QTest::newRow("root of a deep index overwritten")
        << QByteArray("pages") << QByteArray("titlekeykey") << 3000;
    QTest::newRow("key that leaves nothing out overwritten")
        << QByteArray("pages") << QByteArray("createdkey") << 300;
    QTest::newRow("index dropped") << QByteArray("dropped") << QByteArray() << 300;
    QTest::newRow("index defined otherwise") << QByteArray("redefined") << QByteArray() << 300;
    QTest::newRow("index that is no key") << QByteArray("extra") << QByteArray() << 300;
}

void TestRecordFile::damagedKeysAreReportedAndRebuilt()
{
    QFETCH(QByteArray, damage);
    QFETCH(QByteArray, index);
    QFETCH(int, count);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("asset %1").arg(i, 4, 10, QLatin1Char('0'));
    const QString p = newCatalogue(names);
    if (damage == "pages") {
        // Pages count from 1, so page n starts at (n - 1) * pageSize: with pages of 4096 bytes,
        // page 5 starts at 16384.
        const qint64 pageSize = sqlValue(p, "PRAGMA page_size").toLongLong();
        const QByteArray rootOf = "SELECT rootpage FROM sqlite_schema WHERE name = '" + index + "'";
        const qint64 root = sqlValue(p, rootOf.constData()).toLongLong();
        // 0 would mean that there is no such index, and page 1 holds the file header and the
        // schema, which must stay whole here.
        QVERIFY(root > 1);
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek((root - 1) * pageSize));
        // Fills the index's root page and touches no other, so the records can still be read.
        f.write(QByteArray(int(pageSize), '\xA5'));
    } else if (damage == "dropped") {
        QVERIFY(sqlExec(p, "DROP INDEX titlekeykey"));
    } else if (damage == "redefined") {
        // The name is right but the column is not, so comparing names would find nothing.
        QVERIFY(sqlExec(p, "DROP INDEX titlekeykey; CREATE INDEX titlekeykey ON asset (title)"));
    } else {
        // Would refuse every second record of a name; the name is one no SQL may be made of.
        QVERIFY(sqlExec(p, "CREATE UNIQUE INDEX \"x\"\"; DROP TABLE asset; --\" ON asset (title)"));
    }

    RecordFile f(p);
    QVERIFY(!f.open());
    QCOMPARE(f.error().code, Error::KeysDamaged);
    QCOMPARE(f.error().text, QStringLiteral("Key File Must Be Rebuilt"));
    QVERIFY(!f.isOpen());

    // Works on the closed file, from the records alone, and leaves it closed.
    QVERIFY(f.buildKeys());
    QVERIFY(!f.isOpen());
    QCOMPARE(sqlValue(p, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    // An exact count: a dropped key is there again, and the index that is no key is gone.
    QCOMPARE(sqlValue(p, "SELECT count(*) FROM sqlite_schema WHERE type = 'index'").toInt(), 22);
    QVERIFY(f.open());
    QCOMPARE(titles(f), names);
    // Walking by title uses the index that several rows damaged, so it shows that the new one is
    // complete and in order.
    QCOMPARE(viewTitles(f, Key::Title), names);
    AssetRecord r = asset("after");
    QVERIFY(f.add(r));
    // The records had the positions 1 to count, so a new one has to lie above them.
    QVERIFY(f.position() > count); // the position counter survived the rebuild
    AssetRecord same = asset("after");
    QVERIFY(f.add(same)); // keys allow duplicates
}

void TestRecordFile::failedRebuildLeavesTheFileAsItWas()
{
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("asset %1").arg(i);
    const QString p = newCatalogue(names);
    const qint64 pageSize = sqlValue(p, "PRAGMA page_size").toLongLong();
    // Looks up the root page of the record table and not that of an index: with it gone there is
    // nothing to rebuild the keys from.
    const qint64 root =
        sqlValue(p, "SELECT rootpage FROM sqlite_schema WHERE name = 'asset'").toLongLong();
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek((root - 1) * pageSize));
        f.write(QByteArray(int(pageSize), '\x5A'));
    }
    const QByteArray before = fileBytes(p);
    RecordFile f(p);
    QVERIFY(!f.buildKeys()); // the records themselves cannot be read
    QCOMPARE(f.error().code, Error::SystemError);
    QCOMPARE(f.error().systemText, QStringLiteral("database disk image is malformed"));
    QVERIFY(!f.isOpen());
    // Every byte is as before, and the half-made copy beside the file is gone too.
    QCOMPARE(fileBytes(p), before);
    QVERIFY(!QFile::exists(p + QStringLiteral(".zt-rebuild")));
}

// Damage SQLite can see is found at the open, by a reader as by a writer, and nothing is
// written into the file. Damage to an index alone is the rebuild's (46), and the rebuild keeps
// every record; damage to the records is the engine's own "malformed".
void TestRecordFile::damagedPagesAreRefusedUntouched_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<int>("code");
    // Each word is both the name of the row and the kind of damage asked of damageCatalogue.
    for (const char *how : {"table", "cells", "copied", "index over table", "truncated"})
        QTest::newRow(how) << QByteArray(how) << Error::SystemError;
    QTest::newRow("index") << QByteArray("index") << Error::KeysDamaged;
}

void TestRecordFile::damagedPagesAreRefusedUntouched()
{
    QFETCH(QByteArray, damage);
    QFETCH(int, code);
    const QStringList names = numberedAssets(400);
    const QString p = newCatalogue(names);
    QVERIFY(testsupport::damageCatalogue(p, damage));
    const QByteArray before = fileBytes(p);
    // Reading must be refused as strictly as writing, with the same code. The object is new for
    // each mode.
    for (const platform::OpenMode mode :
         {platform::OpenMode::Standard, platform::OpenMode::ReadOnly}) {
        RecordFile f(p);
        QVERIFY(!f.open(mode));
        QCOMPARE(f.error().code, code);
        if (code == Error::SystemError) {
            QCOMPARE(f.error().systemCode, SQLITE_CORRUPT);
            QCOMPARE(f.error().systemText, QStringLiteral("database disk image is malformed"));
        }
        QVERIFY(!f.isOpen());
        QCOMPARE(fileBytes(p), before);
        // No journal means that no write was even begun.
        QVERIFY(!QFile::exists(p + QStringLiteral("-journal")));
    }
    // Where the records themselves are damaged there is nothing to rebuild, and the test ends
    // here.
    if (code != Error::KeysDamaged)
        return;
    RecordFile f(p);
    QVERIFY(f.buildKeys());
    QCOMPARE(sqlValue(p, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    QVERIFY(f.open());
    QCOMPARE(titles(f), names);
    QCOMPARE(viewTitles(f, Key::Title), names);
}

void TestRecordFile::damageFoundBesideStopsEveryWrite_data()
{
    // Borrows the rows of the other test, so both run over the same kinds of damage.
    damagedPagesAreRefusedUntouched_data();
}

// With the page check beside the first walk, the open may succeed on a damaged file; what the
// check found then stops every write and every key walk, and nothing reaches the file.
void TestRecordFile::damageFoundBesideStopsEveryWrite()
{
    QFETCH(QByteArray, damage);
    QFETCH(int, code);
    const QStringList names = numberedAssets(400);
    const QString p = newCatalogue(names);
    QVERIFY(testsupport::damageCatalogue(p, damage));
    const QByteArray before = fileBytes(p);
    RecordFile f(p);
    if (!f.open(platform::OpenMode::Standard, platform::PageCheck::Beside)) {
        QCOMPARE(f.error().code, code); // met before the check: a truncated file's size
    } else {
        QVERIFY(f.begin()); // the write lock only
        AssetRecord r = asset("never written");
        // Twice, because the finding has to last: if it were reported once and then forgotten, the
        // second add would write into a damaged file.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QVERIFY(!f.add(r));
            QCOMPARE(f.error().code, code);
        }
        QVERIFY(!f.purge({2, 3}));
        QCOMPARE(f.error().code, code);
        QVERIFY(!f.pagesSound());
        QCOMPARE(f.error().code, code);
        if (code == Error::SystemError)
            QCOMPARE(f.error().systemText, QStringLiteral("database disk image is malformed"));
        // A walk by key is refused at its start, so no list in a wrong order can come out of it.
        RecordFile::View view(f, Key::Title);
        QVERIFY(!view.open());
        QCOMPARE(f.error().code, code);
        QVERIFY(f.close());
    }
    // Compared after the close, so that anything a close might still write is seen as well.
    QCOMPARE(fileBytes(p), before);
    QVERIFY(!QFile::exists(p + QStringLiteral("-journal")));
    QVERIFY(!f.open()); // and the next open still refuses it
    QCOMPARE(f.error().code, code);

    // A file in WAL mode would be written by the open itself: it is checked before.
    if (damage != "table")
        return;
    const QString wal = newCatalogue(names, "wal.zty");
    QVERIFY(sqlExec(wal, "PRAGMA journal_mode = WAL"));
    // The damage comes after the switch to WAL, which has to write into a sound file.
    QVERIFY(testsupport::damageCatalogue(wal, damage));
    const QByteArray walBefore = fileBytes(wal);
    RecordFile w(wal);
    QVERIFY(!w.open(platform::OpenMode::Standard, platform::PageCheck::Beside));
    QCOMPARE(w.error().code, code);
    QCOMPARE(fileBytes(wal), walBefore);
}

// A sound file reads and writes as usual while its pages are checked beside; a close during
// the check stops it and changes nothing.
void TestRecordFile::pagesCheckedBesideLetTheFileBeRead()
{
    const QStringList names = numberedAssets(400);
    const QString p = newCatalogue(names);
    RecordFile f(p);
    QVERIFY(f.open(platform::OpenMode::Standard, platform::PageCheck::Beside));
    QVERIFY(f.begin());
    // Reads all records without waiting for the result of the check.
    QCOMPARE(titles(f), names);
    QVERIFY(f.pagesSound());
    QCOMPARE(f.error().code, Error::NoRecord); // the walk's end, as it was
    AssetRecord r = asset("added");
    QVERIFY(f.add(r));
    QVERIFY(f.commit());
    // "added" sorts before "asset 0000", since d comes before s.
    QCOMPARE(viewTitles(f, Key::Title), QStringList{"added"} + names);
    QVERIFY(f.close());

    QVERIFY(sqlExec(p, "UPDATE asset SET title = 'changed' WHERE pos = 2")); // checked anew
    const QByteArray before = fileBytes(p);
    // Closed at once, when the check may still be running; the comparison shows that neither of
    // them wrote anything.
    QVERIFY(f.open(platform::OpenMode::Standard, platform::PageCheck::Beside));
    QVERIFY(f.close());
    QCOMPARE(fileBytes(p), before);
    QVERIFY(f.open(platform::OpenMode::Standard, platform::PageCheck::Beside));
    QVERIFY(f.pagesSound());
    // 400 names and "added" make 401; the change made through SQL added no record.
    QCOMPARE(f.records(), qint64(names.size() + 1));
}

// What a check found is remembered by the file's state: a file damaged after a sound open is
// refused at its next one.
void TestRecordFile::damageIsLookedForAgainWhenTheFileChanges()
{
    QStringList names;
    for (int i = 0; i < 400; ++i)
        names << QStringLiteral("asset %1").arg(i);
    const QString p = newCatalogue(names);
    RecordFile f(p);
    QVERIFY(f.open());
    AssetRecord r = asset("written here");
    // A write of our own changes the state of the file too, and the next open has to find it
    // sound.
    QVERIFY(f.add(r));
    QVERIFY(f.close());
    // The good result of this open is what the damage below has to overrule.
    QVERIFY(f.open(platform::OpenMode::ReadOnly));
    QVERIFY(f.close());
    QVERIFY(testsupport::damageCatalogue(p, "table"));
    QVERIFY(!f.open());
    QCOMPARE(f.error().systemText, QStringLiteral("database disk image is malformed"));
}

// A reader of a snapshot reads one state of the file, whatever is saved meanwhile, and holds
// no lock on the file while it reads: a save in the middle of its walk succeeds.
void TestRecordFile::snapshotReaderNeverHoldsBackASave()
{
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("asset %1").arg(i, 3, 10, QLatin1Char('0'));
    const QString p = newCatalogue(names);
    RecordFile reader(p);
    QVERIFY(reader.open(platform::OpenMode::Snapshot));
    RecordFile::View view(reader, Key::Title);
    QVERIFY(view.open());
    QStringList seen;
    AssetRecord r;
    // Stops after ten of 300 records, so the save falls into the middle of the walk.
    for (int i = 0; i < 10 && view.next(r); ++i)
        seen << catalogue::rtrim(r.title);

    sqlite3 *other = nullptr; // a writer of another connection, as a second process would be
    QCOMPARE(sqlite3_open(QFile::encodeName(p).constData(), &other), SQLITE_OK);
    // Gives the writer up to a second to get its lock; if the reader held one for longer, the save
    // would fail and the test with it.
    sqlite3_busy_timeout(other, 1000);
    // The new title sorts between "asset 150" and "asset 151", in the part still to be read, so a
    // walk over the live file would show it.
    QCOMPARE(sqlite3_exec(other,
                          "BEGIN IMMEDIATE; UPDATE asset SET deleted = 1 WHERE title = 'asset 150';"
                          "INSERT INTO asset (title) VALUES ('asset 150 saved'); COMMIT",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(other);

    while (view.next(r))
        seen << catalogue::rtrim(r.title);
    // The end of the view is lasting: asking once more gives nothing either.
    QCOMPARE(view.next(r), false);
    QCOMPARE(seen, names); // the file as it was when the reader opened it
    AssetRecord added = asset("written by the reader");
    QVERIFY(!reader.add(added));
    QCOMPARE(reader.error().code, Error::AccessDenied);
}

// A commit that cannot get the file from a reader rolls back at once: no transaction, journal
// or lock stays, so readers that come later read, and the next save goes through.
void TestRecordFile::failedCommitLeavesNoLockBehind()
{
    const QString p = newCatalogue({"one", "two"});
    RecordFile f(p);
    QVERIFY(f.open());
    sqlite3 *reader = nullptr;
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(p).constData(), &reader, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    // The explicit BEGIN matters: the shared lock taken by the SELECT then stays until COMMIT,
    // where a single SELECT would give it back as soon as it was done.
    QCOMPARE(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM asset", nullptr, nullptr, nullptr),
             SQLITE_OK);
    QVERIFY(f.begin(1));
    AssetRecord r = asset("three");
    QVERIFY(f.add(r));
    QVERIFY(!f.commit());
    QCOMPARE(f.error().code, Error::Locked);
    QVERIFY(!f.inTransaction());
    // A journal left behind would look like that of a crashed writer to the next one that opens
    // the file.
    QVERIFY(!QFile::exists(p + QStringLiteral("-journal")));
    // A second connection reads at once, while the first reader is still in its transaction.
    QCOMPARE(sqlValue(p, "SELECT count(*) FROM asset").toInt(), 2);
    QVERIFY(f.rollback()); // what a caller does after a failed commit does no harm
    QCOMPARE(sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(reader);

    QCOMPARE(sqlValue(p, "SELECT count(*) FROM asset").toInt(), 2); // one, two
    // The reader is gone, and the same object saves the same record without being opened again.
    QVERIFY(f.begin(1));
    QVERIFY(f.add(r));
    QVERIFY(f.commit());
    QCOMPARE(sqlValue(p, "SELECT count(*) FROM asset").toInt(), 3);
}

void TestRecordFile::viewsFollowTheirKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");
    // Records below: "" header (all blank), then banana, Apple, cherry, apple pie, and a record
    // with no name but a location.
    QTest::newRow("name, no case, header left out")
        << int(Key::Title) << QStringList({"Apple", "apple pie", "banana", "cherry"});
    // Four records have no location, tie as blank and follow by title. "Hall" is last and has no
    // title; the header, blank in both, is not in this key.
    QTest::newRow("location, blank first")
        << int(Key::Location) << QStringList({"Apple", "apple pie", "banana", "cherry", ""});
    // Numbers are ordered with their sign: -5, 0, 0, 300, the two zeros by title. Records with
    // neither a value nor a title are left out.
    QTest::newRow("value, money order")
        << int(Key::Value) << QStringList({"cherry", "Apple", "apple pie", "banana"});
    // The header has no date and comes first. The others share one date and stay in the order in
    // which they were added.
    QTest::newRow("created, not optional: header kept")
        << int(Key::Created) << QStringList({"", "banana", "Apple", "cherry", "apple pie", ""});
    QTest::newRow("dynamic key: storage order")
        << int(Key::NeverBuilt) << QStringList({"", "banana", "Apple", "cherry", "apple pie", ""});
}

void TestRecordFile::viewsFollowTheirKey()
{
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    RecordFile f(newCatalogue());
    QVERIFY(f.open());
    // Added just as it was made, with nothing set, so it is blank in every optional key.
    AssetRecord header;
    QVERIFY(f.add(header));
    struct Row {
        const char *title;
        const char *location;
        qint64 value;
    };
    const Row rows[] = {{"banana", "", 300},
                        {"Apple", "", 0},
                        {"cherry", "", -5},
                        {"apple pie", "", 0},
                        {"", "Hall", 0}};
    for (const Row &row : rows) {
        AssetRecord r;
        r.title = QString::fromLatin1(row.title);
        r.location = QString::fromLatin1(row.location);
        r.value = row.value;
        r.createdDate = 80000;
        QVERIFY(f.add(r));
    }
    QCOMPARE(viewTitles(f, Key(key)), expected);
    // What a run's progress counts against: the records the walk reads.
    RecordFile::View view(f, Key(key));
    // Asked of a view that has not been opened. It counts the entries of the key and not the
    // records of the file: 4 by title, out of 6.
    QCOMPARE(view.records(), qint64(expected.size()));
}

void TestRecordFile::viewFilter()
{
    RecordFile f(newCatalogue());
    QVERIFY(f.open());
    const char *names[] = {"delta", "Alpha", "charlie", "Bravo"};
    int n = 0;
    for (const char *name : names) {
        AssetRecord r = asset(QString::fromLatin1(name), QStringLiteral("Cat"));
        // n runs from 0, so Alpha and Bravo, the second and the fourth, are marked as deleted.
        r.deleted = n++ % 2;
        QVERIFY(f.add(r));
    }
    const QString needle = QStringLiteral("L");
    // All four share one category, so the title decides the order of what the filter lets through.
    const QStringList live =
        viewTitles(f, Key::Category, [](const AssetRecord &r) { return r.deleted == 0; });
    QCOMPARE(live, QStringList({"charlie", "delta"}));
    // The needle is upper case and is looked for in r.upper(), so "delta" and "charlie" match too.
    // Only Bravo has no l.
    const QStringList withA = viewTitles(
        f, Key::Title, [&](const AssetRecord &r) { return r.upper().title.contains(needle); });
    QCOMPARE(withA, QStringList({"Alpha", "charlie", "delta"}));

    // The option is accepted and takes nothing out of the walk.
    QVERIFY(f.sendOption(QStringLiteral("QUICKSCAN=on")));
    QCOMPARE(viewTitles(f, Key::Title).size(), 4);
    QVERIFY(f.sendOption(QStringLiteral("QUICKSCAN=off")));

    // A view restarts and outlives a close of its file without harm.
    RecordFile::View view(f, Key::Title);
    QVERIFY(view.open());
    AssetRecord r;
    QVERIFY(view.next(r));
    QCOMPARE(r.title, QStringLiteral("Alpha"));
    // A view moves the current record of its file, so a put or remove after view.next() would act
    // on the record just read.
    QCOMPARE(f.position(), view.position());
    QVERIFY(view.setStart());
    QVERIFY(view.next(r));
    QCOMPARE(r.title, QStringLiteral("Alpha"));
    QVERIFY(f.close());
    QVERIFY(!view.next(r));
    QCOMPARE(f.error().code, Error::NotOpen); // a view's outcome is its file's
}

// Case is folded beyond ASCII too; otherwise the order is that of the character codes.
// A list load widens stored ASCII sixteen bytes at a time: every length around those blocks,
// other characters at every place in and after them, widths that cut a character's bytes,
// bytes that are no UTF-8, into one reused text, must read as plain decoding and cutting do.
void TestRecordFile::storedTextsDecodeAsThePlainDecoderDoes()
{
    // Characters of two, three and four bytes, a byte that UTF-8 does not use, a three-byte
    // character without its last byte, and 0x7F, the last of the ASCII codes, which must not be
    // taken for the start of a longer one.
    const QList<QByteArray> others = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                                      "\xFF",     "\xE2\x82",     "\x7F"};
    QString text; // kept from one case to the next, as the load keeps it
    int cases = 0;
    for (int length = 0; length <= 40; ++length) {
        QByteArray ascii(length, 'x');
        // Runs through the codes from 'A' (65) to 'z' (65 + 57 = 122) in steps of 7, so neighbours
        // differ and a block put in the wrong place shows.
        for (int i = 0; i < length; ++i)
            ascii[i] = char('A' + (i * 7) % 58);
        QList<QByteArray> stored = {ascii};
        // The odd bytes are put in at 0, 5, 10 and so on up to the end of the text, which places
        // them before, within and behind a block of sixteen.
        for (const QByteArray &other : others)
            for (int at = 0; at <= length; at += 5)
                stored << ascii.left(at) + other + ascii.mid(at);
        for (const QByteArray &bytes : std::as_const(stored))
            for (int width : {1, 3, 15, 16, 17, 33, 80}) {
                // A character takes at most four bytes in UTF-8, so 4 * width bytes are enough for
                // width characters. This cut can split a character, and decodeText has to treat
                // the rest of it just as fromUtf8 does.
                QString plain = QString::fromUtf8(bytes.left(4 * width));
                if (plain.size() > width)
                    plain = catalogue::leftChars(plain, width);
                RecordFile::decodeText(bytes, width, text);
                QCOMPARE(text, plain);
                ++cases;
            }
    }
    // Makes sure that the loops really ran: 1175 texts at 7 widths are 8225 cases.
    QVERIFY(cases > 5000);
}

void TestRecordFile::noCaseKeysFoldEveryLetter()
{
    RecordFile f(newCatalogue());
    QVERIFY(f.open());
    const QStringList stored = {"zeta",  "Émile",   "apple", "ωb",  "éclair",
                                "Eagle", "ÉCLAIRS", "Ωa",    "gone"};
    qint64 gonePos = 0;
    for (const QString &t : stored) {
        // Title and category are the same, so one expected list serves both keys.
        AssetRecord r = asset(t, t);
        QVERIFY(f.add(r));
        // Overwritten each time round; "gone" is the last of the list, so its position is the one
        // that stays.
        gonePos = f.position();
    }
    // Folded letters are compared by their codes: ASCII first, then é (U+00E9), then ω (U+03C9).
    // "éclair" is the beginning of "ÉCLAIRS" and so comes before it.
    const QStringList expected = {"apple",   "Eagle", "gone", "zeta", "éclair",
                                  "ÉCLAIRS", "Émile", "Ωa",   "ωb"};
    QCOMPARE(viewTitles(f, Key::Title), expected);
    QCOMPARE(viewTitles(f, Key::Category), expected);

    // A record removed during the walk is not met any more.
    RecordFile::View view(f, Key::Title);
    QVERIFY(view.open());
    AssetRecord r;
    // The view now stands on "apple" while "gone" is still ahead, third in the order. Fetching and
    // removing through f must not disturb the view's place.
    QVERIFY(view.next(r));
    QVERIFY(f.fetch(gonePos, r));
    QVERIFY(f.remove());
    QStringList rest;
    while (view.next(r))
        rest << r.title;
    QCOMPARE(f.error().code, Error::NoRecord);
    // mid(1) drops "apple", which was read before the removal, and the pattern drops "gone".
    QCOMPARE(rest, expected.mid(1).filter(QRegularExpression("^(?!gone$)")));
}

void TestRecordFile::purgeRemovesThePositionsGiven()
{
    QStringList names;
    for (int i = 0; i < 600; ++i)
        names << QStringLiteral("asset %1").arg(i, 3, 10, QLatin1Char('0'));
    RecordFile f(newCatalogue(names));
    QVERIFY(f.open());
    std::vector<qint64> gone;
    // Position 1 is asset 000, so the even positions are the 300 names with odd numbers.
    for (qint64 pos = 2; pos <= 600; pos += 2)
        gone.push_back(pos);
    gone.push_back(9999); // no such record: passed over
    QList<qsizetype> told;
    QVERIFY(f.begin());
    QVERIFY(f.purge(gone, [&told](qsizetype done) { told << done; }));
    QVERIFY(f.commit());
    // Progress starts with 0 and ends with all 301 positions given, the one without a record
    // included. Three calls or more mean that it was also told in between.
    QCOMPARE(told.first(), qsizetype(0));
    QCOMPARE(told.last(), qsizetype(gone.size()));
    QVERIFY(told.size() >= 3);
    QCOMPARE(f.records(), 300);
    QStringList left;
    for (int i = 0; i < 600; i += 2)
        left << names[i];
    QCOMPARE(titles(f), left);
    QCOMPARE(viewTitles(f, Key::Title), left); // the keys followed
    // Opening looks at the file anew, so a purge that left it damaged would be refused here.
    QVERIFY(f.close());
    QVERIFY(f.open());
}

// The purge picks its own order of deletion: positions given in any order, twice, or with no
// record behind them leave the same file, its keys in step with the table.
void TestRecordFile::purgeInAnyOrderKeepsEveryKey()
{
    const QStringList names{"header", "delta", "Alpha", "charlie", "alpha", "Écho",
                            "bravo",  "ALPHA", "écho",  "Bravo",   "zulu",  "Delta"};
    RecordFile f(newCatalogue(names));
    QVERIFY(f.open());
    // Storage positions 2.. are the names after the header; every second one goes.
    std::vector<qint64> gone{12, 4, 99, 6, 10, 8, 4, 2};
    AssetRecord r;
    QVERIFY(f.fetch(6, r)); // the current record goes too
    QVERIFY(f.begin());
    QVERIFY(f.purge(gone));
    QVERIFY(f.commit());
    // r was fetched from position 6, which is gone, so put has no record to rewrite and must not
    // bring it back.
    QCOMPARE(f.put(r), false);
    QCOMPARE(f.error().code, Error::NoRecord);
    QStringList left{"header"};
    // The name at index i has position i + 1, so the even indexes are the odd positions, which
    // stay.
    for (qsizetype i = 2; i < names.size(); i += 2)
        left << names[i];
    QCOMPARE(titles(f), left);
    QStringList byName = left;
    // Without case, "Alpha" and "alpha" are equal. The plain comparison then puts the capital
    // first, which is also their order in storage.
    std::sort(byName.begin(), byName.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    QCOMPARE(viewTitles(f, Key::Title), byName);
    // The supplier is the title behind fixed words, so the same list fits this key.
    QCOMPARE(viewTitles(f, Key::Supplier), byName);
    QVERIFY(f.close());
    QCOMPARE(sqlValue(f.name(), "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

void TestRecordFile::appendThenBuildKeys()
{
    const QString p = path();
    RecordFile f(p);
    QVERIFY(f.create());
    QVERIFY(f.open());
    QVERIFY(f.stream());
    QStringList expected;
    for (int i = 0; i < 500; ++i) {
        // Titles are stored from "item 499" down to "item 000", the reverse of their order, so a
        // key that merely followed storage would fail.
        AssetRecord r = asset(QStringLiteral("item %1").arg(499 - i, 3, 10, QLatin1Char('0')));
        QVERIFY(f.append(r));
        expected.prepend(r.title);
    }
    // sqlValue has a connection of its own and sees committed records only.
    QCOMPARE(sqlValue(p, "SELECT count(*) FROM asset").toInt(), 0); // one batch, not yet written
    QVERIFY(f.flush());
    QCOMPARE(sqlValue(p, "SELECT count(*) FROM asset").toInt(), 500);
    // Called on an open file, the rebuild leaves it open, as the lines below need. Further down it
    // is called on a closed one, which has to be opened afterwards.
    QVERIFY(f.buildKeys());
    QCOMPARE(f.records(), 500);
    QCOMPARE(viewTitles(f, Key::Title), expected);
    QVERIFY(f.close());
    QVERIFY(f.open()); // every key is there again

    // Appends whose keys were never built leave a file that asks for the rebuild.
    AssetRecord r = asset("late");
    // Here the file is closed without a rebuild: the record is stored but its keys are not, and
    // the next open has to notice.
    QVERIFY(f.append(r));
    QVERIFY(f.close());
    QVERIFY(!f.open());
    QCOMPARE(f.error().code, Error::KeysDamaged);
    QVERIFY(f.buildKeys());
    QVERIFY(f.open());
    // The late record survived: 500 and 1.
    QCOMPARE(f.records(), 501);
}

void TestRecordFile::copyIsByteForByte()
{
    const QString p = newCatalogue({"a", "b"});
    const QString target = path("copy.zty");
    // Leaves an empty file at the target, so the copy has to replace something.
    QVERIFY(QFile(target).open(QIODevice::WriteOnly)); // replaced
    RecordFile f(p);
    QVERIFY(f.copyTo(target));
    QCOMPARE(fileBytes(target), fileBytes(p));
    RecordFile copy(target);
    QVERIFY(copy.open());
    QCOMPARE(titles(copy), QStringList({"a", "b"}));
    QVERIFY(copy.close());

    // Open is not closed: no copy from under this process's own connection.
    QVERIFY(f.open());
    QVERIFY(!f.copyTo(target));
    QCOMPARE(f.error().code, Error::AlreadyOpen);
    // An object that is closed itself is refused too, as long as another one in this process has
    // the file open.
    RecordFile other(p);
    QVERIFY(!other.copyTo(target));
    QCOMPARE(other.error().code, Error::AlreadyOpen);
    QVERIFY(f.close());

    // Another process holding the catalogue does not keep it from being copied.
    QProcess holder;
    holder.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"hold", p});
    QVERIFY(holder.waitForReadyRead(10000));
    // The holder only keeps the file open and writes nothing, so the two files can be compared
    // byte by byte.
    QVERIFY(f.copyTo(target));
    QCOMPARE(fileBytes(target), fileBytes(p));
    holder.write("quit\n");
    QVERIFY(holder.waitForBytesWritten(10000));
    QVERIFY(holder.waitForFinished(10000));

    RecordFile missing(path("missing.zty"));
    QVERIFY(!missing.copyTo(target));
    QCOMPARE(missing.error().code, Error::NotFound);
    QVERIFY(!f.copyTo(m_dir->filePath(QStringLiteral("no/folder/x.zty"))));
    QCOMPARE(f.error().code, Error::SystemError);
}

void TestRecordFile::leftSideFileIsRemovedFirst_data()
{
    QTest::addColumn<bool>("copying"); // Save As, else New
    QTest::addColumn<QByteArray>("left");
    // Both ways of making a new file meet each of the three leftovers, which makes six rows.
    for (const bool copying : {true, false})
        for (const char *left : {"partial", "link", "fifo"})
            QTest::addRow("%s, %s left", copying ? "Save As" : "New", left)
                << copying << QByteArray(left);
}

void TestRecordFile::leftSideFileIsRemovedFirst()
{
    QFETCH(bool, copying);
    QFETCH(QByteArray, left);
    const QString source = newCatalogue({"a", "b"});
    const QString target = path("target.zty");
    const QString side = target + QStringLiteral(".zt-new");
    // The link points here. Writing through the link instead of removing it first would destroy
    // this text, which the last line looks for.
    const QString victim = path("victim.txt");
    {
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("keep me");
    }
    if (left == "partial") {
        QFile f(side);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first 4096 bytes of a catalogue, as an interrupted copy could leave them.
        f.write(fileBytes(source).left(4096));
    } else if (left == "link") {
        QVERIFY(QFile::link(victim, side));
    } else {
        // Opening a pipe that nobody reads from would block, so it has to be removed and not
        // opened.
        QCOMPARE(::mkfifo(QFile::encodeName(side).constData(), 0600), 0);
    }

    RecordFile f(source);
    if (copying) {
        QVERIFY(f.copyTo(target));
        QCOMPARE(fileBytes(target), fileBytes(source));
    } else {
        f.setName(target);
        QVERIFY(f.create());
        QVERIFY(f.open());
        QCOMPARE(f.records(), 0);
        QVERIFY(f.close());
    }
    QVERIFY(!QFileInfo::exists(side));
    QCOMPARE(fileBytes(victim), QByteArray("keep me"));
}

void TestRecordFile::builtAsideShowsOnlyWhenInstalled()
{
    const QString p = path("built.zty");
    const QString side = p + QStringLiteral(".zt-new");
    RecordFile f(p);
    // Opens the new file under its side name; p itself does not exist until install().
    QVERIFY(f.createAside());
    QVERIFY(f.isOpen());
    AssetRecord r = asset("first");
    QVERIFY(f.add(r));
    QVERIFY(!QFile::exists(p));
    // Closed unfinished, it is gone.
    QVERIFY(f.close());
    QVERIFY(!QFile::exists(p));
    QVERIFY(!QFile::exists(side));

    // Installed, it replaces the older file.
    const QString older = newCatalogue({"older"}, "built.zty");
    QVERIFY(f.createAside());
    AssetRecord n = asset("newer");
    QVERIFY(f.add(n));
    // While the new file is being filled, anyone who opens the name still gets the older one.
    QCOMPARE(sqlValue(older, "SELECT title FROM asset").toString(), QStringLiteral("older"));
    QVERIFY(f.install());
    QVERIFY(!f.isOpen());
    QVERIFY(!QFile::exists(side));
    QVERIFY(f.open());
    QCOMPARE(titles(f), QStringList({"newer"}));

    // Not over a file that is open, before or once built: the new one goes, the open one stays.
    RecordFile other(p);
    QVERIFY(!other.createAside());
    QCOMPARE(other.error().code, Error::Locked);
    // f lets go so that the second build can start, and opens the file again below. This way the
    // refusal comes from install() and not from createAside().
    QVERIFY(f.close());
    QVERIFY(other.createAside());
    AssetRecord x = asset("never");
    QVERIFY(other.add(x));
    QVERIFY(f.open());
    QVERIFY(!other.install());
    QCOMPARE(other.error().code, Error::Locked);
    QVERIFY(!other.isOpen());
    QVERIFY(!QFile::exists(side));
    // f still reads its own records: the refused install has not replaced the file beneath it.
    QCOMPARE(titles(f), QStringList({"newer"}));
    QVERIFY(f.close());
}

void TestRecordFile::damagedRecordPageEndsTheWalkWithAnError()
{
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("asset %1").arg(i, 3, 10, QLatin1Char('0'));
    const QString p = newCatalogue(names);
    RecordFile f(p);
    QVERIFY(f.open());
    QVERIFY(testsupport::damageRecordPage(p)); // under the open file, after its check
    QVERIFY(f.setStart());
    AssetRecord r;
    int read = 0;
    while (f.next(r))
        ++read;
    // Some records are read before the damaged page is reached, and the walk stops there instead
    // of passing over it.
    QVERIFY(read > 0 && read < 300);
    // next() returns false at a normal end as well; only the code tells that records are missing.
    QCOMPARE(f.error().code, Error::SystemError);
    QCOMPARE(f.error().systemText, QStringLiteral("database disk image is malformed"));
}

void TestRecordFile::killedWriterLosesNoCommit_data()
{
    QTest::addColumn<int>("commits");
    QTest::newRow("after the first commit") << 1;
    QTest::newRow("after 6 commits") << 6;
    QTest::newRow("after 23 commits") << 23;
}

// The writer starts each transaction only when told to, so the file holds exactly the commits
// it reported, plus at most the one it was told to start just before the kill.
void TestRecordFile::killedWriterLosesNoCommit()
{
    QFETCH(int, commits);
    const QString p = newCatalogue({"header"});
    QProcess writer;
    writer.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"write", p, "1000"});
    QVERIFY(writer.waitForStarted());
    QList<QList<QByteArray>> reported;
    while (reported.size() < commits) {
        // Waits for a whole line, since output can arrive in pieces.
        while (!writer.canReadLine())
            QVERIFY2(writer.waitForReadyRead(20000), "writer stopped reporting");
        // A report has four fields: the word "commit", its number, the position of a record added
        // by it, and the position of the record that every commit rewrites.
        reported << writer.readLine().trimmed().split(' ');
        QCOMPARE(reported.last().value(0), QByteArray("commit"));
        // Reports are numbered from 1 without a gap, so the count of reports is also the number of
        // the last commit.
        QCOMPARE(reported.last().value(1).toInt(), int(reported.size()));
        writer.write("go\n"); // the last one starts the transaction the kill interrupts
        QVERIFY(writer.waitForBytesWritten(10000));
    }
    ::kill(pid_t(writer.processId()), SIGKILL);
    QVERIFY(writer.waitForFinished(10000));
    // Confirms that the helper was killed. One that had ended by itself would have left nothing to
    // roll back.
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    // A report of the started transaction may have made it out before the kill.
    for (const QByteArray &line : writer.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            reported << line.trimmed().split(' ');
    // Only one more transaction was allowed to start, so at most one more report can exist.
    QVERIFY(reported.size() <= commits + 1);

    RecordFile f(p);
    QVERIFY(f.open()); // rolls back the interrupted transaction
    QCOMPARE(sqlValue(p, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    AssetRecord r;
    // The title of this record carries the number of the last commit that reached the file.
    QVERIFY(f.fetch(reported.first().value(3).toLongLong(), r));
    const QString rewritten = r.title;
    const int printed = int(reported.size());
    // Every reported commit is there; one unreported may have committed before its report.
    const int committed =
        rewritten == QStringLiteral("rewritten %1").arg(printed) ? printed
        : printed == commits && rewritten == QStringLiteral("rewritten %1").arg(printed + 1)
            ? printed + 1
            : -1;
    // With 6 reports, "rewritten 6" means 6 commits and "rewritten 7" means 7, the last one
    // unreported. "rewritten 5" would be a lost commit and gives -1.
    QVERIFY2(committed > 0,
             qPrintable(rewritten + QStringLiteral(" after %1 reports").arg(printed)));
    // The header and four records for each commit: 25 after six of them.
    QCOMPARE(f.records(), 1 + 4 * committed);
    for (const QList<QByteArray> &line : reported) {
        QCOMPARE(line.value(0), QByteArray("commit"));
        const int n = line.value(1).toInt();
        if (n == 1)
            continue; // its record is the one rewritten by every later commit
        QVERIFY(f.fetch(line.value(2).toLongLong(), r));
        QCOMPARE(r.title, QStringLiteral("added %1").arg(n));
        // The letter depends on the number, 'd' for n = 3, so a text cut short or taken from
        // another commit would show.
        QCOMPARE(r.notes, QString(2500, QLatin1Char('a' + n % 26)));
    }
}

void TestRecordFile::killedInsideATransactionRollsBack()
{
    const QString p = newCatalogue({"header"});
    QProcess writer;
    writer.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"spill", p});
    QVERIFY(writer.waitForStarted());
    QByteArray out;
    // The helper says "pending" when its transaction is open and large enough to have been written
    // out in part.
    while (!out.contains("pending")) {
        QVERIFY2(writer.waitForReadyRead(60000), out.constData());
        out += writer.readAll();
    }
    // The transaction has already written into the file, with its journal beside it.
    QVERIFY(QFile::exists(p + QStringLiteral("-journal")));
    // The committed records would fill only a small part of these 20 MiB. The rest belongs to the
    // open transaction, and the journal is what takes it out again.
    QVERIFY(QFileInfo(p).size() > 20 * 1024 * 1024);
    ::kill(pid_t(writer.processId()), SIGKILL);
    QVERIFY(writer.waitForFinished(10000));

    RecordFile f(p);
    QVERIFY(f.open());
    QCOMPARE(sqlValue(p, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    // "added 1" was committed before the large transaction and must stay; nothing of the latter
    // may.
    QCOMPARE(titles(f), QStringList({"header", "added 1"}));
}

// A purge killed halfway leaves every record and every key as before it.
void TestRecordFile::killedPurgeLosesNothing()
{
    const QStringList names = numberedAssets(3000);
    const QString p = newCatalogue(names);
    QProcess purger;
    purger.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"purge", p});
    QVERIFY(purger.waitForStarted());
    QByteArray out;
    // The kill comes once the helper has said that it is purging, so the deletion has begun and is
    // not yet committed.
    while (!out.contains("purging")) {
        QVERIFY2(purger.waitForReadyRead(60000), out.constData());
        out += purger.readAll();
    }
    ::kill(pid_t(purger.processId()), SIGKILL);
    QVERIFY(purger.waitForFinished(10000));
    QCOMPARE(purger.exitStatus(), QProcess::CrashExit);

    RecordFile f(p);
    QVERIFY(f.open());
    QCOMPARE(titles(f), names);
    // The same names by key as by storage: an entry missing from the title key would make this
    // list shorter.
    QCOMPARE(viewTitles(f, Key::Title), names);
    QVERIFY(f.close());
    QCOMPARE(sqlValue(p, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

// A core application is enough for QProcess, so these tests run without a display.
QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
