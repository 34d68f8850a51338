/*
 * Tests how windows::checkOpen() and windows::createCatalogue() treat sound, missing, foreign,
 * damaged and locked files, using real files in a temporary folder. Before each test init()
 * supplies a new folder and a new fake message box; the test then prepares a file, often with
 * makeCatalogue() and a change through runSql(), and makes the call. The outcome is read from
 * three places: whether the RecordFile is open, the boxes shown and the halts recorded. For the
 * lock tests this program starts itself again with --hold, and main() sends that child to
 * holdLock() instead of the tests.
 */
#include "catalogue/dates.h"
#include "platform/recordfile/recordfile.h"
#include "platform/ui/messagebox.h"
#include "support/fakemessagebox.h"
#include "support/files.h"
#include "windows/checkopen.h"
#include "windows/createcatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <cstdio>

using platform::Icon;
using platform::RecordFile;
namespace Button = platform::Button;

using FakeBox = testsupport::FakeMessageBox;
using Shown = testsupport::ShownBox;

namespace {

// Child process: holds the catalogue's lock, says so, and lets go when a line (or the end)
// arrives on its input.
int holdLock(const QString &path)
{
    // Exit code 2 means the file could not be opened, 0 that the lock was held and released.
    RecordFile file(path);
    if (!file.open())
        return 2;
    std::printf("locked\n");
    // Output to a pipe is buffered, so without the flush the parent would not see the word while
    // this process waits below.
    std::fflush(stdout);
    // fgets() blocks until a newline or the end of input, so the parent can end the wait by
    // writing a line or by closing the channel.
    char line[16];
    (void)std::fgets(line, sizeof line, stdin);
    file.close();
    return 0;
}

// The file's first record is a header made since day `before`: blank, with equal stamps.
bool isFreshHeader(RecordFile &file, qint32 before)
{
    // Reads from the start whatever the file's position was, and leaves it after the header.
    catalogue::AssetRecord header;
    if (!file.setStart() || !file.next(header))
        return false;
    // The created stamp is copied into both stamps of a blank record, so one comparison shows that
    // the header's changed stamp equals its created one and that its other fields have their
    // defaults.
    catalogue::AssetRecord blank;
    blank.createdDate = blank.changedDate = header.createdDate;
    blank.createdTime = blank.changedTime = header.createdTime;
    // The day may lie anywhere from `before` to today, so a test that runs across midnight still
    // passes.
    return header == blank && header.createdDate >= before &&
           header.createdDate <= catalogue::today() && header.createdTime >= catalogue::Midnight;
}

// Changes the file through SQLite, past RecordFile, to make states that RecordFile is then asked
// to open. It creates the database when there is none, which the "another program's database" row
// relies on.
bool runSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Also needed after a failed open, as SQLite usually hands out a handle even then.
    sqlite3_close(db);
    return ok;
}

} // namespace

// Lets an OpenMode travel as a test data column and come back through QFETCH.
Q_DECLARE_METATYPE(platform::OpenMode)

class TestCheckOpen : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and, for a test with data, before each row.
    void init();

    void opens();
    void alreadyOpen();
    void missingIsCreated_data();
    void missingIsCreated();
    void missingWithoutCreate();
    void otherCreateValue_data();
    void otherCreateValue();
    void creationFails();
    void notACatalogue_data();
    void notACatalogue();
    void damagedKeysRebuilt();
    void damagedKeysRefused();
    void rebuildFails();
    void lockRecovered();
    void lockStays();

    void createCatalogue();
    void createCatalogueReplaces();
    void createCatalogueFails();

private:
    QString path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    QString makeCatalogue(const char *name, int assets);
    std::unique_ptr<QProcess> startHolder(const QString &file);

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeBox m_box;
};

void TestCheckOpen::init()
{
    // Replacing the pointer deletes the previous test's folder with its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_box = FakeBox();
}

// Makes a closed catalogue with a header and the given number of assets, so records() later gives
// assets + 1. Returns its path, or an empty string when it cannot be opened.
QString TestCheckOpen::makeCatalogue(const char *name, int assets)
{
    const QString p = path(name);
    RecordFile file(p);
    windows::createCatalogue(m_box, file);
    if (!file.open())
        return {};
    for (int i = 0; i < assets; ++i) {
        catalogue::AssetRecord r;
        r.title = QStringLiteral("Asset %1").arg(i);
        // Titles and values both rise with i: "Asset 0" has 0, "Asset 1" has 100, "Asset 2" has
        // 200.
        r.value = 100 * i;
        file.add(r);
    }
    file.close();
    // Boxes from the preparation are dropped, so a test counts just those of the call it checks.
    m_box.shown.clear();
    return p;
}

