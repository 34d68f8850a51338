#pragma once

#include "catalogue/assetrecord.h"
#include "platform/report/pagefile.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace report {

// Every measure is in thousandths of an inch.

/// A size left to the content: the control takes what its text needs, the band what its
/// controls reach.
constexpr int Auto = -1;
/// No fill: what lies underneath shows through.
constexpr qint32 Transparent = -1;

/// Colours are 24-bit values with blue in the high byte: 0x000080 is dark red, 0x800000 navy,
/// 0x80FFFF light yellow.
constexpr qint32 Black = 0x000000;
constexpr qint32 White = 0xFFFFFF;

/// A rectangle on the page or in a band.
struct Area {
    int left = 0;
    int top = 0;
    int width = Auto;
    int height = Auto;
    bool operator==(const Area &) const = default;
};

struct Font {
    QString face = QStringLiteral("Arial");
    double points = 10;
    qint32 colour = Black;
    bool bold = false;
    bool italic = false;
    /// A weight on the 100..900 scale overriding bold (values above 900 count as 900); 0 for
    /// none.
    int weight = 0;
    bool operator==(const Font &) const = default;
};

enum class Justify { Left, Right, Centre };

enum class ControlKind {
    Text,       ///< fixed text: `text`
    Variable,   ///< a column or a program variable formatted by `picture`
    Box,        ///< rectangle: `lineColour` (Transparent: no line), `fillColour`
    Line,       ///< straight line from (x, y) over (width, height): `lineColour`, `lineWidth`
    TextBox,    ///< multi-line text of a column or variable, broken at the box width; `grow`
    PageNumber, ///< the number of the page being printed, formatted by `picture` ("s5")
    Sum,        ///< running sum of a money `column`, formatted by `picture` ("N$14.2B")
    Code        ///< a QR Code or Code 128 of a `column` formatted by `picture`: `code`
};

/// What a Code control draws, in modules of whole hundredths of an inch (CodeGrid). A QR Code
/// sits at the right of the square its area holds (as tall as the area, at most as wide), with
/// a quiet zone of 4 modules inside it; a Code 128 is centred in its area with quiet zones of
/// 10 modules, its modules as wide as the area allows up to MaxBarModule. Either is left out,
/// and counted, when its modules would come below MinModule or the value cannot be encoded.
enum class CodeKind { QrCode, Code128 };
constexpr int MinModule = 10;    ///< 0.254 mm
constexpr int MaxBarModule = 20; ///< 0.508 mm
constexpr int CodeGrid = 10;     ///< modules and the symbol's corner on whole hundredths

/// One control of a band, placed relative to the band's top-left corner.
///
/// What Variable, TextBox and Sum show: `column` names a record column by its name in the
/// catalogue file ("title", "value", "copydate", "contents" ...); otherwise `variable` names
/// a program variable the run supplies ("FIELD1" .. "FIELD18" are the field labels).
/// Pictures: "sN" cuts a text to N characters, "d2" shows a day-number text as mm/dd/yyyy,
/// "N$14.2B" shows money (blank for 0); a text box without a picture shows its text whole.
struct Control {
    ControlKind kind = ControlKind::Text;
    Area at;          ///< width/height Auto: the size the content needs
    QString text;     ///< Text
    QString column;   ///< Variable, TextBox, Sum
    QString variable; ///< Variable, TextBox
    QString picture;  ///< Variable, TextBox, PageNumber, Sum
    Font font;
    Justify justify = Justify::Left;
    qint32 background = Transparent; ///< filled behind the text
    qint32 lineColour = Black;       ///< Box, Line
    qint32 fillColour = Transparent; ///< Box
    int lineWidth = 1;               ///< Box, Line
    /// TextBox: extends downward to hold the whole text; the band grows with it, and the
    /// controls that lie below the box move down by as much as it grew.
    bool grow = false;
    CodeKind code = CodeKind::QrCode; ///< Code
};

