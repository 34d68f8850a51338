#include "catalogue/fieldlabels.h"
#include "exchange/catalogues.h"
#include "platform/report/pagefile.h"
#include "reports/titlelist.h"
#include "reports/ui/progresswindow.h"
#include "reports/ui/reportrun.h"
#include "support/fakemessagebox.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/pdftext.h"
#include "support/sqlitefile.h"

#include <QApplication>
#include <QLabel>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using catalogue::AssetRecord;

namespace {

/// Answers the range window and the preview as told and records what they were given.
class FakeWindows final : public reports::ReportWindows {
public:
    reports::PageRange printPages(const reports::PageRange &previous) override
    {
        ++rangeAsked;
        this->previous = previous;
        if (onRange)
            onRange();
        return range;
    }
    bool reportPreview(const QStringList &pageFiles, int firstPage,
                       const std::function<bool()> &printPages, const QString &title) override
    {
        previewTitle = title;
        previewed = pageFiles;
        previewFirst = firstPage;
        for (const QString &f : pageFiles)
            filesExisted = filesExisted && report::pageFileSize(f).isValid();
        // The progress window is closed but still there: what did it show last?
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("PROGRESS:PCTTEXT"))
                lastPercentText = static_cast<QLabel *>(w)->text();
            else if (w->objectName() == QLatin1String("PROGRESS:THERMOMETER"))
                lastBar = static_cast<QProgressBar *>(w)->value();
        ++previews;
        // Print, as often as the print dialog is cancelled and once more.
        for (int i = 0; print && i <= printCancels; ++i)
            if (printPages())
                return true;
        return false;
    }
    reports::PrinterChoice choosePrinter(const reports::PrintRequest &request) override
    {
        ++printersChosen;
        asked = request;
        if (printTo.isEmpty() || printersChosen <= printCancels)
            return {};
        reports::PrinterChoice choice{std::make_unique<QPdfWriter>(printTo), request.firstPage,
                                      request.lastPage};
        if (printFrom > 0)
            choice.fromPage = printFrom, choice.toPage = printUpTo;
        return choice;
    }

    reports::PageRange range{true, -1, -1};
    reports::PageRange previous;
    bool print = false;
    int printCancels = 0; // print dialogs cancelled before one prints
    QString printTo;
    int printFrom = 0, printUpTo = 0; // the print dialog's range; 0: every page
    reports::PrintRequest asked;
    int previewFirst = 0;
    QString previewTitle;
    std::function<void()> onRange;
    int rangeAsked = 0;
    int previews = 0;
    int printersChosen = 0;
    QStringList previewed;
    bool filesExisted = true;
    QString lastPercentText;
    int lastBar = -1;
};

QList<AssetRecord> fixture(int count, int deleted = 0)
{
    QList<AssetRecord> records{catalogue::headerRecord(80000, 1)};
    for (int i = 1; i <= count + deleted; ++i) {
        AssetRecord r;
        r.title = QStringLiteral("Asset %1").arg(i, 4, 10, QLatin1Char('0'));
        r.deleted = i > count ? 1 : 0;
        catalogue::buildKeys(r);
        records << r;
    }
    return records;
}

QWidget *progressControl(const char *name)
{
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

} // namespace

class TestReportRun : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    platform::RecordFile m_file;
    catalogue::FieldLabels m_labels;
    testsupport::FakeMessageBox m_box;
    reports::RunContext m_context{m_labels, m_box, &m_file};
    FakeWindows *m_windows = nullptr;

    // A catalogue of count live assets (and some deleted ones), opened as the window holds it.
    void openCatalogue(int count, int deleted = 0)
    {
        m_file.close();
        m_path = m_dir.filePath(QStringLiteral("run-%1.zty").arg(count));
        QFile::remove(m_path);
        QVERIFY(testsupport::makeCatalogue(m_path, fixture(count, deleted)));
        m_file.setName(m_path);
        QVERIFY(m_file.open());
    }

