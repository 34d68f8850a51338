// The text form of laid-out pages, a whole layout at once for tests and tools, and painting.
#include "platform/report/layout.h"

#include "platform/report/textfont.h"

#include <QFontMetricsF>
#include <QPainter>

namespace report {

namespace {

// The low byte is red and the high byte blue, so 0x000080 gives QColor(128, 0, 0). Transparent
// (-1) has all bits set and would come out as white, which is why paintBox() and paintText() test
// for it before they call this.
QColor colourOf(qint32 c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

const char *kindName(ControlKind kind)
{
    // There is no default case, so a compiler that checks enum switches can point out a new kind
    // that has no word here.
    switch (kind) {
    case ControlKind::Text:
        return "text";
    case ControlKind::Variable:
        return "variable";
    case ControlKind::Box:
        return "box";
    case ControlKind::Line:
        return "line";
    case ControlKind::TextBox:
        return "textbox";
    case ControlKind::PageNumber:
        return "page";
    case ControlKind::Sum:
        return "sum";
    case ControlKind::Code:
        return "code";
    }
    return "?";
}

// Left, top, width and height. QRect::right() would be left + width - 1 and read one short.
QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

} // namespace

// One line per band, then one per control, each starting with the page number and the band's name.
// A detail band numbered -1 on page 2 gives "2 -1 band 0,500,8000,200", with " cut" added when it
// has a clip rectangle. A control adds its kind, its rectangle and its text lines joined by "|".
QString dump(const Page &page)
{
    QString out;
    for (const PlacedBand &band : page.bands) {
        const QString name = band.kind == PlacedBand::Kind::Header   ? QStringLiteral("header")
                             : band.kind == PlacedBand::Kind::Footer ? QStringLiteral("footer")
                                                                     : QString::number(band.number);
        const QString head = QString::number(page.number) + QLatin1Char(' ') + name;
        out += head + QStringLiteral(" band ") + rectText(band.rect) +
               (band.clip.isNull() ? QString() : QStringLiteral(" cut")) + QLatin1Char('\n');
        for (const PlacedControl &c : band.controls) {
            out += head + QLatin1Char(' ') + QLatin1String(kindName(c.control->kind)) +
                   QLatin1Char(' ') + rectText(c.rect);
            if (!c.lines.isEmpty())
                out += QLatin1Char(' ') + c.lines.join(QLatin1Char('|'));
            out += QLatin1Char('\n');
        }
    }
    return out;
}

QString dump(const QList<Page> &pages)
{
    QString out;
    for (const Page &page : pages)
        out += dump(page);
    return out;
}

QList<Page> layOut(const ReportDefinition &definition, const QList<catalogue::AssetRecord> &records,
                   const Variables &variables, PaperSize paper)
{
    QList<Page> pages;
    Layout layout(definition, paper);
    layout.setVariables(variables);
    // Each page is copied as it is reported, because the list has to outlive the local Layout. The
    // callback must be in place before the first band is printed, or pages finished earlier would
    // be lost.
    layout.setPageDone([&pages](const Page &page) { pages << page; });
    for (const catalogue::AssetRecord &record : records)
        layout.printBand(-1, record);
    // Finishes the page still being filled; without it the last records would be missing from the
    // result.
    layout.end();
    return pages;
}

namespace {

// A pen is set only when it changes what is drawn: texts take only its colour.
class PenInUse final {
public:
    // Starts from the pen the painter already has. From then on m_pen stands for the painter's
    // pen, so code that sets another pen directly must put the old one back, or use() may skip a
    // change that is needed.
    explicit PenInUse(QPainter &painter) : m_painter(painter), m_pen(painter.pen()) {}

