/*
 * Builds the controls, footer, record filters and menu registrations that several report
 * definitions have in common. Label controls carry a variable name and a picture instead of the
 * label's text, so a definition can be built without knowing the labels. registerJob adapts a
 * plain job maker to the procedure registry.
 */
#include "reports/definitionparts.h"

#include "catalogue/assetrecord.h"
#include "catalogue/fieldlabels.h"
#include "catalogue/fieldprintmenu.h"

#include <QCoreApplication>

namespace reports::parts {

using report::Area;
using report::Control;

namespace {

report::Font titleFont()
{
    return report::arial(14, true, true, DarkRed);
}

} // namespace

QString labelVariable(int k)
{
    return QStringLiteral("FIELD%1").arg(k);
}

QString labelPicture(int k)
{
    // Any k other than 10 gets the short picture; no range check is made here.
    return k == 10 ? QStringLiteral("s15") : QStringLiteral("s9");
}

Control titleText(Area at)
{
    return report::fixedText(at, QStringLiteral("Zentory sorted by -"), titleFont());
}

Control titleLabel(Area at, int k)
{
    return report::variableText(at, labelVariable(k), labelPicture(k), titleFont());
}

Control headingBox(Area at)
{
    return report::box(at, report::Black, LightYellow);
}

Control heading(Area at, int k, report::Justify justify)
{
    // The text paints its own background, which has to match the fill of headingBox beneath it.
    return report::withBackground(report::variableText(at, labelVariable(k), labelPicture(k),
                                                       report::arial(9, true), justify),
                                  LightYellow);
}

Control separatingLine()
{
    // Zero height keeps the line horizontal.
    return report::line({10, 10, 5979, 0}, report::Black, 3);
}

report::Band pageFooter(Area at)
{
    // Control positions count from the footer's own corner: the number ends at 5552 + 375 = 5927,
    // inside the default width of 6000.
    report::Band footer;
    footer.at = at;
    footer.controls = {
        report::fixedText({5177, 21}, QStringLiteral("Page #"), report::arial(8)),
        report::pageNumber({5552, 10, 375, 208}, QStringLiteral("s5"), report::arial(9),
                           report::Justify::Right),
    };
    return footer;
}

platform::RecordFile::View::Filter liveWithText(QString catalogue::AssetRecord::*column)
{
    // The member pointer is captured by value, so the filter stays valid after this call returns.
    return [column](const catalogue::AssetRecord &r) {
        return r.deleted == 0 && !catalogue::isBlank(r.*column);
    };
}

platform::RecordFile::View::Filter liveWithAmount(qint64 catalogue::AssetRecord::*column)
{
    // Negative amounts pass; only exactly 0 is left out.
    return [column](const catalogue::AssetRecord &r) { return r.deleted == 0 && r.*column != 0; };
}

QString menuText(const char *text)
{
    // The context string is part of the lookup key: with another one Qt finds no translation and
    // returns the source text.
    return QCoreApplication::translate("reports::Menu", text);
}

std::function<QString(const catalogue::FieldLabels &)> labelledMenuText(const char *name)
{
    // Captures the pointer, not the characters, so name must outlive the returned function, as a
    // string literal does.
    return [name](const catalogue::FieldLabels &labels) {
        return catalogue::fieldPrintMenuText(QString::fromLatin1(name), labels);
    };
}

void registerJob(const char *name, MenuPlace place,
                 std::function<QString(const catalogue::FieldLabels &)> menuText,
                 std::function<ReportJob()> job)
{
    // The wrapper drops the options and labels it is handed, and job() runs anew for each call, so
    // no definition is kept between runs.
    Procedure p{
        QString::fromLatin1(name).toLower(), std::move(menuText),
        [job = std::move(job)](const Options &, const catalogue::FieldLabels &) { return job(); }};
    p.menu = place.menu;
    p.menuItem = QString::fromLatin1(place.item);
    p.separatorBefore = place.separatorBefore;
    registerProcedure(std::move(p));
}

} // namespace reports::parts
