/*
 * Drives the CSV import from both ends: tests write bytes to a temporary file, have the exchange
 * code inspect or import it, then compare the reported layout and counts or read the resulting
 * catalogue back. Inspection guesses separator, decimal sign, encoding and column names, and the
 * tests of it stop there. Import tests go on to the written records, where record 0 is the
 * catalogue's header and the assets follow from 1. All tests share one directory and one pair of
 * file names, so each writes its source before importing, apart from the help example, which has
 * its own.
 */
#include "catalogue/assetrecord.h"
#include "catalogue/dates.h"
#include "catalogue/fieldlabels.h"
#include "exchange/csvimport.h"
#include "exchange/csvlayout.h"
#include "platform/csv/csvwriter.h"
#include "support/files.h"

#include "catalogues.h"

#include <QTemporaryDir>
#include <QtTest>

using catalogue::AssetRecord;
using testsupport::readCatalogue;
using testsupport::writeFile;

namespace {

// Turns a stored column name into its position by pointer difference, so column() must return an
// element of the storage that columns() exposes. Looking positions up by name keeps the
// expectations right when the columns are reordered.
int index(const char *name)
{
    return int(catalogue::column(name) - catalogue::columns().data());
}

// Builds the expected date with the catalogue's own conversion, so the tests don't spell out the
// stored form.
QString day(int y, int m, int d)
{
    return catalogue::dayToText(catalogue::dayNumber(y, m, d));
}

} // namespace

/// Files as spreadsheets and people write them: separators, column names, values in their
/// own formats, and what the import says about the lines it could not take.
class TestCsvLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before each data row, so no renamed
    // label carries over.
    void init();
    void inspection_data();
    void inspection();
    void namesMatchLabelsThenDefaultsThenStoredNames();
    void nameOfTwoColumnsIsRefused();
    void namedColumnsShuffledMissingAndUnknown();
    void semicolonFileWithDecimalComma();
    void tabFile();
    void mappedByHand();
    void oneLineFieldsTakeNoControlCharacters();
    void skippedAndUnreadableLinesAreCounted();
    void noteIsolatesTheValueItQuotes();
    void helpExampleImports();

private:
    // Lives as long as the test object, so a target left by one test is still there when the next
    // one imports over it.
    QTemporaryDir m_dir;
    QString m_source;
    QString m_target;
    catalogue::FieldLabels m_labels;
};

void TestCsvLayout::init()
{
    m_labels = catalogue::FieldLabels();
    m_source = m_dir.filePath(QStringLiteral("in.CSV"));
    m_target = m_dir.filePath(QStringLiteral("in.ZTY"));
}

void TestCsvLayout::inspection_data()
{
    // The types here must match what the rows stream in exactly; a separator given as a string
    // instead of a char would stop the test at run time.
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<bool>("namesLine");
    QTest::addColumn<bool>("recognised");

    // An empty record followed by a filled one has the shape of a real export. The second carries
    // semicolons, a tab and a line break inside its values, which must not sway the choice of the
    // comma.
    QByteArray exported;
    AssetRecord r;
    platform::CsvWriter::appendLine(exported, r);
    r.title = QStringLiteral("Desk; oak");
    r.notes = QStringLiteral("a;b\r\nc\td");
    platform::CsvWriter::appendLine(exported, r);
    QTest::newRow("an export") << exported << ',' << false << false << true;
    QTest::newRow("an export with a byte order mark")
        << "\xEF\xBB\xBF" + exported << ',' << false << false << true;
    QTest::newRow("semicolons, decimal commas")
        << QByteArray("Asset;Value;Buy Date\r\nDesk;1.234,50;15.03.2024\r\nLamp;3,5;\r\n") << ';'
        << true << true << true;
    // Each line has two semicolons and two commas, so counting alone is a tie. The semicolon has
    // to win, with the commas read as decimal signs: 1,5 and 2,5.
    QTest::newRow("semicolons and as many commas")
        << QByteArray("Desk;1,5;2,5\r\nLamp;3,5;4,5\r\n") << ';' << true << false << false;
    // Letter case and the trailing space in "CATEGORY " must not keep a name from matching.
    QTest::newRow("tabs") << QByteArray("asset\tCATEGORY \r\nDesk\tFurniture\r\n") << '\t' << false
                          << true << true;
    // Two known names against one unknown are enough for the line to count as names.
    QTest::newRow("names with one unknown")
        << QByteArray("Supplier,Asset,Colour\r\nHP,Printer,grey\r\n") << ',' << false << true
        << true;
    // Both names are known, yet without a column for the asset's name the line is not accepted as
    // names.
    QTest::newRow("no name column among the names")
        << QByteArray("Supplier,Category\r\nHP,Printers\r\n") << ',' << false << false << false;
    // One known name against two unknown ones: the line is taken as data, even though Asset is
    // among them.
    QTest::newRow("more unknown than known")
        << QByteArray("Asset,Colour,Weight\r\nPrinter,grey,5 kg\r\n") << ',' << false << false
        << false;
    QTest::newRow("a few columns, no names")
        << QByteArray("Printer,HP,120.00\r\nDesk,IKEA,80.00\r\n") << ',' << false << false << false;
    // With no separator anywhere in the file the comma is the fallback.
    QTest::newRow("one column") << QByteArray("Printer\r\nDesk\r\n") << ',' << false << false
                                << false;
    // An empty file counts as recognised, unlike the one-column file above.
    QTest::newRow("empty") << QByteArray() << ',' << false << false << true;
}

