#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace mainwindow {

/// Entry and display of the form's money (N$14.2B) and date (d2) fields.
namespace fieldentry {

/// "$1,234.50"; blank for zero.
QString formatMoney(qint64 cents);
/// Typed money as cents; blank is 0; nullopt when it is no amount.
std::optional<qint64> parseMoney(const QString &typed);
/// A stored day-number text as mm/dd/yyyy; blank stays blank.
QString formatDate(const QString &stored);
/// Typed mm/dd/yyyy as the stored day-number text; blank gives blank; nullopt when no date.
std::optional<QString> parseDate(const QString &typed);

} // namespace fieldentry
} // namespace mainwindow
