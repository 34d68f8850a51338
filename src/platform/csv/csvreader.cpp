/*
 * Turns delimited bytes into asset records, one per line, with a state machine that works on one
 * chunk at a time. next() has fill() load a chunk and scan() walk it; field bytes collect in one
 * arena, in a slot per column, until a line end or the end of input leads to endLine(), which
 * converts the slots and resets the line. The parse state, slot lengths and line counters are
 * members, so a character, a doubled quote or a CR LF may be split between two reads. The encoding
 * matters only when texts are converted, and detectEncoding() can choose it before a reader is
 * built.
 */
#include "platform/csv/csvreader.h"

#include "catalogue/dates.h"
#include "catalogue/money.h"
#include "platform/csv/csvdevice.h"
#include "platform/text/windows1252.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace platform {

namespace {

constexpr qsizetype kChunk = 64 * 1024;
// Numbers longer than this are not numbers of any column.
constexpr qsizetype kNumberBytes = 40;

// Strict UTF-8 check fed in pieces.
struct Utf8Check {
    // Continuation bytes still owed by the current character. It outlives a call of feed(), so a
    // character may be split between two pieces.
    int need = 0;
    // Range allowed for the next continuation byte. It is narrower than 80..BF only right after
    // the lead bytes E0, ED, F0 and F4, which refuses overlong forms, surrogates and values above
    // 10FFFF.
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
                    // p may be unaligned here, so the eight bytes are copied rather than read
                    // through a cast pointer.
                    std::memcpy(&w, p, 8);
                    // A set high bit in one of the eight bytes means the run of ASCII ends within
                    // them; the byte loop then finds the place.
                    if (w & 0x8080808080808080ull)
                        break;
                    p += 8;
                }
                // The eight-byte steps can land exactly on the end, where there is no byte left to
                // read.
                if (p == end)
                    break;
                const unsigned char b = *p++;
                if (b < 0x80)
                    continue;
                lo = 0x80;
                hi = 0xBF;
                // C0 and C1 could only start overlong forms, so like a stray continuation byte
                // they fall through to the last branch.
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
                    // Only the first continuation byte has a narrowed range; the ones after it
                    // take the full one.
                    lo = 0x80;
                    hi = 0xBF;
                    --need;
                }
            }
        }
    }
    // A character still owed bytes at the end of input is truncated, which feed() alone cannot
    // tell from one that goes on in the next piece.
    bool valid() const { return !bad && need == 0; }
};

bool isBlankByte(char c)
{
    return c == ' ' || c == '\t';
}

void trim(const char *&p, const char *&end)
{
    while (p < end && isBlankByte(*p))
        ++p;
    while (end > p && isBlankByte(end[-1]))
        --end;
}

// Skips a currency sign at p and blanks after it, or one at the end and blanks before it.
bool skipCurrency(const char *&p, const char *&end)
{
    // Numbers are parsed from raw bytes in either encoding, so the euro and pound signs are listed
    // in UTF-8 and in Windows-1252. The two-byte pound sign has to come before its single byte:
    // otherwise a trailing C2 A3 would lose only its second half.
    static const char *const signs[] = {"$", "\xE2\x82\xAC", "\xC2\xA3", "\x80", "\xA3"};
    for (const char *sign : signs) {
        const qsizetype n = qsizetype(std::strlen(sign));
        if (end - p >= n && std::memcmp(p, sign, size_t(n)) == 0) {
            p += n;
            trim(p, end);
            return true;
        }
        if (end - p >= n && std::memcmp(end - n, sign, size_t(n)) == 0) {
            end -= n;
            trim(p, end);
            return true;
        }
    }
    return false;
}

