#pragma once

#include "platform/report/reportdefinition.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

namespace report {

/// A definition's font as the engine measures and draws it, made once per font: one set of
/// metrics for layout and every output.
class TextFont final {
public:
    explicit TextFont(const Font &font);

    const QFont &font() const { return m_font; }
    const QFontMetricsF &metrics() const { return m_metrics; }
    /// Advance of text in thousandths of an inch (no kerning, as the fonts are set).
    qreal advance(const QString &text) const;
    /// The longest start of text that fits width.
    QString cut(const QString &text, qreal width) const;
    /// Text broken into lines of at most width: at line breaks, else where a line may break
    /// (after blanks, hyphens ...), and inside a word too long for a line of its own.
    /// Blanks at the end of a line are dropped. Stops after maxLines (negative: no limit).
    QStringList wrap(const QString &text, qreal width, int maxLines = -1) const;
    /// Draws text with its baseline at `baseline`. On PDF output the glyphs go as they are,
    /// without shaping each text again.
    void draw(QPainter &painter, const QPointF &baseline, const QString &text) const;

    /// The font for a definition's font, kept for the run of the program; one per thread.
    static const TextFont &of(const Font &font);
    /// The same font at another size.
    static const TextFont &of(Font font, double points);

private:
    // Texts of these characters need no shaping: their advance is the sum of the characters'.
    static constexpr char16_t kSimple = 0x0300;
    bool simple(const QString &text) const;
    std::optional<QStringList> wrapPlain(const QString &paragraph, qreal width, int maxLines) const;
    qreal charAdvance(char16_t c) const;
    qreal overhang(char16_t c) const; // how far the letter leans out on the right

    QFont m_font;
    QFontMetricsF m_metrics;
    QRawFont m_raw;
    mutable std::vector<qreal> m_advances;
    mutable std::vector<qreal> m_overhangs;
};

} // namespace report
