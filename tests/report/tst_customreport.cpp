// CUSTOMREPORT2: which assets it prints in which order, the bands of one asset, its layout
// against a reviewed dump, and the headless options.
#include "catalogue/fieldlabels.h"
#include "exchange/catalogues.h"
#include "platform/report/layout.h"
#include "report/customfixtures.h"
#include "reports/ui/customreport.h"
#include "reports/ui/reportrun.h"
#include "support/files.h"
#include "support/testdata.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using catalogue::AssetRecord;
using catalogue::FieldLabels;
using namespace reports::custom;
using testsupport::asset;

namespace {

// The names of the assets the real run prints, in its order: the job's bands are printed and
// the pages written to a PDF file beside the catalogue.
QStringList printed(platform::RecordFile &file, reports::ReportJob job)
{
    // Filled through the pointer held by the wrapper below, so it must outlive the run started in
    // this function.
    QStringList names;
    // Puts a recorder around the job's own print step. The init-capture copies the old
    // job.printRecord before the assignment replaces it; calling job.printRecord from inside the
    // lambda instead would make it call itself without end. The job came in by value, so the
    // caller's job keeps its plain print step.
    job.printRecord = [names = &names, print = job.printRecord](report::Report &report,
                                                                const AssetRecord &r) {
        *names << r.title;
        print(report, r);
    };
    QString error;
    // The PDF name is the whole catalogue name with .pdf added, so names.zty gives names.zty.pdf.
    // The tests that read the PDF back build the same name by hand and must change along with this
    // one.
    reports::runHeadless(job, file, FieldLabels(), {true, -1, -1},
                         file.name() + QStringLiteral(".pdf"), &error);
    return names;
}

// Turns a list such as "1,notes,extras" into the ticked boxes. A list that parseFieldList refuses
// gives an array with every box unticked, so a typing mistake in a test shows up as missing bands
// or text and not as an error here.
std::array<bool, ChoiceCount> fields(const QString &list)
{
    const auto print = parseFieldList(list);
    return print ? *print : std::array<bool, ChoiceCount>{};
}

} // namespace

class TestCustomReport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase first and then the other slots in this order. A slot ending in
    // _data fills the table for the slot of the same name without the ending, which then runs once
    // for each row.
    void initTestCase();
    void assetsPassInTheChosenOrder_data();
    void assetsPassInTheChosenOrder();
    void checkedColumnsPrintInPrintOrderThenTheLine_data();
    void checkedColumnsPrintInPrintOrderThenTheLine();
    void layoutMatchesTheReviewedDump();
    void headlessOptions_data();
    void headlessOptions();
    void headlessDateBoundsAreYearMonthDay();
    void blankBoundsPrintEveryName();
    void longTextsPrintEveryWord();

private:
    // Removed with its contents when the test object goes. The extra catalogues of single tests
    // and the PDF files go here too, so each test needs a file name of its own.
    QTemporaryDir m_dir;
    // The catalogue shared by the order and option tests. They open it read-only, so one row
    // cannot change what the next one reads.
    QString m_path;
};

void TestCustomReport::initTestCase()
{
    m_path = m_dir.filePath(QStringLiteral("custom.zty"));
    // The data tables depend on this storage order. The blank record in front appears in no
    // expected list, and neither does Gone, the one asset made with a final 1, although its
    // category and value would fit some of the ranges. Names starting with a space, a bracket, a
    // digit and a tilde are there to pin down the sort order at both ends.
    QVERIFY(testsupport::makeCatalogue(
        m_path,
        {AssetRecord(), asset("Laser", "Printer", 100000), asset("inkjet", "Printer", 50000),
         asset("Flatbed", "Scanner", 60000), asset(" Spare", "Monitor"), asset("(old)", "Router"),
         asset("~temp", "Switch"), asset("Gone", "Printer", 70000, 1),
         asset("Router X", "Router", -500), asset("9 Volt", "Battery")}));
}

