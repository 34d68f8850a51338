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

#include <optional>

namespace reports {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("reports::ReportRun", text); }

ReportWindows *g_windows = nullptr;

// The records of a run: the view in key order, or storage order without the header record.
class RecordSource final {
public:
    RecordSource(platform::RecordFile &file, const ReportJob &job) : m_file(file), m_job(job)
    {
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

int runReport(const ReportJob &job)
{
    Dorvane &dv = dorvane();
    if (!dv.file)
        return Response::Cancelled;
    platform::RecordFile &file = *dv.file;
    int localResponse = Response::Cancelled;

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
        if (!fetch()) {
            localResponse = Response::Cancelled;
            window.finish();
            return;
        }
        report = std::make_unique<report::Report>(job.definition, printerPaper());
        report->setVariables(variablesOf(job));
        lastPageRange() = reportWindows().printPages(lastPageRange());
        if (!lastPageRange().ok) {
            localResponse = Response::Cancelled;
            window.finish();
            return;
        }
        report->setRange(lastPageRange().from, lastPageRange().to);
    });
    window.setTick([&] {
        for (int i = 0; i < 25; ++i) {
            printRecord(job, *report, current);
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
    if (window.cancelled())
        localResponse = Response::Cancelled;

    file.sendOption(QStringLiteral("QUICKSCAN=off"));
    if (localResponse == Response::Completed && report && printed) {
        if (job.afterLast)
            job.afterLast(*report, last);
        report->endReport();
        ReportWindows &windows = reportWindows();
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
    RecordSource source(file, job);
    catalogue::AssetRecord current, last;
    auto readFailedText = [&] {
        return tr("cannot read the catalogue: %1 (%2)").arg(file.error().text).arg(file.error().code);
    };
    if (!source.open())
        return fail(readFailedText(), Exit::Failed);
    file.sendOption(QStringLiteral("QUICKSCAN=on"));
    if (!source.next(current)) {
        const bool failedRead = source.code() != platform::Error::NoRecord;
        const QString failure = readFailedText();
        file.sendOption(QStringLiteral("QUICKSCAN=off"));
        if (failedRead)
            return fail(failure, Exit::Failed);
        return fail(tr("no asset to print"), Exit::NoRecord);
    }
    report::Report report(job.definition);
    report.setVariables(variablesOf(job));
    report.setRange(range.from, range.to);
    bool more = true;
    while (more) {
        printRecord(job, report, current);
        last = current;
        more = source.next(current);
    }
    const bool failedRead = source.code() != platform::Error::NoRecord;
    const QString failure = readFailedText();
    file.sendOption(QStringLiteral("QUICKSCAN=off"));
    if (failedRead)
        return fail(failure, Exit::Failed);
    if (job.afterLast)
        job.afterLast(report, last);
    report.endReport();
    if (!report.ok())
        return fail(tr("cannot write the pages to a temporary folder"), Exit::Failed);
    if (report.pageFiles().isEmpty())
        return fail(tr("no page in the range %1-%2 (the report has %3)")
                        .arg(range.from)
                        .arg(range.to)
                        .arg(report.pageCount()),
                    Exit::Failed);
    if (!report.writePdf(pdf))
        return fail(tr("cannot write %1").arg(QFileInfo(pdf).absoluteFilePath()), Exit::Failed);
    return Exit::Ok;
}

} // namespace reports
