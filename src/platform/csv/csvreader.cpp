#include "platform/csv/csvreader.h"

#include "catalogue/money.h"
#include "platform/text/windows1252.h"
#include "platform/csv/csvdevice.h"

#include <QIODevice>

#include <cstring>
#include <limits>

namespace platform {

namespace {

constexpr qsizetype kChunk = 64 * 1024;
// Numbers longer than this are not numbers of any column.
constexpr qsizetype kNumberBytes = 40;

// Strict UTF-8 check fed in pieces.
struct Utf8Check {
    int need = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    bool bad = false;

    void feed(const unsigned char *p, qsizetype n)
    {
        const unsigned char *end = p + n;
        while (p < end && !bad) {
            if (need == 0) {
                // Runs of ASCII are the common case.
                while (end - p >= 8) {
                    quint64 w;
                    std::memcpy(&w, p, 8);
                    if (w & 0x8080808080808080ull)
                        break;
                    p += 8;
                }
                if (p == end)
                    break;
                const unsigned char b = *p++;
                if (b < 0x80)
                    continue;
                lo = 0x80;
                hi = 0xBF;
                if (b >= 0xC2 && b <= 0xDF) {
                    need = 1;
                } else if (b >= 0xE0 && b <= 0xEF) {
                    need = 2;
                    if (b == 0xE0)
                        lo = 0xA0;
                    else if (b == 0xED)
                        hi = 0x9F;
                } else if (b >= 0xF0 && b <= 0xF4) {
                    need = 3;
                    if (b == 0xF0)
                        lo = 0x90;
                    else if (b == 0xF4)
                        hi = 0x8F;
                } else {
                    bad = true;
                }
            } else {
                const unsigned char b = *p++;
                if (b < lo || b > hi) {
                    bad = true;
                } else {
                    lo = 0x80;
                    hi = 0xBF;
                    --need;
                }
            }
        }
    }
    bool valid() const { return !bad && need == 0; }
};

bool isBlankByte(char c) { return c == ' ' || c == '\t'; }

void trim(const char *&p, const char *&end)
{
    while (p < end && isBlankByte(*p))
        ++p;
    while (end > p && isBlankByte(end[-1]))
        --end;
}

} // namespace

CsvReader::CsvReader(QIODevice *device, Encoding encoding)
    : m_device(device), m_encoding(encoding)
{
    m_chunk.resize(kChunk);
    qsizetype total = 0;
    const auto cols = catalogue::columns();
    for (int i = 0; i < kFields; ++i) {
        const catalogue::Column &c = cols[i];
        // A character takes at most four bytes of UTF-8.
        m_capacity[i] = c.kind == catalogue::ColumnKind::Text ? qsizetype(c.width) * 4
                                                               : kNumberBytes;
        m_offset[i] = total;
        total += m_capacity[i];
    }
    m_arena.resize(total);
}

CsvReader::~CsvReader() = default;

qsizetype CsvReader::heldBytes() const { return m_chunk.size() + qsizetype(m_arena.size()); }

bool CsvReader::fill()
{
    if (m_atEnd)
        return false;
    const qint64 n = m_device->read(m_chunk.data(), m_chunk.size());
    if (n < 0) {
        m_error = deviceError(m_device);
        m_atEnd = true;
        return false;
    }
    m_pos = 0;
    m_end = n;
    if (n == 0) {
        m_atEnd = true;
        return false;
    }
    if (!m_started) {
        m_started = true;
        // A byte order mark is not part of the first field.
        if (n >= 3 && std::memcmp(m_chunk.constData(), "\xEF\xBB\xBF", 3) == 0)
            m_pos = 3;
    }
    return true;
}

inline void CsvReader::put(char c)
{
    m_lineHasData = true;
    if (m_field < kFields && m_length[m_field] < m_capacity[m_field])
        m_arena[m_offset[m_field] + m_length[m_field]++] = c;
}

void CsvReader::endField()
{
    // Fields after the last are dropped: the count stops there, so no line, however many
    // commas it holds, can carry it past the field arrays.
    if (m_field < kFields)
        ++m_field;
    m_state = State::FieldStart;
}

bool CsvReader::next(catalogue::AssetRecord &record)
{
    record.clear();
    m_error = ErrorState();
    for (;;) {
        if (m_pos >= m_end && !fill()) {
            if (!m_error.ok())
                return false;
            if (endLine(record, true))
                return true;
            m_error = ErrorState{Error::NoRecord, errorText(Error::NoRecord), 0, {}};
            return false;
        }
        const char *p = m_chunk.constData() + m_pos;
        const char *end = m_chunk.constData() + m_end;
        while (p < end) {
            const char c = *p++;
            switch (m_state) {
            case State::FieldStart:
                if (c == '"') {
                    m_lineHasData = true;
                    m_state = State::Quoted;
                    break;
                }
                m_state = State::Unquoted;
                [[fallthrough]];
            case State::Unquoted:
            case State::AfterQuoted:
                if (m_field == kFields && c != '\r' && c != '\n') {
                    // Past the last field nothing is kept: run to the line's end, or to a
                    // quote that may open a field holding a line break.
                    char last = c;
                    while (p < end && *p != '"' && *p != '\r' && *p != '\n')
                        last = *p++;
                    m_state = last == ',' ? State::FieldStart : State::Unquoted;
                    break;
                }
                if (c == ',') {
                    m_lineHasData = true;
                    endField();
                } else if (c == '\n') {
                    if (endLine(record)) {
                        m_pos = p - m_chunk.constData();
                        return true;
                    }
                } else if (c == '\r') {
                    m_crFrom = m_state;
                    m_state = State::CarriageReturn;
                } else {
                    put(c);
                }
                break;
            case State::Quoted: {
                // Copy up to the next quote in one go: notes are long.
                const char *q = static_cast<const char *>(std::memchr(p - 1, '"', end - p + 1));
                const char *stop = q ? q : end;
                m_lineHasData = true;
                if (m_field < kFields) {
                    const qsizetype room = m_capacity[m_field] - m_length[m_field];
                    const qsizetype n = std::min<qsizetype>(room, stop - (p - 1));
                    if (n > 0) {
                        std::memcpy(m_arena.data() + m_offset[m_field] + m_length[m_field],
                                    p - 1, n);
                        m_length[m_field] += n;
                    }
                }
                if (q) {
                    p = q + 1;
                    m_state = State::QuoteInQuoted;
                } else {
                    p = end;
                }
                break;
            }
            case State::QuoteInQuoted:
                if (c == '"') {
                    put('"');
                    m_state = State::Quoted;
                } else {
                    m_state = State::AfterQuoted;
                    --p;
                }
                break;
            case State::CarriageReturn:
                if (c == '\n') {
                    if (endLine(record)) {
                        m_pos = p - m_chunk.constData();
                        return true;
                    }
                    break;
                }
                // A lone CR is part of the field.
                m_state = m_crFrom;
                put('\r');
                --p;
                break;
            }
        }
        m_pos = m_end;
    }
}

bool CsvReader::endLine(catalogue::AssetRecord &record, bool atEnd)
{
    // Every line is a record, an empty one too, so that record n is line n. Only what follows
    // the last line break is no line when it holds nothing.
    const bool empty = atEnd && !m_lineHasData && m_field == 0;
    const auto cols = catalogue::columns();
    const int seen = std::min(m_field + 1, kFields);
    if (!empty) {
        for (int i = 0; i < seen; ++i) {
            const catalogue::Column &c = cols[i];
            const char *bytes = m_arena.data() + m_offset[i];
            const qsizetype size = m_length[i];
            if (size == 0)
                continue;
            switch (c.kind) {
            case catalogue::ColumnKind::Text: {
                QString text = m_encoding == Encoding::Utf8
                                   ? QString::fromUtf8(bytes, size)
                                   : catalogue::fromWindows1252(QByteArrayView(bytes, size));
                // SQLite's text functions and its NOCASE order stop at a NUL: it is a blank
                // here. No other character of either encoding has a zero byte.
                if (std::memchr(bytes, 0, size_t(size)))
                    text.replace(QChar(0), QLatin1Char(' '));
                record.*c.text = catalogue::fitText(text, c.width);
                break;
            }
            case catalogue::ColumnKind::Money: {
                qint64 cents = 0;
                record.*c.money = parseMoney(bytes, size, cents) ? cents : 0;
                break;
            }
            case catalogue::ColumnKind::Byte: {
                qint64 v = 0;
                record.*c.byte = parseInteger(bytes, size, 0, 255, v) ? quint8(v) : 0;
                break;
            }
            case catalogue::ColumnKind::Date:
            case catalogue::ColumnKind::Time: {
                qint64 v = 0;
                record.*c.stamp = parseInteger(bytes, size, std::numeric_limits<qint32>::min(),
                                               std::numeric_limits<qint32>::max(), v)
                                      ? qint32(v)
                                      : 0;
                break;
            }
            }
        }
    }
    m_length.fill(0);
    m_field = 0;
    m_state = State::FieldStart;
    m_lineHasData = false;
    if (empty)
        return false;
    ++m_records;
    return true;
}

bool CsvReader::parseInteger(const char *text, qsizetype size, qint64 min, qint64 max,
                             qint64 &value)
{
    const char *p = text;
    const char *end = text + size;
    trim(p, end);
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    if (p == end || end - p > 18)
        return false;
    qint64 v = 0;
    for (; p < end; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        v = v * 10 + (*p - '0');
    }
    if (negative)
        v = -v;
    if (v < min || v > max)
        return false;
    value = v;
    return true;
}

bool CsvReader::parseMoney(const char *text, qsizetype size, qint64 &cents)
{
    const char *p = text;
    const char *end = text + size;
    trim(p, end);
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    qint64 whole = 0;
    bool any = false;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        any = true;
        whole = whole * 10 + (*p - '0');
        // Stopping here also keeps whole from overflowing, however many digits follow.
        if (whole > catalogue::MaxCents / 100)
            return false;
    }
    int fraction = 0;
    int places = 0;
    bool roundUp = false;
    if (p < end && *p == '.') {
        ++p;
        for (; p < end && *p >= '0' && *p <= '9'; ++p) {
            if (places < 2)
                fraction = fraction * 10 + (*p - '0');
            else if (places == 2)
                roundUp = *p >= '5';
            ++places;
        }
    }
    if (p != end || (!any && places == 0))
        return false;
    for (int i = std::min(places, 2); i < 2; ++i)
        fraction *= 10;
    qint64 v = whole * 100 + fraction + (roundUp ? 1 : 0);
    if (v > catalogue::MaxCents)
        return false;
    cents = negative ? -v : v;
    return true;
}

bool CsvReader::isUtf8(const QByteArray &bytes)
{
    Utf8Check check;
    check.feed(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    return check.valid();
}

CsvReader::Encoding CsvReader::detectEncoding(QIODevice *device)
{
    if (device->isSequential())
        return Encoding::Utf8;
    const qint64 start = device->pos();
    QByteArray chunk(kChunk, Qt::Uninitialized);
    Utf8Check check;
    for (;;) {
        const qint64 n = device->read(chunk.data(), chunk.size());
        if (n <= 0)
            break;
        check.feed(reinterpret_cast<const unsigned char *>(chunk.constData()), n);
        if (check.bad)
            break;
    }
    device->seek(start);
    return check.valid() ? Encoding::Utf8 : Encoding::Windows1252;
}

} // namespace platform