void TestCustomReport::assetsPassInTheChosenOrder_data()
{
    QTest::addColumn<QString>("customKey");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QStringList>("printed");

    // The order of initTestCase, less the blank first record and Gone: ten records, eight names.
    const QStringList storageOrder{"Laser", "inkjet", "Flatbed",  " Spare",
                                   "(old)", "~temp",  "Router X", "9 Volt"};
    QTest::newRow("no sort by, no range") << ""
                                          << ""
                                          << "" << storageOrder;
    QTest::newRow("unknown sort by: storage order, range unused") << "Kind"
                                                                  << "x"
                                                                  << "y" << storageOrder;
    // Space, bracket and digit sort before the letters and the tilde after them. inkjet stands
    // between Flatbed and Laser, so case does not count; by plain character code it would follow
    // Router X.
    QTest::newRow("by name, no range: every name")
        << "Asset"
        << ""
        << "" << QStringList{" Spare", "(old)", "9 Volt",   "Flatbed",
                             "inkjet", "Laser", "Router X", "~temp"};
    QTest::newRow("by name from I: the low side only")
        << "Asset"
        << "i"
        << "" << QStringList{"inkjet", "Laser", "Router X", "~temp"};
    QTest::newRow("by name to I: the high side only")
        << "Asset"
        << ""
        << "I" << QStringList{" Spare", "(old)", "9 Volt", "Flatbed"};
    // Both ends belong to the range. Assets of the same category come in name order: inkjet is
    // printed before Laser although Laser is stored first, and (old) before Router X.
    QTest::newRow("by category from Printer to Scanner")
        << "Category"
        << "Printer"
        << "Scanner" << QStringList{"inkjet", "Laser", "(old)", "Router X", "Flatbed"};
    // The values are compared as text. Laser's 100000 reads as 1000, and its 1 sorts before the 5
    // of 500, so it drops out; inkjet at 500 equals the bound and stays, as does Flatbed at 600.
    QTest::newRow("typed money label, 1000 below 500") << "Value"
                                                       << "500"
                                                       << "" << QStringList{"inkjet", "Flatbed"};
}

// Builds the options directly, as the window would hold them, and runs the whole job over the
// shared catalogue. The ticked columns keep their default, since the recorder in printed() notes a
// name for each record passed to the print step, whatever bands follow.
void TestCustomReport::assetsPassInTheChosenOrder()
{
    QFETCH(QString, customKey);
    QFETCH(QString, low);
    QFETCH(QString, high);
    CustomOptions state;
    state.customKey = customKey;
    state.rangeLow = low;
    state.rangeHigh = high;
    platform::RecordFile file(m_path);
    QVERIFY(file.open(platform::OpenMode::ReadOnly));
    // The call is the helper above; the quoted word is the column of the data table that QTEST
    // compares with.
    QTEST(printed(file, customReportJob(state, FieldLabels())), "printed");
}

void TestCustomReport::checkedColumnsPrintInPrintOrderThenTheLine_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QList<int>>("bands");

    // Band -1 is the line. It closes the list in each row, even when nothing else is printed.
    QTest::newRow("no box ticked: only the line") << "" << QList<int>{-1};
    QTest::newRow("print order, not ticking order")
        << "extras,8,1,16,2" << QList<int>{-2, -4, -10, -19, -21, -1};
    // Print order is not the numeric order of the bands: -16 and -17 come between -3 and -4.
    // Sorting the band numbers would therefore break the report.
    QTest::newRow("every box") << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,notes,extras"
                               << QList<int>{-2,  -3,  -16, -17, -4,  -5,  -6,  -7,  -8,  -9, -10,
                                             -11, -12, -13, -14, -15, -18, -19, -20, -21, -1};
}

void TestCustomReport::checkedColumnsPrintInPrintOrderThenTheLine()
{
    QFETCH(QString, fields);
    // The local string made by QFETCH hides the helper of the same name, so the leading :: is
    // needed to reach the function.
    QTEST(bandsToPrint(::fields(fields)), "bands");
}

