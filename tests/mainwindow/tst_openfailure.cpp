/*
 * Starts the main window on catalogue files it cannot use and checks that the user gets one exact
 * message, that the file keeps its bytes and that the window can still make a new catalogue. A
 * case prepares its file in the start folder, in all rows but one names it as the current file in
 * the ini file, starts the window and reads what the fake message box recorded. The order matters:
 * the bytes are taken after the preparation and before the window acts, so a later difference is
 * the window's doing. Two further tests accept an index rebuild and damage a file after a good
 * load.
 */
#include "support/fakemessagebox.h"
#include "support/windowfakes.h"
#include "support/windowstart.h"

#include "catalogue/fieldlabels.h"
#include "mainwindow/session.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/recordfile/recordfile.h"
#include "platform/settings/inifile.h"
#include "support/files.h"
#include "support/sqlitefile.h"
#include "support/startfolder.h"
#include "support/step.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using mainwindow::MainWindow;
using testsupport::onDisk;
using testsupport::sqlExec;
using testsupport::sqlNumber;

namespace {

/// A catalogue holding its header and assets "Asset 000" on; the third is a replaced version,
/// so a load purges it.
void makeCatalogue(const QString &path, int assets)
{
    // QVERIFY returns from this function only, so a failure here does not by itself end the
    // calling test; callers go through ZT_STEP.
    platform::RecordFile f(path);
    QVERIFY(f.create());
    QVERIFY(f.open());
    QVERIFY(f.begin());
    catalogue::AssetRecord header = catalogue::headerRecord();
    QVERIFY(f.add(header));
    for (int i = 0; i < assets; ++i) {
        catalogue::AssetRecord r;
        // Padded to three digits, so 7 gives "Asset 007" and the order of the text is the order of
        // the numbers.
        r.title = QStringLiteral("Asset %1").arg(i, 3, 10, QLatin1Char('0'));
        r.supplier = QStringLiteral("Supplier");
        r.category = QStringLiteral("Category %1").arg(i % 5);
        // Set for i == 2 alone, so 3 assets load as 2 entries and 300 as 299, the totals the tests
        // expect.
        r.deleted = i == 2 ? 1 : 0;
        catalogue::buildKeys(r);
        QVERIFY(f.add(r));
    }
    QVERIFY(f.commit());
    QVERIFY(f.close());
}

// Reads the titles of the records not marked deleted, in the order next() yields them. A file that
// does not open, or has no first record, gives "<unreadable>", which no test expects, so it cannot
// pass for a catalogue without assets.
QStringList liveNames(const QString &path)
{
    QStringList names;
    platform::RecordFile f(path);
    catalogue::AssetRecord r;
    // This first next() takes the header record, which is dropped; the loop below goes on with the
    // assets.
    if (!f.open(platform::OpenMode::ReadOnly) || !f.setStart() || !f.next(r))
        return {QStringLiteral("<unreadable>")};
    while (f.next(r))
        if (r.deleted == 0)
            names << r.title;
    return names;
}

} // namespace

/// A catalogue that cannot be opened or read is reported, left as it is, and the window stays
/// usable.
class TestOpenFailure : public QObject, testsupport::WindowStart {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void failedOpenIsReportedAndChangesNothing_data();
    void failedOpenIsReportedAndChangesNothing();
    void rebuildOnYesOpensTheCatalogue();
    void damageMetByAReSortIsReported();

private:
    // A member rather than a local of the test, so cleanup() can still stop the process when a
    // failed check has left the test early.
    QProcess m_holder;
};

void TestOpenFailure::init()
{
    QVERIFY(beginInFolder());
}

void TestOpenFailure::cleanup()
{
    // Qt Test runs cleanup() after each data row, failed or not, and only the locked row starts
    // the helper. It is stopped before endInFolder(), so it no longer holds the catalogue by then.
    if (m_holder.state() != QProcess::NotRunning) {
        m_holder.kill();
        m_holder.waitForFinished(10000);
    }
    endInFolder();
}

