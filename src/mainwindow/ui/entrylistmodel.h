#pragma once

#include <QAbstractListModel>
#include <QListView>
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

/// The list box. A line chosen while a mouse event is in progress is reported once the view
/// has finished with that event: the report may move the lines, and the view would otherwise
/// go on to highlight whatever row is now under the mouse.
class EntryListView final : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

    /// Reports row (0-based) through chosen(): now, or after the mouse event in progress.
    void choose(int row);

signals:
    void chosen(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    template <typename Handler> void holding(Handler handler);

    int m_mouse = 0;    // mouse handlers in progress
    int m_pending = -1; // row chosen meanwhile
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