void TestCustomReport::layoutMatchesTheReviewedDump()
{
    // One label is changed from its default so that the dump shows whether the headings come from
    // the labels handed over or from fixed text in the layout.
    FieldLabels labels;
    labels.setLabel(8, QStringLiteral("Worth"));
    AssetRecord laser = asset("Laser", "Printer", 123456);
    // Dates are kept as a day number in text form. 73052 is 31 December 2000, as the date bounds
    // test further down shows.
    laser.installDate = QStringLiteral("73052");
    laser.notes = QStringLiteral("Toner replaced in March; the fuser makes a noise when it "
                                 "warms up, so keep an eye on it and order a spare fuser unit "
                                 "before the warranty runs out.");
    // Gets no date, notes or peripherals here, so the dump also covers what the same bands look
    // like with nothing filled in.
    AssetRecord flatbed = asset("Flatbed", "Scanner");

    report::Layout layout(customReportDefinition());
    report::Variables variables;
    // The labels count from 1 to Count inclusive, and the layout knows them as FIELD1, FIELD2 and
    // so on; the changed label 8 arrives as FIELD8. They are set before the first band is printed.
    for (int k = 1; k <= FieldLabels::Count; ++k)
        variables.insert(QStringLiteral("FIELD%1").arg(k), labels.label(k));
    layout.setVariables(variables);
    QList<report::Page> pages;
    // Collects the finished pages. The lambda holds a reference to the list, so the list has to
    // stay alive until end() has run.
    layout.setPageDone([&pages](const report::Page &page) { pages << page; });
    // Does by hand what the job does for each record: asks bandsToPrint for the order, then prints
    // band after band. Both assets get the same ticked fields.
    for (const AssetRecord &r : {laser, flatbed})
        for (int band : bandsToPrint(fields(QStringLiteral("1,2,8,10,notes,extras"))))
            QVERIFY(layout.printBand(band, r));
    // Has to come before the dump, so that the page still open after the last band is handed over
    // as well.
    layout.end();

    const QString dump = report::dump(pages);
    const QString golden = QString::fromUtf8(testsupport::readFile(
        testsupport::testData() + QStringLiteral("/report/customreport.dump")));
    // Written before the comparison, because a failing QCOMPARE leaves the function at once. The
    // new dump lands in the working directory, where it can be compared with the stored one and,
    // if the change was wanted, take its place.
    if (dump != golden)
        QVERIFY(testsupport::writeFile(QStringLiteral("customreport.dump.new"), dump.toUtf8()));
    QCOMPARE(dump, golden);
}

void TestCustomReport::headlessOptions_data()
{
    QTest::addColumn<QStringList>("options"); // name, value pairs
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("printed");

    QTest::newRow("none: storage order")
        << QStringList() << true << QStringList{"Laser", "inkjet", "Flatbed",  " Spare",
                                                "(old)", "~temp",  "Router X", "9 Volt"};
    // The same category as both bounds picks out exactly that category. Gone is a Printer too but
    // stays out.
    QTest::newRow("sort, range and fields")
        << QStringList{"sort", "Category", "from", "Printer", "to", "Printer", "fields", "1,2"}
        << true << QStringList{"inkjet", "Laser"};
    // One bad entry spoils the whole list, although the 1 before it is good. The empty list of
    // names is not compared, since the test stops once the error is confirmed.
    QTest::newRow("bad fields") << QStringList{"fields", "1,name"} << false << QStringList();
}

void TestCustomReport::headlessOptions()
{
    QFETCH(QStringList, options);
    QFETCH(bool, valid);
    reports::Options given;
    // Takes the list two entries at a time: "sort", "Category" becomes the option sort with the
    // value Category. The check on i + 1 keeps the value inside the list.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        given.insert(options[i], options[i + 1]);
    const reports::ReportJob job = customReportJob(given, FieldLabels());
    // An error text must be there exactly when the row is marked as not valid; a good row with an
    // error fails here too, before anything is printed.
    QCOMPARE(job.error.isEmpty(), valid);
    if (!valid)
        return;
    platform::RecordFile file(m_path);
    QVERIFY(file.open(platform::OpenMode::ReadOnly));
    QTEST(printed(file, job), "printed");
}

void TestCustomReport::headlessDateBoundsAreYearMonthDay()
{
    // Needs no catalogue: the job's filter is called directly on a record made here. The bounds
    // are two days in a row across a change of year, so reading the parts in another order would
    // not give this range.
    const reports::ReportJob job = customReportJob(
        reports::Options{{"sort", "Install Date"}, {"from", "2000/12/31"}, {"to", "2001/01/01"}},
        FieldLabels());
    AssetRecord r = asset("Laser", "Printer");
    r.installDate = QStringLiteral("73052");
    QVERIFY(job.filter(r));
    // One day before the low bound, 30 December 2000. Together with the check above it shows that
    // the low bound itself belongs to the range and the day before does not.
    r.installDate = QStringLiteral("73051");
    QVERIFY(!job.filter(r));
    QCOMPARE(job.key, platform::Key::InstallDate);
}