void TestOpenFailure::failedOpenIsReportedAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown"); // %1: the file's path

    // The two-argument arg() fills both places in one pass, so passing "%1" for the path leaves a
    // %1 for the test to fill with the real one. Two chained arg() calls would put the error text
    // where the path belongs, as the second call would find the %1 just inserted.
    const QString access = QStringLiteral("File Access Error: File (%1) could not be opened.  "
                                          "Error: %2.");
    QTest::newRow("locked by a second process")
        << QByteArray("locked") << "Held.zty" << access.arg("%1", "File Is Already Locked (32)");
    QTest::newRow("an index dropped, rebuild refused")
        << QByteArray("dropped") << "Dropped.zty"
        << "Invalid Key: %1 key file is invalid.  Do you want to rebuild the key?";
    QTest::newRow("another program's database")
        << QByteArray("foreign") << "Theirs.zty"
        << access.arg("%1", "Invalid Record Declaration (47)");
    QTest::newRow("a newer format") << QByteArray("newer") << "Newer.zty"
                                    << access.arg("%1", "Invalid Record Declaration (47)");
    QTest::newRow("a FIFO") << QByteArray("fifo") << "Pipe.zty"
                            << access.arg("%1", "Not a regular file (22)");
    QTest::newRow("a damaged table page")
        << QByteArray("damaged") << "Damaged.zty"
        << access.arg("%1", "database disk image is malformed (11)");
    QTest::newRow("a table page copied over another")
        << QByteArray("copied") << "Copied.zty"
        << access.arg("%1", "database disk image is malformed (11)");
    QTest::newRow("a damaged index page, rebuild refused")
        << QByteArray("index") << "Index.zty"
        << "Invalid Key: %1 key file is invalid.  Do you want to rebuild the key?";
    QTest::newRow("the side file of a killed Save As")
        << QByteArray("side") << "Saved.zty.zt-new"
        << access.arg("%1", "Invalid Record Declaration (47)");
    QTest::newRow("a first start onto a Newfile.zty that is no catalogue")
        << QByteArray("text") << "Newfile.zty"
        << access.arg("%1", "Invalid Record Declaration (47)");
}

// One body serves all rows: kind picks how the file is spoiled, name where it stands and shown the
// message expected. The two index rows queue a No, because the window asks there instead of only
// reporting.
void TestOpenFailure::failedOpenIsReportedAndChangesNothing()
{
    QFETCH(QByteArray, kind);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QString p = path(name);
    if (kind == "locked") {
        ZT_STEP(makeCatalogue(p, 3));
        m_holder.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"hold", p});
        // The window must not start before the helper has reported "open", or it might get to the
        // file first.
        QVERIFY(m_holder.waitForReadyRead(10000));
        QCOMPARE(m_holder.readLine().trimmed(), QByteArray("open"));
    } else if (kind == "dropped") {
        ZT_STEP(makeCatalogue(p, 3));
        QVERIFY(sqlExec(p, "DROP INDEX titlekeykey"));
        m_box.answers = {platform::Button::No};
    } else if (kind == "foreign") {
        QVERIFY(sqlExec(p, "CREATE TABLE asset (pos INTEGER PRIMARY KEY, title TEXT);"
                           "INSERT INTO asset (title) VALUES ('theirs')"));
    } else if (kind == "newer") {
        ZT_STEP(makeCatalogue(p, 3));
        QVERIFY(sqlExec(p, "PRAGMA user_version = 2"));
    } else if (kind == "fifo") {
        // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would
        // hang here instead of giving the message.
        QCOMPARE(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
    } else if (kind == "damaged") {
        ZT_STEP(makeCatalogue(p, 300));
        QVERIFY(testsupport::damageRecordPage(p));
    } else if (kind == "copied" || kind == "index") {
        ZT_STEP(makeCatalogue(p, 300));
        QVERIFY(testsupport::damageCatalogue(p, kind));
        if (kind == "index")
            m_box.answers = {platform::Button::No};
    } else if (kind == "side") {
        // A whole catalogue is built under a normal name and then renamed, so its content is good
        // and only the name can be the reason for the refusal.
        ZT_STEP(makeCatalogue(path(QStringLiteral("Whole.zty")), 3));
        QVERIFY(QFile::rename(path(QStringLiteral("Whole.zty")), p));
    } else {
        QVERIFY(testsupport::writeFile(p, "Title,Category\r\nLaptop,Computers\r\n"));
    }
    // The Newfile.zty row leaves CurrentFile unset, so the window has to arrive at that name by
    // itself.
    if (name != QLatin1String("Newfile.zty"))
        QVERIFY(platform::IniFile().write(QStringLiteral("CurrentFile"),
                                          QStringLiteral("DorvaneFile"), p));
    const QByteArray before = onDisk(p);
    // Kept so that the second opening below can be given the same answers as the first.
    const QList<int> answers = m_box.answers;

    auto w = start();
    QCOMPARE(m_box.lines(), QStringList{shown.arg(p)});
    QVERIFY(!m_dialogs->calls.contains(QStringLiteral("newFileOpened")));
    QVERIFY(!w->session().file().isOpen());
    QCOMPARE(qobject_cast<QListView *>(w->control("FILMLIST"))->model()->rowCount(), 0);
    QCOMPARE(qobject_cast<QLabel *>(w->control("TOTALENTRIES"))->text(), QStringLiteral("0"));
    // The title carries the full path, except for Newfile.zty, which is shown by its bare name.
    QVERIFY(
        w->windowTitle().endsWith(QStringLiteral(" (%1)").arg(name == "Newfile.zty" ? name : p)));
    // ADD has no file to write to.
    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("NEW")), Qt::LeftButton);
    QCOMPARE(onDisk(p), before);

    // Opening it again says the same again.
    m_box.shown.clear();
    m_box.answers = answers;
    m_dialogs->openAnswer = p;
    w->action(QStringLiteral("FILEOPEN"))->trigger();
    QCOMPARE(m_box.lines(), QStringList{shown.arg(p)});
    QVERIFY(!w->session().file().isOpen());
    QCOMPARE(onDisk(p), before);

    // File > New works from the empty window.
    m_box.shown.clear();
    const QString fresh = path(QStringLiteral("Fresh.zty"));
    m_dialogs->saveAnswer = fresh;
    w->action(QStringLiteral("FILENEW"))->trigger();
    QVERIFY(m_box.shown.isEmpty());
    QVERIFY(w->session().file().isOpen());
    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("NEW")), Qt::LeftButton);
    auto *title = qobject_cast<QLineEdit *>(w->control("MOV:TITLE"));
    QTest::mouseClick(title, Qt::LeftButton);
    QTest::keyClicks(title, QStringLiteral("Desk"));
    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("SAVE")), Qt::LeftButton);
    QVERIFY(m_box.shown.isEmpty());
    w->close();
    QCOMPARE(liveNames(fresh), QStringList{QStringLiteral("Desk")});
    // Even after a good catalogue was made and saved in the same window, the refused file must
    // still have its old bytes.
    QCOMPARE(onDisk(p), before);
}

