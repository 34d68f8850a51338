/*
 * Turns cents into plain decimal text and back, in integers throughout so that no cent is lost to
 * rounding. The reader refuses rather than repairs: a thousands separator, a currency sign or a
 * third decimal makes the whole text fail.
 */
#include "catalogue/money.h"

namespace catalogue {

QString moneyToText(qint64 cents)
{
    // Unsigned so that the most negative value still prints.
    const bool negative = cents < 0;
    const quint64 magnitude = negative ? 0 - quint64(cents) : quint64(cents);
    QString text = QString::number(magnitude / 100) + QLatin1Char('.') +
                   QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

std::optional<qint64> moneyFromText(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    qint64 whole = 0;
    int digits = 0;
    qsizetype i = 0;
    // The test below 128 keeps to ASCII digits, since isDigit() also accepts those of other
    // scripts and the value comes from subtracting '0'.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        whole = whole * 10 + (text[i].unicode() - '0');
        // Leading zeros don't count. Thirteen whole digits leave room for the two decimals, and
        // stopping at the fourteenth keeps whole from overflowing.
        if (whole != 0 || digits != 0)
            ++digits;
        if (digits > 13)
            return std::nullopt;
    }
    const bool hadWhole = i > 0;
    qint64 fraction = 0;
    int places = 0;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
            if (++places > 2)
                return std::nullopt;
            fraction = fraction * 10 + (text[i].unicode() - '0');
        }
        // "12." and ".5" pass, a lone point doesn't.
        if (!hadWhole && places == 0)
            return std::nullopt;
    } else if (!hadWhole) {
        return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // One decimal means tenths: "1.5" is 1 * 100 + 50 = 150 cents.
    if (places == 1)
        fraction *= 10;
    const qint64 cents = whole * 100 + fraction;
    return negative ? -cents : cents;
}

} // namespace catalogue
