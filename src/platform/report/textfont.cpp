#include "platform/report/textfont.h"

#include "platform/report/pagefile.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace report {

namespace {

QFont fontOf(const Font &f)
{
    QFont font = pageFont(f.face, f.points, f.bold, f.italic);
    if (f.weight > 0)
        font.setWeight(QFont::Weight(std::clamp(f.weight, 100, 900)));
    return font;
}

} // namespace

TextFont::TextFont(const Font &font)
    : m_font(fontOf(font)), m_metrics(m_font), m_raw(QRawFont::fromFont(m_font)),
      m_advances(kSimple, -1)
{
}

const TextFont &TextFont::of(const Font &font)
{
    // Per thread: a page may be laid out on one thread and painted on another.
    thread_local QHash<QString, std::shared_ptr<TextFont>> fonts;
    thread_local const Font *lastFont = nullptr;
    thread_local Font last;
    thread_local const TextFont *lastText = nullptr;
    if (lastText && lastFont == &font && last == font)
        return *lastText;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(font.face.toLower())
                            .arg(font.points)
                            .arg(int(font.bold))
                            .arg(int(font.italic))
                            .arg(font.weight);
    std::shared_ptr<TextFont> &slot = fonts[key];
    if (!slot)
        slot = std::make_shared<TextFont>(font);
    lastFont = &font;
    last = font;
    lastText = slot.get();
    return *slot;
}

bool TextFont::simple(const QString &text) const
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < kSimple; });
}

qreal TextFont::charAdvance(char16_t c) const
{
    qreal &a = m_advances[c];
    if (a < 0)
        a = m_metrics.horizontalAdvance(QChar(c));
    return a;
}

qreal TextFont::advance(const QString &text) const
{
    if (!simple(text))
        return m_metrics.horizontalAdvance(text);
    qreal sum = 0;
    for (QChar c : text)
        sum += charAdvance(c.unicode());
    return sum;
}

QString TextFont::cut(const QString &text, qreal width) const
{
    if (simple(text)) {
        qreal sum = 0;
        qsizetype n = 0;
        for (; n < text.size(); ++n) {
            sum += charAdvance(text.at(n).unicode());
            if (sum > width + 1e-6)
                break;
        }
        return text.left(n);
    }
    qsizetype lo = 0, hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (m_metrics.horizontalAdvance(text.left(mid)) <= width + 1e-6)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0 && lo < text.size() && text.at(lo - 1).isHighSurrogate())
        --lo;
    return text.left(lo);
}

void TextFont::draw(QPainter &painter, const QPointF &baseline, const QString &text) const
{
    // Page files keep texts as texts (a glyph run would be recorded as outlines); the PDF
    // engine embeds the glyphs either way.
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Pdf || !m_raw.isValid() || !simple(text)) {
        painter.setFont(m_font);
        painter.drawText(baseline, text);
        return;
    }
    const QList<quint32> glyphs = m_raw.glyphIndexesForString(text);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (QChar c : text) {
        positions << QPointF(x, 0);
        x += charAdvance(c.unicode());
    }
    QGlyphRun run;
    run.setRawFont(m_raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(baseline, run);
}

} // namespace report
