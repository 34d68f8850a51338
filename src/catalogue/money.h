#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace catalogue {

/// Money is held as a signed count of cents with at most 15 digits (two of them decimals).
constexpr qint64 MaxCents = 999'999'999'999'999;

/// True when cents fits the 15 digits of a money column.
constexpr bool fitsMoney(qint64 cents)
{
    return cents >= -MaxCents && cents <= MaxCents;
}

/// Plain text of an amount: optional minus, whole part without separators, point, two
/// decimals ("-1234.50", "0.00"). The exchange file's form.
QString moneyToText(qint64 cents);
/// Reads plain text as moneyToText() writes it (a point and up to two decimals optional,
/// blanks around allowed). nullopt for anything else or more than 15 digits.
std::optional<qint64> moneyFromText(QStringView text);

} // namespace catalogue
