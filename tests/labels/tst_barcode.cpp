/*
 * Encodes values as QR Code and Code 128 symbols, paints them into an image and has zbarimg read
 * them back, so the encoder and the painter are checked together by an outside decoder. Data
 * tables feed one value at a time to the round trip, and others to the refusals, where encode must
 * answer a null symbol. The round trip checks a symbol's size and rectangles before drawing it, so
 * a wrong shape shows up before a failed reading does. It needs zbarimg to be installed.
 */
#include "labels/codereader.h"
#include "platform/barcode/barcode.h"

#include <QPainter>
#include <QtTest>

using platform::barcode::Symbol;
using platform::barcode::Symbology;

namespace {

// The symbol drawn as a printer would: 4 pixels a module, with its quiet zone.
QImage drawn(const Symbol &symbol, Symbology symbology)
{
    // The quiet zone is counted in modules: 4 on each side of a QR Code, 10 for a Code 128. A QR
    // Code of 21 modules gives an image of (21 + 8) * 4 = 116 pixels a side.
    const int px = 4, quiet = symbology == Symbology::QrCode ? 4 : 10;
    // A Code 128 symbol is a single module high, which would be 4 pixels, so its bars are
    // stretched to 60.
    const int height = symbology == Symbology::QrCode ? symbol.height * px : 60;
    QImage image((symbol.width + 2 * quiet) * px, height + 2 * quiet * px, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::barcode::paint(painter, symbol,
                             QRectF(quiet * px, quiet * px, symbol.width * px, height));
    return image;
}

} // namespace

class TestBarcode : public QObject {
    Q_OBJECT

private slots:
    void readsBack_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("value");
        const int qr = int(Symbology::QrCode), c128 = int(Symbology::Code128);
        QTest::newRow("qr serial") << qr << QStringLiteral("SN-0042-XY");
        QTest::newRow("qr spaces") << qr << QStringLiteral("Rack 4, shelf 2  (top)");
        QTest::newRow("qr accents") << qr << QStringLiteral("Café é Ærø Straße");
        // 16 characters five times over, 80 in all.
        QTest::newRow("qr long") << qr << QStringLiteral("0123456789abcdef").repeated(5);
        QTest::newRow("128 serial") << c128 << QStringLiteral("SN-0042-XY");
        QTest::newRow("128 spaces") << c128 << QStringLiteral("Rack 4 shelf 2");
        QTest::newRow("128 digits") << c128 << QStringLiteral("00123456789012");
        QTest::newRow("128 punctuation") << c128 << QStringLiteral("~a{b}|c`d");
    }

    void readsBack()
    {
        QFETCH(int, symbology);
        QFETCH(QString, value);
        const auto kind = Symbology(symbology);
        const Symbol symbol = platform::barcode::encode(kind, value);
        QVERIFY(!symbol.isNull());
        QVERIFY(!symbol.dark.isEmpty());
        if (kind == Symbology::QrCode) {
            QCOMPARE(symbol.width, symbol.height); // square, 21 modules and up
            QVERIFY(symbol.width >= 21);
        } else {
            QCOMPARE(symbol.height, 1);
            // start, check and stop: 35 modules; every character at most 11 more
            QVERIFY(symbol.width >= 35 + 11);
            // Only an upper bound, because Code 128 can pack two digits into one character. The 10
            // characters of "SN-0042-XY" allow 46 to 145 modules.
            QVERIFY(symbol.width <= 35 + 11 * value.size());
        }
        for (const QRectF &r : symbol.dark) { // module units, inside the symbol
            QVERIFY(r.left() >= -1e-3 && r.right() <= symbol.width + 1e-3);
            QVERIFY(r.top() >= -1e-3 && r.bottom() <= symbol.height + 1e-3);
        }
        const QString prefix =
            kind == Symbology::QrCode ? QStringLiteral("QR-Code:") : QStringLiteral("CODE-128:");
        // Comparing the whole list also fails on a second code in the image, or on the message
        // zbarRead returns when it cannot run.
        QCOMPARE(testsupport::zbarRead(drawn(symbol, kind)), QStringList{prefix + value});
    }

    void nothingThatCannotBeRead_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("value");
        QTest::newRow("qr empty") << int(Symbology::QrCode) << QString();
        // More than the largest QR Code holds in any mode; its limit is 7089 characters, and that
        // for digits alone.
        QTest::newRow("qr too long") << int(Symbology::QrCode) << QString(8000, QLatin1Char('x'));
        QTest::newRow("128 empty") << int(Symbology::Code128) << QString();
        QTest::newRow("128 accent") << int(Symbology::Code128) << QStringLiteral("Café");
        QTest::newRow("128 tab") << int(Symbology::Code128) << QStringLiteral("a\tb");
        QTest::newRow("128 delete") << int(Symbology::Code128) << QStringLiteral("a\x7f");
        QTest::newRow("128 euro") << int(Symbology::Code128) << QStringLiteral("5 €");
    }

    void nothingThatCannotBeRead()
    {
        QFETCH(int, symbology);
        QFETCH(QString, value);
        QVERIFY(platform::barcode::encode(Symbology(symbology), value).isNull());
    }

    void code128TakesPrintableAsciiOnly()
    {
        // Space and tilde are the two ends of printable ASCII, 32 and 126.
        QVERIFY(platform::barcode::fitsCode128(QStringLiteral(" ~")));
        QVERIFY(!platform::barcode::fitsCode128(QString()));
        QVERIFY(!platform::barcode::fitsCode128(QStringLiteral("é")));
        QVERIFY(!platform::barcode::fitsCode128(QStringLiteral("\n")));
    }
};

QTEST_GUILESS_MAIN(TestBarcode)
#include "tst_barcode.moc"
