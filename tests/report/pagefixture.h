#pragma once

#include "platform/report/pagefile.h"

#include <QDir>
#include <QPainter>
#include <QStringList>

namespace testsupport {

/// Writes `count` page files into `dir`: each a framed page with a black bar at (1", 0.7"),
/// 2" by 0.2", "Page N" below it and listing lines; returns their paths in page order, empty when
/// one cannot be written.
inline QStringList writePages(const QDir &dir, int count, report::PaperSize paper = {})
{
    QStringList paths;
    for (int n = 1; n <= count; ++n) {
        report::PageRecorder page(paper);
        QPainter &p = page.painter();
        p.setPen(QPen(Qt::black, 10));
        p.drawRect(500, 500, paper.width - 1000, paper.height - 1000);
        p.fillRect(1000, 700, 2000, 200, Qt::black);
        p.setFont(report::pageFont(QStringLiteral("Arial"), 24, true));
        p.drawText(QPoint(1000, 1500), QStringLiteral("Page %1").arg(n));
        p.setFont(report::pageFont(QStringLiteral("Arial"), 10));
        for (int line = 0; line < 30; ++line) {
            const int y = 2200 + line * 250;
            if (y > paper.height - 1000)
                break;
            p.drawText(QPoint(1000, y),
                       QStringLiteral("Asset %1-%2   Dell Latitude 5440   Office %3")
                           .arg(n)
                           .arg(line + 1)
                           .arg(100 + line));
            p.setPen(QPen(QColor(0xc0, 0xc0, 0xc0), 5));
            p.drawLine(1000, y + 60, paper.width - 1000, y + 60);
            p.setPen(QPen(Qt::black, 10));
        }
        const QString path = dir.filePath(QStringLiteral("page%1.ztp").arg(n));
        if (!page.save(path))
            return {};
        paths << path;
    }
    return paths;
}

} // namespace testsupport
