#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace platform::wmf {

/// True when data starts like a Windows metafile (placeable or plain header).
bool looksLikeWmf(const QByteArray &data);
/// Size in pixels at 96 dpi the metafile asks for, or an invalid size.
QSize size(const QByteArray &data);
/// Renders the metafile at its size, shrunk to fit maxSize (when valid), maxPixels and the
/// renderer's own bound of 4 megapixels.
/// A null image when the data is no metafile the renderer can play.
QImage render(const QByteArray &data, QSize maxSize, qint64 maxPixels);

} // namespace platform::wmf