void TestCsvLayout::inspection()
{
    QFETCH(QByteArray, csv);
    QFETCH(char, separator);
    QFETCH(bool, decimalComma);
    QFETCH(bool, namesLine);
    QFETCH(bool, recognised);
    QVERIFY(writeFile(m_source, csv));
    const exchange::CsvInspection found = exchange::inspectCsv(m_source, m_labels);
    // A layout that is not recognised is no error; this must hold for the rows that expect
    // recognised to be false as well.
    QVERIFY(found.error.ok());
    QCOMPARE(found.layout.separator, separator);
    QCOMPARE(found.layout.decimalComma, decimalComma);
    QCOMPARE(found.layout.namesLine, namesLine);
    QCOMPARE(found.recognised, recognised);
    // The head must start at the first real character, which matters for the row that begins with
    // a byte order mark.
    QVERIFY(!found.head.startsWith("\xEF\xBB\xBF"));
}

void TestCsvLayout::namesMatchLabelsThenDefaultsThenStoredNames()
{
    // Label 4 renamed "Place" and label 17 "Location": the user's label wins over label 4's
    // default.
    m_labels.setLabel(4, QStringLiteral("Place"));
    m_labels.setLabel(17, QStringLiteral("Location"));
    // The result has one entry per name in file order, with -1 for a name that gets no column. "
    // ASSET " matches after trimming and ignoring case, and "location" goes to custom1 through the
    // renamed label 17.
    const exchange::NameMatch match = exchange::matchNames(
        {QStringLiteral(" ASSET "), QStringLiteral("location"), QStringLiteral("Custom1"),
         QStringLiteral("media"), QStringLiteral("Notes"), QString(), QStringLiteral("Asset")},
        m_labels);
    QVERIFY(match.namesLine);
    QVERIFY(match.ambiguous.isEmpty());
    // The empty name also gets -1, but it is missing from the unknown list compared below, so a
    // blank heading is not reported.
    const std::vector<int> expected{
        index("title"), index("custom1"), -1, index("media"), index("contents"), -1, -1};
    QCOMPARE(match.columns, expected);
    // Custom1 names the column the label now calls Location; the second Asset is one too many.
    QCOMPARE(match.unknown, (QStringList{"Custom1", "Asset"}));
}

void TestCsvLayout::nameOfTwoColumnsIsRefused()
{
    // The two labels differ in case only. As matching ignores case, "Extra" in the file fits both
    // columns and the import cannot choose between them.
    m_labels.setLabel(17, QStringLiteral("Extra"));
    m_labels.setLabel(18, QStringLiteral("extra"));
    QVERIFY(writeFile(m_source, "Asset,Extra\r\nDesk,1\r\n"));
    const exchange::CsvInspection found = exchange::inspectCsv(m_source, m_labels);
    QCOMPARE(found.ambiguousName, QStringLiteral("Extra"));
    QVERIFY(!found.recognised);
}