// Starts this same executable as the lock holder and returns once it has reported the lock, or
// null when that fails. The caller must keep the result: destroying a QProcess kills its child,
// and the lock would go with it.
std::unique_ptr<QProcess> TestCheckOpen::startHolder(const QString &file)
{
    auto child = std::make_unique<QProcess>();
    child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), file});
    if (!child->waitForReadyRead(30000) || !child->readLine().startsWith("locked"))
        return {};
    return child;
}

void TestCheckOpen::opens()
{
    RecordFile file(makeCatalogue("a.zty", 2));
    windows::checkOpen(m_box, file, 1);
    QVERIFY(file.isOpen());
    // Two assets and the header.
    QCOMPARE(file.records(), 3);
    QVERIFY(m_box.shown.isEmpty());
    QVERIFY(m_box.halts.isEmpty());
}

void TestCheckOpen::alreadyOpen()
{
    RecordFile file(makeCatalogue("a.zty", 1));
    QVERIFY(file.open());
    windows::checkOpen(m_box, file, 1);
    QVERIFY(file.isOpen());
    QCOMPARE(file.records(), 2); // nothing created or rebuilt
    QVERIFY(m_box.shown.isEmpty());
}

void TestCheckOpen::missingIsCreated_data()
{
    QTest::addColumn<platform::OpenMode>("mode");
    QTest::newRow("standard") << platform::OpenMode::Standard;
    QTest::newRow("read only") << platform::OpenMode::ReadOnly;
}

void TestCheckOpen::missingIsCreated()
{
    QFETCH(platform::OpenMode, mode);
    RecordFile file(path("new.zty"));
    const qint32 before = catalogue::today();
    windows::checkOpen(m_box, file, 1, mode);
    QVERIFY(m_box.shown.isEmpty());
    QVERIFY(file.isOpen());
    // Created with its header, so the first asset added later is listed, not skipped.
    QCOMPARE(file.records(), 1);
    QVERIFY(isFreshHeader(file, before));
    catalogue::AssetRecord asset;
    asset.title = QStringLiteral("First");
    // The new file is open in the mode asked for: adding works in Standard and is refused in
    // ReadOnly.
    QCOMPARE(file.add(asset), mode == platform::OpenMode::Standard);
}

void TestCheckOpen::missingWithoutCreate()
{
    const QString name = path("gone.zty");
    RecordFile file(name);
    // The create value is left out here, and the outcome is an access error with a "Disk Error"
    // halt.
    windows::checkOpen(m_box, file);
    QVERIFY(!file.isOpen());
    QVERIFY(!QFile::exists(name));
    QCOMPARE(m_box.captions(), QStringList{"File Access Error"});
    QCOMPARE(
        m_box.shown.first().text,
        QStringLiteral("File (%1) could not be opened.  Error: File Not Found (2).").arg(name));
    QCOMPARE(m_box.halts, QStringList{"Disk Error"});
}

void TestCheckOpen::otherCreateValue_data()
{
    // Values other than 1, which is the one that creates. Passing 0 is not the same as leaving the
    // argument out: it ends in a creation error, as 2 and 255 do.
    QTest::addColumn<int>("overrideCreate");
    QTest::newRow("0") << 0;
    QTest::newRow("2") << 2;
    QTest::newRow("255") << 255;
}

void TestCheckOpen::otherCreateValue()
{
    QFETCH(int, overrideCreate);
    const QString name = path("gone.zty");
    RecordFile file(name);
    windows::checkOpen(m_box, file, overrideCreate);
    QVERIFY(!file.isOpen());
    QVERIFY(!QFile::exists(name));
    QCOMPARE(m_box.captions(), QStringList{"File Creation Error"});
    QCOMPARE(m_box.shown.first().text,
             QStringLiteral("Error: (File Not Found (2)) creating %1.  Press OK to end this "
                            "application.")
                 .arg(name));
    QCOMPARE(m_box.halts, QStringList{"File Creation Error!"});

    // An existing file opens whatever the value.
    RecordFile existing(makeCatalogue("there.zty", 0));
    windows::checkOpen(m_box, existing, overrideCreate);
    QVERIFY(existing.isOpen());
    // makeCatalogue() emptied the list of boxes, so this covers the second call alone. The halts
    // still hold the entry from the first.
    QCOMPARE(m_box.shown.size(), 0);
}

void TestCheckOpen::creationFails()
{
    // The parent folders do not exist, so the file cannot be created even though 1 asks for it.
    const QString name = path("no/such/folder/x.zty");
    RecordFile file(name);
    windows::checkOpen(m_box, file, 1);
    QVERIFY(!file.isOpen());
    QCOMPARE(m_box.captions(), QStringList{"File Creation Error"});
    const QString text = m_box.shown.first().text;
    // Just the text around the error is compared; which error stands in the brackets is left open.
    QVERIFY2(text.startsWith(QLatin1String("Error: (")), qPrintable(text));
    QVERIFY2(text.endsWith(
                 QStringLiteral(") creating %1.  Press OK to end this application.").arg(name)),
             qPrintable(text));
    QCOMPARE(m_box.halts, QStringList{"File Creation Error!"});
}

