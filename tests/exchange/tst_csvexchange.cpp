/*
 * Tests exchange::exportToCsv, exchange::importFromCsv and exchange::targetName directly, without
 * windows, by their returned Result and by what is on disk afterwards. The success tests build a
 * catalogue or a sheet, convert it and read the result back. The failure tests note the target's
 * state, provoke an error or kill a helper process in mid-work, and compare. The rule behind them
 * is that a target is either completely new or exactly as it was. An import therefore works under
 * a side name ending in ".zt-new", which a failed import removes and which the next import clears
 * away after a kill. Tests that touch files make their own temporary folder, so they do not depend
 * on each other's order.
 */
#include "catalogue/assetrecord.h"
#include "catalogue/dates.h"
#include "catalogue/fieldlabels.h"
#include "exchange/csvexport.h"
#include "exchange/csvimport.h"
#include "platform/csv/csvwriter.h"
#include "platform/recordfile/recordfile.h"
#include "support/files.h"
#include "support/filesizelimit.h"

#include "catalogues.h"
#include "support/unprivileged.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using catalogue::AssetRecord;
using platform::RecordFile;
using testsupport::makeCatalogue;
using testsupport::onDisk;
using testsupport::readCatalogue;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// The record that begins a catalogue: no name, nothing but stamps. Their values are fixed because
// one test compares the exported line byte for byte.
AssetRecord header()
{
    AssetRecord h;
    h.createdDate = h.changedDate = 82000;
    h.createdTime = h.changedTime = 4500001;
    return h;
}

// The four stamps all differ, so an export or import that mixed up two of the columns would show.
// The keys are built last, since the sort texts combine name and supplier.
AssetRecord asset(const QString &name, const QString &supplier = {})
{
    AssetRecord r;
    r.title = name;
    r.supplier = supplier;
    r.createdDate = 82001;
    r.createdTime = 100;
    r.changedDate = 82002;
    r.changedTime = 8640000;
    catalogue::buildKeys(r);
    return r;
}

// Records whose texts and numbers reach every corner of the format.
QList<AssetRecord> awkwardRecords()
{
    QList<AssetRecord> list;
    list << header();
    // The quotes and the comma in the name both clash with the format's own signs unless the text
    // is quoted and its quotes are doubled.
    AssetRecord a = asset(QStringLiteral("Laser \"Jet\" 5, rev. B"), QStringLiteral("HP"));
    // Holds a CR LF, a lone LF and a lone CR, so the reader cannot simply cut the input at line
    // ends: a break within quotes belongs to the text.
    a.notes = QStringLiteral("line one\r\nline two\nline three\r\"quoted\", end");
    a.peripherals = QStringLiteral("mouse,\r\nkeyboard\r\n");
    // Amounts are kept in cents: this is 1234.50, and the -300 below is -3.00.
    a.buyPrice = 123450;
    a.value = -300;
    a.buyDate = QStringLiteral("73052");
    a.installDate = QStringLiteral("80000");
    // This field and the two set below are not carried by an export. They are filled here so that
    // the round trip shows them coming back empty, as exported() expects.
    a.givenTo = QStringLiteral("not exported");
    a.dateGiven = QStringLiteral("12");
    a.reservedByte = 4;
    list << a;
    // The name is as long as an import keeps: 100 characters. The supplier consists of letters
    // outside ASCII.
    AssetRecord big = asset(QString(100, QLatin1Char('N')), QString(80, QChar(0x00e9)));
    // 9999999999999.99 when written out, fifteen digits in all. Its negative follows, to try the
    // sign at the same size.
    big.buyPrice = 999'999'999'999'999;
    big.value = -999'999'999'999'999;
    // Fills each text column that is still empty up to its width, with a euro sign at the end to
    // bring in a character beyond Latin-1. c.text is a pointer to a member and is null for columns
    // that are not text, so it is tested before use.
    for (const catalogue::Column &c : catalogue::columns())
        if (c.text && (big.*c.text).isEmpty())
            big.*c.text = QString(c.width - 1, QLatin1Char('x')) + QChar(0x20ac);
    big.fit();
    list << big;
    AssetRecord gone = asset(QStringLiteral("Old monitor"));
    gone.deleted = 1;
    list << gone;
    // A record without a name that is not the first one must stay an ordinary record and not be
    // dropped or taken for a header.
    AssetRecord nameless = asset(QString());
    nameless.category = QStringLiteral("Spare parts");
    list << nameless;
    // Blanks at the start of a name must not be trimmed. The contact set below is a single quote,
    // which quoted text in this format writes as four quotes in a row.
    AssetRecord lead = asset(QStringLiteral("  leading blanks kept"));
    lead.contact = QStringLiteral("\"");
    list << lead;
    return list;
}

// A header and assets of some 600 bytes a line each.
QList<AssetRecord> bulkyRecords(int assets)
{
    QList<AssetRecord> list{header()};
    for (int i = 0; i < assets; ++i) {
        list << asset(QStringLiteral("Server %1").arg(i));
        list.last().peripherals = QString(500, QLatin1Char('s'));
    }
    return list;
}

// What an export keeps of a record.
AssetRecord exported(AssetRecord r)
{
    r.givenTo.clear();
    r.dateGiven.clear();
    r.reservedByte = 0;
    return r;
}

} // namespace

class TestCsvExchange : public QObject {
    Q_OBJECT