void TestCsvLayout::namedColumnsShuffledMissingAndUnknown()
{
    // The file mixes forms on purpose: an amount with currency sign and thousands comma, a
    // month-first date, an ISO date, a bare day number, and a quoted value that runs over two
    // physical lines.
    QVERIFY(writeFile(m_source,
                      "\"Buy Price\",\"Colour\",\"Install Date\",\"Supplier\",\"Asset\","
                      "\"Buy Date\",\"Peripherals\",\"Value\"\r\n"
                      "\"$1,234.50\",grey,03/15/2024,HP,LaserJet,2024-01-31,\"mouse\r\npad\","
                      "1234.5\r\n"
                      "12,blue,73052,,Desk,,,\r\n"));
    const exchange::Result result = exchange::importFromCsv(m_source, m_target, m_labels);
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    // Two assets plus the header record, which the import adds because this file has none.
    QCOMPARE(result.records, 3u);
    QCOMPARE(result.assets, 2u);
    QCOMPARE(result.unknownColumns, QStringList{QStringLiteral("Colour")});
    QCOMPARE(result.skipped, 0u);
    QCOMPARE(result.unreadable, 0u);

    const QList<AssetRecord> records = readCatalogue(m_target);
    QCOMPARE(records.size(), 3);
    const AssetRecord &header = records.at(0);
    QVERIFY(header.title.isEmpty());
    QVERIFY(header.createdDate > 0);
    const AssetRecord &a = records.at(1);
    QCOMPARE(a.title, QStringLiteral("LaserJet"));
    QCOMPARE(a.supplier, QStringLiteral("HP"));
    // Amounts are kept in hundredths: "$1,234.50" and "1234.5" both become 123450, and the plain
    // "12" of the next line becomes 1200.
    QCOMPARE(a.buyPrice, 123450);
    QCOMPARE(a.value, 123450);
    QCOMPARE(a.installDate, day(2024, 3, 15));
    QCOMPARE(a.buyDate, day(2024, 1, 31));
    QCOMPARE(a.peripherals, QStringLiteral("mouse\r\npad"));
    // The file has no sort texts; the import derives them from title and supplier, each followed
    // by the other in brackets.
    QCOMPARE(a.titleSortText, QStringLiteral("LaserJet (HP)"));
    QCOMPARE(a.supplierSortText, QStringLiteral("HP (LaserJet)"));
    // A column the file lacks leaves its field empty instead of failing the import.
    QVERIFY(a.category.isEmpty());
    QCOMPARE(a.deleted, 0);
    QCOMPARE(a.createdDate, header.createdDate);
    const AssetRecord &b = records.at(2);
    QCOMPARE(b.title, QStringLiteral("Desk"));
    QCOMPARE(b.buyPrice, 1200);
    // A bare number in a date column is taken as a day number and stored as it stands.
    QCOMPARE(b.installDate, QStringLiteral("73052"));
    // With an empty supplier the brackets stay, so the sort text is "Desk ()".
    QCOMPARE(b.titleSortText, QStringLiteral("Desk ()"));
}

// The literal for "Möbel" is split after \xf6 because a hex escape takes in every hex digit that
// follows, and would swallow the "be" of "bel".
void TestCsvLayout::semicolonFileWithDecimalComma()
{
    // As a spreadsheet writes it where the decimal separator is a comma, in Windows-1252.
    QVERIFY(writeFile(m_source, "Asset;Category;Value;Buy Date;Location\r\n"
                                "B\xfcrostuhl;M\xf6"
                                "bel;1.234,50;15.03.2024;\"Raum 1; links\"\r\n"
                                ";;0;;\r\n"
                                "Lampe;;\x80 3,5;;\r\n"));
    const exchange::CsvInspection found = exchange::inspectCsv(m_source, m_labels);
    QCOMPARE(found.layout.separator, ';');
    // The single bytes 0xFC and 0xF6 are not valid UTF-8 where they stand, which rules that
    // encoding out.
    QCOMPARE(found.layout.encoding, platform::CsvReader::Encoding::Windows1252);
    const exchange::Result result = exchange::importFromCsv(m_source, m_target, m_labels);
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    QCOMPARE(result.assets, 2u);
    // The line without an asset is no asset named ";;0".
    QCOMPARE(result.skipped, 1u);
    const QList<AssetRecord> records = readCatalogue(m_target);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).title, QStringLiteral("Bürostuhl"));
    QCOMPARE(records.at(1).category, QStringLiteral("Möbel"));
    // The dot groups thousands and the comma marks decimals: 1.234,50 becomes 123450. Reading it
    // the other way round would give a different amount.
    QCOMPARE(records.at(1).value, 123450);
    QCOMPARE(records.at(1).buyDate, day(2024, 3, 15));
    QCOMPARE(records.at(1).location, QStringLiteral("Raum 1; links"));
    QCOMPARE(records.at(2).title, QStringLiteral("Lampe"));
    // Byte 0x80 is the euro sign in Windows-1252. Sign and space are dropped, and the single
    // decimal digit counts as tenths: 3,5 becomes 350.
    QCOMPARE(records.at(2).value, 350);
    QCOMPARE(result.unreadable, 0u);
}

