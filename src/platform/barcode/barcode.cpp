#include "platform/barcode/barcode.h"

#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <tuple>
#include <zint.h>

namespace platform::barcode {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

// Runs of the same columns in rows one under the other become one rectangle: fewer to draw.
void mergeColumns(QList<QRectF> &dark)
{
    std::sort(dark.begin(), dark.end(), [](const QRectF &a, const QRectF &b) {
        return std::tuple(a.left(), a.width(), a.top()) < std::tuple(b.left(), b.width(), b.top());
    });
    qsizetype kept = 0;
    for (qsizetype i = 0; i < dark.size(); ++i) {
        if (kept > 0) {
            QRectF &last = dark[kept - 1];
            const QRectF &r = dark.at(i);
            if (qFuzzyCompare(last.left(), r.left()) && qFuzzyCompare(last.width(), r.width()) &&
                qAbs(last.bottom() - r.top()) < 1e-3) {
                last.setBottom(r.bottom());
                continue;
            }
        }
        dark[kept++] = dark.at(i);
    }
    dark.resize(kept);
}

} // namespace

bool fitsCode128(const QString &value)
{
    if (value.isEmpty())
        return false;
    for (QChar c : value)
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    return true;
}

Symbol encode(Symbology symbology, const QString &value)
{
    if (value.isEmpty() || (symbology == Symbology::Code128 && !fitsCode128(value)))
        return {};
    std::unique_ptr<zint_symbol, SymbolDeleter> s(ZBarcode_Create());
    if (!s)
        return {};
    const QByteArray data = value.toUtf8();
    s->show_hrt = 0;
    s->output_options = BARCODE_NO_QUIET_ZONES;
    s->warn_level = WARN_FAIL_ALL; // a code zint had to bend is no code
    if (symbology == Symbology::QrCode) {
        s->symbology = BARCODE_QRCODE;
        s->input_mode = UNICODE_MODE;
        s->eci = 26;     // UTF-8, so readers give back what was stored
        s->option_1 = 2; // error correction M
    } else {
        s->symbology = BARCODE_CODE128;
        s->input_mode = DATA_MODE;
        s->height = 1;
    }
    if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                        int(data.size())) >= ZINT_ERROR ||
        ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector || s->width <= 0)
        return {};

    Symbol out;
    out.width = s->width;
    out.height = symbology == Symbology::QrCode ? s->rows : 1;
    // The vector is in zint's own units: bring it to modules.
    const qreal unitX = s->vector->width / s->width;
    const qreal unitY = s->vector->height / out.height;
    for (const zint_vector_rect *r = s->vector->rectangles; r; r = r->next) {
        if (r->colour != -1 && r->colour != 7) // foreground or black only
            continue;
        out.dark << QRectF(r->x / unitX, r->y / unitY, r->width / unitX, r->height / unitY);
    }
    mergeColumns(out.dark);
    return out;
}

void paint(QPainter &painter, const Symbol &symbol, const QRectF &target, const QColor &colour)
{
    if (symbol.isNull())
        return;
    const qreal mx = target.width() / symbol.width, my = target.height() / symbol.height;
    QVarLengthArray<QRectF, 512> rects;
    rects.reserve(symbol.dark.size());
    for (const QRectF &r : symbol.dark)
        rects.append(QRectF(target.left() + r.left() * mx, target.top() + r.top() * my,
                            r.width() * mx, r.height() * my));
    // One fill of plain rectangles: a PDF writes each as four numbers.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(rects.constData(), int(rects.size()));
    painter.restore();
}

} // namespace platform::barcode
