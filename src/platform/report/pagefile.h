#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>

class QIODevice;
class QPainter;
class QPagedPaintDevice;
class QRectF;

namespace report {

/// A sheet of paper in thousandths of an inch; US Letter unless a printer says otherwise.
struct PaperSize {
    int width = 8500;
    int height = 11000;
    bool isValid() const { return width > 0 && height > 0; }
    bool operator==(const PaperSize &) const = default;
};

/// Records one page, drawn in thousandths of an inch, and writes it as a vector page file.
class PageRecorder final {
public:
    explicit PageRecorder(PaperSize paper = {});
    ~PageRecorder();
    PageRecorder(const PageRecorder &) = delete;
    PageRecorder &operator=(const PageRecorder &) = delete;

    /// The painter of the page: one unit is a thousandth of an inch; take fonts from pageFont().
    QPainter &painter();
    /// Ends the page and writes it to `path`; false when the file cannot be written.
    bool save(const QString &path);
    /// Ends the page and writes it at the device's position; false when that fails.
    bool write(QIODevice &device);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

/// The pages of a run, appended to one file: each is read by the name add() gives it wherever
/// a page file's name is taken. Creating a file per page costs more than the page on a busy
/// disk.
class PageStore final {
public:
    /// Creates (or empties) the store file at path, which should end in ".ztps".
    explicit PageStore(const QString &path);
    ~PageStore();
    PageStore(const PageStore &) = delete;
    PageStore &operator=(const PageStore &) = delete;

    /// Ends the page and appends it; the page's name, or empty when it cannot be written.
    QString add(PageRecorder &page);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

/// A font of `points` for a painter whose unit is a thousandth of an inch. "Arial" and the
/// other families the definitions name resolve to a metric-compatible installed face.
QFont pageFont(const QString &family, double points, bool bold = false, bool italic = false);

/// Below, a page file's name is the path of a page file or the name of a page in a PageStore.

/// The paper a page file was drawn for; invalid when the file cannot be read.
PaperSize pageFileSize(const QString &path);

/// Draws a page file scaled to fill `target` (in the painter's coordinates); false when the
/// file cannot be read.
bool drawPageFile(QPainter &painter, const QString &path, const QRectF &target);

/// Prints each page file on a page of its own at its natural size, from the paper's corner.
/// False at the first page that cannot be read or begun.
bool printPageFiles(QPagedPaintDevice &device, const QStringList &paths);

} // namespace report
