#include "mainwindow/finder.h"

#include "catalogue/isolate.h"
#include "catalogue/picture.h"
#include "platform/recordfile/recordfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mainwindow {

using catalogue::AssetRecord;
using catalogue::Column;
using catalogue::ColumnKind;

namespace {

QStringView fitted(QStringView text, int width)
{
    return text.size() > width ? text.left(width) : text;
}

bool allBlank(QStringView text)
{
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

/// First index of needle in hay, or -1. Candidates are the places where both the first and
/// the last character of needle fit, eight at a time where the processor allows; the rest of
/// needle is compared only there. Much faster than a general search on long notes.
qsizetype findIn(QStringView hay, QStringView needle)
{
    const qsizetype n = needle.size();
    if (n == 0)
        return 0;
    if (n > hay.size())
        return -1;
    const char16_t *h = hay.utf16();
    const char16_t *s = needle.utf16();
    const char16_t first = s[0];
    const char16_t last = s[n - 1];
    const qsizetype end = hay.size() - n + 1; // candidate starts are below end
    const size_t middle = n > 2 ? size_t(n - 2) * sizeof(char16_t) : 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i vf = _mm_set1_epi16(short(first));
    const __m128i vl = _mm_set1_epi16(short(last));
    for (; i + 8 <= end; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + n - 1));
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, vf), _mm_cmpeq_epi16(b, vl))));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            const qsizetype at = i + bit / 2;
            if (middle == 0 || std::memcmp(h + at + 1, s + 1, middle) == 0)
                return at;
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; i < end; ++i)
        if (h[i] == first && h[i + n - 1] == last &&
            (middle == 0 || std::memcmp(h + i + 1, s + 1, middle) == 0))
            return i;
    return -1;
}