    const catalogue::FieldLabels m_labels; // the defaults

private slots:
    void targetName_data();
    void targetName();
    void roundTrip();
    void emptyCatalogueIsOneLine();
    void exportWritesStorageOrderWithProgress();
    void exportWhileOpenElsewhere();
    void exportWhileAnotherProcessHoldsIt();
    void exportFailures_data();
    void exportFailures();
    void exportWriteFailureKeepsThePreviousFile();
    void killedExportLeavesThePreviousExport();
    void exportThroughALinkReplacesTheFileItLeadsTo();
    void importLines_data();
    void importLines();
    void importWithoutLinesWritesHeader_data();
    void importWithoutLinesWritesHeader();
    void importIgnoresFields4_5_28();
    void importWindows1252();
    void importFailures();
    void importOntoOpenCatalogueLeavesIt();
    void importFailedAppendLeavesNoTarget();
    void importReadErrorStops();
    void refusedAtOnce_data();
    void refusedAtOnce();
    void killedImportLeavesTheTargetAsItWas_data();
    void killedImportLeavesTheTargetAsItWas();
};

// The text after the last dot of the file name is replaced, and the new extension is used in the
// case given.
void TestCsvExchange::targetName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("target");
    QTest::newRow("replaced") << "/data/ASSETS.ZTY"
                              << "CSV"
                              << "/data/ASSETS.CSV";
    QTest::newRow("lower case") << "/data/assets.zty"
                                << "CSV"
                                << "/data/assets.CSV";
    QTest::newRow("last dot") << "/data/a.b.csv"
                              << "ZTY"
                              << "/data/a.b.ZTY";
    QTest::newRow("no extension") << "/data/assets"
                                  << "CSV"
                                  << "/data/assets.CSV";
    // A dot in a folder's name is no extension: "/data.v2/assets" has to gain ".ZTY" and not lose
    // everything after "/data".
    QTest::newRow("dot in folder only") << "/data.v2/assets"
                                        << "ZTY"
                                        << "/data.v2/assets.ZTY";
    QTest::newRow("trailing dot") << "/data/assets."
                                  << "CSV"
                                  << "/data/assets.CSV";
    QTest::newRow("bare name") << "Example.zty"
                               << "CSV"
                               << "Example.CSV";
}

void TestCsvExchange::targetName()
{
    QFETCH(QString, source);
    QFETCH(QString, extension);
    QFETCH(QString, target);
    QCOMPARE(exchange::targetName(source, extension), target);
}

// Goes from ASSETS.ZTY to ASSETS.CSV, on to BACK.ZTY and then to AGAIN.CSV. The two catalogues are
// compared by record and the two sheets by bytes.
void TestCsvExchange::roundTrip()
{
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("ASSETS.ZTY"));
    const QString csv = dir.filePath(QStringLiteral("ASSETS.CSV"));
    const QString back = dir.filePath(QStringLiteral("BACK.ZTY"));
    const QString again = dir.filePath(QStringLiteral("AGAIN.CSV"));
    const QList<AssetRecord> records = awkwardRecords();
    QVERIFY(makeCatalogue(zty, records));

    const exchange::Result out = exchange::exportToCsv(zty, csv);
    QVERIFY2(out.error.ok(), qPrintable(out.error.text));
    // The count in a Result includes the header, unlike the number of assets that the windows show
    // to the user.
    QCOMPARE(out.records, quint32(records.size()));

    const exchange::Result in = exchange::importFromCsv(csv, back, m_labels);
    QVERIFY2(in.error.ok(), qPrintable(in.error.text));
    QCOMPARE(in.records, quint32(records.size()));

    const QList<AssetRecord> imported = readCatalogue(back);
    QCOMPARE(imported.size(), records.size());
    for (int i = 0; i < records.size(); ++i)
        QCOMPARE(imported.at(i), exported(records.at(i)));

    // Every exported field comes back byte for byte.
    QVERIFY(exchange::exportToCsv(back, again).error.ok());
    QCOMPARE(readFile(again), readFile(csv));

    // The keys were built: the file opens for writing without complaint.
    RecordFile file(back);
    // open() without a mode asks for writing, which is a stricter test than the read-only way of
    // looking at a file.
    QVERIFY2(file.open(), qPrintable(file.error().text));
    QCOMPARE(file.records(), qint64(records.size()));
}

void TestCsvExchange::emptyCatalogueIsOneLine()
{
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("Newfile.zty"));
    QVERIFY(makeCatalogue(zty, {header()}));
    const QString csv = dir.filePath(QStringLiteral("Newfile.CSV"));
    QVERIFY(exchange::exportToCsv(zty, csv).error.ok());
    // The full line has 31 fields. Texts appear as empty quotes, amounts as 0.00, and field 21,
    // the deleted mark, as a bare 0. The two pairs of stamps follow it.
    QCOMPARE(readFile(csv),
             QByteArray("\"\",\"\",0.00,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0.00,"
                        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0,82000,4500001,"
                        "82000,4500001,\"\",\"\",0,\"\",\"\",\"\"\r\n"));
}

