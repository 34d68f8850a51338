/*
 * Builds the custom report from one table, choices(): the definition holds a band for each choice,
 * checked or not, and the job's printRecord picks bands by number for each record. A run starts in
 * customOptions(), whose window edits the shared state, or from named text options turned into the
 * same kind of state. Both meet in customReportJob(state, labels), which takes the bounds as they
 * stand, so date bounds must be converted before it.
 */
#include "reports/ui/customreport.h"

#include "reports/customqueue.h"
#include "reports/customrange.h"
#include "reports/definitionparts.h"
#include "reports/ui/customoptionswindow.h"
#include "reports/ui/reportrun.h"

#include <QCoreApplication>

namespace reports::custom {

using namespace report;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("reports::custom", text);
}

constexpr qint32 Navy = 0x800000;
const Area Caption{100, 63, 2656, 167};
const Area Value{1500, 63, 2656, 167};

Band columnBand(const Choice &choice)
{
    const bool name = choice.label == 1;
    return Band{
        choice.band,
        {0, 0, Auto, Auto},
        {
            variableText(Caption, parts::labelVariable(choice.label),
                         parts::labelPicture(choice.label), arial(8, true)),
            columnText(Value, choice.column, QLatin1String(choice.picture), arial(8, name, name)),
        }};
}

// The box starts at 263, below the caption, which ends at 63 + 167 = 230. The caption is
// translated in the context "CustomReport", not in the one tr() uses here.
Band textBoxBand(const Choice &choice)
{
    return Band{
        choice.band,
        {0, 0, Auto, Auto},
        {
            fixedText(Caption,
                      QCoreApplication::translate("CustomReport", choice.text) + QLatin1Char(':'),
                      arial(8, true)),
            textBox({400, 263, 5063, Auto}, choice.column, arial(8, false, true), true),
        }};
}

} // namespace

ReportDefinition customReportDefinition()
{
    ReportDefinition def;
    def.body = {1000, 1000, 6000, 8000};
    Font title = arial(16, false, false, Navy);
    title.weight = 1400;
    def.header = Band{
        0,
        {1000, 300, 6000, Auto},
        {
            fixedText({73, 0, 6000, Auto}, tr("Zentory - Custom Report"), title, Justify::Centre),
        }};
    // bandsToPrint() ends each record with the number -1, so this band must keep it and no choice
    // may use it.
    def.details = {Band{-1, {0, 0, Auto, Auto}, {line({94, 9, 5792, 0}, Black, 2)}}};
    // A null picture marks a choice as running text: columnBand() needs a picture to format its
    // value.
    for (const Choice &choice : choices())
        def.details << (choice.picture ? columnBand(choice) : textBoxBand(choice));
    def.footer =
        Band{0,
             {1000, 10005, 6000, 167},
             {
                 fixedText({5177, 21}, tr("Page #"), arial(8)),
                 pageNumber({5552, 9, 375, 208}, QStringLiteral("s5"), arial(8), Justify::Right),
             }};
    return def;
}

// Order follows the positions in choices(), not the band numbers. With only positions 0 and 2
// checked the result is choices()[0].band, choices()[2].band, -1; with nothing checked it is just
// -1.
QList<int> bandsToPrint(const std::array<bool, ChoiceCount> &print)
{
    QList<int> bands;
    for (int i = 0; i < ChoiceCount; ++i)
        if (print[i])
            bands << choices()[i].band;
    bands << -1;
    return bands;
}

ReportJob customReportJob(const CustomOptions &state, const catalogue::FieldLabels &labels)
{
    ReportJob job;
    job.definition = customReportDefinition();
    job.title = tr("Custom Report");
    CustomView view =
        customView(sortColumn(state.customKey, labels), state.rangeLow, state.rangeHigh);
    job.key = view.key;
    job.filter = std::move(view.filter);
    // The band list is worked out once and held by value, so a later change to state.print does
    // not alter this job.
    job.printRecord = [bands = bandsToPrint(state.print)](Report &report,
                                                          const catalogue::AssetRecord &r) {
        for (int band : bands)
            report.printBand(band, r);
    };
    return job;
}

ReportJob customReportJob(const Options &options, const catalogue::FieldLabels &labels)
{
    CustomOptions state;
    state.customKey = catalogue::leftChars(options.value(QStringLiteral("sort")), CustomKeyWidth);
    state.rangeLow = catalogue::leftChars(options.value(QStringLiteral("from")), RangeWidth);
    state.rangeHigh = catalogue::leftChars(options.value(QStringLiteral("to")), RangeWidth);
    const auto print = parseFieldList(options.value(QStringLiteral("fields")));
    // A failed parse returns a job with only its error set, so error has to be looked at before
    // the definition or printRecord.
    if (!print) {
        ReportJob failed;
        failed.error = tr("--fields takes label numbers 1-18, notes and extras, comma-separated");
        return failed;
    }
    state.print = *print;
    // Must precede the other overload, which filters by the bounds exactly as it finds them.
    convertDateBounds(state, labels);
    return customReportJob(state, labels);
}

void registerCustomReport()
{
    // The option names given here are the keys customReportJob() reads, so a rename has to be made
    // in both places and in the help text.
    registerProcedure(
        {QStringLiteral("customreport2"),
         [](const catalogue::FieldLabels &) { return tr("Custom Report"); },
         [](const Options &options, const catalogue::FieldLabels &labels) {
             return customReportJob(options, labels);
         },
         {QStringLiteral("sort"), QStringLiteral("from"), QStringLiteral("to"),
          QStringLiteral("fields")},
         tr("customreport2, the custom report, also takes:\n"
            "  --sort LABEL      order and range by the field labelled LABEL, as the\n"
            "                    labels stand (letter case counts); other text: the\n"
            "                    order of the file, no range\n"
            "  --from TEXT       first value of the range (dates as year/month/day)\n"
            "  --to TEXT         last value of the range\n"
            "  --fields LIST     columns to print: label numbers 1-18, notes, extras,\n"
            "                    comma-separated (e.g. 1,2,8,notes); none: only the\n"
            "                    separating lines"),
         Procedure::Menu::Reports,
         QStringLiteral("CUSTOMREPORT"),
         false,
         [](RunContext &context) {
             context.labels.buildTempFieldQueue();
             return !customOptions(context); // CANCELPRINT
         }});
}

// Without a file no window opens and the result is the same as for a cancelled one.
bool customOptions(RunContext &context, QWidget *parent)
{
    CustomOptions &state = context.customOptions;
    platform::RecordFile *file = context.file;
    if (!file)
        return true;
    // The job is built inside the callback, at Print, so it sees the state as edited by then. The
    // captured references hold because exec() returns before this function does.
    CustomOptionsWindow window(
        state, context.labels, *file,
        [&state, &context] { runReport(context, customReportJob(state, context.labels)); }, parent);
    window.exec();
    return state.cancelPrint;
}

} // namespace reports::custom