/// Plain decimal text of a non-zero amount into buffer (at least MoneyWidth long), as
/// catalogue::moneyToText() writes it; returns the view of it.
QStringView formatMoney(qint64 cents, char16_t *buffer)
{
    const bool negative = cents < 0;
    quint64 magnitude = negative ? 0 - quint64(cents) : quint64(cents);
    char16_t digits[24];
    int n = 0;
    digits[n++] = u'0' + char16_t(magnitude % 10);
    magnitude /= 10;
    digits[n++] = u'0' + char16_t(magnitude % 10);
    magnitude /= 10;
    digits[n++] = u'.';
    do {
        digits[n++] = u'0' + char16_t(magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        digits[n++] = u'-';
    // Amounts beyond the 15 digits of a column would not fit the room: cut like a text.
    const int length = std::min(n, MoneyWidth);
    for (int i = 0; i < length; ++i)
        buffer[i] = digits[n - 1 - i];
    return QStringView(buffer, length);
}

/// Searches the record image column by column, never building it. A match ends on a
/// non-blank character (the search text has no trailing blanks), so it ends inside some
/// column's text; either it lies wholly in that text, or it starts in the n - 1 image
/// characters before it. Those few characters are kept as the tail.
class ImageSearch final {
public:
    explicit ImageSearch(QStringView needle)
        : m_needle(needle), m_leadingBlank(!needle.isEmpty() && needle.front() == u' ')
    {
        m_tail.reserve(2 * needle.size());
        m_scratch.reserve(2 * needle.size());
    }

    void restart()
    {
        m_tail.resize(0); // keeps the room, unlike clear()
        m_tailBlank = true;
    }

    /// Adds one column (text without padding, its room in the image); true on a match.
    bool feed(QStringView value, int width)
    {
        const QStringView v = fitted(value, width);
        const qsizetype keep = m_needle.size() - 1;
        if (!v.isEmpty()) {
            if (findIn(v, m_needle) >= 0)
                return true;
            if (keep > 0 && !m_tail.isEmpty() && (m_leadingBlank || !m_tailBlank)) {
                m_scratch.resize(0);
                m_scratch.append(m_tail);
                m_scratch.append(v.left(keep));
                if (findIn(m_scratch, m_needle) >= 0)
                    return true;
            }
        }
        if (keep <= 0)
            return false;
        const qsizetype pad = width - v.size();
        if (pad >= keep) {
            if (!m_tailBlank || m_tail.size() != keep)
                m_tail.fill(u' ', keep);
            m_tailBlank = true;
        } else {
            m_tail.append(v);
            m_tail.append(QString(pad, u' '));
            if (m_tail.size() > keep)
                m_tail.remove(0, m_tail.size() - keep);
            m_tailBlank = allBlank(m_tail);
        }
        return false;
    }

    /// Runs the whole record through the search.
    bool record(const AssetRecord &r)
    {
        restart();
        for (const Column &c : catalogue::columns()) {
            if (c.kind == ColumnKind::Text) {
                if (feed(r.*c.text, c.width))
                    return true;
            } else if (c.kind == ColumnKind::Money) {
                const qint64 cents = r.*c.money;
                char16_t buffer[MoneyWidth];
                if (feed(cents == 0 ? QStringView() : formatMoney(cents, buffer), MoneyWidth))
                    return true;
            }
        }
        return false;
    }

private:
    QStringView m_needle;
    bool m_leadingBlank;
    QString m_tail;
    bool m_tailBlank = true;
    QString m_scratch;
};

/// The search text as compared: no trailing blanks, upper-cased when ignoring case.
QString needleOf(QStringView text, bool ignoreCase)
{
    QString s = catalogue::rtrim(text.toString());
    return ignoreCase ? std::move(s).toUpper() : s;
}

/// UTF-16 units of the sort order: surrogates (supplementary characters) after the rest of
/// the basic plane, so that comparing units gives code-point order.
inline char16_t codePointOrder(char16_t u)
{
    if (u >= 0xE000)
        return u - 0x800;
    if (u >= 0xD800)
        return u + 0x2000;
    return u;
}

QStringView rtrimmed(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

/// Position in original of the upper-cased position pos (the two differ in length only when
/// a character upper-cases to more than one, like ß to SS).
qsizetype originalIndex(QStringView original, qsizetype pos)
{
    qsizetype upperLength = 0;
    qsizetype i = 0;
    while (i < original.size() && upperLength < pos) {
        const qsizetype step = original[i].isHighSurrogate() && i + 1 < original.size() ? 2 : 1;
        upperLength += original.mid(i, step).toString().toUpper().size();
        i += step;
    }
    return i;
}

} // namespace

QString moneySearchText(qint64 cents)
{
    char16_t buffer[MoneyWidth];
    return cents == 0 ? QString() : formatMoney(cents, buffer).toString();
}

QString recordImage(const AssetRecord &record, bool ignoreCase)
{
    const AssetRecord r = ignoreCase ? record.upper() : record;
    QString image;
    for (const Column &c : catalogue::columns()) {
        QString part;
        int width = 0;
        if (c.kind == ColumnKind::Text) {
            part = fitted(r.*c.text, c.width).toString();
            width = c.width;
        } else if (c.kind == ColumnKind::Money) {
            part = moneySearchText(r.*c.money);
            width = MoneyWidth;
        }
        image += part.leftJustified(width, u' ');
    }
    return image;
}

bool recordMatches(const AssetRecord &record, QStringView text, bool ignoreCase)
{
    const QString needle = needleOf(text, ignoreCase);
    if (allBlank(needle))
        return false;
    ImageSearch search(needle);
    return search.record(ignoreCase ? record.upper() : record);
}

namespace {

/// Upper-cases text in place as QString::toUpper() does. ASCII letters are done here, eight
/// at a time where the processor allows; only a text with other characters goes through the
/// general case tables (upper-casing its ASCII letters first changes nothing there).
void toUpperInPlace(QString &text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return;
    char16_t *d = reinterpret_cast<char16_t *>(text.data());
    char16_t beyondAscii = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i beforeA = _mm_set1_epi16(u'a' - 1);
    const __m128i afterZ = _mm_set1_epi16(u'z' + 1);
    const __m128i caseBit = _mm_set1_epi16(0x20);
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    __m128i beyond = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        beyond = _mm_or_si128(beyond, _mm_and_si128(v, high));
        // Signed compares: units from 0x8000 up count as negative, never as letters.
        const __m128i lower =
            _mm_and_si128(_mm_cmpgt_epi16(v, beforeA), _mm_cmplt_epi16(v, afterZ));
        v = _mm_sub_epi16(v, _mm_and_si128(lower, caseBit));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i), v);
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(beyond, _mm_setzero_si128())) != 0xFFFF)
        beyondAscii = 0x80;
#endif
    for (; i < n; ++i) {
        beyondAscii |= d[i] & 0xFF80;
        if (char16_t(d[i] - u'a') < 26)
            d[i] -= u'a' - u'A';
    }
    if (beyondAscii != 0)
        text = std::move(text).toUpper();
}

} // namespace

