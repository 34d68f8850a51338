/*
 * Turns layout units into pixels for a given font and back, and supplies the window font and a
 * title width measured with it. The constructor measures the font once; the conversions then work
 * from those two whole-numbered base sizes.
 */
#include "platform/ui/dialogunits.h"

#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace platform {

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetricsF fm(font);
    static const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Windows rounds the average width of the alphabet to whole pixels.
    m_baseWidth = std::round(fm.horizontalAdvance(alphabet) / 52.0);
    m_baseHeight = std::round(fm.height());
    // Both sizes stay at 1 or more, since unitsX() and unitsY() divide by them.
    if (m_baseWidth < 1)
        m_baseWidth = 1;
    if (m_baseHeight < 1)
        m_baseHeight = 1;
}

int DialogUnits::x(int units) const
{
    return int(std::lround(units * m_baseWidth / 4.0));
}
int DialogUnits::y(int units) const
{
    return int(std::lround(units * m_baseHeight / 8.0));
}

QRect DialogUnits::rect(int x0, int y0, int w, int h) const
{
    // Position and size are rounded separately: at base width 5, x 1 and width 1 end at pixel 2,
    // while x(2) is 3.
    return QRect(x(x0), y(y0), x(w), y(h));
}

QPoint DialogUnits::point(int x0, int y0) const
{
    return QPoint(x(x0), y(y0));
}

int DialogUnits::unitsX(int pixels) const
{
    // Truncation can lose a unit on the way back: at base width 5, one unit becomes 1 pixel, which
    // gives 0.8 and so 0.
    return int(pixels * 4.0 / m_baseWidth);
}
int DialogUnits::unitsY(int pixels) const
{
    return int(pixels * 8.0 / m_baseHeight);
}

int titleBarWidth(const QString &title)
{
    constexpr int kIconAndButtons = 4 * 32 + 24;
    const QFontMetricsF fm(windowFont(10, true));
    return int(std::ceil(fm.horizontalAdvance(title))) + kIconAndButtons;
}

QFont windowFont(int pointSize, bool bold)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    QStringList families;
    families << QStringLiteral("MS Sans Serif") << QStringLiteral("Liberation Sans")
             << QStringLiteral("DejaVu Sans") << QStringLiteral("Sans Serif");
    f.setFamilies(families);
    f.setPointSize(pointSize);
    f.setBold(bold);
    // As the texts fitted to their room are set back to: one face for both.
    f.setStretch(QFont::Unstretched);
    return f;
}

} // namespace platform
