#pragma once

#include "platform/recordfile/recordfile.h"
#include "platform/report/reportdefinition.h"
#include "reports/reportjob.h"

#include <QString>

// Pieces the short reports, the asset list and the full listings share.
namespace reports::parts {

constexpr qint32 DarkRed = 0x000080;
constexpr qint32 LightYellow = 0x80FFFF;

/// Program variable of label k: "FIELD1" .. "FIELD18".
QString labelVariable(int k);
/// The picture label k prints with: "s9", or "s15" for label 10.
QString labelPicture(int k);

/// "Zentory sorted by -" in the page header, Arial 14 point bold italic, dark red.
report::Control titleText(report::Area at);
/// Label k after the title, in the title's font: "s9", or "s15" for label 10.
report::Control titleLabel(report::Area at, int k);
/// The light-yellow box with a black line that holds the headings.
report::Control headingBox(report::Area at);
/// Label k as a column heading, Arial 9 point bold on light yellow: "s9" ("s15" for label 10).
report::Control heading(report::Area at, int k, report::Justify justify = report::Justify::Left);
/// The black line at the top of every detail band.
report::Control separatingLine();
/// "Page #" and the page number, right-justified, at the footer's place on the page.
report::Band pageFooter(report::Area at = {1000, 10005, 6000, 167});

/// Filters of the record views: live records whose text column is not blank, or whose money
/// column is not 0.
platform::RecordFile::View::Filter liveWithText(QString catalogue::AssetRecord::*column);
platform::RecordFile::View::Filter liveWithAmount(qint64 catalogue::AssetRecord::*column);

/// A menu text made with the program's translations.
QString menuText(const char *text);
/// The Reports menu text of procedure `name`, made from the labels it is given.
std::function<QString(const catalogue::FieldLabels &)> labelledMenuText(const char *name);
/// Registers procedure `name` (upper case, as the definitions name it) under its lower-case
/// name, making its job with job() each time it runs.
/// Where a procedure stands in the window's menus.
struct MenuPlace {
    Procedure::Menu menu;
    const char *item; ///< object name of the menu item
    bool separatorBefore = false;
};

void registerJob(const char *name, MenuPlace place,
                 std::function<QString(const catalogue::FieldLabels &)> menuText,
                 std::function<ReportJob()> job);

} // namespace reports::parts
