#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace mainwindow {

/// One step Undo can take back.
struct UndoEntry {
    enum Action : quint8 { NewOrDuplicate = 1, Save = 3, Delete = 4 };
    quint8 action = 0;
    QString sortKey;
    quint8 keyType = 0;
    qint64 pointer = 0;
    qint64 oldPointer = 0;
    /// A save that made a new entry (New or Duplicate) live: undone, the entry goes.
    bool firstSave = false;
};

/// UNDOQUEUE: pushed at the end, taken from the end, no limit.
class UndoStack final {
public:
    void push(const UndoEntry &entry) { m_entries.append(entry); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype count() const { return m_entries.size(); }
    const UndoEntry &top() const { return m_entries.constLast(); }
    void pop()
    {
        if (!m_entries.isEmpty())
            m_entries.removeLast();
    }
    void clear() { m_entries.clear(); }

    /// Positions of the records the entries still fetch: every one they name but the pending
    /// record of a New or Duplicate, which its undo removes.
    QSet<qint64> positions() const
    {
        QSet<qint64> out;
        for (const UndoEntry &e : m_entries) {
            if (e.action != UndoEntry::NewOrDuplicate)
                out << e.pointer;
            out << e.oldPointer;
        }
        return out;
    }

private:
    QList<UndoEntry> m_entries;
};

} // namespace mainwindow
