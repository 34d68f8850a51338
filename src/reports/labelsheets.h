#pragma once

#include "platform/report/pagefile.h"
#include "platform/report/reportdefinition.h"

#include <span>

// The label and card sheets the Labels menu prints on, as measured on the real sheets.
namespace reports {

/// Lengths of the sheet table, in thousandths of an inch.
constexpr double inches(double v)
{
    return v * 1000.0;
}
constexpr double millimetres(double v)
{
    return v * 1000.0 / 25.4;
}

constexpr report::PaperSize Letter{8500, 11000};
/// 210 x 297 mm.
constexpr report::PaperSize A4{8268, 11693};

struct LabelSheet {
    const char *stock;       ///< the label maker's stock number: "5160"
    report::PaperSize paper; ///< the sheet the labels come on
    report::LabelGrid grid;  ///< where the labels lie on it
};

/// Every sheet, one row per stock.
std::span<const LabelSheet> labelSheets();
/// The sheet of that stock number, or nullptr.
const LabelSheet *labelSheet(const char *stock);

} // namespace reports
