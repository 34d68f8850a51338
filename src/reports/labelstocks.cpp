#include "reports/reportdefinitions.h"

#include "reports/definitionparts.h"
#include "reports/labelsheets.h"

#include <QCoreApplication>

namespace reports {

using report::Area;
using report::Auto;

namespace {

struct Line {
    const char *column = nullptr; ///< nullptr: no such line
    const char *picture = nullptr;
    double points = 9;
    Area at;
    bool right = false;
};

struct Stock {
    const char *name;
    const char *menuText;
    const char *sheet; ///< its stock number in the sheet table
    Line lines[4];     ///< placed inside the label
};

// clang-format off
const Stock kStocks[] = {
    {"AVERY5160",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Address Labels (1\" x 2.63\")"),
     "5160",
     {{"title", "s45", 9, {73, 135, 2573, 198}},
      {"media", "s80", 9, {73, 365, 2583, 198}},
      {"location", "s80", 9, {73, 698, 2594, 198}}}},
    {"BUSINESSCARDS5371",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Business Cards (2\" x 3.5\")"),
     "5371",
     {{"title", "s45", 9, {219, 385, 3010, 198}},
      {"media", "s80", 9, {219, 760, 3010, 198}},
      {"lentto", "s50", 9, {219, 1177, 3000, 198}},
      {"location", "s80", 9, {219, 1563, 3010, 198}}}},
    {"DISKETTE5196",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Diskette Labels (2.75\" x 2.75\")"),
     "5196",
     {{"title", "s45", 9, {125, 896, Auto, Auto}},
      {"media", "s80", 9, {125, 1135, 2479, 198}},
      {"lentto", "s50", 9, {125, 1375, 2500, 198}},
      {"location", "s80", 9, {125, 2458, 2500, 198}}}},
    {"NOTECARD5315",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Note Cards (3.75\" x 5\")"),
     "5315",
     {{"title", "s45", 10, {302, 302, 3708, 177}},
      {"media", "s80", 10, {302, 604, 4354, 208}},
      {"location", "s80", 10, {302, 896, 4344, 208}},
      {"lentto", "s50", 9, {302, 1219, 4375, 198}}}},
    {"RETURNADDRESS5167",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Return Address Labels (.5\" x 1.75\")"),
     "5167",
     {{"title", "s45", 8, {73, 73, 1927, 177}},
      {"media", "s80", 8, {83, 281, 1896, 188}}}},
    {"FILEFOLDER5066",
     QT_TRANSLATE_NOOP("reports::Menu", "Print File Folder Labels (.5\" x 3\")"),
     "5066",
     {{"title", "s45", 8, {198, 31, 2677, 177}},
      {"media", "s80", 8, {198, 219, 2667, 188}},
      {"length", "s25", 8, {781, 417, 2083, 188}, true}}},
};
// clang-format on

ReportJob build(const Stock &s)
{
    ReportJob p;
    p.key = platform::Key::Title;
    p.filter = isLive;
    const LabelSheet *sheet = labelSheet(s.sheet);
    Q_ASSERT(sheet);
    p.definition.labels = sheet->grid;
    p.definition.paper = sheet->paper;
    report::Band band;
    band.number = -1;
    for (const Line &line : s.lines) {
        if (!line.column)
            continue;
        // The name is bold italic, the other lines regular.
        const bool name = qstrcmp(line.column, "title") == 0;
        band.controls << report::columnText(
            line.at, QString::fromLatin1(line.column), QString::fromLatin1(line.picture),
            report::arial(line.points, name, name),
            line.right ? report::Justify::Right : report::Justify::Left);
    }
    p.definition.details = {band};
    return p;
}

} // namespace

void registerLabelStocks()
{
    for (const Stock &s : kStocks)
        parts::registerJob(
            s.name, {Procedure::Menu::Labels, s.name}, [&s] { return parts::menuText(s.menuText); },
            [&s] { return build(s); });
}

} // namespace reports
