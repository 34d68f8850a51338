#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <utility>
#include <vector>

namespace mainwindow {

/// Order of the in-memory lists: character by character by code point, case significant.
/// Callers keep texts without trailing blanks, so those never count.
int compareText(QStringView a, QStringView b);

/// The letter a sort text stands under: its first character upper-cased, minus 64 (A is 1,
/// Z is 26); an empty or blank start gives -32.
int letterOf(QStringView text);

/// One listed record: never the record itself, only what the list needs of it. Only the sort
/// text the list is ordered by is kept; a re-sort rebuilds the list from the file anyway.
struct ListEntry {
    qint64 pointer = 0;
    const char16_t *key = nullptr; // kept by the list, with every other entry's
    int keySize = 0;
    int category = -1; // id from EntryList::categoryId(), -1 for blank
    QStringView sortKey() const { return QStringView(key, keySize); }
};

/// Rows [0, sorted) are in order, rows [sorted, count) are appended blank lines.
/// key(row) gives the row's sort text.
template <class Key> qsizetype lowerBoundRow(qsizetype sorted, Key key, QStringView text)
{
    qsizetype lo = 0, hi = sorted;
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (compareText(key(mid), text) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

template <class Key> qsizetype upperBoundRow(qsizetype sorted, Key key, QStringView text)
{
    qsizetype lo = 0, hi = sorted;
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (compareText(key(mid), text) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

/// First row whose sort text equals text, or -1.
template <class Key>
qsizetype rowOfText(qsizetype sorted, qsizetype count, Key key, QStringView text)
{
    const qsizetype at = lowerBoundRow(sorted, key, text);
    if (at < sorted && compareText(key(at), text) == 0)
        return at;
    for (qsizetype row = sorted; row < count; ++row)
        if (compareText(key(row), text) == 0)
            return row;
    return -1;
}

/// The letter jump: first row whose letterOf() is at least letter, else the last row; -1 when
/// there are no rows. Texts before the letter's own character can never qualify, so the walk
/// starts there.
template <class Key> qsizetype rowForLetter(qsizetype sorted, qsizetype count, Key key, int letter)
{
    if (count == 0)
        return -1;
    const QChar upperStart(ushort(qBound(0, 64 + letter, 0xFFFF)));
    const QChar lowerStart(ushort(qBound(0, 96 + letter, 0xFFFF)));
    qsizetype row =
        letter <= 26 && letter > -64 ? lowerBoundRow(sorted, key, QStringView(&upperStart, 1)) : 0;
    bool skippedLower = false;
    while (row < count) {
        const QStringView text = key(row);
        if (letterOf(text) >= letter)
            return row;
        // Lower-case letters below the chosen one come as one run: step over it at once.
        if (row < sorted && !skippedLower && !text.isEmpty() && text.at(0) >= QLatin1Char('a') &&
            text.at(0) <= QLatin1Char('z') && letter >= 1 && letter <= 26) {
            skippedLower = true;
            const qsizetype next = lowerBoundRow(sorted, key, QStringView(&lowerStart, 1));
            if (next > row) {
                row = next;
                continue;
            }
        }
        ++row;
    }
    return count - 1;
}

/// ALLQUEUE with the category lists behind the tabs. Rows are kept in order of the title sort
/// text (or the supplier sort text while byStars()); blank lines of pending entries sit at the
/// end until sortPending(). Each category keeps its own rows in the same order, so a category
/// tab needs no walk of the whole list.
class EntryList final {
public:
    void clear();
    /// Empties the list and sets the order it keeps from now on.
    void reset(bool bySupplier);
    bool bySupplier() const { return m_bySupplier; }

    /// Loading: append in any order, then sortAll() once.
    void reserve(qsizetype n);
    void append(qint64 pointer, const QString &titleSortText, const QString &supplierSortText,
                const QString &category);
    /// append() with the sort text of the list's order and an id from categoryIdFor().
    void append(qint64 pointer, QStringView sortKey, int category);
    void sortAll();

    /// INSERTQUEUE: the row it got. A pointer already listed leaves its old row first.
    qsizetype insert(qint64 pointer, const QString &titleSortText, const QString &supplierSortText,
                     const QString &category);
    /// A pending entry's blank line at the end; its row.
    qsizetype appendPending(qint64 pointer);
    /// Removes the row of pointer; its former row, or -1 when it was not listed.
    qsizetype remove(qint64 pointer);
    /// Moves the blank lines into their sorted places. True when any moved.
    bool sortPending();

    qsizetype count() const { return qsizetype(m_order.size()); }
    qsizetype sortedCount() const { return m_sorted; }
    const ListEntry &at(qsizetype row) const { return m_pool[m_order[size_t(row)]]; }
    /// The text the list box shows for a row.
    QStringView sortText(qsizetype row) const { return at(row).sortKey(); }
    bool contains(qint64 pointer) const { return findPointer(pointer) != m_byPointer.end(); }

    qsizetype rowOf(const QString &text) const;
    qsizetype letterRow(int letter) const;

    /// Category ids: -1 for a blank or unknown category. Texts compare exactly.
    int categoryId(const QString &category) const;
    /// The id of category, given one when it has none yet; -1 for blank.
    int categoryIdFor(const QString &category);
    qsizetype categoryCount(int id) const;
    const ListEntry &categoryAt(int id, qsizetype row) const;
    QStringView categorySortText(int id, qsizetype row) const
    {
        return categoryAt(id, row).sortKey();
    }

private:
    /// A copy of text that stays where it is until the list is emptied.
    const char16_t *keepText(QStringView text);
    void setEntry(quint32 slot, qint64 pointer, QStringView sortKey, int category);
    quint32 newSlot();
    qsizetype findInOrder(const std::vector<quint32> &order, qsizetype sorted, quint32 slot) const;
    qsizetype insertInOrder(std::vector<quint32> &order, qsizetype sorted, quint32 slot);
    using PointerSlot = std::pair<qint64, quint32>;
    std::vector<PointerSlot>::const_iterator lowerPointer(qint64 pointer) const;
    std::vector<PointerSlot>::const_iterator findPointer(qint64 pointer) const;
    void addPointer(qint64 pointer, quint32 slot);

    bool m_bySupplier = false;
    std::vector<ListEntry> m_pool;
    // The sort texts, packed in blocks that never move: one allocation for many entries
    // instead of one each. A removed entry's text stays until the list is emptied.
    std::vector<std::unique_ptr<char16_t[]>> m_textBlocks;
    char16_t *m_textNext = nullptr;
    qsizetype m_textRoom = 0;
    std::vector<quint32> m_free;
    std::vector<quint32> m_order;
    qsizetype m_sorted = 0;
    // Sorted by pointer: the file hands out rising positions, so loads and saves append.
    std::vector<PointerSlot> m_byPointer;
    QHash<QString, int> m_categoryIds;
    std::vector<std::vector<quint32>> m_categoryOrder;
};

} // namespace mainwindow
