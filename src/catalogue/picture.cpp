/*
 * Reads a picture, a short code for how a value is shown and typed, then formats and parses by it.
 * The constructor settles the kind, width, decimals and flags, and the later methods branch on the
 * kind. Numbers travel as integers scaled by the decimals, so 123450 with two decimals is 1234.50,
 * and dates travel as day numbers. parseText() gives the stored text that formatText() reads back.
 * An unreadable code makes a picture that shows nothing and accepts nothing.
 */
#include "catalogue/picture.h"

#include "catalogue/assetrecord.h"
#include "catalogue/dates.h"

#include <algorithm>

namespace catalogue {

namespace {

// Digits a stored number may hold at most: the 15 of a money column.
constexpr int kStoredDigits = 15;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qint64 power10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Reads leading ASCII digits of text as a positive number, at most maxDigits of them
// (leading zeros not counted). Returns -1 when there are none or too many.
qint64 readDigits(QStringView text, int maxDigits)
{
    if (text.isEmpty())
        return -1;
    qint64 n = 0;
    int digits = 0;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return -1;
        n = n * 10 + (c.unicode() - '0');
        // Counting starts at the first nonzero digit, so n stops growing one digit past the limit
        // and zeros in front cost nothing: "007" with a limit of 1 gives 7.
        if (n != 0 && ++digits > maxDigits)
            return -1;
    }
    return n;
}

QString grouped(quint64 n)
{
    QString digits = QString::number(n);
    // Works from the right: 1234567 gets a comma at 4, then at 1, giving 1,234,567. Stopping at 0
    // avoids one before the first digit.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits;
}

QString plainNumber(qint64 value, int decimals)
{
    const bool negative = value < 0;
    const quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    const quint64 scale = quint64(power10(decimals));
    QString text = QString::number(magnitude / scale);
    if (decimals > 0)
        text += QLatin1Char('.') +
                QStringLiteral("%1").arg(magnitude % scale, decimals, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

// Takes month, day and year in that order, split at any mix of slash, hyphen and point. Blank text
// gives 0, no date, while nullopt means the text can't be read.
std::optional<qint64> parseDate(QStringView typed)
{
    typed = typed.trimmed();
    if (typed.isEmpty())
        return 0;
    QStringView parts[3];
    int n = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= typed.size(); ++i) {
        if (i == typed.size() || typed[i] == u'/' || typed[i] == u'-' || typed[i] == u'.') {
            if (n == 3)
                return std::nullopt;
            parts[n++] = typed.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    if (n != 3 || parts[0].size() > 2 || parts[1].size() > 2)
        return std::nullopt;
    const qint64 month = readDigits(parts[0], 2);
    const qint64 day = readDigits(parts[1], 2);
    qint64 year = readDigits(parts[2], 4);
    if (month < 0 || day < 0 || year < 0)
        return std::nullopt;
    // The written length decides, not the value: "49" becomes 2049 and "50" 1950, but "0024" stays
    // year 24 and fails in dayNumber().
    if (parts[2].size() == 2)
        year += year < 50 ? 2000 : 1900;
    else if (parts[2].size() != 4)
        return std::nullopt;
    const qint32 number = dayNumber(int(year), int(month), int(day));
    if (number == 0)
        return std::nullopt;
    return number;
}

// The number of a typed amount without the parentheses, sign and currency sign around it;
// negative tells whether they made it one.
QStringView withoutSigns(QStringView s, bool &negative)
{
    negative = false;
    if (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    // Sign and currency sign may come in either order, the minus also at the end.
    bool sawSign = negative, sawCurrency = false;
    // A sign is taken once. Parentheses already count as one, so the minus in "(-5)" stays and the
    // digit check refuses it. "-$5", "$-5" and "5-" all come out as 5, negative.
    while (!s.isEmpty()) {
        const QChar c = s.front();
        if ((c == u'-' || c == u'+') && !sawSign) {
            sawSign = true;
            negative = c == u'-';
        } else if (c == u'$' && !sawCurrency) {
            sawCurrency = true;
        } else {
            break;
        }
        s = s.mid(1).trimmed();
    }
    if (!sawSign && s.endsWith(u'-')) {
        negative = true;
        s.chop(1);
        s = s.trimmed();
    }
    return s;
}

// The digits of a whole part; thousands separators may stand anywhere between them.
// nullopt when it holds anything else.
std::optional<QString> wholeDigits(QStringView wholeText)
{
    QString whole;
    for (qsizetype i = 0; i < wholeText.size(); ++i) {
        const QChar c = wholeText[i];
        // Group size isn't checked: "1,2345" reads as 12345, while ",5", "5," and "1,,2" fail.
        if (c == u',' && i > 0 && i + 1 < wholeText.size() && wholeText[i + 1] != u',')
            continue;
        if (!isAsciiDigit(c))
            return std::nullopt;
        whole += c;
    }
    return whole;
}

} // namespace

// After the kind letter, s takes a width, d takes a 2, and n takes an optional $, a width up to
// 99, an optional point with one digit for the decimals, and an optional b. So "n$10.2b" is a
// number of width 10 with 2 decimals and a currency sign, shown empty when zero.
Picture::Picture(QStringView picture)
{
    QStringView p = picture.trimmed();
    if (p.isEmpty())
        return;
    const QChar kind = p.front().toLower();
    p = p.mid(1);
    if (kind == u's') {
        const qint64 width = readDigits(p, 5);
        if (width > 0) {
            m_kind = Kind::Text;
            m_width = int(width);
        }
    } else if (kind == u'd') {
        if (p == u"2") {
            m_kind = Kind::Date;
            m_width = 10;
        }
    } else if (kind == u'n') {
        if (p.startsWith(u'$')) {
            m_currency = true;
            p = p.mid(1);
        }
        if (p.endsWith(u'B') || p.endsWith(u'b')) {
            m_blank = true;
            p.chop(1);
        }
        const qsizetype point = p.indexOf(u'.');
        const qint64 width = readDigits(point < 0 ? p : p.left(point), 2);
        const qint64 decimals = point < 0 ? 0 : readDigits(p.mid(point + 1), 1);
        if (width > 0 && decimals >= 0 && decimals < width) {
            m_kind = Kind::Number;
            m_width = int(width);
            m_decimals = int(decimals);
        }
    }
    // Drops flags set before the rest proved unreadable, as the currency sign in "n$x".
    if (m_kind == Kind::Invalid)
        *this = Picture();
}

// Built through the parsing constructor so that its limits hold: a width below 1 or above 99999
// gives an invalid picture, and in number() one above 99.
Picture Picture::text(int width)
{
    return Picture(QStringLiteral("s%1").arg(width));
}

Picture Picture::number(int width)
{
    return Picture(QStringLiteral("n%1").arg(width));
}

QString Picture::format(qint64 value) const
{
    return formatNumber(value, false);
}

QString Picture::formatGrouped(qint64 value) const
{
    return formatNumber(value, true);
}

QString Picture::formatNumber(qint64 value, bool alwaysGrouped) const
{
    switch (m_kind) {
    case Kind::Invalid:
        return {};
    case Kind::Text:
        return QString::number(value).left(m_width);
    case Kind::Date: {
        // The range is checked on the 64-bit value, before the cast could turn a huge number into
        // a valid day.
        const QDate d = value >= FirstDay && value <= LastDay ? dateOf(qint32(value)) : QDate();
        if (!d.isValid())
            return {};
        return QString::asprintf("%02d/%02d/%04d", d.month(), d.day(), d.year());
    }
    case Kind::Number:
        break;
    }
    if (value == 0 && m_blank)
        return {};
    const bool negative = value < 0;
    const quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    const quint64 scale = quint64(power10(m_decimals));
    QString head;
    if (negative)
        head += QLatin1Char('-');
    if (m_currency)
        head += QLatin1Char('$');
    QString tail;
    if (m_decimals > 0)
        tail = QLatin1Char('.') +
               QStringLiteral("%1").arg(magnitude % scale, m_decimals, 10, QLatin1Char('0'));
    const QString text = head + grouped(magnitude / scale) + tail;
    // Separators give way first: with n9.2 the value 12345678 would be "123,456.78", 10
    // characters, so it becomes "123456.78". Digits are not cut, so a larger number overruns the
    // width.
    if (alwaysGrouped || text.size() <= m_width)
        return text;
    return head + QString::number(magnitude / scale) + tail;
}

int Picture::maxLength() const
{
    switch (m_kind) {
    case Kind::Invalid:
        return 0;
    case Kind::Text:
    case Kind::Date:
        return m_width;
    case Kind::Number:
        break;
    }
    // Same digit limit as parseNumber(), so a number accepted there fits when format() shows it.
    // For n$10.2 that is sign, currency, 15 digits and point, 18 in all. formatGrouped() can be
    // longer, as separators aren't counted.
    const int digits = m_decimals > 0 ? kStoredDigits : qMin(m_width, kStoredDigits);
    const int ungrouped = 1 + (m_currency ? 1 : 0) + digits + (m_decimals > 0 ? 1 : 0);
    return qMax(m_width, ungrouped);
}

QString Picture::formatText(const QString &stored) const
{
    switch (m_kind) {
    case Kind::Invalid:
        return {};
    case Kind::Text:
        return leftChars(stored, m_width);
    case Kind::Date: {
        if (isBlank(stored))
            return {};
        bool ok = false;
        const qlonglong day = stored.trimmed().toLongLong(&ok);
        if (ok && day == 0)
            return {};
        // Text that is no valid day number is shown as it stands, so unexpected content stays
        // visible.
        const QString shown = ok ? format(day) : QString();
        return shown.isEmpty() ? rtrim(stored) : shown;
    }
    case Kind::Number:
        break;
    }
    // Blank text parses as 0, so it shows as a zero, or as nothing when the picture has b.
    const std::optional<qint64> value = parse(stored);
    return value ? format(*value) : rtrim(stored);
}

std::optional<qint64> Picture::parse(QStringView typed) const
{
    switch (m_kind) {
    case Kind::Invalid:
        return std::nullopt;
    case Kind::Date:
        return parseDate(typed);
    case Kind::Text: {
        bool ok = false;
        const qlonglong n = typed.trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    case Kind::Number:
        break;
    }
    return parseNumber(typed);
}

std::optional<qint64> Picture::parseNumber(QStringView typed) const
{
    QStringView s = typed.trimmed();
    if (s.isEmpty())
        return 0;
    bool negative = false;
    s = withoutSigns(s, negative);
    const qsizetype point = s.indexOf(u'.');
    const QStringView wholeText = point < 0 ? s : s.left(point);
    const QStringView fractionText = point < 0 ? QStringView() : s.mid(point + 1);
    if (wholeText.isEmpty() && fractionText.isEmpty())
        return std::nullopt;
    const std::optional<QString> whole = wholeDigits(wholeText);
    if (!whole || !std::all_of(fractionText.begin(), fractionText.end(), isAsciiDigit))
        return std::nullopt;

    const int maxDigits = m_decimals > 0 ? kStoredDigits : qMin(m_width, kStoredDigits);
    // An empty whole part, as in ".5", counts as 0, since readDigits() would refuse it. The
    // decimals take their share of the digits: 2 of 15 leave 13.
    const qint64 wholeValue = whole->isEmpty() ? 0 : readDigits(*whole, maxDigits - m_decimals);
    if (wholeValue < 0)
        return std::nullopt;

    qint64 fraction = 0;
    for (int i = 0; i < m_decimals; ++i)
        fraction = fraction * 10 + (i < fractionText.size() ? fractionText[i].unicode() - '0' : 0);
    qint64 value = wholeValue * power10(m_decimals) + fraction;
    // The first digit past the decimals decides: "1,234.565" with 2 gives 123456 + 1 = 123457.
    if (fractionText.size() > m_decimals && fractionText[m_decimals] >= u'5')
        ++value; // half away from zero: the sign is applied below
    // Tested after rounding, which can add a digit: "999.5" with n3 becomes 1000 and is refused.
    if (value > power10(maxDigits) - 1)
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<QString> Picture::parseText(QStringView typed) const
{
    switch (m_kind) {
    case Kind::Invalid:
        return std::nullopt;
    case Kind::Text:
        return fitText(typed.toString(), m_width);
    case Kind::Date: {
        const std::optional<qint64> day = parse(typed);
        if (!day)
            return std::nullopt;
        return dayToText(qint32(*day));
    }
    case Kind::Number: {
        const std::optional<qint64> value = parse(typed);
        if (!value)
            return std::nullopt;
        // Stored without currency sign or separators and with full decimals: "$1,234.5" with n9.2
        // becomes "1234.50".
        return plainNumber(*value, m_decimals);
    }
    }
    return std::nullopt;
}

} // namespace catalogue
