#pragma once

#include "catalogue/assetrecord.h"
#include "platform/recordfile/recordfile.h"
#include "platform/report/report.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace catalogue {
class FieldLabels;
}

namespace reports {

class RunContext;

/// What one report procedure gives the run: its definition, order and filter, and what it
/// prints per record. Everything else of the run is the same for every procedure.
struct ReportJob {
    report::ReportDefinition definition;
    /// The view's key; none: storage order with the header record passed over.
    std::optional<platform::Key> key = platform::Key::Title;
    /// The records that pass (the deleted test included); empty: every record.
    platform::RecordFile::View::Filter filter;
    /// Variables the definition shows besides the field labels FIELD1 .. FIELD18.
    report::Variables variables;
    /// The bands printed for one record; when empty, band -1.
    std::function<void(report::Report &, const catalogue::AssetRecord &)> printRecord;
    /// Printed after the last record, before the last page ends (a totals band); it gets the
    /// last record printed.
    std::function<void(report::Report &, const catalogue::AssetRecord &)> afterLast;
    /// Set when the job cannot be made (a bad option of a headless run): one short line.
    QString error;
    /// The report's title, for a PDF saved from the preview ("Asset List"); the run of a
    /// registered procedure takes it from its menu item.
    QString title;
    /// Label stocks: the labels on a sheet (0 for reports), and the first one to use on the
    /// first sheet when no window asks (the page range window asks otherwise). The positions
    /// before it take band SkippedLabelBand, which prints nothing.
    int labelsPerSheet = 0;
    int startLabel = 1;
};

/// The empty band of a label stock that fills a label left unused.
constexpr int SkippedLabelBand = -2;

/// Options of a headless run that only some procedures take, by name without dashes
/// ("sort" -> "Category").
using Options = QHash<QString, QString>;

/// A report procedure as the menus and the headless run know it.
struct Procedure {
    QString name; ///< lower case: "printtitlelist"
    /// The menu item's text with these labels.
    std::function<QString(const catalogue::FieldLabels &)> menuText;
    std::function<ReportJob(const Options &, const catalogue::FieldLabels &)> job;
    QStringList options = {}; ///< option names it takes headless ("sort" ...)
    QString optionHelp = {};  ///< a line for --help about them

    /// Where the main window lists it, under the item's object name ("AVERY5160").
    enum class Menu { None, Labels, Reports };
    Menu menu = Menu::None;
    QString menuItem = {};
    bool separatorBefore = false; ///< a separator above its menu item
    /// The window's run when it is more than a run of job({}) (the custom report asks for its
    /// options first); true when the catalogue is to be read again afterwards.
    std::function<bool(RunContext &)> windowed = {};
};

/// Adds a procedure to the table (a name already there is replaced).
void registerProcedure(Procedure procedure);
/// The procedure of that name (letter case ignored), or nullptr.
const Procedure *findProcedure(const QString &name);
/// Every registered procedure, in registration order.
const QList<Procedure> &procedures();

/// The title of the report a menu item prints: "Print Asset List" gives "Asset List".
QString titleOfMenuText(const QString &menuText);

/// The records a filter lets through: live ones (MOV:Deleted = 0).
bool isLive(const catalogue::AssetRecord &record);

} // namespace reports