void TestCheckOpen::notACatalogue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text") << QByteArray("title,artist\n\"a\",\"b\"\n");
    QTest::newRow("empty") << QByteArray();
    QByteArray noise(4096, '\0');
    // A fixed formula, so the bytes are the same in each run: the first three are 13, 151 and 38.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    QTest::newRow("random bytes") << noise;

    // Data functions run before init(), so m_dir cannot be used here. This folder goes when the
    // function returns, which is why the rows carry file contents and not paths.
    QTemporaryDir scratch;
    const QString other = scratch.filePath(QStringLiteral("other.db"));
    // Its table has the same name as the catalogue's, so a check of the table name alone would
    // accept it.
    QVERIFY(runSql(other, "CREATE TABLE asset (title TEXT); INSERT INTO asset VALUES ('x')"));
    const QString newer = scratch.filePath(QStringLiteral("newer.zty"));
    RecordFile catalogueFile(newer);
    QVERIFY(catalogueFile.create());
    // A freshly created catalogue in which just the format number has been raised.
    QVERIFY(runSql(newer, "PRAGMA user_version = 9999"));
    QTest::newRow("another program's database") << testsupport::readFile(other);
    QTest::newRow("newer format") << testsupport::readFile(newer);
}

void TestCheckOpen::notACatalogue()
{
    QFETCH(QByteArray, content);
    const QString name = path("other.zty");
    QVERIFY(testsupport::writeFile(name, content));
    RecordFile file(name);
    // 1 permits creation, yet a file that exists must be refused and not replaced by a new
    // catalogue.
    windows::checkOpen(m_box, file, 1);
    QVERIFY(!file.isOpen());
    QCOMPARE(m_box.captions(), QStringList{"Invalid File"});
    QCOMPARE(m_box.shown.first().text,
             QStringLiteral("Error: (Invalid Record Declaration (47)) accessing %1.  Press OK to "
                            "end this application.")
                 .arg(name));
    QCOMPARE(m_box.halts, QStringList{"Invalid File!"});
    QCOMPARE(testsupport::readFile(name), content); // refused, not touched
}

void TestCheckOpen::damagedKeysRebuilt()
{
    const QString name = makeCatalogue("keys.zty", 3);
    // The records stay whole; just the index behind the title order is gone.
    QVERIFY(runSql(name, "DROP INDEX titlekeykey"));
    RecordFile file(name);
    // Answers the rebuild question before it is asked, as checkOpen() returns only after the box.
    m_box.answers = {Button::Yes};
    windows::checkOpen(m_box, file, 1);

    QCOMPARE(m_box.captions(), QStringList{"Invalid Key"});
    QCOMPARE(m_box.shown.first().text,
             QStringLiteral("%1 key file is invalid.  Do you want to rebuild the key?").arg(name));
    QCOMPARE(m_box.shown.first().icon, Icon::Question);
    QVERIFY(m_box.halts.isEmpty());
    QVERIFY(file.isOpen());
    // The header and three assets: the rebuild lost no record.
    QCOMPARE(file.records(), 4);

    // The rebuilt key serves its view again.
    RecordFile::View view(file, platform::Key::Title);
    QVERIFY(view.open());
    QVERIFY(view.setStart());
    catalogue::AssetRecord r;
    QStringList titles;
    // The view gives the three assets in title order and not the header, though records() counts
    // it.
    while (view.next(r))
        titles << r.title;
    QCOMPARE(titles, (QStringList{"Asset 0", "Asset 1", "Asset 2"}));
}

void TestCheckOpen::damagedKeysRefused()
{
    const QString name = makeCatalogue("keys.zty", 1);
    QVERIFY(runSql(name, "DROP INDEX valuekey"));
    RecordFile file(name);
    m_box.answers = {Button::No};
    windows::checkOpen(m_box, file, 1);
    QCOMPARE(m_box.captions(), QStringList{"Invalid Key"});
    // Refusing the rebuild ends in a halt with no second box, and the file stays closed.
    QCOMPARE(m_box.halts, QStringList{"Invalid Key!"});
    QVERIFY(!file.isOpen());
}

