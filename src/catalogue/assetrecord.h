#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <span>

namespace catalogue {

/// One stored version of an asset (or the header record). Texts are held without trailing
/// blanks and never longer than their column width; money is a count of cents.
struct AssetRecord {
    QString title;        // 100
    QString buyDate;      // 20, day number as decimal text
    qint64 buyPrice = 0;  // cents
    QString givenTo;      // 50
    QString dateGiven;    // 20
    QString category;     // 80
    QString supplier;     // 80
    QString user;         // 50
    QString location;     // 80
    QString support;      // 25
    QString serialNumber; // 80
    qint64 value = 0;     // cents
    QString email;        // 50
    QString installDate;  // 50, day number as decimal text
    QString phone;        // 50
    QString custom1;      // 50
    QString warranty;     // 80
    QString custom2;      // 50
    QString condition;    // 80
    QString graphicFile;  // 120
    quint8 deleted = 0;
    qint32 createdDate = 0;
    qint32 createdTime = 0;
    qint32 changedDate = 0;
    qint32 changedTime = 0;
    QString supplierSortText; // 80
    QString titleSortText;    // 50
    quint8 reservedByte = 0;  // kept for the file layout, never used
    QString notes;            // 3000
    QString contact;          // 30
    QString peripherals;      // 5000

    /// Every text blank, every number zero.
    void clear() { *this = AssetRecord(); }
    /// Cuts every text to its width and drops trailing blanks.
    void fit();
    /// The whole record upper-cased (texts only), as ignore-case searches compare it.
    AssetRecord upper() const;

    bool operator==(const AssetRecord &) const = default;
};

enum class ColumnKind { Text, Money, Byte, Date, Time };

/// A stored column of the record, in record order. Groups have no column of their own.
struct Column {
    const char *name; // column name in the catalogue file, e.g. "title"
    ColumnKind kind;
    int width; // characters for texts, 0 otherwise
    QString AssetRecord::*text = nullptr;
    qint64 AssetRecord::*money = nullptr;
    quint8 AssetRecord::*byte = nullptr;
    qint32 AssetRecord::*stamp = nullptr;
};

/// The 31 stored columns in record order (the order of the exchange file's fields too).
std::span<const Column> columns();
/// The column of that name, or nullptr.
const Column *column(const char *name);

/// The stored columns by what they hold, in record order: how the code names a column.
enum class ColumnId {
    Title,
    BuyDate,
    BuyPrice,
    GivenTo,
    DateGiven,
    Category,
    Supplier,
    User,
    Location,
    Support,
    SerialNumber,
    Value,
    Email,
    InstallDate,
    Phone,
    Custom1,
    Warranty,
    Custom2,
    Condition,
    GraphicFile,
    Deleted,
    CreatedDate,
    CreatedTime,
    ChangedDate,
    ChangedTime,
    SupplierSortText,
    TitleSortText,
    ReservedByte,
    Notes,
    Contact,
    Peripherals
};
const Column &column(ColumnId id);
/// The column's stored name ("artist" for the supplier), as the file, the CSV and the report
/// layouts name it.
inline const char *storedName(ColumnId id)
{
    return column(id).name;
}

/// A catalogue's header record: every text blank, every number zero, created and changed at
/// day/time.
AssetRecord headerRecord(qint32 day, qint32 time);
/// A header record created and changed now.
AssetRecord headerRecord();

/// The first width characters of text. Characters are code points: a surrogate pair is never
/// split, so a text of exactly width characters is kept whole.
QString leftChars(const QString &text, int width);
/// The first units UTF-16 units of text (none for a negative count), one fewer when the cut
/// would split a surrogate pair.
QString leftUnits(const QString &text, qsizetype units);
/// Text less its trailing blanks, cut to width characters (as leftChars()).
QString fitText(const QString &text, int width);
/// True when text holds nothing but blanks.
bool isBlank(const QString &text);
/// Text without trailing blanks.
QString rtrim(const QString &text);
/// Text as a one-line column takes it: line breaks (a CR LF pair counting as one) and tabs
/// become a blank, every other control character goes. Notes and peripherals keep theirs.
QString oneLineText(const QString &text);
QStringView rtrim(QStringView text);

/// Name and supplier sort texts of the record, rebuilt from its name and supplier.
void buildKeys(AssetRecord &record);

} // namespace catalogue
