/*
 * Turns printed bands into page files, sink calls or a PDF. Report feeds bands to a Layout, whose
 * callback passes each finished page to Impl::render(); that hands it to the sink or records it
 * with paintPage() into a temporary folder. PdfOutput paints pages through a QPdfWriter into a
 * QSaveFile, which replaces the target on commit. Set variables, range and sink before the first
 * band, and call endReport() after the last; for a PDF, add() pages and then finish().
 */
#include "platform/report/report.h"

#include "platform/report/pdftarget.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>

namespace report {

struct Report::Impl {
    Impl(ReportDefinition definition, PaperSize paper) : layout(std::move(definition), paper) {}
    Layout layout;
    std::unique_ptr<QTemporaryDir> folder;
    std::function<void(const Page &)> sink;
    int sunk = 0;
    QStringList files;
    bool ok = true;

    void render(const Page &page)
    {
        // A page outside the range is still laid out and counted, but goes no further.
        if (!page.rendered)
            return;
        if (sink) {
            ++sunk;
            sink(page);
            return;
        }
        // Made at the first page that needs a file, so a report with a sink creates no folder.
        if (!folder) {
            folder = std::make_unique<QTemporaryDir>();
            if (!folder->isValid()) {
                ok = false;
                return;
            }
        }
        PageRecorder recorder(page.paper);
        paintPage(recorder.painter(), page);
        // Padded to six digits, so page 12 is page-000012.ztp and sorting by name gives page
        // order.
        const QString path = folder->filePath(
            QStringLiteral("page-%1.ztp").arg(page.number, 6, 10, QLatin1Char('0')));
        if (recorder.save(path))
            files << path;
        else
            ok = false;
    }
};

Report::Report(ReportDefinition definition, PaperSize paper)
    : d(std::make_unique<Impl>(std::move(definition), paper))
{
    // Capturing this is sound because Report can be neither copied nor moved.
    d->layout.setPageDone([this](const Page &page) { d->render(page); });
}

Report::~Report() = default;

void Report::setVariables(const Variables &variables)
{
    d->layout.setVariables(variables);
}

void Report::setRange(int from, int to)
{
    d->layout.setRange(from, to);
}

void Report::setPageSink(std::function<void(const Page &)> sink)
{
    d->sink = std::move(sink);
}

bool Report::printBand(int number, const catalogue::AssetRecord &record)
{
    return d->layout.printBand(number, record);
}

void Report::endReport()
{
    d->layout.end();
}

const QStringList &Report::pageFiles() const
{
    return d->files;
}

int Report::pageCount() const
{
    return d->layout.pageCount();
}

int Report::renderedPages() const
{
    // Decided by the sink set now, so replacing or clearing it midway would report the wrong
    // count.
    return d->sink ? d->sunk : int(d->files.size());
}

int Report::codesMissing() const
{
    return d->layout.codesMissing();
}

bool Report::ok() const
{
    return d->ok;
}

bool Report::print(QPagedPaintDevice &device) const
{
    return printPageFiles(device, d->files);
}

// Members go in reverse order: the painter before the writer it paints on, and the writer before
// the file it writes to.
struct PdfOutput::Impl {
    QSaveFile file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    int pages = 0;
    bool ok = true;
};

PdfOutput::PdfOutput(const QString &path, PaperSize paper) : d(std::make_unique<Impl>())
{
    // Done before open(), so this run's own temporary file is not among those looked at.
    removeLeftoverTemporaries(path);
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly)) {
        d->ok = false;
        return;
    }
    // Locked straight after opening, while the file is still empty: removeLeftoverTemporaries()
    // passes over empty files, and the lock protects it once it has content.
    lockTemporary(d->file);
    if (!paper.isValid())
        paper = PaperSize{};
    d->writer = std::make_unique<QPdfWriter>(&d->file);
    d->writer->setCreator(QStringLiteral("Zentory"));
    d->writer->setResolution(1200);
    // Thousandths to inches: 8500 by 11000 becomes 8.5 by 11. The empty margins below put the
    // origin at the paper's corner.
    const QPageSize size(QSizeF(paper.width / 1000.0, paper.height / 1000.0), QPageSize::Inch,
                         QString(), QPageSize::FuzzyMatch);
    d->writer->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
}

PdfOutput::~PdfOutput()
{
    // Reached with an active painter when finish() was not called or gave up early. The painter
    // must end while its writer exists; cancelWriting() then leaves the target as it was.
    if (d->painter.isActive())
        d->painter.end();
    d->writer.reset();
    d->file.cancelWriting();
}

bool PdfOutput::isOpen() const
{
    return d->ok;
}

bool PdfOutput::add(const Page &page)
{
    if (!d->ok)
        return false;
    // begin() already opens the first page, so newPage() is for the second onwards; calling it
    // earlier would leave a blank page in front. A failure here is final, as later calls stop at
    // the check above.
    if (d->pages == 0 ? !d->painter.begin(d->writer.get()) : !d->writer->newPage())
        return d->ok = false;
    ++d->pages;
    // One unit a thousandth of an inch, from the paper's corner.
    d->painter.save();
    d->painter.scale(d->writer->logicalDpiX() / 1000.0, d->writer->logicalDpiY() / 1000.0);
    paintPage(d->painter, page);
    d->painter.restore();
    return true;
}

QString PdfOutput::errorString() const
{
    return d->file.errorString();
}

int PdfOutput::pages() const
{
    return d->pages;
}

bool PdfOutput::finish()
{
    if (!d->ok || d->pages == 0)
        return false;
    // Ending the painter writes the rest of the document, so it comes before the flush, and
    // commit() runs only when everything reached the file.
    d->ok = d->painter.end();
    d->writer.reset();
    return d->ok && flushWhole(d->file) && d->file.commit();
}

} // namespace report
