/*
 * Checks picture reading with fixtures, with pictures encoded here and with damaged bytes. The
 * helpers build input in memory, writeFile puts it into a temporary directory that lives as long
 * as one test, and the tests read it back through loadPicture, naturalSize or
 * picturebox::pictureFor; the random tests hand their bytes straight to pcx::decode and
 * wmf::render. Qt Test runs a slot ending in _data first and then the slot of the same name once a
 * row, which fetches the columns by name and type. The encoders must share no code with the
 * decoders they check, since a common mistake would cancel out.
 */
#include "platform/images/pcxdecoder.h"
#include "platform/images/pictureloader.h"
#include "platform/images/wmfrenderer.h"
#include "platform/ui/dialogunits.h"
#include "platform/ui/picturebox.h"
#include "support/testdata.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace platform;

namespace {

// Nothing is checked here: a missing fixture shows only when a test looks for it or opens it.
QString fixture(const QString &name)
{
    return testsupport::testData() + QStringLiteral("/pictures/") + name;
}

// A failure ends the whole run through qFatal, because the checking macros of Qt Test return
// without a value and cannot be used in a function that returns a path. An empty array writes 0
// bytes and leaves an empty file, which the 0-byte row needs.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    // f closes as it goes out of scope, which flushes it, so the caller can open the path at once.
    return path;
}

// Each channel is compared on its own: with a tolerance of 40, full red may come back as 215 to
// 255, with up to 40 of green and of blue. Alpha is not looked at. A tolerance of 0 asks for the
// exact colour.
bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Writes two bytes in place, low byte first whatever the host's order, so the array must already
// reach to at + 2. The cast keeps the low 16 bits: 20000 is 0x4E20 and is stored as 20 4E.
void put16(QByteArray &b, int at, int v)
{
    qToLittleEndian<quint16>(quint16(v), b.data() + at);
}
// As put16 but over four bytes: 20000 becomes 20 4E 00 00.
void put32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}

// The tests fill this by position, as in {8, 3, true, true}, so the order of the members must
// stay. Depth is the product of the first two: 8 bits in 3 planes are 24 bits a pixel, 1 bit in 4
// planes gives 16 palette colours.
struct PcxOptions {
    int bitsPerPixel = 8;
    int planes = 1;
    bool rle = true;
    // Lets a run go on from the end of one scan line into the next. Without rle it changes
    // nothing.
    bool runsCrossLines = false;
};

