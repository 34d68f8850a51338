#include "reports/customrange.h"

#include "catalogue/money.h"

namespace reports::custom {

using catalogue::AssetRecord;

QString rangeText(const AssetRecord &record, const SortColumn &column)
{
    if (column.column->kind == catalogue::ColumnKind::Money)
        return catalogue::moneyToText(record.*column.column->money);
    return record.*column.column->text;
}

// Bounds compared by character code would drop names that start with an accented letter,
// another script, a blank or a bracket: a bound the user left blank is no bound.
CustomRange::CustomRange(const QString &low, const QString &high)
    : m_low(catalogue::isBlank(low) ? QString() : low.toUpper()),
      m_high(catalogue::isBlank(high) ? QString() : high.toUpper())
{
}

bool CustomRange::contains(const QString &value) const
{
    if (isOpen())
        return true;
    const QString upper = value.toUpper();
    return (m_low.isEmpty() || compareBlankPadded(upper, m_low) >= 0) &&
           (m_high.isEmpty() || compareBlankPadded(upper, m_high) <= 0);
}

CustomView customView(const std::optional<SortColumn> &column, const QString &rangeLow,
                      const QString &rangeHigh)
{
    if (!column)
        return {std::nullopt, [](const AssetRecord &r) { return r.deleted == 0; }};
    const CustomRange range(rangeLow, rangeHigh);
    if (range.isOpen())
        return {column->key, [](const AssetRecord &r) { return r.deleted == 0; }};
    return {column->key, [range, c = *column](const AssetRecord &r) {
                return r.deleted == 0 && range.contains(rangeText(r, c));
            }};
}

} // namespace reports::custom
