/*
 * Computes where the main window's controls stand in its two layouts and how large a window each
 * layout needs. A caller can get the enlarged size from windowSize, hand it to wantsEnlarged, and
 * then take the list from enlarged or defined. Placements stay in dialog units; only the two size
 * functions convert to pixels. The enlarged list is built from base values of its own, scaled with
 * integer arithmetic, and not from the defined list. Nothing here touches a widget: controls are
 * known by name alone.
 */
#include "mainwindow/ui/screenlayout.h"

#include "platform/ui/dialogunits.h"

namespace mainwindow {

namespace {

// One prompt and entry pair in dialog units. Heights are left out because the entries share
// FormHeight and the prompts keep their natural size.
struct FormCell {
    const char *prompt;
    int promptX, promptY;
    const char *entry;
    int entryX, entryY, entryWidth;
};

// The edit form as defined: prompt, then its entry, in declaration order.
const FormCell kDefinedForm[] = {
    {"FC1", 203, 65, "MOV:TITLE", 239, 63, 150},
    {"FC2", 203, 82, "MOV:CATEGORY", 239, 80, 100},
    {"FC3", 203, 98, "MOV:ARTIST", 239, 96, 70},
    {"FC6", 317, 98, "MOV:RATING", 355, 96, 50},
    {"FC4", 203, 115, "MOV:LOCATION", 239, 113, 70},
    {"FC7", 317, 115, "MOV:LENGTH", 355, 113, 50},
    {"FC5", 203, 132, "MOV:MEDIA", 239, 130, 70},
    {"FC8", 317, 132, "MOV:VALUE", 355, 130, 50},
    {"FC9", 203, 149, "MOV:LABEL", 239, 147, 70},
    {"FC10", 317, 149, "MOV:COPYDATE", 365, 147, 40},
    {"FC11", 203, 166, "MOV:ENGINEER", 239, 164, 70},
    {"FC17", 317, 166, "MOV:CUSTOM1", 355, 164, 50},
    {"FC12", 203, 183, "MOV:PRODUCER", 239, 181, 70},
    {"FC18", 317, 183, "MOV:CUSTOM2", 355, 181, 50},
    {"FC13", 203, 199, "MOV:CONDITION", 239, 197, 70},
    {"FC14", 317, 199, "MOV:BUYPRICE", 355, 197, 50},
    {"FC15", 203, 216, "MOV:LENTTO", 239, 214, 70},
    {"FC16", 317, 216, "MOV:LENDDATE", 355, 214, 50},
};

// The base values of the enlarged form, row by row: left pair, then right pair.
struct FormRow {
    const char *leftPrompt;
    const char *leftEntry;
    int leftWidth;
    const char *rightPrompt; // nullptr: the row has one pair
    const char *rightEntry;
    int promptY, entryY;
};

// Not just kDefinedForm regrouped: the FC13 row is at 200 and 198 here but 199 and 197 there, and
// MOV:COPYDATE takes the common right column, 355 wide 50, instead of 365 wide 40. A change to the
// form therefore has to be made in both tables.
const FormRow kEnlargedForm[] = {
    {"FC1", "MOV:TITLE", 150, nullptr, nullptr, 65, 63},
    {"FC2", "MOV:CATEGORY", 100, nullptr, nullptr, 82, 80},
    {"FC3", "MOV:ARTIST", 70, "FC6", "MOV:RATING", 98, 96},
    {"FC4", "MOV:LOCATION", 70, "FC7", "MOV:LENGTH", 115, 113},
    {"FC5", "MOV:MEDIA", 70, "FC8", "MOV:VALUE", 132, 130},
    {"FC9", "MOV:LABEL", 70, "FC10", "MOV:COPYDATE", 149, 147},
    {"FC11", "MOV:ENGINEER", 70, "FC17", "MOV:CUSTOM1", 166, 164},
    {"FC12", "MOV:PRODUCER", 70, "FC18", "MOV:CUSTOM2", 183, 181},
    {"FC13", "MOV:CONDITION", 70, "FC14", "MOV:BUYPRICE", 200, 198},
    {"FC15", "MOV:LENTTO", 70, "FC16", "MOV:LENDDATE", 216, 214},
};

constexpr int FormHeight = 12;

} // namespace

// Integer division truncates: 65 gives 10075 / 100 = 100.
int ScreenLayout::scale(int base)
{
    return base * FactorHundredths / 100;
}

QSize ScreenLayout::clientSize(bool enlarged, const platform::DialogUnits &units)
{
    // Every control stands on the sheet, 3,3,417,249 as defined.
    const auto unit = [enlarged](int base) { return enlarged ? scale(base) : base; };
    // Scaling comes before the conversion to pixels, and margin and sheet are truncated
    // separately. Enlarged, 3 becomes 4, 417 becomes 646 and 249 becomes 385, so the width is
    // twice x(4) plus x(646).
    const int margin = unit(3);
    return QSize(2 * units.x(margin) + units.x(unit(417)),
                 2 * units.y(margin) + units.y(unit(249)));
}

// The menu bar's height and the frame are already pixels and are added unscaled. The frame is
// added once, so it must hold the total of both sides.
QSize ScreenLayout::windowSize(bool enlarged, const platform::DialogUnits &units, int menuBar,
                               const QSize &frame)
{
    return clientSize(enlarged, units) + QSize(0, menuBar) + frame;
}

// Expects 0 to 25; the index is not checked.
QString ScreenLayout::letterName(int index)
{
    if (index == 10)
        return QStringLiteral("KA");
    return QString(QChar(u'A' + index));
}

// Runs parallel to captionNames: the same index means the same column, as with NEW and ADDPIC at
// 0. Both layouts read exactly eight names from each list, so the two must change together.
const QList<QString> &ScreenLayout::toolbarNames()
{
    static const QList<QString> names = {QStringLiteral("NEW"),     QStringLiteral("DUPLICATE"),
                                         QStringLiteral("DELETE"),  QStringLiteral("SAVE"),
                                         QStringLiteral("UNDO"),    QStringLiteral("FIND"),
                                         QStringLiteral("COMMENT"), QStringLiteral("SONGSWINDOW")};
    return names;
}

const QList<QString> &ScreenLayout::captionNames()
{
    static const QList<QString> names = {QStringLiteral("ADDPIC"),    QStringLiteral("COPYPIC"),
                                         QStringLiteral("DELETEPIC"), QStringLiteral("SAVEPIC"),
                                         QStringLiteral("UNDOPIC"),   QStringLiteral("FINDPIC"),
                                         QStringLiteral("REVIEWPIC"), QStringLiteral("CASTPIC")};
    return names;
}

QList<Placement> ScreenLayout::defined()
{
    QList<Placement> p;
    p.append({QStringLiteral("SHEET"), 3, 3, 417, 249});
    for (int n = 0; n < 26; ++n)
        p.append({letterName(n), 9 + 13 * n, 235, 13, 13});
    for (int n = 0; n < 8; ++n)
        p.append({toolbarNames().at(n), 205 + 25 * n, 20, 25, 25});
    p.append({QStringLiteral("IMAGE"), 0, 0, -1, -1});
    p.append({QStringLiteral("IMAGEBUTTON"), 0, 0, -1, -1});
    p.append({QStringLiteral("ADDBUTTON"), 0, 0, -1, -1});
    // The steps are uneven (23, 25, 24 and 26 occur), hence a table and not a formula.
    static const int captionX[8] = {207, 230, 255, 280, 305, 330, 354, 380};
    for (int n = 0; n < 8; ++n)
        p.append({captionNames().at(n), captionX[n], 45, -1, -1});
    p.append({QStringLiteral("FILMLIST"), 9, 21, 185, 192});
    p.append({QStringLiteral("PANELUSE"), 199, 58, 213, 173});
    p.append({QStringLiteral("LISTBYSTARS"), 9, 217, -1, -1});
    p.append({QStringLiteral("TOTMOV"), 105, 217, -1, -1});
    p.append({QStringLiteral("TOTALENTRIES"), 170, 219, -1, -1});
    for (const FormCell &c : kDefinedForm) {
        p.append({QString::fromLatin1(c.prompt), c.promptX, c.promptY, -1, -1});
        p.append({QString::fromLatin1(c.entry), c.entryX, c.entryY, c.entryWidth, FormHeight});
    }
    return p;
}

QList<Placement> ScreenLayout::enlarged()
{
    QList<Placement> p;
    // Scales whatever is given and passes -1 through as "leave alone", so callers write unscaled
    // base values.
    auto add = [&p](const QString &name, int x, int y, int w = -1, int h = -1) {
        p.append({name, x < 0 ? -1 : scale(x), y < 0 ? -1 : scale(y), w < 0 ? -1 : scale(w),
                  h < 0 ? -1 : scale(h)});
    };
    add(QStringLiteral("SHEET"), 3, 3, 417, 249);
    for (int n = 0; n < 26; ++n)
        add(letterName(n), 19 + 13 * n, 235);
    // The toolbar's x is the whole part of 205 K plus 25 n K, truncated as a sum.
    const int toolbarY = scale(22);
    for (int n = 0; n < 8; ++n) {
        // 205 K is cut to 317 before the offset is added. For n = 1 that is 31700 + 3875 = 35575,
        // so x is 355, whereas scale(230) would give 356.
        const int hundredths = scale(205) * 100 + 25 * n * FactorHundredths;
        p.append({toolbarNames().at(n), hundredths / 100, toolbarY, -1, -1});
    }
    for (int n = 0; n < 7; ++n)
        add(captionNames().at(n), 207 + 25 * n, 45);
    // Stands outside the loop because the even step would put it at 382.
    add(QStringLiteral("CASTPIC"), 380, 45);
    // Shorter than the defined list, 150 against 192: it ends at 171, which leaves room for the
    // image at 175 and the controls below it.
    add(QStringLiteral("FILMLIST"), 9, 21, 185, 150);
    add(QStringLiteral("PANELUSE"), 199, 58, 213, 173);
    add(QStringLiteral("IMAGE"), 130, 175);
    add(QStringLiteral("LISTBYSTARS"), 15, 180);
    add(QStringLiteral("TOTMOV"), 15, 195);
    add(QStringLiteral("TOTALENTRIES"), 80, 195);
    add(QStringLiteral("IMAGEBUTTON"), 15, 210);
    add(QStringLiteral("ADDBUTTON"), 70, 210);
    for (const FormRow &r : kEnlargedForm) {
        // Prompts get a height here, scale(12) = 18, but keep their width.
        Placement prompt{QString::fromLatin1(r.leftPrompt), scale(203), scale(r.promptY), -1,
                         scale(FormHeight)};
        p.append(prompt);
        add(QString::fromLatin1(r.leftEntry), 239, r.entryY, r.leftWidth, FormHeight);
        if (r.rightPrompt) {
            p.append({QString::fromLatin1(r.rightPrompt), scale(317), scale(r.promptY), -1,
                      scale(FormHeight)});
            add(QString::fromLatin1(r.rightEntry), 355, r.entryY, 50, FormHeight);
        }
    }
    return p;
}

} // namespace mainwindow
