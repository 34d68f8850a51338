#include "reports/labelsheets.h"

#include <QtGlobal>

namespace reports {

namespace {

// First label's left and top edges, pitch across and down (label plus gap), label width and
// height. A stock measured in millimetres gives its lengths through millimetres().
// clang-format off
constexpr LabelSheet kSheets[] = {
    //        paper   across down  left            top           pitch across   pitch down        width            height
    {"5160", Letter, {3, 10, inches(0.1875),  inches(0.5), inches(2.75),   inches(1.0),      inches(2.625),  inches(1.0)}},
    {"5167", Letter, {4, 20, inches(0.28125), inches(0.5), inches(2.0625), inches(0.5),      inches(1.75),   inches(0.5)}},
    {"5371", Letter, {2, 5,  inches(0.75),    inches(0.5), inches(3.5),    inches(2.0),      inches(3.5),    inches(2.0)}},
    {"5196", Letter, {3, 3,  inches(0.125),   inches(0.5), inches(2.75),   inches(3.0),      inches(2.75),   inches(2.75)}},
    {"5066", Letter, {2, 15, inches(0.53125), inches(0.5), inches(4.0),    inches(2.0 / 3),  inches(3.4375), inches(2.0 / 3)}},
    {"5315", Letter, {2, 2,  inches(0),       inches(0),   inches(4.25),   inches(5.5),      inches(4.25),   inches(5.5)}},
    {"L7160", A4,    {3, 7,  millimetres(7.25), millimetres(15.15), millimetres(66.0),  millimetres(38.1), millimetres(63.5), millimetres(38.1)}},
    {"L7163", A4,    {2, 7,  millimetres(4.65), millimetres(15.15), millimetres(101.6), millimetres(38.1), millimetres(99.1), millimetres(38.1)}},
    {"L7651", A4,    {5, 13, millimetres(4.75), millimetres(10.7),  millimetres(40.6),  millimetres(21.2), millimetres(38.1), millimetres(21.2)}},
};
// clang-format on

} // namespace

std::span<const LabelSheet> labelSheets()
{
    return kSheets;
}

const LabelSheet *labelSheet(const char *stock)
{
    for (const LabelSheet &sheet : kSheets)
        if (qstrcmp(sheet.stock, stock) == 0)
            return &sheet;
    return nullptr;
}

} // namespace reports
