/*
 * Defines the plain title list, with a header, one title line per live asset and a page footer,
 * and registers the job that prints it in title order.
 */
#include "reports/titlelist.h"

#include "reports/definitionparts.h"

namespace reports {

using namespace report;

ReportDefinition titleListDefinition()
{
    ReportDefinition def;
    def.body = {1000, 2000, 6000, 8000};
    def.header = Band{0,
                      {1000, 600, 6000, 833},
                      {
                          parts::titleText({1010, 94, 2885, 313}),
                          parts::titleLabel({3875, 104, 1115, 323}, 1),
                          parts::headingBox({10, 521, 5979, 271}),
                          withBackground(variableText({63, 563}, parts::labelVariable(1),
                                                      QStringLiteral("s9"), arial(10)),
                                         parts::LightYellow),
                      }};
    // Number -1 is the band a run prints for each record when the job has no printRecord of its
    // own, as here. The title's width of 5865 from 52 ends at 5917, inside the 6000 of the body.
    def.details = {Band{-1,
                        {0, 0, Auto, 302},
                        {
                            parts::separatingLine(),
                            columnText({52, 63, 5865, 208}, QStringLiteral("title"),
                                       QStringLiteral("s100"), arial(10, true, true)),
                        }}};
    def.footer = parts::pageFooter();
    return def;
}

ReportJob printTitleList()
{
    ReportJob job;
    job.definition = titleListDefinition();
    job.key = platform::Key::Title;
    // The filter asks only that the asset is live.
    job.filter = isLive;
    return job;
}

void registerTitleList()
{
    parts::registerJob("PRINTTITLELIST", {Procedure::Menu::Reports, "PRINTTITLELIST", true},
                       parts::labelledMenuText("PRINTTITLELIST"), printTitleList);
}

} // namespace reports
