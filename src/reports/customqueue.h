#pragma once

#include "reports/customchoices.h"

#include <QString>
#include <QStringList>

namespace reports::custom {

/// INSERTCUSTOMQUEUE's value of a record: a text column as it is, money as plain decimal text
/// ("-1234.50"), a date as year/month/day ("2000/12/31"; blank for no day), cut to 150
/// characters.
QString queueValue(const catalogue::AssetRecord &record, const SortColumn &column);

/// Sorts values by character code and removes repeats: an entry equal to the earlier one's
/// first 80 characters goes, so two equal values longer than 80 characters both stay.
void sortAndRemoveRepeats(QStringList &values);

/// CUSTOMQUEUE for customKey: the values of the label's column over every live record of the
/// file after its header, walked in storage order inside a transaction; empty when no label
/// equals customKey. A closed file is opened first.
QStringList buildCustomQueue(platform::RecordFile &file, QStringView customKey,
                             const catalogue::FieldLabels &labels);

/// A range bound typed as year/month/day ("2000/12/31", "2000/1/2") as the day number's
/// decimal text ("73052"); blank stays blank and text that is no such date stays as typed.
QString dateBoundToDayText(const QString &bound);

/// What Print does first: with the Sort By text naming label 10 (compared on its 15 characters)
/// or label 16, each bound typed as year/month/day becomes its day-number digits.
void convertDateBounds(CustomOptions &state, const catalogue::FieldLabels &labels);

} // namespace reports::custom
