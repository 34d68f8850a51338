/*
 * Runs a report job over the asset file, either through windows or straight to a PDF. Both ways
 * read through one record source, print record by record and keep a copy of the last one for the
 * job's closing step. The windowed run works inside the progress window's callbacks, asks for the
 * page range once a first record is found, and previews and prints after that window has closed.
 * The headless run reads on a second thread while it makes the pages. The file with its use count,
 * the installed windows and the last page range are statics shared by successive runs.
 */
#include "reports/reportrun.h"

#include "catalogue/fieldlabels.h"
#include "platform/recordfile/errorstate.h"
#include "reports/progresswindow.h"
#include "reports/standinwindows.h"
#include "windows/checkopen.h"
#include "windows/standardwarning.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinterInfo>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace reports {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("reports::ReportRun", text); }

ReportWindows *g_windows = nullptr;

// The records of a run: the view in key order, or storage order without the header record.
class RecordSource final {
public:
    RecordSource(platform::RecordFile &file, const ReportJob &job) : m_file(file), m_job(job)
    {
        // Without a key there is no view, and next() then applies the job's filter itself. With a
        // key the view does the filtering.
        if (job.key)
            m_view.emplace(file, *job.key, job.filter);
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
            if (!m_job.filter || m_job.filter(record))
                return true;
        }
    }

    int code() const { return m_file.error().code; }

private:
    platform::RecordFile &m_file;
    const ReportJob &m_job;
    std::optional<platform::RecordFile::View> m_view;
    bool m_header = false;
};

// Reads the records on a thread of its own while the pages are made, a batch at a time.
// Nothing else touches the file meanwhile; the source's error state is read once the thread
// has ended (next() returned false).
class Prefetch final {
public:
    explicit Prefetch(RecordSource &source) : m_source(source)
    {
        // Started in the constructor's body because m_thread is declared before the mutex, the
        // queue and the flags. Started from the initializer list, read() could use them before
        // they exist.
        m_thread = std::thread([this] { read(); });
    }
    ~Prefetch()
    {
        {
            std::lock_guard lock(m_mutex);
            // Wakes a reader that waits for room in the queue. The flag is looked at only when a
            // batch is ready, so the join may first wait for up to 128 passing records to be read.
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    // Hands out the current batch without locking, since m_batch and m_at belong to the consuming
    // thread alone. The lock is taken once per batch, to fetch the next one. On false, record is
    // left as it was.
    bool next(catalogue::AssetRecord &record)
    {
        if (m_at == m_batch.size()) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_done; });
            // The queue is tested before the end is reported, so batches still waiting when the
            // reader finishes are delivered first.
            if (m_queue.empty())
                return false;
            m_batch = std::move(m_queue.front());
            m_queue.pop_front();
            m_at = 0;
            lock.unlock();
            m_changed.notify_all();
        }
        record = std::move(m_batch[m_at++]);
        return true;
    }

private:
    static constexpr size_t kBatch = 128;
    // A full queue holds 8 x 128 = 1024 records. The reader then waits, which bounds the memory
    // when making pages is slower than reading.
    static constexpr size_t kBatches = 8;

    void read()
    {
        std::vector<catalogue::AssetRecord> batch;
        batch.reserve(kBatch);
        catalogue::AssetRecord record;
        bool more = true;
        while (more) {
            more = m_source.next(record);
            if (more)
                batch.push_back(std::move(record));
            // The last batch may be short: 300 records go out as 128, 128 and 44. With exactly 256
            // the final read leaves an empty batch, and nothing is queued for it.
            if (batch.size() == kBatch || (!more && !batch.empty())) {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_queue.size() < kBatches || m_stop; });
                if (m_stop)
                    break;
                m_queue.push_back(std::move(batch));
                // The vector was moved from, so it is given a known empty state before it is
                // filled again.
                batch = {};
                batch.reserve(kBatch);
                lock.unlock();
                m_changed.notify_all();
            }
        }
        // A break out of the loop has already released the inner lock, so taking the mutex here
        // cannot deadlock. The flag is set after the last read, which lets the consumer look at
        // the file's error state once it sees it.
        std::lock_guard lock(m_mutex);
        m_done = true;
        m_changed.notify_all();
    }

    RecordSource &m_source;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<catalogue::AssetRecord>> m_queue;
    std::vector<catalogue::AssetRecord> m_batch;
    size_t m_at = 0;
    bool m_done = false;
    bool m_stop = false;
};

report::Variables variablesOf(const ReportJob &job)
{
    report::Variables variables;
    const catalogue::FieldLabels &labels = catalogue::labels();
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        variables.insert(QStringLiteral("FIELD%1").arg(k), labels.label(k));
    // The job's variables go in after the labels, so one named FIELD3 replaces the label of that
    // number.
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

// The definitions are drawn for the printer's paper; without a printer, US Letter.
report::PaperSize printerPaper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return {};
    const QSizeF inches = printer.defaultPageSize().size(QPageSize::Inch);
    if (inches.isEmpty())
        return {};
    // Paper sizes are in thousandths of an inch: Letter, 8.5 by 11, becomes 8500 by 11000.
    return {qRound(inches.width() * 1000), qRound(inches.height() * 1000)};
}

} // namespace

Dorvane &dorvane()
{
    static Dorvane d;
    return d;
}

void setReportWindows(ReportWindows *windows) { g_windows = windows; }

ReportWindows &reportWindows()
{
    static StandInWindows standIn;
    return g_windows ? *g_windows : standIn;
}

PageRange &lastPageRange()
{
    static PageRange range;
    return range;
}