void TestCheckOpen::rebuildFails()
{
    // A table holding the key's name makes the key impossible to build again.
    const QString name = makeCatalogue("keys.zty", 1);
    // In SQLite tables and indexes share one set of names, so the index cannot be created while
    // this table exists.
    QVERIFY(runSql(name, "DROP INDEX valuekey; CREATE TABLE valuekey (x)"));
    RecordFile file(name);
    m_box.answers = {Button::Yes};
    windows::checkOpen(m_box, file, 1);
    // The question comes first and the failure second, so last() below is the rebuild error.
    QCOMPARE(m_box.captions(), (QStringList{"Invalid Key", "Key Rebuild Error"}));
    const QString text = m_box.shown.last().text;
    QVERIFY2(text.startsWith(QLatin1String("Error: (")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(") repairing key for %1.  Press OK to end this "
                                          "application.")
                               .arg(name)),
             qPrintable(text));
    QCOMPARE(m_box.halts, QStringList{"Error Rebuilding Key!"});
    QVERIFY(!file.isOpen());
}

void TestCheckOpen::lockRecovered()
{
    // The holder lets go once it is told to, after the lock was seen; whether the first open
    // or the recovering one gets the file, the outcome is the same.
    const QString name = makeCatalogue("locked.zty", 1);
    auto holder = startHolder(name);
    QVERIFY(holder);
    RecordFile probe(name);
    // Shows that the lock holds against this process before the holder is told to let go.
    QVERIFY(!probe.open());
    QCOMPARE(probe.error().code, 32);
    // The newline ends the holder's fgets(); without it the holder would go on waiting.
    holder->write("release\n");
    QVERIFY(holder->waitForBytesWritten(30000));

    RecordFile file(name);
    windows::checkOpen(m_box, file, 1);
    QVERIFY(m_box.shown.isEmpty());
    QVERIFY(file.isOpen());
    QCOMPARE(file.records(), 2);
    QVERIFY(holder->waitForFinished(30000));
    // 0 means the holder left through its normal path and was not killed.
    QCOMPARE(holder->exitCode(), 0);
}

void TestCheckOpen::lockStays()
{
    const QString name = makeCatalogue("locked.zty", 1);
    auto holder = startHolder(name);
    QVERIFY(holder);
    RecordFile file(name);
    windows::checkOpen(m_box, file, 1); // waits out the recovery time once
    // The end of input releases the holder. This comes after checkOpen(), so the lock lasted
    // through the whole call, and before the checks, so the child has ended when they run.
    holder->closeWriteChannel();
    QVERIFY(holder->waitForFinished(30000));
    QVERIFY(!file.isOpen());
    QCOMPARE(m_box.captions(), QStringList{"File Access Error"});
    QCOMPARE(m_box.shown.first().text,
             QStringLiteral("File (%1) could not be opened.  Error: File Is Already Locked (32).")
                 .arg(name));
    QCOMPARE(m_box.halts, QStringList{"Disk Error"});
}

void TestCheckOpen::createCatalogue()
{
    const QString name = path("Newfile.zty");
    RecordFile file(name);
    const qint32 before = catalogue::today();
    windows::createCatalogue(m_box, file);
    QVERIFY(m_box.shown.isEmpty());
    // createCatalogue() leaves the file closed, so the caller opens it itself.
    QVERIFY(!file.isOpen());

    QVERIFY(file.open());
    QCOMPARE(file.records(), 1);
    QVERIFY(isFreshHeader(file, before));
}

void TestCheckOpen::createCatalogueReplaces()
{
    RecordFile file(makeCatalogue("full.zty", 5));
    QVERIFY(file.open()); // an open file is closed first
    windows::createCatalogue(m_box, file);
    QVERIFY(m_box.shown.isEmpty());
    QVERIFY(file.open());
    // Of the six records before, the header and five assets, nothing is left but a new header.
    QCOMPARE(file.records(), 1);
}

void TestCheckOpen::createCatalogueFails()
{
    RecordFile file(path("no/such/folder/x.zty"));
    windows::createCatalogue(m_box, file);
    // A failed step does not stop the later ones: creating, opening and adding the header each
    // show a box of their own, in this order.
    QCOMPARE(m_box.captions(),
             (QStringList{"Can't Create File", "Can't Open New File", "Can't Add First Record"}));
    for (const Shown &s : m_box.shown) {
        // Each text is ten spaces followed by an error text, so it must be longer than ten
        // characters.
        QVERIFY2(s.text.startsWith(QString(10, u' ')) && s.text.size() > 10, qPrintable(s.text));
        QCOMPARE(s.icon, Icon::Exclamation);
        QCOMPARE(s.buttons, Button::Ok);
    }
    QCOMPARE(m_box.shown.at(1).text, QStringLiteral("          File Not Found"));
    // Unlike the failures in checkOpen(), these do not end the program.
    QVERIFY(m_box.halts.isEmpty());
}

int main(int argc, char **argv)
{
    // Must exist before the tests run, as startHolder() asks it for the path of this executable.
    QCoreApplication app(argc, argv);
    // Checked before Qt Test sees the arguments, so the child holds the lock and runs no tests.
    // Other arguments go on to qExec().
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdLock(QString::fromLocal8Bit(argv[2]));
    TestCheckOpen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_checkopen.moc"