    void use(const QPen &wanted, bool colourOnly)
    {
        // For text an equal colour is enough, whatever the width, unless the pen is NoPen. A box
        // without a line leaves a NoPen whose colour is black; black text after it would match by
        // colour alone, yet QPainter draws no text with NoPen.
        if (colourOnly ? m_pen.color() == wanted.color() && m_pen.style() != Qt::NoPen
                       : m_pen == wanted)
            return;
        m_pen = wanted;
        m_painter.setPen(m_pen);
    }

private:
    QPainter &m_painter;
    QPen m_pen;
};

void paintBox(QPainter &painter, PenInUse &pen, const PlacedControl &p)
{
    const Control &c = *p.control;
    // The width is kept at 1 or more because Qt takes 0 as a cosmetic pen, one device pixel wide
    // at any scale.
    pen.use(c.lineColour == Transparent ? QPen(Qt::NoPen)
                                        : QPen(colourOf(c.lineColour), qMax(1, c.lineWidth)),
            false);
    painter.setBrush(c.fillColour == Transparent ? QBrush(Qt::NoBrush)
                                                 : QBrush(colourOf(c.fillColour)));
    painter.drawRect(p.rect.x(), p.rect.y(), p.rect.width(), p.rect.height());
}

void paintCode(QPainter &painter, const PlacedControl &p)
{
    if (!p.symbol)
        return;
    // On the grid its modules are sized to: each edge on a whole dot of a 300, 600 or 1200
    // dpi printer, where a reader sees sharp edges.
    auto onGrid = [](int v) { return (v + CodeGrid / 2) / CodeGrid * CodeGrid; };
    platform::barcode::paint(
        painter, *p.symbol,
        QRect(onGrid(p.rect.x()), onGrid(p.rect.y()), p.rect.width(), p.rect.height()));
}

void paintText(QPainter &painter, PenInUse &pen, const PlacedControl &p)
{
    const Control &c = *p.control;
    // Filled before the check for lines, so a control with no text still shows its background.
    if (c.background != Transparent)
        painter.fillRect(p.rect, colourOf(c.background));
    if (p.lines.isEmpty())
        return;
    // Both references stay valid while drawing, since TextFont::of() keeps its fonts in a table
    // per thread.
    const TextFont &given = TextFont::of(c.font);
    const QFontMetricsF &fm = given.metrics();
    // On the given font's baseline, also when drawn smaller.
    const TextFont &font = p.points > 0 ? TextFont::of(c.font, p.points) : given;
    pen.use(QPen(colourOf(c.font.colour)), true);
    // Ascent and line spacing come from the given font even when p.points selects a smaller one,
    // so shrunken text keeps the baselines of its full-size neighbours.
    qreal y = p.rect.y() + fm.ascent();
    for (const QString &text : p.lines) {
        qreal x = p.rect.x();
        if (c.justify != Justify::Left) {
            // Measured with the font that is drawn. In a width of 1000, a text of 600 leaves 400:
            // right-justified it starts 400 in, centred 200 in. Text wider than the rectangle
            // gives a negative room and starts to the left of it.
            const qreal room = p.rect.width() - font.advance(text);
            x += c.justify == Justify::Right ? room : room / 2;
        }
        font.draw(painter, QPointF(x, y), text);
        y += fm.lineSpacing();
    }
}

void paintControl(QPainter &painter, PenInUse &pen, const PlacedControl &p)
{
    const Control &c = *p.control;
    switch (c.kind) {
    case ControlKind::Box:
        paintBox(painter, pen, p);
        break;
    case ControlKind::Code:
        paintCode(painter, p);
        break;
    case ControlKind::Line:
        pen.use(QPen(colourOf(c.lineColour), qMax(1, c.lineWidth)), false);
        // The end point comes from the definition's own width and height, so a height of 0 gives a
        // horizontal line and two positive values one that slopes down to the right.
        painter.drawLine(p.rect.x(), p.rect.y(), p.rect.x() + c.at.width, p.rect.y() + c.at.height);
        break;
    // The remaining kinds all arrive as finished text lines, so one routine paints them.
    default:
        paintText(painter, pen, p);
        break;
    }
}

} // namespace

// Expects a painter scaled to thousandths of an inch from the paper's corner, as PdfOutput::add()
// sets it up. The save and restore give the caller back its pen, brush, font and clip.
void paintPage(QPainter &painter, const Page &page)
{
    painter.save();
    PenInUse pen(painter);
    for (const PlacedBand &band : page.bands) {
        if (!band.clip.isNull())
            painter.setClipRect(band.clip);
        for (const PlacedControl &p : band.controls)
            paintControl(painter, pen, p);
        // Turned off again at once, or the next band without a clip would be cut to this one's
        // rectangle.
        if (!band.clip.isNull())
            painter.setClipping(false);
    }
    painter.restore();
}

} // namespace report
