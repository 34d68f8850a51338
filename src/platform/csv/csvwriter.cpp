#include "platform/csv/csvwriter.h"

#include "platform/csv/csvdevice.h"

#include <QIODevice>

#include <cstring>

namespace platform {

namespace {

constexpr qsizetype kFlushAt = 256 * 1024;

void appendText(QByteArray &out, const QString &text)
{
    const QByteArray bytes = catalogue::rtrim(text).toUtf8();
    out.append('"');
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    while (p < end) {
        const char *q = static_cast<const char *>(std::memchr(p, '"', end - p));
        if (!q) {
            out.append(p, end - p);
            break;
        }
        out.append(p, q - p + 1);
        out.append('"');
        p = q + 1;
    }
    out.append('"');
}

void appendNumber(QByteArray &out, qint64 value)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Work on the magnitude as unsigned so the most negative value survives.
    quint64 v = negative ? quint64(0) - quint64(value) : quint64(value);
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

CsvWriter::CsvWriter(QIODevice *device) : m_device(device) { m_buffer.reserve(kFlushAt + 16384); }

CsvWriter::~CsvWriter() = default;

void CsvWriter::appendMoney(QByteArray &out, qint64 cents)
{
    const bool negative = cents < 0;
    const quint64 v = negative ? quint64(0) - quint64(cents) : quint64(cents);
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
    bool first = true;
    for (const catalogue::Column &c : catalogue::columns()) {
        if (!first)
            out.append(',');
        first = false;
        switch (c.kind) {
        case catalogue::ColumnKind::Text:
            appendText(out, record.*c.text);
            break;
        case catalogue::ColumnKind::Money:
            appendMoney(out, record.*c.money);
            break;
        case catalogue::ColumnKind::Byte:
            appendNumber(out, record.*c.byte);
            break;
        case catalogue::ColumnKind::Date:
        case catalogue::ColumnKind::Time:
            appendNumber(out, record.*c.stamp);
            break;
        }
    }
    out.append("\r\n", 2);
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
    m_buffer.clear();
    m_error = deviceError(m_device);
    return false;
}

} // namespace platform