/// Our own PCX writer, so that every depth the decoder claims is checked against a known
/// source. source holds palette indexes (Indexed8) or colours (RGB32).
QByteArray encodePcx(const QImage &source, const PcxOptions &o)
{
    const int w = source.width(), h = source.height();
    // Bits are rounded up to whole bytes: 37 pixels of 1 bit give (37 + 7) / 8 = 5 bytes, which
    // the next line pads to 6. With several planes this is the length of one plane's part of a
    // line.
    int bytesPerLine = (w * o.bitsPerPixel + 7) / 8;
    bytesPerLine += bytesPerLine % 2; // lines are padded to even lengths
    // Header fields not set below stay zero, among them the top left corner at 4 and 6, which is
    // why 8 and 10 hold width and height less one.
    QByteArray out(128, '\0');
    out[0] = 0x0A;
    out[1] = 5;
    out[2] = o.rle ? 1 : 0;
    out[3] = char(o.bitsPerPixel);
    put16(out, 8, w - 1);
    put16(out, 10, h - 1);
    put16(out, 12, 96);
    put16(out, 14, 96);
    const QList<QRgb> table = source.colorTable();
    // The header has room for 16 colours, three bytes each from 16 to 63. Larger tables rely on
    // the palette written after the pixels.
    for (int i = 0; i < 16 && i < table.size(); ++i) {
        out[16 + 3 * i] = char(qRed(table[i]));
        out[17 + 3 * i] = char(qGreen(table[i]));
        out[18 + 3 * i] = char(qBlue(table[i]));
    }
    out[65] = char(o.planes);
    put16(out, 66, bytesPerLine);
    put16(out, 68, 1);

    QByteArray raw;
    for (int y = 0; y < h; ++y) {
        for (int p = 0; p < o.planes; ++p) {
            QByteArray plane(bytesPerLine, '\0');
            for (int x = 0; x < w; ++x) {
                // Three layouts: 8 bits with three or more planes store a channel in each plane,
                // several planes otherwise store one bit of the index each, and a single plane
                // packs whole indexes.
                if (o.bitsPerPixel == 8 && o.planes >= 3) {
                    const QRgb c = source.pixel(x, y);
                    const int v[4] = {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
                    plane[x] = char(v[p]);
                } else if (o.planes > 1) {
                    // Plane p holds bit p of the index, leftmost pixel in the top bit. Index 5
                    // (0101) sets its pixel in planes 0 and 2 only; pixel 10 is in byte 1 under
                    // the mask 0x80 >> 2 = 0x20.
                    const int index = source.pixelIndex(x, y);
                    if ((index >> p) & 1)
                        plane[x / 8] = char(plane.at(x / 8) | (0x80 >> (x % 8)));
                } else {
                    const int index = source.pixelIndex(x, y);
                    const int perByte = 8 / o.bitsPerPixel;
                    // Pixels fill a byte from the high bits down: at 2 bits, x = 5 goes to byte 5
                    // / 4 = 1 with a shift of 8 - 2 * (1 + 1) = 4. An index too large for the
                    // depth would spill into its neighbour's bits.
                    const int shift = 8 - o.bitsPerPixel * (x % perByte + 1);
                    plane[x / perByte] = char(plane.at(x / perByte) | (index << shift));
                }
            }
            raw += plane;
        }
    }
    if (!o.rle) {
        out += raw;
    } else {
        const qsizetype line = qsizetype(bytesPerLine) * o.planes;
        qsizetype i = 0;
        while (i < raw.size()) {
            // Rounds up to the start of the next line: with line = 38 and i = 40 the run must stop
            // at 76. line covers all planes, so a run may still pass from one plane into the next.
            const qsizetype stop = o.runsCrossLines ? raw.size() : (i / line + 1) * line;
            qsizetype n = 1;
            // The count has six bits, so a run ends at 63: a hundred equal bytes become runs of 63
            // and 37.
            while (i + n < stop && n < 63 && raw.at(i + n) == raw.at(i))
                ++n;
            const uchar v = uchar(raw.at(i));
            // A byte with both top bits set would be read as a count, so even a single 0xC5 has to
            // go out as the pair C1 C5. Other single bytes are written as they are.
            if (n > 1 || (v & 0xC0) == 0xC0) {
                out += char(0xC0 | n);
                out += char(v);
            } else {
                out += char(v);
            }
            i += n;
        }
    }
    if (o.bitsPerPixel == 8 && o.planes == 1) {
        // One marker byte and 256 colours of three bytes end the file. Missing colours are written
        // as black, because the length of this part is fixed.
        out += char(0x0C);
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
            out += char(qRed(c));
            out += char(qGreen(c));
            out += char(qBlue(c));
        }
    }
    return out;
}

/// A picture with stripes of every palette entry, so a wrong bit order or plane shows.
QImage indexedSource(int colours, int w = 37, int h = 11)
{
    QImage image(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    // The multipliers are odd, so i * 67 and the others take a different value modulo 256 for each
    // i below 256. No two entries are equal, and one wrong index changes the colour.
    for (int i = 0; i < colours; ++i)
        table << qRgb((i * 67) % 256, (i * 131 + 40) % 256, (i * 29 + 90) % 256);
    image.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, uint((x / 3 + y) % colours));
    return image;
}

