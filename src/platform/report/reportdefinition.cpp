/*
 * Finds detail bands, works out label positions and builds the controls that definition tables are
 * made of. The public makers start from the private control(), which sets the fields shared by
 * every kind, and add what their own kind needs; other fields keep the defaults of Control.
 * Nothing is checked or measured here: the values are plain data that layout and painting read
 * later.
 */
#include "platform/report/reportdefinition.h"

#include <cmath>

namespace report {

// Labels run along a row first: with 3 across, label 4 is in column 1 of row 1. The caller keeps n
// below perSheet(), as a larger one lands below the last row, and across must not be 0.
QRect LabelGrid::label(int n) const
{
    const int column = n % across, row = n / across;
    const double x = left + column * pitchAcross, y = top + row * pitchDown;
    // Both edges rounded, so neighbouring labels share theirs.
    const int l = int(std::lround(x)), t = int(std::lround(y));
    // With pitch and width 666.667 from 0, the edges round to 0, 667, 1333 and 2000, giving widths
    // 667, 666 and 667. Rounding the width by itself would make the middle label 667 wide and
    // overlap the next by 1.
    return QRect(l, t, int(std::lround(x + width)) - l, int(std::lround(y + height)) - t);
}

// The first match wins if a number occurs twice. The pointer leads into details and lasts only
// while that list is unchanged.
const Band *ReportDefinition::detail(int number) const
{
    for (const Band &band : details)
        if (band.number == number)
            return &band;
    return nullptr;
}

// The face comes from Font's default, and weight stays 0 so that bold decides.
Font arial(double points, bool bold, bool italic, qint32 colour)
{
    Font font;
    font.points = points;
    font.bold = bold;
    font.italic = italic;
    font.colour = colour;
    return font;
}

namespace {

Control control(ControlKind kind, Area at, const Font &font, Justify justify)
{
    Control c;
    c.kind = kind;
    c.at = at;
    c.font = font;
    c.justify = justify;
    return c;
}

} // namespace

Control fixedText(Area at, const QString &text, const Font &font, Justify justify)
{
    Control c = control(ControlKind::Text, at, font, justify);
    c.text = text;
    return c;
}

Control columnText(Area at, const QString &column, const QString &picture, const Font &font,
                   Justify justify)
{
    Control c = control(ControlKind::Variable, at, font, justify);
    c.column = column;
    c.picture = picture;
    return c;
}

// Same kind as columnText(); only the field that holds the name tells the two apart.
Control variableText(Area at, const QString &variable, const QString &picture, const Font &font,
                     Justify justify)
{
    Control c = control(ControlKind::Variable, at, font, justify);
    c.variable = variable;
    c.picture = picture;
    return c;
}

Control box(Area at, qint32 lineColour, qint32 fillColour)
{
    Control c = control(ControlKind::Box, at, Font(), Justify::Left);
    c.lineColour = lineColour;
    c.fillColour = fillColour;
    return c;
}

// A width below 1 is stored as given and raised to 1 when painted.
Control line(Area at, qint32 colour, int width)
{
    Control c = control(ControlKind::Line, at, Font(), Justify::Left);
    c.lineColour = colour;
    c.lineWidth = width;
    return c;
}

// No picture is set, so the text is shown whole.
Control textBox(Area at, const QString &column, const Font &font, bool grow)
{
    Control c = control(ControlKind::TextBox, at, font, Justify::Left);
    c.column = column;
    c.grow = grow;
    return c;
}

Control pageNumber(Area at, const QString &picture, const Font &font, Justify justify)
{
    Control c = control(ControlKind::PageNumber, at, font, justify);
    c.picture = picture;
    return c;
}

Control runningSum(Area at, const QString &column, const QString &picture, const Font &font,
                   Justify justify)
{
    Control c = control(ControlKind::Sum, at, font, justify);
    c.column = column;
    c.picture = picture;
    return c;
}

Control code(Area at, CodeKind kind, const QString &column, const QString &picture)
{
    Control c = control(ControlKind::Code, at, Font(), Justify::Centre);
    c.code = kind;
    c.column = column;
    c.picture = picture;
    return c;
}

// Works on its own copy, so it can wrap a maker call directly. Only controls painted as text use
// the background; a box has fillColour.
Control withBackground(Control control, qint32 colour)
{
    control.background = colour;
    return control;
}

} // namespace report
