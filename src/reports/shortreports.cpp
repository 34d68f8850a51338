/*
 * Builds the family of short reports from one table, each row naming a key, a filter, a header
 * frame and the columns to print. At registration each row is stored with its procedure, and
 * build() turns it into a report job when that job is asked for. Every job gets a header, one
 * detail band per record and a page footer; the value report adds a band of totals printed after
 * the last record. Positions are in thousandths of an inch, and headings and columns are placed
 * separately, so a column moved in the table needs its heading moved in the frame.
 */
#include "reports/reportdefinitions.h"

#include "reports/definitionparts.h"

#include <QList>

namespace reports {

using catalogue::AssetRecord;
using platform::Key;
using report::Area;
using report::Auto;
using C = catalogue::ColumnId;

namespace {

// The header of a short report: title, label, heading box and heading places.
struct Frame {
    int headerHeight;
    Area title;
    Area titleLabel;
    Area box;
    Area headings[4]; ///< sort column, row 1 second, row 2 first, row 2 second
    // 469 holds two rows of columns, 240 a single one.
    int bandHeight;
};

// The two-row model and the members that move its pieces.
const Frame kModel{1406,
                   {1031, 354, 2875, 313},
                   {3896, 365, 1083, 323},
                   {21, 813, 5979, 521},
                   {{63, 875}, {3344, 865}, {63, 1104}, {3344, 1104}},
                   469};
// Differs from kModel only in the title, the label beside it and the first heading, which has a
// fixed size here. The label begins where the title ends: 677 + 2875 = 3552.
const Frame kDate{1406,
                  {677, 292, 2875, 292},
                  {3552, 302, 1771, 323},
                  {21, 813, 5979, 521},
                  {{63, 875, 1292, 198}, {3344, 865}, {63, 1104}, {3344, 1104}},
                  469};
// The second place is empty because the category report has no second column in row one. The last
// heading stands at 3354, in line with that report's own supplier column.
const Frame kCategory{1406,
                      {1031, 354, 2875, 313},
                      {3896, 365, 1083, 323},
                      {21, 813, 5979, 521},
                      {{63, 875}, {}, {63, 1104}, {3354, 1104}},
                      469};
// The one-row layout uses the first two heading places only, with a lower box and a lower band.
const Frame kTitleRow{1063,
                      {1031, 354, 2875, 313},
                      {3896, 365, 1083, 323},
                      {21, 802, 5979, 260},
                      {{52, 844}, {3354, 844}, {}, {}},
                      240};
const Frame kSupplierRow{1063,
                         {1031, 354, 2875, 313},
                         {3896, 365, 1083, 323},
                         {10, 844, 5979, 260},
                         {{52, 875}, {2740, 875}, {}, {}},
                         240};

struct Column {
    std::optional<catalogue::ColumnId> column; ///< none: no column here
    const char *picture = nullptr;
    Area at;
};

// One row of the table. The sort column must be set, as build() prints it without a test; the
// second column and row two may be left out.
struct ShortReport {
    const char *name;
    Key key;
    platform::RecordFile::View::Filter filter;
    const Frame *frame;
    // The numbers are those of the field labels. The first must not be 0, since it also goes
    // beside the report's title.
    int labels[4]; ///< headings in the frame's order; 0 for none
    Column sort;
    bool sortBold;
    Column second;
    Column rowTwo;       ///< second column of row 2; none in the one-row layout
    bool totals = false; ///< ends with the totals band
};

const Column kTitleRowTwo{C::Title, "s45", {63, 281, 3146, 208}};
// Shared by the reports whose fourth heading stands at 3344. A report with another frame brings
// its own supplier column.
const Column kSupplierRowTwo{C::Supplier, "s35", {3344, 281, 2688, 208}};

// The category report shows how a row is read. Its labels 2, 0, 1, 3 put heading 2 over the
// category, leave the second place free, and put headings 1 and 3 over the title and the supplier
// in row two. Reports with a second row have label 1 in third place, because build() puts the
// title first in that row.
QList<ShortReport> shortReports()
{
    using parts::liveWithAmount;
    using parts::liveWithText;
    // clang-format off
    return {
        {"JUSTTITLEREPORT", Key::Title, liveWithText(&AssetRecord::title), &kTitleRow,
         {1, 3, 0, 0},
         {C::Title, "s45", {52, 52, 3271, 208}}, true,
         {C::Supplier, "s35", {3354, 52, 2688, 208}}, {}},
        {"JUSTARTISTREPORT", Key::Supplier, liveWithText(&AssetRecord::supplier), &kSupplierRow,
         {3, 1, 0, 0},
         {C::Supplier, "s35", {52, 52, 2688, 208}}, true,
         {C::Title, "s45", {2740, 52, 3167, 208}}, {}},
        {"JUSTCATEGORYREPORT", Key::Category, liveWithText(&AssetRecord::category), &kCategory,
         {2, 0, 1, 3},
         {C::Category, "s30", {52, 73, 2333, 198}}, true,
         {}, {C::Supplier, "s35", {3354, 281, 2688, 208}}},
        {"JUSTRATINGREPORT", Key::Contact, liveWithText(&AssetRecord::contact), &kModel,
         {6, 9, 1, 11},
         {C::Contact, "s30", {63, 52, 2531, 198}}, true,
         {C::Email, "s50", {3344, 52, 2573, 198}}, {C::Phone, "s50", {3344, 281, 2688, 208}}},
        {"JUSTLOCATIONREPORT", Key::Location, liveWithText(&AssetRecord::location), &kModel,
         {4, 15, 1, 3},
         {C::Location, "s80", {63, 52, 3125, 198}}, true,
         {C::User, "s50", {3344, 52, 2552, 198}}, kSupplierRowTwo},
        {"JUSTDATEREPORT", Key::InstallDate, liveWithText(&AssetRecord::installDate), &kDate,
         {10, 2, 1, 3},
         {C::InstallDate, "d2", {63, 52, 3115, 198}}, true,
         {C::Category, "s80", {3344, 52, 2573, 198}}, kSupplierRowTwo},
        {"JUSTMEDIAREPORT", Key::SerialNumber, liveWithText(&AssetRecord::serialNumber), &kModel,
         {5, 2, 1, 3},
         {C::SerialNumber, "s80", {63, 52, 3156, 198}}, true,
         {C::Category, "s30", {3344, 52, 2333, 198}}, kSupplierRowTwo},
        {"JUSTLABELREPORT", Key::Email, liveWithText(&AssetRecord::email), &kModel,
         {9, 2, 1, 3},
         {C::Email, "s35", {63, 52, 3177, 198}}, true,
         {C::Category, "s30", {3344, 52, 2333, 198}}, kSupplierRowTwo},
        {"JUSTCUSTOM1REPORT", Key::Custom1, liveWithText(&AssetRecord::custom1), &kModel,
         {17, 2, 1, 3},
         {C::Custom1, "s35", {63, 52, 2719, 198}}, true,
         {C::Category, "s30", {3344, 52, 2333, 198}}, kSupplierRowTwo},
        {"JUSTCUSTOM2REPORT", Key::Custom2, liveWithText(&AssetRecord::custom2), &kModel,
         {18, 2, 1, 3},
         {C::Custom2, "s35", {63, 52, 2719, 198}}, true,
         {C::Category, "s30", {3344, 52, 2333, 198}}, kSupplierRowTwo},
        {"JUSTLENTTOREPORT", Key::User, liveWithText(&AssetRecord::user), &kModel,
         {15, 4, 1, 5},
         {C::User, "s50", {63, 83, Auto, Auto}}, false,
         {C::Location, "s80", {3344, 83, 2583, 198}}, {C::SerialNumber, "s80", {3344, 281, 2604, 208}}},
        // Ordered by name: the lend date only filters.
        {"JUSTLENDDATEREPORT", Key::Title, liveWithText(&AssetRecord::buyDate), &kModel,
         {16, 15, 1, 3},
         {C::BuyDate, "d2", {73, 73, Auto, Auto}}, false,
         {C::User, "s50", {3344, 83, 2531, 198}}, kSupplierRowTwo},
        {"JUSTVALUEREPORT", Key::Value, liveWithAmount(&AssetRecord::value), &kModel,
         {8, 14, 1, 3},
         {C::Value, "N$14.2B", {63, 52, 2719, 198}}, true,
         {C::BuyPrice, "N$14.2B", {3344, 52, 2333, 198}}, kSupplierRowTwo, true},
    };
    // clang-format on
}

// The column must be present: the optional is read without a test, so callers check the ones that
// may be missing.
report::Control columnControl(const Column &c, bool bold)
{
    return report::columnText(c.at, *c.column, QString::fromLatin1(c.picture),
                              report::arial(9, bold));
}

// ?DETAIL1 of the value report: the sums of the listed assets' value and purchase price.
report::Band valueTotals()
{
    const report::Font bold = report::arial(9, true);
    const auto right = report::Justify::Right;
    const QString money = QStringLiteral("N$14.2B");
    report::Band totals;
    totals.number = 1;
    totals.at.height = 510;
    // The captions are right-aligned to nearly one edge, 2969 + 1469 = 4438 and 2385 + 2052 =
    // 4437. The sums share theirs exactly, 4552 + 1083 = 4510 + 1125 = 5635.
    totals.controls = {
        report::fixedText({2969, 83, 1469, 208}, QStringLiteral("Total Value of Assets:"), bold,
                          right),
        report::runningSum({4552, 94, 1083, 167}, C::Value, money, bold, right),
        report::fixedText({2385, 260, 2052, 198}, QStringLiteral("Total Purchase Price of Assets:"),
                          bold, right),
        report::runningSum({4510, 260, 1125, 198}, C::BuyPrice, money, bold, right),
    };
    return totals;
}

// Turns a table row into a complete job. It sets no printRecord, so the run prints band -1 for
// each record.
ReportJob build(const ShortReport &s)
{
    const Frame &f = *s.frame;
    ReportJob p;
    p.key = s.key;
    p.filter = s.filter;
    report::ReportDefinition &d = p.definition;
    d.body = {1000, 2000, 6000, 8000};

    report::Band header;
    header.at = {1000, 600, 6000, f.headerHeight};
    header.controls = {parts::titleText(f.title), parts::titleLabel(f.titleLabel, s.labels[0]),
                       parts::headingBox(f.box)};
    // A place with label 0 gets no heading, so its empty area in the frame is never used.
    for (int i = 0; i < 4; ++i)
        if (s.labels[i] > 0)
            header.controls << parts::heading(f.headings[i], s.labels[i]);
    d.header = header;

    report::Band band;
    // The number must stay -1, the band that the default printing of a record asks for.
    band.number = -1;
    band.at.height = f.bandHeight;
    band.controls = {parts::separatingLine(), columnControl(s.sort, s.sortBold)};
    if (s.second.column)
        band.controls << columnControl(s.second, false);
    // The table names only the second column of row two; the title is added here as the first.
    // Without a row two neither is printed.
    if (s.rowTwo.column)
        band.controls << columnControl(kTitleRowTwo, false) << columnControl(s.rowTwo, false);
    d.details = {band};

    if (s.totals) {
        d.details << valueTotals();
        // This footer begins where the body ends, at 2000 + 8000 = 10000.
        d.footer = parts::pageFooter({1000, 10000, 6000, 198});
        // Band 1 is printed only here, once the records have run out and before the report is
        // ended, so the running sums cover the whole list. The last record is passed because a
        // band is printed with a record.
        p.afterLast = [](report::Report &report, const AssetRecord &last) {
            report.printBand(1, last);
        };
    } else {
        d.footer = parts::pageFooter();
    }
    return p;
}

} // namespace

void registerShortReports()
{
    for (const ShortReport &s : shortReports()) {
        // The lend-date procedure's menu item is spelled with a T.
        const char *item =
            qstrcmp(s.name, "JUSTLENDDATEREPORT") == 0 ? "JUSTLENTDATEREPORT" : s.name;
        // A separator above the first, and above the value report, which stands apart.
        const bool separate =
            qstrcmp(s.name, "JUSTTITLEREPORT") == 0 || qstrcmp(s.name, "JUSTVALUEREPORT") == 0;
        // The row is captured by value: the list is a temporary that is gone after the loop, while
        // the procedure stays registered. The frame pointer in the copy remains valid, as the
        // frames are constants of this file.
        parts::registerJob(s.name, {Procedure::Menu::Reports, item, separate},
                           parts::labelledMenuText(item), [s] { return build(s); });
    }
}

} // namespace reports
