#pragma once

#include "catalogue/assetrecord.h"
#include "platform/barcode/barcode.h"
#include "platform/report/pagefile.h"
#include "platform/report/reportdefinition.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>

namespace report {

/// Program variables a definition may show by name ("FIELD1" .. "FIELD18").
using Variables = QHash<QString, QString>;

/// A control where it landed on the page, with what it shows. Rectangles are in thousandths
/// of an inch from the paper's top-left corner.
struct PlacedControl {
    const Control *control = nullptr; ///< its definition (font, colours, justification)
    QRect rect;
    /// The lines shown: one for texts, the broken lines of a text box, none for boxes and lines.
    QStringList lines;
    /// The size an amount is drawn at to fit its room, when smaller than its font's; else 0.
    double points = 0;
    /// Code controls: the symbol drawn into rect (quiet zones outside it); null for none.
    std::shared_ptr<const platform::barcode::Symbol> symbol;
};

struct PlacedBand {
    enum class Kind { Header, Footer, Detail };
    Kind kind = Kind::Detail;
    int number = -1; ///< detail bands only
    QRect rect;      ///< the room the band takes (offsets included)
    /// Set when the band is cut at the body's bottom: nothing is drawn outside it.
    QRect clip;
    QList<PlacedControl> controls;
};

/// A laid-out page: immutable once complete.
struct Page {
    int number = 0;       ///< counting every page of the run from 1
    bool rendered = true; ///< inside the page range
    PaperSize paper;
    QList<PlacedBand> bands; ///< header first, then the detail bands in order, footer last
    /// Keeps the definition the placed controls point into.
    std::shared_ptr<const ReportDefinition> definition;
};

/// Places bands by the placement rule, without painting.
///
/// Bands fill the body from its top-left corner: a band goes to the right of the previous one
/// while the row's width plus its own stays within the body width, else it starts a new row
/// below the row's tallest band; a new page begins when the row would reach below the body.
/// A band taller than the room left goes on down the pages from the top of each body, line by
/// line (breakAcrossPages()); the next band follows where it ends.
/// Header and footer go on every page. Running sums grow when band -1 lands on a page.
class Layout final {
public:
    using PageDone = std::function<void(const Page &)>;

    explicit Layout(ReportDefinition definition, PaperSize paper = {});
    ~Layout();
    Layout(const Layout &) = delete;
    Layout &operator=(const Layout &) = delete;

    void setVariables(const Variables &variables);
    /// First and last page to render; both -1 for every page. Pages outside are still laid
    /// out and counted.
    void setRange(int from, int to);
    /// Called with each page once it is complete, in page order (also pages outside the range).
    void setPageDone(PageDone done);

    /// Places detail band `number` for record; false when the definition has no such band.
    bool printBand(int number, const catalogue::AssetRecord &record);
    /// Ends the last page (if any band was placed).
    void end();

    /// Pages begun so far.
    int pageCount() const;
    /// Code controls with a value that got no code: it cannot be encoded, or not at the size
    /// their area allows.
    int codesMissing() const;
    /// True when page lies inside the range.
    bool inRange(int page) const;
    const ReportDefinition &definition() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

/// The text form of a page, one line per band and per control:
///   `<page> <band> <kind> <x>,<y>,<w>,<h> <lines joined by |>`
/// with band "header", "footer" or the detail band's number.
QString dump(const Page &page);

/// Lays out `records`, printing band -1 for each, and returns every page (for tests and tools).
QList<Page> layOut(const ReportDefinition &definition, const QList<catalogue::AssetRecord> &records,
                   const Variables &variables = {}, PaperSize paper = {});
/// dump() of every page.
QString dump(const QList<Page> &pages);

/// Paints a laid-out page on a painter whose unit is a thousandth of an inch.
void paintPage(QPainter &painter, const Page &page);

} // namespace report