// Red rises and blue falls across the width while green rises down the lines, so swapped channels
// or lines show. Values stay within a byte: x ends at 28, which gives red 224 and alpha 55 + 168 =
// 223, and y ends at 8, which gives green 200.
QImage rgbSource(bool alpha)
{
    QImage image(29, 9, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 8, y * 25, 255 - x * 8, alpha ? 55 + x * 6 : 255));
    return image;
}

// The checksum PNG asks for, worked out bit by bit without a table. 0u - (crc & 1u) is all ones
// when the low bit is set and zero otherwise, so it switches the polynomial on and off without a
// branch.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        // The cast keeps a negative char from spreading its sign over the upper bits of crc.
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length counts the body alone, while the checksum covers type and body. type must have four
// characters; the 13 bytes of IHDR make a chunk of 4 + 4 + 13 + 4 = 25 bytes.
QByteArray pngChunk(const char *type, const QByteArray &body)
{
    QByteArray c(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), c.data());
    const QByteArray typed = QByteArray(type) + body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(typed), crc.data());
    return c + typed + crc;
}

// Lengths and checksums are right, so a reader gets as far as the size. 20000 x 10000 at three
// bytes a pixel would need 600 million bytes, and only a handful follow.
QByteArray hugePng()
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(20000, ihdr.data());
    qToBigEndian<quint32>(10000, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 2; // RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) +
           pngChunk("IDAT", QByteArray::fromHex("789c030000000001")) + pngChunk("IEND", {});
}

// 54 bytes of headers and 64 zero bytes where 600 million bytes of pixels should be.
QByteArray hugeBmp()
{
    QByteArray b(54 + 64, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, quint32(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, 20000);
    put32(b, 22, 10000);
    put16(b, 26, 1);
    put16(b, 28, 24);
    return b;
}

// The size is written twice, for the screen and for the frame, so that both claim 20000 x 10000.
QByteArray hugeGif()
{
    QByteArray b("GIF89a");
    QByteArray screen(7, '\0');
    put16(screen, 0, 20000);
    put16(screen, 2, 10000);
    b += screen;
    QByteArray descriptor(10, '\0');
    descriptor[0] = 0x2C;
    put16(descriptor, 5, 20000);
    put16(descriptor, 7, 10000);
    b += descriptor;
    b += QByteArray::fromHex("0802ff0100003b");
    return b;
}

QByteArray hugeJpeg()
{
    // A real small JPEG gives valid tables; only the size in its frame header is changed
    // afterwards.
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::green);
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPEG");
    // Rewrite the frame header's height and width.
    const qsizetype sof = b.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        qFatal("no SOF0 marker");
    // Behind the marker come two bytes of length and one of precision, so the height starts at 5
    // and the width at 7, both high byte first.
    qToBigEndian<quint16>(10000, b.data() + sof + 5);
    qToBigEndian<quint16>(20000, b.data() + sof + 7);
    return b; // the scan then ends long before the picture does
}

QByteArray hugePcx()
{
    QByteArray b(128 + 64, '\0');
    b[0] = 0x0A;
    b[1] = 5;
    b[2] = 1;
    b[3] = 8;
    put16(b, 8, 19999);
    put16(b, 10, 9999);
    b[65] = 3;
    put16(b, 66, 20000);
    return b;
}

// Starts from a working metafile and changes the placeable header alone, so the records behind it
// stay as they were.
QByteArray hugeWmf()
{
    QFile f(fixture(QStringLiteral("red-blue.wmf")));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no WMF fixture");
    QByteArray b = f.readAll();
    // Placeable bounds of 32767 x 32767 units at one unit an inch: a picture miles wide.
    put16(b, 10, 32767);
    put16(b, 12, 32767);
    put16(b, 14, 1);
    // The header's checksum is the XOR of its first ten words. It has to be made anew after the
    // changes above, otherwise the file could be refused for its sum and not for its size.
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= qFromLittleEndian<quint16>(b.constData() + 2 * i);
    put16(b, 20, sum);
    return b;
}

} // namespace