// Cents of digits with an optional decimal point and up to two decimals (a third rounds),
// the whole part optionally grouped by threes with group (0: no grouping).
std::optional<qint64> readAmount(const char *p, const char *end, char point, char group)
{
    qint64 whole = 0;
    int run = 0; // digits since the last group mark, or since the start
    bool grouped = false;
    bool any = false;
    for (; p < end && ((*p >= '0' && *p <= '9') || (group && *p == group)); ++p) {
        if (*p == group) {
            // The first group has one to three digits and each later one exactly three:
            // "1,234,567" passes, while "1234,567" and ",500" fail here. The last group has no
            // mark after it and is checked below the loop, where "12,34" fails.
            if (run == 0 || (grouped && run != 3) || (!grouped && run > 3))
                return std::nullopt;
            grouped = true;
            run = 0;
            continue;
        }
        any = true;
        ++run;
        whole = whole * 10 + (*p - '0');
        // Stopping here also keeps whole from overflowing, however many digits follow.
        if (whole > catalogue::MaxCents / 100)
            return std::nullopt;
    }
    if (grouped && run != 3)
        return std::nullopt;
    int fraction = 0;
    int places = 0;
    bool roundUp = false;
    if (p < end && *p == point) {
        ++p;
        for (; p < end && *p >= '0' && *p <= '9'; ++p) {
            // The third decimal alone decides the rounding and later ones are only skipped. The
            // extra cent is added to the total, so it carries: "1.999" is 100 + 99 + 1 = 200
            // cents.
            if (places < 2)
                fraction = fraction * 10 + (*p - '0');
            else if (places == 2)
                roundUp = *p >= '5';
            ++places;
        }
    }
    // Something must follow neither the number nor be missing from it: "5." and ".5" are amounts,
    // a lone "." is not.
    if (p != end || (!any && places == 0))
        return std::nullopt;
    // One decimal counts tens of cents: "12.5" has fraction 5, which becomes 50.
    for (int i = std::min(places, 2); i < 2; ++i)
        fraction *= 10;
    // whole was only checked against the limit in units, so the decimals can still take the sum
    // past it.
    const qint64 v = whole * 100 + fraction + (roundUp ? 1 : 0);
    if (v > catalogue::MaxCents)
        return std::nullopt;
    return v;
}

// Compares addresses, so c has to be the table's own entry; a copy of it would not match.
bool isFormDate(const catalogue::Column &c)
{
    using catalogue::ColumnId;
    return &c == &catalogue::column(ColumnId::BuyDate) ||
           &c == &catalogue::column(ColumnId::InstallDate);
}

} // namespace

CsvReader::CsvReader(QIODevice *device, Encoding encoding) : CsvReader(device, encoding, Format())
{
}

CsvReader::CsvReader(QIODevice *device, Encoding encoding, Format format)
    : m_device(device), m_encoding(encoding), m_format(std::move(format))
{
    // Without a mapping, field n fills column n.
    if (m_format.columns.empty())
        for (int i = 0; i < kFields; ++i)
            m_format.columns.push_back(i);
    m_fields = int(m_format.columns.size());
    // Needs the mapping filled in above, since slotOf() answers kNoColumn for a field the mapping
    // does not have.
    m_slot = slotOf(0);
    m_chunk.resize(kChunk);
    qsizetype total = 0;
    const auto cols = catalogue::columns();
    for (int i = 0; i < kFields; ++i) {
        const catalogue::Column &c = cols[i];
        // A character takes at most four bytes of UTF-8.
        m_capacity[i] =
            c.kind == catalogue::ColumnKind::Text ? qsizetype(c.width) * 4 : kNumberBytes;
        // Slots lie back to back, one for each column whether or not a field maps to it. The arena
        // keeps this size afterwards, so the offsets stay valid.
        m_offset[i] = total;
        total += m_capacity[i];
    }
    m_arena.resize(total);
}

CsvReader::~CsvReader() = default;

qsizetype CsvReader::heldBytes() const
{
    return m_chunk.size() + qsizetype(m_arena.size());
}

bool CsvReader::fill()
{
    // The end is remembered, so the device is not read again after it reported its end or an
    // error.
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
    // When the input is nothing but the mark, m_pos equals m_end: scan() then finds nothing and
    // the next fill() meets the end.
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
    // Set even when the byte is stored nowhere: a line whose only content is in a dropped column,
    // or past a column's width, is still not an empty line.
    m_lineHasData = true;
    if (m_slot != kNoColumn && m_length[m_slot] < m_capacity[m_slot])
        m_arena[m_offset[m_slot] + m_length[m_slot]++] = c;
}

void CsvReader::endField()
{
    // Fields after the last are dropped: the count stops there, so no line, however many
    // separators it holds, can carry it past the field arrays.
    if (m_field < m_fields)
        ++m_field;
    // Once past the last field this is kNoColumn, which makes put() and copyQuoted() discard what
    // they are given.
    m_slot = slotOf(m_field);
    m_state = State::FieldStart;
}

