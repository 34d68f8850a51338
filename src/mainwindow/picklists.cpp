/*
 * Keeps distinct texts in sorted order, cut of trailing blanks, so that a lookup or a single
 * insert can use binary search. Loading takes another path: values gather in a hash set that drops
 * repeats, and finish() moves them into the list and sorts it once.
 */
#include "mainwindow/picklists.h"

#include "catalogue/assetrecord.h"
#include "mainwindow/entrylist.h"

#include <algorithm>

namespace mainwindow {

namespace {

bool textLess(const QString &a, const QString &b)
{
    return compareText(a, b) < 0;
}

} // namespace

void PickList::clear()
{
    m_values.clear();
    m_collected.clear();
}

qsizetype PickList::indexOf(const QString &value) const
{
    const QString v = catalogue::rtrim(value);
    auto it = std::lower_bound(m_values.cbegin(), m_values.cend(), v, textLess);
    if (it != m_values.cend() && compareText(*it, v) == 0)
        return it - m_values.cbegin();
    return -1;
}

qsizetype PickList::insert(const QString &value)
{
    const QString v = catalogue::rtrim(value);
    if (catalogue::isBlank(v))
        return -1;
    // The first value not less than v is the one place where an equal text can stand, and
    // otherwise the slot for the new one: with A and C held, B gets index 1.
    auto it = std::lower_bound(m_values.cbegin(), m_values.cend(), v, textLess);
    if (it != m_values.cend() && compareText(*it, v) == 0)
        return -1;
    const qsizetype at = it - m_values.cbegin();
    m_values.insert(at, v);
    return at;
}

void PickList::removeAt(qsizetype index)
{
    if (index >= 0 && index < m_values.size())
        m_values.removeAt(index);
}

void PickList::collect(const QString &value)
{
    if (!catalogue::isBlank(value))
        m_collected.insert(catalogue::rtrim(value));
}

void PickList::finish()
{
    for (const QString &v : std::as_const(m_collected))
        if (indexOf(v) < 0)
            m_values.append(v);
    m_collected.clear();
    std::sort(m_values.begin(), m_values.end(), textLess);
}

} // namespace mainwindow
