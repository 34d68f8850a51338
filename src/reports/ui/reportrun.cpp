#include "reports/ui/reportrun.h"

#include "catalogue/fieldlabels.h"
#include "platform/recordfile/errorstate.h"
#include "platform/report/pagefile.h"
#include "platform/ui/messagebox.h"
#include "reports/channel.h"
#include "reports/pagefilewriter.h"
#include "reports/ui/progresswindow.h"
#include "windows/checkopen.h"
#include "windows/standardwarning.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPrinterInfo>

#include <optional>
#include <thread>
#include <vector>

namespace reports {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("reports", text);
}

ReportWindows *g_windows = nullptr;

// Until windows are installed a run has nowhere to ask: it ends at the range window.
class NoWindows final : public ReportWindows {
public:
    PageRange printPages(const PageRange &) override { return {}; }
    bool reportPreview(const QStringList &, int, const std::function<bool()> &) override
    {
        return false;
    }
    PrinterChoice choosePrinter(const PrintRequest &) override { return {}; }
};

void reportError(const QString &text)
{
    platform::messageBox().show(text, tr("Report Error"), platform::Icon::Exclamation,
                                platform::Button::Ok, platform::Button::Ok);
}

// REPORTPREVIEW, whose Print asks for a printer and the pages and prints them; Cancel in the
// print dialog goes back to the preview.
void previewAndPrint(const report::ReportDefinition &definition, const QStringList &files,
                     const QList<int> &numbers)
{
    ReportWindows &windows = reportWindows();
    auto print = [&]() -> bool {
        PrintRequest request;
        request.firstPage = numbers.value(0, 1);
        request.lastPage = numbers.isEmpty() ? 1 : numbers.constLast();
        request.paper = files.isEmpty() ? report::PaperSize{} : report::pageFileSize(files.first());
        request.sheet = definition.labels.has_value();
        const PrinterChoice choice = windows.choosePrinter(request);
        if (!choice.device)
            return false;
        QStringList chosen;
        for (qsizetype i = 0; i < files.size(); ++i)
            if (numbers.at(i) >= choice.fromPage && numbers.at(i) <= choice.toPage)
                chosen << files.at(i);
        if (!report::printPageFiles(*choice.device, chosen))
            reportError(tr("The pages could not be printed."));
        return true;
    };
    windows.reportPreview(files, numbers.value(0, 1), print);
}

// The records of a run: the view in key order, or storage order without the header record.
class RecordSource final {
public:
    RecordSource(platform::RecordFile &file, const ReportJob &job) : m_file(file), m_job(job)
    {
        if (job.key)
            m_view.emplace(file, *job.key, [this](const catalogue::AssetRecord &r) {
                ++m_read;
                return !m_job.filter || m_job.filter(r);
            });
    }

    /// Opens the view; false (the engine's error in the file's error state) when it fails.
    bool open()
    {
        if (m_view)
            return m_view->open() && m_view->setStart();
        m_header = true;
        return m_file.setStart();
    }

    /// The next passing record; false at the end (33) or on an error.
    bool next(catalogue::AssetRecord &record)
    {
        if (m_view)
            return m_view->next(record);
        for (;;) {
            if (!m_file.next(record))
                return false;
            if (m_header) { // the first record in storage order is the header
                m_header = false;
                continue;
            }
            ++m_read;
            if (!m_job.filter || m_job.filter(record))
                return true;
        }
    }

    int code() const { return m_file.error().code; }

    /// Records there are to read, passing or not; 0 when the engine cannot say.
    qint64 toRead()
    {
        const qint64 n = m_view ? m_view->records() : m_file.records() - 1;
        return n > 0 ? n : 0;
    }
    /// Records read so far, passing or not.
    qint64 read() const { return m_read; }

private:
    platform::RecordFile &m_file;
    const ReportJob &m_job;
    std::optional<platform::RecordFile::View> m_view;
    bool m_header = false;
    qint64 m_read = 0;
};

report::Variables variablesOf(const ReportJob &job)
{
    report::Variables variables;
    const catalogue::FieldLabels &labels = catalogue::labels();
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        variables.insert(QStringLiteral("FIELD%1").arg(k), labels.label(k));
    for (auto it = job.variables.cbegin(); it != job.variables.cend(); ++it)
        variables.insert(it.key(), it.value());
    return variables;
}

void printRecord(const ReportJob &job, report::Report &report, const catalogue::AssetRecord &r)
{
    if (job.printRecord)
        job.printRecord(report, r);
    else
        report.printBand(-1, r);
}

// The labels before `start` on the first sheet stay empty.
void skipLabels(const ReportJob &job, report::Report &report, int start)
{
    if (job.labelsPerSheet > 0)
        for (int n = 1; n < qMin(start, job.labelsPerSheet); ++n)
            report.printBand(SkippedLabelBand, {});
}

// Tells how many labels got no code: the user sees every label printed, and why some lack it.
QString codesMissingText(int missing)
{
    return missing == 1 ? tr("1 label has no code: its value holds characters the code cannot "
                             "hold, or is too long for the label.")
                        : tr("%1 labels have no code: their values hold characters the code "
                             "cannot hold, or are too long for the label.")
                              .arg(missing);
}

