// Label runs of the program itself, judged on their PDF files: where poppler finds every word
// (pdftotext -bbox) and what zbarimg reads back from a 300 dpi rendering of the page.
#include "app/commandline.h"
#include "exchange/catalogues.h"
#include "labels/codereader.h"
#include "platform/report/layout.h"
#include "reports/labelsheets.h"
#include "reports/reportdefinitions.h"
#include "reports/ui/reportprocedures.h"
#include "support/pdftext.h"
#include "support/step.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using catalogue::AssetRecord;

namespace {

using Word = testsupport::PdfWord;
using testsupport::pdfWords;

// Compares whole words, so "Label1" would not match "Label10"; if a text occurs twice, the first
// one in the list wins. The result points into the caller's list and is valid only as long as that
// list lives unchanged; null means the word is not there, so callers check before they
// dereference.
const Word *find(const QList<Word> &words, const QString &text)
{
    for (const Word &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Takes the size from pdfinfo's own report, in points, as the text "595 x 842". If pdfinfo does
// not start or prints no such line, the match captures nothing and the result is an empty string,
// which fails the caller's comparison.
QString pageSize(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+ x [\\d.]+) pts"));
    return size.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1);
}

// Word positions and label grids are both in thousandths of an inch, measured from the top left of
// the page, so this is 31.25 units, about 0.8 mm.
constexpr double kSheetTolerance = 1000.0 / 32; // 1/32"

// The location is the same single word for every asset, so an asset with a serial number brings at
// least three words to look for. buildKeys() comes last because it works on the record as filled
// in here.
AssetRecord asset(const QString &title, const QString &serial = {})
{
    AssetRecord r;
    r.title = title;
    r.serialNumber = serial;
    r.location = QStringLiteral("Shelf");
    catalogue::buildKeys(r);
    return r;
}

// Padded to three digits: 5 gives "Label005". Up to 999 the alphabetical order of the titles is
// thus the numeric order, and asset n can be expected on the nth label used.
QString numbered(int n)
{
    return QStringLiteral("Label%1").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

// Most tests here build a small catalogue in m_dir, run the program on it as a separate process,
// and measure the PDF it leaves against the label table, which they read in their own process
// through reports::labelSheet(). Catalogues, PDFs, page renderings and the settings file share
// m_dir, which goes away with the object. Since the settings file would act on every later run,
// init() removes it before each test and each data row.
class TestLabelRuns : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // code is the exit code, or -1 if the program crashed, did not start or ran out of time; err
    // is what it wrote to stderr, or "did not finish".
    struct Result {
        int code;
        QString err;
    };

    // Runs the program to its end. XDG_CONFIG_HOME points into m_dir, so the settings of whoever
    // runs the tests have no effect and those from writeSettings() do. Without DISPLAY the run has
    // no X server to turn to, as for a command started from a script.
    Result zentory(const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(ZENTORY_BINARY), args);
        // Two minutes at most. On a timeout the return destroys p, and QProcess kills a process
        // that is still running when it is destroyed.
        if (!p.waitForFinished(120000))
            return {-1, QStringLiteral("did not finish")};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

    // The header record has to come first, ahead of the assets. A failure is passed on as an empty
    // path, because QVERIFY returns without a value and cannot be used in a function that returns
    // a string.
    QString catalogueOf(const QString &name, const QList<AssetRecord> &assets)
    {
        QList<AssetRecord> records{catalogue::headerRecord(80000, 1)};
        records << assets;
        const QString path = m_dir.filePath(name + QStringLiteral(".zty"));
        return testsupport::makeCatalogue(path, records) ? path : QString();
    }

    // count assets Label001 ..., their serial numbers SN-001 ...
    QString numberedCatalogue(int count)
    {
        QList<AssetRecord> assets;
        for (int i = 1; i <= count; ++i)
            assets << asset(numbered(i), QStringLiteral("SN-%1").arg(i, 3, 10, QLatin1Char('0')));
        // The count is part of the file name, so catalogues of different sizes do not share a
        // file: 30 assets go to numbered30.zty.
        return catalogueOf(QStringLiteral("numbered%1").arg(count), assets);
    }

    // Only forms the path. Tests with several data rows use the same name again for each row.
    QString pdf(const QString &name) const { return m_dir.filePath(name + QStringLiteral(".pdf")); }

    // Replaces the whole settings file. The file is closed, and so flushed, when f goes out of
    // scope, before the caller starts the program. A failed QVERIFY leaves only this function,
    // which is why callers wrap the call in ZT_STEP.
    void writeSettings(const QString &text)
    {
        // The folder must exist first, as QFile::open() creates a file but no folders.
        QDir().mkpath(m_dir.filePath(QStringLiteral("config/zentory")));
        QFile f(m_dir.filePath(QStringLiteral("config/zentory/zentory.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

private slots:
    // The tests call the reports code directly as well as through the program, so the reports are
    // registered in this process too.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        reports::registerReports();
    }

    // Qt Test calls this before every data row as well, so the offset written for "5160 settings"
    // is gone when "L7163 option" runs. A file that is not there is no error: the result of
    // remove() is ignored.
    void init() { QFile::remove(m_dir.filePath(QStringLiteral("config/zentory/zentory.ini"))); }

    void startAtLabelFive()
    {
        // As many assets as the sheet has labels: starting at 5 leaves positions 5 to 30, so
        // assets 1 to 26 fit and 27 to 30 need a second sheet.
        const QString catalogue = numberedCatalogue(30);
        QCOMPARE(zentory({QStringLiteral("--report"), QStringLiteral("avery5160"),
                          QStringLiteral("--pdf"), pdf(QStringLiteral("start")),
                          QStringLiteral("--start"), QStringLiteral("5"), catalogue})
                     .code,
                 0);
        const auto pages = pdfWords(pdf(QStringLiteral("start")));
        QCOMPARE(pages.size(), 2); // 26 labels on the first sheet, 4 on the second
        const report::LabelGrid &g = reports::labelSheet("5160")->grid;
        // Asset and position count from 1, g.label() from 0, so position 5 is label(4). The word
        // is expected 73 units right of and 135 below the label's corner. A failed check returns
        // from the lambda only: a missing word is never dereferenced, and the test goes on to the
        // next call.
        auto check = [&](const QList<Word> &words, int asset, int position) {
            const Word *w = find(words, numbered(asset));
            QVERIFY2(w, qPrintable(numbered(asset)));
            const QRect label = g.label(position - 1);
            QVERIFY2(qAbs(w->x - (label.left() + 73)) <= kSheetTolerance &&
                         qAbs(w->y - (label.top() + 135)) <= kSheetTolerance,
                     qPrintable(QStringLiteral("%1 at %2,%3, position %4 at %5,%6")
                                    .arg(numbered(asset))
                                    .arg(w->x)
                                    .arg(w->y)
                                    .arg(position)
                                    .arg(label.left() + 73)
                                    .arg(label.top() + 135)));
        };
        check(pages.at(0), 1, 5);
        check(pages.at(0), 2, 6);
        check(pages.at(0), 26, 30);
        check(pages.at(1), 27, 1);        // later sheets start at 1
        for (const Word &w : pages.at(0)) // nothing in positions 1 to 4
            QVERIFY(w.y > g.label(3).bottom() || w.x > g.label(4).left() - 10);
    }

    // The offset moves every word by as much, given on the command line or kept in the
    // settings file.
    void offsetMovesEveryWord_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<bool>("fromSettings");
        QTest::newRow("5160 option") << "avery5160" << false;
        QTest::newRow("5160 settings") << "avery5160" << true;
        QTest::newRow("L7163 option") << "l7163" << false;
    }
    void offsetMovesEveryWord()
    {
        QFETCH(QString, stock);
        QFETCH(bool, fromSettings);
        const QString catalogue = numberedCatalogue(12);
        // Ends with --pdf on purpose, so that each run only has to append its own output path.
        const QStringList run{QStringLiteral("--report"), stock, catalogue,
                              QStringLiteral("--pdf")};
        // The plain run must come before writeSettings(); after it, this run would pick up the
        // offset too and there would be nothing to compare with.
        QCOMPARE(zentory(run + QStringList{pdf(QStringLiteral("plain"))}).code, 0);
        QStringList moved = run + QStringList{pdf(QStringLiteral("moved"))};
        // The settings key is the stock's name in capitals, as in "AVERY5160 Offset=0.10,-0.05".
        // Both branches give the same offset, so one set of checks serves for both.
        if (fromSettings)
            ZT_STEP(writeSettings(
                QStringLiteral("[Label Options]\n%1 Offset=0.10,-0.05\n").arg(stock.toUpper())));
        else
            moved << QStringLiteral("--offset") << QStringLiteral("0.10,-0.05");
        QCOMPARE(zentory(moved).code, 0);
        const auto before = pdfWords(pdf(QStringLiteral("plain")));
        const auto after = pdfWords(pdf(QStringLiteral("moved")));
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.at(0).size(), before.at(0).size());
        // Keeps the loop from passing on an almost empty page: 12 assets, each with a title, a
        // serial number and a location of one word, make 36 words.
        QVERIFY(before.at(0).size() >= 36);
        // Words are paired by their place in the list, which holds because both pages have the
        // same text in the same order; the text comparison confirms it for each pair.
        for (qsizetype i = 0; i < before.at(0).size(); ++i) {
            const Word &a = before.at(0).at(i), &b = after.at(0).at(i);
            QCOMPARE(b.text, a.text);
            // 0.10" is 100 units to the right and -0.05" is 50 units up, so x must grow by 100 and
            // y shrink by 50, give or take 2. This is much tighter than kSheetTolerance, as two
            // runs are compared and not a run with the table.
            QVERIFY2(
                qAbs(b.x - a.x - 100) <= 2 && qAbs(b.y - a.y + 50) <= 2,
                qPrintable(
                    QStringLiteral("%1 moved by %2,%3").arg(a.text).arg(b.x - a.x).arg(b.y - a.y)));
        }
    }

    // Each A4 stock on A4 paper, its labels where its table puts them: the name 2 mm in from
    // the label's corner, the next line 5 mm (4 mm) lower.
    void a4StocksLieOnTheirGrid_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("sheet");
        // Distance in millimetres from the title's line to the serial number's.
        QTest::addColumn<double>("step");
        QTest::newRow("L7160") << "l7160"
                               << "L7160" << 5.0;
        QTest::newRow("L7163") << "l7163"
                               << "L7163" << 5.0;
        QTest::newRow("L7651") << "l7651"
                               << "L7651" << 4.0;
    }
    void a4StocksLieOnTheirGrid()
    {
        QFETCH(QString, stock);
        QFETCH(QString, sheet);
        QFETCH(double, step);
        const reports::LabelSheet *table = reports::labelSheet(qPrintable(sheet));
        QVERIFY(table);
        QCOMPARE(table->paper, reports::A4);
        const int perSheet = table->grid.perSheet();
        // One asset more than the sheet holds, so that the step to a second sheet is tested as
        // well.
        const QString catalogue = numberedCatalogue(perSheet + 1);
        const QString out = pdf(stock);
        QCOMPARE(
            zentory({QStringLiteral("--report"), stock, QStringLiteral("--pdf"), out, catalogue})
                .code,
            0);
        QCOMPARE(pageSize(out), QStringLiteral("595 x 842")); // A4, 210 x 297 mm
        const auto pages = pdfWords(out);
        QCOMPARE(pages.size(), 2);
        // One millimetre in the grid's units, about 39.37.
        const double mm = 1000 / 25.4;
        const report::LabelGrid &g = table->grid;
        // Runs up to and including perSheet: that last asset has n = 0 again, on page 1.
        for (int i = 0; i <= perSheet; ++i) {
            const int n = i % perSheet;
            const auto &words = pages.at(i / perSheet);
            // Labels fill row by row: n % across is the column, n / across the row. With 3 across,
            // n = 4 is column 1 of row 1, one pitch right and one down. The position is worked out
            // from the table's pitches, without g.label().
            const double left = g.left + n % g.across * g.pitchAcross + 2 * mm;
            const double top = g.top + n / g.across * g.pitchDown + 2 * mm;
            const Word *name = find(words, numbered(i + 1));
            const Word *serial =
                find(words, QStringLiteral("SN-%1").arg(i + 1, 3, 10, QLatin1Char('0')));
            QVERIFY2(name && serial, qPrintable(numbered(i + 1)));
            QVERIFY2(qAbs(name->x - left) <= kSheetTolerance &&
                         qAbs(name->y - top) <= kSheetTolerance,
                     qPrintable(QStringLiteral("%1 at %2,%3, the table says %4,%5")
                                    .arg(name->text)
                                    .arg(name->x)
                                    .arg(name->y)
                                    .arg(left)
                                    .arg(top)));
            QVERIFY(qAbs(serial->x - left) <= kSheetTolerance);
            // 5 mm is about 197 units and 4 mm about 157. The difference of 39 is more than the
            // tolerance, so a stock printed with the other step fails here.
            QVERIFY(qAbs(serial->y - (top + step * mm)) <= kSheetTolerance);
        }
    }

    // The test sheet: one sheet, each label's number in the middle of its outline, where the
    // table has the label, moved by the offset.
    void testSheetFollowsTheTable_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("sheet");
        // In thousandths of an inch, like the grid; the command line takes inches.
        QTest::addColumn<QPoint>("offset");
        // The stock names differ in case because the command line has to accept both; the direct
        // calls below get them in capitals.
        QTest::newRow("5160") << "AVERY5160"
                              << "5160" << QPoint(0, 0);
        QTest::newRow("5160 moved") << "avery5160"
                                    << "5160" << QPoint(100, -50);
        QTest::newRow("5066") << "FILEFOLDER5066"
                              << "5066" << QPoint(0, 0);
        QTest::newRow("L7651 moved") << "L7651"
                                     << "L7651" << QPoint(-30, 20);
    }
    void testSheetFollowsTheTable()
    {
        QFETCH(QString, stock);
        QFETCH(QString, sheet);
        QFETCH(QPoint, offset);
        // A copy, unlike the references to the grid in other tests, because the offset is added to
        // it. From here on g.label() gives the moved positions, which the layout and the PDF are
        // both measured against.
        report::LabelGrid g = reports::labelSheet(qPrintable(sheet))->grid;
        g.left += offset.x();
        g.top += offset.y();
        // The outlines, as laid out.
        const auto definition = reports::testSheet(stock.toUpper(), {offset.x(), offset.y()});
        QVERIFY(definition);
        const QList<report::Page> laid =
            report::layOut(*definition, reports::testSheetLabels(stock.toUpper()));
        QCOMPARE(laid.size(), 1);
        int n = 0;
        // Bands are expected in label order, one to a label, each covering its label exactly. The
        // first control of a band is the outline, inset by at most 8 units at the left and right.
        for (const report::PlacedBand &band : laid.at(0).bands) {
            QCOMPARE(band.rect, g.label(n));
            const report::PlacedControl &outline = band.controls.at(0);
            QCOMPARE(outline.control->kind, report::ControlKind::Box);
            QVERIFY(band.rect.contains(outline.rect));
            QVERIFY(outline.rect.left() - band.rect.left() <= 8);
            QVERIFY(band.rect.right() - outline.rect.right() <= 8);
            ++n;
        }
        QCOMPARE(n, g.perSheet());
        // And on paper.
        const QString out = pdf(QStringLiteral("test-") + sheet);
        QStringList args{QStringLiteral("--test-sheet"), stock, QStringLiteral("--pdf"), out};
        // Without an offset the option is left out, which tests the default too. Joined with "=",
        // a value that begins with a minus stays with its option: QPoint(-30, 20) becomes
        // --offset=-0.03,0.02.
        if (!offset.isNull())
            args << QStringLiteral("--offset=%1,%2")
                        .arg(offset.x() / 1000.0)
                        .arg(offset.y() / 1000.0);
        QCOMPARE(zentory(args).code, 0);
        const auto pages = pdfWords(out);
        QCOMPARE(pages.size(), 1);
        for (int i = 0; i < g.perSheet(); ++i) {
            const Word *w = find(pages.at(0), QString::number(i + 1));
            QVERIFY2(w, qPrintable(QString::number(i + 1)));
            const QRect label = g.label(i);
            QVERIFY(label.contains(QPoint(int(w->x), int(w->y))));
            // x is where the number starts, not its middle, so it lies somewhat left of the
            // centre; a quarter of the label's width leaves room for that.
            QVERIFY(qAbs(w->x - label.center().x()) < label.width() / 4);
        }
    }

