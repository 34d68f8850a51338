#include "reports/reportdefinitions.h"

#include "reports/labelsheets.h"

#include "reports/reportjob.h"
#include "reports/ui/reportrun.h"

#include "catalogue/fieldlabels.h"
#include "exchange/catalogues.h"
#include "platform/report/layout.h"
#include "platform/report/pagefile.h"
#include "platform/report/textfont.h"
#include "support/fakemessagebox.h"
#include "support/files.h"
#include "support/step.h"
#include "support/testdata.h"

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using catalogue::AssetRecord;
using report::Page;
using report::PlacedBand;

namespace {

// The fields not passed keep the defaults of a new record, so a test sets just what it is about.
// The arguments left out are empty strings, which a short report sorted by that field treats as
// blank.
AssetRecord asset(const QString &title, const QString &category = {}, const QString &supplier = {})
{
    AssetRecord r;
    r.title = title;
    r.category = category;
    r.supplier = supplier;
    return r;
}

// Takes plain literals, so the data tables need no QStringLiteral. With a literal as title this
// overload is the better match, and a {} in the middle, as in asset("b", {}, "Acme"), becomes a
// null pointer that fromUtf8 turns into an empty string.
AssetRecord asset(const char *title, const char *category = "", const char *supplier = "")
{
    return asset(QString::fromUtf8(title), QString::fromUtf8(category),
                 QString::fromUtf8(supplier));
}

// Numbers start at 1 and are padded to two digits, so the order of the names is the order of the
// numbers: "Asset 02" comes before "Asset 10". The tests that look for the last asset on the last
// page rely on this; from 100 on it would no longer hold.
QList<AssetRecord> numbered(int count)
{
    QList<AssetRecord> list;
    for (int i = 1; i <= count; ++i)
        list << asset(QStringLiteral("Asset %1").arg(i, 2, 10, QLatin1Char('0')));
    return list;
}

// The heading texts as the layout looks them up: FIELD1 and so on, counted from 1 like the field
// labels. A test that wants other headings changes entries of the returned copy, as
// headingsAreTheCurrentLabels does with FIELD2 and FIELD10.
report::Variables defaultLabels()
{
    report::Variables v;
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        v.insert(QStringLiteral("FIELD%1").arg(k), catalogue::FieldLabels::defaultLabel(k));
    return v;
}

// The detail bands of a page with that number.
QList<PlacedBand> details(const Page &page, int number = -1)
{
    // Number -1 is the band printed for a record, 1 the totals band of the value report. Bands of
    // another kind are passed over, and the rest keep their order on the page, so last() gives the
    // band placed last.
    QList<PlacedBand> out;
    for (const PlacedBand &b : page.bands)
        if (b.kind == PlacedBand::Kind::Detail && b.number == number)
            out << b;
    return out;
}

// The first line of the control bound to column in band.
QString shown(const PlacedBand &band, const QString &column)
{
    for (const report::PlacedControl &c : band.controls)
        if (c.control->column == column)
            return c.lines.value(0);
    // A missing control gives a marker instead of an empty string, so a comparison can tell it
    // from a control that is there with nothing in it: the latter has no first line, or an empty
    // one, and gives "".
    return QStringLiteral("<no %1>").arg(column);
}

// Finds a control by the column it is bound to or by its fixed text, such as "Extras:"; the first
// match wins and null means there is none. The pointer goes into the band's own controls, so the
// band must be kept in a variable while the pointer is used.
const report::PlacedControl *placed(const PlacedBand &band, const QString &textOrColumn)
{
    for (const report::PlacedControl &c : band.controls)
        if (c.control->column == textOrColumn || c.control->text == textOrColumn)
            return &c;
    return nullptr;
}

// The stored layouts lie under the test data and are only read here; compareWithGolden writes its
// own output elsewhere.
QString goldenPath(const QString &name)
{
    return testsupport::testData() + QStringLiteral("/reports/") + name + QStringLiteral(".dump");
}

// Takes every page and leaves the preview without printing; counts what it was shown.
class PreviewOnly final : public reports::ReportWindows {
public:
    reports::PageRange printPages(const reports::PageRange &) override
    {
        ++rangeAsked;
        // Accepted, with -1 for both ends of the range, which leaves it open. The headless runs in
        // this class are given the same value.
        return {true, -1, -1};
    }
    bool reportPreview(const QStringList &pageFiles, int, const std::function<bool()> &,
                       const QString &) override
    {
        previewed = pageFiles.size();
        // False ends the preview without printing. The number of page files has been noted by
        // then, and that is all the tests ask of it.
        return false;
    }
    reports::PrinterChoice choosePrinter(const reports::PrintRequest &) override { return {}; }

    int rangeAsked = 0;
    // Stays -1 until a preview is opened, so "no preview at all" differs from a preview of 0
    // pages.
    int previewed = -1;
};

} // namespace