void TestCsvExchange::exportWritesStorageOrderWithProgress()
{
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("a.zty"));
    QList<AssetRecord> records{header()};
    // The names run down from "Asset 5" to "Asset 1", so order by name is the reverse of order of
    // adding, and an export that followed a key would be caught.
    for (int i = 0; i < 5; ++i)
        records << asset(QStringLiteral("Asset %1").arg(5 - i));
    // This is "Asset 3". Being marked as deleted does not keep a record out of the export, which
    // differs from the real removal below.
    records[3].deleted = 1;
    QVERIFY(makeCatalogue(zty, records));
    // A record removed and one added later: storage order is the order of adding.
    {
        RecordFile file(zty);
        QVERIFY(file.open());
        AssetRecord r;
        QVERIFY(file.setStart());
        // The first next() reads the header and the second "Asset 5"; remove() then acts on the
        // record last read.
        QVERIFY(file.next(r) && file.next(r));
        QVERIFY(file.remove());
        AssetRecord late = asset(QStringLiteral("Late"));
        QVERIFY(file.add(late));
        QVERIFY(file.close());
    }
    // Repeats on the list what was done to the file. Six records are left: the header, Assets 4 to
    // 1, and Late.
    records.removeAt(1);
    records << asset(QStringLiteral("Late"));

    QList<quint32> counts;
    const QString csv = dir.filePath(QStringLiteral("a.CSV"));
    // The progress function is called with 0 before the first line and with the running count
    // after each one, so six records give seven calls, 0 to 6.
    const exchange::Result result =
        exchange::exportToCsv(zty, csv, [&counts](quint32 n) { counts << n; });
    QVERIFY(result.error.ok());
    QCOMPARE(counts, (QList<quint32>{0, 1, 2, 3, 4, 5, 6}));

    QByteArray expected;
    for (const AssetRecord &r : records)
        expected += platform::CsvWriter::line(r);
    QCOMPARE(readFile(csv), expected);
    // The end of an empty field 20, the mark 1 in field 21 and the creation date after it: the
    // line of "Asset 3".
    QVERIFY(readFile(csv).contains(",\"\",1,82001,"));
}

void TestCsvExchange::exportWhileOpenElsewhere()
{
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("open.zty"));
    QVERIFY(makeCatalogue(zty, {header(), asset(QStringLiteral("Desk"))}));
    RecordFile mine(zty);
    QVERIFY(mine.open());
    AssetRecord added = asset(QStringLiteral("Chair"));
    // Added through a file that stays open. The export below opens the same catalogue on its own
    // and must already see Chair, which makes three records with the header and Desk.
    QVERIFY(mine.add(added));

    const QString csv = dir.filePath(QStringLiteral("open.CSV"));
    const exchange::Result result = exchange::exportToCsv(zty, csv);
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    QCOMPARE(result.records, 3u);
    // The holder's file is still usable.
    AssetRecord more = asset(QStringLiteral("Lamp"));
    // Shows that the export took nothing from the first holder: it can still write, and the fourth
    // record is there after closing.
    QVERIFY(mine.add(more));
    QVERIFY(mine.close());
    QCOMPARE(readCatalogue(zty).size(), 4);
}

void TestCsvExchange::exportWhileAnotherProcessHoldsIt()
{
#ifndef Q_OS_LINUX
    QSKIP("needs fork");
#else
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("held.zty"));
    QVERIFY(makeCatalogue(zty, {header(), asset(QStringLiteral("Desk"))}));
    // One pipe for each direction: on ready the child reports that it has tried to open the file,
    // on done the parent tells it to stop.
    int ready[2], done[2];
    QCOMPARE(pipe(ready), 0);
    QCOMPARE(pipe(done), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The other program: holds the file open as the main window does until told to stop.
        RecordFile held(zty);
        // The outcome is sent as a letter, because a failed check in the child would not reach the
        // test in the parent.
        const char ok = held.open() ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        // The read blocks until the parent writes, which keeps the file held during the whole
        // export.
        char stop;
        (void)!read(done[0], &stop, 1);
        held.close();
        // The child must leave here without returning. It would otherwise run the rest of the
        // test, and its copy of the temporary folder object would delete the folder under the
        // parent.
        _exit(0);
    }
    char ok = 0;
    // Waits for the child's letter, so the export cannot start before the file is held.
    QCOMPARE(read(ready[0], &ok, 1), 1);
    QCOMPARE(ok, 'y');
    {
        // Proves that the hold is real: opening for writing is refused as Locked. Without this, a
        // successful export would say nothing about working beside a holder.
        RecordFile writer(zty);
        QVERIFY(!writer.open());
        QCOMPARE(writer.error().code, platform::Error::Locked);
    }
    // The result is checked only after the child has been told to stop and has been waited for, so
    // a failed check here does not leave it hanging.
    const exchange::Result result =
        exchange::exportToCsv(zty, dir.filePath(QStringLiteral("held.CSV")));
    (void)!write(done[1], "x", 1);
    int status = 0;
    waitpid(child, &status, 0);
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    QCOMPARE(result.records, 2u);
    QVERIFY(readFile(dir.filePath(QStringLiteral("held.CSV"))).contains("\"Desk\""));
#endif
}

void TestCsvExchange::exportFailures_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("code");
    QTest::newRow("missing source") << "missing.zty"
                                    << "missing.CSV" << platform::Error::NotFound;
    QTest::newRow("not a catalogue") << "plain.zty"
                                     << "plain.CSV" << platform::Error::NotCatalogue;
    QTest::newRow("target folder missing") << "good.zty"
                                           << "nofolder/good.CSV" << platform::Error::NotFound;
    // Writing the export over its own catalogue would destroy the data being read, so it is
    // refused, and the catalogue must be unchanged.
    QTest::newRow("target is source") << "good.zty"
                                      << "good.zty" << platform::Error::AccessDenied;
}