    // The code on every label reads back as that label's value; what a code cannot hold, and
    // an empty field, print none. Each label is read on its own, cut from a 300 dpi page.
    void codesReadBack_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected"); // per label; empty: no code
        // How many labels the program must report as having no code. Only values the code cannot
        // hold count, not empty fields: with code128 these are C and E, while D has no serial
        // number and is left out, hence 2 and not 3.
        QTest::addColumn<int>("missing");
        const QString qr = QStringLiteral("QR-Code:"), bar = QStringLiteral("CODE-128:");
        // 40 characters: the QR code has to hold them, while for code128 the label is expected to
        // go without.
        const QString longValue = QStringLiteral("X") + QString(39, u'y');
        // zbarimg puts the kind of code before each value, so a comparison checks the kind as well
        // as the text.
        const QStringList qrCodes{qr + "SN-0001", qr + "Rack 4 shelf 2", qr + "Café é Ærø",
                                  QString(), qr + longValue};
        const QStringList barCodes{bar + "SN-0001", bar + "Rack 4 shelf 2", QString(), QString(),
                                   QString()};
        QTest::newRow("5160 qr") << "avery5160"
                                 << "5160"
                                 << "qr" << qrCodes << 0;
        QTest::newRow("5160 code128") << "avery5160"
                                      << "5160"
                                      << "code128" << barCodes << 2;
        QTest::newRow("L7160 qr") << "l7160"
                                  << "L7160"
                                  << "qr" << qrCodes << 0;
        QTest::newRow("L7163 code128") << "l7163"
                                       << "L7163"
                                       << "code128" << barCodes << 2;
        QTest::newRow("5371 code128") << "businesscards5371"
                                      << "5371"
                                      << "code128" << barCodes << 2;
        QTest::newRow("5167 qr") << "returnaddress5167"
                                 << "5167"
                                 << "qr" << qrCodes << 0;
    }
    void codesReadBack()
    {
        QFETCH(QString, stock);
        QFETCH(QString, sheet);
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        QFETCH(int, missing);
        const QString catalogue =
            catalogueOf(QStringLiteral("codes"),
                        {asset(QStringLiteral("A"), QStringLiteral("SN-0001")),
                         asset(QStringLiteral("B"), QStringLiteral("Rack 4 shelf 2")),
                         asset(QStringLiteral("C"), QStringLiteral("Café é Ærø")),
                         asset(QStringLiteral("D")), // no serial number: no code
                         asset(QStringLiteral("E"), QStringLiteral("X") + QString(39, u'y'))});
        const QString out = pdf(QStringLiteral("codes"));
        const Result run = zentory({QStringLiteral("--report"), stock, QStringLiteral("--code"),
                                    code, QStringLiteral("--pdf"), out, catalogue});
        QCOMPARE(run.code, 0);
        // A label without a code is a warning on stderr and not a failure: the exit code is 0
        // either way.
        if (missing)
            QVERIFY2(run.err.contains(QStringLiteral("%1 labels have no code").arg(missing)),
                     qPrintable(run.err));
        else
            QVERIFY2(!run.err.contains(QStringLiteral("no code")), qPrintable(run.err));
        const QStringList pages = testsupport::renderPages(out, m_dir.path(), 300);
        QCOMPARE(pages.size(), 1);
        const QImage page(pages.at(0));
        QVERIFY(!page.isNull());
        const report::LabelGrid &g = reports::labelSheet(qPrintable(sheet))->grid;
        for (int n = 0; n < expected.size(); ++n) {
            const QRect label = g.label(n);
            // From thousandths of an inch to pixels at 300 dpi: 1000 units are 300 pixels, so 250
            // units become 75. The factor is tied to the resolution given to renderPages(); change
            // both together.
            const QRect pixels(label.left() * 3 / 10, label.top() * 3 / 10, label.width() * 3 / 10,
                               label.height() * 3 / 10);
            // Reading the cut-out alone ties the value to its label. For a label without a code
            // the list must be empty, so a code reaching in from a neighbour would be noticed too.
            const QStringList read = testsupport::zbarRead(page.copy(pixels));
            QCOMPARE(read, expected.at(n).isEmpty() ? QStringList() : QStringList{expected.at(n)});
        }
        // The codes are drawn, not painted as pictures: the PDF holds no image.
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), out});
        images.waitForFinished();
        // pdfimages -list prints two heading lines even when there is nothing to list, and one
        // more for each image. If the tool does not run, the count is 0 and the test fails as
        // well.
        QCOMPARE(QString::fromUtf8(images.readAllStandardOutput()).count(QLatin1Char('\n')), 2);
    }

    // A whole sheet of codes, each label read on its own: every one holds its own asset's value.
    void everyLabelOfASheetHasItsCode_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("sheet");
        // The name zbarimg gives the kind of code; the test derives the --code option from it.
        QTest::addColumn<QString>("code");
        QTest::newRow("5160 qr") << "avery5160"
                                 << "5160"
                                 << "QR-Code";
        QTest::newRow("5160 code128") << "avery5160"
                                      << "5160"
                                      << "CODE-128";
        QTest::newRow("L7651 qr") << "l7651"
                                  << "L7651"
                                  << "QR-Code";
    }
    void everyLabelOfASheetHasItsCode()
    {
        QFETCH(QString, stock);
        QFETCH(QString, sheet);
        QFETCH(QString, code);
        const report::LabelGrid &g = reports::labelSheet(qPrintable(sheet))->grid;
        const QString out = pdf(QStringLiteral("sheet"));
        QCOMPARE(zentory({QStringLiteral("--report"), stock, QStringLiteral("--code"),
                          code == u"QR-Code" ? QStringLiteral("qr") : QStringLiteral("code128"),
                          QStringLiteral("--pdf"), out, numberedCatalogue(g.perSheet())})
                     .code,
                 0);
        // value(0) gives an empty path if no page was rendered, so the image is null and the next
        // check fails, where at(0) would abort the whole test program.
        const QImage page(testsupport::renderPages(out, m_dir.path(), 300).value(0));
        QVERIFY(!page.isNull());
        for (int n = 0; n < g.perSheet(); ++n) {
            const QRect label = g.label(n);
            const QRect pixels(label.left() * 3 / 10, label.top() * 3 / 10, label.width() * 3 / 10,
                               label.height() * 3 / 10);
            QCOMPARE(
                testsupport::zbarRead(page.copy(pixels)),
                QStringList{code + QStringLiteral(":SN-%1").arg(n + 1, 3, 10, QLatin1Char('0'))});
        }
    }

    // The code of another field, and codes with the settings file's options.
    void codeOfAnotherFieldFromTheSettings()
    {
        // The settings choose code128 and field 5, the command line only field 1. Reading back the
        // titles in CODE-128 shows that the option overrides the setting for the field, while the
        // kind of code still comes from the settings.
        const QString catalogue = catalogueOf(
            QStringLiteral("field"), {asset(QStringLiteral("Router one"), QStringLiteral("SN-1")),
                                      asset(QStringLiteral("Switch two"), QStringLiteral("SN-2"))});
        ZT_STEP(writeSettings(
            QStringLiteral("[Label Options]\nAVERY5160 Code=code128\nAVERY5160 Code Field=5\n")));
        const QString out = pdf(QStringLiteral("field"));
        QCOMPARE(zentory({QStringLiteral("--report"), QStringLiteral("avery5160"),
                          QStringLiteral("--code-field"), QStringLiteral("1"),
                          QStringLiteral("--pdf"), out, catalogue})
                     .code,
                 0);
        // The whole page is read at once here, so the order of the values need not be that of the
        // labels; sorting makes the comparison independent of it.
        QStringList read =
            testsupport::zbarRead(testsupport::renderPages(out, m_dir.path(), 300).value(0));
        read.sort();
        QCOMPARE(read, (QStringList{QStringLiteral("CODE-128:Router one"),
                                    QStringLiteral("CODE-128:Switch two")}));
    }

    void badLabelOptionsAreRefused_data()
    {
        // args is split at spaces, so no single argument in a row may contain one. error is only a
        // part of the expected message.
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("error");
        QTest::newRow("start 0") << "--report avery5160 --start 0"
                                 << "bad --start \"0\": give a label from 1 to 30";
        QTest::newRow("start 31") << "--report avery5160 --start 31"
                                  << "bad --start \"31\"";
        // The upper limit comes from the stock: 66 is one past the last label of L7651, as 31 is
        // for 5160.
        QTest::newRow("start L7651 66") << "--report l7651 --start 66"
                                        << "from 1 to 65";
        QTest::newRow("offset too far") << "--report avery5160 --offset 0.6,0"
                                        << "bad --offset";
        QTest::newRow("offset one") << "--report avery5160 --offset 0.1"
                                    << "bad --offset";
        QTest::newRow("code") << "--report avery5160 --code ean13"
                              << "bad --code";
        QTest::newRow("field 19") << "--report avery5160 --code-field 19"
                                  << "bad --code-field";
        QTest::newRow("not a stock") << "--report printtitlelist --start 2"
                                     << "unknown option --start";
        QTest::newRow("test sheet stock") << "--test-sheet nothing"
                                          << "unknown label stock";
        QTest::newRow("test sheet code") << "--test-sheet avery5160 --code qr"
                                         << "--test-sheet takes";
    }
    void badLabelOptionsAreRefused()
    {
        QFETCH(QString, args);
        QFETCH(QString, error);
        const QString out = pdf(QStringLiteral("refused"));
        QStringList line = args.split(u' ') + QStringList{QStringLiteral("--pdf"), out};
        // Only a report takes a catalogue; the --test-sheet rows run without one, so the error is
        // about the option under test.
        if (args.startsWith(QLatin1String("--report")))
            line << numberedCatalogue(3);
        const Result r = zentory(line);
        QCOMPARE(r.code, app::UsageError);
        QVERIFY2(r.err.contains(error), qPrintable(r.err));
        // Bad options must be refused before any output is begun. No other test writes a PDF of
        // this name, so a file here could only come from a refused run.
        QVERIFY(!QFile::exists(out));
    }

    // Asks for the help text in this process, without starting the program. Each option is looked
    // for together with its placeholder, so a changed placeholder fails as well.
    void helpNamesTheLabelOptions()
    {
        const QString help = app::helpText();
        for (const char *option :
             {"--start N", "--offset X,Y", "--code KIND", "--code-field N", "--test-sheet STOCK"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }
};

// The moc file is included after this because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(TestLabelRuns)
#include "tst_labelruns.moc"
