/*
 * Turns SVG resources into the pixmaps and icons the windows show, and supplies the program's
 * style, font and navy colour. Icons come from iconFrom(), which gives a null icon for a missing
 * resource and otherwise an engine that calls render() when a size is first asked for and keeps
 * the result. Fixed pictures call render() directly. Both paths run initArtwork() first, since
 * resource paths resolve only once the resources are registered.
 */
#include "windows/artwork.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>

// Stands outside the namespace because Q_INIT_RESOURCE must be used at global scope.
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
    // A new pixmap's content is undefined, so it is cleared before the SVG, stretched to the whole
    // size, is drawn over it.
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

    // The copy starts with an empty cache and draws its pictures again.
    QIconEngine *clone() const override { return new SvgIconEngine(m_resource); }
    QString key() const override { return QStringLiteral("zt_svg"); }

    // The shorter side decides, so that pictures stay square: 40 x 24 gives 24 x 24.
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
        // Mode and state sit in the low byte, the width above them: 24 pixels, Disabled (1) and
        // Off (1) give 6144 + 2 + 1 = 6147. The height is left out because the pixmap is square.
        const quint64 key = quint64(square.width()) << 8 | quint64(mode) << 1 | quint64(state);
        auto cached = m_pixmaps.constFind(key);
        if (cached != m_pixmaps.cend())
            return *cached;
        QPixmap pm = render(m_resource, square);
        // The style derives the other modes from the normal drawing, so one SVG serves them all.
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
        // Drawn in device pixels, placed in logical ones: a 16 x 16 rect at ratio 1.5 asks for 24
        // x 24 pixels, and setting the ratio makes that 16 x 16 again, centred in the rect.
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
    // Index 0 is the picture named LA; 1 to 25 become the single letters B to Z.
    const QString name = index == 0 ? QStringLiteral("LA") : QString(QChar(u'A' + index));
    return iconFrom(QStringLiteral(":/icons/letters/%1.svg").arg(name));
}

namespace {

class ProgramStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        // The arrow is loaded on the first request and kept; other standard icons come from the
        // base style.
        if (icon == SP_ToolBarHorizontalExtensionButton) {
            static const QIcon arrow = iconFrom(QStringLiteral(":/icons/extension.svg"));
            return arrow;
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

QStyle *newApplicationStyle() { return new ProgramStyle; }

QPixmap splashComputer() { return render(QStringLiteral(":/pictures/comp2.svg"), QSize(48, 48)); }

QPixmap makerLogo() { return render(QStringLiteral(":/pictures/logo.svg"), QSize(146, 107)); }

} // namespace artwork

QFont arialFont(int pointSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    // Tried in this order; the style hint guides the choice when none is installed.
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

QColor navy() { return QColor(0x00, 0x00, 0x80); }

} // namespace windows
