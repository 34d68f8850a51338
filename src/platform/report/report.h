#pragma once

#include "platform/report/layout.h"

#include <QStringList>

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

    /// Prints detail band `number` for record; false when there is no such band.
    bool printBand(int number, const catalogue::AssetRecord &record);
    /// Ends the last page.
    void endReport();

    /// PRINTPREVIEWQUEUE: the rendered page files, in page order.
    const QStringList &pageFiles() const;
    /// Pages laid out, rendered or not.
    int pageCount() const;
    /// False when a page file could not be written (the page is then missing from the list).
    bool ok() const;

    /// Prints every rendered page on device, one device page each.
    bool print(QPagedPaintDevice &device) const;
    /// Writes every rendered page to a PDF file; false when it cannot be written.
    bool writePdf(const QString &path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

/// Writes page files to a PDF file, one PDF page each, on the paper they were drawn for.
bool writePdf(const QStringList &pageFiles, const QString &path);

} // namespace report
