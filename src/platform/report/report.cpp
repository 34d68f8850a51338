#include "platform/report/report.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPainter>
#include <QTemporaryDir>

namespace report {

struct Report::Impl {
    Impl(ReportDefinition definition, PaperSize paper) : layout(std::move(definition), paper) {}
    Layout layout;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList files;
    bool ok = true;

    void render(const Page &page)
    {
        if (!page.rendered)
            return;
        if (!folder) {
            folder = std::make_unique<QTemporaryDir>();
            if (!folder->isValid()) {
                ok = false;
                return;
            }
        }
        PageRecorder recorder(page.paper);
        paintPage(recorder.painter(), page);
        const QString path =
            folder->filePath(QStringLiteral("page-%1.ztp").arg(page.number, 6, 10, QLatin1Char('0')));
        if (recorder.save(path))
            files << path;
        else
            ok = false;
    }
};

Report::Report(ReportDefinition definition, PaperSize paper)
    : d(std::make_unique<Impl>(std::move(definition), paper))
{
    d->layout.setPageDone([this](const Page &page) { d->render(page); });
}

Report::~Report() = default;

void Report::setVariables(const Variables &variables) { d->layout.setVariables(variables); }

void Report::setRange(int from, int to) { d->layout.setRange(from, to); }

bool Report::printBand(int number, const catalogue::AssetRecord &record)
{
    return d->layout.printBand(number, record);
}

void Report::endReport() { d->layout.end(); }

const QStringList &Report::pageFiles() const { return d->files; }

int Report::pageCount() const { return d->layout.pageCount(); }

bool Report::ok() const { return d->ok; }

bool Report::print(QPagedPaintDevice &device) const { return printPageFiles(device, d->files); }

bool Report::writePdf(const QString &path) const { return report::writePdf(d->files, path); }

bool writePdf(const QStringList &pageFiles, const QString &path)
{
    if (pageFiles.isEmpty())
        return false;
    const PaperSize paper = pageFileSize(pageFiles.first());
    if (!paper.isValid())
        return false;
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Zentory"));
    writer.setResolution(1200);
    const QPageSize size(QSizeF(paper.width / 1000.0, paper.height / 1000.0), QPageSize::Inch,
                         QString(), QPageSize::FuzzyMatch);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    return printPageFiles(writer, pageFiles);
}

} // namespace report