bool CsvReader::next(catalogue::AssetRecord &record)
{
    // endLine() passes over fields without bytes, so values left from an earlier record have to go
    // first.
    record.clear();
    m_error = ErrorState();
    for (;;) {
        if (m_pos >= m_end && !fill())
            return endOfInput(record);
        const char *begin = m_chunk.constData();
        if (const char *after = scan(begin + m_pos, begin + m_end, record)) {
            // The rest of the chunk belongs to later lines; the next call goes on from here
            // without reading the device.
            m_pos = after - begin;
            return true;
        }
        // The chunk ran out within a line. What was read of it stays in the arena and the state
        // members, and the loop fetches more.
        m_pos = m_end;
    }
}

bool CsvReader::endOfInput(catalogue::AssetRecord &record)
{
    if (!m_error.ok())
        return false;
    // A last line without a line break is still a record, and an unclosed quote ends here with
    // what it held. endLine() resets the line, so the call after that finds nothing and reports
    // NoRecord.
    if (endLine(record, true))
        return true;
    m_error = ErrorState{Error::NoRecord, errorText(Error::NoRecord), 0, {}};
    return false;
}

const char *CsvReader::scan(const char *p, const char *end, catalogue::AssetRecord &record)
{
    while (p < end) {
        const char c = *p++;
        switch (m_state) {
        case State::FieldStart:
            if (c == '"') {
                // A pair of quotes with nothing between them counts as data, so a line of just ""
                // is not reported as empty.
                m_lineHasData = true;
                m_state = State::Quoted;
                break;
            }
            // The first byte is handled like the others of an unquoted field, so a separator found
            // here ends an empty field.
            m_state = State::Unquoted;
            [[fallthrough]];
        case State::Unquoted:
        case State::AfterQuoted:
            // CR and LF go to takeUnquoted() even past the last field, or the line would never
            // end.
            if (m_field == m_fields && c != '\r' && c != '\n')
                p = skipDropped(c, p, end);
            else if (takeUnquoted(c, record))
                return p;
            break;
        case State::Quoted:
            // c was already taken from the input but belongs to the quoted text, or is the quote
            // that ends it, so copying starts one byte back.
            p = copyQuoted(p - 1, end);
            break;
        case State::QuoteInQuoted:
            // A second quote right after the first stands for one quote: "a""b" gives a"b.
            if (c == '"') {
                put('"');
                m_state = State::Quoted;
            } else {
                // The quote was the closing one. The byte after it is read again as text outside
                // quotes, so "ab"cd gives abcd.
                m_state = State::AfterQuoted;
                --p;
            }
            break;
        case State::CarriageReturn:
            if (c == '\n') {
                if (lineBreak(record))
                    return p;
                break;
            }
            // A lone CR is part of the field.
            m_state = m_crFrom;
            // The byte after the CR is read again in the state from before it. That state is
            // Unquoted or AfterQuoted, so a quote following a lone CR is plain text and opens no
            // field.
            put('\r');
            --p;
            break;
        }
    }
    return nullptr;
}

inline const char *CsvReader::skipDropped(char c, const char *p, const char *end)
{
    // Past the last field nothing is kept: run to the line's end, or to a quote that may open
    // a field holding a line break.
    char last = c;
    while (p < end && *p != '"' && *p != '\r' && *p != '\n')
        last = *p++;
    // A quote opens a field only right after a separator, so the last byte passed decides: after
    // x, it opens one, after x it is text. When the loop moved nowhere, that byte is c itself.
    m_state = last == m_format.separator ? State::FieldStart : State::Unquoted;
    return p;
}

inline bool CsvReader::takeUnquoted(char c, catalogue::AssetRecord &record)
{
    if (c == m_format.separator) {
        // A line of separators alone gives a blank record, but lineWasEmpty() is false for it.
        m_lineHasData = true;
        endField();
    } else if (c == '\n') {
        return lineBreak(record);
    } else if (c == '\r') {
        // Whether this CR belongs to a line break shows only with the next byte, which may be in
        // the next chunk.
        m_crFrom = m_state;
        m_state = State::CarriageReturn;
    } else {
        put(c);
    }
    return false;
}