void TestCsvExchange::exportFailures()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, code);
    QTemporaryDir dir;
    // A text file under a catalogue's extension: the refusal has to come from the contents, not
    // from the name.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("plain.zty")), "\"a\",\"b\"\r\n"));
    QVERIFY(makeCatalogue(dir.filePath(QStringLiteral("good.zty")), {header()}));
    const QByteArray before = readFile(dir.filePath(source));

    const exchange::Result result =
        exchange::exportToCsv(dir.filePath(source), dir.filePath(target));
    QCOMPARE(result.error.code, code);
    QVERIFY(!result.error.text.isEmpty());
    QCOMPARE(readFile(dir.filePath(source)), before);
    // In the row refused with AccessDenied the target is the source itself, which of course still
    // exists.
    if (code != platform::Error::AccessDenied)
        QVERIFY(!QFile::exists(dir.filePath(target)));
}

void TestCsvExchange::exportWriteFailureKeepsThePreviousFile()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a file size limit");
#else
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("a.zty"));
    const QString csv = dir.filePath(QStringLiteral("a.CSV"));
    QVERIFY(makeCatalogue(zty, bulkyRecords(2000)));
    QVERIFY(writeFile(csv, "the previous export\r\n"));

    // Declared outside the block below, which bounds the life of the size limit. The checks after
    // it run with the limit lifted.
    exchange::Result result;
    {
        // The disk "fills up" at 256 KB while the export grows.
        testsupport::FileSizeLimit full(256 * 1024);
        result = exchange::exportToCsv(zty, csv);
    }

    // A system error has to carry the system's own text too, so that the user can be told the real
    // cause.
    QCOMPARE(result.error.code, platform::Error::SystemError);
    QVERIFY(!result.error.systemText.isEmpty());
    // The old bytes are intact although writing had begun, so the new export cannot have been
    // written straight over the old one.
    QCOMPARE(readFile(csv), QByteArray("the previous export\r\n"));
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // The source is closed again: it opens for writing.
    RecordFile file(zty);
    QVERIFY(file.open());
#endif
}

void TestCsvExchange::killedExportLeavesThePreviousExport()
{
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("big.zty"));
    const QString csv = dir.filePath(QStringLiteral("big.CSV"));
    QVERIFY(makeCatalogue(zty, bulkyRecords(2000)));
    QVERIFY(exchange::exportToCsv(zty, csv).error.ok());
    // The catalogue does not change in this test, so this is both the previous export and what the
    // final export must produce again.
    const QByteArray before = readFile(csv);
    // Guards the set-up: with a smaller export the kill would not come after a large amount had
    // been written.
    QVERIFY(before.size() > 1024 * 1024);

    // Killed with more than a megabyte of the new export written.
    QProcess exporter;
    exporter.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"export", zty, csv, "1500"});
    QByteArray out;
    // The helper's output may arrive in pieces, so it is gathered until the whole word is there.
    // SIGKILL then gives the process no chance to tidy up after itself.
    while (!out.contains("exported")) {
        QVERIFY2(exporter.waitForReadyRead(30000), out.constData());
        out += exporter.readAll();
    }
    ::kill(pid_t(exporter.processId()), SIGKILL);
    QVERIFY(exporter.waitForFinished(10000));

    QCOMPARE(readFile(csv), before);
    // No other file takes the export's name.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Compared without regard to case, so a leftover such as "big.csv" would count as a second
    // export. Leftovers under quite different names are allowed after a kill, whereas a plain
    // write failure may leave none.
    QCOMPARE(left.filter(QRegularExpression(QStringLiteral("^big\\.CSV$"),
                                            QRegularExpression::CaseInsensitiveOption)),
             QStringList{QStringLiteral("big.CSV")});

    // The next export completes over it.
    QVERIFY(exchange::exportToCsv(zty, csv).error.ok());
    QCOMPARE(readFile(csv), before);
}

