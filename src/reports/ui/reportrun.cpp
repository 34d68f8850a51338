#include "reports/ui/reportrun.h"

#include "catalogue/fieldlabels.h"
#include "catalogue/isolate.h"
#include "platform/recordfile/errorstate.h"
#include "platform/report/pagefile.h"
#include "platform/ui/messagebox.h"
#include "reports/channel.h"
#include "reports/pagefilewriter.h"
#include "reports/reportdriver.h"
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

// Until windows are installed a run has nowhere to ask: it ends at the range window.
class NoWindows final : public ReportWindows {
public:
    PageRange printPages(const PageRange &) override { return {}; }
    bool reportPreview(const QStringList &, int, const std::function<bool()> &,
                       const QString &) override
    {
        return false;
    }
    PrinterChoice choosePrinter(const PrintRequest &) override { return {}; }
};

void reportError(platform::MessageBox &messages, const QString &text)
{
    messages.show(text, tr("Report Error"), platform::Icon::Exclamation, platform::Button::Ok,
                  platform::Button::Ok);
}

// REPORTPREVIEW, whose Print asks for a printer and the pages and prints them; Cancel in the
// print dialog goes back to the preview.
void previewAndPrint(RunContext &context, const report::ReportDefinition &definition,
                     const QStringList &files, const QList<int> &numbers, const QString &title)
{
    ReportWindows &windows = context.shownWindows();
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
            reportError(context.messages, tr("The pages could not be printed."));
        return true;
    };
    windows.reportPreview(files, numbers.value(0, 1), print, title);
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

ReportWindows &RunContext::shownWindows() const
{
    static NoWindows none;
    return windows ? *windows : none;
}

CatalogueUse::CatalogueUse(RunContext &context) : m_context(context)
{
    platform::RecordFile *file = context.file;
    if (!file)
        return;
    if (context.used == 0) {
        // A window whose catalogue could not be opened stays usable: the run says why again
        // and ends instead of ending the program. A missing file is made, as a run makes it.
        if (!file->isOpen() && !windows::openCatalogue(context.messages, *file) &&
            file->error().code != platform::Error::NotFound)
            return;
        windows::checkOpen(context.messages, *file, 1);
    }
    ++context.used; // FILESOPENED
    m_ok = true;
}

// PROCEDURERETURN
CatalogueUse::~CatalogueUse()
{
    if (m_ok && --m_context.used == 0)
        m_context.file->close();
}

namespace {

// After a run: what went wrong on the way is said, then the pages are previewed.
void showPages(RunContext &context, const ReportJob &job, const report::Report &report,
               PageFileWriter &pageFiles)
{
    const QStringList &files = pageFiles.finish();
    // A page that could not be written would otherwise go missing without a word.
    if (!pageFiles.ok())
        reportError(context.messages,
                    tr("Not every page could be written to the temporary folder %1; the "
                       "preview shows only the pages that were.")
                        .arg(catalogue::isolated(QDir::toNativeSeparators(QDir::tempPath()))));
    if (report.codesMissing() > 0)
        context.messages.show(codesMissingText(report.codesMissing()), tr("Labels"),
                              platform::Icon::Exclamation, platform::Button::Ok,
                              platform::Button::Ok);
    previewAndPrint(context, job.definition, files, pageFiles.numbers(), job.title);
}

// A run in the progress window: the record read ahead, the last one printed, the report and
// the page files it writes. The window's opening starts it; its ticks go on with it.
class WindowedRun final {
public:
    WindowedRun(RunContext &context, const ReportJob &job, ProgressWindow &window,
                ReportDriver &driver)
        : m_context(context), m_job(job), m_window(window), m_driver(driver),
          m_count(driver.toRead())
    {
    }

    /// The first record, the pages to print and the report begun; else the run ends.
    void start();
    /// As many records a tick as its slice of time holds.
    void tick();
    /// Once the window is closed: Completed when every record was printed.
    int response() const { return m_window.cancelled() ? Response::Cancelled : m_response; }
    /// After a completed run: the report's end, then the pages previewed.
    void finish();

private:
    bool fetch();
    void stop(int response)
    {
        m_response = response;
        m_window.finish();
    }

    RunContext &m_context;
    const ReportJob &m_job;
    ProgressWindow &m_window;
    ReportDriver &m_driver;
    ProgressCount m_count;
    catalogue::AssetRecord m_current, m_last;
    std::unique_ptr<report::Report> m_report;
    std::optional<PageFileWriter> m_pageFiles; // written while the next pages are laid out
    int m_response = Response::Cancelled;
};

// GETNEXTRECORD and VALIDATERECORD: false when no record is left.
bool WindowedRun::fetch()
{
    const bool fetched = m_driver.next(m_current);
    if (!fetched && m_driver.code() != platform::Error::NoRecord)
        windows::standardWarning(m_context.messages, 35, m_driver.error(),
                                 QStringLiteral("Dorvane"));
    if (m_count.update(m_driver.read()))
        m_window.setPercent(m_count.percent());
    return fetched;
}

void WindowedRun::start()
{
    if (!m_driver.open())
        windows::standardWarning(m_context.messages, 36, m_driver.error());
    if (!fetch()) {
        stop(Response::Cancelled);
        return;
    }
    m_report = std::make_unique<report::Report>(m_job.definition, printerPaper());
    m_pageFiles.emplace();
    m_report->setPageSink([this](const report::Page &page) { m_pageFiles->add(page); });
    PageRange asked = m_context.lastRange;
    asked.labelsPerSheet = m_job.labelsPerSheet;
    m_context.lastRange = m_context.shownWindows().printPages(asked);
    const PageRange &range = m_context.lastRange;
    if (!range.ok) {
        stop(Response::Cancelled);
        return;
    }
    m_driver.begin(*m_report, range.from, range.to,
                   m_job.labelsPerSheet > 0 ? range.startLabel : 1);
}

void WindowedRun::tick()
{
    do {
        m_driver.print(*m_report, m_current);
        m_last = m_current;
        if (!fetch()) {
            stop(Response::Completed);
            return;
        }
    } while (!m_window.sliceOver());
}

void WindowedRun::finish()
{
    m_driver.end(*m_report, m_last);
    showPages(m_context, m_job, *m_report, *m_pageFiles);
}

} // namespace

int runReport(RunContext &context, const ReportJob &job)
{
    CatalogueUse use(context);
    if (!use.ok())
        return Response::Cancelled;
    platform::RecordFile &file = *context.file;
    ProgressWindow window;
    file.sendOption(QStringLiteral("QUICKSCAN=on"));
    ReportDriver driver(job, file, context.labels);
    // Its page files go with it, before the catalogue's use ends.
    WindowedRun run(context, job, window, driver);
    window.setOpened([&run] { run.start(); });
    window.setTick([&run] { run.tick(); });
    window.exec();
    file.sendOption(QStringLiteral("QUICKSCAN=off"));
    const int response = run.response();
    if (response == Response::Completed)
        run.finish();
    return response;
}

int runProcedure(RunContext &context, const QString &name)
{
    const Procedure *procedure = findProcedure(name);
    if (!procedure || !procedure->job)
        return Response::Cancelled;
    ReportJob job = procedure->job({}, context.labels);
    if (!job.error.isEmpty())
        return Response::Cancelled;
    if (job.title.isEmpty() && procedure->menuText)
        job.title = titleOfMenuText(procedure->menuText(context.labels));
    return runReport(context, job);
}

int previewSheet(RunContext &context, const report::ReportDefinition &definition,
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
    previewAndPrint(context, definition, report.pageFiles(), numbers, QString());
    return Response::Completed;
}

} // namespace reports