// The definitions are drawn for the printer's paper; without a printer, US Letter.
report::PaperSize printerPaper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return {};
    const QSizeF inches = printer.defaultPageSize().size(QPageSize::Inch);
    if (inches.isEmpty())
        return {};
    return {qRound(inches.width() * 1000), qRound(inches.height() * 1000)};
}

} // namespace

CatalogueUse &catalogueUse()
{
    static CatalogueUse d;
    return d;
}

void setReportWindows(ReportWindows *windows)
{
    g_windows = windows;
}

ReportWindows &reportWindows()
{
    static NoWindows none;
    return g_windows ? *g_windows : none;
}

PageRange &lastPageRange()
{
    static PageRange range;
    return range;
}

int runReport(const ReportJob &job)
{
    CatalogueUse &dv = catalogueUse();
    if (!dv.file)
        return Response::Cancelled;
    platform::RecordFile &file = *dv.file;
    int localResponse = Response::Cancelled;

    if (dv.used == 0) {
        // A window whose catalogue could not be opened stays usable: the run says why again
        // and ends instead of ending the program. A missing file is made, as a run makes it.
        if (!file.isOpen() && !windows::openCatalogue(file)
            && file.error().code != platform::Error::NotFound)
            return Response::Cancelled;
        windows::checkOpen(file, 1);
    }
    ++dv.used; // FILESOPENED

    ProgressWindow window;
    file.sendOption(QStringLiteral("QUICKSCAN=on"));

    RecordSource source(file, job);
    ProgressCount count(source.toRead());
    catalogue::AssetRecord current, last;
    std::unique_ptr<report::Report> report;
    std::optional<PageFileWriter> pageFiles; // written while the next pages are laid out

    // GETNEXTRECORD and VALIDATERECORD: false when no record is left.
    auto fetch = [&]() -> bool {
        const bool fetched = source.next(current);
        if (!fetched && source.code() != platform::Error::NoRecord)
            windows::standardWarning(35, QStringLiteral("Dorvane"));
        if (count.update(source.read()))
            window.setPercent(count.percent());
        return fetched;
    };

    window.setOpened([&] {
        if (!source.open())
            windows::standardWarning(36);
        if (!fetch()) {
            localResponse = Response::Cancelled;
            window.finish();
            return;
        }
        report = std::make_unique<report::Report>(job.definition, printerPaper());
        report->setVariables(variablesOf(job));
        pageFiles.emplace();
        report->setPageSink([&](const report::Page &page) { pageFiles->add(page); });
        PageRange asked = lastPageRange();
        asked.labelsPerSheet = job.labelsPerSheet;
        lastPageRange() = reportWindows().printPages(asked);
        if (!lastPageRange().ok) {
            localResponse = Response::Cancelled;
            window.finish();
            return;
        }
        report->setRange(lastPageRange().from, lastPageRange().to);
        skipLabels(job, *report, job.labelsPerSheet > 0 ? lastPageRange().startLabel : 1);
    });
    // As many records a tick as its slice of time holds.
    window.setTick([&] {
        do {
            printRecord(job, *report, current);
            last = current;
            if (!fetch()) {
                localResponse = Response::Completed;
                window.finish();
                return;
            }
        } while (!window.sliceOver());
    });
    window.exec();
    if (window.cancelled())
        localResponse = Response::Cancelled;

    file.sendOption(QStringLiteral("QUICKSCAN=off"));
    if (localResponse == Response::Completed) {
        if (job.afterLast)
            job.afterLast(*report, last);
        report->endReport();
        const QStringList &files = pageFiles->finish();
        // A page that could not be written would otherwise go missing without a word.
        if (!pageFiles->ok())
            reportError(tr("Not every page could be written to the temporary folder %1; the "
                           "preview shows only the pages that were.")
                            .arg(QDir::toNativeSeparators(QDir::tempPath())));
        if (report->codesMissing() > 0)
            platform::messageBox().show(codesMissingText(report->codesMissing()), tr("Labels"),
                                        platform::Icon::Exclamation, platform::Button::Ok,
                                        platform::Button::Ok);
        previewAndPrint(job.definition, files, pageFiles->numbers());
    }
    pageFiles.reset(); // the page files go with it
    report.reset();

    // PROCEDURERETURN
    if (--dv.used == 0)
        file.close();
    return localResponse;
}

int runProcedure(const QString &name)
{
    const Procedure *procedure = findProcedure(name);
    if (!procedure || !procedure->job)
        return Response::Cancelled;
    const ReportJob job = procedure->job({});
    if (!job.error.isEmpty())
        return Response::Cancelled;
    return runReport(job);
}

int previewSheet(const report::ReportDefinition &definition,
                 const QList<catalogue::AssetRecord> &records)
{
    if (records.isEmpty())
        return Response::Cancelled;
    report::Report report(definition, printerPaper());
    for (const catalogue::AssetRecord &r : records)
        report.printBand(-1, r);
    report.endReport();
    QList<int> numbers;
    for (int n = 1; n <= report.pageFiles().size(); ++n)
        numbers << n;
    previewAndPrint(definition, report.pageFiles(), numbers);
    return Response::Completed;
}