// QtTest runs the private slots as tests and takes the rows for a slot from the one with the same
// name and _data at its end. The helpers stand above that section, so they are not run as tests.
// One object serves the whole run, and its temporary directory goes away with it.
class TestReportDefinitions : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts up for each catalogue made, giving c1.zty, c2.zty and so on. A test row therefore
    // never finds the records of an earlier one in its file.
    int m_files = 0;
    catalogue::FieldLabels m_labels; // the defaults

    // A catalogue of the header record and assets, in that order, open for reading.
    bool makeCatalogue(platform::RecordFile &file, const QList<AssetRecord> &assets)
    {
        QList<AssetRecord> records{catalogue::headerRecord()};
        for (AssetRecord r : assets) {
            // Works on the loop's own copy, so the caller's list is unchanged. It has to come
            // after the test has filled in the fields and before the record is written, since the
            // views walk the file by key.
            catalogue::buildKeys(r);
            records << r;
        }
        file.setName(m_dir.filePath(QStringLiteral("c%1.zty").arg(++m_files)));
        // The file is opened only if writing it succeeded. On true the caller holds an open
        // read-only catalogue; on false the file must not be used.
        return testsupport::makeCatalogue(file.name(), records) &&
               file.open(platform::OpenMode::ReadOnly);
    }

    // Lays out procedure over a catalogue of the header record and assets: the records its
    // view yields print band -1 each, then the closing band.
    QList<Page> pagesOf(const QString &procedure, const QList<AssetRecord> &assets,
                        const report::Variables &labels = defaultLabels())
    {
        // Names are found in upper or lower case alike; the tests use both. An unknown name or a
        // catalogue that could not be made gives an empty list, the same as a run that prints
        // nothing, so tests that expect pages check their number or contents.
        const reports::Procedure *p = reports::findProcedure(procedure);
        platform::RecordFile file;
        if (!p || !makeCatalogue(file, assets))
            return {};
        const reports::ReportJob job = p->job({}, m_labels);
        QList<Page> pages;
        // The order matters here: the variables and the page callback are set before the first
        // band is printed, so the headings have their texts and no finished page is missed. The
        // list is declared before the layout because the callback writes to it by reference.
        report::Layout layout(job.definition);
        layout.setVariables(labels);
        layout.setPageDone([&pages](const Page &page) { pages << page; });
        // The job's key gives the order of the records and its filter leaves some out. Bands are
        // printed exactly as the records come, so the tests of order and of blank columns really
        // test these two.
        platform::RecordFile::View view(file, job.key.value(), job.filter);
        AssetRecord r;
        if (view.open() && view.setStart())
            while (view.next(r))
                layout.printBand(-1, r);
        // The value report's totals band, as its afterLast prints it.
        if (job.afterLast)
            layout.printBand(1, r);
        // Closes the page in progress and hands it to the callback; without this the last page
        // would be missing from the list. If no band was printed there is no page to hand over,
        // which noAssetWithASupplierPrintsNothing relies on.
        layout.end();
        return pages;
    }

    // The words of the PDF that the headless run of procedure writes, page by page, with
    // their top-left corners in thousandths of an inch.
    QList<QList<QPair<QString, QPoint>>> printedWords(const QString &procedure,
                                                      const QList<AssetRecord> &assets)
    {
        QList<QList<QPair<QString, QPoint>>> pages;
        for (const auto &boxes : printedBoxes(procedure, assets)) {
            // A page gets its list before its words are added, so a page without words still
            // counts and the index in the result stays the page number counted from 0.
            pages << QList<QPair<QString, QPoint>>();
            for (const auto &[word, box] : boxes)
                pages.last() << qMakePair(word, box.topLeft());
        }
        return pages;
    }

    // The same words with their boxes.
    QList<QList<QPair<QString, QRect>>> printedBoxes(const QString &procedure,
                                                     const QList<AssetRecord> &assets)
    {
        platform::RecordFile file;
        const reports::Procedure *p = reports::findProcedure(procedure);
        if (!p || !makeCatalogue(file, assets))
            return {};
        // The file is named after the procedure, so a second run of the same procedure writes over
        // it. That does no harm, because the words are read out before this method returns.
        const QString pdf = m_dir.filePath(procedure + QStringLiteral(".pdf"));
        QString error;
        // Any exit code but 0 ends with a warning that carries the run's own message and an empty
        // list. The test then fails on the number of pages, and the warning in its log tells why.
        if (reports::runHeadless(p->job({}, m_labels), file, m_labels, {true, -1, -1}, pdf,
                                 &error) != 0) {
            qWarning("%s", qPrintable(error));
            return {};
        }
        QProcess run;
        // With -bbox the tool writes a page element for each page and a word element with its
        // corners for each word; the final dash sends that to standard output instead of a file.
        run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        // Also false if the tool could not be started, and the result is then empty like a failed
        // print. The tests look for the tool first and skip themselves if it is not there.
        if (!run.waitForFinished())
            return {};
        QList<QList<QPair<QString, QRect>>> pages;
        // Matches either the start of a page or a whole word with its four edges and its text, in
        // the order of the output, so one pass is enough to sort words into pages. The text is
        // taken as it stands in the markup: a character written there as an entity, such as an
        // ampersand, is not turned back.
        const QRegularExpression word(
            QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                           "yMax=\"([0-9.]+)\">([^<]*)<"));
        auto it = word.globalMatch(QString::fromUtf8(run.readAllStandardOutput()));
        // The tool measures in points, 72 to the inch. 36 points become 36 * 1000 / 72 = 500, half
        // an inch in the unit of the layouts.
        auto at = [](const QString &points) { return qRound(points.toDouble() * 1000 / 72); };
        while (it.hasNext()) {
            const auto m = it.next();
            // A page start opens a new list and each word goes into the last one. The box is built
            // from two corner points, so its right() and bottom() are the measured edges
            // themselves, not one less as with a width and height.
            if (m.captured(0) == u"<page ")
                pages << QList<QPair<QString, QRect>>();
            else if (!pages.isEmpty())
                pages.last() << qMakePair(m.captured(5),
                                          QRect(QPoint(at(m.captured(1)), at(m.captured(2))),
                                                QPoint(at(m.captured(3)), at(m.captured(4)))));
        }
        return pages;
    }

    // Names printed by band -1, page after page.
    QStringList titles(const QList<Page> &pages)
    {
        QStringList out;
        for (const Page &p : pages)
            for (const PlacedBand &b : details(p))
                out << shown(b, QStringLiteral("title"));
        return out;
    }

    // Compares the text dump of the pages with the stored one, byte for byte. QFAIL and QVERIFY
    // leave only this method and not the test that called it, so the tests call it through
    // ZT_STEP.
    void compareWithGolden(const QString &name, const QList<Page> &pages)
    {
        const QString actual = report::dump(pages);
        // A missing file is a failure and is not created from this run's output, so a new layout
        // test cannot pass before someone has put its dump in place.
        if (!QFileInfo::exists(goldenPath(name)))
            QFAIL(qPrintable(QStringLiteral("golden layout %1 is missing").arg(goldenPath(name))));
        const QByteArray expected = testsupport::readFile(goldenPath(name));
        if (actual.toUtf8() != expected) {
            // Goes to the system's temporary directory, because m_dir is deleted at the end of the
            // run and the file has to be there afterwards for comparing. If the change is wanted,
            // this file can replace the stored one.
            const QString written = QDir::temp().filePath(name + QStringLiteral(".dump"));
            QVERIFY(testsupport::writeFile(written, actual.toUtf8()));
            QFAIL(qPrintable(QStringLiteral("layout differs from %1; this run's is in %2")
                                 .arg(goldenPath(name), written)));
        }
    }

