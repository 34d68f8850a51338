#pragma once

#include "catalogue/assetrecord.h"
#include "reports/reportwindows.h"

#include <QPagedPaintDevice>
#include <QString>

namespace testsupport {

/// An asset of the custom report fixtures: a name, a category, a value in cents, the flag.
inline catalogue::AssetRecord asset(const QString &title, const QString &category, qint64 value = 0,
                                    quint8 deleted = 0)
{
    catalogue::AssetRecord r;
    r.title = title;
    r.category = category;
    r.value = value;
    r.deleted = deleted;
    return r;
}

/// Every page, no printing; remembers how many pages the preview was given.
class FakeReportWindows final : public reports::ReportWindows {
public:
    reports::PageRange printPages(const reports::PageRange &) override { return {true, -1, -1}; }
    bool reportPreview(const QStringList &pageFiles, int, const std::function<bool()> &,
                       const QString &) override
    {
        previewedPages = int(pageFiles.size());
        return false;
    }
    reports::PrinterChoice choosePrinter(const reports::PrintRequest &) override { return {}; }
    int previewedPages = -1;
};

} // namespace testsupport
