#include "reports/titlelist.h"

#include "catalogue/fieldlabels.h"

#include <QCoreApplication>

namespace reports {

using namespace report;

namespace {

constexpr qint32 kDarkRed = 0x000080;
constexpr qint32 kLightYellow = 0x80FFFF;

} // namespace

ReportDefinition titleListDefinition()
{
    const Font title = arial(14, true, true, kDarkRed);
    ReportDefinition def;
    def.body = {1000, 2000, 6000, 8000};
    def.header =
        Band{0,
             {1000, 600, 6000, 833},
             {
                 fixedText({1010, 94, 2885, 313}, QStringLiteral("Zentory sorted by -"), title),
                 variableText({3875, 104, 1115, 323}, QStringLiteral("FIELD1"),
                              QStringLiteral("s9"), title),
                 box({10, 521, 5979, 271}, Black, kLightYellow),
                 withBackground(variableText({63, 563}, QStringLiteral("FIELD1"),
                                             QStringLiteral("s9"), arial(10)),
                                kLightYellow),
             }};
    def.details = {Band{-1,
                        {0, 0, Auto, 302},
                        {
                            line({10, 10, 5979, 0}, Black, 3),
                            columnText({52, 63, 5865, 208}, QStringLiteral("title"),
                                       QStringLiteral("s100"), arial(10, true, true)),
                        }}};
    def.footer =
        Band{0,
             {1000, 10005, 6000, 167},
             {
                 fixedText({5177, 21}, QStringLiteral("Page #"), arial(8)),
                 pageNumber({5552, 10, 375, 208}, QStringLiteral("s5"), arial(9), Justify::Right),
             }};
    return def;
}

ReportJob printTitleList()
{
    ReportJob job;
    job.definition = titleListDefinition();
    job.key = platform::Key::TitleKeyKey;
    job.filter = isLive;
    return job;
}

void registerTitleList()
{
    registerProcedure({QStringLiteral("printtitlelist"),
                       [] {
                           return QCoreApplication::translate("reports::Menu", "Print %1 List")
                               .arg(catalogue::labels().trimmed(1));
                       },
                       [](const Options &) { return printTitleList(); }});
}

} // namespace reports