/// A band: the page header, the page footer or a detail band.
///
/// Header and footer: `at` is their place on the page; a height of Auto (or smaller than the
/// controls) is the depth the controls reach.
/// Detail bands: `at.left`/`at.top` are the band's offsets, added to its size to give the
/// room it takes (the pitch of labels); the controls sit at the offsets inside that room.
/// Width Auto is the body width. The height is the given one or the depth the controls reach
/// when that is more.
struct Band {
    /// Detail bands: -1 printed once per record, -2, -3 ... further unnamed bands, positive
    /// numbers named bands. Unused for header and footer.
    int number = -1;
    Area at;
    QList<Control> controls;
};

/// A sheet of labels: each detail band printed fills the next label, left to right, then row by
/// row, then sheet by sheet; nothing of a label is drawn outside its edges. Measures may hold
/// fractions of a thousandth (2/3" pitches, millimetre sheets); positions are rounded once.
struct LabelGrid {
    int across = 1;                        ///< labels per row
    int down = 1;                          ///< rows per sheet
    double left = 0, top = 0;              ///< the first label's left and top edges on the paper
    double pitchAcross = 0, pitchDown = 0; ///< label plus gap
    double width = 0, height = 0;          ///< one label

    int perSheet() const { return across * down; }
    /// Label n of a sheet, counted from 0, in whole thousandths from the paper's corner.
    QRect label(int n) const;
    bool operator==(const LabelGrid &) const = default;
};

/// A report definition (REPORT): data only, read by the engine.
struct ReportDefinition {
    /// Where detail bands go on the page. A body reaching below the paper is cut at the
    /// paper's bottom edge, so its lowest rows go on the next page instead of off the sheet.
    Area body;
    std::optional<Band> header;
    std::optional<Band> footer;
    QList<Band> details;
    /// Set for label stocks: the labels replace the body's placement of detail bands.
    std::optional<LabelGrid> labels;
    /// The paper the definition is laid out for; none: the printer's.
    std::optional<PaperSize> paper;

    /// The detail band with that number, or nullptr.
    const Band *detail(int number) const;
};

// Makers for definition tables: each gives a control with the defaults above.

Font arial(double points, bool bold = false, bool italic = false, qint32 colour = Black);

Control fixedText(Area at, const QString &text, const Font &font, Justify justify = Justify::Left);
Control columnText(Area at, const QString &column, const QString &picture, const Font &font,
                   Justify justify = Justify::Left);
Control variableText(Area at, const QString &variable, const QString &picture, const Font &font,
                     Justify justify = Justify::Left);
Control box(Area at, qint32 lineColour, qint32 fillColour);
Control line(Area at, qint32 colour, int width);
Control textBox(Area at, const QString &column, const Font &font, bool grow);
Control pageNumber(Area at, const QString &picture, const Font &font,
                   Justify justify = Justify::Left);
Control runningSum(Area at, const QString &column, const QString &picture, const Font &font,
                   Justify justify = Justify::Left);

Control code(Area at, CodeKind kind, const QString &column, const QString &picture);

// The same, with the column named by what it holds.
inline Control columnText(Area at, catalogue::ColumnId column, const QString &picture,
                          const Font &font, Justify justify = Justify::Left)
{
    return columnText(at, QString::fromLatin1(catalogue::storedName(column)), picture, font,
                      justify);
}
inline Control textBox(Area at, catalogue::ColumnId column, const Font &font, bool grow)
{
    return textBox(at, QString::fromLatin1(catalogue::storedName(column)), font, grow);
}
inline Control runningSum(Area at, catalogue::ColumnId column, const QString &picture,
                          const Font &font, Justify justify = Justify::Left)
{
    return runningSum(at, QString::fromLatin1(catalogue::storedName(column)), picture, font,
                      justify);
}
inline Control code(Area at, CodeKind kind, catalogue::ColumnId column, const QString &picture)
{
    return code(at, kind, QString::fromLatin1(catalogue::storedName(column)), picture);
}

/// A copy of control with a background colour (Transparent for none).
Control withBackground(Control control, qint32 colour);

} // namespace report
