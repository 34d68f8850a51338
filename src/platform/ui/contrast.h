#pragma once

#include <QColor>

namespace platform {

/// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor &colour);
/// Contrast ratio of two colours, 1 to 21; 4.5 is what normal text needs to be read.
double contrastRatio(const QColor &a, const QColor &b);
/// True when text on background is read better in light colours than in dark ones.
bool isDark(const QColor &background);
/// defined on a light background; on a dark one, defined made lighter (same hue) until it
/// stands at least minimum:1 against background.
QColor readableOn(const QColor &defined, const QColor &background, double minimum = 4.5);

} // namespace platform