int writeSheet(const report::ReportDefinition &definition,
               const QList<catalogue::AssetRecord> &records, const QString &pdf, QString *error)
{
    const QList<report::Page> pages = report::layOut(definition, records);
    if (pages.isEmpty()) {
        if (error)
            *error = tr("no page to write");
        return Exit::Failed;
    }
    report::PdfOutput out(pdf, pages.first().paper);
    bool written = out.isOpen();
    for (const report::Page &page : pages)
        written = written && out.add(page);
    if (!written || !out.finish()) {
        if (error)
            *error = tr("cannot write %1: %2")
                         .arg(QFileInfo(pdf).absoluteFilePath(), out.errorString());
        return Exit::Failed;
    }
    return Exit::Ok;
}

int runHeadless(const ReportJob &job, platform::RecordFile &file, const PageRange &range,
                const QString &pdf, QString *error)
{
    auto fail = [error](const QString &message, int code) {
        if (error)
            *error = message;
        return code;
    };
    auto readFailed = [&] {
        return fail(tr("cannot read the catalogue: %1").arg(platform::errorStateText(file.error())),
                    Exit::Failed);
    };
    auto cannotWrite = [&](const QString &why) {
        return fail(tr("cannot write %1: %2").arg(QFileInfo(pdf).absoluteFilePath(), why),
                    Exit::Failed);
    };
    RecordSource source(file, job);
    if (!source.open())
        return readFailed();
    file.sendOption(QStringLiteral("QUICKSCAN=on"));

    // Three stages, each on a thread of its own: reading the records, laying out the pages,
    // painting them into the PDF. Nothing else touches the file meanwhile.
    using Batch = std::vector<catalogue::AssetRecord>;
    // 200 records a hand-over: 20 made the asset list up to 30 % slower, 2,000 no faster, and with
    // the batches under way (up to 8 read, 16 spent) its peak memory 186 MB against 74 MB.
    constexpr size_t kBatch = 200;
    Channel<Batch> records(8);
    // Read batches go back to the reader, which reads into them again: records are freed on
    // the thread that made them, without the threads contending for the allocator.
    Channel<Batch> spent(16);
    Channel<report::Page> pages(16);
    Channel<report::Page> painted(32); // pages go back to be freed where they were made
    int code = platform::Error::NoRecord;
    std::thread reader([&] {
        Batch batch;
        size_t n = 0;
        bool more = true;
        while (more) {
            if (n == batch.size())
                batch.emplace_back();
            more = source.next(batch[n]);
            if (more)
                ++n;
            if (n == kBatch || (!more && n > 0)) {
                batch.resize(n);
                records.put(std::move(batch));
                batch = spent.tryTake().value_or(Batch());
                batch.reserve(kBatch);
                n = 0;
            }
        }
        code = source.code();
        records.close();
    });

    bool any = false;
    int laidOut = 0, rendered = 0, missing = 0;
    std::thread layout([&] {
        report::Report report(job.definition);
        report.setVariables(variablesOf(job));
        report.setRange(range.from, range.to);
        report.setPageSink([&](const report::Page &page) {
            while (painted.tryTake()) {
            }
            pages.put(page);
        });
        skipLabels(job, report, job.startLabel);
        // The batch read last is kept for its last record instead of a copy of it: a copy
        // would share its texts with a batch the reader is refilling.
        std::optional<Batch> held;
        while (std::optional<Batch> batch = records.take()) {
            for (const catalogue::AssetRecord &record : *batch) {
                printRecord(job, report, record);
                any = true;
            }
            if (held)
                spent.tryPut(std::move(*held)); // when the reader has enough, freed here
            held = std::move(batch);
        }
        if (any && code == platform::Error::NoRecord) { // `code` is set before close()
            if (job.afterLast)
                job.afterLast(report, held->back());
            report.endReport();
        }
        laidOut = report.pageCount();
        rendered = report.renderedPages();
        missing = report.codesMissing();
        pages.close();
    });

    std::optional<report::PdfOutput> out;
    bool written = true;
    while (std::optional<report::Page> page = pages.take()) {
        if (!out)
            out.emplace(pdf, page->paper);
        written = out->add(*page) && written;
        painted.tryPut(std::move(*page));
    }
    layout.join();
    reader.join();
    if (code != platform::Error::NoRecord) {
        const int failed = readFailed(); // before the option clears the error state
        file.sendOption(QStringLiteral("QUICKSCAN=off"));
        return failed;
    }
    file.sendOption(QStringLiteral("QUICKSCAN=off"));
    if (!any)
        return fail(tr("no asset to print"), Exit::NoRecord);
    if (rendered == 0)
        return fail(tr("no page in the range %1-%2 (the report has %3)")
                        .arg(range.from)
                        .arg(range.to)
                        .arg(laidOut),
                    Exit::Failed);
    if (!written || !out->finish())
        return cannotWrite(out->errorString());
    if (missing > 0 && error)
        *error = codesMissingText(missing);
    return Exit::Ok;
}

} // namespace reports
