#pragma once

#include "platform/report/layout.h"

#include <QStringList>

#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace report {

/// A report being produced (REPORT opened by a run): bands are laid out as they are printed,
/// and every finished page inside the range becomes a page file in a private temporary
/// folder, named in pageFiles() in page order. The folder goes when the report does.
class Report final {
public:
    explicit Report(ReportDefinition definition, PaperSize paper = {});
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    void setVariables(const Variables &variables);
    /// First and last page to render; both -1 for every page.
    void setRange(int from, int to);

    /// Pages inside the range go to sink instead of page files (another thread may paint
    /// them: a page only points into the definition it holds).
    void setPageSink(std::function<void(const Page &)> sink);

    /// Prints detail band `number` for record; false when there is no such band.
    bool printBand(int number, const catalogue::AssetRecord &record);
    /// Ends the last page.
    void endReport();

    /// PRINTPREVIEWQUEUE: the rendered page files, in page order (none with a page sink).
    const QStringList &pageFiles() const;
    /// Pages laid out, rendered or not.
    int pageCount() const;
    /// Pages inside the range: page files, or pages given to the sink.
    int renderedPages() const;
    /// Labels whose code was left out (Layout::codesMissing()).
    int codesMissing() const;
    /// False when a page file could not be written (the page is then missing from the list).
    bool ok() const;

    /// Prints every rendered page on device, one device page each.
    bool print(QPagedPaintDevice &device) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

/// Paints laid-out pages straight into a PDF file, one PDF page each (vector text, fonts
/// embedded). The file appears only when finish() succeeds.
class PdfOutput final {
public:
    PdfOutput(const QString &path, PaperSize paper = {});
    ~PdfOutput();
    PdfOutput(const PdfOutput &) = delete;
    PdfOutput &operator=(const PdfOutput &) = delete;

    /// False when the file cannot be written.
    bool isOpen() const;
    bool add(const Page &page);
    int pages() const;
    /// Why the file could not be written, in the system's words.
    QString errorString() const;
    /// Ends the document and puts the file in place; false when that fails (nothing is left).
    bool finish();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace report
