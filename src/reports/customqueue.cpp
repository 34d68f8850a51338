/*
 * Collects the distinct values of one record column as a sorted list and turns typed date bounds
 * into day-number text. buildCustomQueue resolves the key to a column, walks the file, passes live
 * records through queueValue and leaves ordering and repeats to sortAndRemoveRepeats. Dates are
 * listed as year/month/day while the range compares stored digits, so convertDateBounds has to run
 * before such a text serves as a bound.
 */
#include "reports/customqueue.h"

#include "catalogue/dates.h"
#include "platform/recordfile/transaction.h"
#include "reports/customrange.h"

#include <QRegularExpression>

#include <algorithm>

namespace reports::custom {

using catalogue::AssetRecord;

namespace {

constexpr int RepeatWidth = 80;

QString yearMonthDay(qint32 day)
{
    const QDate date = catalogue::dateOf(day);
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

// Only the columns the list of entries reads come back from the lighter walk.
bool inListingColumns(const SortColumn &column)
{
    return column.label == 1 || column.label == 2 || column.label == 3;
}

} // namespace

QString queueValue(const AssetRecord &record, const SortColumn &column)
{
    // The lists show dates as year/month/day; otherwise the value the range compares.
    const QString value = column.date
                              ? yearMonthDay(catalogue::dayFromText(record.*column.column->text))
                              : rangeText(record, column);
    return catalogue::fitText(value, QueueKeyWidth);
}

void sortAndRemoveRepeats(QStringList &values)
{
    // Values that differ only in trailing blanks compare equal; the stable sort keeps them in file
    // order, so the first one met survives.
    std::stable_sort(values.begin(), values.end(), [](const QString &a, const QString &b) {
        return compareBlankPadded(a, b) < 0;
    });
    qsizetype kept = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (kept > 0 &&
            compareBlankPadded(catalogue::leftChars(values[kept - 1], RepeatWidth), values[i]) == 0)
            continue;
        // Compacts in place: kept never passes i, so no unread value is overwritten. "A", "A ",
        // "B" keeps "A", skips "A " and moves "B" to index 1; the resize then leaves two.
        values[kept++] = values[i];
    }
    values.resize(kept);
}

QStringList buildCustomQueue(platform::RecordFile &file, QStringView customKey,
                             const catalogue::FieldLabels &labels)
{
    QStringList values;
    const std::optional<SortColumn> column = queueColumn(customKey, labels);
    if (!file.isOpen())
        file.open();
    // One read of the whole file, as of one moment.
    platform::Transaction reading(file);
    using Columns = platform::RecordFile::Columns;
    if (column && file.setStart(inListingColumns(*column) ? Columns::Listing : Columns::All)) {
        AssetRecord record;
        // The header has to be consumed first or it would be listed as an asset; a file without
        // one gives an empty list.
        if (file.next(record)) { // the header
            while (file.next(record)) {
                if (record.deleted != 0)
                    continue;
                QString value = queueValue(record, *column);
                // Also drops dates that have no valid day, since yearMonthDay returns an empty
                // text for them.
                if (!catalogue::isBlank(value))
                    values.append(std::move(value));
            }
        }
    }
    sortAndRemoveRepeats(values);
    // Only read: a failed end changes nothing that was read.
    (void)reading.commit();
    return values;
}

QString dateBoundToDayText(const QString &bound)
{
    // Day-number digits hold no slashes and fail this pattern, so converting a bound twice does no
    // harm.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,4})\\s*/\\s*(\\d{1,2})\\s*/\\s*(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = form.match(bound);
    if (!m.hasMatch())
        return bound;
    const qint32 day =
        catalogue::dayNumber(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Day 0 stands for no date: "2000/13/40" fits the pattern but stays as typed.
    return day == 0 ? bound : catalogue::dayToText(day);
}

void convertDateBounds(CustomOptions &state, const catalogue::FieldLabels &labels)
{
    // Only labels 10 and 16 name date columns; under other keys a text with slashes is an ordinary
    // value and must stay.
    const QString key = catalogue::leftChars(state.customKey, catalogue::FieldLabels::width(10));
    if (compareBlankPadded(key, labels.label(10)) != 0 &&
        compareBlankPadded(state.customKey, labels.label(16)) != 0)
        return;
    state.rangeLow = dateBoundToDayText(state.rangeLow);
    state.rangeHigh = dateBoundToDayText(state.rangeHigh);
}

} // namespace reports::custom
