#include "platform/images/wmfrenderer.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <QtEndian>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace platform::wmf {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7u;
constexpr int kPlaceableSize = 22;
constexpr int kHeaderSize = 18;
// Metafiles are drawings: a raster beyond these bounds only costs time and memory.
constexpr int kMaxSide = 4096;
constexpr qint64 kMaxRasterPixels = 4LL * 1024 * 1024;

quint16 word(const QByteArray &data, int i)
{
    return qFromLittleEndian<quint16>(data.constData() + i);
}
quint32 dword(const QByteArray &data, int i)
{
    return qFromLittleEndian<quint32>(data.constData() + i);
}

// The library sizes its record buffer and object table from the header alone: a header must
// not ask for more than the file can hold. A record is at least three words, so is each
// record that makes an object.
bool sizesFit(const QByteArray &data, int offset)
{
    const qint64 available = data.size() - offset - kHeaderSize;
    const quint16 objects = word(data, offset + 10);
    const quint32 maxRecordWords = dword(data, offset + 12);
    return qint64(maxRecordWords) * 2 <= available && qint64(objects) * 6 <= available;
}

bool plainHeaderAt(const QByteArray &data, int offset)
{
    if (data.size() < offset + kHeaderSize)
        return false;
    const quint16 type = word(data, offset);
    const quint16 headerWords = word(data, offset + 2);
    const quint16 version = word(data, offset + 4);
    return (type == 1 || type == 2) && headerWords == 9 &&
           (version == 0x0100 || version == 0x0300) && sizesFit(data, offset);
}

struct Api {
    wmfAPI *api = nullptr;
    ~Api()
    {
        if (api)
            wmf_api_destroy(api);
    }
};

/// Length of the PNG stream libwmf wrote to memory, found by walking its chunks to IEND.
qsizetype pngLength(const char *png, qsizetype limit)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (std::memcmp(png, signature, 8) != 0)
        return 0;
    qsizetype pos = 8;
    while (pos + 12 <= limit) {
        const quint32 length = qFromBigEndian<quint32>(png + pos);
        const bool last = std::memcmp(png + pos + 4, "IEND", 4) == 0;
        pos += 12 + qsizetype(length);
        if (last)
            return pos <= limit ? pos : 0;
    }
    return 0;
}

} // namespace

bool looksLikeWmf(const QByteArray &data)
{
    if (data.size() >= kPlaceableSize && dword(data, 0) == kPlaceableKey)
        return plainHeaderAt(data, kPlaceableSize);
    return plainHeaderAt(data, 0);
}

/// Opens and scans the metafile; w and h receive its size at 96 dpi.
static bool openMetafile(Api &a, QByteArray &copy, wmfD_Rect &bbox, unsigned int &w,
                         unsigned int &h)
{
    if (!looksLikeWmf(copy))
        return false;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&a.api, flags, &options) != wmf_E_None)
        return false;
    return wmf_mem_open(a.api, reinterpret_cast<unsigned char *>(copy.data()), long(copy.size())) ==
               wmf_E_None &&
           wmf_scan(a.api, 0, &bbox) == wmf_E_None &&
           wmf_display_size(a.api, &w, &h, 96, 96) == wmf_E_None && w > 0 && h > 0 &&
           w <= unsigned(INT_MAX) && h <= unsigned(INT_MAX);
}

QSize size(const QByteArray &data)
{
    Api a;
    QByteArray copy(data);
    wmfD_Rect bbox{};
    unsigned int w = 0, h = 0;
    if (!openMetafile(a, copy, bbox, w, h))
        return {};
    return QSize(int(w), int(h));
}

QImage render(const QByteArray &data, QSize maxSize, qint64 maxPixels)
{
    Api a;
    QByteArray copy(data);
    wmfD_Rect bbox{};
    unsigned int w = 0, h = 0;
    if (!openMetafile(a, copy, bbox, w, h))
        return {};

    // Vector data: choose a raster that fits every bound, keeping the aspect.
    double scale = 1.0;
    const auto fit = [&](double limitW, double limitH) {
        scale = std::min({scale, limitW / w, limitH / h});
    };
    fit(kMaxSide, kMaxSide);
    if (maxSize.isValid() && !maxSize.isEmpty())
        fit(maxSize.width(), maxSize.height());
    const double pixels = double(w) * h * scale * scale;
    const qint64 budget = maxPixels > 0 ? std::min(maxPixels, kMaxRasterPixels) : kMaxRasterPixels;
    if (pixels > double(budget))
        scale *= std::sqrt(double(budget) / pixels);
    const unsigned int outW = std::max(1u, unsigned(std::floor(w * scale)));
    const unsigned int outH = std::max(1u, unsigned(std::floor(h * scale)));

    wmf_gd_t *device = WMF_GD_GetData(a.api);
    device->type = wmf_gd_png;
    device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    device->width = outW;
    device->height = outH;
    device->bbox = bbox;
    if (wmf_play(a.api, 0, &bbox) != wmf_E_None || !device->memory)
        return {};
    // The stream lives in libwmf's own memory until the API is destroyed. A PNG of the raster
    // cannot be larger than its raw pixels plus the chunk overhead.
    const qsizetype limit = qsizetype(outW) * outH * 4 + qsizetype(outH) * 16 + 1024 * 1024;
    const qsizetype length = pngLength(device->memory, limit);
    if (length == 0)
        return {};
    QImage image =
        QImage::fromData(reinterpret_cast<const uchar *>(device->memory), int(length), "PNG");
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace platform::wmf
