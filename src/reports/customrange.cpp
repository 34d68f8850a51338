/*
 * Turns the chosen column and the two bounds into a sort key and a record filter, which drops
 * deleted records and tests the column's value as text without regard to letter case.
 */
#include "reports/customrange.h"

#include "catalogue/money.h"

namespace reports::custom {

using catalogue::AssetRecord;

QString defaultLow()
{
    return QStringLiteral("0");
}
QString defaultHigh()
{
    return QStringLiteral("zzzzzzzzzzzz");
}

QString rangeText(const AssetRecord &record, const SortColumn &column)
{
    if (column.column->kind == catalogue::ColumnKind::Money)
        return catalogue::moneyToText(record.*column.column->money);
    return record.*column.column->text;
}

CustomRange::CustomRange(const QString &low, const QString &high)
    : m_low(low.toUpper()), m_high(high.toUpper())
{
}

bool CustomRange::contains(const QString &value) const
{
    // The constructor has already capitalised the bounds, so the default high is compared as
    // twelve capital Z; both ends belong to the range.
    const QString upper = value.toUpper();
    return compareBlankPadded(upper, m_low) >= 0 && compareBlankPadded(upper, m_high) <= 0;
}

CustomView customView(const std::optional<SortColumn> &column, const QString &rangeLow,
                      const QString &rangeHigh)
{
    if (!column)
        return {std::nullopt, [](const AssetRecord &r) { return r.deleted == 0; }};
    const CustomRange range(catalogue::isBlank(rangeLow) ? defaultLow() : rangeLow,
                            catalogue::isBlank(rangeHigh) ? defaultHigh() : rangeHigh);
    // The range and the column are captured by value because the filter is used after this
    // function has returned.
    return {column->key, [range, c = *column](const AssetRecord &r) {
                return r.deleted == 0 && range.contains(rangeText(r, c));
            }};
}

} // namespace reports::custom