private slots:
    void init()
    {
        m_windows = new FakeWindows;
        m_context.windows = m_windows;
        m_context.lastRange = {};
        m_context.used = 0;
        m_labels = catalogue::FieldLabels();
        m_box = testsupport::FakeMessageBox();
    }
    void cleanup()
    {
        reports::setSliceClock({});
        m_context.windows = nullptr;
        delete m_windows;
        m_file.close();
    }

    // The percentage is the share of the records read, whole percents, at most 100.
    void percentageSteps_data()
    {
        QTest::addColumn<qint64>("toRead");
        QTest::addColumn<qint64>("read");
        QTest::addColumn<int>("percent");
        QTest::newRow("none yet") << qint64(12) << qint64(0) << 0;
        QTest::newRow("1 of 12") << qint64(12) << qint64(1) << 8;
        QTest::newRow("all 12") << qint64(12) << qint64(12) << 100;
        QTest::newRow("999 of 1000") << qint64(1000) << qint64(999) << 99;
        QTest::newRow("more than counted") << qint64(10) << qint64(11) << 100;
        QTest::newRow("past 32 bits") << qint64(3000000000) << qint64(2999999999) << 99;
        QTest::newRow("unknown count") << qint64(0) << qint64(5) << 0;
    }
    void percentageSteps()
    {
        QFETCH(qint64, toRead);
        QFETCH(qint64, read);
        QFETCH(int, percent);
        reports::ProgressCount count(toRead);
        QCOMPARE(count.update(read), percent != 0);
        QCOMPARE(count.percent(), percent);
        QVERIFY(!count.update(read)); // no change, no redraw
    }

    void percentText_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("7") << 7 << QStringLiteral("  7% Completed");
        QTest::newRow("42") << 42 << QStringLiteral(" 42% Completed");
        QTest::newRow("100") << 100 << QStringLiteral("100% Completed");
    }
    void percentText()
    {
        QFETCH(int, percent);
        QFETCH(QString, text);
        QCOMPARE(reports::ProgressCount::text(percent), text);
    }

    // The window's open failed (here: not a catalogue): the run says so and the program goes on.
    void catalogueTheWindowCouldNotOpen()
    {
        m_file.close();
        m_path = m_dir.filePath(QStringLiteral("foreign.zty"));
        QVERIFY(testsupport::writeFile(m_path, QByteArray("not a catalogue\n").repeated(100)));
        m_file.setName(m_path);
        const QByteArray before = testsupport::readFile(m_path);
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Cancelled);
        QVERIFY(m_box.halts.isEmpty());
        QCOMPARE(m_box.captions(), QStringList{QStringLiteral("File Access Error")});
        QCOMPARE(m_windows->rangeAsked, 0);
        QCOMPARE(m_context.used, 0);
        QVERIFY(!m_file.isOpen());
        QCOMPARE(testsupport::readFile(m_path), before);
    }

    // A catalogue gone since the window opened it is made anew, as before.
    void missingCatalogueIsCreated()
    {
        m_file.close();
        m_path = m_dir.filePath(QStringLiteral("gone.zty"));
        QFile::remove(m_path);
        m_file.setName(m_path);
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Cancelled);
        QVERIFY(m_box.halts.isEmpty());
        QVERIFY(QFile::exists(m_path));
    }

    // Nothing passes: the progress window opens and closes, no range, no preview, no message.
    void emptyCatalogueShowsNothing()
    {
        openCatalogue(0, 3);
        const QByteArray before = testsupport::readFile(m_path);
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Cancelled);
        QCOMPARE(m_windows->rangeAsked, 0);
        QCOMPARE(m_windows->previews, 0);
        QVERIFY(m_box.shown.isEmpty());
        // The run's use was the last: the file is closed, and unchanged.
        QCOMPARE(m_context.used, 0);
        QVERIFY(!m_file.isOpen());
        QCOMPARE(testsupport::readFile(m_path), before);
    }

    // Every record printed; the bar ends full, the deleted records read too.
    void recordsArePrintedAndCounted_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pages");
        QTest::newRow("12") << 12 << 1;
        QTest::newRow("1000") << 1000 << 39;
    }
    void recordsArePrintedAndCounted()
    {
        QFETCH(int, records);
        QFETCH(int, pages);
        openCatalogue(records, 2);
        const QByteArray before = testsupport::readFile(m_path);
        reports::ReportJob job = reports::printTitleList();
        int printed = 0;
        QString lastTitle;
        job.printRecord = [&](report::Report &r, const AssetRecord &record) {
            r.printBand(-1, record);
            ++printed;
            lastTitle = record.title;
        };
        QCOMPARE(reports::runReport(m_context, job), reports::Response::Completed);
        QCOMPARE(printed, records);
        QCOMPARE(lastTitle, QStringLiteral("Asset %1").arg(records, 4, 10, QLatin1Char('0')));
        QCOMPARE(m_windows->rangeAsked, 1);
        QCOMPARE(m_windows->previewed.size(), pages);
        QVERIFY(m_windows->filesExisted);
        QCOMPARE(m_windows->lastPercentText, QStringLiteral("100% Completed"));
        QCOMPARE(m_windows->lastBar, 100);
        // Leaving the preview without printing: nothing reaches a printer; still completed.
        QCOMPARE(m_windows->printersChosen, 0);
        // The page files go with the run.
        for (const QString &f : std::as_const(m_windows->previewed))
            QVERIFY(!report::pageFileSize(f).isValid());
        QVERIFY(!m_file.isOpen());
        QCOMPARE(testsupport::readFile(m_path), before);
    }

    // The window's title and first texts.
    void progressWindowStartsAtZero()
    {
        openCatalogue(300); // the first record read is not yet a percent
        m_windows->onRange = [this] {
            auto *window = qobject_cast<QDialog *>(progressControl("PROGRESSWINDOW"));
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->windowTitle(), QStringLiteral("Generating Report"));
            QCOMPARE(static_cast<QLabel *>(progressControl("PROGRESS:PCTTEXT"))->text(),
                     QStringLiteral("0% Completed"));
            QCOMPARE(static_cast<QPushButton *>(progressControl("PROGRESS:CANCEL"))->text(),
                     QStringLiteral("Cancel"));
        };
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Completed);
    }

    // Cancel in the range window: ends as cancelled, the use given back, the answer kept.
    void cancelInTheRangeWindow()
    {
        openCatalogue(5);
        m_context.lastRange = {true, 2, 3};
        m_windows->range = {false, -1, -1};
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Cancelled);
        QCOMPARE(m_windows->previous, (reports::PageRange{true, 2, 3}));
        QCOMPARE(m_windows->previews, 0);
        QCOMPARE(m_context.lastRange.ok, false);
        QCOMPARE(m_context.used, 0);
        QVERIFY(!m_file.isOpen());
    }

    // A range of 2 to 3 on five pages: two page files, the pages numbered 2 and 3.
    void rangeTwoToThreeOfFive()
    {
        openCatalogue(5 * 26);
        m_windows->range = {true, 2, 3};
        m_windows->print = true;
        m_windows->printTo = m_dir.filePath(QStringLiteral("range.pdf"));
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Completed);
        QCOMPARE(m_windows->previewed.size(), 2);
        const QStringList pages = testsupport::pdfPageTexts(m_windows->printTo);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages.at(0).contains(QStringLiteral("Asset 0027")));
        QVERIFY(pages.at(1).contains(QStringLiteral("Asset 0053")));
    }

    // The pages show the labels of the context as they stand when the run begins.
    void pagesShowTheContextsLabels()
    {
        openCatalogue(3);
        m_labels.setLabel(1, QStringLiteral("Gadget"));
        m_windows->print = true;
        m_windows->printTo = m_dir.filePath(QStringLiteral("labelled.pdf"));
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Completed);
        const QStringList pages = testsupport::pdfPageTexts(m_windows->printTo);
        QCOMPARE(pages.size(), 1);
        // In the title and as the column's heading.
        QCOMPARE(pages.at(0).count(QStringLiteral("Gadget")), 2);
    }

    // Print in the preview: every page file on the chosen printer, one page each.
    void printingReplaysEveryPage()
    {
        openCatalogue(30);
        m_windows->print = true;
        m_windows->printTo = m_dir.filePath(QStringLiteral("printed.pdf"));
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Completed);
        QCOMPARE(m_windows->printersChosen, 1);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {m_windows->printTo});
        QVERIFY(info.waitForFinished());
        QVERIFY(info.readAllStandardOutput().contains("Pages:           2"));
    }

    // The print dialog counts in the report's own numbers: of the run of pages 2 to 4, page
    // 3 is the third page of the report. Cancel in it returns to the preview, which prints
    // when asked again.
    void printDialogRangeInTheReportsNumbers()
    {
        openCatalogue(5 * 26);
        m_windows->range = {true, 2, 4};
        m_windows->print = true;
        m_windows->printCancels = 1;
        m_windows->printTo = m_dir.filePath(QStringLiteral("page3.pdf"));
        m_windows->printFrom = m_windows->printUpTo = 3;
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Completed);
        QCOMPARE(m_windows->previews, 1);
        QCOMPARE(m_windows->previewFirst, 2);
        QCOMPARE(m_windows->previewTitle, QString()); // a job of its own has none
        QCOMPARE(m_windows->printersChosen, 2);
        QCOMPARE(m_windows->asked.firstPage, 2);
        QCOMPARE(m_windows->asked.lastPage, 4);
        QCOMPARE(m_windows->asked.paper, report::PaperSize{});
        QVERIFY(!m_windows->asked.sheet);
        const QStringList pages = testsupport::pdfPageTexts(m_windows->printTo);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.at(0).contains(QStringLiteral("Asset 0053")));
        QVERIFY(pages.at(0).contains(QRegularExpression(QStringLiteral("Page #\\s+3"))));
    }

    // A procedure's run is titled after its menu item, for a PDF saved from the preview.
    void theRunIsTitledAfterItsMenuItem()
    {
        openCatalogue(3);
        reports::registerTitleList();
        QCOMPARE(reports::runProcedure(m_context, QStringLiteral("printtitlelist")),
                 reports::Response::Completed);
        QCOMPARE(m_windows->previewTitle, QStringLiteral("Asset List"));
        QCOMPARE(reports::titleOfMenuText(QStringLiteral("Print &Sorted by Asset - Short Report")),
                 QStringLiteral("Sorted by Asset - Short Report"));
    }

    // A printer that cannot be begun (an unwritable PDF file) is reported.
    void failedPrintingIsReported()
    {
        openCatalogue(3);
        m_windows->print = true;
        m_windows->printTo = m_dir.filePath(QStringLiteral("no-such-folder/printed.pdf"));
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Completed);
        QCOMPARE(m_box.captions(), QStringList{QStringLiteral("Report Error")});
        QCOMPARE(m_box.shown.first().text, QStringLiteral("The pages could not be printed."));
    }

    // Half-way the bar shows half the records read, deleted ones counted: not 100 percent
    // after a fixed number of records.
    void barShowsTheShareRead()
    {
        openCatalogue(1000, 2);
        reports::ReportJob job = reports::printTitleList();
        int printed = 0;
        QString text;
        int bar = -1;
        job.printRecord = [&](report::Report &r, const AssetRecord &record) {
            r.printBand(-1, record);
            if (++printed == 500) {
                text = static_cast<QLabel *>(progressControl("PROGRESS:PCTTEXT"))->text();
                bar = static_cast<QProgressBar *>(progressControl("PROGRESS:THERMOMETER"))->value();
            }
        };
        QCOMPARE(reports::runReport(m_context, job), reports::Response::Completed);
        // 500 of 1,002 records (the header is not in this key's walk) read so far.
        QCOMPARE(text, QStringLiteral(" 49% Completed"));
        QCOMPARE(bar, 49);
    }

    // A tick prints records until its slice of time is used up, however many that is; the
    // window's own events come between two ticks.
    void ticksTakeWhatFitsTheirSlice_data()
    {
        // The clock stands still for these readings, then moves on by one slice and stands
        // still again: the second tick takes the rest.
        QTest::addColumn<int>("frozenReadings");
        QTest::newRow("short slice") << 10;
        QTest::newRow("long slice") << 700;
    }
    void ticksTakeWhatFitsTheirSlice()
    {
        QFETCH(int, frozenReadings);
        openCatalogue(1000);
        int readings = 0;
        reports::setSliceClock([&]() -> qint64 {
            return ++readings <= frozenReadings ? 0 : reports::ProgressWindow::SliceNanoseconds;
        });
        reports::ReportJob job = reports::printTitleList();
        int printed = 0;
        int beforeSecondTick = -1;
        job.printRecord = [&](report::Report &r, const AssetRecord &record) {
            r.printBand(-1, record);
            if (++printed == 1)
                QTimer::singleShot(0, [&] { beforeSecondTick = printed; });
        };
        QCOMPARE(reports::runReport(m_context, job), reports::Response::Completed);
        reports::setSliceClock({});
        QCOMPARE(printed, 1000);
        // One reading starts the tick, one follows each record.
        QCOMPARE(beforeSecondTick, frozenReadings);
    }

    // Cancel while generating: no preview, the pages made so far are dropped. The tick in
    // which it is pressed is the last.
    void cancelWhileGeneratingDropsThePages()
    {
        openCatalogue(200);
        // The run's page files go to a folder of the test's own.
        QTemporaryDir tmp;
        const QByteArray savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        qint64 clock = 0; // a tenth of a slice each reading: ten records a tick
        reports::setSliceClock(
            [&] { return clock += reports::ProgressWindow::SliceNanoseconds / 10; });
        reports::ReportJob job = reports::printTitleList();
        int printed = 0;
        job.printRecord = [&](report::Report &r, const AssetRecord &record) {
            r.printBand(-1, record);
            if (++printed == 55) { // in the sixth tick, past two pages
                QCOMPARE(r.renderedPages(), 2);
                auto *cancel = static_cast<QPushButton *>(progressControl("PROGRESS:CANCEL"));
                QTimer::singleShot(0, cancel, &QPushButton::click);
            }
        };
        const int response = reports::runReport(m_context, job);
        qputenv("TMPDIR", savedTmp);
        QCOMPARE(response, reports::Response::Cancelled);
        QCOMPARE(printed, 60);
        QCOMPARE(m_windows->previews, 0);
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(!m_file.isOpen());
    }

    // Another use of the file is held: the run leaves the file open.
    void otherUseKeepsTheFileOpen()
    {
        openCatalogue(3);
        m_context.used = 1;
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Completed);
        QCOMPARE(m_context.used, 1);
        QVERIFY(m_file.isOpen());
    }

    // A view that cannot be opened: warning 36, then the failed fetch is warning 35 naming
    // the file; nothing is asked or shown.
    void failingViewWarns()
    {
        openCatalogue(3);
        m_file.close();
        m_context.used = 1; // another use holds the file: no CHECKOPEN
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Cancelled);
        QCOMPARE(m_box.captions(), (QStringList{QStringLiteral("View Open Error"),
                                                QStringLiteral("Record Retrieval Error")}));
        // Each brackets the failure of its own step on the file.
        QCOMPARE(m_box.shown.at(0).text,
                 QStringLiteral("Error: (File Not Open (37)) attempting to open the current VIEW. "
                                "Filter and Range Limits ignored."));
        QCOMPARE(m_box.shown.at(1).text,
                 QStringLiteral("Error: (File Not Open (37)) attempting to access a record from "
                                "the Dorvane file.  Returning to previous window."));
        QCOMPARE(m_windows->rangeAsked, 0);
        QCOMPARE(m_context.used, 1);
    }

    // A record that cannot be read after the first (the file damaged while open): warning 35, and
    // the pages printed so far are previewed.
    void failedReadEndsTheRecords()
    {
        m_file.close();
        m_path = m_dir.filePath(QStringLiteral("damaged.zty"));
        QList<AssetRecord> records = fixture(300);
        for (AssetRecord &r : records)
            r.notes = QStringLiteral("notes ").repeated(40);
        QVERIFY(testsupport::makeCatalogue(m_path, records));
        m_file.setName(m_path);
        QVERIFY(m_file.open());
        // Damaged under the open file: the open's check found it whole.
        QVERIFY(testsupport::damageRecordPage(m_path));
        QCOMPARE(reports::runReport(m_context, reports::printTitleList()),
                 reports::Response::Completed);
        QCOMPARE(m_box.captions(), QStringList{QStringLiteral("Record Retrieval Error")});
        QCOMPARE(m_box.shown.at(0).text,
                 QStringLiteral("Error: (database disk image is malformed (11)) attempting to "
                                "access a record from the Dorvane file.  Returning to previous "
                                "window."));
        QCOMPARE(m_windows->previews, 1);
        QVERIFY(!m_windows->previewed.isEmpty());
    }

    // Pages that cannot be written are not lost without a word.
    void unwritablePagesAreReported()
    {
        openCatalogue(30);
        const QByteArray tmp = qgetenv("TMPDIR");
        const QString notAFolder = m_dir.filePath(QStringLiteral("not-a-folder"));
        QVERIFY(testsupport::writeFile(notAFolder, "x"));
        qputenv("TMPDIR", notAFolder.toLocal8Bit());
        const int response = reports::runReport(m_context, reports::printTitleList());
        qputenv("TMPDIR", tmp);
        QCOMPARE(response, reports::Response::Completed);
        QCOMPARE(m_box.captions(), QStringList{QStringLiteral("Report Error")});
        QCOMPARE(m_windows->previews, 1);
        QVERIFY(m_windows->previewed.isEmpty());
    }

    // Headless: every page to a PDF; nothing passing writes nothing and says so.
    void headlessWritesThePdf()
    {
        openCatalogue(30);
        const QString pdf = m_dir.filePath(QStringLiteral("headless.pdf"));
        QString error;
        QCOMPARE(reports::runHeadless(reports::printTitleList(), m_file, m_labels, {true, -1, -1},
                                      pdf, &error),
                 reports::Exit::Ok);
        QVERIFY(error.isEmpty());
        QVERIFY(QFile::exists(pdf));

        openCatalogue(0, 2);
        const QString none = m_dir.filePath(QStringLiteral("none.pdf"));
        QCOMPARE(reports::runHeadless(reports::printTitleList(), m_file, m_labels, {true, -1, -1},
                                      none, &error),
                 reports::Exit::NoRecord);
        QCOMPARE(error, QStringLiteral("no asset to print"));
        QVERIFY(!QFile::exists(none));
    }

    // A PDF that cannot be written says why, in the system's words, and leaves nothing; a
    // previous file of that name stays as it was.
    void headlessSaysWhyThePdfCannotBeWritten()
    {
        openCatalogue(30);
        const QString pdf = m_dir.filePath(QStringLiteral("full.pdf"));
        QVERIFY(testsupport::writeFile(pdf, "the previous one"));
        QString error;
        int code = 0;
        {
            const testsupport::FileSizeLimit full(4096); // the disk fills at 4 KB
            code = reports::runHeadless(reports::printTitleList(), m_file, m_labels, {true, -1, -1},
                                        pdf, &error);
        }
        QCOMPARE(code, reports::Exit::Failed);
        QCOMPARE(error, QStringLiteral("cannot write %1: File too large").arg(pdf));
        QCOMPARE(testsupport::readFile(pdf), QByteArray("the previous one"));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full.pdf*")}),
                 QStringList{QStringLiteral("full.pdf")});
    }
};

QTEST_MAIN(TestReportRun)
#include "tst_reportrun.moc"
