#pragma once

#include <QFont>
#include <QRect>

namespace platform {

/// Converts the font-based dialog units of window layouts to pixels and back:
/// x unit = average character width / 4, y unit = character height / 8.
class DialogUnits final {
public:
    explicit DialogUnits(const QFont &font);

    int x(int units) const;
    int y(int units) const;
    QRect rect(int x, int y, int width, int height) const;
    QPoint point(int x, int y) const;
    /// Pixels to whole dialog units (truncated).
    int unitsX(int pixels) const;
    int unitsY(int pixels) const;

    double baseWidth() const { return m_baseWidth; }
    double baseHeight() const { return m_baseHeight; }

private:
    double m_baseWidth;
    double m_baseHeight;
};

/// The width in pixels a window needs to show title whole in the title bar of a usual desktop:
/// the title in a bold 10-point face, the window's icon and its three buttons.
int titleBarWidth(const QString &title);

/// The window font "MS Sans Serif" 8 falls back to the system sans-serif at 8 points.
QFont windowFont(int pointSize = 8, bool bold = false);

} // namespace platform