void TestCsvExchange::exportThroughALinkReplacesTheFileItLeadsTo()
{
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("a.zty"));
    const QString csv = dir.filePath(QStringLiteral("a.CSV"));
    // Lies in another folder and under another name than the link, so a file placed beside the
    // link would not pass for the one replaced.
    const QString sheet = dir.filePath(QStringLiteral("sheets/kept.csv"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sheets")));
    QVERIFY(writeFile(sheet, "old\r\n"));
    // Readable by the group but not by others. The test owns the file, so Qt reports the owner's
    // rights a second time as those of the current user, which explains the five flags compared
    // below.
    QCOMPARE(::chmod(QFile::encodeName(sheet).constData(), 0640), 0);
    QVERIFY(QFile::link(sheet, csv));
    QVERIFY(makeCatalogue(zty, {header(), asset(QStringLiteral("Desk"))}));

    QVERIFY(exchange::exportToCsv(zty, csv).error.ok());
    // The link must still be a link. Moving a new file onto the name a.CSV would have put a plain
    // file there and left the sheet with its old text.
    QVERIFY(QFileInfo(csv).isSymLink());
    QCOMPARE(readFile(sheet).count("\r\n"), 2);
    // The new file keeps the permissions of the one it replaced.
    QCOMPARE(QFileInfo(sheet).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadUser | QFile::WriteUser |
                                                 QFile::ReadGroup);
}

// The expected lists have one entry per stored record, so each begins with the header, even where
// the input has none.
void TestCsvExchange::importLines_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("deleted");
    QTest::addColumn<QList<qint64>>("buyPrices"); // cents

    // Twenty characters longer than the name field keeps; the row that uses it expects the first
    // 100.
    const QByteArray longName(120, 'L');
    // A first line with a name is an asset, after a header made for it; empty lines go.
    QTest::newRow("empty first line")
        << QByteArray("\r\n\"Printer\",\"\",250.00\r\n") << QStringList{"", "Printer"}
        << QList<int>{0, 0} << QList<qint64>{0, 25000};
    // The line holding just an empty quoted text is the header, while the line with nothing on it
    // is dropped. A price of -3 without decimals becomes -300 cents.
    QTest::newRow("empty lines between")
        << QByteArray("\"\"\r\n\"Desk\"\r\n\r\n\"Lamp\",,-3\r\n") << QStringList{"", "Desk", "Lamp"}
        << QList<int>{0, 0, 0} << QList<qint64>{0, 0, -300};
    // The first line has a name, so it may not be used up as the header: a header is put before it
    // and both assets are kept.
    QTest::newRow("first line not a header")
        << QByteArray("\"Scanner\",\"\",10.00\r\n\"Plotter\"\r\n")
        << QStringList{"", "Scanner", "Plotter"} << QList<int>{0, 0, 0}
        << QList<qint64>{0, 1000, 0};
    // The line stops after six fields and has no line end, yet it counts as a full record, with
    // the other fields left empty.
    QTest::newRow("partial last line only")
        << QByteArray("\"Router\",\"73052\",99.99,\"\",\"\",\"Network\"")
        << QStringList{"", "Router"} << QList<int>{0, 0} << QList<qint64>{0, 9999};
    // A single decimal is allowed: 1234.5 is 123,450 cents.
    QTest::newRow("field 21 is 1")
        << QByteArray("\"\"\r\n\"Gone\",,1234.5,,,,,,,,,,,,,,,,,,1\r\n") << QStringList{"", "Gone"}
        << QList<int>{0, 1} << QList<qint64>{0, 123450};
    // Tries two limits at once: a name that must be cut, and an amount of fifteen digits that must
    // come through exactly.
    QTest::newRow("120-char name") << "\"" + longName + "\",\"\",9999999999999.99\r\n"
                                   << QStringList{"", QString(100, QLatin1Char('L'))}
                                   << QList<int>{0, 0} << QList<qint64>{0, 999'999'999'999'999};
    // Values that cannot be read do not stop the import: "12..0" becomes 0 and "yes" in field 21
    // means not deleted. The 7 is read as 700 cents.
    QTest::newRow("short lines and bad numbers")
        << QByteArray("a\r\nb,,12..0,x\r\nc,,7,,,,,,,,,,,,,,,,,,yes,abc\r\n")
        << QStringList{"", "a", "b", "c"} << QList<int>{0, 0, 0, 0} << QList<qint64>{0, 0, 0, 700};
}

void TestCsvExchange::importLines()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, deleted);
    QFETCH(QList<qint64>, buyPrices);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("in.CSV"));
    const QString target = dir.filePath(QStringLiteral("in.ZTY"));
    QVERIFY(writeFile(source, csv));
    // The target already exists and is not even a catalogue. At this level it is replaced without
    // a question; asking is left to the window that calls the import.
    QVERIFY(writeFile(target, "an old file of that name"));

    QList<quint32> counts;
    // Taken before the import. The check below also allows the following day, in case midnight
    // passes while it runs.
    const qint32 today = catalogue::today();
    const exchange::Result result =
        exchange::importFromCsv(source, target, m_labels, [&counts](quint32 n) { counts << n; });
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    QCOMPARE(result.records, quint32(titles.size()));
    // One call with 0 at the start and one after each record, the header made by the import
    // included.
    QCOMPARE(counts.size(), titles.size() + 1);
    for (int i = 0; i < counts.size(); ++i)
        QCOMPARE(counts.at(i), quint32(i));
    const QList<AssetRecord> records = readCatalogue(target);
    QStringList got;
    QList<int> flags;
    QList<qint64> prices;
    for (const AssetRecord &r : records) {
        got << r.title;
        flags << r.deleted;
        prices << r.buyPrice;
        // Lines without stamps are stamped with the moment of the import.
        QVERIFY(r.createdDate >= today && r.createdDate <= today + 1);
        QCOMPARE(r.changedDate, r.createdDate);
    }
    QCOMPARE(got, titles);
    QCOMPARE(flags, deleted);
    QCOMPARE(prices, buyPrices);
}

// Two inputs without a single line. The second has just the three bytes that mark UTF-8, which
// must not be taken for a name.
void TestCsvExchange::importWithoutLinesWritesHeader_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("only a byte order mark") << QByteArray("\xEF\xBB\xBF");
}

