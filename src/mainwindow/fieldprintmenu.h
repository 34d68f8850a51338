#pragma once

#include <QList>
#include <QString>

namespace catalogue {
class FieldLabels;
}

namespace mainwindow {

struct MenuText {
    QString item; ///< objectName of the Reports menu item
    QString text;
};

/// FIELDPRINTMENU's sixteen Reports menu texts, made from the labels as they stand.
QList<MenuText> fieldPrintMenuTexts(const catalogue::FieldLabels &labels);

} // namespace mainwindow
