#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace catalogue {

/// The eighteen column labels (1-based k), their defaults and prompts. Labels are held cut to
/// their width and without trailing blanks (leading blanks stay); a cleared label is empty.
class FieldLabels final {
public:
    static constexpr int Count = 18;

    /// Starts with the default labels and their prompts.
    FieldLabels();

    /// Width of label k: 9, or 15 for label 10. Prompts are one wider.
    static int width(int k);
    static QString defaultLabel(int k);
    /// The stored name of the record column label k names ("title" for label 1), or nullptr.
    static const char *columnName(int k);

    /// Sets the defaults, then reads f1..f18 of sections field1..field18 from "zentory.ini";
    /// a missing or blank value gives the default. Writes nothing.
    void load();
    /// Writes all eighteen labels to "Zentory.INI" (the same file), without trailing blanks;
    /// failures are ignored.
    void save() const;

    QString label(int k) const;
    /// Cuts to the label's width.
    void setLabel(int k, const QString &text);
    /// Label less trailing blanks.
    QString trimmed(int k) const;

    /// FIELDCOMMA: prompt k = label k less trailing blanks, then ":".
    void fieldComma();
    /// Prompt k as the last fieldComma() left it (empty before the first).
    QString prompt(int k) const;

    /// BUILDFIELDQUEUE / BUILDTEMPFIELDQUEUE: labels sorted by character code, trailing
    /// blanks ignored. The temporary list leaves out labels 8 and 14 (the money columns).
    void buildFieldQueue();
    void buildTempFieldQueue();
    const QStringList &fieldQueue() const { return m_fieldQueue; }
    const QStringList &tempFieldQueue() const { return m_tempFieldQueue; }

private:
    std::array<QString, Count> m_labels;
    std::array<QString, Count> m_prompts;
    QStringList m_fieldQueue;
    QStringList m_tempFieldQueue;
};

} // namespace catalogue