// Keeps no fields: a test that writes files makes its own QTemporaryDir, so the tests can run
// singly and in any order.
class TestPictureLoader : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void pcxDepths_data();
    void pcxDepths();
    void unreadable_data();
    void unreadable();
    void hugeHeaders_data();
    void hugeHeaders();
    void scaledRead_data();
    void scaledRead();
    void orientation();
    void pcxFuzz();
    void wmfText();
    void wmfMutations();
    void wmfHeaderSizesAreChecked();
    void placeholder();
    void boxCap_data();
    void boxCap();
    void boxPicture();
    void boxRefresh();
};

void TestPictureLoader::formats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("GIF") << "red-blue.gif" << 0;
    // JPEG loses colour to compression and gets a tolerance; the other rows must come back exact.
    QTest::newRow("JPEG") << "red-blue.jpg" << 40;
    QTest::newRow("BMP") << "red-blue.bmp" << 0;
    QTest::newRow("ICO") << "red-blue.ico" << 0;
    QTest::newRow("PNG") << "red-blue.png" << 0;
    QTest::newRow("PCX 8-bit") << "red-blue-8bit.pcx" << 0;
    QTest::newRow("PCX 24-bit") << "red-blue-24bit.pcx" << 0;
    QTest::newRow("WMF") << "red-blue.wmf" << 0;
}

void TestPictureLoader::formats()
{
    QFETCH(QString, file);
    QFETCH(int, tolerance);
    const QString path = fixture(file);
    // Looked at first so that a missing fixture is reported by its path and not as a picture that
    // failed to load.
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    const QImage image = loadPicture(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(40, 30));
    QCOMPARE(naturalSize(path), QSize(40, 30));
    // Left half red, right half blue: checks orientation and channel order.
    for (const QPoint p : {QPoint(4, 4), QPoint(15, 25), QPoint(10, 15)})
        QVERIFY2(near(image.pixel(p), qRgb(255, 0, 0), tolerance),
                 qPrintable(QString::number(image.pixel(p), 16)));
    // x = 15 and x = 25 stay about five pixels off the edge at 20, where JPEG mixes the two
    // colours.
    for (const QPoint p : {QPoint(35, 4), QPoint(25, 25), QPoint(30, 15)})
        QVERIFY2(near(image.pixel(p), qRgb(0, 0, 255), tolerance),
                 qPrintable(QString::number(image.pixel(p), 16)));
}

void TestPictureLoader::pcxDepths_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("planes");
    QTest::addColumn<bool>("rle");
    QTest::addColumn<bool>("crossLines");
    QTest::newRow("1-bit") << indexedSource(2) << 1 << 1 << true << false;
    QTest::newRow("2-bit") << indexedSource(4) << 2 << 1 << true << false;
    QTest::newRow("4-bit") << indexedSource(16) << 4 << 1 << true << false;
    // The same source as the 4-bit row, spread over planes: both layouts must give the same
    // picture.
    QTest::newRow("16 colours in 4 planes") << indexedSource(16) << 1 << 4 << true << false;
    QTest::newRow("8 colours in 3 planes") << indexedSource(8) << 1 << 3 << true << false;
    QTest::newRow("8-bit") << indexedSource(256, 300, 7) << 8 << 1 << true << false;
    QTest::newRow("8-bit, runs across lines") << indexedSource(3, 64, 9) << 8 << 1 << true << true;
    QTest::newRow("8-bit, not compressed") << indexedSource(200) << 8 << 1 << false << false;
    // Red climbs to 224 here, so single bytes of 0xC0 and more occur and their escape in the run
    // coding is covered.
    QTest::newRow("24-bit") << rgbSource(false) << 8 << 3 << true << false;
    QTest::newRow("32-bit") << rgbSource(true) << 8 << 4 << true << false;
}

