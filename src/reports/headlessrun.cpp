#include "reports/headlessrun.h"

#include "platform/recordfile/errorstate.h"
#include "platform/report/layout.h"
#include "reports/channel.h"
#include "reports/reportdriver.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>
#include <thread>
#include <vector>

namespace reports {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("reports", text);
}

// The headless run's three stages, each on a thread of its own: reading the records, laying
// out the pages, painting them into the PDF. Nothing else touches the file meanwhile.
class Pipeline final {
public:
    Pipeline(const ReportJob &job, ReportDriver &driver, const PageRange &range)
        : m_job(job), m_driver(driver), m_range(range)
    {
    }

    void read();
    void layOut();
    /// Paints the pages as they come into pdf; false when one could not be written.
    bool write(const QString &pdf);

    int code = platform::Error::NoRecord; ///< the reader's last code
    bool any = false;                     ///< a record was printed
    int laidOut = 0, rendered = 0, missing = 0;
    std::optional<report::PdfOutput> out;

private:
    using Batch = std::vector<catalogue::AssetRecord>;
    // 200 records a hand-over: 20 made the asset list up to 30 % slower, 2,000 no faster, and
    // with the batches under way (up to 8 read, 16 spent) its peak memory 186 MB against 74 MB.
    static constexpr size_t kBatch = 200;

    const ReportJob &m_job;
    ReportDriver &m_driver;
    const PageRange &m_range;
    Channel<Batch> m_records{8};
    // Read batches go back to the reader, which reads into them again: records are freed on
    // the thread that made them, without the threads contending for the allocator.
    Channel<Batch> m_spent{16};
    Channel<report::Page> m_pages{16};
    Channel<report::Page> m_painted{32}; // pages go back to be freed where they were made
};

void Pipeline::read()
{
    Batch batch;
    size_t n = 0;
    bool more = true;
    while (more) {
        if (n == batch.size())
            batch.emplace_back();
        more = m_driver.next(batch[n]);
        if (more)
            ++n;
        if (n == kBatch || (!more && n > 0)) {
            batch.resize(n);
            m_records.put(std::move(batch));
            batch = m_spent.tryTake().value_or(Batch());
            batch.reserve(kBatch);
            n = 0;
        }
    }
    code = m_driver.code();
    m_records.close();
}

void Pipeline::layOut()
{
    report::Report report(m_job.definition);
    report.setPageSink([this](const report::Page &page) {
        while (m_painted.tryTake()) {
        }
        m_pages.put(page);
    });
    m_driver.begin(report, m_range.from, m_range.to, m_job.startLabel);
    // The batch read last is kept for its last record instead of a copy of it: a copy would
    // share its texts with a batch the reader is refilling.
    std::optional<Batch> held;
    while (std::optional<Batch> batch = m_records.take()) {
        for (const catalogue::AssetRecord &record : *batch) {
            m_driver.print(report, record);
            any = true;
        }
        if (held)
            m_spent.tryPut(std::move(*held)); // when the reader has enough, freed here
        held = std::move(batch);
    }
    if (any && code == platform::Error::NoRecord) // `code` is set before close()
        m_driver.end(report, held->back());
    laidOut = report.pageCount();
    rendered = report.renderedPages();
    missing = report.codesMissing();
    m_pages.close();
}

bool Pipeline::write(const QString &pdf)
{
    bool written = true;
    while (std::optional<report::Page> page = m_pages.take()) {
        if (!out)
            out.emplace(pdf, page->paper);
        written = out->add(*page) && written;
        m_painted.tryPut(std::move(*page));
    }
    return written;
}

} // namespace

int runHeadless(const ReportJob &job, platform::RecordFile &file,
                const catalogue::FieldLabels &labels, const PageRange &range, const QString &pdf,
                QString *error)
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
    ReportDriver driver(job, file, labels);
    if (!driver.open())
        return readFailed();
    file.sendOption(QStringLiteral("QUICKSCAN=on"));
    Pipeline run(job, driver, range);
    std::thread reader([&run] { run.read(); });
    std::thread layout([&run] { run.layOut(); });
    const bool written = run.write(pdf);
    layout.join();
    reader.join();
    if (run.code != platform::Error::NoRecord) {
        const int failed = readFailed(); // before the option clears the error state
        file.sendOption(QStringLiteral("QUICKSCAN=off"));
        return failed;
    }
    file.sendOption(QStringLiteral("QUICKSCAN=off"));
    if (!run.any)
        return fail(tr("no asset to print"), Exit::NoRecord);
    if (run.rendered == 0)
        return fail(tr("no page in the range %1-%2 (the report has %3)")
                        .arg(range.from)
                        .arg(range.to)
                        .arg(run.laidOut),
                    Exit::Failed);
    if (!written || !run.out->finish())
        return fail(tr("cannot write %1: %2")
                        .arg(QFileInfo(pdf).absoluteFilePath(), run.out->errorString()),
                    Exit::Failed);
    if (run.missing > 0 && error)
        *error = codesMissingText(run.missing);
    return Exit::Ok;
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
            *error =
                tr("cannot write %1: %2").arg(QFileInfo(pdf).absoluteFilePath(), out.errorString());
        return Exit::Failed;
    }
    return Exit::Ok;
}

} // namespace reports
