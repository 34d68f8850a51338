#pragma once

#include <QList>
#include <QString>

namespace catalogue {

class FieldLabels;

struct MenuText {
    QString item; ///< objectName of the Reports menu item
    QString text;
};

/// FIELDPRINTMENU's sixteen Reports menu texts, made from the labels as they stand.
QList<MenuText> fieldPrintMenuTexts(const FieldLabels &labels);
/// The text of one of those items; empty for any other item.
QString fieldPrintMenuText(const QString &item, const FieldLabels &labels);

} // namespace catalogue
