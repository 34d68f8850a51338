#include "mainwindow/entrylist.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <system_error>
#include <thread>

namespace mainwindow {

int compareText(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t ca = pa[i], cb = pb[i];
        if (ca == cb)
            continue;
        // UTF-16 code units order surrogates below U+E000..U+FFFF; code points do not.
        if (ca >= 0xD800 && cb >= 0xD800) {
            // Swaps the two ranges: E000..FFFF drops to D800..F7FF and surrogates rise to
            // F800..FFFF. So FF5E becomes F75E and sorts before the lead surrogate D83D, which
            // becomes F83D.
            ca = ca >= 0xE000 ? char16_t(ca - 0x800) : char16_t(ca + 0x2000);
            cb = cb >= 0xE000 ? char16_t(cb - 0x800) : char16_t(cb + 0x2000);
        }
        return ca < cb ? -1 : 1;
    }
    // With no difference in the common part the shorter text comes first: "AB" before "ABC".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int letterOf(QStringView text)
{
    if (text.isEmpty())
        return ' ' - 64;
    // Characters below 'A' give zero or less, so '5' is 53 - 64 = -11 and stands before every
    // letter.
    return int(text.at(0).toUpper().unicode()) - 64;
}

void EntryList::clear()
{
    reset(m_bySupplier);
}

void EntryList::reset(bool bySupplier)
{
    m_bySupplier = bySupplier;
    m_pool.clear();
    m_textBlocks.clear();
    m_textNext = nullptr;
    m_textRoom = 0;
    m_free.clear();
    m_order.clear();
    m_sorted = 0;
    m_byPointer.clear();
    m_categoryIds.clear();
    m_categoryOrder.clear();
}

void EntryList::reserve(qsizetype n)
{
    m_pool.reserve(size_t(n));
    m_order.reserve(size_t(n));
    m_byPointer.reserve(size_t(n));
}

int EntryList::categoryIdFor(const QString &category)
{
    if (category.isEmpty())
        return -1;
    auto it = m_categoryIds.constFind(category);
    if (it != m_categoryIds.constEnd())
        return it.value();
    // An id is the index of the category's list, so the map and m_categoryOrder must grow
    // together. An id stays valid when its last row is removed.
    const int id = int(m_categoryOrder.size());
    m_categoryIds.insert(category, id);
    m_categoryOrder.emplace_back();
    return id;
}

int EntryList::categoryId(const QString &category) const
{
    return m_categoryIds.value(category, -1);
}

qsizetype EntryList::categoryCount(int id) const
{
    if (id < 0 || size_t(id) >= m_categoryOrder.size())
        return 0;
    return qsizetype(m_categoryOrder[size_t(id)].size());
}

const ListEntry &EntryList::categoryAt(int id, qsizetype row) const
{
    // Neither argument is checked here: id and row must lie within categoryCount().
    return m_pool[m_categoryOrder[size_t(id)][size_t(row)]];
}

std::vector<EntryList::PointerSlot>::const_iterator EntryList::lowerPointer(qint64 pointer) const
{
    return std::lower_bound(m_byPointer.begin(), m_byPointer.end(), pointer,
                            [](const PointerSlot &entry, qint64 p) { return entry.first < p; });
}

std::vector<EntryList::PointerSlot>::const_iterator EntryList::findPointer(qint64 pointer) const
{
    const auto it = lowerPointer(pointer);
    return it != m_byPointer.end() && it->first == pointer ? it : m_byPointer.end();
}

void EntryList::addPointer(qint64 pointer, quint32 slot)
{
    // A pointer above all others goes straight to the end, without a search or shifting.
    if (m_byPointer.empty() || m_byPointer.back().first < pointer) {
        m_byPointer.emplace_back(pointer, slot);
        return;
    }
    const auto it = lowerPointer(pointer);
    // A pointer already present gets the new slot instead of a second pair, which keeps the keys
    // unique.
    if (it != m_byPointer.end() && it->first == pointer)
        m_byPointer[size_t(it - m_byPointer.begin())].second = slot;
    else
        m_byPointer.insert(it, {pointer, slot});
}

quint32 EntryList::newSlot()
{
    if (!m_free.empty()) {
        const quint32 slot = m_free.back();
        m_free.pop_back();
        return slot;
    }
    // Growing the pool may move its entries, so a ListEntry reference must not be held across this
    // call.
    m_pool.emplace_back();
    return quint32(m_pool.size() - 1);
}

void EntryList::append(qint64 pointer, const QString &titleSortText,
                       const QString &supplierSortText, const QString &category)
{
    append(pointer, m_bySupplier ? supplierSortText : titleSortText, categoryIdFor(category));
}

const char16_t *EntryList::keepText(QStringView text)
{
    // 64 KB a block: a 100,000-entry list takes about 60, each below the allocator's 128 KB
    // mapping threshold, so none is a mapping of its own.
    constexpr qsizetype kBlock = 1 << 15;
    const qsizetype n = text.size();
    if (n == 0)
        return nullptr;
    // What is left of the old block is given up: with 100 units free, a text of 150 opens a new
    // block. A text longer than kBlock gets a block of exactly its size.
    if (n > m_textRoom) {
        const qsizetype size = std::max(n, kBlock);
        m_textBlocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(size)));
        m_textNext = m_textBlocks.back().get();
        m_textRoom = size;
    }
    char16_t *at = m_textNext;
    std::copy_n(text.utf16(), n, at);
    m_textNext += n;
    m_textRoom -= n;
    return at;
}

