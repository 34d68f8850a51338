/*
 * Feeds a list view from two callbacks, one giving the number of lines and one the text of a line,
 * and keeps only a row count between changes. Views count rows from 0 while the callbacks and
 * change notices count lines from 1, so the code shifts by one between them. The view class holds
 * back a chosen row until the outermost mouse handler has returned.
 */
#include "mainwindow/ui/entrylistmodel.h"

#include "catalogue/isolate.h"

#include <QApplication>
#include <QPainter>

namespace mainwindow {

EntryListModel::EntryListModel(Count count, Text text, QObject *parent)
    : QAbstractListModel(parent), m_count(std::move(count)), m_text(std::move(text))
{
}

int EntryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant EntryListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows)
        return QVariant();
    // The program's brackets around the supplier stay as they are whatever the texts hold.
    return catalogue::isolatedSortText(m_text(index.row() + 1));
}

void EntryListModel::refresh()
{
    beginResetModel();
    m_rows = qMax(0, m_count());
    endResetModel();
}

void EntryListModel::inserted(int first, int count)
{
    if (count <= 0 || first < 1 || first > m_rows + 1 || m_rows + count != m_count()) {
        refresh();
        return;
    }
    // Qt takes an inclusive 0-based range: first 3 and count 2 give rows 2 to 3.
    beginInsertRows(QModelIndex(), first - 1, first + count - 2);
    m_rows += count;
    endInsertRows();
}

void EntryListModel::removed(int first, int count)
{
    if (count <= 0 || first < 1 || first + count - 1 > m_rows || m_rows - count != m_count()) {
        refresh();
        return;
    }
    beginRemoveRows(QModelIndex(), first - 1, first + count - 2);
    m_rows -= count;
    endRemoveRows();
}

void EntryListView::choose(int row)
{
    if (m_mouse > 0) {
        // A later choice during the same event replaces an earlier one.
        m_pending = row;
        return;
    }
    emit chosen(row);
}

template <typename Handler> void EntryListView::holding(Handler handler)
{
    ++m_mouse;
    handler();
    if (--m_mouse > 0 || m_pending < 0)
        return;
    // Cleared before the signal, so a slot that sets off another mouse event does not get this row
    // reported twice.
    const int row = m_pending;
    m_pending = -1;
    emit chosen(row);
}

void EntryListView::mousePressEvent(QMouseEvent *event)
{
    holding([&] { QListView::mousePressEvent(event); });
}

void EntryListView::mouseMoveEvent(QMouseEvent *event)
{
    holding([&] { QListView::mouseMoveEvent(event); });
}

void EntryListView::mouseReleaseEvent(QMouseEvent *event)
{
    holding([&] { QListView::mouseReleaseEvent(event); });
}

void EntryListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    holding([&] { QListView::mouseDoubleClickEvent(event); });
}

void IndentDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    // Selection fills the whole line; only the text moves in.
    const QString text = o.text;
    // With the text emptied, the style draws only the rest of the item, and the text is not
    // painted twice.
    o.text.clear();
    QStyle *style = o.widget ? o.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    painter->save();
    painter->setFont(o.font);
    painter->setPen(o.state & QStyle::State_Selected ? o.palette.color(QPalette::HighlightedText)
                                                     : o.palette.color(QPalette::Text));
    painter->drawText(o.rect.adjusted(m_indent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

} // namespace mainwindow
