/*
 * Decodes PCX pictures from memory into a QImage. parseHeader() is the single gate: it accepts
 * only layouts the unpackers handle, and canDecode(), size() and decode() all start from it.
 * decode() then bounds the picture by pixel count and file length, picks the image format, and for
 * each row has Reader expand one line holding all planes, which unpackRgb() or unpackIndexed()
 * turns into pixels. Indexed pictures take their colours from the end of the file, a grey ramp or
 * the header.
 */
#include "platform/images/pcxdecoder.h"

#include <QList>
#include <QRgb>

#include <algorithm>
#include <optional>

namespace platform::pcx {

namespace {

constexpr int kHeaderSize = 128;
constexpr int kVgaPaletteSize = 769; // marker 0x0C and 256 RGB triplets

// Filled by parseHeader() alone; the unpackers index by these values without checking them again.
// bytesPerLine counts one plane, so a full line takes bytesPerLine * planes.
struct Header {
    int version = 0;
    int encoding = 0;
    int bitsPerPixel = 0;
    int planes = 0;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
};

int byteAt(const QByteArray &data, qsizetype i)
{
    // char may be signed; without the cast 0xC5 could come out negative and spoil the shifts and
    // comparisons.
    return quint8(data.at(i));
}
int word(const QByteArray &data, qsizetype i)
{
    // Low byte first: 0x80 0x02 gives 0x0280, which is 640.
    return byteAt(data, i) | (byteAt(data, i + 1) << 8);
}

std::optional<Header> parseHeader(const QByteArray &data)
{
    // The length check comes first and covers every fixed offset read from the header, here and in
    // headerPalette().
    if (data.size() < kHeaderSize || byteAt(data, 0) != 0x0A)
        return std::nullopt;
    Header h;
    h.version = byteAt(data, 1);
    h.encoding = byteAt(data, 2);
    h.bitsPerPixel = byteAt(data, 3);
    h.planes = byteAt(data, 65);
    h.bytesPerLine = word(data, 66);
    const int xMin = word(data, 4), yMin = word(data, 6), xMax = word(data, 8),
              yMax = word(data, 10);
    if (h.version > 5 || h.version == 1 || h.encoding > 1 || xMax < xMin || yMax < yMin)
        return std::nullopt;
    // Both corners belong to the picture: 0 to 639 is 640 pixels wide, and equal corners give one
    // pixel.
    h.width = xMax - xMin + 1;
    h.height = yMax - yMin + 1;
    const bool supported =
        (h.bitsPerPixel == 1 && h.planes >= 1 && h.planes <= 4) ||
        ((h.bitsPerPixel == 2 || h.bitsPerPixel == 4) && h.planes == 1) ||
        (h.bitsPerPixel == 8 && (h.planes == 1 || h.planes == 3 || h.planes == 4));
    if (!supported)
        return std::nullopt;
    // Rounds up to whole bytes: 10 pixels of 1 bit need (10 + 7) / 8 = 2. A smaller bytesPerLine
    // would let the unpackers read past their plane.
    const qint64 neededBytes = (qint64(h.width) * h.bitsPerPixel + 7) / 8;
    if (h.bytesPerLine < neededBytes)
        return std::nullopt;
    return h;
}

/// Run-length decoder whose runs may cross line ends, as some writers produce them.
class Reader final {
public:
    Reader(const QByteArray &data, qsizetype begin, qsizetype end, bool rle)
        : m_data(data), m_pos(begin), m_end(end), m_rle(rle)
    {
    }

