/*
 * Measures how far two colours stand apart and lightens a text colour for a dark background.
 * Channels are made linear and weighted into a luminance; the ratio of two luminances then decides
 * both what counts as dark and when the lightening stops.
 */
#include "platform/ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QColor &background)
{
    return contrastRatio(background, Qt::white) > contrastRatio(background, Qt::black);
}

QColor readableOn(const QColor &defined, const QColor &background, double minimum)
{
    if (!isDark(background) || contrastRatio(defined, background) >= minimum)
        return defined;
    const QColor hsl = defined.toHsl();
    for (int lightness = hsl.lightness(); lightness <= 255; lightness += 4) {
        const QColor c = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        if (contrastRatio(c, background) >= minimum)
            return c.toRgb();
    }
    // White's and black's ratios multiply to 21, so on a dark background white's is above 4.58 and
    // meets the default minimum; a higher one may stay unmet.
    return QColor(Qt::white);
}

} // namespace platform
