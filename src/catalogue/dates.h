#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>

namespace catalogue {

/// Day numbers count days since 28 December 1800: 1 January 1801 is day 4, 31 December 2000
/// is day 73052. Day 0 means "no date".
constexpr qint32 FirstDay = 4;      // 1 January 1801
constexpr qint32 LastDay = 2994626; // 31 December 9999

/// The day number of date, or 0 when it is invalid or outside 1801..9999.
qint32 dayNumber(const QDate &date);
/// The day number of year/month/day, or 0 when that is no date within 1801..9999.
qint32 dayNumber(int year, int month, int day);
/// The date of a day number; invalid outside FirstDay..LastDay.
QDate dateOf(qint32 day);
/// Today's day number.
qint32 today();

/// Times count hundredths of a second since midnight plus one: midnight is 1, 23:59:59.99 is
/// 8640000. Time 0 means "no time".
constexpr qint32 Midnight = 1;
constexpr qint32 LastTime = 8640000;

/// The time number of t (hundredths; milliseconds are dropped), or 0 when t is invalid.
qint32 timeNumber(const QTime &t);
/// The time of a time number; invalid outside Midnight..LastTime.
QTime timeOf(qint32 time);
/// The current time number.
qint32 now();

/// The form's date columns hold a day number as decimal text ("73052"); blank means no date.
/// Returns 0 for blank text and for text that is not a valid day number.
qint32 dayFromText(const QString &text);
/// The decimal text of a day number; empty for 0.
QString dayToText(qint32 day);

} // namespace catalogue
