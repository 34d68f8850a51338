/*
 * Turns bands of controls into finished pages, one printed band at a time. The constructor works
 * out fonts, pictures, columns and free widths for the controls; each printBand then measures its
 * band against the record, picks a place in the current row, a new row, a new page or the next
 * label, and adds the record to the sums. A page opens with the first band that needs it and
 * closes when a band no longer fits, so end() has to be called to hand over the last one.
 * Measuring changes neither the sums nor the row position; these move on only once a place is
 * chosen.
 */
#include "platform/report/layout.h"

#include "catalogue/money.h"
#include "catalogue/picture.h"
#include "platform/report/pagebreaks.h"
#include "platform/report/textfont.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

namespace report {

namespace {

constexpr double kSmallestAmount = 6;

int up(qreal v)
{
    return int(std::ceil(v - 1e-6));
}

// What the engine works out once per control of the definition.
struct Resolved {
    // Members are initialised in the order they are declared: font and metrics are read from text,
    // and amount looks at column, so those two must stay ahead of them. A text box on a money
    // column is no amount here; it wraps instead of shrinking.
    explicit Resolved(const Control &c)
        : text(TextFont::of(c.font)), font(text.font()), metrics(text.metrics()),
          picture(QStringView(c.picture)),
          column(c.column.isEmpty() ? nullptr : catalogue::column(c.column.toLatin1().constData())),
          amount(c.kind == ControlKind::Sum || (c.kind == ControlKind::Variable && column &&
                                                column->kind == catalogue::ColumnKind::Money))
    {
    }
    const TextFont &text;
    const QFont &font;
    const QFontMetricsF &metrics;
    catalogue::Picture picture;
    // Null when the control names no column; valueOf then takes the value from the variables.
    const catalogue::Column *column;
    /// The most width the control may take: up to the next control on its right, or the
    /// label's edge.
    qreal room = 1e9;
    /// Shows money: drawn smaller rather than cut.
    bool amount = false;
};

// Boxes and lines do not limit the width of a text beside them, whereas a code symbol does.
bool showsText(const Control &c)
{
    return c.kind != ControlKind::Box && c.kind != ControlKind::Line;
}

// The column's value before any picture is applied. Dates and times come out as the bare stored
// number, which the control's picture has to turn into something readable.
QString storedText(const catalogue::Column &c, const catalogue::AssetRecord &r)
{
    switch (c.kind) {
    case catalogue::ColumnKind::Text:
        return r.*(c.text);
    case catalogue::ColumnKind::Money:
        return catalogue::moneyToText(r.*(c.money));
    case catalogue::ColumnKind::Byte:
        return QString::number(r.*(c.byte));
    case catalogue::ColumnKind::Date:
    case catalogue::ColumnKind::Time:
        return QString::number(r.*(c.stamp));
    }
    return {};
}

// Without a money column the amount is 0, so a sum over such a column stays at 0.
qint64 amountOf(const catalogue::Column *c, const catalogue::AssetRecord &r)
{
    return c && c->kind == catalogue::ColumnKind::Money ? r.*(c->money) : 0;
}

// An amount is drawn as it is, unpadded: justification lines a column up, and a printed
// amount keeps its grouping (its control draws it smaller rather than cut it).
QString formatAmount(const catalogue::Picture &p, qint64 cents)
{
    if (!p.isValid())
        return catalogue::moneyToText(cents);
    // A number picture works on the cents themselves; any other kind formats the finished text of
    // the amount.
    return p.kind() == catalogue::Picture::Kind::Number
               ? p.formatGrouped(cents)
               : p.formatText(catalogue::moneyToText(cents));
}

QString formatStored(const catalogue::Picture &p, const QString &stored)
{
    return p.isValid() ? p.formatText(stored) : stored;
}

// A control measured inside its band, before the band is placed.
struct Measured {
    PlacedControl placed; // rect relative to the band
    int growth = 0;       // growing text boxes: how far it reaches below its given height
    int base = 0;         // given height (0 for Auto)
};

} // namespace

// The maps are keyed by the addresses of controls inside definition, so its bands must not be
// replaced or resized after the constructor. Each page shares ownership of it because its placed
// controls point into it as well.
struct Layout::Impl {
    std::shared_ptr<ReportDefinition> definition;
    PaperSize paper;
    Variables variables;
    // Both at -1 means every page.
    int from = -1, to = -1;
    PageDone done;
    std::unordered_map<const Control *, Resolved> resolved;
    // Running totals over the whole layout; a page break does not reset them.
    std::unordered_map<const Control *, qint64> sums;
    QList<const Control *> sumControls;
    // Mutable because measuring is const yet has to count the symbols it could not place. It
    // counts placings, so a header's code that fails adds one on each page.
    mutable int codesMissing = 0;

