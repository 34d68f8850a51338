#pragma once

#include "catalogue/assetrecord.h"
#include "platform/recordfile/errorstate.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

class QIODevice;

namespace platform {

/// Reads comma-delimited lines into asset records, streaming: it holds one input chunk and
/// one buffer per field, each cut to its column's width as it fills, so memory stays the
/// same whatever the length of a line or of the file.
///
/// Fields are separated by commas (or the format's separator); a line ends at CR LF (a bare LF
/// is taken as well). A field that starts with a double quote runs to the closing quote and
/// may hold separators, line breaks and doubled quotes; anything after its closing quote up to
/// the next separator is kept too. An unquoted field runs to the next separator or line end.
/// Fields map onto the 31 columns in order, or as the format maps them: missing fields stay
/// blank or zero, fields past the mapped ones are dropped, a number that does not parse (or
/// does not fit its column) is 0 and noted in problems(), a NUL in a text is a blank, texts
/// are cut to their width and lose trailing blanks. The form's two date columns take a day
/// number, or a date as mm/dd/yyyy or yyyy-mm-dd (dd.mm.yyyy with a decimal comma), stored as
/// its day number. An empty line is a blank record (one record per line); what follows the
/// last line break is a line only when it holds something. A UTF-8 byte order mark at the
/// start is skipped.
class CsvReader final {
public:
    enum class Encoding { Utf8, Windows1252 };

    /// How the fields of a line are written and what they fill.
    struct Format {
        char separator = ',';
        /// Money as "1.234,50" and dates as dd.mm.yyyy, as spreadsheets write them where the
        /// decimal separator is a comma.
        bool decimalComma = false;
        /// Per field of a line, the index of the column it fills (in catalogue::columns()),
        /// or -1 for a field that is dropped. Empty: the 31 columns in order.
        std::vector<int> columns;
        /// A form date that is no date: kept as written (as an export's own lines carry
        /// whatever the catalogue held), else blank and noted.
        bool keepOddDates = true;
    };

    /// A value of the last line read that could not be taken as its column's kind.
    struct Problem {
        int column;       ///< index in catalogue::columns()
        QByteArray value; ///< as written, blanks around it dropped
    };

    /// device must be open for reading; it is not owned.
    explicit CsvReader(QIODevice *device, Encoding encoding = Encoding::Utf8);
    CsvReader(QIODevice *device, Encoding encoding, Format format);
    ~CsvReader();
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    /// Reads the next line into record (cleared first). Fails with 33 when no line is left
    /// and with the system's error (90) when the device cannot be read.
    bool next(catalogue::AssetRecord &record);
    const ErrorState &error() const { return m_error; }
    /// Records read so far.
    qint64 records() const { return m_records; }
    /// The line of the file (counted from 1, line breaks inside quotes counted too) where the
    /// last record read begins.
    qint64 line() const { return m_recordLine; }
    /// Whether the last record read came from a line holding nothing at all.
    bool lineWasEmpty() const { return m_lastEmpty; }
    /// Values of the last record read that could not be read.
    const std::vector<Problem> &problems() const { return m_problems; }
    /// Bytes the reader holds for input and fields; it never changes while reading.
    qsizetype heldBytes() const;

    /// UTF-8 when everything from the device's position to its end is valid UTF-8, else
    /// Windows-1252. Reads the rest of a random-access device once and seeks back; a
    /// sequential device is taken as UTF-8 without reading it.
    static Encoding detectEncoding(QIODevice *device);
    /// True when bytes are valid UTF-8 (no overlong forms, surrogates or truncated ends).
    static bool isUtf8(const QByteArray &bytes);

    /// The number formats of the fields, as the reader parses them; false when text is not
    /// one (blanks around it allowed). Money may carry a currency sign ($, €, £) before or
    /// after it and thousands separators ("$1,234.50"; "1.234,50 €" with decimalComma).
    static bool parseMoney(const char *text, qsizetype size, qint64 &cents,
                           bool decimalComma = false);
    /// A date as a day number: mm/dd/yyyy or yyyy-mm-dd, or dd.mm.yyyy with decimalComma;
    /// 0 when text is none of them or no date within 1801..9999.
    static qint32 parseDate(const char *text, qsizetype size, bool decimalComma);
    static bool parseInteger(const char *text, qsizetype size, qint64 min, qint64 max,
                             qint64 &value);

private:
    static constexpr int kFields = 31;
    static constexpr int kNoColumn = -1;
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted, CarriageReturn };

    bool fill();
    /// next() once the input has run out: the last line if it holds something, else the
    /// error (33, or the device's).
    bool endOfInput(catalogue::AssetRecord &record);
    /// Runs the field states over the input from p to end: the place just past the break
    /// that ended a line, or null when the input ran out first.
    const char *scan(const char *p, const char *end, catalogue::AssetRecord &record);
    /// Past the line's last mapped field, from the byte c before p: returns where to go on.
    const char *skipDropped(char c, const char *p, const char *end);
    /// A byte outside quotes; true when it ended the line.
    bool takeUnquoted(char c, catalogue::AssetRecord &record);
    /// Inside quotes from p: copies up to the next quote and returns the place after it.
    const char *copyQuoted(const char *p, const char *end);
    bool lineBreak(catalogue::AssetRecord &record);
    void put(char c);
    void endField();
    /// Fills record from the fields of the line just ended; false for the empty piece after
    /// the last line break (atEnd: the input ended there).
    bool endLine(catalogue::AssetRecord &record, bool atEnd = false);
    void readText(const catalogue::Column &c, int column, const char *bytes, qsizetype size,
                  catalogue::AssetRecord &record);
    void readNumber(const catalogue::Column &c, int column, const char *bytes, qsizetype size,
                    catalogue::AssetRecord &record);
    int slotOf(int field) const
    {
        return field < qsizetype(m_format.columns.size()) ? m_format.columns[field] : kNoColumn;
    }

    QIODevice *m_device;
    Encoding m_encoding;
    Format m_format;
    int m_fields; // fields of a line that may fill a column; later ones are dropped
    int m_slot;   // the column the field being read fills, or kNoColumn
    ErrorState m_error;
    QByteArray m_chunk;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
    bool m_started = false;
    qint64 m_records = 0;
    qint64 m_lines = 0;     // line breaks read so far
    qint64 m_lineStart = 1; // the line the record being read begins on
    qint64 m_recordLine = 0;
    bool m_lastEmpty = false;
    std::vector<Problem> m_problems;

    State m_state = State::FieldStart;
    State m_crFrom = State::FieldStart;
    int m_field = 0; // the field being read; m_fields once past the last one
    bool m_lineHasData = false;
    std::vector<char> m_arena;
    std::array<qsizetype, kFields> m_offset{};
    std::array<qsizetype, kFields> m_capacity{};
    std::array<qsizetype, kFields> m_length{};
};

} // namespace platform
