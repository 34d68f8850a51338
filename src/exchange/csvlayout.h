#pragma once

#include "platform/csv/csvreader.h"
#include "platform/recordfile/errorstate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace catalogue {
class FieldLabels;
}

namespace exchange {

/// How the lines of a comma-delimited file fill the record.
struct CsvLayout {
    platform::CsvReader::Encoding encoding = platform::CsvReader::Encoding::Utf8;
    char separator = ',';
    /// Money as "1.234,50" and dates as dd.mm.yyyy (a semicolon file's way).
    bool decimalComma = false;
    /// The first line names the columns: it is no asset.
    bool namesLine = false;
    /// Per field of a line, the column it fills (index in catalogue::columns()) or -1.
    /// Empty: the export's 31 fields in order.
    std::vector<int> columns;
    /// Names of the first line that match no column; their fields are ignored.
    QStringList unknownNames;

    bool exportOrder() const { return columns.empty(); }
};

/// What the first lines of a file say about its layout.
struct CsvInspection {
    platform::ErrorState error; ///< the file could not be read
    CsvLayout layout;
    /// The export's 31 fields or a line of known column names: the layout needs no asking.
    bool recognised = false;
    /// A name of the first line that matches two different columns: the import is refused.
    QString ambiguousName;
    /// The start of the file (a byte order mark left out), for showing its first rows.
    QByteArray head;
};

/// A record field a column of a file may fill.
struct ImportField {
    int column; ///< index in catalogue::columns()
    QString name;
};

/// The fields a column of a file may fill, as a window offers them: the eighteen labelled
/// columns under labels in label order, then notes, peripherals and the picture file.
QList<ImportField> importFields(const catalogue::FieldLabels &labels);
/// The name a column goes by in messages: its label, else the field's name, else its stored
/// name.
QString columnName(int column, const catalogue::FieldLabels &labels);

/// Reads the start of source: its encoding (UTF-8 unless the whole file is not, then
/// Windows-1252), its separator (comma, semicolon or tab, whichever splits the first lines
/// into one number of fields), and whether its first line names the columns (matchNames()).
CsvInspection inspectCsv(const QString &source, const catalogue::FieldLabels &labels);

/// The first rows of head (at most maxRows) split at separator, quotes honoured. A row cut
/// off by the end of head is left out unless it is the only one.
QList<QStringList> splitRows(const QByteArray &head, char separator,
                             platform::CsvReader::Encoding encoding, int maxRows);

/// The columns that names fill, each name matched with case and surrounding blanks ignored
/// against labels, then the default labels and the window names, then the
/// stored column names.
struct NameMatch {
    std::vector<int> columns; ///< per name, the column or -1
    QStringList unknown;      ///< non-blank names that match nothing
    QString ambiguous;        ///< the first name that matches two columns at its level
    /// The name column is among the names and at least as many non-blank names are known
    /// as not: a line of column names rather than an asset.
    bool namesLine = false;
};
NameMatch matchNames(const QStringList &names, const catalogue::FieldLabels &labels);

} // namespace exchange
