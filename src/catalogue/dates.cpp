/*
 * Converts Qt dates and times to the plain numbers a record stores, and back. A date or time
 * without a valid number becomes 0, and a number out of range becomes an invalid QDate or QTime,
 * so callers test the result.
 */
#include "catalogue/dates.h"

namespace catalogue {

namespace {

// Julian day of 28 December 1800, day 0 of the encoding.
const qint64 kEpoch = QDate(1800, 12, 28).toJulianDay();

} // namespace

qint32 dayNumber(const QDate &date)
{
    if (!date.isValid() || date.year() < 1801 || date.year() > 9999)
        return 0;
    return qint32(date.toJulianDay() - kEpoch);
}

qint32 dayNumber(int year, int month, int day)
{
    // QDate accepts year 0 and negatives; the range check in dayNumber(QDate) covers those.
    return dayNumber(QDate(year, month, day));
}

QDate dateOf(qint32 day)
{
    if (day < FirstDay || day > LastDay)
        return {};
    return QDate::fromJulianDay(kEpoch + day);
}

qint32 today()
{
    return dayNumber(QDate::currentDate());
}

qint32 timeNumber(const QTime &t)
{
    if (!t.isValid())
        return 0;
    // The plus one keeps midnight apart from 0: 00:00:00.000 gives 1, 23:59:59.999 gives 8639999 +
    // 1 = 8640000.
    return t.msecsSinceStartOfDay() / 10 + 1;
}

QTime timeOf(qint32 time)
{
    if (time < Midnight || time > LastTime)
        return {};
    return QTime::fromMSecsSinceStartOfDay((time - 1) * 10);
}

qint32 now()
{
    return timeNumber(QTime::currentTime());
}

qint32 dayFromText(const QString &text)
{
    bool ok = false;
    // Read as 64 bits so that an overlong number fails the range check instead of wrapping in the
    // cast.
    const qlonglong day = text.trimmed().toLongLong(&ok);
    if (!ok || day < FirstDay || day > LastDay)
        return 0;
    return qint32(day);
}

QString dayToText(qint32 day)
{
    return day == 0 ? QString() : QString::number(day);
}

} // namespace catalogue