FindMatch findMatchOf(qint64 position, const QString &titleSortText,
                      const QString &supplierSortText)
{
    if (catalogue::isBlank(titleSortText))
        return FindMatch{position, catalogue::rtrim(supplierSortText), 2};
    return FindMatch{position, catalogue::rtrim(titleSortText), 1};
}

FindResults findMatches(platform::RecordFile &file, const QString &text, bool ignoreCase)
{
    FindResults results;
    const QString needle = needleOf(text, ignoreCase);
    if (allBlank(needle) || !file.setStart())
        return results;

    ImageSearch search(needle);
    AssetRecord r;
    if (!file.next(r)) // the header
        return results;
    // A failed read ends the walk like the end of the file.
    while (file.next(r)) {
        if (r.deleted != 0)
            continue;
        // The sort texts are searched upper-cased too, but listed as stored.
        QString titleSortText, supplierSortText;
        if (ignoreCase) {
            titleSortText = r.titleSortText;
            supplierSortText = r.supplierSortText;
            for (const Column &c : catalogue::columns())
                if (c.text)
                    toUpperInPlace(r.*c.text);
        }
        if (!search.record(r))
            continue;
        results.append(findMatchOf(file.position(), ignoreCase ? titleSortText : r.titleSortText,
                                   ignoreCase ? supplierSortText : r.supplierSortText));
    }
    std::stable_sort(results.begin(), results.end(), [](const FindMatch &a, const FindMatch &b) {
        return sortKeyLess(a.sortKey, b.sortKey);
    });
    return results;
}

namespace {

/// Start and length in value of the first occurrence of needle (already upper-cased when
/// ignoring case), counted in value's own units; nothing when there is none.
std::optional<std::pair<qsizetype, qsizetype>> locate(const QString &value, const QString &needle,
                                                      bool ignoreCase)
{
    const QString searched = ignoreCase ? value.toUpper() : value;
    qsizetype start = searched.indexOf(needle);
    if (start < 0)
        return std::nullopt;
    qsizetype length = needle.size();
    if (searched.size() != value.size()) {
        const qsizetype end = originalIndex(value, start + length);
        start = originalIndex(value, start);
        length = end - start;
    }
    return std::pair{start, length};
}

/// What the form shows of a money or date column (its picture), or nothing for the columns
/// the form shows as stored.
std::optional<QString> shownInPicture(const Column &c, const AssetRecord &record)
{
    if (c.kind == ColumnKind::Money)
        return catalogue::Picture::money().format(record.*c.money);
    if (c.text == &AssetRecord::installDate || c.text == &AssetRecord::buyDate)
        return catalogue::Picture::date().formatText(catalogue::rtrim(record.*c.text));
    return std::nullopt;
}

} // namespace

QList<Highlight> highlights(const AssetRecord &record, const QString &text, bool ignoreCase)
{
    using C = catalogue::ColumnId;
    static const C order[] = {C::Supplier, C::Location, C::SerialNumber, C::Warranty, C::Condition,
                              C::Value,    C::Email,    C::InstallDate,  C::User,     C::Contact,
                              C::Phone,    C::Title,    C::Custom1,      C::Custom2};
    QList<Highlight> result;
    const QString needle = needleOf(text, ignoreCase);
    if (allBlank(needle))
        return result;
    for (const C id : order) {
        const Column *c = &catalogue::column(id);
        // A column is highlighted when its stored text holds the search text.
        const QString stored = c->kind == ColumnKind::Money
                                   ? moneySearchText(record.*c->money)
                                   : fitted(record.*c->text, c->width).toString();
        auto found = locate(stored, needle, ignoreCase);
        if (!found)
            continue;
        // Money and dates show another text than they store ("$1,234.50" for "1234.50"): the
        // selection goes on the found characters where the shown text has them, else on the
        // whole field.
        if (const std::optional<QString> shown = shownInPicture(*c, record)) {
            found = locate(*shown, needle, ignoreCase);
            if (!found)
                found = std::pair{qsizetype(0), shown->size()};
        }
        result.append(Highlight{c->name, int(found->first), int(found->second)});
    }
    return result;
}

QString findTabText(const QString &text)
{
    // What was typed is isolated, so a right-to-left search text cannot turn the tab's text.
    return QCoreApplication::translate("mainwindow::Finder", "Has \"%1\"")
        .arg(catalogue::isolated(catalogue::rtrim(text)));
}

bool sortKeyLess(QStringView a, QStringView b)
{
    a = rtrimmed(a);
    b = rtrimmed(b);
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return codePointOrder(x) < codePointOrder(y);
    }
    return a.size() < b.size();
}

} // namespace mainwindow