void TestPictureLoader::pcxDepths()
{
    QFETCH(QImage, source);
    QFETCH(int, bitsPerPixel);
    QFETCH(int, planes);
    QFETCH(bool, rle);
    QFETCH(bool, crossLines);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("p.pcx"),
                                   encodePcx(source, {bitsPerPixel, planes, rle, crossLines}));
    const QImage image = loadPicture(path);
    // An unread picture is 0 x 0 and fails here, before pixels are asked of it.
    QCOMPARE(image.size(), source.size());
    // Compares colours and not the images, because images of different formats are unequal even
    // when they look the same. The first pixel that differs is named in hex.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (image.pixel(x, y) != source.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixel(x, y), 8, 16)
                                     .arg(source.pixel(x, y), 8, 16)));
}

void TestPictureLoader::unreadable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // For names starting with missing, folder or pipe the bytes are not used: the prefix decides
    // what unreadable() puts there.
    QTest::newRow("missing") << "missing.gif" << QByteArray();
    QTest::newRow("directory") << "folder.gif" << QByteArray();
#ifdef Q_OS_UNIX
    QTest::newRow("named pipe") << "pipe.gif" << QByteArray();
#endif
    QTest::newRow("0-byte") << "empty.jpg" << QByteArray("");
    QTest::newRow("garbage") << "garbage.gif" << QByteArray("this is not a picture at all\n");
    QTest::newRow("PNG signature only") << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n", 8);
    QTest::newRow("PCX header only")
        << "head.pcx" << hugePcx().left(128).replace(8, 4, QByteArray("\x63\x00\x63\x00", 4));
    // 40 bytes are the 22 of the placeable header and the 18 of the metafile header, with no
    // record behind them.
    QTest::newRow("WMF header only") << "head.wmf" << hugeWmf().left(40);
    // A header asking for a record or an object table far larger than the file.
    QTest::newRow("WMF largest record past the file")
        << "record.wmf" << hugeWmf().replace(22 + 12, 4, QByteArray("\xff\xff\xff\x7f", 4));
    QTest::newRow("WMF objects past the file")
        << "objects.wmf" << hugeWmf().replace(22 + 10, 2, QByteArray("\xff\xff", 2));
    // No branch in unreadable() takes an empty name, so the path itself stays empty.
    QTest::newRow("blank name") << "" << QByteArray();
}

void TestPictureLoader::unreadable()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QString path;
    if (name.startsWith(QLatin1String("folder"))) {
        QVERIFY(QDir(dir.path()).mkdir(name));
        path = dir.filePath(name);
    } else if (name.startsWith(QLatin1String("pipe"))) {
#ifdef Q_OS_UNIX
        // Opening a pipe with no writer would block for ever.
        path = dir.filePath(name);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else if (name.startsWith(QLatin1String("missing"))) {
        path = dir.filePath(name);
    } else if (!name.isEmpty()) {
        path = writeFile(dir, name, bytes);
    }
    QVERIFY(loadPicture(path).isNull());
    QVERIFY(loadPicture(path, QSize(90, 120)).isNull());
    // The box falls back to the placeholder and no error reaches the user.
    QCOMPARE(picturebox::pictureFor(path, QSize(90, 120)), noImagePicture());
}

void TestPictureLoader::hugeHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << hugePng() << "huge.png";
    QTest::newRow("BMP") << hugeBmp() << "huge.bmp";
    QTest::newRow("GIF") << hugeGif() << "huge.gif";
    QTest::newRow("JPEG") << hugeJpeg() << "huge.jpg";
    QTest::newRow("PCX") << hugePcx() << "huge.pcx";
    QTest::newRow("WMF") << hugeWmf() << "huge.wmf";
}

void TestPictureLoader::hugeHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = writeFile(dir, name, bytes);
    // Refused or read within the bounds; either way nothing near 200 megapixels is held.
    const QImage full = loadPicture(path);
    // The cast comes before the multiplication: 50000 x 50000 is already more than an int can
    // hold.
    QVERIFY(full.isNull() || qint64(full.width()) * full.height() <= kMaxPicturePixels);
    const QImage boxed = loadPicture(path, QSize(90, 120));
    QVERIFY(boxed.isNull() || (boxed.width() <= 90 && boxed.height() <= 120));
    const QImage shown = picturebox::pictureFor(path, QSize(90, 120));
    QVERIFY(shown.width() <= 90 && shown.height() <= 120);
}