void TestCsvExchange::importWithoutLinesWritesHeader()
{
    // The new catalogue still begins with its header, so the first asset added later shows.
    QFETCH(QByteArray, csv);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("empty.CSV"));
    const QString target = dir.filePath(QStringLiteral("empty.ZTY"));
    QVERIFY(writeFile(source, csv));
    // Date and time are read before and after the import, so the stamps can be checked against a
    // range and not an exact moment.
    const qint32 dayBefore = catalogue::today();
    const qint32 timeBefore = catalogue::now();
    const exchange::Result result = exchange::importFromCsv(source, target, m_labels);
    const qint32 dayAfter = catalogue::today();
    const qint32 timeAfter = catalogue::now();
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    QCOMPARE(result.records, 1u);

    const QList<AssetRecord> records = readCatalogue(target);
    QCOMPARE(records.size(), 1);
    AssetRecord h = records.first();
    QVERIFY(h.createdDate >= dayBefore && h.createdDate <= dayAfter);
    // The time of day can be compared only if the date did not change in between. After midnight
    // timeAfter is smaller than timeBefore and no value would fit, so it is enough there that a
    // time was set.
    if (dayBefore == dayAfter)
        QVERIFY(h.createdTime >= timeBefore && h.createdTime <= timeAfter);
    else
        QVERIFY(h.createdTime > 0);
    QCOMPARE(h.changedDate, h.createdDate);
    QCOMPARE(h.changedTime, h.createdTime);
    // With the stamps removed the header has to equal a default record, which proves that nothing
    // else was filled in.
    h.createdDate = h.changedDate = h.createdTime = h.changedTime = 0;
    QCOMPARE(h, AssetRecord());

    // The keys were built: it opens for writing.
    RecordFile file(target);
    QVERIFY2(file.open(), qPrintable(file.error().text));
}

void TestCsvExchange::importIgnoresFields4_5_28()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("f.csv"));
    const QString target = dir.filePath(QStringLiteral("f.ZTY"));
    // "given" and "999" are fields 4 and 5, the lone 9 is field 28, and "extra" is a 32nd field
    // beyond the last one known. The import must skip them without shifting their neighbours.
    QVERIFY(writeFile(source, "\"Tablet\",\"80001\",5.00,\"given\",\"999\",\"Cat\",,,,,,,,,,,,,,"
                              ",0,1,2,3,4,\"\",\"kept as written\",9,\"notes\",\"5\",\"songs\""
                              ",\"extra\"\r\n"));
    QVERIFY(exchange::importFromCsv(source, target, m_labels).error.ok());
    const QList<AssetRecord> records = readCatalogue(target);
    // The only line has a name, so a header was put before it and Tablet is at index 1.
    QCOMPARE(records.size(), 2);
    const AssetRecord &r = records.at(1);
    QCOMPARE(r.title, QStringLiteral("Tablet"));
    QCOMPARE(r.buyDate, QStringLiteral("80001"));
    QCOMPARE(r.buyPrice, 500);
    QVERIFY(r.givenTo.isEmpty());
    QVERIFY(r.dateGiven.isEmpty());
    QCOMPARE(r.category, QStringLiteral("Cat"));
    // Stamps present in the line are kept: fields 22 to 25 hold 1, 2, 3 and 4, and the moment of
    // the import is not used.
    QCOMPARE(r.createdDate, 1);
    QCOMPARE(r.changedTime, 4);
    // Sort texts are made as a save makes them, whatever the line says.
    QCOMPARE(r.titleSortText, QStringLiteral("Tablet ()"));
    // The line has 9 in this place, so the 0 shows that the value was ignored.
    QCOMPARE(r.reservedByte, 0);
    QCOMPARE(r.notes, QStringLiteral("notes"));
    QCOMPARE(r.contact, QStringLiteral("5"));
    QCOMPARE(r.peripherals, QStringLiteral("songs"));
}

void TestCsvExchange::importWindows1252()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("old.CSV"));
    const QString target = dir.filePath(QStringLiteral("old.ZTY"));
    // The bytes E9 and FC followed by plain letters are not valid UTF-8, so the text has to be
    // read as Windows-1252. The last line uses 80, 93, 94 and 96, which are printable signs there
    // but control codes in Latin-1.
    QVERIFY(writeFile(source,
                      "\"\"\r\n\"Caf\xe9tier\",\"\",0.00,\"\",\"\",\"B\xfcro\",\"Soci\xe9t\xe9 "
                      "G\xe9n\xe9rale\"\r\n\"\x80 100 \x96 \x93quote\x94\"\r\n"));
    QVERIFY(exchange::importFromCsv(source, target, m_labels).error.ok());
    const QList<AssetRecord> records = readCatalogue(target);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).title, QStringLiteral("Cafétier"));
    QCOMPARE(records.at(1).category, QStringLiteral("Büro"));
    QCOMPARE(records.at(1).supplier, QStringLiteral("Société Générale"));
    QCOMPARE(records.at(2).title, QStringLiteral("€ 100 – “quote”"));
}

void TestCsvExchange::importFailures()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.CSV"));
    exchange::Result result =
        exchange::importFromCsv(missing, dir.filePath(QStringLiteral("missing.ZTY")), m_labels);
    QCOMPARE(result.error.code, platform::Error::NotFound);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing.ZTY"))));

    // A comma-delimited file named like a catalogue is not overwritten by its own import.
    const QString odd = dir.filePath(QStringLiteral("odd.ZTY"));
    QVERIFY(writeFile(odd, "\"a\"\r\n"));
    result = exchange::importFromCsv(odd, odd, m_labels);
    QCOMPARE(result.error.code, platform::Error::AccessDenied);
    QCOMPARE(readFile(odd), QByteArray("\"a\"\r\n"));

    const QString source = dir.filePath(QStringLiteral("ok.CSV"));
    QVERIFY(writeFile(source, "\"a\"\r\n"));
    result =
        exchange::importFromCsv(source, dir.filePath(QStringLiteral("nofolder/ok.ZTY")), m_labels);
    // The exact code is left open for a missing target folder; it matters here that the import
    // reports an error at all.
    QVERIFY(!result.error.ok());
}

