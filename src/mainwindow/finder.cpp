#include "mainwindow/finder.h"

#include "catalogue/money.h"
#include "platform/recordfile/recordfile.h"

#include <QCoreApplication>

#include <algorithm>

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
        m_tail.clear();
        m_tailBlank = true;
    }

    /// Adds one column (text without padding, its room in the image); true on a match.
    bool feed(QStringView value, int width)
    {
        const QStringView v = fitted(value, width);
        const qsizetype keep = m_needle.size() - 1;
        if (!v.isEmpty()) {
            if (v.indexOf(m_needle) >= 0)
                return true;
            if (keep > 0 && !m_tail.isEmpty() && (m_leadingBlank || !m_tailBlank)) {
                m_scratch = m_tail;
                m_scratch.append(v.left(keep));
                if (QStringView(m_scratch).indexOf(m_needle) >= 0)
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
                if (feed(cents == 0 ? QStringView() : QStringView(moneySearchText(cents)),
                         MoneyWidth))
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
    return cents == 0 ? QString() : catalogue::moneyToText(cents);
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
    while (file.next(r)) {
        if (r.deleted != 0)
            continue;
        // The sort texts are searched upper-cased too, but listed as stored.
        const QString titleKey = r.titleKey;
        const QString artistKey = r.artistKey;
        if (ignoreCase) {
            for (const Column &c : catalogue::columns())
                if (c.text)
                    r.*c.text = std::move(r.*c.text).toUpper();
        }
        if (!search.record(r))
            continue;
        FindMatch m;
        m.position = file.position();
        if (catalogue::isBlank(titleKey)) {
            m.sortKey = catalogue::rtrim(artistKey);
            m.keyType = 2;
        } else {
            m.sortKey = catalogue::rtrim(titleKey);
            m.keyType = 1;
        }
        results.append(std::move(m));
    }
    std::stable_sort(results.begin(), results.end(), [](const FindMatch &a, const FindMatch &b) {
        return sortKeyLess(a.sortKey, b.sortKey);
    });
    return results;
}

QList<Highlight> highlights(const AssetRecord &record, const QString &text, bool ignoreCase)
{
    static const char *const order[] = {"artist",   "location", "media",   "producer",
                                        "condition", "value",    "label",   "copydate",
                                        "lentto",   "rating",   "engineer", "title",
                                        "custom1",  "custom2"};
    QList<Highlight> result;
    const QString needle = needleOf(text, ignoreCase);
    if (allBlank(needle))
        return result;
    for (const char *name : order) {
        const Column *c = catalogue::column(name);
        QString value;
        if (c->kind == ColumnKind::Money)
            value = moneySearchText(record.*c->money);
        else
            value = fitted(record.*c->text, c->width).toString();
        const QString searched = ignoreCase ? value.toUpper() : value;
        qsizetype start = searched.indexOf(needle);
        if (start < 0)
            continue;
        qsizetype length = needle.size();
        if (searched.size() != value.size()) {
            const qsizetype end = originalIndex(value, start + length);
            start = originalIndex(value, start);
            length = end - start;
        }
        result.append(Highlight{c->name, int(start), int(length)});
    }
    return result;
}

QString findTabText(const QString &text)
{
    return QCoreApplication::translate("mainwindow::Finder", "Has \"%1\"")
        .arg(catalogue::rtrim(text));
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