void TestPictureLoader::scaledRead_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<QSize>("expected");
    // The tighter side decides: 60 / 400 = 0.15 against 80 / 300 = 0.27, so 400 x 300 becomes 60 x
    // 45.
    QTest::newRow("JPEG shrunk") << "JPEG" << QSize(400, 300) << QSize(60, 80) << QSize(60, 45);
    QTest::newRow("PNG shrunk") << "PNG" << QSize(300, 400) << QSize(60, 80) << QSize(60, 80);
    // 80 / 500 = 0.16, and 50 * 0.16 = 8.
    QTest::newRow("BMP tall") << "BMP" << QSize(50, 500) << QSize(60, 80) << QSize(8, 80);
    // Fits the bound in both directions and must not be enlarged to it.
    QTest::newRow("small kept") << "PNG" << QSize(40, 30) << QSize(60, 80) << QSize(40, 30);
    // A default QSize is -1 x -1, not a valid size, and here means no bound.
    QTest::newRow("no bound") << "PNG" << QSize(400, 300) << QSize() << QSize(400, 300);
}

void TestPictureLoader::scaledRead()
{
    QFETCH(QString, format);
    QFETCH(QSize, natural);
    QFETCH(QSize, maxSize);
    QFETCH(QSize, expected);
    QTemporaryDir dir;
    QImage source(natural, QImage::Format_RGB32);
    // One colour all over, so scaling cannot change it and the tolerance is left to JPEG.
    source.fill(QColor(10, 200, 30));
    const QString path = dir.filePath(QStringLiteral("p.") + format.toLower());
    QVERIFY(source.save(path, format.toLatin1().constData()));
    const QImage image = loadPicture(path, maxSize);
    QCOMPARE(image.size(), expected);
    QVERIFY(near(image.pixel(expected.width() / 2, expected.height() / 2), qRgb(10, 200, 30), 12));
}

void TestPictureLoader::orientation()
{
    // A photograph stored on its side with the orientation tag shows upright.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("side.jpg"));
    // Black fills the left 20 of 80 columns. A quarter turn clockwise makes the picture 40 x 80
    // with black in the top 20 lines, which is what the two pixels below look at.
    QImage stored(80, 40, QImage::Format_RGB32);
    stored.fill(Qt::white);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x)
            stored.setPixel(x, y, qRgb(0, 0, 0));
    QImageWriter writer(path);
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(stored));
    QCOMPARE(naturalSize(path), QSize(40, 80));
    const QImage image = loadPicture(path);
    QCOMPARE(image.size(), QSize(40, 80));
    // Turned clockwise, the black left end of the stored picture is now at the top.
    QVERIFY(near(image.pixel(20, 5), qRgb(0, 0, 0), 40));
    QVERIFY(near(image.pixel(20, 75), qRgb(255, 255, 255), 40));
    // The bound applies to the turned picture: 40 x 80 fits, though the stored 80 x 40 would be
    // too wide.
    QCOMPARE(loadPicture(path, QSize(60, 80)).size(), QSize(40, 80));
    // 20 / 40 = 0.5 is the tighter side and halves both.
    QCOMPARE(loadPicture(path, QSize(20, 80)).size(), QSize(20, 40));
}