void TestCsvExchange::importOntoOpenCatalogueLeavesIt()
{
    // ASSETS.CSV imports into ASSETS.ZTY, which may be the catalogue in use.
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("ASSETS.ZTY"));
    const QString csv = dir.filePath(QStringLiteral("ASSETS.CSV"));
    QVERIFY(makeCatalogue(zty, {header(), asset(QStringLiteral("Desk"))}));
    QVERIFY(writeFile(csv, "\"\"\r\n\"Other\"\r\n"));
    RecordFile inUse(zty);
    QVERIFY(inUse.open());

    const exchange::Result result = exchange::importFromCsv(csv, zty, m_labels);
    // The sheet is fine and the target is in use, so the import is refused for the lock alone.
    QCOMPARE(result.error.code, platform::Error::Locked);
    QVERIFY(!QFile::exists(zty + QStringLiteral(".zt-new")));
    // Closed before reading back, so the check sees the catalogue as its holder left it.
    QVERIFY(inUse.close());
    const QList<AssetRecord> records = readCatalogue(zty);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1).title, QStringLiteral("Desk"));
}

void TestCsvExchange::importFailedAppendLeavesNoTarget()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a file size limit");
#else
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("big.CSV"));
    const QString target = dir.filePath(QStringLiteral("big.ZTY"));
    QByteArray csv;
    AssetRecord r = asset(QStringLiteral("Server"));
    r.peripherals = QString(4000, QLatin1Char('s'));
    // 400 lines of more than 4,000 bytes come to about 1.6 MB, so the limit below is reached in
    // the middle of the import.
    for (int i = 0; i < 400; ++i)
        platform::CsvWriter::appendLine(csv, r);
    QVERIFY(writeFile(source, csv));

    // The disk "fills up" at 256 KB while the target grows.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored by now, so passing the limit makes the write fail and does not end the
    // program. The old limit is kept here to be restored.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 256 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const exchange::Result result = exchange::importFromCsv(source, target, m_labels);
    // Restored ahead of the checks, which return at once on failure and would leave the limit in
    // force for later tests.
    setrlimit(RLIMIT_FSIZE, &old);

    QVERIFY(!result.error.ok());
    QVERIFY(!QFile::exists(target));
    QVERIFY(!QFile::exists(target + QStringLiteral(".zt-new")));
    // A failed import must not touch the sheet it was reading.
    QCOMPARE(readFile(source), csv);
#endif
}

void TestCsvExchange::importReadErrorStops()
{
#ifndef Q_OS_LINUX
    QSKIP("needs /proc/self/mem");
#else
    // Reading the first page of our own memory fails with an I/O error.
    QTemporaryDir dir;
    // The source can be opened but its first read fails, so this covers an error while reading,
    // where the missing file in importFailures covers one while opening.
    const QString target = dir.filePath(QStringLiteral("mem.ZTY"));
    const exchange::Result result =
        exchange::importFromCsv(QStringLiteral("/proc/self/mem"), target, m_labels);
    QCOMPARE(result.error.code, platform::Error::SystemError);
    QVERIFY(!result.error.systemText.isEmpty());
    // No record may be reported, and above all the failed read must not pass for the end of an
    // empty file, which would produce a catalogue with just a header.
    QCOMPARE(result.records, 0u);
    QVERIFY(!QFile::exists(target));
    QVERIFY(!QFile::exists(target + QStringLiteral(".zt-new")));
#endif
}

void TestCsvExchange::refusedAtOnce_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("code");
    // The errno value expected beside the program's own code. It tells apart the rows that share
    // SystemError.
    QTest::addColumn<int>("systemCode");
    const int system = platform::Error::SystemError;
    QTest::newRow("export onto a FIFO") << true << "good.zty"
                                        << "pipe.CSV" << system << EINVAL;
    // A name starting with a slash is used as it stands, while the others are placed in the row's
    // own folder.
    QTest::newRow("export onto a device") << true << "good.zty"
                                          << "/dev/null" << system << EINVAL;
    QTest::newRow("export onto a folder") << true << "good.zty"
                                          << "folder.CSV" << system << EISDIR;
    QTest::newRow("export into a file taken for a folder")
        << true << "good.zty"
        << "plain.txt/good.CSV" << system << ENOTDIR;
    // The one row with a code other than SystemError; the test uses that code to decide that the
    // conversion must run as an ordinary user.
    QTest::newRow("export into a read-only folder")
        << true << "good.zty"
        << "readonly/good.CSV" << platform::Error::AccessDenied << EACCES;
    // Source and target are both FIFOs here, so opening either one in the plain way could wait
    // without end.
    QTest::newRow("export from a FIFO") << true << "pipe.zty"
                                        << "pipe.CSV" << system << EINVAL;
    QTest::newRow("export from a device") << true << "/dev/zero"
                                          << "zero.CSV" << system << EINVAL;
    QTest::newRow("import from a FIFO") << false << "pipe.CSV"
                                        << "pipe.ZTY" << system << EINVAL;
    QTest::newRow("import from a device") << false << "/dev/zero"
                                          << "zero.ZTY" << system << EINVAL;
    QTest::newRow("import from a folder") << false << "folder.CSV"
                                          << "folder.ZTY" << system << EISDIR;
}

