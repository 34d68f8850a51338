#pragma once

#include <QList>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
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

/// A word as pdftotext -bbox finds it: its top-left corner in thousandths of an inch.
struct PdfWord {
    QString text;
    double x = 0, y = 0;
};

/// The words of each page of a PDF file, in pdftotext's order.
inline QList<QList<PdfWord>> pdfWords(const QString &pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    run.waitForFinished(120000);
    QList<QList<PdfWord>> pages;
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    for (const QString &line : QString::fromUtf8(run.readAllStandardOutput()).split(u'\n')) {
        if (line.contains(QLatin1String("<page ")))
            pages.append(QList<PdfWord>());
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch() && !pages.isEmpty())
            pages.last().append({m.captured(3), m.captured(1).toDouble() * 1000 / 72,
                                 m.captured(2).toDouble() * 1000 / 72});
    }
    return pages;
}

} // namespace testsupport