    void readLine(QByteArray &line)
    {
        char *out = line.data();
        qsizetype i = 0;
        const qsizetype n = line.size();
        while (i < n) {
            // A run left over from the previous call is used up first. With 4 bytes free and a run
            // of 10, 4 are written and 6 wait for the next line.
            if (m_runLength > 0) {
                const qsizetype take = std::min<qsizetype>(m_runLength, n - i);
                std::fill(out + i, out + i + take, char(m_runValue));
                i += take;
                m_runLength -= int(take);
                continue;
            }
            if (m_pos >= m_end) {
                std::fill(out + i, out + n, char(0));
                return;
            }
            const int b = byteAt(m_data, m_pos++);
            // Two set top bits mark a run and the low six give its length: 0xC5 0x20 stands for
            // five bytes of 0x20. A length of 0 writes nothing and the loop goes on.
            if (m_rle && (b & 0xC0) == 0xC0) {
                m_runLength = b & 0x3F;
                m_runValue = m_pos < m_end ? byteAt(m_data, m_pos++) : 0;
            } else {
                out[i++] = char(b);
            }
        }
    }

private:
    // Held by reference, so the data must outlive the reader.
    const QByteArray &m_data;
    qsizetype m_pos;
    qsizetype m_end;
    bool m_rle;
    int m_runLength = 0;
    int m_runValue = 0;
};

QList<QRgb> headerPalette(const QByteArray &data, const Header &h)
{
    // The header holds 16 colours; the rest stay black. Pictures that use this table have at most
    // 4 bits a pixel, so their indexes stay within those 16.
    QList<QRgb> table(256, qRgb(0, 0, 0));
    for (int i = 0; i < 16; ++i)
        table[i] =
            qRgb(byteAt(data, 16 + 3 * i), byteAt(data, 17 + 3 * i), byteAt(data, 18 + 3 * i));
    // Monochrome files often leave the palette empty: black on white then.
    if (h.bitsPerPixel == 1 && h.planes == 1 && table[0] == table[1]) {
        table[0] = qRgb(0, 0, 0);
        table[1] = qRgb(255, 255, 255);
    }
    return table;
}

// The colours of an indexed picture: the VGA palette at palette (-1: none), else grey for
// 8 bits, else the header's.
QList<QRgb> colourTable(const QByteArray &data, const Header &h, qsizetype palette)
{
    if (h.bitsPerPixel != 8)
        return headerPalette(data, h);
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i) {
        if (palette >= 0) {
            // Skips the marker byte: colour 0 starts at palette + 1 and colour 255 ends at palette
            // + 768, the last byte of the file.
            const qsizetype p = palette + 1 + 3 * i;
            table[i] = qRgb(byteAt(data, p), byteAt(data, p + 1), byteAt(data, p + 2));
        } else {
            table[i] = qRgb(i, i, i);
        }
    }
    return table;
}

// A line of three or four planes of 8 bits (red, green, blue, alpha) into pixels.
void unpackRgb(const uchar *in, QRgb *px, const Header &h)
{
    // The planes lie one after another within the line, each bytesPerLine long, padding included.
    const uchar *r = in, *g = in + h.bytesPerLine, *b = in + 2 * h.bytesPerLine;
    const uchar *a = h.planes == 4 ? in + 3 * h.bytesPerLine : nullptr;
    for (int x = 0; x < h.width; ++x)
        px[x] = qRgba(r[x], g[x], b[x], a ? a[x] : 255);
}

// A line of colour indexes: bytes, pixels packed in one plane, or one bit a plane.
void unpackIndexed(const uchar *in, uchar *out, const Header &h)
{
    if (h.bitsPerPixel == 8) {
        std::copy(in, in + h.width, out);
    } else if (h.planes == 1) {
        const int bpp = h.bitsPerPixel;
        const int perByte = 8 / bpp;
        const int mask = (1 << bpp) - 1;
        for (int x = 0; x < h.width; ++x) {
            // The leftmost pixel sits in the highest bits: at 2 bits a pixel, x = 1 gives a shift
            // of 8 - 2 * 2 = 4.
            const int shift = 8 - bpp * (x % perByte + 1);
            out[x] = uchar((in[x / perByte] >> shift) & mask);
        }
    } else {
        for (int x = 0; x < h.width; ++x) {
            int index = 0;
            // Plane p supplies bit p of the index: bits 1, 0, 1 from planes 0, 1, 2 give 5.
            for (int p = 0; p < h.planes; ++p)
                index |= ((in[p * h.bytesPerLine + x / 8] >> (7 - x % 8)) & 1) << p;
            out[x] = uchar(index);
        }
    }
}

} // namespace

bool canDecode(const QByteArray &data)
{
    return parseHeader(data).has_value();
}

QSize size(const QByteArray &data)
{
    const auto h = parseHeader(data);
    return h ? QSize(h->width, h->height) : QSize();
}

QImage decode(const QByteArray &data, qint64 maxPixels)
{
    const auto parsed = parseHeader(data);
    if (!parsed)
        return {};
    const Header &h = *parsed;
    // Each side can reach 65536, so the product needs 64 bits.
    if (qint64(h.width) * h.height > maxPixels)
        return {};

    qsizetype end = data.size();
    // The palette is recognised only by its marker exactly 769 bytes before the end. Where it is
    // found, end moves back so that it is not read as pixels.
    const bool vgaPalette = h.bitsPerPixel == 8 && h.planes == 1 &&
                            data.size() >= kHeaderSize + kVgaPaletteSize &&
                            byteAt(data, data.size() - kVgaPaletteSize) == 0x0C;
    if (vgaPalette)
        end = data.size() - kVgaPaletteSize;

    // A run codes at most 63 bytes in two: a shorter file cannot hold the picture, so a
    // header claiming a huge picture over a few bytes is refused before anything is allocated.
    const qint64 lineBytes = qint64(h.bytesPerLine) * h.planes;
    const qint64 total = lineBytes * h.height;
    const qint64 available = end - kHeaderSize;
    // Adding 62 rounds the division up: 64000 bytes give 1016.
    const qint64 minimum = h.encoding == 1 ? (total + 62) / 63 : total;
    if (available < minimum)
        return {};

    const bool rgb = h.bitsPerPixel == 8 && h.planes >= 3;
    QImage image(h.width, h.height,
                 rgb ? (h.planes == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32)
                     : QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    if (!rgb)
        image.setColorTable(colourTable(data, h, vgaPalette ? end : -1));

    Reader reader(data, kHeaderSize, end, h.encoding == 1);
    QByteArray line(lineBytes, '\0');
    // line is not shared with another QByteArray, so writing to it in readLine() does not move its
    // buffer and this pointer holds for the whole loop.
    const auto *in = reinterpret_cast<const uchar *>(line.constData());
    for (int y = 0; y < h.height; ++y) {
        // Rows have to be read in order, because the position and any unfinished run carry over.
        reader.readLine(line);
        if (rgb)
            unpackRgb(in, reinterpret_cast<QRgb *>(image.scanLine(y)), h);
        else
            unpackIndexed(in, image.scanLine(y), h);
    }
    return image;
}

} // namespace platform::pcx
