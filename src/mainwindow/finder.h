#pragma once

#include "catalogue/assetrecord.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace platform {
class RecordFile;
}

namespace mainwindow {

/// One matching record: where it is and what the find list sorts it by.
struct FindMatch {
    qint64 position = 0;
    QString sortKey; // the name sort text, or the supplier sort text when that is blank
    int keyType = 1; // 1: from the name sort text, 2: from the supplier sort text

    bool operator==(const FindMatch &) const = default;
};

/// The matches of one search, ascending by sort text (character code, ties in file order).
using FindResults = QList<FindMatch>;

/// The find list's row for a record at position: its name sort text, or its supplier sort text
/// when that is blank.
FindMatch findMatchOf(qint64 position, const QString &titleSortText,
                      const QString &supplierSortText);

/// Where the search text shows in one column of the form. start is 0-based and counts UTF-16
/// units of the field's text, as QLineEdit::setSelection() takes it.
struct Highlight {
    const char *column = nullptr; // the column's stored name (catalogue::storedName())
    int start = 0;
    int length = 0;
};

/// The whole stored record as one text, in record order. Texts are blank-padded to their
/// widths; money is its plain decimal text ("1234.50", blank when zero) padded to
/// MoneyWidth. The deleted flag, the stamps and listbystars take no room: they are numbers
/// the user never sees, and their digits would make a search for "23" meet nearly every
/// record. Upper-cased as a whole when ignoring case.
QString recordImage(const catalogue::AssetRecord &record, bool ignoreCase = false);
/// Room of a money column in the image: sign, 13 whole digits, point and two decimals.
constexpr int MoneyWidth = 17;

/// The text a money column is searched and highlighted in: blank when zero, else the plain
/// decimal text.
QString moneySearchText(qint64 cents);

/// True when text (without its trailing blanks) occurs in the record's image. A match may run
/// across the boundary of two columns. An empty or blank text never matches.
bool recordMatches(const catalogue::AssetRecord &record, QStringView text, bool ignoreCase);

/// Walks the open file in storage order from its start, passing over the header and records
/// marked deleted, and collects every record whose image holds text. A failed read ends the
/// walk like the end of the file.
FindResults findMatches(platform::RecordFile &file, const QString &text, bool ignoreCase);

/// The first occurrence of text in each highlighted column of the form, in the order the form
/// selects them (the last one ends up focused): supplier, location, serial number, warranty,
/// condition, value, email, install date, user, contact, phone, name, custom1, custom2. A column
/// counts when its stored text holds text; money and dates are then selected in the text the form
/// shows (their picture), on the found characters where it has them, else as a whole.
QList<Highlight> highlights(const catalogue::AssetRecord &record, const QString &text,
                            bool ignoreCase);

/// Text of the find results tab: Has "text".
QString findTabText(const QString &text);

/// Less-than on sort texts by character code (Unicode code points), trailing blanks ignored.
bool sortKeyLess(QStringView a, QStringView b);

} // namespace mainwindow