void EntryList::setEntry(quint32 slot, qint64 pointer, QStringView sortKey, int category)
{
    ListEntry &e = m_pool[slot];
    e.pointer = pointer;
    e.key = keepText(sortKey);
    e.keySize = int(sortKey.size());
    e.category = category;
}

void EntryList::append(qint64 pointer, QStringView sortKey, int category)
{
    // The row is not yet in order and not in its category's list; sortAll() sees to both, and uses
    // category as an index, so it must be -1 or an id from categoryIdFor().
    const quint32 slot = newSlot();
    setEntry(slot, pointer, sortKey, category);
    m_order.push_back(slot);
    addPointer(pointer, slot);
}

namespace {

struct SortItem {
    const char16_t *text;
    int size;
    quint32 slot;
};

/// compareText() from offset on, equal texts by slot.
inline bool lessFrom(const SortItem &a, const SortItem &b, qsizetype offset)
{
    const int c = compareText(QStringView(a.text + offset, a.size - offset),
                              QStringView(b.text + offset, b.size - offset));
    return c != 0 ? c < 0 : a.slot < b.slot;
}

/// Bucket of the code unit at offset: 0 when the text ends before it, 1 + the code below
/// 256, kOther for every other code (ordered among themselves by comparison).
constexpr int kOther = 257;
constexpr int kBuckets = kOther + 1;
using Buckets = std::array<size_t, kBuckets>;

inline int bucketAt(const SortItem &item, qsizetype offset)
{
    if (offset >= item.size)
        return 0;
    const char16_t c = item.text[offset];
    return c < 256 ? 1 + c : kOther;
}

void sortByComparison(SortItem *items, size_t n, qsizetype offset)
{
    std::sort(items, items + n,
              [offset](const SortItem &a, const SortItem &b) { return lessFrom(a, b, offset); });
}

Buckets countBuckets(const SortItem *items, size_t n, qsizetype offset)
{
    Buckets count{};
    for (size_t i = 0; i < n; ++i)
        ++count[size_t(bucketAt(items[i], offset))];
    return count;
}

/// Moves the items into the order of their buckets, through scratch; returns where each
/// bucket starts.
Buckets distribute(SortItem *items, SortItem *scratch, size_t n, qsizetype offset,
                   const Buckets &count)
{
    Buckets start;
    size_t at = 0;
    for (int b = 0; b < kBuckets; ++b) {
        start[size_t(b)] = at;
        at += count[size_t(b)];
    }
    Buckets next = start;
    for (size_t i = 0; i < n; ++i)
        scratch[next[size_t(bucketAt(items[i], offset))]++] = items[i];
    std::copy(scratch, scratch + n, items);
    return start;
}

void radixSort(SortItem *items, SortItem *scratch, size_t n, qsizetype offset, bool share = false);

/// Sorts the groups of the codes below 256, one code unit further (offset), each in its own
/// part of scratch. With share, a long list has them sorted on up to four threads.
void sortGroups(SortItem *items, SortItem *scratch, size_t n, const Buckets &count,
                const Buckets &start, qsizetype offset, bool share)
{
    auto sortRange = [&](int from, int to) {
        for (int b = from; b < to; ++b)
            if (count[size_t(b)] > 1)
                radixSort(items + start[size_t(b)], scratch + start[size_t(b)], count[size_t(b)],
                          offset);
    };
    // Below about 20,000 items a thread's start and hand-over cost what it saves (a sort of
    // 20,000 names takes about 2 ms on one thread). Four threads cut the sort of 100,000 from
    // about 15 ms to 11; eight only 1.5 ms more, under 1 % of a load.
    constexpr size_t kShared = 20000;
    const unsigned parts =
        share && n >= kShared ? std::clamp(std::thread::hardware_concurrency(), 1u, 4u) : 1u;
    std::vector<std::thread> others;
    int from = 1;
    size_t taken = 0;
    for (unsigned part = 1; part < parts; ++part) {
        int to = from;
        while (to < kOther && taken < n * part / parts)
            taken += count[size_t(to++)];
        try {
            others.emplace_back(sortRange, from, to);
        } catch (const std::system_error &) { // no thread to be had: this one does it
            sortRange(from, to);
        }
        from = to;
    }
    sortRange(from, kOther);
    for (std::thread &other : others)
        other.join();
}

/// Orders items that share their first offset code units, one code unit at a time; items
/// come in slot order, which every step keeps for equal texts. scratch has room for n items.
/// With share, a long list has its groups sorted on up to four threads.
void radixSort(SortItem *items, SortItem *scratch, size_t n, qsizetype offset, bool share)
{
    // Fewer items than this are sorted by comparison: from 8 to 128 the sort of 100,000 names
    // took the same time within the noise, 32 is in the middle.
    constexpr size_t kSmall = 32;
    for (;;) {
        if (n < kSmall) {
            sortByComparison(items, n, offset);
            return;
        }
        const Buckets count = countBuckets(items, n, offset);
        // Texts that all go on alike need no move: look one code unit further.
        const int only = int(std::find(count.begin(), count.end(), n) - count.begin());
        if (only == 0)
            return; // all equal
        if (only < kOther) {
            ++offset;
            continue;
        }
        if (only == kBuckets) { // spread over several buckets
            const Buckets start = distribute(items, scratch, n, offset, count);
            sortGroups(items, scratch, n, count, start, offset + 1, share);
            items += start[kOther];
            n = count[kOther];
        }
        break;
    }
    sortByComparison(items, n, offset);
}

} // namespace

