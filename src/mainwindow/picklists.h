#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace mainwindow {

/// CATEGORYQUEUE or ARTISTQUEUE: distinct non-blank values in ascending order, compared
/// exactly (code points, case significant, trailing blanks ignored).
class PickList final {
public:
    void clear();
    /// Index of value, or -1. value is taken without trailing blanks.
    qsizetype indexOf(const QString &value) const;
    /// Adds value at its sorted place when it is new and not blank: its index, else -1.
    qsizetype insert(const QString &value);
    void removeAt(qsizetype index);

    /// Loading: collect in any order, then finish() once.
    void collect(const QString &value);
    void finish();

    qsizetype count() const { return m_values.size(); }
    const QString &at(qsizetype index) const { return m_values.at(index); }
    const QStringList &values() const { return m_values; }

private:
    QStringList m_values;
    QSet<QString> m_collected;
};

} // namespace mainwindow