    // In paper coordinates, whereas rowTop is counted from its top edge.
    QRect body;

    // Empty before the first band and between pages.
    std::optional<Page> page;
    int pages = 0;
    int rowTop = 0, rowHeight = 0, rowWidth = 0;
    // Headers and footers are not counted. On a sheet of labels it is also the index of the next
    // free label.
    int bandsOnPage = 0;
    // The footer is filled from this record, the last one placed, and not from the one that forced
    // the page break.
    catalogue::AssetRecord lastRecord;

    // edge: where the band's controls end (a label's width), else none.
    void resolve(const Band &band, int edge = std::numeric_limits<int>::max())
    {
        // Every control is resolved before any is compared, since span() needs the font metrics of
        // the neighbours too.
        for (const Control &c : band.controls) {
            resolved.emplace(&c, Resolved(c));
            if (c.kind == ControlKind::Sum) {
                sums[&c] = 0;
                sumControls << &c;
            }
        }
        // A text ends where the nearest text on its right begins, so neighbours never overprint.
        auto span = [this](const Control &c) {
            const int height = c.at.height != Auto ? c.at.height : up(of(c).metrics.height());
            return std::pair(c.at.top, c.at.top + height);
        };
        for (const Control &c : band.controls) {
            if (!showsText(c))
                continue;
            int right = edge;
            const auto [top, bottom] = span(c);
            for (const Control &o : band.controls) {
                // Only a text starting further right can limit this one, and one beyond the limit
                // found so far is passed over, so the nearest wins. Texts with the same left edge
                // leave each other alone.
                if (!showsText(o) || o.at.left <= c.at.left || o.at.left >= right)
                    continue;
                // Sharing a line: more than half the lower one's height in common.
                const auto [otherTop, otherBottom] = span(o);
                const int common = qMin(bottom, otherBottom) - qMax(top, otherTop);
                // A text 12 high at 0 and one 10 high at 6 have 6 in common, and 12 > 10 makes
                // them neighbours. With the second at 7 they share 5, exactly half, which is not
                // enough.
                if (2 * common > qMin(bottom - top, otherBottom - otherTop))
                    right = o.at.left;
            }
            // With neither a neighbour nor a label's edge, room keeps its huge default, in effect
            // no limit.
            if (right != std::numeric_limits<int>::max())
                resolved.at(&c).room = right - c.at.left;
        }
    }

    // Throws for a control that has not been through resolve().
    const Resolved &of(const Control &c) const { return resolved.at(&c); }

    // When tentative, a sum also shows the record being measured, which countRecord adds only
    // after placing. With 500 counted and 250 in the record, a counting band shows 750 and any
    // other band 500.
    QString valueOf(const Control &c, const catalogue::AssetRecord &record, bool tentative) const
    {
        const Resolved &r = of(c);
        switch (c.kind) {
        case ControlKind::Text:
            return c.text;
        case ControlKind::Variable:
        case ControlKind::TextBox:
        case ControlKind::Code:
            if (r.column) {
                if (r.column->kind == catalogue::ColumnKind::Money)
                    return formatAmount(r.picture, record.*(r.column->money));
                return formatStored(r.picture, storedText(*r.column, record));
            }
            return formatStored(r.picture, variables.value(c.variable));
        case ControlKind::Sum: {
            qint64 sum = sums.at(&c);
            if (tentative)
                sum += amountOf(r.column, record);
            return formatAmount(r.picture, sum);
        }
        case ControlKind::PageNumber:
            // startPage has already raised pages, so this is the number of the page being filled.
            return r.picture.isValid() ? r.picture.format(pages) : QString::number(pages);
        case ControlKind::Box:
        case ControlKind::Line:
            break;
        }
        return {};
    }

