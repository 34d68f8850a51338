#include "platform/barcode/barcode.h"

#include <QPainter>
#include <QPainterPath>

#include <memory>
#include <zint.h>

namespace platform::barcode {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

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
        s->eci = 26; // UTF-8, so readers give back what was stored
        s->option_1 = 2; // error correction M
    } else {
        s->symbology = BARCODE_CODE128;
        s->input_mode = DATA_MODE;
        s->height = 1;
    }
    if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                        int(data.size()))
            >= ZINT_ERROR
        || ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector || s->width <= 0)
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
    return out;
}

void paint(QPainter &painter, const Symbol &symbol, const QRectF &target, const QColor &colour)
{
    if (symbol.isNull())
        return;
    const qreal mx = target.width() / symbol.width, my = target.height() / symbol.height;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QRectF &r : symbol.dark)
        path.addRect(target.left() + r.left() * mx, target.top() + r.top() * my, r.width() * mx,
                     r.height() * my);
    painter.fillPath(path, colour);
}

} // namespace platform::barcode
