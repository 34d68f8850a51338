#pragma once

#include "reports/customchoices.h"

#include <QString>

#include <optional>

namespace reports::custom {

/// The column's value as the range compares it: a text as it is, money as plain decimal text
/// ("1000.00", "-5.00"), a date as its stored day-number digits.
QString rangeText(const catalogue::AssetRecord &record, const SortColumn &column);

/// UPPER(value) >= UPPER(low) AND UPPER(value) <= UPPER(high): capitalised texts compared
/// character by character by code point, trailing blanks ignored. A blank bound leaves its
/// side open.
class CustomRange final {
public:
    CustomRange(const QString &low, const QString &high);
    bool contains(const QString &value) const;
    /// Both bounds blank: every value is inside.
    bool isOpen() const { return m_low.isEmpty() && m_high.isEmpty(); }

private:
    QString m_low;  ///< empty: no lower bound
    QString m_high; ///< empty: no upper bound
};

/// The record view of the custom report: the key of the chosen column (none: storage order,
/// the header passed over) and a filter that always leaves out records not live and, with a
/// column, those outside the range (none with both bounds blank).
struct CustomView {
    std::optional<platform::Key> key;
    platform::RecordFile::View::Filter filter;
};
CustomView customView(const std::optional<SortColumn> &column, const QString &rangeLow,
                      const QString &rangeHigh);

} // namespace reports::custom
