#include "platform/report/textfont.h"

#include "platform/report/pagefile.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <optional>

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
      m_advances(kSimple, -1), m_overhangs(kSimple, -1)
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

const TextFont &TextFont::of(Font font, double points)
{
    font.points = points;
    return of(font);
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

qreal TextFont::overhang(char16_t c) const
{
    qreal &o = m_overhangs[c];
    if (o < 0)
        o = qMax<qreal>(0, -m_metrics.rightBearing(QChar(c)));
    return o;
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

namespace {

bool isPunctuation(QChar c)
{
    return c == u'.' || c == u',' || c == u';' || c == u':';
}

// Letters, digits, blanks, the punctuation above and hyphens between a letter or digit and a
// letter: text whose line breaks need no more than the rules of wrapPlain().
bool plainWords(const QString &paragraph)
{
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph.at(i);
        if (c.unicode() >= 0x300)
            return false;
        if (c.isLetterOrNumber() || c == u' ' || isPunctuation(c))
            continue;
        if (c == u'-' && i > 0 && paragraph.at(i - 1).isLetterOrNumber() &&
            i + 1 < paragraph.size() && paragraph.at(i + 1).isLetter())
            continue;
        return false;
    }
    return true;
}

// Where a line may start: after blanks, and after a hyphen inside a word; and the end.
QList<qsizetype> lineStarts(const QString &paragraph)
{
    QList<qsizetype> breaks;
    for (qsizetype at = 1; at < paragraph.size(); ++at) {
        const QChar c = paragraph.at(at), before = paragraph.at(at - 1);
        if (before == u' ' ? c != u' '
                           : before == u'-' && c.isLetter() && at > 1 &&
                                 paragraph.at(at - 2).isLetterOrNumber())
            breaks << at;
    }
    breaks << paragraph.size();
    return breaks;
}

void dropTrailingBlanks(QString &line)
{
    while (!line.isEmpty() && (line.back() == QChar::LineSeparator || line.back() == u' '))
        line.chop(1);
}

} // namespace

QStringList TextFont::wrap(const QString &source, qreal width, int maxLines) const
{
    QStringList lines;
    if (source.isEmpty() || maxLines == 0)
        return lines;
    width = qMax<qreal>(width, 1);
    QString text = source;
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // Plain words: the breaks of the toolkit's text layout from the character advances alone,
    // without shaping long notes. Anything else goes through the text layout itself.
    const QStringList paragraphs = text.split(QChar::LineSeparator);
    if (std::all_of(paragraphs.cbegin(), paragraphs.cend(), plainWords)) {
        bool plain = true;
        for (const QString &paragraph : paragraphs) {
            const int left = maxLines < 0 ? -1 : maxLines - int(lines.size());
            const std::optional<QStringList> wrapped = wrapPlain(paragraph, width, left);
            if (!wrapped) {
                plain = false;
                lines.clear();
                break;
            }
            lines += *wrapped;
            if (maxLines >= 0 && lines.size() >= maxLines)
                break;
        }
        if (plain)
            return lines;
    }
    QTextLayout layout(text, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        QString piece = text.mid(line.textStart(), line.textLength());
        dropTrailingBlanks(piece);
        lines << piece;
        if (maxLines > 0 && lines.size() >= maxLines)
            break;
    }
    layout.endLayout();
    return lines;
}

std::optional<QStringList> TextFont::wrapPlain(const QString &paragraph, qreal width,
                                               int maxLines) const
{
    QStringList lines;
    if (paragraph.isEmpty()) {
        lines << QString();
        return lines;
    }
    auto isBlank = [](QChar c) { return c == u' '; };
    const QList<qsizetype> breaks = lineStarts(paragraph);
    qsizetype start = 0; // of the current line
    qreal used = 0;      // width of the line without its trailing blanks
    qreal pending = 0;   // trailing blanks of the line so far
    qsizetype end = 0;   // end of the text placed on the line
    auto finish = [&](qsizetype next) {
        QString line = paragraph.mid(start, end - start);
        dropTrailingBlanks(line);
        lines << line;
        start = end = next;
        used = pending = 0;
        return maxLines >= 0 && lines.size() >= maxLines;
    };
    qsizetype from = 0;
    for (qsizetype to : breaks) {
        // The segment from..to: a word and the blanks after it.
        qsizetype wordEnd = to;
        while (wordEnd > from && isBlank(paragraph.at(wordEnd - 1)))
            --wordEnd;
        qreal word = 0;
        for (qsizetype i = from; i < wordEnd; ++i)
            word += charAdvance(paragraph.at(i).unicode());
        qreal blanks = 0;
        for (qsizetype i = wordEnd; i < to; ++i)
            blanks += charAdvance(paragraph.at(i).unicode());
        // Like the text layout, keep room for the last letter's overhang (italics lean out)
        // unless the word starts the line.
        const qreal last = wordEnd > from ? this->overhang(paragraph.at(wordEnd - 1).unicode()) : 0;
        auto tooWide = [&] {
            return used + pending + word + (used + pending > 0 ? last : 0) > width;
        };
        // Blanks alone at the start of a line stay with the word that follows them.
        if (used > 0 && tooWide()) {
            if (finish(from))
                return lines;
        }
        if (tooWide())
            return std::nullopt; // a word longer than a line: the text layout breaks it
        used += pending + word;
        pending = blanks;
        end = to;
        from = to;
    }
    if (end > start || lines.isEmpty())
        finish(end);
    return lines;
}

void TextFont::draw(QPainter &painter, const QPointF &baseline, const QString &text) const
{
    // Page files keep texts as texts (a glyph run would be recorded as outlines); the PDF
    // engine embeds the glyphs either way.
    const QPaintEngine *engine = painter.paintEngine();
    if (engine && engine->type() == QPaintEngine::Pdf && m_raw.isValid()) {
        QList<QPointF> positions;
        positions.reserve(text.size());
        qreal x = 0;
        for (QChar c : text) {
            if (c.unicode() >= kSimple) {
                positions.clear();
                break;
            }
            positions << QPointF(x, 0);
            x += charAdvance(c.unicode());
        }
        if (positions.size() == text.size()) {
            QGlyphRun run;
            run.setRawFont(m_raw);
            run.setGlyphIndexes(m_raw.glyphIndexesForString(text));
            run.setPositions(positions);
            painter.drawGlyphRun(baseline, run);
            return;
        }
    }
    painter.setFont(m_font);
    painter.drawText(baseline, text);
}

} // namespace report
