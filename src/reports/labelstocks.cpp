/*
 * Turns each label stock, a row of text lines with their places on the label, into a printable
 * report job. A row finds its sheet's geometry by stock number. Registration gives each row a
 * procedure; its job starts from the stock's saved options, lets headless options override them,
 * then places the lines, adds the code and appends an empty band for skipped labels. The test
 * sheet uses the same grid and offset but draws its own outline, crosses and number. Line places
 * are thousandths of an inch within the label.
 */
#include "reports/reportdefinitions.h"

#include "reports/definitionparts.h"
#include "reports/labeloptions.h"
#include "reports/labelsheets.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace reports {

using report::Area;
using report::Auto;
using C = catalogue::ColumnId;

namespace {

// One text line of a label. A row with fewer lines than slots leaves the rest without a column,
// and whoever walks the array must skip those.
struct Line {
    std::optional<catalogue::ColumnId> column; ///< none: no such line
    const char *picture = nullptr;
    double points = 9;
    Area at;
    bool right = false;
};

struct Stock {
    const char *name;
    const char *menuText;
    const char *sheet; ///< its stock number in the sheet table
    // The order matters: the last filled line is the one a Code 128 replaces, so the line that can
    // be given up belongs at the end.
    Line lines[4];     ///< placed inside the label
};

// Millimetres to thousandths of an inch, for the A4 stocks' lines.
constexpr int mm(double v)
{
    // Adding 0.5 before the cut to int rounds to the nearest unit, for values of zero and up:
    // mm(2) is 78.74, then 79.24, so 79.
    return int(v * 1000 / 25.4 + 0.5);
}

// clang-format off
const Stock kStocks[] = {
    {"AVERY5160",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Address Labels (1\" x 2.63\")"),
     "5160",
     {{C::Title, "s45", 9, {73, 135, 2573, 198}},
      {C::SerialNumber, "s80", 9, {73, 365, 2583, 198}},
      {C::Location, "s80", 9, {73, 698, 2594, 198}}}},
    {"BUSINESSCARDS5371",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Business Cards (2\" x 3.5\")"),
     "5371",
     {{C::Title, "s45", 9, {219, 385, 3010, 198}},
      {C::SerialNumber, "s80", 9, {219, 760, 3010, 198}},
      {C::User, "s50", 9, {219, 1177, 3000, 198}},
      {C::Location, "s80", 9, {219, 1563, 3010, 198}}}},
    {"DISKETTE5196",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Diskette Labels (2.75\" x 2.75\")"),
     "5196",
     {{C::Title, "s45", 9, {125, 896, Auto, Auto}},
      {C::SerialNumber, "s80", 9, {125, 1135, 2479, 198}},
      {C::User, "s50", 9, {125, 1375, 2500, 198}},
      {C::Location, "s80", 9, {125, 2458, 2500, 198}}}},
    {"NOTECARD5315",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Note Cards (3.75\" x 5\")"),
     "5315",
     {{C::Title, "s45", 10, {302, 302, 3708, 177}},
      {C::SerialNumber, "s80", 10, {302, 604, 4354, 208}},
      {C::Location, "s80", 10, {302, 896, 4344, 208}},
      {C::User, "s50", 9, {302, 1219, 4375, 198}}}},
    {"RETURNADDRESS5167",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Return Address Labels (.5\" x 1.75\")"),
     "5167",
     {{C::Title, "s45", 8, {73, 73, 1927, 177}},
      {C::SerialNumber, "s80", 8, {83, 281, 1896, 188}}}},
    {"FILEFOLDER5066",
     QT_TRANSLATE_NOOP("reports::Menu", "Print File Folder Labels (.5\" x 3\")"),
     "5066",
     {{C::Title, "s45", 8, {198, 31, 2677, 177}},
      {C::SerialNumber, "s80", 8, {198, 219, 2667, 188}},
      {C::Support, "s25", 8, {781, 417, 2083, 188}, true}}},
    {"L7160",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Address Labels A4 (63.5 x 38.1 mm)"),
     "L7160",
     // name, serial number and location 2 mm in from the corner, each 5 mm below the last
     {{C::Title, "s45", 9, {mm(2), mm(2), mm(61.5), 198}},
      {C::SerialNumber, "s80", 9, {mm(2), mm(7), mm(61.5), 198}},
      {C::Location, "s80", 9, {mm(2), mm(12), mm(61.5), 198}}}},
    {"L7163",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Address Labels A4 (99.1 x 38.1 mm)"),
     "L7163",
     {{C::Title, "s45", 9, {mm(2), mm(2), mm(97.1), 198}},
      {C::SerialNumber, "s80", 9, {mm(2), mm(7), mm(97.1), 198}},
      {C::Location, "s80", 9, {mm(2), mm(12), mm(97.1), 198}}}},
    {"L7651",
     QT_TRANSLATE_NOOP("reports::Menu", "Print Mini Address Labels A4 (38.1 x 21.2 mm)"),
     "L7651",
     // 8 point, 4 mm apart
     {{C::Title, "s45", 8, {mm(2), mm(2), mm(36.1), 177}},
      {C::SerialNumber, "s80", 8, {mm(2), mm(6), mm(36.1), 177}},
      {C::Location, "s80", 8, {mm(2), mm(10), mm(36.1), 177}}}},
};
// clang-format on

constexpr int kQrMost = 1000;        // a QR Code is at most an inch square
constexpr int kBarHeightLeast = 237; // 6 mm
constexpr int kBarHeightMost = 400;
constexpr int kBarBottom = 31; // the bar code's distance from the label's bottom

// Walks the whole array and keeps the latest line that has a column, so empty slots after it do
// not count; nullptr when the stock has no lines.
const Line *lastLine(const Stock &s)
{
    const Line *last = nullptr;
    for (const Line &line : s.lines)
        if (line.column)
            last = &line;
    return last;
}

// The code of every label: a QR Code in the square at the label's top right corner (the lines
// beside it end where it begins), or a Code 128 in the last line's place along the bottom.
void addCode(const Stock &s, const report::LabelGrid &grid, const LabelOptions &options,
             report::Band &band)
{
    // A field number without a label column leaves the label as it is, with all its lines and no
    // code.
    const LabelColumn *field = labelColumn(options.codeField);
    if (options.code == LabelCode::None || !field)
        return;
    const int width = int(std::lround(grid.width)), height = int(std::lround(grid.height));
    if (options.code == LabelCode::QrCode) {
        // The square is as large as the label's shorter side allows, up to the limit. A label 2500
        // wide and 1500 high gets a side of 1000, starting 1500 from the left.
        const int side = qMin(qMin(width, height), kQrMost);
        const Area square{width - side, 0, side, side};
        for (report::Control &c : band.controls) {
            // A line of automatic height has no number to compare, so 200 stands for it, close to
            // the 198 of the 9 point lines.
            const int lineHeight = c.at.height != Auto ? c.at.height : 200;
            // Only lines that overlap the square's height are narrowed. With a square from 0 to
            // 1000, a line at 698 is cut short, while one at 1177 keeps its full width.
            if (c.at.top < square.top + square.height && c.at.top + lineHeight > square.top) {
                // The width from the line's start to the square, or 0 for a line that starts
                // beyond it. With the square at 1500, a line at 79 has room for 1421, so a width
                // of 2421 shrinks to that; a narrower line is left alone.
                const int room = qMax(0, square.left - c.at.left);
                c.at.width = c.at.width == Auto ? room : qMin(c.at.width, room);
            }
        }
        band.controls << report::code(square, report::CodeKind::QrCode, field->column,
                                      QString::fromLatin1(field->picture));
        return;
    }
    // Across the whole label: its quiet zones keep it off the edges.
    const Line *last = lastLine(s);
    // The bars fill the space from the last line's top to the bottom margin, within the limits. At
    // a height of 1000 with the last line at 698 that is 1000 - 31 - 698 = 271. At 1500 with the
    // line at 472 it would be 997, so 400 is used and the code starts at 1069.
    const int barHeight =
        qBound(kBarHeightLeast, height - kBarBottom - (last ? last->at.top : 0), kBarHeightMost);
    // Relies on the band ending with the control of the stock's last line, so the code must be
    // added after all text lines and before anything else.
    band.controls.removeLast(); // the last line's place is the code's
    band.controls << report::code({0, qMax(0, height - kBarBottom - barHeight), width, barHeight},
                                  report::CodeKind::Code128, field->column,
                                  QString::fromLatin1(field->picture));
}

// Makes the job from options already settled; it checks none of them. The records come live only
// and in title order, one label each.
ReportJob build(const Stock &s, const LabelOptions &options)
{
    ReportJob p;
    p.key = platform::Key::Title;
    p.filter = isLive;
    const LabelSheet *sheet = labelSheet(s.sheet);
    // Every stock must have its row in the sheet table. The assertion is compiled out of release
    // builds, so a new stock needs both entries.
    Q_ASSERT(sheet);
    report::LabelGrid grid = sheet->grid;
    // The printer offset moves the whole sheet's printing.
    grid.left += options.offsetAcross;
    // The grid is a copy, so the offset stays with this job and the shared sheet table keeps its
    // measured values.
    grid.top += options.offsetDown;
    p.definition.labels = grid;
    p.definition.paper = sheet->paper;
    p.labelsPerSheet = grid.perSheet();
    report::Band band;
    // Band -1 is what the report driver prints for a record when the job sets no printing function
    // of its own, as here.
    band.number = -1;
    for (const Line &line : s.lines) {
        if (!line.column)
            continue;
        // The name is bold italic, the other lines regular.
        const bool name = line.column == C::Title;
        band.controls << report::columnText(
            line.at, *line.column, QString::fromLatin1(line.picture),
            report::arial(line.points, name, name),
            line.right ? report::Justify::Right : report::Justify::Left);
    }
    // Takes the sheet's own grid, not the shifted one: only the label's width and height count
    // here, and the offset changes neither.
    addCode(s, sheet->grid, options, band);
    report::Band skipped;
    // This band has no controls. The driver prints it once for each label before the first one to
    // use, which moves the printing on without marking the sheet.
    skipped.number = SkippedLabelBand;
    p.definition.details = {band, skipped};
    return p;
}

// The stock's options from the settings file, with what a headless run gives instead.
ReportJob buildWith(const Stock &s, const Options &given)
{
    // A refused option yields a fresh job that carries only the error text, so nothing half built
    // is handed on.
    auto fail = [](const QString &error) {
        ReportJob job;
        job.error = error;
        return job;
    };
    auto tr = [](const char *text) { return QCoreApplication::translate("reports::Labels", text); };
    // The saved options come first, and each option given replaces just its own value. With only
    // --code none, for example, the saved offset and code field still hold.
    LabelOptions options = readLabelOptions(QString::fromLatin1(s.name));
    if (given.contains(QStringLiteral("offset"))) {
        const auto offset = parseLabelOffset(given.value(QStringLiteral("offset")));
        if (!offset)
            return fail(tr("bad --offset \"%1\": give X,Y in inches, each from -0.5 to 0.5")
                            .arg(given.value(QStringLiteral("offset"))));
        options.offsetAcross = offset->first;
        options.offsetDown = offset->second;
    }
    if (given.contains(QStringLiteral("code"))) {
        const auto code = parseLabelCode(given.value(QStringLiteral("code")));
        if (!code)
            return fail(tr("bad --code \"%1\": give none, qr or code128")
                            .arg(given.value(QStringLiteral("code"))));
        options.code = *code;
    }
    if (given.contains(QStringLiteral("code-field"))) {
        bool ok = false;
        const int k = given.value(QStringLiteral("code-field")).toInt(&ok);
        // Two refusals in one test: text that is no number, and a number that has no label column.
        if (!ok || !labelColumn(k))
            return fail(tr("bad --code-field \"%1\": give a label number from 1 to 18")
                            .arg(given.value(QStringLiteral("code-field"))));
        options.codeField = k;
    }
    // The job is built before the start label is read, because the upper limit comes from the
    // sheet's grid: on a sheet of 30 labels, 31 is refused.
    ReportJob job = build(s, options);
    if (given.contains(QStringLiteral("start"))) {
        bool ok = false;
        const int start = given.value(QStringLiteral("start")).toInt(&ok);
        if (!ok || start < 1 || start > job.labelsPerSheet)
            return fail(tr("bad --start \"%1\": give a label from 1 to %2")
                            .arg(given.value(QStringLiteral("start")))
                            .arg(job.labelsPerSheet));
        job.startLabel = start;
    }
    return job;
}

// Ignores letter case, since the table holds the names in capitals while the procedures are
// registered in lower case.
const Stock *stockNamed(const QString &name)
{
    for (const Stock &s : kStocks)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

} // namespace

void registerLabelStocks()
{
    const QString help = QCoreApplication::translate(
        "reports::Labels",
        "Label stocks also take:\n"
        "  --start N         the first label to use on the first sheet (default 1)\n"
        "  --offset X,Y      move the printing X inches right and Y down (-0.5 to 0.5)\n"
        "  --code KIND       none, qr or code128: a code on every label\n"
        "  --code-field N    the label number (1-18) of the field the code holds\n"
        "  Without them, what Labels > Label Options... keeps for the stock.");
    bool first = true;
    for (const Stock &s : kStocks) {
        // The callbacks keep a reference to the table row, not a copy. That holds because the
        // table lives as long as the program; rows built inside this function would be gone when
        // the callbacks run.
        Procedure p{QString::fromLatin1(s.name).toLower(),
                    [&s](const catalogue::FieldLabels &) { return parts::menuText(s.menuText); },
                    [&s](const Options &given, const catalogue::FieldLabels &) {
                        return buildWith(s, given);
                    },
                    {QStringLiteral("start"), QStringLiteral("offset"), QStringLiteral("code"),
                     QStringLiteral("code-field")},
                    first ? help : QString()};
        p.menu = Procedure::Menu::Labels;
        p.menuItem = QString::fromLatin1(s.name);
        registerProcedure(std::move(p));
        // Only the first stock carries the help text, which covers all of them, so it is not
        // repeated for each.
        first = false;
    }
}

// Gives the names as the table spells them, in capitals, the same spelling under which the options
// are read.
QList<StockChoice> labelStocks()
{
    QList<StockChoice> stocks;
    for (const Stock &s : kStocks)
        stocks << StockChoice{QString::fromLatin1(s.name), parts::menuText(s.menuText)};
    return stocks;
}

std::optional<report::ReportDefinition> testSheet(const QString &stock, const LabelOptions &options)
{
    const Stock *s = stockNamed(stock);
    if (!s)
        return std::nullopt;
    const LabelSheet *sheet = labelSheet(s->sheet);
    report::ReportDefinition d;
    d.paper = sheet->paper;
    d.labels = sheet->grid;
    // Shifts this definition's copy of the grid, as a real label run does, so the sheet shows
    // where that stock's labels would print with these options.
    d.labels->left += options.offsetAcross;
    d.labels->top += options.offsetDown;
    const int w = int(std::lround(sheet->grid.width)), h = int(std::lround(sheet->grid.height));
    report::Band band;
    band.number = -1;
    // The outline on the label's edges, its line just inside them, where the label's clip
    // keeps it whole.
    report::Control outline =
        report::box({6, 6, w - 12, h - 12}, report::Black, report::Transparent);
    outline.lineWidth = 12;
    band.controls << outline;
    constexpr int arm = 60, inset = 125; // a cross an eighth of an inch in from each corner
    for (const QPoint corner : {QPoint(inset, inset), QPoint(w - inset, inset),
                                QPoint(inset, h - inset), QPoint(w - inset, h - inset)}) {
        // Each cross is two lines through its centre, reaching 60 to either side: the one centred
        // at 125 runs from 65 to 185.
        band.controls << report::line({corner.x() - arm, corner.y(), 2 * arm, 0}, report::Black, 5)
                      << report::line({corner.x(), corner.y() - arm, 0, 2 * arm}, report::Black, 5);
    }
    // The label's number in its middle.
    const double points = qBound(8.0, h / 1000.0 * 72 / 3, 24.0);
    // The type is a third of the label's height, held between 8 and 24 points; this turns it back
    // into thousandths of an inch with a fifth added for line spacing. A label 500 high gets 12
    // points and a text about 200 high.
    const int textHeight = int(points * 1000 / 72 * 1.2);
    // Prints the record's title, which the test records fill with the label's number, so the sheet
    // needs those records rather than real ones.
    band.controls << report::columnText({0, (h - textHeight) / 2, w, textHeight},
                                        QStringLiteral("title"), QStringLiteral("s45"),
                                        report::arial(points, true), report::Justify::Centre);
    d.details = {band};
    return d;
}

// An unknown stock counts 0 labels, and the list of test records built from this count is then
// empty.
int labelsPerSheet(const QString &stock)
{
    const Stock *s = stockNamed(stock);
    return s ? labelSheet(s->sheet)->grid.perSheet() : 0;
}

QList<catalogue::AssetRecord> testSheetLabels(const QString &stock)
{
    QList<catalogue::AssetRecord> labels;
    for (int n = 1; n <= labelsPerSheet(stock); ++n) {
        catalogue::AssetRecord r;
        // Numbers start at 1, as the start option does, so the figure printed on a label is the
        // one to give for it.
        r.title = QString::number(n);
        labels << r;
    }
    return labels;
}

} // namespace reports
