#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace platform::pcx {

/// True when data starts with a PCX header we can decode (paletted 1, 2, 4 and 8 bit,
/// 1-bit planar up to 16 colours, 24-bit and 32-bit RGB planes).
bool canDecode(const QByteArray &data);
/// Size the header claims, or an invalid size when data is no PCX we can decode.
QSize size(const QByteArray &data);
/// Decodes the picture; a null image when the header is not one we can decode, claims more
/// than maxPixels pixels, or the file is too short to hold what the header claims. Data that
/// ends early leaves the remaining lines black.
QImage decode(const QByteArray &data, qint64 maxPixels);

} // namespace platform::pcx