void TestPictureLoader::pcxFuzz()
{
    QRandomGenerator random(20261220);
    QList<QByteArray> seeds;
    // One seed for each layout the encoder knows. The fixed seed of the generator makes a failing
    // round come back on the next run.
    seeds << encodePcx(indexedSource(2), {1, 1, true, false})
          << encodePcx(indexedSource(16), {4, 1, true, false})
          << encodePcx(indexedSource(16), {1, 4, true, false})
          << encodePcx(indexedSource(256, 50, 20), {8, 1, true, false})
          << encodePcx(rgbSource(false), {8, 3, true, true});
    // 1048576 pixels. The 16-bit corners of a damaged header can claim far more than that.
    constexpr qint64 budget = 1 << 20;
    for (int round = 0; round < 4000; ++round) {
        // A shared copy that detaches at its first change, so the seeds stay whole for later
        // rounds.
        QByteArray data = seeds.at(round % seeds.size());
        switch (random.bounded(4)) {
        case 0: // flip bytes anywhere
            for (int k = random.bounded(1, 16); k > 0; --k)
                data[random.bounded(int(data.size()))] = char(random.bounded(256));
            break;
        case 1: // flip header bytes only
            for (int k = random.bounded(1, 6); k > 0; --k)
                data[random.bounded(128)] = char(random.bounded(256));
            break;
        case 2: // cut short
            // Leaves 0 to size - 1 bytes, so the cut can also fall inside the header.
            data.truncate(random.bounded(int(data.size())));
            break;
        default: // a plausible header over noise
            // At least 128 bytes, so that the header fields set below exist.
            data = QByteArray(random.bounded(128, 3000), '\0');
            for (char &c : data)
                c = char(random.bounded(256));
            data[0] = 0x0A;
            data[1] = 5;
            data[2] = 1;
            data[3] = char(QList<int>{1, 2, 4, 8}.at(random.bounded(4)));
            data[65] = char(random.bounded(1, 5));
            break;
        }
        const QImage image = pcx::decode(data, budget);
        if (!image.isNull()) {
            QVERIFY(qint64(image.width()) * image.height() <= budget);
            // Both functions must read the same size out of the same damaged header.
            QCOMPARE(image.size(), pcx::size(data));
            // Every pixel must be readable: indexes stay inside the colour table.
            const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(rgb.size(), image.size());
        }
    }
}

void TestPictureLoader::wmfText()
{
    // Text needs the renderer's fonts: a metafile with a word must still show, word and all.
    const QImage image = loadPicture(fixture(QStringLiteral("red-blue-text.wmf")));
    QCOMPARE(image.size(), QSize(40, 30));
    int white = 0;
    // Counts pure white in the lower left part, which is red in the fixture without the word. More
    // than ten such pixels mean that letters were drawn.
    for (int y = 14; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    QVERIFY2(white > 10, qPrintable(QString::number(white)));
    QCOMPARE(image.pixel(30, 15), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(10, 5), qRgb(255, 0, 0));
}

void TestPictureLoader::wmfMutations()
{
    QFile f(fixture(QStringLiteral("red-blue.wmf")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray seed = f.readAll();
    QRandomGenerator random(4096);
    for (int round = 0; round < 300; ++round) {
        QByteArray data = seed;
        // Every third round cuts the file; the others change 1 to 5 bytes from offset 40 on,
        // behind the 22 and 18 bytes of headers.
        if (round % 3 == 0) {
            data.truncate(random.bounded(int(data.size())));
        } else {
            // Leave the headers alone so that the records are what gets exercised.
            for (int k = random.bounded(1, 6); k > 0; --k)
                data[random.bounded(40, int(data.size()))] = char(random.bounded(256));
        }
        const QImage image = wmf::render(data, QSize(200, 200), 1 << 20);
        QVERIFY(image.isNull() || (image.width() <= 200 && image.height() <= 200));
    }
}

// The header's record and object sizes decide what the library allocates: they must fit in
// the file before it gets the file.
void TestPictureLoader::wmfHeaderSizesAreChecked()
{
    const QByteArray whole = hugeWmf();
    // The unchanged file has to pass, otherwise the two refusals below would prove nothing. Each
    // replace works on a fresh copy, so they do not depend on each other.
    QVERIFY(wmf::looksLikeWmf(whole));
    QVERIFY(!wmf::looksLikeWmf(QByteArray(whole).replace(22 + 12, 4, "\xff\xff\xff\x7f")));
    QVERIFY(!wmf::looksLikeWmf(QByteArray(whole).replace(22 + 10, 2, "\xff\xff")));
}

void TestPictureLoader::placeholder()
{
    const QImage image = noImagePicture();
    QCOMPARE(image.size(), QSize(60, 80));
    int red = 0, other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // White has to be skipped first: with red at 255 and green equal to blue it would
            // count as red below.
            if (c == qRgb(255, 255, 255))
                continue;
            // Antialiased text blends red into white: green and blue fall together.
            if (qRed(c) == 255 && qGreen(c) == qBlue(c))
                ++red;
            else
                ++other;
        }
    }
    // Coloured fringes, as subpixel smoothing of text leaves them, would be counted here.
    QCOMPARE(other, 0);
    QVERIFY2(red > 40, qPrintable(QString::number(red)));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(59, 79), qRgb(255, 255, 255));
}