void TestCsvExchange::refusedAtOnce()
{
    QFETCH(bool, exporting);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, code);
    QFETCH(int, systemCode);
    QTemporaryDir dir;
    const auto at = [&dir](const QString &name) {
        return name.startsWith(QLatin1Char('/')) ? name : dir.filePath(name);
    };
    QVERIFY(makeCatalogue(at(QStringLiteral("good.zty")), {header()}));
    QVERIFY(writeFile(at(QStringLiteral("plain.txt")), "text"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.CSV")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("readonly")));
    // Write permission is taken away after the folder exists, leaving it readable and open to
    // enter, so creating a file in it is the step that is refused.
    QCOMPARE(::chmod(QFile::encodeName(at(QStringLiteral("readonly"))).constData(), 0555), 0);
    for (const char *fifo : {"pipe.CSV", "pipe.zty"})
        QCOMPARE(::mkfifo(QFile::encodeName(at(QLatin1String(fifo))).constData(), 0600), 0);
    // What stands at the target may be nothing, a FIFO, a device or a folder; whichever it is, the
    // refusal must leave it alone.
    const QByteArray before = onDisk(at(target));

    // Reports by number because it may run in a child process, where a failed check would not
    // reach this test: 0 is right, 1 means a wrong code or errno, and 2 means that the system's
    // text is missing.
    const auto convert = [&] {
        const exchange::Result result =
            exporting ? exchange::exportToCsv(at(source), at(target))
                      : exchange::importFromCsv(at(source), at(target), m_labels);
        if (result.error.code != code || result.error.systemCode != systemCode)
            return 1;
        return result.error.systemText.isEmpty() ? 2 : 0;
    };
    if (code == platform::Error::AccessDenied) {
        // Root may write anywhere, so this one runs as an ordinary user.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        // QTemporaryDir creates a folder that only its owner may enter. With the folder opened up
        // and the source readable, the read-only folder is all that can refuse the other user.
        QCOMPARE(::chmod(QFile::encodeName(at(source)).constData(), 0644), 0);
        QCOMPARE(testsupport::inUnprivilegedChild(convert), 0);
    } else {
        QCOMPARE(convert(), 0);
    }
    QCOMPARE(onDisk(at(target)), before);
    // A refusal at the start leaves no side file either, whichever direction was tried.
    QVERIFY(!QFile::exists(at(target) + QStringLiteral(".zt-new")));
}

void TestCsvExchange::killedImportLeavesTheTargetAsItWas_data()
{
    // The number of records given to the helper as the point to stop at. The sheet has 301, the
    // header and 300 assets, so 60 is well inside and 301 is after the last.
    QTest::addColumn<int>("killedAt");
    QTest::addColumn<bool>("olderTarget");
    QTest::newRow("while writing records") << 60 << false;
    QTest::newRow("after the last record, before the keys") << 301 << false;
    QTest::newRow("over an older catalogue") << 60 << true;
}

void TestCsvExchange::killedImportLeavesTheTargetAsItWas()
{
    QFETCH(int, killedAt);
    QFETCH(bool, olderTarget);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("big.CSV"));
    const QString target = dir.filePath(QStringLiteral("big.ZTY"));
    // The name under which an import builds its catalogue before it takes the target's name.
    const QString side = target + QStringLiteral(".zt-new");
    QByteArray csv;
    platform::CsvWriter::appendLine(csv, header());
    for (int i = 0; i < 300; ++i)
        platform::CsvWriter::appendLine(csv, asset(QStringLiteral("Server %1").arg(i)));
    QVERIFY(writeFile(source, csv));
    if (olderTarget)
        QVERIFY(makeCatalogue(target, {header(), asset(QStringLiteral("Older"))}));
    // Without an older target this records that nothing is there, and the kill must not change
    // that.
    const QByteArray before = onDisk(target);

    QProcess importer;
    importer.start(QStringLiteral(ZT_RECORDFILE_HELPER),
                   {"import", source, target, QString::number(killedAt)});
    QByteArray out;
    // Gathers the output until the helper's word is complete, because it may come in parts, and
    // only then is the process killed without a chance to tidy up.
    while (!out.contains("imported")) {
        QVERIFY2(importer.waitForReadyRead(30000), out.constData());
        out += importer.readAll();
    }
    ::kill(pid_t(importer.processId()), SIGKILL);
    QVERIFY(importer.waitForFinished(10000));

    QCOMPARE(onDisk(target), before);
    // What the kill left is under the side name, which is never taken for a catalogue.
    QVERIFY(QFile::exists(side));
    // Opening is refused even in the row with all 301 records written, since the keys are still to
    // come. An unfinished import can therefore not be mistaken for a small but valid catalogue.
    RecordFile left(side);
    QVERIFY(!left.open(platform::OpenMode::ReadOnly));
    QCOMPARE(left.error().code, platform::Error::NotCatalogue);

    // The next import onto the name clears it away and completes.
    const exchange::Result result = exchange::importFromCsv(source, target, m_labels);
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    // The header and all 300 assets, so nothing from the killed attempt is mixed in or counted
    // twice.
    QCOMPARE(readCatalogue(target).size(), 301);
    // The side file is gone once the import has finished, and so must be the journal that goes
    // with it.
    QVERIFY(!QFile::exists(side));
    QVERIFY(!QFile::exists(side + QStringLiteral("-journal")));
}

// Runs with a plain QCoreApplication, since no test here needs a window or a display.
QTEST_GUILESS_MAIN(TestCsvExchange)
#include "tst_csvexchange.moc"