    // An amount never loses a digit: too wide for its room, it is drawn smaller, down to
    // kSmallestAmount points, and failing that its room is filled with '#'.
    static QString fitAmount(PlacedControl &p, const Font &font, const QString &text, qreal room)
    {
        // The first size tried comes from proportion: 10 points, 60 wide in a room of 45, starts
        // at 7.5. If that start is already below the smallest size, the loop does not run at all.
        const qreal wide = TextFont::of(font).advance(text);
        // Advances grow with the size; a tenth of a point less until the hinted text fits.
        for (int tenths = int(std::floor(font.points * room / wide * 10));
             tenths >= kSmallestAmount * 10; --tenths)
            if (TextFont::of(font, tenths / 10.0).advance(text) <= room + 1e-6) {
                // Set only for a shrunk amount; setLine takes a value above 0 to mean that size
                // instead of the control's own.
                p.points = tenths / 10.0;
                return text;
            }
        const TextFont &normal = TextFont::of(font);
        // Whole marks at the normal size: a room of 45 with marks 10 wide gives four. The result
        // is empty when not even one fits.
        const int marks = int(room / normal.advance(QStringLiteral("#")) + 1e-6);
        return QString(qMax(0, marks), QLatin1Char('#'));
    }

    // Size and lines of a one-line text.
    void setLine(PlacedControl &p, const Control &c, const QString &text) const
    {
        const Resolved &r = of(c);
        const TextFont &font = r.text;
        const QFontMetricsF &fm = font.metrics();
        // A given width is still held back by the neighbour on the right.
        const qreal room = c.at.width != Auto ? qMin<qreal>(c.at.width, r.room) : r.room;
        QString shown = text;
        qreal advance = font.advance(shown);
        if (advance > room + 1e-6) {
            if (r.amount)
                shown = fitAmount(p, c.font, shown, room);
            else
                shown = font.cut(shown, room);
            // The shortened or shrunk text is measured again, at the smaller size if there is one,
            // because an Auto width is taken from it.
            advance = (p.points > 0 ? TextFont::of(c.font, p.points) : font).advance(shown);
        }
        p.rect.setWidth(c.at.width != Auto ? int(room) : up(advance));
        // The height comes from the control's own font even when an amount was shrunk, so the
        // band's depth does not depend on the digits.
        p.rect.setHeight(c.at.height != Auto ? c.at.height : up(fm.height()));
        p.lines = shown.isEmpty() ? QStringList() : QStringList{shown};
    }

    // The symbol of a code control and where its modules go; none for an empty value.
    void placeCode(PlacedControl &p, const Control &c, const QString &value) const
    {
        // An empty value is no failure: the control keeps its given rectangle without a symbol,
        // and codesMissing is not raised.
        if (value.isEmpty())
            return;
        const bool qr = c.code == CodeKind::QrCode;
        auto symbol = std::make_shared<platform::barcode::Symbol>(platform::barcode::encode(
            qr ? platform::barcode::Symbology::QrCode : platform::barcode::Symbology::Code128,
            value));
        const int w = qMax(0, c.at.width), h = qMax(0, c.at.height);
        const int n = symbol->width;
        int module = 0;
        // Blank margins are part of the division: four modules on each side of a QR code, ten on
        // each side of a bar code. A QR code of 21 modules in a box 300 by 290 gets 290 / 29 = 10.
        if (n > 0)
            module = qr ? qMin(w, h) / (n + 8) : qMin(MaxBarModule, w / (n + 20));
        // Rounding goes down to a multiple of CodeGrid, so the symbol with its margins still fits
        // the box.
        module -= module % CodeGrid;
        if (n == 0 || module < MinModule) {
            ++codesMissing;
            return;
        }
        if (qr) {
            // A QR code stands at the right of its box with its margin kept free, centred
            // vertically. In the 300 by 290 box with modules of 10, side is 210, which puts it 50
            // from the left and 40 from the top.
            const int side = n * module;
            p.rect =
                QRect(c.at.left + w - side - 4 * module, c.at.top + (h - side) / 2, side, side);
        } else {
            // A bar code is centred across the box and takes its full height.
            const int width = n * module;
            p.rect = QRect(c.at.left + (w - width) / 2, c.at.top, width, h);
        }
        p.lines = QStringList{value};
        p.symbol = std::move(symbol);
    }