// The counterpart of the dropped row above: the same damage, answered with Yes.
void TestOpenFailure::rebuildOnYesOpensTheCatalogue()
{
    const QString p = path(QStringLiteral("Dropped.zty"));
    ZT_STEP(makeCatalogue(p, 3));
    QVERIFY(sqlExec(p, "DROP INDEX titlekeykey"));
    QVERIFY(
        platform::IniFile().write(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile"), p));
    m_box.answers = {platform::Button::Yes};
    auto w = start();
    QCOMPARE(m_box.lines(),
             QStringList{QStringLiteral("Invalid Key: %1 key file is invalid.  Do you want to "
                                        "rebuild the key?")
                             .arg(p)});
    QVERIFY(w->session().file().isOpen());
    // Three assets were written and the third is marked deleted, which leaves 2.
    QCOMPARE(qobject_cast<QLabel *>(w->control("TOTALENTRIES"))->text(), QStringLiteral("2"));
    w->close();
    // Asked of the file itself after the window has closed, so the index must have been stored and
    // not just been used in memory.
    QCOMPARE(sqlNumber(p, "SELECT count(*) FROM sqlite_schema WHERE name = 'titlekeykey'"), 1);
    QCOMPARE(liveNames(p), (QStringList{QStringLiteral("Asset 000"), QStringLiteral("Asset 001")}));
}

// The file is sound at the start and is damaged behind the open window, so the fault comes up only
// when another sort order makes the window read again. The result must match a failed start: one
// message, no open file, an empty list.
void TestOpenFailure::damageMetByAReSortIsReported()
{
    const QString p = path(QStringLiteral("Later.zty"));
    ZT_STEP(makeCatalogue(p, 300));
    QVERIFY(
        platform::IniFile().write(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile"), p));
    auto w = start();
    QVERIFY(m_box.shown.isEmpty());
    QCOMPARE(qobject_cast<QLabel *>(w->control("TOTALENTRIES"))->text(), QStringLiteral("299"));
    QVERIFY(testsupport::damageRecordPage(p));
    // Taken after the damage, so the last check asks only whether the window wrote to the file
    // afterwards.
    const QByteArray before = onDisk(p);

    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("LISTBYSTARS")), Qt::LeftButton);
    QCOMPARE(m_box.lines(), QStringList{QStringLiteral("File Access Error: File (%1) could not be "
                                                       "opened.  Error: database disk image is "
                                                       "malformed (11).")
                                            .arg(p)});
    QVERIFY(!w->session().file().isOpen());
    QCOMPARE(qobject_cast<QListView *>(w->control("FILMLIST"))->model()->rowCount(), 0);
    QCOMPARE(qobject_cast<QLabel *>(w->control("TOTALENTRIES"))->text(), QStringLiteral("0"));
    QCOMPARE(w->tabCount(), 1);
    w->close();
    QCOMPARE(onDisk(p), before);
}

QTEST_MAIN(TestOpenFailure)
#include "tst_openfailure.moc"