void TestCsvLayout::tabFile()
{
    // The byte order mark sits directly before the first name, so "Serial #" matches only if the
    // mark is removed first.
    QVERIFY(writeFile(m_source, "\xEF\xBB\xBFSerial #\tAsset\tValue\r\n"
                                "SN-1\tScanner\t99.95\r\n"
                                "SN-2\tPlotter\t\"1,000\"\r\n"));
    const exchange::Result result = exchange::importFromCsv(m_source, m_target, m_labels);
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    const QList<AssetRecord> records = readCatalogue(m_target);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).serialNumber, QStringLiteral("SN-1"));
    QCOMPARE(records.at(1).title, QStringLiteral("Scanner"));
    QCOMPARE(records.at(1).value, 9995);
    // Here the comma groups thousands, so "1,000" is one thousand, stored as 100000, and not
    // 1.000.
    QCOMPARE(records.at(2).value, 100000);
}

void TestCsvLayout::mappedByHand()
{
    QVERIFY(writeFile(m_source, "Printer,HP,120.00,x\r\nDesk,IKEA,80.00,y\r\n"));
    exchange::CsvLayout layout;
    // One entry per column of the file, in file order; -1 leaves the fourth column out. The stored
    // name "artist" is the column behind the supplier field.
    layout.columns = {index("title"), index("artist"), index("buyprice"), -1};
    const exchange::Result result = exchange::importFromCsv(m_source, m_target, layout, m_labels);
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    const QList<AssetRecord> records = readCatalogue(m_target);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).title, QStringLiteral("Printer"));
    QCOMPARE(records.at(1).supplier, QStringLiteral("HP"));
    QCOMPARE(records.at(1).buyPrice, 12000);
    QCOMPARE(records.at(2).title, QStringLiteral("Desk"));

    // The same file with its first line taken for names leaves that line out.
    layout.namesLine = true;
    QVERIFY(exchange::importFromCsv(m_source, m_target, layout, m_labels).error.ok());
    // Header and Desk remain. It also shows that a second import replaces the target: appending
    // would have left more than the three records from before.
    QCOMPARE(readCatalogue(m_target).size(), 2);
}

void TestCsvLayout::oneLineFieldsTakeNoControlCharacters()
{
    AssetRecord r;
    r.title = QStringLiteral("Tab\there");
    r.category = QStringLiteral("Two\r\nlines");
    r.notes = QStringLiteral("keeps\ttabs\r\nand breaks");
    r.peripherals = QStringLiteral("mouse\tpad");
    QByteArray csv;
    // The empty record stands first as the header, as in an export, so the two lines come back as
    // two records.
    platform::CsvWriter::appendLine(csv, AssetRecord());
    platform::CsvWriter::appendLine(csv, r);
    QVERIFY(writeFile(m_source, csv));
    QVERIFY(exchange::importFromCsv(m_source, m_target, m_labels).error.ok());
    const QList<AssetRecord> records = readCatalogue(m_target);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1).title, QStringLiteral("Tab here"));
    // The CR LF pair becomes one space, not two.
    QCOMPARE(records.at(1).category, QStringLiteral("Two lines"));
    // Notes and peripherals may span several lines, so their tabs and breaks must come through
    // untouched.
    QCOMPARE(records.at(1).notes, r.notes);
    QCOMPARE(records.at(1).peripherals, r.peripherals);
    // The sort text is built from the cleaned title; built from the raw one it would still hold
    // the tab.
    QCOMPARE(records.at(1).titleSortText, QStringLiteral("Tab here ()"));
}