void TestPictureLoader::boxCap_data()
{
    QTest::addColumn<QSize>("readBack");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("as given") << QSize(60, 80) << QSize(60, 80);
    QTest::newRow("at the cap") << QSize(80, 100) << QSize(80, 100);
    // Width and height are capped each on its own, at 80 and 100, without keeping the aspect: 4000
    // x 3000 becomes 80 x 100.
    QTest::newRow("too wide") << QSize(81, 80) << QSize(80, 80);
    QTest::newRow("too high") << QSize(60, 250) << QSize(60, 100);
    QTest::newRow("both") << QSize(4000, 3000) << QSize(80, 100);
}

void TestPictureLoader::boxCap()
{
    QFETCH(QSize, readBack);
    QFETCH(QSize, expected);
    QCOMPARE(picturebox::cappedUnits(readBack), expected);
}

void TestPictureLoader::boxPicture()
{
    const QSize box(90, 120);
    QCOMPARE(picturebox::pictureFor(QString(), box), noImagePicture());
    // A name of blanks counts as no name.
    QCOMPARE(picturebox::pictureFor(QStringLiteral("   "), box), noImagePicture());
    // Smaller pictures keep their size; larger ones shrink keeping their aspect.
    QCOMPARE(picturebox::pictureFor(fixture(QStringLiteral("red-blue.gif")), box).size(),
             QSize(40, 30));
    QTemporaryDir dir;
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QVERIFY(wide.save(path));
    // 90 / 400 = 0.225 gives a height of 22.5, and the fraction is dropped.
    QCOMPARE(picturebox::pictureFor(path, box).size(), QSize(90, 22));
    // The placeholder itself shrinks in a box smaller than 60 x 80.
    QCOMPARE(picturebox::pictureFor(QString(), QSize(30, 80)).size(), QSize(30, 40));
}

void TestPictureLoader::boxRefresh()
{
    QLabel box;
    const DialogUnits du(windowFont());
    // The returned size is in dialog units, while the label's own size is in pixels and depends on
    // the font; hence du.x(60) and du.y(80) below.
    QCOMPARE(picturebox::refresh(box, QString(), du), QSize(60, 80));
    QCOMPARE(box.size(), QSize(du.x(60), du.y(80)));
    // Both sides go to one format first, since a pixmap may hand back another one than pictureFor
    // made and images of different formats are unequal.
    QCOMPARE(box.pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             picturebox::pictureFor(QString(), box.size()).convertToFormat(QImage::Format_RGB32));

    // The same label again: the box keeps its size, while the 40 x 30 picture in it is not
    // stretched.
    QCOMPARE(picturebox::refresh(box, fixture(QStringLiteral("red-blue.bmp")), du), QSize(60, 80));
    QCOMPARE(box.size(), QSize(du.x(60), du.y(80)));
    QCOMPARE(box.pixmap().size(), QSize(40, 30));
    QVERIFY(box.alignment() & Qt::AlignHCenter);
    QVERIFY(box.alignment() & Qt::AlignVCenter);
}

// Makes the application object that QLabel and QPixmap need. The .moc below is included because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
