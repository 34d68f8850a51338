/*
 * Loads pictures from disk, choosing the decoder by content. kindOf() sorts a path by its first
 * bytes and reads the whole file only for the PCX and metafile decoders; other files go to
 * QImageReader by path. loadPicture() and naturalSize() share that dispatch and first set Qt's
 * allocation limit. Sizes go through fitWithin() and, for PCX and Qt's formats, targetSize(),
 * which adds the pixel budget. noImagePicture() draws a placeholder and touches no file.
 */
#include "platform/images/pictureloader.h"

#include "platform/ui/contrast.h"

#include "platform/images/pcxdecoder.h"
#include "platform/images/wmfrenderer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QPainter>

namespace platform {

namespace {

// Missing also stands for files that are empty, unreadable or too large for our own decoders.
enum class Kind { Missing, Pcx, Wmf, Other };

bool usableFile(const QString &path)
{
    const QFileInfo info(path);
    // Regular files only: a directory, a pipe or a device never reaches a decoder.
    return !path.isEmpty() && info.isFile() && info.size() > 0;
}

/// Whole file for our own decoders; empty when too large for them.
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes)
        return {};
    // The read is capped as well, so a file that grows after the size check cannot exceed the
    // limit.
    return file.read(kMaxPictureFileBytes);
}

Kind kindOf(const QString &path, QByteArray *data)
{
    if (!usableFile(path))
        return Kind::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Kind::Missing;
    // pcx::canDecode() needs the full 128-byte header; a shorter read would turn every PCX away.
    const QByteArray head = file.read(128);
    file.close();
    // Our formats first: Qt's WBMP reader accepts almost any header.
    if (wmf::looksLikeWmf(head) || pcx::canDecode(head)) {
        *data = readSmallFile(path);
        if (data->isEmpty())
            return Kind::Missing;
        return wmf::looksLikeWmf(head) ? Kind::Wmf : Kind::Pcx;
    }
    return Kind::Other;
}

void setAllocationLimit()
{
    static const bool done = [] {
        // Qt counts this limit in megabytes: 64 Mi pixels at 4 bytes come to 256. The static
        // initialiser makes it run once per process.
        QImageReader::setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)));
        return true;
    }();
    Q_UNUSED(done);
}

/// Target size for a picture of natural size: within maxSize when given and within the
/// pixel budget always.
QSize targetSize(QSize natural, QSize maxSize)
{
    // A 20000 x 10000 picture without maxSize is over the budget and becomes 10000 x 5000. The
    // lower bound of 1 keeps a very thin picture from losing a side.
    QSize target = natural;
    if (maxSize.isValid() && !maxSize.isEmpty())
        target = fitWithin(target, maxSize);
    // Halving keeps JPEG's scaled decoding exact and cheap.
    while (qint64(target.width()) * target.height() > kMaxPicturePixels)
        target = QSize(std::max(1, target.width() / 2), std::max(1, target.height() / 2));
    return target;
}

} // namespace

QSize fitWithin(QSize size, QSize bounds)
{
    if (size.isEmpty() || bounds.isEmpty() ||
        (size.width() <= bounds.width() && size.height() <= bounds.height()))
        return size;
    // Scaling 1000 x 1 into 100 x 100 rounds the height to 0; expandedTo() brings it back to 100 x
    // 1.
    return size.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage loadPicture(const QString &path, QSize maxSize)
{
    setAllocationLimit();
    QByteArray data;
    // data is filled only for Wmf and Pcx; for Other it stays empty and the reader opens the path
    // itself.
    switch (kindOf(path, &data)) {
    case Kind::Missing:
        return {};
    case Kind::Wmf:
        return wmf::render(data, maxSize, kMaxPicturePixels);
    case Kind::Pcx: {
        const QImage full = pcx::decode(data, kMaxPicturePixels);
        if (full.isNull())
            return {};
        const QSize target = targetSize(full.size(), maxSize);
        // PCX has no scaled decoding, so the full picture is made first and shrunk afterwards.
        // target already has the right aspect, so it need not be kept again.
        return target == full.size()
                   ? full
                   : full.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    case Kind::Other:
        break;
    }

    QImageReader reader(path);
    // Photographs carry their orientation; show them upright.
    reader.setAutoTransform(true);
    // This is the stored size, before the orientation is applied.
    const QSize natural = reader.size();
    if (natural.isValid()) {
        const QSize target = targetSize(natural, maxSize);
        if (target != natural) {
            // JPEG decodes scaled; other formats decode whole first, which the allocation
            // limit bounds.
            reader.setScaledSize(target);
        }
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Fits again, because a quarter turn swaps the sides after scaling: 4000 x 3000 read into 800
    // x 600 comes out upright as 600 x 800 and is shrunk to 450 x 600. It also covers formats that
    // gave no size beforehand.
    if (maxSize.isValid() && !maxSize.isEmpty()) {
        const QSize fitted = fitWithin(image.size(), maxSize);
        if (fitted != image.size())
            image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QSize naturalSize(const QString &path)
{
    setAllocationLimit();
    QByteArray data;
    switch (kindOf(path, &data)) {
    case Kind::Missing:
        return {};
    case Kind::Wmf:
        return wmf::size(data);
    case Kind::Pcx:
        return pcx::size(data);
    case Kind::Other:
        break;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // The quarter-turn bit is also set in the 270 degree and the mirrored quarter-turn values, so
    // this one test catches each case where the sides swap.
    return reader.transformation() & QImageIOHandler::TransformationRotate90 ? stored.transposed()
                                                                             : stored;
}

QImage noImagePicture(const QColor &paper)
{
    const bool dark = isDark(paper);
    const auto draw = [](const QColor &fill, const QColor &ink) {
        QImage image(60, 80, QImage::Format_RGB32);
        image.fill(fill);
        QPainter painter(&image);
        QFont font(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(13);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QCoreApplication::translate("platform::Picture", "No Image"));
        return image;
    };
    // The white version does not depend on paper, so it is drawn once and reused for every paper
    // that is not dark. The dark one is drawn on each call, since its colours follow paper.
    static const QImage defined = draw(Qt::white, QColor(255, 0, 0));
    return dark ? draw(paper, readableOn(QColor(255, 0, 0), paper)) : defined;
}

} // namespace platform
