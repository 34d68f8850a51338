#include "windows/artwork.h"

#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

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

QIcon iconFrom(const QString &resource)
{
    QIcon icon;
    for (int side : {16, 20, 24, 32, 48, 64})
        icon.addPixmap(render(resource, QSize(side, side)));
    return icon;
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

QPixmap splashComputer() { return render(QStringLiteral(":/pictures/comp2.svg"), QSize(48, 48)); }

QPixmap makerLogo() { return render(QStringLiteral(":/pictures/logo.svg"), QSize(146, 107)); }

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
    return f;
}

QColor navy() { return QColor(0x00, 0x00, 0x80); }

} // namespace windows
