#pragma once

#include "catalogue/assetrecord.h"
#include "catalogue/fieldlabels.h"
#include "platform/recordfile/recordfile.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

namespace reports::custom {

/// A column the custom report can print, in print order.
struct Choice {
    const char *variable;       ///< the print variable and its check box: "PRINTTITLE"
    int label;                  ///< k of the label shown and printed; 0 for the notes and extras
    const char *text;           ///< the check box's own text and the band's caption for label 0
    catalogue::ColumnId column; ///< the record column printed
    const char *picture;        ///< its picture; null for the growing text boxes
    int band;                   ///< its detail band
};

constexpr int ChoiceCount = 20;

/// The twenty choices in print order: PRINTTITLE first, PRINTCAST last.
std::span<const Choice> choices();
/// The position in print order of the choice printing label k (1..18), or -1.
int choiceOfLabel(int k);

/// The program-wide options of the custom report: they keep their values from one use of the
/// options window to the next while the program runs.
struct CustomOptions {
    std::array<bool, ChoiceCount> print{}; ///< PRINTTITLE .. PRINTCAST, in print order
    QString customKey;                     ///< CUSTOMKEY, 40 characters
    QString rangeLow;                      ///< RANGELOW, 100 characters
    QString rangeHigh;                     ///< RANGEHIGH
    QStringList customQueue;               ///< CUSTOMQUEUE as last built
    bool cancelPrint = false;              ///< CANCELPRINT
};

constexpr int CustomKeyWidth = 40;
constexpr int RangeWidth = 100;
constexpr int QueueKeyWidth = 150;

/// A column the report can be ordered by and ranged over: a row of the order-and-range table.
struct SortColumn {
    int label = 0;
    platform::Key key = platform::Key::Title;
    const catalogue::Column *column = nullptr;
    /// A day number held as text (labels 10 and 16).
    bool date = false;
};

/// The order-and-range row whose label equals customKey (the first in the table's order;
/// trailing blanks ignored, letter case significant); nullopt for storage order.
std::optional<SortColumn> sortColumn(QStringView customKey, const catalogue::FieldLabels &labels);
/// The row INSERTCUSTOMQUEUE takes: as sortColumn(), but customKey is cut to each label's
/// width (15 for label 10, else 9) before it is compared.
std::optional<SortColumn> queueColumn(QStringView customKey, const catalogue::FieldLabels &labels);

/// Texts compared character by character by code point as if padded with blanks, so that
/// trailing blanks never count. Negative, 0 or positive.
int compareBlankPadded(QStringView a, QStringView b);

/// The print variables of the choices `list` names: label numbers 1..18 and the words "notes"
/// and "extras", comma-separated (blanks around items allowed; an empty list ticks none);
/// nullopt for anything else.
std::optional<std::array<bool, ChoiceCount>> parseFieldList(QStringView list);

} // namespace reports::custom
