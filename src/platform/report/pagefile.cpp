#include "platform/report/pagefile.h"

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>

namespace report {

namespace {

// A page file: this header, then the recorded picture.
constexpr quint32 kMagic = 0x5a545047; // "ZTPG"
constexpr quint16 kVersion = 1;

struct LoadedPage {
    PaperSize paper{0, 0};
    QPicture picture;
};

// A page in a store is named "<store>.ztps#<offset>".
const QLatin1String kStoreSuffix(".ztps");

bool loadPage(const QString &name, LoadedPage &page)
{
    QString path = name;
    qint64 offset = 0;
    const qsizetype hash = name.lastIndexOf(QLatin1Char('#'));
    if (hash > 0 && QStringView(name).left(hash).endsWith(kStoreSuffix)) {
        bool number = false;
        offset = QStringView(name).mid(hash + 1).toLongLong(&number);
        if (!number || offset < 0)
            return false;
        path = name.left(hash);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || (offset > 0 && !file.seek(offset)))
        return false;
    QDataStream in(&file);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 width = 0, height = 0;
    in >> magic >> version >> width >> height;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || width <= 0 ||
        height <= 0)
        return false;
    QByteArray data;
    in >> data;
    if (in.status() != QDataStream::Ok || data.isEmpty())
        return false;
    page.picture.setData(data.constData(), uint(data.size()));
    if (page.picture.isNull())
        return false;
    page.paper = {width, height};
    return true;
}

// Draws the page scaled to fill target. QPicture::play() scales by the target's dpi over the
// recording dpi: that is undone, so one recorded unit stays one unit of the page.
void playPage(QPainter &painter, const LoadedPage &page, const QRectF &target)
{
    painter.save();
    painter.translate(target.topLeft());
    // The axes scale independently: a target 850 wide takes an 8500 page at 0.1, and a target of
    // other proportions stretches the page.
    painter.scale(target.width() / page.paper.width, target.height() / page.paper.height);
    // A page recorded at 96 dpi and played at 1200 would grow 12.5 times; this factor of 0.08
    // cancels that.
    painter.scale(qreal(page.picture.logicalDpiX()) / painter.device()->logicalDpiX(),
                  qreal(page.picture.logicalDpiY()) / painter.device()->logicalDpiY());
    painter.drawPicture(0, 0, page.picture);
    painter.restore();
}

} // namespace

struct PageRecorder::Impl {
    PaperSize paper;
    QPicture picture;
    QPainter painter;
};

PageRecorder::PageRecorder(PaperSize paper) : d(std::make_unique<Impl>())
{
    d->paper = paper;
    d->picture.setBoundingRect(QRect(0, 0, paper.width, paper.height));
    d->painter.begin(&d->picture);
    d->painter.setRenderHint(QPainter::TextAntialiasing);
}

PageRecorder::~PageRecorder() = default;

QPainter &PageRecorder::painter()
{
    return d->painter;
}

bool PageRecorder::write(QIODevice &device)
{
    if (d->painter.isActive())
        d->painter.end();
    QDataStream out(&device);
    out << kMagic << kVersion << qint32(d->paper.width) << qint32(d->paper.height)
        << QByteArray(d->picture.data(), qsizetype(d->picture.size()));
    return out.status() == QDataStream::Ok;
}

bool PageRecorder::save(const QString &path)
{
    // A page file lives in a run's private folder for the length of the run: written plainly,
    // without the flush to disk and the rename of a safe save, which cost more than the page.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return write(file) && file.flush() && file.error() == QFile::NoError;
}

struct PageStore::Impl {
    QFile file;
};

PageStore::PageStore(const QString &path) : d(std::make_unique<Impl>())
{
    d->file.setFileName(path);
    if (path.endsWith(kStoreSuffix))
        d->file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

PageStore::~PageStore() = default;

QString PageStore::add(PageRecorder &page)
{
    if (!d->file.isOpen())
        return QString();
    const qint64 at = d->file.pos();
    // Flushed, so the page can be read back at once.
    if (!page.write(d->file) || !d->file.flush()) {
        d->file.seek(at); // a part written is overwritten by the next page
        return QString();
    }
    return d->file.fileName() + QLatin1Char('#') + QString::number(at);
}

// 10 points give 138.9, rounded to 139 units. The floor of 1 matters because setPixelSize()
// rejects zero. A family missing from the table is passed on as given.
QFont pageFont(const QString &family, double points, bool bold, bool italic)
{
    static const QHash<QString, QString> metricTwins = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    QFont font(metricTwins.value(family.trimmed().toLower(), family));
    // Pixel sizes in thousandths of an inch: a point is 1000/72 units, whatever the device.
    font.setPixelSize(qMax(1, qRound(points * 1000.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

PaperSize pageFileSize(const QString &path)
{
    LoadedPage page;
    return loadPage(path, page) ? page.paper : PaperSize{0, 0};
}

bool drawPageFile(QPainter &painter, const QString &path, const QRectF &target)
{
    LoadedPage page;
    if (!loadPage(path, page))
        return false;
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipRect(target, Qt::IntersectClip);
    playPage(painter, page, target);
    painter.restore();
    return true;
}

bool printPageFiles(QPagedPaintDevice &device, const QStringList &paths)
{
    QPainter painter;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        LoadedPage page;
        if (!loadPage(paths.at(i), page))
            return false;
        if (i == 0 ? !painter.begin(&device) : !device.newPage())
            return false;
        // The device's origin is the corner of its printable area; the page is drawn from
        // the paper's corner.
        const int dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
        const QPageLayout layout = device.pageLayout();
        const QRect paint = layout.paintRectPixels(dpiX);
        const QRect full = layout.fullRectPixels(dpiX);
        const QPointF origin(full.left() - paint.left(), full.top() - paint.top());
        const QRectF target(
            origin, QSizeF(page.paper.width * dpiX / 1000.0, page.paper.height * dpiY / 1000.0));
        playPage(painter, page, target);
    }
    return !painter.isActive() || painter.end();
}

} // namespace report
