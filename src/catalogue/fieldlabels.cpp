/*
 * Keeps the column labels and derives prompts and sorted lists from them. load() and setLabel()
 * change the labels alone, while fieldComma(), buildFieldQueue() and buildTempFieldQueue() take
 * snapshots. After a change the caller runs those again, or prompts and lists keep the old
 * wording. Labels are numbered from 1 outside and stored at k - 1 inside.
 */
#include "catalogue/fieldlabels.h"

#include "catalogue/assetrecord.h"
#include "catalogue/isolate.h"
#include "platform/settings/inifile.h"

#include <QCoreApplication>

#include <algorithm>

namespace catalogue {

namespace {

// Marked for translation here but translated in defaultLabel(), so the language in effect at that
// call counts. The position is also the number of the ini section, so moving an entry changes what
// a saved label means.
const char *const kDefaults[FieldLabels::Count] = {
    QT_TRANSLATE_NOOP("FieldLabels", "Asset"),     QT_TRANSLATE_NOOP("FieldLabels", "Category"),
    QT_TRANSLATE_NOOP("FieldLabels", "Supplier"),  QT_TRANSLATE_NOOP("FieldLabels", "Location"),
    QT_TRANSLATE_NOOP("FieldLabels", "Serial #"),  QT_TRANSLATE_NOOP("FieldLabels", "Contact"),
    QT_TRANSLATE_NOOP("FieldLabels", "Support"),   QT_TRANSLATE_NOOP("FieldLabels", "Value"),
    QT_TRANSLATE_NOOP("FieldLabels", "Email"),     QT_TRANSLATE_NOOP("FieldLabels", "Install Date"),
    QT_TRANSLATE_NOOP("FieldLabels", "Phone"),     QT_TRANSLATE_NOOP("FieldLabels", "Warranty"),
    QT_TRANSLATE_NOOP("FieldLabels", "Condition"), QT_TRANSLATE_NOOP("FieldLabels", "Buy Price"),
    QT_TRANSLATE_NOOP("FieldLabels", "User"),      QT_TRANSLATE_NOOP("FieldLabels", "Buy Date"),
    QT_TRANSLATE_NOOP("FieldLabels", "Custom1"),   QT_TRANSLATE_NOOP("FieldLabels", "Custom2"),
};

// The column each label names.
using C = ColumnId;
// Must stay parallel to kDefaults: label 10 is entry 9 in both, "Install Date" and C::InstallDate.
const ColumnId kColumns[FieldLabels::Count] = {
    C::Title,     C::Category, C::Supplier, C::Location,    C::SerialNumber, C::Contact,
    C::Support,   C::Value,    C::Email,    C::InstallDate, C::Phone,        C::Warranty,
    C::Condition, C::BuyPrice, C::User,     C::BuyDate,     C::Custom1,      C::Custom2,
};

bool validIndex(int k)
{
    return k >= 1 && k <= FieldLabels::Count;
}

QString sectionOf(int k)
{
    return QStringLiteral("field%1").arg(k);
}
QString entryOf(int k)
{
    return QStringLiteral("f%1").arg(k);
}

// Insertion at the sorted place, by character code, after any equal label.
void insertSorted(QStringList &list, const QString &label)
{
    // upper_bound gives the place behind equal labels, so duplicates stay in label order. Capitals
    // sort before small letters: "Value" before "email".
    const auto at =
        std::upper_bound(list.begin(), list.end(), label, [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseSensitive) < 0;
        });
    list.insert(at, label);
}

} // namespace

FieldLabels::FieldLabels()
{
    for (int k = 1; k <= Count; ++k)
        m_labels[k - 1] = defaultLabel(k);
    fieldComma();
}

int FieldLabels::width(int k)
{
    return k == 10 ? 15 : 9;
}

QString FieldLabels::defaultLabel(int k)
{
    if (!validIndex(k))
        return {};
    // Translated first and cut after, so a longer translation still keeps to the width. "Install
    // Date" has 12 characters and fits because label 10 has 15.
    return fitText(QCoreApplication::translate("FieldLabels", kDefaults[k - 1]), width(k));
}

const char *FieldLabels::columnName(int k)
{
    return validIndex(k) ? storedName(kColumns[k - 1]) : nullptr;
}

void FieldLabels::load()
{
    for (int k = 1; k <= Count; ++k)
        m_labels[k - 1] = defaultLabel(k);
    QList<std::pair<QString, QString>> entries;
    for (int k = 1; k <= Count; ++k)
        entries.append({sectionOf(k), entryOf(k)});
    // One reading of the file for all of them.
    const QStringList values = platform::IniFile(QStringLiteral("zentory.ini")).read(entries);
    for (int k = 1; k <= Count; ++k) {
        // Values are taken by position, so read() has to return one per entry in the order asked.
        // setLabel() cuts a hand-edited value to the width before the blank test.
        setLabel(k, values.at(k - 1));
        if (isBlank(m_labels[k - 1]))
            m_labels[k - 1] = defaultLabel(k);
    }
}

void FieldLabels::save() const
{
    platform::IniFile settings(QStringLiteral("Zentory.INI"));
    // A cleared label goes out as empty text, which load() turns back into the default.
    for (int k = 1; k <= Count; ++k)
        settings.write(sectionOf(k), entryOf(k), isBlank(m_labels[k - 1]) ? QString() : trimmed(k));
}

QString FieldLabels::label(int k) const
{
    return validIndex(k) ? m_labels[k - 1] : QString();
}

void FieldLabels::setLabel(int k, const QString &text)
{
    if (validIndex(k))
        m_labels[k - 1] = fitText(text, width(k));
}

QString FieldLabels::trimmed(int k) const
{
    return rtrim(label(k));
}

void FieldLabels::fieldComma()
{
    // Shown only: the colon stays after a label that holds right-to-left text.
    for (int k = 1; k <= Count; ++k)
        m_prompts[k - 1] = isolated(trimmed(k)) + QLatin1Char(':');
}

QString FieldLabels::prompt(int k) const
{
    return validIndex(k) ? m_prompts[k - 1] : QString();
}

void FieldLabels::buildFieldQueue()
{
    m_fieldQueue.clear();
    for (int k = 1; k <= Count; ++k)
        insertSorted(m_fieldQueue, trimmed(k));
}

void FieldLabels::buildTempFieldQueue()
{
    m_tempFieldQueue.clear();
    // Skips Value and Buy Price by number, so this must follow any renumbering of kDefaults.
    for (int k = 1; k <= Count; ++k)
        if (k != 8 && k != 14)
            insertSorted(m_tempFieldQueue, trimmed(k));
}

} // namespace catalogue