    // The rectangle returned is relative to the band and not yet moved by growing neighbours;
    // measureBand does that. countsSums is passed on as valueOf's tentative.
    Measured measure(const Control &c, const catalogue::AssetRecord &record, bool countsSums) const
    {
        Measured m;
        m.placed.control = &c;
        m.placed.rect = QRect(c.at.left, c.at.top, qMax(0, c.at.width), qMax(0, c.at.height));
        m.base = qMax(0, c.at.height);
        switch (c.kind) {
        case ControlKind::Box:
        case ControlKind::Line:
            break;
        case ControlKind::TextBox: {
            const Resolved &r = of(c);
            const qreal step = r.metrics.lineSpacing();
            const qreal lineHeight = r.metrics.height();
            int maxLines = -1;
            if (!c.grow && c.at.height != Auto)
                maxLines = c.at.height + 1e-6 < lineHeight
                               ? 0
                               : 1 + int((c.at.height - lineHeight + 1e-6) / step);
            const qreal width = c.at.width != Auto ? qMin<qreal>(c.at.width, r.room) : r.room;
            if (c.at.width != Auto)
                m.placed.rect.setWidth(int(width));
            m.placed.lines = r.text.wrap(valueOf(c, record, countsSums), width, maxLines);
            // The last line needs only its own height and not a full step: three such lines take 2
            // * 14 + 12 = 40.
            const int needed =
                m.placed.lines.isEmpty() ? 0 : up((m.placed.lines.size() - 1) * step + lineHeight);
            if (c.at.width == Auto) {
                qreal widest = 0;
                for (const QString &l : std::as_const(m.placed.lines))
                    widest = qMax(widest, r.text.advance(l));
                m.placed.rect.setWidth(up(widest));
            }
            // A box with a given height never becomes lower than that, however little text it has.
            if (c.grow || c.at.height == Auto)
                m.placed.rect.setHeight(qMax(m.base, needed));
            // Only a growing box pushes others down. One of Auto height that does not grow takes
            // the height of its text but leaves its neighbours where they are.
            if (c.grow)
                m.growth = m.placed.rect.height() - m.base;
            break;
        }
        case ControlKind::PageNumber:
            // Five digits stand in because a band is measured before its page is known; they give
            // the control its height for the band's depth.
            setLine(m.placed, c, QStringLiteral("00000")); // the real number comes on placing
            break;
        case ControlKind::Code:
            // Trimming makes a value of nothing but blanks empty, so it gets no symbol instead of
            // a symbol of spaces.
            placeCode(m.placed, c, valueOf(c, record, false).trimmed());
            break;
        default:
            setLine(m.placed, c, valueOf(c, record, countsSums));
            break;
        }
        return m;
    }