inline const char *CsvReader::copyQuoted(const char *p, const char *end)
{
    // Up to the next quote in one go: notes are long.
    const char *q = static_cast<const char *>(std::memchr(p, '"', size_t(end - p)));
    const char *stop = q ? q : end;
    m_lineHasData = true;
    // Breaks inside quotes end no record but still count for line(); lineBreak() counts the
    // others.
    m_lines += std::count(p, stop, '\n');
    if (m_slot != kNoColumn) {
        // Bytes beyond the slot are dropped, while the search for the closing quote goes on.
        const qsizetype room = m_capacity[m_slot] - m_length[m_slot];
        const qsizetype n = std::min<qsizetype>(room, stop - p);
        if (n > 0) {
            std::memcpy(m_arena.data() + m_offset[m_slot] + m_length[m_slot], p, size_t(n));
            m_length[m_slot] += n;
        }
    }
    // No quote in this chunk: the state stays Quoted and copying resumes with the next one.
    if (!q)
        return end;
    // This quote closes the field or is the first of a doubled pair; the byte after it decides.
    m_state = State::QuoteInQuoted;
    return q + 1;
}

inline bool CsvReader::lineBreak(catalogue::AssetRecord &record)
{
    ++m_lines;
    return endLine(record);
}

bool CsvReader::endLine(catalogue::AssetRecord &record, bool atEnd)
{
    // Every line is a record, an empty one too, so that record n is line n. Only what follows
    // the last line break is no line when it holds nothing.
    const bool lineEmpty = !m_lineHasData && m_field == 0;
    const bool empty = atEnd && lineEmpty;
    const auto cols = catalogue::columns();
    if (!empty) {
        // Only done when there is a record, so reaching the end of input leaves problems() and
        // line() describing the last one read.
        m_problems.clear();
        m_recordLine = m_lineStart;
        m_lastEmpty = lineEmpty;
        for (int i = 0; i < kFields; ++i) {
            const qsizetype size = m_length[i];
            if (size == 0)
                continue;
            const char *bytes = m_arena.data() + m_offset[i];
            if (cols[i].kind == catalogue::ColumnKind::Text)
                readText(cols[i], i, bytes, size, record);
            else
                readNumber(cols[i], i, bytes, size, record);
        }
    }
    m_lineStart = m_lines + 1;
    // Zero lengths are enough to empty the slots; the old bytes are simply overwritten.
    m_length.fill(0);
    m_field = 0;
    m_slot = slotOf(0);
    m_state = State::FieldStart;
    m_lineHasData = false;
    if (empty)
        return false;
    ++m_records;
    return true;
}

void CsvReader::readText(const catalogue::Column &c, int column, const char *bytes, qsizetype size,
                         catalogue::AssetRecord &record)
{
    if (isFormDate(c)) {
        const char *p = bytes;
        const char *end = bytes + size;
        trim(p, end);
        // With keepOddDates a field of blanks goes on to the text path below like other odd
        // content; without it the date stays blank and is not noted as a problem.
        if (p == end && !m_format.keepOddDates)
            return;
        // A field of digits alone is taken as a day number already and kept as text; only other
        // content is tried as a written date.
        if (p != end && std::find_if(p, end, [](char d) { return d < '0' || d > '9'; }) != end) {
            if (const qint32 day = parseDate(p, end - p, m_format.decimalComma)) {
                record.*c.text = catalogue::dayToText(day);
                return;
            }
            if (!m_format.keepOddDates) {
                m_problems.push_back({column, QByteArray(p, end - p)});
                return;
            }
        }
    }
    // Decoding waits until the whole field is in its slot, so characters split between chunks come
    // out whole.
    QString text = m_encoding == Encoding::Utf8
                       ? QString::fromUtf8(bytes, size)
                       : catalogue::fromWindows1252(QByteArrayView(bytes, size));
    // SQLite's text functions and its NOCASE order stop at a NUL: it is a blank here. No
    // other character of either encoding has a zero byte.
    if (std::memchr(bytes, 0, size_t(size)))
        text.replace(QChar(0), QLatin1Char(' '));
    record.*c.text = catalogue::fitText(text, c.width);
}