// Returns Completed only when the records ran out and the window was not cancelled. Without a
// file, a record or an accepted page range it is Cancelled.
int runReport(const ReportJob &job)
{
    Dorvane &dv = dorvane();
    if (!dv.file)
        return Response::Cancelled;
    platform::RecordFile &file = *dv.file;
    int localResponse = Response::Cancelled;

    // The count lets runs share the open file: the first user opens it, and it is closed below
    // only when the count is back to zero.
    if (dv.used == 0)
        windows::checkOpen(file, 1);
    ++dv.used;
    const bool filesOpened = true;

    ProgressWindow window;
    file.sendOption(QStringLiteral("QUICKSCAN=on"));

    RecordSource source(file, job);
    ProgressCount count;
    catalogue::AssetRecord current, last;
    std::unique_ptr<report::Report> report;
    bool printed = false;

    // GETNEXTRECORD and VALIDATERECORD: false when no record is left.
    auto fetch = [&]() -> bool {
        if (!source.next(current)) {
            if (source.code() != platform::Error::NoRecord)
                windows::standardWarning(35, QStringLiteral("Dorvane"));
            return false;
        }
        if (count.fetched())
            window.setPercent(count.percent());
        return true;
    };

    window.setOpened([&] {
        if (!source.open())
            windows::standardWarning(36);
        // One record is read ahead, so a selection without records ends here before the user is
        // asked for a page range.
        if (!fetch()) {
            localResponse = Response::Cancelled;
            window.finish();
            return;
        }
        report = std::make_unique<report::Report>(job.definition, printerPaper());
        report->setVariables(variablesOf(job));
        // The previous answer goes in and the new one replaces it, so the next run starts from the
        // pages chosen here.
        lastPageRange() = reportWindows().printPages(lastPageRange());
        if (!lastPageRange().ok) {
            localResponse = Response::Cancelled;
            window.finish();
            return;
        }
        report->setRange(lastPageRange().from, lastPageRange().to);
    });
    window.setTick([&] {
        // At most 25 records are printed in one tick before control returns to the progress
        // window.
        for (int i = 0; i < 25; ++i) {
            printRecord(job, *report, current);
            // The copy is needed because fetch() reads into current, and a search that finds
            // nothing more may leave a record there that the filter refused.
            last = current;
            printed = true;
            if (!fetch()) {
                localResponse = Response::Completed;
                window.finish();
                return;
            }
        }
    });
    window.exec();
    // A cancel outweighs a Completed set by the last tick.
    if (window.cancelled())
        localResponse = Response::Cancelled;

    file.sendOption(QStringLiteral("QUICKSCAN=off"));
    if (localResponse == Response::Completed && report && printed) {
        if (job.afterLast)
            job.afterLast(*report, last);
        report->endReport();
        ReportWindows &windows = reportWindows();
        // The response is settled by now: leaving the preview or cancelling the print dialog still
        // returns Completed.
        if (windows.reportPreview(report->pageFiles()))
            if (std::unique_ptr<QPagedPaintDevice> device = windows.choosePrinter())
                report->print(*device);
    }
    report.reset(); // the page files go with it

    // PROCEDURERETURN
    if (filesOpened && --dv.used == 0)
        file.close();
    return localResponse;
}

int runProcedure(const QString &name)
{
    const Procedure *procedure = findProcedure(name);
    if (!procedure || !procedure->job)
        return Response::Cancelled;
    // The job is built afresh for each run. One that carries an error is not started.
    const ReportJob job = procedure->job({});
    if (!job.error.isEmpty())
        return Response::Cancelled;
    return runReport(job);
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
        return fail(tr("cannot read the catalogue: %1 (%2)")
                        .arg(file.error().text)
                        .arg(file.error().code),
                    Exit::Failed);
    };
    RecordSource source(file, job);
    if (!source.open())
        return readFailed();
    file.sendOption(QStringLiteral("QUICKSCAN=on"));
    catalogue::AssetRecord current, last;
    int code = platform::Error::NoRecord;
    {
        Prefetch records(source);
        if (!records.next(current)) {
            if (source.code() != platform::Error::NoRecord)
                return readFailed();
            return fail(tr("no asset to print"), Exit::NoRecord);
        }
        // No printer paper is passed, so the PDF's layout does not depend on the default printer
        // of the machine.
        report::Report report(job.definition);
        report.setVariables(variablesOf(job));
        report.setRange(range.from, range.to);
        if (!report.setPdfOutput(pdf))
            return fail(tr("cannot write %1").arg(QFileInfo(pdf).absoluteFilePath()),
                        Exit::Failed);
        do {
            printRecord(job, report, current);
            last = current;
        } while (records.next(current));
        code = source.code();
        if (code == platform::Error::NoRecord) {
            if (job.afterLast)
                job.afterLast(report, last);
            report.endReport();
            // A range beyond the end is an error and not an empty PDF: pages 5-6 of a three-page
            // report give "no page in the range 5-6 (the report has 3)".
            if (report.renderedPages() == 0)
                return fail(tr("no page in the range %1-%2 (the report has %3)")
                                .arg(range.from)
                                .arg(range.to)
                                .arg(report.pageCount()),
                            Exit::Failed);
            if (!report.ok() || !report.finishPdf())
                return fail(tr("cannot write %1").arg(QFileInfo(pdf).absoluteFilePath()),
                            Exit::Failed);
        }
    }
    if (code != platform::Error::NoRecord)
        return readFailed();
    file.sendOption(QStringLiteral("QUICKSCAN=off"));
    return Exit::Ok;
}

} // namespace reports
