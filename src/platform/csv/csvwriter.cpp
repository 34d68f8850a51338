/*
 * Formats asset records as delimited lines and gathers them in a buffer that goes to the device in
 * large pieces. appendLine() reserves the longest size a line can take, writes through a raw
 * pointer and then cuts the buffer to what was used. write() mostly just queues, so an error may
 * concern lines queued by earlier calls. Destroying the writer does not flush: call flush() after
 * the last record.
 */
#include "platform/csv/csvwriter.h"

#include "platform/csv/csvdevice.h"

#include <QIODevice>

#include <cstring>

namespace platform {

namespace {

constexpr qsizetype kFlushAt = 256 * 1024;

// Writes text as a quoted field in UTF-8 at out, inner quotes doubled; returns the end.
// Room needed: 3 bytes per UTF-16 unit and the two quotes.
char *putText(char *out, const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = p + text.size();
    // Only U+0020 is dropped, and only at the end; leading blanks are kept.
    while (end > p && end[-1] == u' ')
        --end;
    *out++ = '"';
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            *out++ = char(c);
            if (c == u'"')
                *out++ = '"';
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) {
            // A pair takes four bytes for its two units, which stays within the three bytes per
            // unit the caller reserves.
            const char32_t u = QChar::surrogateToUcs4(c, *p++);
            *out++ = char(0xF0 | (u >> 18));
            *out++ = char(0x80 | ((u >> 12) & 0x3F));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        } else {
            // A lone surrogate has no UTF-8 form: the replacement character stands in.
            const char16_t v = QChar::isSurrogate(c) ? char16_t(0xFFFD) : c;
            *out++ = char(0xE0 | (v >> 12));
            *out++ = char(0x80 | ((v >> 6) & 0x3F));
            *out++ = char(0x80 | (v & 0x3F));
        }
    }
    *out++ = '"';
    return out;
}

void appendNumber(QByteArray &out, qint64 value)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Work on the magnitude as unsigned so the most negative value survives.
    quint64 v = negative ? quint64(0) - quint64(value) : quint64(value);
    // Digits come out lowest first and are appended in reverse below. Testing after the step lets
    // 0 give one digit.
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        out.append('-');
    while (n)
        out.append(digits[--n]);
}

} // namespace

CsvWriter::CsvWriter(QIODevice *device) : m_device(device)
{
    m_buffer.reserve(kFlushAt + 16384);
}

CsvWriter::~CsvWriter() = default;

void CsvWriter::appendMoney(QByteArray &out, qint64 cents)
{
    const bool negative = cents < 0;
    const quint64 v = negative ? quint64(0) - quint64(cents) : quint64(cents);
    // The sign is written apart from the whole part, which may be zero: -50 gives "-0.50".
    if (negative)
        out.append('-');
    appendNumber(out, qint64(v / 100));
    const int rest = int(v % 100);
    out.append('.');
    out.append(char('0' + rest / 10));
    out.append(char('0' + rest % 10));
}

void CsvWriter::appendLine(QByteArray &out, const catalogue::AssetRecord &record)
{
    const auto cols = catalogue::columns();
    // The two bytes are for CR LF. A text needs three per unit plus its quotes and a comma; 24
    // covers the longest number with its comma. Nothing checks the bound while writing, so a
    // longer format needs more room here.
    qsizetype room = 2;
    for (const catalogue::Column &c : cols)
        room += c.text ? 3 * (record.*c.text).size() + 3 : 24;
    const qsizetype start = out.size();
    out.resize(start + room);
    char *p = out.data() + start;
    QByteArray number;
    bool first = true;
    for (const catalogue::Column &c : cols) {
        if (!first)
            *p++ = ',';
        first = false;
        if (c.kind == catalogue::ColumnKind::Text) {
            p = putText(p, record.*c.text);
            continue;
        }
        number.clear();
        if (c.kind == catalogue::ColumnKind::Money)
            appendMoney(number, record.*c.money);
        else
            appendNumber(number, c.byte ? qint64(record.*c.byte) : qint64(record.*c.stamp));
        std::memcpy(p, number.constData(), number.size());
        p += number.size();
    }
    *p++ = '\r';
    *p++ = '\n';
    out.resize(p - out.constData());
}

QByteArray CsvWriter::line(const catalogue::AssetRecord &record)
{
    QByteArray out;
    appendLine(out, record);
    return out;
}

bool CsvWriter::write(const catalogue::AssetRecord &record)
{
    appendLine(m_buffer, record);
    if (m_buffer.size() >= kFlushAt)
        return flush();
    m_error = ErrorState();
    return true;
}

bool CsvWriter::flush()
{
    const char *p = m_buffer.constData();
    qint64 left = m_buffer.size();
    while (left > 0) {
        // The device may take only part of the data, so the loop goes on with the rest.
        const qint64 n = m_device->write(p, left);
        if (n <= 0)
            return fail();
        p += n;
        left -= n;
    }
    m_buffer.clear();
    m_error = ErrorState();
    return true;
}

bool CsvWriter::fail()
{
    // Queued lines are discarded on failure, as part of them may already have been written; a
    // later flush() does not send them again.
    m_buffer.clear();
    m_error = deviceError(m_device);
    return false;
}

} // namespace platform
