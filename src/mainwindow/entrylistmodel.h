#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <functional>

namespace mainwindow {

/// The list box's view of the session's active list: it holds nothing of its own, so a list
/// of any length costs only the lines on screen.
class EntryListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using Count = std::function<int()>;
    using Text = std::function<QString(int line)>; // 1-based

    EntryListModel(Count count, Text text, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    /// Re-reads the list after the session changed it.
    void refresh();
    /// Lines first .. first + count - 1 (1-based) came or went; the list already holds the
    /// new state. Anything that does not add up is re-read whole.
    void inserted(int first, int count);
    void removed(int first, int count);

private:
    Count m_count;
    Text m_text;
    int m_rows = 0;
};

/// Draws each line indented by a fixed number of pixels.
class IndentDelegate final : public QStyledItemDelegate {
public:
    IndentDelegate(int indent, QObject *parent) : QStyledItemDelegate(parent), m_indent(indent) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    int m_indent;
};

} // namespace mainwindow
