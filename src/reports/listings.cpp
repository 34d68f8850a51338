/*
 * Builds the two full listings of live assets, both in title order with one detail band per
 * record. The larger one reads a column table and fills its page header and detail band from the
 * same rows; the shorter one sets out its two columns by hand. Both hand their header, band and
 * body area to one function that adds the order, the filter and the page footer. Registration then
 * puts them in the Reports menu.
 */
#include "reports/reportdefinitions.h"

#include "reports/definitionparts.h"

namespace reports {

using report::Area;
using report::Auto;
using report::Justify;
using C = catalogue::ColumnId;

namespace {

// One column of TITLEREPORT and its heading in the page header.
struct ListingColumn {
    // The field label's number, which picks the heading's text. It is not the row's position, and
    // the builder also tests it to treat number 7 apart.
    int label;
    // Lies inside the page header, while the value's area below lies inside the detail band, so
    // the two tops differ for one column: title has its heading at 563 and its value at 73. Rows
    // that give only left and top leave the size to the area's defaults.
    Area heading;
    Justify headingJustify;
    catalogue::ColumnId column;
    const char *picture;
    Area at;
    bool bold;
    Justify justify;
};

// clang-format off
const ListingColumn kTitleReportColumns[] = {
    {1,  {63, 563},              Justify::Left,  C::Title,     "s45",     {63, 73, 2417, 208},    true,  Justify::Left},
    {3,  {2583, 563},            Justify::Left,  C::Supplier,    "s80",     {2583, 73, 2146, 167},  false, Justify::Left},
    {8,  {4823, 563, 1125, 208}, Justify::Right, C::Value,     "N$14.2B", {4927, 63, 1010, 198},  false, Justify::Right},
    {2,  {63, 750, 667, 208},    Justify::Left,  C::Category,  "s80",     {63, 250, 2406, 208},   false, Justify::Left},
    {9,  {2583, 750, 938, 208},  Justify::Left,  C::Email,     "s35",     {2583, 250, 2135, 167}, false, Justify::Left},
    {11, {5073, 760, 865, 188},  Justify::Right, C::Phone,  "s20",     {4844, 250, 1094, 167}, false, Justify::Right},
    {4,  {63, 938},              Justify::Left,  C::Location,  "s80",     {63, 427, 2417, 198},   false, Justify::Left},
    {5,  {2583, 938, 1083, 198}, Justify::Left,  C::SerialNumber,     "s35",     {2583, 427, 1813, 198}, false, Justify::Left},
    {6,  {4854, 948, 1083, 198}, Justify::Right, C::Contact,    "s30",     {4563, 417, 1375, 198}, false, Justify::Right},
    {13, {63, 1135},             Justify::Left,  C::Condition, "s80",     {63, 594, 2396, 198},   false, Justify::Left},
    {17, {2583, 1135},           Justify::Left,  C::Custom1,   "s35",     {2583, 594, 1823, 198}, false, Justify::Left},
    {12, {4542, 1135, 1396, 198},Justify::Right, C::Warranty,  "s80",     {4500, 594, 1438, 198}, false, Justify::Right},
    {10, {63, 1333},             Justify::Left,  C::InstallDate,  "d2",      {63, 760, 2396, 198},   false, Justify::Left},
    {18, {2583, 1333},           Justify::Left,  C::Custom2,   "s35",     {2583, 771, 1844, 198}, false, Justify::Left},
    {14, {4604, 1333, 1333, 198},Justify::Right, C::BuyPrice,  "N$14.2B", {4594, 760, 1344, 198}, false, Justify::Right},
    {7,  {5219, 1500},           Justify::Right, C::Support,    "s25",     {4552, 927, 1385, 198}, false, Justify::Right},
};
// clang-format on

report::Font notesCaption()
{
    return report::arial(8, true, true);
}

// The second notes box, 8 by 8: too small for a legible line.
report::Control tinyNotesBox()
{
    return report::textBox({1021, 1000, 8, 8}, C::Notes, report::arial(8, false, true), false);
}

// Live assets in name order, with the listings' page footer.
ReportJob listingJob(Area body, report::Band header, report::Band band)
{
    // Sets no printing function, so the driver prints band -1 for each record; the band passed in
    // must carry that number.
    ReportJob p;
    p.key = platform::Key::Title;
    p.filter = isLive;
    p.definition.body = body;
    p.definition.header = std::move(header);
    p.definition.details = {std::move(band)};
    p.definition.footer = parts::pageFooter();
    return p;
}

ReportJob titleReport()
{
    report::Band header;
    // The header ends at 600 + 1750 = 2350, and the body given at the end of this function starts
    // at 2500. A taller header needs the body moved down and shortened with it.
    header.at = {1000, 600, 6000, 1750};
    header.controls = {parts::titleText({1000, 115, 2844, 323}),
                       parts::titleLabel({3885, 125, 1125, 323}, 1),
                       parts::headingBox({10, 542, 5979, 1198})};
    report::Band band;
    band.number = -1;
    // Has to hold the lowest control: the extras box starts at 1479 and is 52 high, so it ends at
    // 1531.
    band.at.height = 1583;
    band.controls = {parts::separatingLine()};
    // One pass adds both the heading and the value, so a column added to or removed from the table
    // changes header and detail together.
    for (const ListingColumn &c : kTitleReportColumns) {
        report::Control heading = parts::heading(c.heading, c.label, c.headingJustify);
        // The support heading sits on the box's fill, not on a fill of its own.
        if (c.label == 7)
            heading.background = report::Transparent;
        header.controls << heading;
        band.controls << report::columnText(c.at, c.column, QString::fromLatin1(c.picture),
                                            report::arial(9, c.bold), c.justify);
    }
    // These places follow from the table's lowest rows. Install date ends at 760 + 198 = 958, just
    // above the caption at 969, and support ends at 927 + 198 = 1125, just above the notes box at
    // 1135. Moving a column down means moving these as well.
    const report::Font notes = report::arial(8, false, true);
    band.controls << report::fixedText({219, 969}, QStringLiteral("Notes:"), notesCaption())
                  << report::textBox({208, 1135, 5615, 52}, C::Notes, notes, true)
                  << report::fixedText({208, 1250}, QStringLiteral("Extras:"), notesCaption())
                  << report::textBox({219, 1479, 5615, 52}, C::Peripherals, notes, true)
                  << tinyNotesBox();
    return listingJob({1000, 2500, 6000, 7198}, header, band);
}

// Title and supplier on one line with the notes below. With only two columns there is no table, so
// each heading's left edge must be kept in step with its column by hand: 52 for title, 3354 for
// supplier.
ReportJob titleReviewReport()
{
    report::Band header;
    // Ends at 600 + 1063 = 1663, clear of the body that starts at 2000.
    header.at = {1000, 600, 6000, 1063};
    header.controls = {parts::titleText({990, 229, 2854, 313}),
                       parts::titleLabel({3875, 240, 1135, 323}, 1),
                       parts::headingBox({21, 802, 5979, 260}), parts::heading({52, 844}, 1),
                       parts::heading({3354, 844, 813, 198}, 3)};
    report::Band band;
    band.number = -1;
    // Leaves room for the notes box, which ends at 427 + 52 = 479.
    band.at.height = 521;
    band.controls = {
        parts::separatingLine(),
        report::columnText({52, 52, 3271, 208}, C::Title, QStringLiteral("s45"),
                           report::arial(9, true)),
        report::columnText({3354, 52, 2635, 208}, C::Supplier, QStringLiteral("s35"),
                           report::arial(9)),
        report::fixedText({219, 250}, QStringLiteral("Notes:"), notesCaption()),
        report::textBox({208, 427, 5646, 52}, C::Notes, report::arial(8, false, true), true),
        tinyNotesBox(),
    };
    return listingJob({1000, 2000, 6000, 8000}, header, band);
}

} // namespace

// The calls stand in the order the two reports take in the procedure table.
void registerListings()
{
    parts::registerJob("TITLEREPORT", {Procedure::Menu::Reports, "TITLEREPORT", true},
                       parts::labelledMenuText("TITLEREPORT"), titleReport);
    parts::registerJob("TITLEREVIEWREPORT", {Procedure::Menu::Reports, "TITLEREVIEWREPORT"},
                       parts::labelledMenuText("TITLEREVIEWREPORT"), titleReviewReport);
}

} // namespace reports