    // Measures every control of band; a growing box moves what lies below it down by as much
    // as it grew. Returns the controls relative to the band and the depth they reach.
    QList<PlacedControl> measureBand(const Band &band, const catalogue::AssetRecord &record,
                                     bool countsSums, int &depth) const
    {
        // All controls are measured first, since a box later in the list can push down one that
        // comes earlier.
        QList<Measured> all;
        all.reserve(band.controls.size());
        for (const Control &c : band.controls)
            all << measure(c, record, countsSums);
        QList<PlacedControl> out;
        out.reserve(all.size());
        depth = 0;
        for (qsizetype i = 0; i < all.size(); ++i) {
            int dy = 0;
            const Area &at = band.controls.at(i).at;
            for (qsizetype j = 0; j < all.size(); ++j) {
                if (j == i || all.at(j).growth == 0)
                    continue;
                const Area &grower = band.controls.at(j).at;
                // Below means starting at or under the grower's given bottom edge, by the
                // positions in the definition, so pushes add up. Boxes at 0 and 10, each 10 high
                // and growing by 5 and 3, move a control at 20 down by 8; one that starts beside a
                // grower stays.
                if (grower.top + all.at(j).base <= at.top)
                    dy += all.at(j).growth;
            }
            PlacedControl p = all.at(i).placed;
            p.rect.translate(0, dy);
            // QRect::bottom() is the last row inside, one less than top plus height.
            depth = qMax(depth, p.rect.bottom() + 1);
            out << p;
        }
        return out;
    }

    // Must run after the band's page has been opened, otherwise the number of the page before
    // would be printed. An empty record will do, as only page numbers are looked up.
    void fillPageNumbers(PlacedBand &band) const
    {
        for (PlacedControl &p : band.controls)
            if (p.control->kind == ControlKind::PageNumber) {
                const QPoint at = p.rect.topLeft();
                setLine(p, *p.control, valueOf(*p.control, {}, false));
                p.rect.moveTopLeft(at);
            }
    }

    // Headers and footers stand at their own place on the paper and leave the row position alone.
    // Their sums show just what has been counted so far.
    PlacedBand pageBand(const Band &band, PlacedBand::Kind kind,
                        const catalogue::AssetRecord &record) const
    {
        PlacedBand placed;
        placed.kind = kind;
        int depth = 0;
        placed.controls = measureBand(band, record, false, depth);
        const int width = band.at.width != Auto ? band.at.width : body.width();
        placed.rect = QRect(band.at.left, band.at.top, width, qMax(band.at.height, depth));
        for (PlacedControl &p : placed.controls)
            p.rect.translate(band.at.left, band.at.top);
        fillPageNumbers(placed);
        return placed;
    }

    void startPage(const catalogue::AssetRecord &record)
    {
        // Raised before the header is built, which may print the number.
        ++pages;
        page.emplace();
        page->number = pages;
        // A page outside the range is laid out and handed over all the same, only marked, so page
        // numbers and sums come out as in a full print.
        page->rendered = inRange(pages);
        page->paper = paper;
        page->definition = definition;
        rowTop = rowHeight = rowWidth = 0;
        bandsOnPage = 0;
        if (definition->header)
            page->bands << pageBand(*definition->header, PlacedBand::Kind::Header, record);
    }

    void finishPage()
    {
        // With no page open there is nothing to hand over, so an empty report has no pages and a
        // second end() does nothing.
        if (!page)
            return;
        if (definition->footer)
            page->bands << pageBand(*definition->footer, PlacedBand::Kind::Footer, lastRecord);
        // The page is taken out before the callback runs, so no page counts as open while it is
        // being handled.
        Page finished = std::move(*page);
        page.reset();
        if (done)
            done(finished);
    }

    bool inRange(int n) const
    {
        if (from == -1 && to == -1)
            return true;
        return n >= from && n <= to;
    }

