#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace mainwindow {

/// The few distinct texts of a column that repeat over a long list (categories, suppliers),
/// each decoded once: a stored text gets a number, and the number its text as a record holds
/// it, without trailing blanks. Stored texts that differ only past the width or in trailing
/// blanks get numbers of their own with equal texts.
class StoredTexts final {
public:
    explicit StoredTexts(int width) : m_width(width) { m_recent.fill(-1); }

    /// The number of stored; isNew tells whether it had none before.
    qsizetype indexOf(QByteArrayView stored, bool &isNew);
    const QString &at(qsizetype index) const { return m_texts[size_t(index)]; }

private:
    int m_width;
    QHash<QByteArray, qsizetype> m_index;
    std::vector<QByteArray> m_stored;
    std::vector<QString> m_texts;
    // Numbers of recent texts by a cheap hash of their bytes: most lookups end here, and a
    // text whose place is taken is still found in m_index.
    std::array<qsizetype, 1024> m_recent;
};

} // namespace mainwindow