void EntryList::sortAll()
{
    // Names often share their first dozen characters (maker and model): a sort by one code
    // unit at a time reads each text about once. Equal texts keep the order they came in
    // (storage order at a load), which the slot number gives.
    std::vector<SortItem> items(m_order.size());
    for (size_t i = 0; i < m_order.size(); ++i) {
        const ListEntry &e = m_pool[m_order[i]];
        items[i] = {e.key, e.keySize, m_order[i]};
    }
    auto bySlot = [](const SortItem &a, const SortItem &b) { return a.slot < b.slot; };
    // radixSort() needs slot order on entry. After a plain load the check alone suffices; after
    // inserts the rows must be put back first.
    if (!std::is_sorted(items.begin(), items.end(), bySlot))
        std::sort(items.begin(), items.end(), bySlot);
    std::vector<SortItem> scratch(items.size());
    radixSort(items.data(), scratch.data(), items.size(), 0, true);
    for (size_t i = 0; i < items.size(); ++i)
        m_order[i] = items[i].slot;
    // Pending lines are sorted in as well, their empty texts coming first.
    m_sorted = count();
    for (auto &order : m_categoryOrder)
        order.clear();
    // Walking the sorted rows once fills each category list already in order.
    for (quint32 slot : m_order) {
        const int id = m_pool[slot].category;
        if (id >= 0)
            m_categoryOrder[size_t(id)].push_back(slot);
    }
}