    void place(const Band &band, const catalogue::AssetRecord &record)
    {
        // Only the band numbered -1 adds its record to the sums.
        const bool countsSums = band.number == -1;
        int depth = 0;
        QList<PlacedControl> controls = measureBand(band, record, countsSums, depth);
        // The band's left offset counts as part of its width, and its top offset as part of its
        // height, so both act as spacing between bands.
        const int width = (band.at.width != Auto ? band.at.width : body.width()) + band.at.left;
        const int height = qMax(qMax(band.at.height, 0), depth) + band.at.top;

        if (!page)
            startPage(record);
        int x = 0, y = 0;
        bool fits = true;
        if (bandsOnPage > 0) {
            // In a body 1000 wide, two bands of 400 stand side by side; a third would reach 1200
            // and opens a new row.
            if (rowWidth + width <= body.width()) {
                x = rowWidth;
                y = rowTop;
                // The row may become higher through this band. If that no longer fits, the band
                // goes to a new page, as a lower row would have even less room.
                fits = rowTop + qMax(rowHeight, height) <= body.height();
            } else {
                y = rowTop + rowHeight;
                // Taller than any page, it starts here when its given height fits, and goes on.
                const int given = qMax(band.at.height, 0) + band.at.top;
                // In a body 1000 high with y at 600, a band that grew from 200 to 1500 starts
                // here, since 800 fits. One 900 high moves to the next page whole.
                fits = y + height <= body.height() ||
                       (height > body.height() && y + given <= body.height());
            }
        }
        if (!fits) {
            // The old page's footer still takes the previous record, while the new page's header
            // takes this one.
            finishPage();
            startPage(record);
            x = y = 0;
        }
        // After the checks above, only a band higher than the whole body gets here.
        if (y + height > body.height()) {
            placeAcrossPages(band, controls, height, y, record);
            countRecord(countsSums, record);
            return;
        }
        if (y != rowTop) { // a new row
            rowTop = y;
            rowHeight = 0;
            rowWidth = 0;
        }
        rowWidth = x + width;
        rowHeight = qMax(rowHeight, height);
        ++bandsOnPage;

        PlacedBand placed;
        placed.kind = PlacedBand::Kind::Detail;
        placed.number = band.number;
        placed.rect = QRect(body.left() + x, body.top() + y, width, height);
        // The band's rectangle includes its offsets, so the controls are shifted by them once more
        // within it.
        const int dx = placed.rect.left() + band.at.left, dy = placed.rect.top() + band.at.top;
        placed.controls.reserve(controls.size());
        for (PlacedControl &p : controls) {
            p.rect.translate(dx, dy);
            placed.controls << p;
        }
        fillPageNumbers(placed);
        page->bands << placed;
        // Counted last: the sums in this band already had the record added while measuring, and
        // counting it earlier would add it twice.
        countRecord(countsSums, record);
    }

    // A band taller than the room below y goes on down the pages, from the top of each body;
    // the next band follows where it ends.
    void placeAcrossPages(const Band &band, QList<PlacedControl> controls, int height, int y,
                          const catalogue::AssetRecord &record)
    {
        // The height passed in includes the band's top offset, so the controls must include it too
        // before the band is broken up.
        for (PlacedControl &p : controls)
            p.rect.translate(band.at.left, band.at.top);
        // The first piece has only what is left below y; the later ones have a full body.
        const QList<BandPiece> pieces =
            breakAcrossPages(controls, height, body.height() - y, body.height());
        const int width = (band.at.width != Auto ? band.at.width : body.width()) + band.at.left;
        for (qsizetype k = 0; k < pieces.size(); ++k) {
            if (k > 0) {
                finishPage();
                startPage(record);
                y = 0;
            }
            const BandPiece &piece = pieces.at(k);
            PlacedBand placed;
            placed.kind = PlacedBand::Kind::Detail;
            placed.number = band.number;
            placed.rect = QRect(body.left(), body.top() + y, width, piece.height);
            // Clipped at the foot of the body, so that what belongs on the next page does not run
            // into the footer.
            if (piece.cut)
                placed.clip = QRect(0, 0, paper.width, body.top() + body.height());
            placed.controls = piece.controls;
            // Controls of a piece are relative to that piece and not to the whole band.
            for (PlacedControl &p : placed.controls)
                p.rect.translate(placed.rect.topLeft());
            fillPageNumbers(placed);
            page->bands << placed;
            ++bandsOnPage;
        }
        // The next band starts a row below the end.
        rowTop = y;
        rowHeight = pieces.constLast().height;
        // Marking the row as full sends the next band of any width below this piece instead of
        // beside it.
        rowWidth = body.width();
    }