private slots:
    // QtTest calls this once before the first test. The three calls make the label stocks, the
    // short reports and the listings known to findProcedure, which every test of a named procedure
    // goes through.
    void initTestCase()
    {
        reports::registerLabelStocks();
        reports::registerShortReports();
        reports::registerListings();
    }

    void everyMenuItemHasADefinition_data()
    {
        QTest::addColumn<QString>("procedure");
        for (const char *name :
             {"AVERY5160",          "BUSINESSCARDS5371",  "DISKETTE5196",       "NOTECARD5315",
              "RETURNADDRESS5167",  "FILEFOLDER5066",     "JUSTTITLEREPORT",    "JUSTARTISTREPORT",
              "JUSTCATEGORYREPORT", "JUSTRATINGREPORT",   "JUSTLOCATIONREPORT", "JUSTDATEREPORT",
              "JUSTMEDIAREPORT",    "JUSTLABELREPORT",    "JUSTCUSTOM1REPORT",  "JUSTCUSTOM2REPORT",
              "JUSTLENTTOREPORT",   "JUSTLENDDATEREPORT", "JUSTVALUEREPORT",    "TITLEREPORT",
              "TITLEREVIEWREPORT"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyMenuItemHasADefinition()
    {
        QFETCH(QString, procedure);
        const reports::Procedure *p = reports::findProcedure(procedure);
        QVERIFY(p);
        // The row names are in upper case and the stored names in lower case, so this also shows
        // that the lookup ignores letter case.
        QCOMPARE(p->name, procedure.toLower());
        // The value report alone has work to do after its last record: its totals band.
        QCOMPARE(bool(p->job({}, m_labels).afterLast), procedure == u"JUSTVALUEREPORT");
        // The asset has a name and nothing else. The labels, the two listings and the short report
        // by name print it, which gives 1; the other short reports sort by a column that is blank
        // here and leave it out, which gives 0.
        QCOMPARE(titles(pagesOf(procedure, {asset(QStringLiteral("Asset 1"))})).size(),
                 procedure == u"JUSTTITLEREPORT" || !procedure.startsWith(u"JUST") ? 1 : 0);
    }

    void menuTextsFollowTheLabels_data()
    {
        // A label number of 0 marks a menu text that contains no field label and is compared as it
        // stands. Other numbers name the field label whose text takes the place of %1.
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("text"); // with the default labels; %1 for the label
        QTest::newRow("address labels")
            << "avery5160" << 0 << "Print Address Labels (1\" x 2.63\")";
        QTest::newRow("file folders")
            << "filefolder5066" << 0 << "Print File Folder Labels (.5\" x 3\")";
        QTest::newRow("install date")
            << "justdatereport" << 10 << "Print Sorted by %1 - Short Report";
        QTest::newRow("buy date") << "justlenddatereport" << 16
                                  << "Print Sorted by %1 - Short Report";
        QTest::newRow("value") << "justvaluereport" << 8 << "Print Sorted by %1 - Short Report";
        QTest::newRow("all fields")
            << "titlereport" << 1 << "Print Sorted by %1 - All Fields Included";
        QTest::newRow("notes") << "titlereviewreport" << 1 << "Print Sorted by %1 - Notes Included";
    }
    void menuTextsFollowTheLabels()
    {
        QFETCH(QString, procedure);
        QFETCH(int, label);
        QFETCH(QString, text);
        const reports::Procedure *p = reports::findProcedure(procedure);
        QVERIFY(p);
        // A label set of its own, not m_labels, because the test renames fields and the other
        // tests count on m_labels holding the defaults.
        catalogue::FieldLabels labels;
        if (label == 0) {
            QCOMPARE(p->menuText(labels), text);
            return;
        }
        QCOMPARE(p->menuText(labels), text.arg(catalogue::FieldLabels::defaultLabel(label)));
        // The text must be made anew from the labels at each call. After the default, the test
        // tries a renamed label and then an empty one, which leaves just a gap: "Print Sorted by
        // - Short Report", with both spaces kept.
        labels.setLabel(label, QStringLiteral("NineChars"));
        QCOMPARE(p->menuText(labels), text.arg(QStringLiteral("NineChars")));
        labels.setLabel(label, QString());
        QCOMPARE(p->menuText(labels), text.arg(QString()));
    }

    // Each short report lists only the assets whose sort column is filled in (a value: not 0).
    void shortReportsLeaveOutABlankSortColumn_data()
    {
        // The second value is the column's name in the catalogue, which often differs from what
        // the row calls it: the contact is in column rating, the email in label, the user in
        // lentto.
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("column");
        QTest::newRow("name") << "JUSTTITLEREPORT"
                              << "title";
        QTest::newRow("supplier") << "JUSTARTISTREPORT"
                                  << "artist";
        QTest::newRow("category") << "JUSTCATEGORYREPORT"
                                  << "category";
        QTest::newRow("contact") << "JUSTRATINGREPORT"
                                 << "rating";
        QTest::newRow("location") << "JUSTLOCATIONREPORT"
                                  << "location";
        QTest::newRow("install date") << "JUSTDATEREPORT"
                                      << "copydate";
        QTest::newRow("serial") << "JUSTMEDIAREPORT"
                                << "media";
        QTest::newRow("email") << "JUSTLABELREPORT"
                               << "label";
        QTest::newRow("custom1") << "JUSTCUSTOM1REPORT"
                                 << "custom1";
        QTest::newRow("custom2") << "JUSTCUSTOM2REPORT"
                                 << "custom2";
        QTest::newRow("user") << "JUSTLENTTOREPORT"
                              << "lentto";
        QTest::newRow("buy date") << "JUSTLENDDATEREPORT"
                                  << "lenddate";
        QTest::newRow("value") << "JUSTVALUEREPORT"
                               << "value";
    }
    void shortReportsLeaveOutABlankSortColumn()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, column);
        const catalogue::Column *c = catalogue::column(column.toLatin1().constData());
        QVERIFY(c);
        AssetRecord filled =
            asset(QStringLiteral("Filled"), QStringLiteral("Printer"), QStringLiteral("Acme"));
        // A column points either to an amount or to a text member of the record, and the test sets
        // whichever it has. The name is left alone because the check below looks for "Filled". The
        // digits "73052" will do for a date as well as for a plain text.
        if (c->money)
            filled.*(c->money) = 1234;
        else if (column != u"title")
            filled.*(c->text) = QStringLiteral("73052");
        // A copy with the sort column filled in, so its deleted mark is the only thing that can
        // keep it off the list.
        AssetRecord deleted = filled;
        deleted.title = QStringLiteral("Deleted");
        deleted.deleted = 1;
        // Has a name but a blank sort column. In the report by name the name itself is the blank
        // column, so a category is set to keep the record from being wholly empty.
        AssetRecord blank = asset(column == u"title" ? QString() : QStringLiteral("Blank"));
        if (column == u"title")
            blank.category = QStringLiteral("Printer");
        // Four records go in, counting the header record that makeCatalogue adds, and just the
        // filled one may come out. If a filter lets another through, the failure shows its name.
        QCOMPARE(titles(pagesOf(procedure, {blank, deleted, filled})),
                 QStringList{QStringLiteral("Filled")});
    }

    // From the menu: the run previews the pages of the procedure's records.
    void menuRunsPreviewTheirPages_data()
    {
        // The page counts are for 11 assets. Ten business cards fit on a sheet, so 11 need 2; nine
        // diskette labels, also 2; four note cards, so 4 + 4 + 3 on 3 sheets. The short reports
        // have room for all 11 on one page.
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("pages");
        QTest::newRow("address labels") << "avery5160" << 1;
        QTest::newRow("business cards") << "businesscards5371" << 2;
        QTest::newRow("diskette labels") << "diskette5196" << 2;
        QTest::newRow("note cards") << "notecard5315" << 3;
        QTest::newRow("return address labels") << "returnaddress5167" << 1;
        QTest::newRow("file folder labels") << "filefolder5066" << 1;
        for (const char *name :
             {"justtitlereport", "justartistreport", "justcategoryreport", "justratingreport",
              "justlocationreport", "justdatereport", "justmediareport", "justlabelreport",
              "justcustom1report", "justcustom2report", "justlenttoreport", "justlenddatereport",
              "justvaluereport"})
            QTest::newRow(name) << QString::fromLatin1(name) << 1;
        QTest::newRow("all fields") << "titlereport" << 3;
        QTest::newRow("notes") << "titlereviewreport" << 2;
    }
    void menuRunsPreviewTheirPages()
    {
        QFETCH(QString, procedure);
        QFETCH(int, pages);
        QList<AssetRecord> assets = numbered(11);
        for (AssetRecord &r : assets) {
            // Every sort column has to be filled, or the short report by that column would leave
            // the assets out and preview nothing. The dates and the amount follow separately, as
            // they need a day number and a value other than 0.
            r.category = r.supplier = r.contact = r.location = r.serialNumber = r.email =
                r.custom1 = r.custom2 = r.user = QStringLiteral("Filled");
            r.installDate = r.buyDate = QStringLiteral("73052");
            r.value = 100;
        }
        platform::RecordFile file;
        QVERIFY(makeCatalogue(file, assets));
        PreviewOnly windows;
        testsupport::FakeMessageBox box;
        // The context is given the file, the message box and the windows by reference or pointer,
        // so they are declared before it and live until the test ends.
        reports::RunContext context(m_labels, box, &file, &windows);
        QCOMPARE(reports::runProcedure(context, procedure), reports::Response::Completed);
        QCOMPARE(windows.previewed, pages);
        // A run that ends well says nothing: a message here would mean it met a problem, even if
        // it reported that it completed.
        QVERIFY(box.shown.isEmpty());
    }

    // From the menu too, a long text goes on to the next pages: the previewed pages, printed
    // to a PDF, hold every word.
    void menuRunsPrintEveryWordOfLongNotes()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        QStringList words;
        // Each word occurs once and has five characters, so a word that is lost or printed twice
        // can be named. 500 words with their spaces make 500 * 5 + 499 = 2,999 characters, and the
        // other 830 make 4,979.
        for (int i = 1; i <= 1330; ++i)
            words << QStringLiteral("x%1").arg(i, 4, 10, QLatin1Char('0'));
        AssetRecord tall = asset("Tall"); // 2,999 and 4,979 characters
        tall.notes = words.mid(0, 500).join(QLatin1Char(' '));
        tall.peripherals = words.mid(500).join(QLatin1Char(' '));
        platform::RecordFile file;
        QVERIFY(makeCatalogue(file, {tall}));
        const QString pdf = m_dir.filePath(QStringLiteral("previewed.pdf"));
        // Prints what the preview is given into a PDF, as the printer would get it.
        class PreviewToPdf final : public reports::ReportWindows {
        public:
            explicit PreviewToPdf(QString path) : m_path(std::move(path)) {}
            reports::PageRange printPages(const reports::PageRange &) override
            {
                return {true, -1, -1};
            }
            bool reportPreview(const QStringList &pageFiles, int, const std::function<bool()> &,
                               const QString &) override
            {
                pages = pageFiles.size();
                // Letter paper with no margins, so positions in the page files count from the edge
                // of the paper. The writer is gone when this method returns, so the PDF is
                // complete before pdftotext opens it.
                QPdfWriter writer(m_path);
                writer.setPageSize(QPageSize(QPageSize::Letter));
                writer.setPageMargins(QMarginsF());
                // Kept for the test to check afterwards, because the return value of the preview
                // means something else: false leaves it without a print.
                printed = report::printPageFiles(writer, pageFiles);
                return false;
            }
            reports::PrinterChoice choosePrinter(const reports::PrintRequest &) override
            {
                return {};
            }
            int pages = 0;
            bool printed = false;

        private:
            QString m_path;
        } windows(pdf);
        testsupport::FakeMessageBox box;
        reports::RunContext context(m_labels, box, &file, &windows);
        QCOMPARE(reports::runProcedure(context, QStringLiteral("titlereport")),
                 reports::Response::Completed);
        // More than one page is the point of the test: on a single page no text would have to be
        // carried over.
        QVERIFY(windows.pages >= 2);
        QVERIFY(windows.printed);
        QProcess run;
        run.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(run.waitForFinished());
        const QStringList printed = QString::fromUtf8(run.readAllStandardOutput())
                                        .split(QRegularExpression(QStringLiteral("\\s+")));
        // Exactly once: 0 means the word was dropped, for instance where a page ends, and 2 that a
        // line was repeated on the next page. The order is not checked, as the splitting keeps
        // only the words.
        for (const QString &w : std::as_const(words))
            QVERIFY2(printed.count(w) == 1, qPrintable(w));
    }

    // No preview, and headless no PDF.
    void noAssetWithASupplierPrintsNothing()
    {
        const QList<AssetRecord> assets{asset(QStringLiteral("A"), QStringLiteral("Printer")),
                                        asset(QStringLiteral("B"), QStringLiteral("Scanner"))};
        QVERIFY(pagesOf(QStringLiteral("JUSTARTISTREPORT"), assets).isEmpty());

        platform::RecordFile file;
        QVERIFY(makeCatalogue(file, assets));
        const reports::ReportJob job =
            reports::findProcedure(QStringLiteral("justartistreport"))->job({}, m_labels);
        PreviewOnly windows;
        testsupport::FakeMessageBox box;
        reports::RunContext context(m_labels, box, &file, &windows);
        // With no record to print the run counts as cancelled, and that before the user is asked
        // anything: neither the page range nor the preview has been called.
        QCOMPARE(reports::runReport(context, job), reports::Response::Cancelled);
        QCOMPARE(windows.rangeAsked, 0);
        QCOMPARE(windows.previewed, -1);

        // The headless run reads a catalogue that is already open. Opening it here makes the
        // second half independent of the state in which the menu run leaves the file.
        QVERIFY(file.open(platform::OpenMode::ReadOnly));
        const QString pdf = m_dir.filePath(QStringLiteral("none.pdf"));
        QString error;
        QCOMPARE(reports::runHeadless(job, file, m_labels, {true, -1, -1}, pdf, &error),
                 reports::Exit::NoRecord);
        // The PDF must not be made before the first record is found, or an empty file would be
        // left behind.
        QVERIFY(!QFile::exists(pdf));
    }

    // The order of the key, without regard to letter case.
    void assetsComeInTheOrderOfTheKey_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QList<AssetRecord>>("assets");
        QTest::addColumn<QStringList>("names");
        // "Printer" and "printer" count as one category, with Bravo before charlie inside it. If
        // letter case counted, "printer" would come after "Scanner" and Bravo would be last.
        QTest::newRow("one category by name")
            << "JUSTCATEGORYREPORT"
            << QList<AssetRecord>{asset("delta", "Scanner"), asset("charlie", "Printer"),
                                  asset("Bravo", "printer"), asset("alpha", "Scanner")}
            << QStringList{"Bravo", "charlie", "alpha", "delta"};
        // Two names that differ only in case are equal, so the category decides: printer before
        // Scanner. If case counted, "Same" would come before "same".
        QTest::newRow("one name by category")
            << "TITLEREPORT"
            << QList<AssetRecord>{asset("Same", "Scanner"), asset("same", "printer"),
                                  asset("Other")}
            << QStringList{"Other", "same", "Same"};
        QTest::newRow("supplier, then name")
            << "JUSTARTISTREPORT"
            << QList<AssetRecord>{asset("b", {}, "Acme"), asset("A", {}, "globex"),
                                  asset("a", {}, "ACME")}
            << QStringList{"a", "b", "A"};
    }
    void assetsComeInTheOrderOfTheKey()
    {
        QFETCH(QString, procedure);
        QFETCH(QList<AssetRecord>, assets);
        QFETCH(QStringList, names);
        QCOMPARE(titles(pagesOf(procedure, assets)), names);
    }

    void lendDateReportListsFilledLendDatesByName()
    {
        // Charlie has the earlier date, 4 against 73052, but comes second: the report picks assets
        // by date and lists them by name. Bravo has a user but no date and must not appear.
        AssetRecord c = asset(QStringLiteral("Charlie"));
        c.buyDate = QStringLiteral("4");
        AssetRecord a = asset(QStringLiteral("alpha"));
        a.buyDate = QStringLiteral("73052");
        AssetRecord b = asset(QStringLiteral("Bravo"));
        b.user = QStringLiteral("Someone");
        const QList<Page> pages = pagesOf(QStringLiteral("JUSTLENDDATEREPORT"), {c, b, a});
        QCOMPARE(titles(pages), (QStringList{"alpha", "Charlie"}));
        // The date is stored as a day number in text form and printed as a calendar date. The
        // first band belongs to alpha, whose 73052 is the last day of 2000.
        QCOMPARE(shown(details(pages.at(0)).at(0), QStringLiteral("lenddate")),
                 QStringLiteral("12/31/2000"));
    }

    void valueReportTotalsTheListedAssetsOnce()
    {
        // Left out because its value is 0, although it has a price. Its 50000 cents must not get
        // into the price total, which would then be $501.00 instead of $1.00.
        AssetRecord none = asset(QStringLiteral("No value"));
        none.buyPrice = 50000;
        AssetRecord one = asset(QStringLiteral("One"));
        one.value = 123456;
        one.buyPrice = 100;
        AssetRecord two = asset(QStringLiteral("Two"));
        two.value = 44;
        const QList<Page> pages = pagesOf(QStringLiteral("JUSTVALUEREPORT"), {none, two, one});
        QCOMPARE(pages.size(), 1);
        // The list is not by name: Two, worth 44 cents, comes before One.
        QCOMPARE(titles(pages), (QStringList{"Two", "One"}));
        const QList<PlacedBand> totals = details(pages.at(0), 1);
        QCOMPARE(totals.size(), 1);
        // 123456 + 44 = 123500 cents. The text is trimmed because an amount may be padded with
        // spaces to line it up.
        QCOMPARE(shown(totals.at(0), QStringLiteral("value")).trimmed(),
                 QStringLiteral("$1,235.00"));
        QCOMPARE(shown(totals.at(0), QStringLiteral("buyprice")).trimmed(),
                 QStringLiteral("$1.00"));
        // After the last record, inside the body.
        QCOMPARE(totals.at(0).rect.top(), details(pages.at(0)).last().rect.bottom() + 1);
    }

    void totalsFollowTheLastRecordOnItsPage()
    {
        QList<AssetRecord> many;
        // Each asset is worth 100 cents, so the expected total of $17.00 shows that the sum covers
        // the 16 records of the first page too and does not begin again on the second.
        for (int i = 1; i <= 17; ++i) {
            AssetRecord r = asset(QStringLiteral("Asset %1").arg(i, 2, 10, QLatin1Char('0')));
            r.value = 100;
            many << r;
        }
        const QList<Page> pages = pagesOf(QStringLiteral("JUSTVALUEREPORT"), many);
        // Row 2 reaches 489 below the band's top, past its given 469: 16 bands fill the body
        // of 8000, the 17th and the totals go on page 2.
        QCOMPARE(pages.size(), 2);
        // 16 * 489 = 7824 fits into 8000 and 17 * 489 = 8313 does not. The totals must not be put
        // into the 176 that remain, away from the last record.
        QCOMPARE(details(pages.at(0)).size(), 16);
        QVERIFY(details(pages.at(0), 1).isEmpty());
        QCOMPARE(details(pages.at(1), 1).size(), 1);
        QCOMPARE(shown(details(pages.at(1), 1).at(0), QStringLiteral("value")).trimmed(),
                 QStringLiteral("$17.00"));
    }

    void headingsAreTheCurrentLabels()
    {
        // Only the variables of the layout are changed; the job is still made with the default
        // labels. The headings must therefore be filled in when a page is laid out.
        report::Variables labels = defaultLabels();
        labels[QStringLiteral("FIELD2")] = QStringLiteral("Kind");
        labels[QStringLiteral("FIELD10")] = QStringLiteral("Installed on it");
        AssetRecord r = asset(QStringLiteral("A"), QStringLiteral("Printer"));
        r.installDate = QStringLiteral("73052");
        const QString dumped = report::dump(pagesOf(QStringLiteral("JUSTDATEREPORT"), {r}, labels));
        // The space before and the line break after make this match the whole text of a heading,
        // so a label cut short or run together with another would fail.
        QVERIFY2(dumped.contains(QStringLiteral(" Installed on it\n")), qPrintable(dumped));
        QVERIFY(dumped.contains(QStringLiteral(" Kind\n")));
        QVERIFY(!dumped.contains(QStringLiteral("Category")));
    }

    void aLongNameIsCutTo45Characters_data()
    {
        QTest::addColumn<QString>("procedure");
        for (const char *name : {"JUSTTITLEREPORT", "TITLEREPORT", "TITLEREVIEWREPORT", "AVERY5160",
                                 "BUSINESSCARDS5371", "DISKETTE5196", "NOTECARD5315",
                                 "RETURNADDRESS5167", "FILEFOLDER5066"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void aLongNameIsCutTo45Characters()
    {
        QFETCH(QString, procedure);
        // 60 narrow letters, so a name is cut by its number of characters and not by the width of
        // a small label before that limit is reached.
        const QString name = QStringLiteral("iiiiiiiiii").repeated(6);
        const QStringList printed = titles(pagesOf(procedure, {asset(name)}));
        QCOMPARE(printed, QStringList{name.left(45)});
    }

    void labelStocksFillTheirGrid_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("assets");
        QTest::addColumn<QList<int>>("perPage");
        QTest::addColumn<int>("lastLabel"); // on the last page, from 0
        // The sheets are full or one short step past it. 31 address labels at 30 to a sheet give
        // 30 and 1, with the last one in place 0 of page 2; 85 return-address labels give 80 and
        // 5, the last in place 4.
        QTest::newRow("7 address labels") << "AVERY5160"
                                          << "5160" << 7 << QList<int>{7} << 6;
        QTest::newRow("31 address labels") << "AVERY5160"
                                           << "5160" << 31 << QList<int>{30, 1} << 0;
        QTest::newRow("12 business cards") << "BUSINESSCARDS5371"
                                           << "5371" << 12 << QList<int>{10, 2} << 1;
        QTest::newRow("10 note cards") << "NOTECARD5315"
                                       << "5315" << 10 << QList<int>{4, 4, 2} << 1;
        QTest::newRow("10 diskette labels") << "DISKETTE5196"
                                            << "5196" << 10 << QList<int>{9, 1} << 0;
        QTest::newRow("85 return-address labels") << "RETURNADDRESS5167"
                                                  << "5167" << 85 << QList<int>{80, 5} << 4;
        QTest::newRow("32 file-folder labels") << "FILEFOLDER5066"
                                               << "5066" << 32 << QList<int>{30, 2} << 1;
    }
    void labelStocksFillTheirGrid()
    {
        QFETCH(QString, stock);
        QFETCH(QString, sheet);
        QFETCH(int, assets);
        QFETCH(QList<int>, perPage);
        QFETCH(int, lastLabel);
        const reports::LabelSheet *table = reports::labelSheet(qPrintable(sheet));
        QVERIFY(table);
        const QList<Page> pages = pagesOf(stock, numbered(assets));
        QList<int> counts;
        for (const Page &p : pages)
            counts << details(p).size();
        QCOMPARE(counts, perPage);
        // The last band lies exactly where the grid puts that label, so labels left empty at the
        // end of a sheet do not move the others.
        QCOMPARE(details(pages.last()).last().rect, table->grid.label(lastLabel));
        for (const Page &p : pages) {
            QCOMPARE(p.paper, table->paper);
            QVERIFY(p.bands.size() == details(p).size()); // no header, no footer
            for (const PlacedBand &b : details(p)) {
                // The bottom and right of a QRect are the last units inside it, hence "less than"
                // the paper's size: a label 1000 high at the top would end at 999.
                QVERIFY(b.rect.bottom() < p.paper.height && b.rect.right() < p.paper.width);
                for (const report::PlacedControl &c : b.controls)
                    QVERIFY2(b.rect.contains(c.rect), qPrintable(report::dump(p)));
            }
        }
        // The last label must belong to the last asset: the counts alone would not notice one that
        // is left out while another is printed twice.
        QCOMPARE(titles(pages).last(),
                 QStringLiteral("Asset %1").arg(assets, 2, 10, QLatin1Char('0')));
    }

    // A sheet and one more label, printed and read back: every label's name where the table
    // puts the label plus the line's place in it, to within 1/32".
    void labelsLieWhereTheSheetsHaveThem_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QPoint>("name"); // the name's place inside the label
        QTest::newRow("5160") << "avery5160"
                              << "5160" << QPoint(73, 135);
        QTest::newRow("5371") << "businesscards5371"
                              << "5371" << QPoint(219, 385);
        QTest::newRow("5196") << "diskette5196"
                              << "5196" << QPoint(125, 896);
        QTest::newRow("5315") << "notecard5315"
                              << "5315" << QPoint(302, 302);
        QTest::newRow("5167") << "returnaddress5167"
                              << "5167" << QPoint(73, 73);
        QTest::newRow("5066") << "filefolder5066"
                              << "5066" << QPoint(198, 31);
    }
    void labelsLieWhereTheSheetsHaveThem()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        QFETCH(QString, stock);
        QFETCH(QString, sheet);
        QFETCH(QPoint, name);
        const reports::LabelSheet *table = reports::labelSheet(qPrintable(sheet));
        QVERIFY(table);
        const int perSheet = table->grid.perSheet();
        QList<AssetRecord> records;
        // Up to and including perSheet, which makes one label more than a sheet holds and forces a
        // second page. The names have no space, so each is read back as one word, and no two are
        // alike.
        for (int i = 0; i <= perSheet; ++i)
            records << asset(QStringLiteral("Label%1").arg(i, 3, 10, QLatin1Char('0')));
        const auto printed = printedWords(stock, records);
        QCOMPARE(printed.size(), 2);
        for (int i = 0; i <= perSheet; ++i) {
            const auto &words = printed.at(i / perSheet);
            const QString word = QStringLiteral("Label%1").arg(i, 3, 10, QLatin1Char('0'));
            const auto found = std::find_if(words.cbegin(), words.cend(),
                                            [&word](const auto &w) { return w.first == word; });
            QVERIFY2(found != words.cend(), qPrintable(word));
            const report::LabelGrid &g = table->grid;
            const int n = i % perSheet;
            // n % across is the column and n / across the row. For label 6 of a sheet 3 across,
            // that is column 0 and row 2: with the first label at 188, 500, rows 1000 apart and
            // the name at 73, 135, its place is 261, 2635.
            const QPointF expected(g.left + n % g.across * g.pitchAcross + name.x(),
                                   g.top + n / g.across * g.pitchDown + name.y());
            QVERIFY2(qAbs(found->second.x() - expected.x()) <= 1000.0 / 32 &&
                         qAbs(found->second.y() - expected.y()) <= 1000.0 / 32,
                     qPrintable(QStringLiteral("%1 at %2,%3, the table says %4,%5")
                                    .arg(word)
                                    .arg(found->second.x())
                                    .arg(found->second.y())
                                    .arg(expected.x())
                                    .arg(expected.y())));
        }
    }

    // Lines drawn wider than their label end at its edge: nothing runs into the next label.
    void labelLinesEndAtTheLabelsEdge_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("sheet");
        // The first name is for findProcedure and the second for the table of sheets. Both are
        // turned into QString here because the loop hands them over as plain literals.
        for (const auto &[stock, sheet] :
             {std::pair("AVERY5160", "5160"), std::pair("BUSINESSCARDS5371", "5371"),
              std::pair("DISKETTE5196", "5196"), std::pair("NOTECARD5315", "5315"),
              std::pair("RETURNADDRESS5167", "5167"), std::pair("FILEFOLDER5066", "5066")})
            QTest::newRow(sheet) << QString::fromLatin1(stock) << QString::fromLatin1(sheet);
    }
    void labelLinesEndAtTheLabelsEdge()
    {
        QFETCH(QString, stock);
        QFETCH(QString, sheet);
        const reports::LabelSheet *table = reports::labelSheet(qPrintable(sheet));
        // The widest letters, in the name and in the other lines that the labels can carry, so a
        // line that is not shortened would surely run over the edge.
        AssetRecord wide = asset(QStringLiteral("W").repeated(45));
        wide.serialNumber = wide.location = wide.user = wide.support =
            QStringLiteral("M").repeated(80);
        // Two assets, so the first label has a neighbour it could run into.
        const QList<Page> pages = pagesOf(stock, {wide, wide});
        const QList<PlacedBand> labels = details(pages.at(0));
        QCOMPARE(labels.size(), 2);
        for (const PlacedBand &label : labels) {
            // The clip keeps drawing inside the label. The check of each line below asks for more:
            // the text itself is already short enough and is not merely cut through by the clip.
            QCOMPARE(label.clip, label.rect);
            for (const report::PlacedControl &c : label.controls) {
                QVERIFY(!c.lines.isEmpty());
                const report::TextFont &font = report::TextFont::of(c.control->font);
                // Measured from the control's left edge, since a line set in from the label's edge
                // has less room. The small addition allows for rounding in the sum of the letter
                // widths.
                QVERIFY2(c.rect.left() + font.advance(c.lines.at(0)) <=
                             label.rect.left() + table->grid.width + 1e-6,
                         qPrintable(report::dump(pages.at(0))));
            }
        }
    }

    // A sheet of another paper is written on that paper.
    void pdfPagesTakeTheSheetsPaper()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils are not installed");
        reports::ReportJob job =
            reports::findProcedure(QStringLiteral("avery5160"))->job({}, m_labels);
        job.definition.paper = report::PaperSize{8268, 11693}; // A4
        platform::RecordFile file;
        QVERIFY(makeCatalogue(file, numbered(3)));
        const QString pdf = m_dir.filePath(QStringLiteral("a4.pdf"));
        QString error;
        QCOMPARE(reports::runHeadless(job, file, m_labels, {true, -1, -1}, pdf, &error), 0);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished());
        const QString shown = QString::fromUtf8(info.readAllStandardOutput());
        // pdfinfo adds the name of the paper to the page size when it knows the measurements, so
        // this checks the page that was written and not the job's setting.
        QVERIFY2(shown.contains(QStringLiteral("(A4)")), qPrintable(shown));
    }

    // The help gives each stock's labels per sheet and their real size, as the table has them.
    void labelsHelpFollowsTheSheets()
    {
        // Read from the documentation in the source tree, reached from the test data. The check
        // below that it is not empty tells a wrong path from a row that differs.
        const QString help = QString::fromUtf8(testsupport::readFile(
            testsupport::testData() + QStringLiteral("/../../docs/help/labels.html")));
        QVERIFY(!help.isEmpty());
        // Writes inches as the help does, without needless zeros. 2625 goes from "2.6250" to
        // "2.625", 500 from "0.5000" to ".5", and 1000 from "1.0000" over "1." to "1". The loop
        // stops at the point, so zeros before it stay, as in "10".
        auto inchText = [](double thousandths) {
            QString t = QString::number(thousandths / 1000.0, 'f', 4);
            while (t.endsWith(u'0'))
                t.chop(1);
            if (t.endsWith(u'.'))
                t.chop(1);
            return t.startsWith(u"0.") ? t.mid(1) : t;
        };
        // A4 sheets are measured in millimetres, and their help says so.
        auto mmText = [](double thousandths) {
            // A thousandth of an inch is 0.0254 mm, so 1000 gives "25.4".
            return QString::number(thousandths * 0.0254, 'f', 1);
        };
        for (const reports::LabelSheet &s : reports::labelSheets()) {
            const bool a4 = s.paper == reports::A4;
            const QString size =
                a4 ? QStringLiteral("%1 x %2 mm").arg(mmText(s.grid.height), mmText(s.grid.width))
                   : QStringLiteral("%1\" x %2\"")
                         .arg(inchText(s.grid.height), inchText(s.grid.width));
            // The help must hold these cells in exactly this form, height before width. A change
            // to the grid of a sheet, or to the markup of this table, means changing the page
            // along with it.
            const QString row = QStringLiteral("<td>%1</td><td>%2 across, %3 down</td><td>%4</td>")
                                    .arg(QLatin1String(s.stock))
                                    .arg(s.grid.across)
                                    .arg(s.grid.down)
                                    .arg(size);
            QVERIFY2(help.contains(row), qPrintable(row));
        }
    }

    void aBlankNameLeavesTheFirstLineEmpty()
    {
        AssetRecord blank = asset(QString(), QStringLiteral("Printer"));
        blank.serialNumber = QStringLiteral("SN-1");
        const QList<Page> pages = pagesOf(QStringLiteral("AVERY5160"), {blank});
        QCOMPARE(pages.size(), 1);
        const QList<PlacedBand> labels = details(pages.at(0));
        QCOMPARE(labels.size(), 1); // the header record is not printed
        // Empty and not "<no title>": the control for the name is still there and has just nothing
        // to show.
        QCOMPARE(shown(labels.at(0), QStringLiteral("title")), QString());
        QCOMPARE(shown(labels.at(0), QStringLiteral("media")), QStringLiteral("SN-1"));
        // The first label starts at 500 and this line lies 365 below its top. A blank name does
        // not pull the following lines up, so the labels of a sheet look alike.
        QCOMPARE(placed(labels.at(0), QStringLiteral("media"))->rect.top(), 500 + 365);
    }

    void emptyNotesKeepTheirCaptions()
    {
        const QList<Page> pages = pagesOf(QStringLiteral("TITLEREPORT"), {asset("Bare")});
        const PlacedBand band = details(pages.at(0)).at(0);
        QVERIFY(placed(band, QStringLiteral("Notes:")));
        QVERIFY(placed(band, QStringLiteral("Extras:")));
        // With nothing in the notes, the caption keeps its place 1250 below the top of the band,
        // and the band its full 1583. longNotesPushExtrasAndTheNextAssetDown covers the other
        // case, where the notes need more room.
        QCOMPARE(placed(band, QStringLiteral("Extras:"))->rect.top(), band.rect.top() + 1250);
        QCOMPARE(band.rect.height(), 1583);
    }

    void longNotesPushExtrasAndTheNextAssetDown_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::newRow("all fields") << "TITLEREPORT";
        QTest::newRow("notes") << "TITLEREVIEWREPORT";
    }
    void longNotesPushExtrasAndTheNextAssetDown()
    {
        QFETCH(QString, procedure);
        AssetRecord first = asset(QStringLiteral("First"));
        first.notes = QStringLiteral("A note that goes on and on about the asset. ").repeated(12);
        first.peripherals = QStringLiteral("Mouse, keyboard");
        const QList<Page> pages = pagesOf(procedure, {first, asset(QStringLiteral("Second"))});
        const QList<PlacedBand> bands = details(pages.at(0));
        QCOMPARE(bands.size(), 2);
        const report::PlacedControl *notes = nullptr;
        // Looks for the control that may grow, because the column's name alone need not pick out
        // the right one. The pointer goes into bands, which lives to the end of the test.
        for (const report::PlacedControl &c : bands.at(0).controls)
            if (c.control->column == u"contents" && c.control->grow)
                notes = &c;
        QVERIFY(notes);
        QVERIFY(notes->lines.size() > 3);
        // The lines are broken at spaces, so joining them with spaces and evening these out must
        // give back the whole note, with no word lost at a break.
        QCOMPARE(notes->lines.join(QLatin1Char(' ')).simplified(), first.notes.simplified());
        // The bottom of a rectangle is its last unit, so one more is the next free one: the second
        // asset follows with no gap and no overlap.
        QCOMPARE(bands.at(1).rect.top(), bands.at(0).rect.bottom() + 1);
        QVERIFY(bands.at(1).rect.top() > notes->rect.bottom());
        // Checked only where the caption exists, since one of the two reports need not print the
        // peripherals.
        if (const auto *extras = placed(bands.at(0), QStringLiteral("Extras:")))
            QVERIFY(extras->rect.top() > notes->rect.bottom());
    }

    // Notes and peripherals of the longest kind print every word, over as many pages as they
    // need, each page with its heading and number; the next asset follows.
    void longTextsPrintEveryWord_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<bool>("peripherals");
        QTest::newRow("all fields") << "titlereport" << true;
        QTest::newRow("notes") << "titlereviewreport" << false;
    }
    void longTextsPrintEveryWord()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        QFETCH(QString, procedure);
        QFETCH(bool, peripherals);
        // Adds words while another five letters and a space still fit. n words take 6n - 1
        // characters, so a length of 3000 gives 500 words with 2999 characters, and 5000 gives 833
        // with 4997. The prefix keeps the words of the notes apart from those of the peripherals.
        auto words = [](const char *prefix, int length) {
            QStringList out;
            for (int i = 1; out.join(QLatin1Char(' ')).size() + 7 <= length; ++i)
                out << QStringLiteral("%1%2")
                           .arg(QLatin1String(prefix))
                           .arg(i, 4, 10, QLatin1Char('0'));
            return out;
        };
        const QStringList notes = words("n", 3000), extras = words("p", 5000);
        AssetRecord tall = asset("Tall");
        tall.notes = notes.join(QLatin1Char(' '));
        tall.peripherals = extras.join(QLatin1Char(' '));
        QVERIFY(tall.notes.size() > 2990 && tall.notes.size() <= 3000);
        QVERIFY(tall.peripherals.size() > 4990 && tall.peripherals.size() <= 5000);
        // By name, "After" comes before the tall asset and "Zulu" behind it. The long texts thus
        // begin below another band, and something is left to print once they end.
        const auto printed = printedWords(procedure, {asset("After"), tall, asset("Zulu")});
        QVERIFY(printed.size() >= (peripherals ? 2 : 1));
        QStringList all;
        for (const auto &page : printed) {
            QStringList onPage;
            for (const auto &w : page)
                onPage << w.first;
            // A page that holds only the continuation of a text must still have its heading and
            // page number, so both are looked for on each page.
            QVERIFY(onPage.contains(QStringLiteral("Zentory")));
            QVERIFY(onPage.contains(QStringLiteral("#")));
            all += onPage;
        }
        const QStringList expected = peripherals ? notes + extras : notes;
        for (const QString &w : expected)
            QVERIFY2(all.count(w) == 1, qPrintable(w));
        QVERIFY(all.contains(QStringLiteral("Zulu")));
        // The next asset begins only after the last word of the long text, which shows that it was
        // not set beside or above the remaining lines.
        QVERIFY(all.indexOf(QStringLiteral("Zulu")) > all.indexOf(expected.last()));
    }

    // Real output judged by poppler: pages, words and where they land.
    void headlessRunsPrintTheDefinitions_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("assets");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("page");  // where word is last, counted from 0
        QTest::addColumn<QPoint>("at"); // its top-left corner, in thousandths of an inch
        // Label 7 alone at the left of row 3; the note cards four to a sheet.
        QTest::newRow("address labels")
            << "avery5160" << 7 << 1 << "Asset07" << 0 << QPoint(188 + 73, 500 + 2 * 1000 + 135);
        // Twelve cards, ten to a sheet, put the last in the second place of page 2: one pitch of
        // 3500 to the right, in the first row.
        QTest::newRow("business cards") << "businesscards5371" << 12 << 2 << "Asset12" << 1
                                        << QPoint(750 + 3500 + 219, 500 + 385);
        QTest::newRow("note cards")
            << "notecard5315" << 10 << 3 << "Asset10" << 2 << QPoint(4250 + 302, 302);
        QTest::newRow("file folders")
            << "filefolder5066" << 31 << 2 << "Asset31" << 1 << QPoint(531 + 198, 500 + 31);
        // The rows start at 2000 and are 240 tall, so the third begins at 2480 and its text at
        // 2532.
        QTest::newRow("short report") << "justtitlereport" << 3 << 1 << "Asset03" << 0
                                      << QPoint(1000 + 52, 2000 + 2 * 240 + 52);
        QTest::newRow("short report heading")
            << "justtitlereport" << 3 << 1 << "Supplier" << 0 << QPoint(1000 + 3354, 600 + 844);
        // Row 2 makes the band 489 tall.
        QTest::newRow("value report") << "justvaluereport" << 3 << 1 << "Asset03" << 0
                                      << QPoint(1000 + 63, 2000 + 2 * 489 + 281);
        // Both assets print this caption, and the place is that of the second: one band of 1583
        // below the first, then 1250 down inside its own.
        QTest::newRow("all fields")
            << "titlereport" << 2 << 1 << "Extras:" << 0 << QPoint(1000 + 208, 2500 + 1583 + 1250);
        // The 8 by 8 notes box at 1000 makes the band 1008 tall.
        QTest::newRow("notes") << "titlereviewreport" << 2 << 1 << "Notes:" << 0
                               << QPoint(1000 + 219, 2000 + 1008 + 250);
    }
    void headlessRunsPrintTheDefinitions()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        QFETCH(QString, procedure);
        QFETCH(int, assets);
        QFETCH(int, pages);
        QFETCH(QString, word);
        QFETCH(int, page);
        QFETCH(QPoint, at);
        QList<AssetRecord> records;
        for (int i = 1; i <= assets; ++i) {
            AssetRecord r = asset(QStringLiteral("Asset%1").arg(i, 2, 10, QLatin1Char('0')));
            r.supplier = QStringLiteral("Supplier%1").arg(i);
            // Any value but 0 will do: without one the value report would leave the assets out and
            // print no names.
            r.value = 2;
            records << r;
        }
        const auto printed = printedWords(procedure, records);
        QCOMPARE(printed.size(), pages);
        // A word that is not on the page leaves this at -1, -1, which no expected place is near.
        // If it occurs more than once, the last one counts. Words are compared whole, so the
        // heading "Supplier" is not mistaken for "Supplier1".
        QPoint found(-1, -1);
        for (const auto &w : printed.at(page))
            if (w.first == word)
                found = w.second;
        // The text's box starts a little inside its control.
        QVERIFY2(qAbs(found.x() - at.x()) <= 30 && found.y() >= at.y() - 10 &&
                     found.y() <= at.y() + 60,
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(word).arg(found.x()).arg(found.y())));
    }

    // Amounts printed whole and grouped whatever their size; right-justified ones end on one
    // edge, left-justified ones start at their control, unpadded.
    void amountsPrintWholeAndLineUp_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QStringList>("words"); // the amounts, then the total if any
        QTest::addColumn<int>("left");          // where left-justified amounts start, or -1
        QTest::addColumn<int>("right");         // where right-justified ones end, or -1
        QTest::newRow("all fields")
            << "titlereport" << QStringList{"$1.00", "$1,234.56", "$9,999,999,999,999.99"} << -1
            << 1000 + 4927 + 1010;
        // The fourth amount is the total: 100 + 123456 + 999999999999999 = 1000000000123555 cents.
        // It has two more characters than the largest single amount and must still be printed
        // whole.
        QTest::newRow("value report")
            << "justvaluereport"
            << QStringList{"$1.00", "$1,234.56", "$9,999,999,999,999.99", "$10,000,000,001,235.55"}
            << 1000 + 63 << -1;
    }
    void amountsPrintWholeAndLineUp()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        QFETCH(QString, procedure);
        QFETCH(QStringList, words);
        QFETCH(int, left);
        QFETCH(int, right);
        QList<AssetRecord> records;
        // 64-bit values, as the largest has fifteen digits and is far beyond a 32-bit number. The
        // three sizes give texts of very different length, which is what makes a shared edge worth
        // checking.
        for (const qint64 cents : {qint64(100), qint64(123456), qint64(999999999999999)}) {
            AssetRecord r = asset(QStringLiteral("Asset%1").arg(records.size()));
            r.value = cents;
            records << r;
        }
        const auto printed = printedBoxes(procedure, records);
        QCOMPARE(printed.size(), 1);
        for (qsizetype i = 0; i < words.size(); ++i) {
            // Looks for the amount as one word, so a sum that was cut, or printed with spaces
            // inside, is not found and the test fails with its expected text.
            const auto found = std::find_if(printed.at(0).cbegin(), printed.at(0).cend(),
                                            [&](const auto &w) { return w.first == words.at(i); });
            QVERIFY2(found != printed.at(0).cend(), qPrintable(words.at(i)));
            if (i == 3) // the total is right-justified on its own edge
                continue;
            if (left >= 0)
                QVERIFY2(qAbs(found->second.left() - left) <= 3,
                         qPrintable(QString::number(found->second.left())));
            if (right >= 0)
                QVERIFY2(qAbs(found->second.right() - right) <= 3,
                         qPrintable(QString::number(found->second.right())));
        }
    }

    // A text without a width ends where the next column begins.
    void wideTextsEndAtTheNextColumn()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        AssetRecord r = asset("Wide");
        // 50 wide letters reach far past the next column unless the text is cut. The location
        // beside it is short and marks where that column begins.
        r.user = QStringLiteral("W").repeated(50);
        r.location = QStringLiteral("Store");
        const auto printed = printedBoxes(QStringLiteral("justlenttoreport"), {r});
        QCOMPARE(printed.size(), 1);
        QRect user, location;
        for (const auto &[word, box] : printed.at(0)) {
            // Compares only the beginning, because the text is expected to be cut and how many
            // letters are left depends on the font.
            if (word.startsWith(QStringLiteral("WWW")))
                user = box;
            if (word == u"Store")
                location = box;
        }
        // A box still in its first state means the word was not printed at all; without this
        // check, two such boxes would be compared as if they were places.
        QVERIFY(!user.isNull() && !location.isNull());
        QVERIFY2(user.right() < location.left(),
                 qPrintable(QStringLiteral("%1 %2").arg(user.right()).arg(location.left())));
    }

    // Golden layouts: a changed dump is a reviewed change.
    void twoRowShortReportLayout()
    {
        AssetRecord a = asset(QStringLiteral("Laser printer"), QStringLiteral("Printer"),
                              QStringLiteral("Acme Ltd"));
        a.location = QStringLiteral("Room 12");
        a.user = QStringLiteral("Jane");
        // The second asset has no category and no user, so the stored layout also shows how blank
        // cells are placed.
        AssetRecord b = asset(QStringLiteral("Scanner"), QString(), QStringLiteral("Globex"));
        b.location = QStringLiteral("Room 3");
        ZT_STEP(compareWithGolden(QStringLiteral("justlocationreport"),
                                  pagesOf(QStringLiteral("JUSTLOCATIONREPORT"), {a, b})));
    }

    void valueReportLayout()
    {
        AssetRecord a =
            asset(QStringLiteral("Server"), QStringLiteral("Server"), QStringLiteral("Initech"));
        a.value = 123456789;
        a.buyPrice = 150000;
        AssetRecord b = asset(QStringLiteral("Mouse"));
        b.value = 1999;
        // Has a price but a value of 0, so neither its row nor its 50000 belongs in the stored
        // layout.
        AssetRecord c = asset(QStringLiteral("Old cable"));
        c.buyPrice = 50000;
        ZT_STEP(compareWithGolden(QStringLiteral("justvaluereport"),
                                  pagesOf(QStringLiteral("JUSTVALUEREPORT"), {a, b, c})));
    }

    void titleReportLayout()
    {
        AssetRecord a = asset(QStringLiteral("Laser printer"), QStringLiteral("Printer"),
                              QStringLiteral("Acme Ltd"));
        a.value = 45000;
        a.installDate = QStringLiteral("73052");
        a.support = QStringLiteral("+1 555 0100");
        // Long enough to wrap over several lines, so the dump records how the notes push the rest
        // down. The peripherals have a line break of their own, and the second asset shows the
        // empty form beside it.
        a.notes = QStringLiteral("Toner replaced in spring; the paper tray sticks when it is "
                                 "full, so fill it to the line only. ")
                      .repeated(4);
        a.peripherals = QStringLiteral("Duplex unit\nSecond tray");
        AssetRecord b = asset(QStringLiteral("Mouse"));
        ZT_STEP(compareWithGolden(QStringLiteral("titlereport"),
                                  pagesOf(QStringLiteral("TITLEREPORT"), {a, b})));
    }

    void labelStockLayout()
    {
        // Twelve assets on sheets of ten give two pages. The first label has all its lines filled,
        // the last only a location, and those between just a name.
        QList<AssetRecord> assets = numbered(12);
        assets[0].serialNumber = QStringLiteral("SN-0001");
        assets[0].user = QStringLiteral("Jane");
        assets[0].location = QStringLiteral("Room 12");
        assets[11].location = QStringLiteral("Store");
        ZT_STEP(compareWithGolden(QStringLiteral("businesscards5371"),
                                  pagesOf(QStringLiteral("BUSINESSCARDS5371"), assets)));
    }
};

// Makes the application object before the tests run, which text measuring and PDF output need. The
// class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestReportDefinitions)
#include "tst_reportdefinitions.moc"
