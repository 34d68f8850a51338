#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace platform::barcode {

enum class Symbology { QrCode, Code128 };

/// An encoded symbol without quiet zones, in modules: the dark rectangles of a QR Code, or
/// the bars of a Code 128 (each as tall as the symbol, height 1).
struct Symbol {
    int width = 0;  ///< modules across
    int height = 0; ///< modules down; 1 for a bar code
    QList<QRectF> dark;
    bool isNull() const { return width == 0; }
};

/// Encodes value. A QR Code holds it as UTF-8 under ECI 26; a Code 128 only ASCII 32 to 126.
/// A null symbol when the value is empty or cannot be encoded.
Symbol encode(Symbology symbology, const QString &value);

/// True when value is non-empty and holds only what a Code 128 on a label may: ASCII 32-126.
bool fitsCode128(const QString &value);

/// Fills the dark modules of symbol into target (the symbol without its quiet zones) as one
/// vector path.
void paint(QPainter &painter, const Symbol &symbol, const QRectF &target,
           const QColor &colour = Qt::black);

} // namespace platform::barcode