// Names in other scripts or with accents sort past "zzzzzzzzzzzz" by character code: with no
// range given they are printed all the same, every one of them on the page.
void TestCustomReport::blankBoundsPrintEveryName()
{
    // The literals are split because a hex escape takes in all hex digits that follow it: \x9C
    // directly before the b of berwachung would be read as one longer escape.
    const QStringList names{QString::fromUtf8("\xC3\x89"
                                              "tag\xC3\xA8re"), // Étagère
                            QString::fromUtf8("\xC3\x9C"
                                              "berwachung"), // Überwachung
                            QString::fromUtf8("\xC3\x85"
                                              "rhus"), // Århus
                            QString::fromUtf8("\xC3\x98"
                                              "resund"),                               // Øresund
                            QString::fromUtf8("\xE6\x89\x93\xE5\x8D\xB0\xE6\x9C\xBA"), // 打印机
                            QStringLiteral(" Blank"),
                            QStringLiteral("(Bracket)"),
                            QStringLiteral("~Tilde"),
                            QStringLiteral("Alpha"),
                            QStringLiteral("Zulu")};
    QList<AssetRecord> records{AssetRecord()};
    for (const QString &name : names)
        records << asset(name, "Printer");
    const QString path = m_dir.filePath(QStringLiteral("names.zty"));
    QVERIFY(testsupport::makeCatalogue(path, records));
    platform::RecordFile file(path);
    QVERIFY(file.open(platform::OpenMode::ReadOnly));
    CustomOptions state;
    // Sorting by name with both bounds left blank is the case under test; with another sort key
    // the names would not meet the name range at all.
    state.customKey = QStringLiteral("Asset");
    state.print = fields(QStringLiteral("1"));
    QStringList got = printed(file, customReportJob(state, FieldLabels()));
    // Both sides are sorted because this test asks whether each name is there once, not in which
    // order the accented ones come.
    got.sort();
    QStringList all = names;
    all.sort();
    QCOMPARE(got, all);

    QProcess text;
    // Reads back the file printed() has just written; the final dash sends the text to standard
    // output. The names seen by the recorder prove that the records passed the range, and this
    // proves that they reached the page.
    text.start(QStringLiteral("pdftotext"), {path + QStringLiteral(".pdf"), QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString pdf = QString::fromUtf8(text.readAllStandardOutput());
    // The CJK name has no glyphs in the report fonts installed here; the Latin ones must show.
    for (const QString &name : names)
        if (name.front().script() != QChar::Script_Han)
            QVERIFY2(pdf.contains(name.trimmed()), qPrintable(name));
}

// Notes and peripherals longer than a page print every word, page after page.
void TestCustomReport::longTextsPrintEveryWord()
{
    // w0001 to w0700, all different and of the same width, so that a word found in the PDF can be
    // matched to exactly one place in the text.
    QStringList words;
    for (int i = 1; i <= 700; ++i)
        words << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
    AssetRecord tall = asset("Tall", "Printer");
    // The notes take w0001 to w0500 and the peripherals w0501 to w0700, so a gap in the numbers
    // tells which of the two texts lost words.
    tall.notes = words.mid(0, 500).join(QLatin1Char(' '));
    tall.peripherals = words.mid(500).join(QLatin1Char(' '));
    const QString path = m_dir.filePath(QStringLiteral("long.zty"));
    QVERIFY(testsupport::makeCatalogue(path, {AssetRecord(), tall, asset("Zulu", "Printer")}));
    platform::RecordFile file(path);
    QVERIFY(file.open(platform::OpenMode::ReadOnly));
    CustomOptions state;
    state.customKey = QStringLiteral("Asset");
    state.print = fields(QStringLiteral("1,notes,extras"));
    // Tall is passed to the print step once, however many pages it fills, and the asset after it
    // still gets its turn.
    QCOMPARE(printed(file, customReportJob(state, FieldLabels())),
             (QStringList{QStringLiteral("Tall"), QStringLiteral("Zulu")}));
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {path + QStringLiteral(".pdf"), QStringLiteral("-")});
    QVERIFY(run.waitForFinished());
    const QString text = QString::fromUtf8(run.readAllStandardOutput());
    // pdftotext ends each page with a form feed, which leaves an empty piece after the last one;
    // skipping empty parts drops it.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 2);
    // The heading must be repeated on pages that hold nothing but the rest of a long text.
    for (const QString &page : pages)
        QVERIFY(page.contains(QStringLiteral("Zentory - Custom Report")));
    // Compares whole words and counts them: 0 means a word was lost at a page break, 2 that a line
    // was printed again on the next page.
    const QStringList printedWords = text.split(QRegularExpression(QStringLiteral("\\s+")));
    for (const QString &w : std::as_const(words))
        QVERIFY2(printedWords.count(w) == 1, qPrintable(w));
    // The asset after the long one must still be printed once the text has run over its pages.
    QVERIFY(printedWords.contains(QStringLiteral("Zulu")));
}

QTEST_MAIN(TestCustomReport)
#include "tst_customreport.moc"