void CsvReader::readNumber(const catalogue::Column &c, int column, const char *bytes,
                           qsizetype size, catalogue::AssetRecord &record)
{
    const char *p = bytes;
    const char *end = bytes + size;
    trim(p, end);
    // A blank number is the same as a missing one: it stays zero and is not noted.
    if (p == end)
        return;
    qint64 v = 0;
    bool read = false;
    switch (c.kind) {
    case catalogue::ColumnKind::Money:
        read = parseMoney(p, end - p, v, m_format.decimalComma);
        record.*c.money = read ? v : 0;
        break;
    case catalogue::ColumnKind::Byte:
        read = parseInteger(p, end - p, 0, 255, v);
        record.*c.byte = read ? quint8(v) : 0;
        break;
    case catalogue::ColumnKind::Date:
    case catalogue::ColumnKind::Time:
        read = parseInteger(p, end - p, std::numeric_limits<qint32>::min(),
                            std::numeric_limits<qint32>::max(), v);
        // A date column holds a day number or, failing that, a written date. Time columns have no
        // such second form.
        if (!read && c.kind == catalogue::ColumnKind::Date) {
            v = parseDate(p, end - p, m_format.decimalComma);
            read = v != 0;
        }
        record.*c.stamp = read ? qint32(v) : 0;
        break;
    case catalogue::ColumnKind::Text:
        break;
    }
    if (!read)
        m_problems.push_back({column, QByteArray(p, std::min<qsizetype>(end - p, kNumberBytes))});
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
    // Eighteen digits always fit a qint64, so the loop below needs no overflow check. Leading
    // zeros count towards the limit, and a sign without digits is refused here too.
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

bool CsvReader::parseMoney(const char *text, qsizetype size, qint64 &cents, bool decimalComma)
{
    const char *p = text;
    const char *end = text + size;
    trim(p, end);
    bool negative = false;
    auto sign = [&] {
        if (p < end && (*p == '-' || *p == '+')) {
            negative = *p++ == '-';
            return true;
        }
        return false;
    };
    const bool signFirst = sign();
    // The sign may stand on either side of the currency sign, "-$5" or "$-5", but not on both:
    // after a leading one, a second is left for readAmount() to refuse.
    if (skipCurrency(p, end) && !signFirst)
        sign();
    const char point = decimalComma ? ',' : '.';
    const char group = decimalComma ? '.' : ',';
    // With '.' as the point, "1,234" reads as grouped, 123400 cents. "12,50" breaks the grouping
    // rule and holds no '.', so the second try takes the comma as the point and gives 1250.
    std::optional<qint64> v = readAmount(p, end, point, group);
    // The other mark alone, where it cannot be a thousands separator, is the decimal point.
    if (!v && !std::memchr(p, point, size_t(end - p)))
        v = readAmount(p, end, group, 0);
    if (!v)
        return false;
    cents = negative ? -*v : *v;
    return true;
}

qint32 CsvReader::parseDate(const char *text, qsizetype size, bool decimalComma)
{
    const char *p = text;
    const char *end = text + size;
    trim(p, end);
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    char marks[2] = {0, 0};
    int n = 0;
    for (; p < end; ++p) {
        if (*p >= '0' && *p <= '9') {
            // Four digits at most keep a part from overflowing; the counts are kept because the
            // order of the parts is judged by their length.
            if (++digits[n] > 4)
                return 0;
            parts[n] = parts[n] * 10 + (*p - '0');
        } else if ((*p == '/' || *p == '-' || *p == '.') && n < 2 && digits[n] > 0) {
            // A mark needs digits before it and only two are taken, so n stays a valid index into
            // the parts.
            marks[n++] = *p;
        } else {
            return 0;
        }
    }
    if (n != 2 || marks[0] != marks[1] || digits[2] == 0)
        return 0;
    // Hyphens mean the year comes first and has four digits: "2024-3-5" is accepted, "05-03-2024"
    // is not.
    if (marks[0] == '-')
        return digits[0] == 4 && digits[1] <= 2 && digits[2] <= 2
                   ? catalogue::dayNumber(parts[0], parts[1], parts[2])
                   : 0;
    if (digits[2] != 4 || digits[0] > 2 || digits[1] > 2)
        return 0;
    // "03/04/2024" is 4 March, or 3 April with decimalComma. Dots put the day first either way.
    const bool dayFirst = marks[0] == '.' || decimalComma;
    return dayFirst ? catalogue::dayNumber(parts[2], parts[1], parts[0])
                    : catalogue::dayNumber(parts[2], parts[0], parts[1]);
}

bool CsvReader::isUtf8(const QByteArray &bytes)
{
    Utf8Check check;
    check.feed(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    return check.valid();
}

CsvReader::Encoding CsvReader::detectEncoding(QIODevice *device)
{
    // Such a device cannot be rewound, so bytes read for the check would be lost to the reader.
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
    // Back to where the check began, so that a reader on the same device sees all of the input.
    device->seek(start);
    return check.valid() ? Encoding::Utf8 : Encoding::Windows1252;
}

} // namespace platform