    // Band after band on the labels of a sheet, each band cut at its label's edges.
    void placeLabel(const LabelGrid &grid, const Band &band, const catalogue::AssetRecord &record)
    {
        const bool countsSums = band.number == -1;
        int depth = 0;
        QList<PlacedControl> controls = measureBand(band, record, countsSums, depth);
        // Checked before placing and not after, so a sheet that is exactly full stays open until
        // another label or end() closes it.
        if (page && bandsOnPage >= grid.perSheet())
            finishPage();
        if (!page)
            startPage(record);
        PlacedBand placed;
        placed.kind = PlacedBand::Kind::Detail;
        placed.number = band.number;
        placed.rect = grid.label(bandsOnPage++);
        placed.clip = placed.rect;
        placed.controls.reserve(controls.size());
        for (PlacedControl &p : controls) {
            p.rect.translate(placed.rect.topLeft());
            // A control pushed entirely below the label is left out; one that crosses the edge
            // stays and is cut by the clip.
            if (p.rect.top() <= placed.rect.bottom())
                placed.controls << p;
        }
        fillPageNumbers(placed);
        page->bands << placed;
        countRecord(countsSums, record);
    }

    // Must come after any page break for the same record, because finishPage reads both the sums
    // and lastRecord for the footer.
    void countRecord(bool countsSums, const catalogue::AssetRecord &record)
    {
        if (countsSums)
            for (const Control *c : std::as_const(sumControls))
                sums[c] += amountOf(of(*c).column, record);
        lastRecord = record;
    }
};

Layout::Layout(ReportDefinition definition, PaperSize paper) : d(std::make_unique<Impl>())
{
    // The definition gets its final place before anything is resolved, as resolve() keeps the
    // addresses of its controls.
    d->definition = std::make_shared<ReportDefinition>(std::move(definition));
    const ReportDefinition &def = *d->definition;
    // The definition's own paper comes first, then the caller's if valid, then the default.
    d->paper = def.paper ? *def.paper : paper.isValid() ? paper : PaperSize{};
    if (def.header)
        d->resolve(*def.header);
    if (def.footer)
        d->resolve(*def.footer);
    for (const Band &band : def.details)
        if (def.labels)
            d->resolve(band, int(def.labels->width));
        else
            d->resolve(band);
    const int left = def.body.left, top = def.body.top;
    const int width = def.body.width != Auto ? def.body.width : d->paper.width - left;
    int height = def.body.height != Auto ? def.body.height : d->paper.height - top;
    // The body never reaches below the paper: with paper 1000 high and the body's top at 100, a
    // given height of 950 becomes 900. At least 1 is kept.
    height = qMax(1, qMin(height, d->paper.height - top));
    d->body = QRect(left, top, qMax(1, width), height);
}

Layout::~Layout() = default;

// Values are read when a band is measured, so a change also shows in the footer of the page still
// open.
void Layout::setVariables(const Variables &variables)
{
    d->variables = variables;
}

// Read when a page starts; a page already open keeps its mark.
void Layout::setRange(int from, int to)
{
    d->from = from;
    d->to = to;
}

// Called for each finished page, in the range or not. Without a callback finished pages are
// dropped.
void Layout::setPageDone(PageDone done)
{
    d->done = std::move(done);
}

// False when the definition has no such detail band; nothing is placed or counted then.
bool Layout::printBand(int number, const catalogue::AssetRecord &record)
{
    const Band *band = d->definition->detail(number);
    if (!band)
        return false;
    if (d->definition->labels)
        d->placeLabel(*d->definition->labels, *band, record);
    else
        d->place(*band, record);
    return true;
}

// Sums and page numbers are kept, so a band printed afterwards opens a further page that carries
// on from them.
void Layout::end()
{
    d->finishPage();
}

// Includes the page still open and those outside the range.
int Layout::pageCount() const
{
    return d->pages;
}

int Layout::codesMissing() const
{
    return d->codesMissing;
}

bool Layout::inRange(int page) const
{
    return d->inRange(page);
}

const ReportDefinition &Layout::definition() const
{
    return *d->definition;
}

} // namespace report
