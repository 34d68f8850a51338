#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

/// The text of each page of a PDF file (pdftotext, in reading order); empty when it cannot be
/// read.
inline QStringList pdfPageTexts(const QString &pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!run.waitForFinished() || run.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast(); // after the last page's form feed
    return pages;
}

} // namespace testsupport
