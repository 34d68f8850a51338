/*
 * Converts between UTF-16 text and Windows-1252, one code unit to one byte each way, so both sides
 * have the same length. Both directions share one table for 0x80 to 0x9F; outside that range byte
 * and code point are equal.
 */
#include "platform/text/windows1252.h"

namespace catalogue {

namespace {

// 0x80..0x9F; the unassigned 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for themselves.
constexpr char16_t kHigh[32] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

std::optional<char> byteOf(char16_t c)
{
    // U+0080 to U+009F are left to the table, where only five of them stand: U+0081 gives 0x81,
    // but U+0080 has no byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return std::nullopt;
}

} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return text;
}

std::optional<QByteArray> toWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<char> b = byteOf(text[i].unicode());
        // One such character fails the whole text; one above U+FFFF does too, as it arrives as two
        // surrogates without a byte.
        if (!b)
            return std::nullopt;
        bytes[i] = *b;
    }
    return bytes;
}

} // namespace catalogue
