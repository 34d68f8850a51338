/*
 * Records small pages, saves them as page files or into one store, and checks what comes back when
 * they are measured, drawn on an image or printed to a PDF. Pages are drawn in thousandths of an
 * inch, so a coordinate of 1000 has to land one inch from the paper's edge on whatever target
 * replays it. The name handed out on saving links the steps, since the reading functions find a
 * page by it. Failures show as an empty name, an invalid size or false, and the tests cover these
 * beside the good cases.
 */
#include "platform/report/pagefile.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using report::PaperSize;

// The slots share one temporary folder, so a new test needs file names of its own; scale.ztp is
// rewritten for each data row.
class TestPageFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // A Letter page with a black inch square at (1", 1") and a word at (1", 3").
    QString writeSample(const QString &name, const QString &word = QStringLiteral("Sample"))
    {
        report::PageRecorder page;
        QPainter &p = page.painter();
        p.fillRect(QRect(1000, 1000, 1000, 1000), Qt::black);
        p.setFont(report::pageFont(QStringLiteral("Arial"), 10));
        p.setPen(Qt::black);
        // The point is the left end of the baseline, not the top of the word, so the PDF test
        // looks for the word's bottom near 3".
        p.drawText(QPoint(1000, 3000), word);
        const QString path = m_dir.filePath(name);
        return page.save(path) ? path : QString();
    }

private slots:
    void pageFileKeepsItsPaper()
    {
        const QString path = writeSample(QStringLiteral("paper.ztp"));
        QVERIFY(!path.isEmpty());
        QCOMPARE(report::pageFileSize(path), PaperSize{});
        QVERIFY(!report::pageFileSize(m_dir.filePath(QStringLiteral("missing"))).isValid());

        QFile junk(m_dir.filePath(QStringLiteral("junk")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a page");
        // Closing flushes the buffered bytes, so that drawPageFile() meets the junk and not an
        // empty file.
        junk.close();
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter p(&image);
        QVERIFY(!report::drawPageFile(p, junk.fileName(), QRectF(0, 0, 10, 10)));
    }

    // Pages of a store are read by their names as page files are; a name past the store's
    // end or with a bad offset reads nothing.
    void storeKeepsEachPage()
    {
        report::PageStore store(m_dir.filePath(QStringLiteral("run.ztps")));
        QStringList names;
        // Two different papers, so that a name leading to the wrong page shows up as a wrong size.
        for (const PaperSize paper : {PaperSize{}, PaperSize{8268, 11693}}) {
            report::PageRecorder page(paper);
            page.painter().fillRect(QRect(1000, 1000, 1000, 1000), Qt::black);
            names << store.add(page);
            QVERIFY(!names.constLast().isEmpty());
        }
        QCOMPARE(report::pageFileSize(names.at(0)), PaperSize{});
        QCOMPARE(report::pageFileSize(names.at(1)), (PaperSize{8268, 11693}));
        QImage image(85, 110, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            QVERIFY(report::drawPageFile(p, names.at(1), QRectF(0, 0, 85, 110)));
        }
        // Both sides shrink to about a hundredth, so the square from 1000 to 2000 covers roughly
        // pixels 10 to 20 and (15, 15) lies inside it.
        QCOMPARE(image.pixelColor(15, 15), QColor(Qt::black));
        // A name is the store's path, "#" and a position. Cutting at the last "#" keeps one that
        // belongs to the folder's path.
        const QString store0 = names.at(0).left(names.at(0).lastIndexOf(QLatin1Char('#')));
        for (const char *bad : {"#999999", "#-4", "#x", "#3"})
            QVERIFY2(!report::pageFileSize(store0 + QLatin1String(bad)).isValid(), bad);

        // Only a ".ztps" file is made a store.
        report::PageStore other(m_dir.filePath(QStringLiteral("run.pdf")));
        report::PageRecorder page;
        QVERIFY(other.add(page).isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("run.pdf"))));
    }

    void arialResolvesToItsMetricTwin()
    {
        // QFontInfo tells the font really used, where QFont would repeat the family asked for.
        QCOMPARE(QFontInfo(report::pageFont(QStringLiteral("Arial"), 10)).family(),
                 QStringLiteral("Liberation Sans"));
    }

    // The page lands at the same place whatever the target's resolution.
    void drawsAtTheTargetsScale_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("96 dpi") << 96;
        QTest::newRow("300 dpi") << 300;
    }
    void drawsAtTheTargetsScale()
    {
        QFETCH(int, dpi);
        const QString path = writeSample(QStringLiteral("scale.ztp"));
        // Multiplied before dividing, as 85 / 10 alone would give 8: 96 dpi makes 816 x 1056
        // pixels.
        QImage image(dpi * 85 / 10, dpi * 11, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        {
            QPainter p(&image);
            QVERIFY(report::drawPageFile(p, path, QRectF(0, 0, image.width(), image.height())));
        }
        // At 96 dpi the square covers pixels 96 to 191: 144 is its middle, while 86 and 201 in the
        // next two checks lie just outside.
        QCOMPARE(image.pixelColor(dpi * 3 / 2, dpi * 3 / 2), QColor(Qt::black));
        QCOMPARE(image.pixelColor(dpi * 9 / 10, dpi * 9 / 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(dpi * 21 / 10, dpi * 3 / 2), QColor(Qt::white));
    }

    // Judged by poppler: one PDF page per page file, the word an inch from the paper's edge
    // in a 10-point face.
    void printsEveryPageAtItsNaturalSize()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        const QStringList pages{writeSample(QStringLiteral("1.ztp"), QStringLiteral("First")),
                                writeSample(QStringLiteral("2.ztp"), QStringLiteral("Second"))};
        const QString pdf = m_dir.filePath(QStringLiteral("out.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            // Unlike the page's 1000 units to the inch, so a missing scale shows: the word would
            // start at 1000 / 1200 of an inch, 60 points instead of 72.
            writer.setResolution(1200);
            QVERIFY(report::printPageFiles(writer, pages));
        }
        QProcess run;
        // -bbox writes each word's box in points from the page's top left, and "-" sends the
        // result to standard output.
        run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(run.waitForFinished());
        const QString html = QString::fromUtf8(run.readAllStandardOutput());
        QCOMPARE(html.count(QStringLiteral("<page ")), 2);
        const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                     "xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">First<"));
        const auto m = word.match(html);
        QVERIFY2(m.hasMatch(), qPrintable(html));
        QVERIFY(qAbs(m.captured(1).toDouble() - 72.0) < 1.5);  // 1" from the left edge
        QVERIFY(qAbs(m.captured(3).toDouble() - 216.0) < 4.0); // baseline near 3" down
        const double height = m.captured(3).toDouble() - m.captured(2).toDouble();
        QVERIFY2(height > 8.0 && height < 13.0, qPrintable(QString::number(height)));
        QVERIFY(html.contains(QStringLiteral(">Second<")));
    }

    void printingStopsAtAnUnreadablePage()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("bad.pdf"));
        QPdfWriter writer(pdf);
        QVERIFY(!report::printPageFiles(writer, {m_dir.filePath(QStringLiteral("none.ztp"))}));
    }
};

QTEST_MAIN(TestPageFile)
#include "tst_pagefile.moc"
