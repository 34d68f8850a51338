#pragma once

#include "catalogue/assetrecord.h"

#include <QString>

#include <optional>

// The options the Labels menu keeps per stock: where the printer puts the sheet, and the code
// printed on every label.
namespace reports {

enum class LabelCode { None, QrCode, Code128 };

struct LabelOptions {
    /// Moves everything printed on the sheet, in thousandths of an inch (right, down).
    int offsetAcross = 0;
    int offsetDown = 0;
    LabelCode code = LabelCode::None;
    int codeField = 5; ///< the label (1..18) whose column the code holds
    bool operator==(const LabelOptions &) const = default;
};

/// Half an inch either way.
constexpr int MaxLabelOffset = 500;

/// The options of stock ("AVERY5160") as the settings file holds them, in its section
/// "Label Options"; defaults for what is missing or out of range.
LabelOptions readLabelOptions(const QString &stock);
/// Writes them back; false when the settings file cannot be written.
bool writeLabelOptions(const QString &stock, const LabelOptions &options);

/// True when the options window shows offsets in millimetres (else inches).
bool labelOffsetsInMillimetres();
bool setLabelOffsetsInMillimetres(bool millimetres);

/// "none", "qr", "code128" and back (letter case ignored); nullopt for anything else.
QString labelCodeName(LabelCode code);
std::optional<LabelCode> parseLabelCode(const QString &name);
/// "X,Y" in inches, each within half an inch: the offset in thousandths.
std::optional<std::pair<int, int>> parseLabelOffset(const QString &text);

/// A stock as the options window lists it.
struct StockChoice {
    QString name;     ///< "AVERY5160"
    QString menuText; ///< its Labels menu item
};

/// The record column and picture that label k (1..18) prints with; nullptr for none.
struct LabelColumn {
    catalogue::ColumnId column;
    const char *picture;
};
const LabelColumn *labelColumn(int k);

} // namespace reports
