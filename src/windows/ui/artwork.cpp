#include "windows/ui/artwork.h"

#include "platform/ui/contrast.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

static void initArtwork()
{
    // The resources live in a static library: referencing them keeps them linked in.
    static const bool done = [] {
        Q_INIT_RESOURCE(zentory);
        return true;
    }();
    Q_UNUSED(done);
}

namespace windows {

namespace artwork {

QPixmap render(const QString &resource, const QSize &size)
{
    initArtwork();
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return pixmap;
}

namespace {

// Draws its picture only at the sizes and in the modes actually shown, when first shown: the
// main window has 35 icons, and drawing each at every size up front took most of its start.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(const QString &resource) : m_resource(resource) {}

    QIconEngine *clone() const override { return new SvgIconEngine(m_resource); }
    QString key() const override { return QStringLiteral("zt_svg"); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize square = actualSize(size, mode, state);
        if (square.isEmpty())
            return QPixmap();
        const quint64 key = quint64(square.width()) << 8 | quint64(mode) << 1 | quint64(state);
        auto cached = m_pixmaps.constFind(key);
        if (cached != m_pixmaps.cend())
            return *cached;
        QPixmap pm = render(m_resource, square);
        if (mode != QIcon::Normal && !pm.isNull()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        m_pixmaps.insert(key, pm);
        return pm;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        QRect shown(QPoint(), pm.deviceIndependentSize().toSize());
        shown.moveCenter(rect.center());
        painter->drawPixmap(shown, pm);
    }

private:
    QString m_resource;
    QHash<quint64, QPixmap> m_pixmaps;
};

QIcon iconFrom(const QString &resource)
{
    initArtwork();
    if (!QFile::exists(resource))
        return QIcon();
    return QIcon(new SvgIconEngine(resource));
}

} // namespace

QIcon applicationIcon()
{
    static const QIcon icon = iconFrom(QStringLiteral(":/icons/zentory.svg"));
    return icon;
}

QIcon toolbarIcon(const QString &name)
{
    return iconFrom(QStringLiteral(":/icons/%1.svg").arg(name));
}

QIcon letterIcon(int index)
{
    if (index < 0 || index > 25)
        return QIcon();
    const QString name = index == 0 ? QStringLiteral("LA") : QString(QChar(u'A' + index));
    return iconFrom(QStringLiteral(":/icons/letters/%1.svg").arg(name));
}

namespace {

// Qt's raster engine hands a semi-transparent fill of 96 rows or more to a pool of threads.
// The tab sheet's frame and the list's scroll bar are that tall: their first paint started five
// threads, and handing each fill over and waiting for it cost more than the painting. They are
// drawn in bands of fewer rows, each pixel by the same operations in the same order. Half of
// 96, so that an outer band, which reaches a band further, stays below it too.
constexpr int BandRows = 48;

// The band's height in logical pixels, 0 where the drawing is not split (short, or a transform
// that would not map band edges to whole device rows).
int bandHeight(const QPainter *painter, const QRect &rect)
{
    const QTransform &device = painter->deviceTransform();
    const qreal scale = device.m22();
    if (device.type() > QTransform::TxScale || scale < 1 || scale != std::floor(scale) ||
        rect.height() * scale < 2 * BandRows)
        return 0;
    return std::max(1, int(BandRows / scale));
}

// Each band clipped on the painter: for drawing that keeps to the painter's clip. A line on
// the rect's edge may reach past it (half its width, once scaled): the outer bands reach a
// band further, and every band is wider than the rect.
template <typename Draw> void inClippedBands(QPainter *painter, const QRect &rect, Draw draw)
{
    const int band = bandHeight(painter, rect);
    if (band == 0) {
        draw(painter);
        return;
    }
    const int end = rect.bottom() + 1;
    for (int top = rect.top(); top < end; top += band) {
        const int from = top == rect.top() ? top - band : top;
        const int to = top + band >= end ? end + band : top + band;
        painter->save();
        painter->setClipRect(QRect(rect.left() - rect.width(), from, 3 * rect.width(), to - from),
                             Qt::IntersectClip);
        draw(painter);
        painter->restore();
    }
}

// Each band drawn into an image of its own, then onto the painter: for drawing that sets clips
// of its own (the scroll bar's groove does), and that begins with an opaque fill of the whole
// rect, so what lies below does not matter. Only where the painter draws plainly in the
// device's own pixels (the style picks its pictures by the device's ratio), at whole pixels.
template <typename Draw> void inImageBands(QPainter *painter, const QRect &rect, Draw draw)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    const QTransform &device = painter->deviceTransform();
    const int band = bandHeight(painter, rect);
    if (band == 0 || device.m11() != ratio || device.m22() != ratio ||
        device.dx() != std::floor(device.dx()) || device.dy() != std::floor(device.dy()) ||
        painter->opacity() != 1 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        draw(painter);
        return;
    }
    for (int top = rect.top(); top <= rect.bottom(); top += band) {
        const QRect part(rect.left(), top, rect.width(), std::min(band, rect.bottom() + 1 - top));
        QImage image(part.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter bandPainter(&image);
        bandPainter.setRenderHints(painter->renderHints());
        bandPainter.setPen(painter->pen());
        bandPainter.setBrush(painter->brush());
        bandPainter.setFont(painter->font());
        bandPainter.setLayoutDirection(painter->layoutDirection());
        bandPainter.translate(-part.topLeft());
        draw(&bandPainter);
        bandPainter.end();
        painter->drawImage(part.topLeft(), image);
    }
}

class ProgramStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameTabWidget) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        inClippedBands(painter, option->rect, [&](QPainter *p) {
            QProxyStyle::drawPrimitive(element, option, p, widget);
        });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        // A transient scroll bar draws no groove, so the band images would not start opaque.
        if (control != CC_ScrollBar || styleHint(SH_ScrollBar_Transient, option, widget)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        inImageBands(painter, option->rect, [&](QPainter *p) {
            QProxyStyle::drawComplexControl(control, option, p, widget);
        });
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton) {
            static const QIcon arrow = iconFrom(QStringLiteral(":/icons/extension.svg"));
            return arrow;
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

QStyle *newApplicationStyle()
{
    return new ProgramStyle;
}

QPixmap splashComputer()
{
    return render(QStringLiteral(":/pictures/comp2.svg"), QSize(48, 48));
}

QPixmap makerLogo()
{
    return render(QStringLiteral(":/pictures/logo.svg"), QSize(146, 107));
}

} // namespace artwork

QFont arialFont(int pointSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    // As the texts fitted to their room are set back to: one face for both.
    f.setStretch(QFont::Unstretched);
    return f;
}

QColor navy()
{
    return QColor(0x00, 0x00, 0x80);
}

QColor navyOn(const QColor &background)
{
    return platform::readableOn(navy(), background);
}

} // namespace windows
