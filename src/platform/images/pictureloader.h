#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

/// Largest picture held in memory, in pixels (256 MB at four bytes a pixel). Larger pictures
/// are read scaled down where the format allows it, else refused.
constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;
/// Largest PCX or metafile read whole into memory.
constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;

/// Reads a GIF, JPEG, BMP, ICO, PNG (and what else Qt reads), PCX or WMF picture, judged by
/// content. With a valid maxSize a larger picture is read scaled down to fit, keeping its
/// aspect. A null image for a missing, empty, unreadable or absurd file, or a directory.
QImage loadPicture(const QString &path, QSize maxSize = {});

/// Natural size of the picture in pixels without decoding it; invalid when unreadable.
QSize naturalSize(const QString &path);

/// The built-in "noimage.gif": 60 x 80, white, the words No Image in red. On a dark paper
/// the box takes that paper and the words a red light enough to be read on it.
QImage noImagePicture(const QColor &paper = Qt::white);

/// size shrunk to fit within bounds keeping its aspect; never enlarged. An empty size or
/// empty bounds leave size as it is.
QSize fitWithin(QSize size, QSize bounds);

} // namespace platform