qsizetype EntryList::insertInOrder(std::vector<quint32> &order, qsizetype sorted, quint32 slot)
{
    const QStringView text = m_pool[slot].sortKey();
    // A new row goes after its equals: B into A, B, B, C gets row 3. The caller raises m_sorted
    // where the order has one.
    const qsizetype at = upperBoundRow(
        sorted, [&](qsizetype row) { return m_pool[order[size_t(row)]].sortKey(); }, text);
    order.insert(order.begin() + at, slot);
    return at;
}

qsizetype EntryList::findInOrder(const std::vector<quint32> &order, qsizetype sorted,
                                 quint32 slot) const
{
    const QStringView text = m_pool[slot].sortKey();
    auto key = [&](qsizetype row) { return m_pool[order[size_t(row)]].sortKey(); };
    // Several rows may share a text, so the walk goes through the equal ones until the slot itself
    // matches.
    for (qsizetype row = lowerBoundRow(sorted, key, text);
         row < sorted && compareText(key(row), text) == 0; ++row)
        if (order[size_t(row)] == slot)
            return row;
    for (qsizetype row = sorted; row < qsizetype(order.size()); ++row)
        if (order[size_t(row)] == slot)
            return row;
    // Not where its text says: keep the list sound even so.
    for (qsizetype row = 0; row < sorted; ++row)
        if (order[size_t(row)] == slot)
            return row;
    return -1;
}

qsizetype EntryList::insert(qint64 pointer, const QString &titleSortText,
                            const QString &supplierSortText, const QString &category)
{
    remove(pointer);
    const quint32 slot = newSlot();
    setEntry(slot, pointer, m_bySupplier ? supplierSortText : titleSortText,
             categoryIdFor(category));
    const ListEntry &e = m_pool[slot];
    addPointer(pointer, slot);
    const qsizetype row = insertInOrder(m_order, m_sorted, slot);
    ++m_sorted;
    if (e.category >= 0) {
        auto &order = m_categoryOrder[size_t(e.category)];
        insertInOrder(order, qsizetype(order.size()), slot);
    }
    return row;
}

qsizetype EntryList::appendPending(qint64 pointer)
{
    remove(pointer);
    const quint32 slot = newSlot();
    setEntry(slot, pointer, {}, -1);
    addPointer(pointer, slot);
    // m_sorted stays as it is, which is what marks the row as pending.
    m_order.push_back(slot);
    return count() - 1;
}

qsizetype EntryList::remove(qint64 pointer)
{
    const auto it = findPointer(pointer);
    if (it == m_byPointer.end())
        return -1;
    const quint32 slot = it->second;
    m_byPointer.erase(it);
    const qsizetype row = findInOrder(m_order, m_sorted, slot);
    if (row >= 0) {
        m_order.erase(m_order.begin() + row);
        // Removing a pending line leaves the sorted part as long as it was.
        if (row < m_sorted)
            --m_sorted;
    }
    ListEntry &e = m_pool[slot];
    if (e.category >= 0) {
        auto &order = m_categoryOrder[size_t(e.category)];
        const qsizetype at = findInOrder(order, qsizetype(order.size()), slot);
        if (at >= 0)
            order.erase(order.begin() + at);
    }
    // Cleared only now, because both searches above compare through this entry's text; the slot
    // may be reused once no list refers to it.
    e = ListEntry();
    m_free.push_back(slot);
    return row;
}

bool EntryList::sortPending()
{
    if (m_sorted == count())
        return false;
    // The tail is copied because the order is cut back and grows again from its sorted part. Two
    // blank lines behind five titled rows end up as rows 0 and 1, in the order they came.
    std::vector<quint32> tail(m_order.begin() + m_sorted, m_order.end());
    m_order.resize(size_t(m_sorted));
    for (quint32 slot : tail) {
        insertInOrder(m_order, m_sorted, slot);
        ++m_sorted;
    }
    return true;
}

qsizetype EntryList::rowOf(const QString &text) const
{
    return rowOfText(
        m_sorted, count(), [this](qsizetype row) -> QStringView { return sortText(row); }, text);
}

qsizetype EntryList::letterRow(int letter) const
{
    // For letter 3 among "Apple", "Bear", "Dog" the search for "C" lands on row 2, and D gives 4,
    // so row 2 is the answer.
    return rowForLetter(
        m_sorted, count(), [this](qsizetype row) -> QStringView { return sortText(row); }, letter);
}

} // namespace mainwindow
