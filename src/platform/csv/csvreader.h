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
/// Fields are separated by commas; a line ends at CR LF (a bare LF is taken as well). A field
/// that starts with a double quote runs to the closing quote and may hold commas, line breaks
/// and doubled quotes; anything after its closing quote up to the next comma is kept too. An
/// unquoted field runs to the next comma or line end. Fields map onto the 31 columns in
/// order: missing fields stay blank or zero, fields after the 31st are dropped, a number that
/// does not parse (or does not fit its column) is 0, a NUL in a text is a blank, texts are
/// cut to their width and lose trailing blanks. An empty line is a blank record (one record per
/// line); what follows the last line break is a line only when it holds something. A UTF-8 byte
/// order mark at the start is skipped.
class CsvReader final {
public:
    enum class Encoding { Utf8, Windows1252 };

    /// device must be open for reading; it is not owned.
    explicit CsvReader(QIODevice *device, Encoding encoding = Encoding::Utf8);
    ~CsvReader();
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    /// Reads the next line into record (cleared first). Fails with 33 when no line is left
    /// and with the system's error (90) when the device cannot be read.
    bool next(catalogue::AssetRecord &record);
    const ErrorState &error() const { return m_error; }
    /// Records read so far.
    qint64 records() const { return m_records; }
    /// Bytes the reader holds for input and fields; it never changes while reading.
    qsizetype heldBytes() const;

    /// UTF-8 when everything from the device's position to its end is valid UTF-8, else
    /// Windows-1252. Reads the rest of a random-access device once and seeks back; a
    /// sequential device is taken as UTF-8 without reading it.
    static Encoding detectEncoding(QIODevice *device);
    /// True when bytes are valid UTF-8 (no overlong forms, surrogates or truncated ends).
    static bool isUtf8(const QByteArray &bytes);

    /// The number formats of the fields, as the reader parses them; false when text is not
    /// one (blanks around it allowed).
    static bool parseMoney(const char *text, qsizetype size, qint64 &cents);
    static bool parseInteger(const char *text, qsizetype size, qint64 min, qint64 max,
                             qint64 &value);

private:
    static constexpr int kFields = 31;
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted, CarriageReturn };

    bool fill();
    void put(char c);
    void endField();
    /// Fills record from the fields of the line just ended; false for the empty piece after
    /// the last line break (atEnd: the input ended there).
    bool endLine(catalogue::AssetRecord &record, bool atEnd = false);

    QIODevice *m_device;
    Encoding m_encoding;
    ErrorState m_error;
    QByteArray m_chunk;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
    bool m_started = false;
    qint64 m_records = 0;

    State m_state = State::FieldStart;
    State m_crFrom = State::FieldStart;
    int m_field = 0; // the field being read; kFields once past the last one
    bool m_lineHasData = false;
    std::vector<char> m_arena;
    std::array<qsizetype, kFields> m_offset{};
    std::array<qsizetype, kFields> m_capacity{};
    std::array<qsizetype, kFields> m_length{};
};

} // namespace platform