void TestCsvLayout::skippedAndUnreadableLinesAreCounted()
{
    QVERIFY(writeFile(m_source, "Asset,Value,Buy Date,Deleted\r\n" // line 1
                                "Desk,ten,,\r\n"                   // 2: value
                                ",5.00,,\r\n"                      // 3: no name
                                "\"Two\nlines\",1.00,,\r\n"        // 4-5
                                "\r\n"                             // 6: empty
                                "Lamp,2.00,31/02/2024,maybe\r\n"   // 7: date and flag
                                "Shelf,3.00,,\r\n"));
    const exchange::Result result = exchange::importFromCsv(m_source, m_target, m_labels);
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    // Desk, "Two lines", Lamp and Shelf. A line with an unreadable value still becomes an asset;
    // only the nameless line and the empty one are skipped.
    QCOMPARE(result.assets, 4u);
    QCOMPARE(result.records, 5u);
    QCOMPARE(result.skipped, 2u);
    // Counts lines, not values: Lamp has a bad date and a bad flag but adds one, and Desk adds the
    // other.
    QCOMPARE(result.unreadable, 2u);
    QCOMPARE(result.notes.size(), 4);
    QCOMPARE(result.notes.at(0).line, 2);
    QCOMPARE(result.notes.at(0).what, QStringLiteral("Value \"ten\" is not an amount"));
    QCOMPARE(result.notes.at(1).line, 3);
    QCOMPARE(result.notes.at(1).what, QStringLiteral("no name"));
    QCOMPARE(result.notes.at(2).line, 6);
    QCOMPARE(result.notes.at(2).what, QStringLiteral("empty line"));
    // One note gathers all the bad values of a line, joined by a semicolon. 31/02/2024 fails
    // either way round: there is no month 31 and no 31 February.
    QCOMPARE(result.notes.at(3).line, 7);
    QCOMPARE(result.notes.at(3).what, QStringLiteral("Buy Date \"31/02/2024\" is not a date; "
                                                     "deleted \"maybe\" is not a number"));
    const QList<AssetRecord> records = readCatalogue(m_target);
    // An unreadable value leaves its field at the empty state, here 0, rather than dropping the
    // asset.
    QCOMPARE(records.at(1).value, 0);
    QCOMPARE(records.at(2).title, QStringLiteral("Two lines"));
    QVERIFY(records.at(3).buyDate.isEmpty());
}

void TestCsvLayout::noteIsolatesTheValueItQuotes()
{
    // A right-to-left override in the value cannot turn the rest of the note around; the
    // stored value is what the file held (here none: it was no amount).
    QVERIFY(writeFile(m_source, "Asset,Value\r\nDesk,\xe2\x80\xaeten\r\n"));
    const exchange::Result result = exchange::importFromCsv(m_source, m_target, m_labels);
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    QCOMPARE(result.notes.size(), 1);
    // First strong isolate, pop directional isolate and right-to-left override. The first two must
    // enclose the quoted value inside the quotation marks; the plain "ten" of the previous test is
    // expected without them.
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069)), rlo(QChar(0x202E));
    QCOMPARE(result.notes.at(0).what, QStringLiteral("Value \"") + fsi + rlo +
                                          QStringLiteral("ten") + pdi +
                                          QStringLiteral("\" is not an amount"));
    QCOMPARE(readCatalogue(m_target).at(1).value, 0);
}

void TestCsvLayout::helpExampleImports()
{
    // Reads the example shipped with the help straight from its directory, so a change to that
    // file has to be matched by the values below. ZT_HELP_DIR must be a string literal for the two
    // parts to join.
    const QString example = QStringLiteral(ZT_HELP_DIR "/example.csv");
    const exchange::Result result = exchange::importFromCsv(example, m_target, m_labels);
    QVERIFY2(result.error.ok(), qPrintable(result.error.text));
    QCOMPARE(result.assets, 3u);
    // Both counts are unsigned, so a sum of zero means that each is zero.
    QCOMPARE(result.skipped + result.unreadable, 0u);
    QVERIFY(result.unknownColumns.isEmpty());
    const QList<AssetRecord> records = readCatalogue(m_target);
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(1).title, QStringLiteral("LaserJet 4050"));
    QCOMPARE(records.at(1).value, 123450);
    QCOMPARE(records.at(1).buyDate, day(2024, 3, 15));
    QCOMPARE(records.at(2).buyDate, day(2023, 11, 2));
    QCOMPARE(records.at(3).value, 99900);
    QCOMPARE(records.at(3).notes, QStringLiteral("Dock and charger,\r\nsecond charger at home"));
}

// Runs without a GUI application, so no display is needed. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestCsvLayout)
#include "tst_csvlayout.moc"
