/*
 * Builds the Reports menu wording from the current labels. Each call makes the whole list afresh
 * and keeps nothing, so after a label changes the caller has to fetch the texts again.
 */
#include "catalogue/fieldprintmenu.h"

#include "catalogue/fieldlabels.h"
#include "catalogue/isolate.h"

#include <QCoreApplication>

namespace catalogue {

QList<MenuText> fieldPrintMenuTexts(const FieldLabels &labels)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("catalogue", text); };
    // Each label is isolated by itself, so right-to-left text in it cannot reorder the words
    // around it.
    auto l = [&labels](int k) { return isolated(labels.trimmed(k)); };
    // The blanks at the ends belong to the translated pieces: label 1 as "Asset" gives "Print
    // Sorted by Asset - Short Report".
    auto shortReport = [&](int k) { return tr("Print Sorted by ") + l(k) + tr(" - Short Report"); };
    // The item name doesn't tell the label: JUSTMEDIAREPORT shows label 5, by default the serial
    // number. Labels 7 and 11 to 14 have no item.
    return {
        {QStringLiteral("PRINTTITLELIST"), tr("Print ") + l(1) + tr(" List")},
        {QStringLiteral("JUSTTITLEREPORT"), shortReport(1)},
        {QStringLiteral("JUSTCATEGORYREPORT"), shortReport(2)},
        {QStringLiteral("JUSTARTISTREPORT"), shortReport(3)},
        {QStringLiteral("JUSTLOCATIONREPORT"), shortReport(4)},
        {QStringLiteral("JUSTMEDIAREPORT"), shortReport(5)},
        {QStringLiteral("JUSTRATINGREPORT"), shortReport(6)},
        {QStringLiteral("JUSTVALUEREPORT"), shortReport(8)},
        {QStringLiteral("JUSTLABELREPORT"), shortReport(9)},
        {QStringLiteral("JUSTDATEREPORT"), shortReport(10)},
        {QStringLiteral("JUSTLENTTOREPORT"), shortReport(15)},
        {QStringLiteral("JUSTLENTDATEREPORT"), shortReport(16)},
        {QStringLiteral("JUSTCUSTOM1REPORT"), shortReport(17)},
        {QStringLiteral("JUSTCUSTOM2REPORT"), shortReport(18)},
        {QStringLiteral("TITLEREPORT"),
         tr("Print Sorted by ") + l(1) + tr(" - All Fields Included")},
        {QStringLiteral("TITLEREVIEWREPORT"),
         tr("Print Sorted by ") + l(1) + tr(" - Notes Included")},
    };
}

QString fieldPrintMenuText(const QString &item, const FieldLabels &labels)
{
    for (const MenuText &t : fieldPrintMenuTexts(labels))
        if (t.item == item)
            return t.text;
    return {};
}

} // namespace catalogue
