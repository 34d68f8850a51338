/*
 * Checks how a report definition and a list of asset records turn into placed pages. Small
 * builders make the definitions and records. Most tests pass them to layOut() in one call; the
 * others drive a Layout by hand, setting the range or page callback first, then calling
 * printBand() per band and end() before the collected pages are read. Results are checked down the
 * chain from Page to PlacedBand to PlacedControl, or through the text that dump() makes of them.
 * Coordinates in the results are page coordinates, while detail bands and controls are defined
 * relative to what holds them. The last tests compare line breaking with QTextLayout and check
 * that layout repeats exactly.
 */
#include "platform/report/layout.h"
#include "platform/report/textfont.h"

#include <QRandomGenerator>
#include <QTextLayout>

#include <QtTest>

using namespace report;
using catalogue::AssetRecord;

namespace {

// The fields not set here keep their defaults, and tests lean on that: an untouched value prints
// as blank, and empty notes leave a growing box at its given height.
AssetRecord named(const QString &title)
{
    AssetRecord r;
    r.title = title;
    return r;
}

// Counting starts at 1 so that a title gives the record's place in the list: with 26 bands a page,
// "Asset 27" must be the first on page 2. A count of 0 gives an empty list.
QList<AssetRecord> assets(int count)
{
    QList<AssetRecord> list;
    for (int i = 1; i <= count; ++i)
        list << named(QStringLiteral("Asset %1").arg(i));
    return list;
}

// Address labels: three 2802 x 1000 bands across a body of 8500 x 11000.
ReportDefinition labels(int bodyTop = 500)
{
    ReportDefinition def;
    // Three bands take 3 * 2802 = 8406 of the 8500 width; a fourth would need 11208, so it starts
    // a new row. Changing either width changes the row and page counts the label tests expect.
    def.body = {150, bodyTop, 8500, 11000};
    Band band;
    band.at = {0, 0, 2802, 1000};
    band.controls << columnText({73, 135, 2573, 198}, QStringLiteral("title"),
                                QStringLiteral("s45"), arial(9, true, true));
    def.details << band;
    return def;
}

// A list: header, footer with the page number, one full-width band of 302 per record.
ReportDefinition list()
{
    ReportDefinition def;
    // The body covers y 2000 to 9999. The header (from 600, 833 high) and the footer (from 10005)
    // are given in page coordinates and lie outside it, so they take no room from the records.
    def.body = {1000, 2000, 6000, 8000};
    Band header;
    header.at = {1000, 600, 6000, 833};
    // FIELD1 gets its text from the name and value pairs given to layOut(), not from a record.
    header.controls << fixedText({1010, 94, 2885, 313}, QStringLiteral("Zentory sorted by -"),
                                 arial(14, true, true, 0x000080))
                    << variableText({3875, 104, 1115, 323}, QStringLiteral("FIELD1"),
                                    QStringLiteral("s9"), arial(14, true, true, 0x000080));
    def.header = header;
    Band footer;
    footer.at = {1000, 10005, 6000, 167};
    // The page number has to stay the last control, at index 1: several tests read it with
    // controls.last() or controls.at(1).
    footer.controls << fixedText({5177, 21}, QStringLiteral("Page #"), arial(8))
                    << pageNumber({5552, 10, 375, 208}, QStringLiteral("s5"), arial(9),
                                  Justify::Right);
    def.footer = footer;
    Band band;
    // An Auto width becomes the body's width, so each record fills a row of its own; the dump
    // shows such a band as 6000 wide.
    band.at = {0, 0, Auto, 302};
    // Order matters here too: the rule is control 0 and the title control 1, and the tests find
    // the title by that index.
    band.controls << line({10, 10, 5979, 0}, Black, 3)
                  << columnText({52, 63, 5865, 208}, QStringLiteral("title"),
                                QStringLiteral("s100"), arial(10, true, true));
    def.details << band;
    return def;
}

// Lines of the dump for one band kind on one page.
QStringList linesOf(const QString &dumped, const QString &prefix)
{
    // The prefix should hold the page number with the blank after it, as in "1 footer text"; a
    // bare "1" would also match the lines of page 10.
    QStringList out;
    for (const QString &l : dumped.split(QLatin1Char('\n')))
        if (l.startsWith(prefix))
            out << l;
    return out;
}

QRect bandRect(const Page &page, int index)
{
    return page.bands.at(index).rect;
}

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row. The class has no fields, so no test
// depends on what another left behind.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    // Bands side by side while the row fits, then a new row; page by body height.
    void labelsFillRowsThenPages_data()
    {
        // Record n stands in column (n - 1) % 3 and row (n - 1) / 3, with 10 rows to a sheet.
        // Record 7 gives column 0, row 2, so x is 150 and y is 500 + 2 * 1000 = 2500. Record 31
        // gives row 10, which is row 0 of page 2.
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastX");
        QTest::addColumn<int>("lastY");
        QTest::newRow("7 labels: the 7th alone in row 3") << 7 << 1 << 150 << 2500;
        QTest::newRow("3 labels: one row") << 3 << 1 << 150 + 2 * 2802 << 500;
        // The body is cut at the paper's bottom: 10 rows of 1000 fit below 500, not 11.
        QTest::newRow("30 labels fill a sheet") << 30 << 1 << 150 + 2 * 2802 << 9500;
        QTest::newRow("31st label on page 2") << 31 << 2 << 150 << 500;
    }
    void labelsFillRowsThenPages()
    {
        QFETCH(int, records);
        QFETCH(int, pages);
        QFETCH(int, lastX);
        QFETCH(int, lastY);
        const QList<Page> out = layOut(labels(), assets(records));
        QCOMPARE(out.size(), pages);
        const Page &last = out.last();
        QCOMPARE(last.bands.last().rect.topLeft(), QPoint(lastX, lastY));
        // The title of the last label must carry the record count, which shows that the last band
        // placed belongs to the last record and not just that the position is right.
        QCOMPARE(last.bands.last().controls.first().lines,
                 QStringList{QStringLiteral("Asset %1").arg(records)});
    }

    // A body that fits the sheet keeps every row the rule admits; exactly filling it is no break.
    void bandFillingTheBodyExactlyStaysOnThePage()
    {
        // With the body at 0 its whole height of 11000 lies on the paper: 11 rows of 3 make 33
        // labels, and the last row ends exactly at 11000. Breaking when a row reaches the bottom,
        // rather than passes it, would fail here.
        ReportDefinition def = labels(0);
        const QList<Page> out = layOut(def, assets(33));
        QCOMPARE(out.size(), 1);
        QCOMPARE(out.first().bands.size(), 33);
        QCOMPARE(layOut(def, assets(34)).size(), 2);
    }

    // Header first and footer last on every page; page numbers count on.
    void listHasHeaderAndFooterOnEveryPage()
    {
        const QList<Page> out =
            layOut(list(), assets(60), {{QStringLiteral("FIELD1"), QStringLiteral("Asset")}});
        // 8000 / 302 = 26 bands a page
        QCOMPARE(out.size(), 3);
        for (const Page &page : out) {
            QCOMPARE(page.bands.first().kind, PlacedBand::Kind::Header);
            QCOMPARE(page.bands.last().kind, PlacedBand::Kind::Footer);
            QCOMPARE(page.bands.last().controls.last().lines,
                     QStringList{QString::number(page.number)});
        }
        QCOMPARE(out.at(0).bands.size(), 26 + 2);
        // Two full pages take 52 records, so 8 are left for page 3; the 2 added are the header and
        // footer.
        QCOMPARE(out.at(2).bands.size(), 60 - 52 + 2);
        // A dump line holds the page number, the band (header, footer or the detail number), the
        // kind, the rectangle and the text. The header variable's 4875,704 is the band's 1000,600
        // plus the control's 3875,104. Ending the searched text with a newline keeps a longer
        // value from matching.
        const QString text = dump(out);
        QVERIFY(text.contains(QStringLiteral("1 header variable 4875,704,1115,323 Asset\n")));
        QVERIFY(text.contains(QStringLiteral("2 -1 band 1000,2000,6000,302\n")));
        QVERIFY(text.contains(QStringLiteral("2 -1 variable 1052,2063,5865,208 Asset 27\n")));
        QVERIFY(text.contains(QStringLiteral("3 footer page 6552,10015,375,208 3\n")));
        // The header's height is its given one; the auto-sized "Page #" takes what it needs.
        QCOMPARE(bandRect(out.at(0), 0), QRect(1000, 600, 6000, 833));
        const QStringList footer = linesOf(dump(out.at(0)), QStringLiteral("1 footer text"));
        QCOMPARE(footer.size(), 1);
        // The position is the footer's 1000,10005 plus 5177,21. The check stops before the size
        // because that depends on the metrics of the font in use.
        QVERIFY(footer.first().startsWith(QStringLiteral("1 footer text 6177,10026,")));
    }

    // Pages outside the range are laid out and counted, but not marked for rendering.
    void rangeKeepsTrueNumbers()
    {
        Layout layout(list());
        layout.setRange(2, 3);
        QList<Page> pages;
        // Copies every page, those outside the range included, so that they can be examined after
        // end().
        layout.setPageDone([&](const Page &p) { pages << p; });
        // 5 * 26 records fill five pages exactly, so the page count also shows that no empty sixth
        // page follows.
        for (const AssetRecord &r : assets(5 * 26))
            layout.printBand(-1, r);
        layout.end();
        QCOMPARE(layout.pageCount(), 5);
        QList<int> rendered;
        for (const Page &p : pages)
            if (p.rendered)
                rendered << p.number;
        QCOMPARE(rendered, (QList<int>{2, 3}));
        // Index 2 is page 3. Its footer must say 3 although it is only the second page rendered.
        QCOMPARE(pages.at(2).bands.last().controls.last().lines, QStringList{QStringLiteral("3")});
    }

    void rangeBounds_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("all") << -1 << -1 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("0-0") << 0 << 0 << QList<int>{};
        QTest::newRow("4-2") << 4 << 2 << QList<int>{};
        // An upper bound of 0 is a real bound and not "to the end", so 3-0 selects nothing; only
        // the -1 pair stands for no limit.
        QTest::newRow("3-0") << 3 << 0 << QList<int>{};
        QTest::newRow("4-99") << 4 << 99 << QList<int>{4, 5};
    }
    void rangeBounds()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, pages);
        Layout layout(list());
        layout.setRange(from, to);
        QList<int> rendered;
        // Asks inRange() directly, with nothing printed. The loop stops at 5, which is why 4-99
        // yields just 4 and 5.
        for (int n = 1; n <= 5; ++n)
            if (layout.inRange(n))
                rendered << n;
        QCOMPARE(rendered, pages);
    }

    // A growing notes box of several hundred characters pushes the controls below it and the
    // next band down.
    void growingBoxPushesWhatLiesBelow()
    {
        ReportDefinition def;
        def.body = {1000, 2500, 6000, 7198};
        Band band;
        band.at = {0, 0, Auto, 1583};
        // The checks below use these indexes: 0 title, 1 "Notes:", 2 the growing notes, 3
        // "Extras:", 4 the growing peripherals, 5 the tiny box.
        band.controls << columnText({63, 73, 2417, 208}, QStringLiteral("title"),
                                    QStringLiteral("s45"), arial(9, true))
                      << fixedText({219, 969}, QStringLiteral("Notes:"), arial(8, true, true))
                      << textBox({208, 1135, 5615, 52}, QStringLiteral("contents"),
                                 arial(8, false, true), true)
                      << fixedText({208, 1250}, QStringLiteral("Extras:"), arial(8, true, true))
                      << textBox({219, 1479, 5615, 52}, QStringLiteral("songs"),
                                 arial(8, false, true), true)
                      << textBox({1021, 1000, 8, 8}, QStringLiteral("contents"), arial(8), false);
        def.details << band;

        AssetRecord shortNotes = named(QStringLiteral("Short"));
        AssetRecord longNotes = named(QStringLiteral("Long"));
        // 12 times 45 characters makes 540, too many for one or two lines of a box 5615 wide.
        longNotes.notes =
            QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(12);
        longNotes.peripherals = QStringLiteral("Mouse, keyboard");
        const QList<Page> out = layOut(def, {shortNotes, longNotes, shortNotes});
        QCOMPARE(out.size(), 1);
        const PlacedBand &empty = out.first().bands.at(0);
        const PlacedBand &grown = out.first().bands.at(1);
        const PlacedBand &after = out.first().bands.at(2);

        // Empty notes: captions stay, nothing moves, the band keeps its height.
        QCOMPARE(empty.rect.height(), 1583);
        QCOMPARE(empty.controls.at(3).rect.top(), 2500 + 1250);
        QVERIFY(empty.controls.at(2).lines.isEmpty());

        const PlacedControl &notes = grown.controls.at(2);
        QVERIFY(notes.lines.size() >= 3);
        // Wrapped lines lose their trailing blanks, so joining them with one blank restores the
        // text only because its words are single-spaced. The repeated sentence also ends in a
        // blank, hence trimmed().
        QCOMPARE(notes.lines.join(QLatin1Char(' ')), longNotes.notes.trimmed());
        // 52 is the height the notes box was defined with; the rest is what the text added, and
        // everything below must move by exactly this amount.
        const int growth = notes.rect.height() - 52;
        QVERIFY(growth > 0);
        // "Extras:" and the peripherals box moved down by as much, below the end of the notes.
        QCOMPARE(grown.controls.at(3).rect.top(), grown.rect.top() + 1250 + growth);
        QVERIFY(grown.controls.at(3).rect.top() >= notes.rect.bottom());
        QCOMPARE(grown.controls.at(4).rect.top(), grown.rect.top() + 1479 + growth);
        // Above the box nothing moved; the tiny box shows nothing.
        QCOMPARE(grown.controls.at(1).rect.top(), grown.rect.top() + 969);
        // This box has the same long text as the notes but is 8 x 8 and may not grow, so the
        // missing lines come from its size and not from an empty column.
        QVERIFY(grown.controls.at(5).lines.isEmpty());
        // The band grew, and the next asset starts below it.
        QVERIFY(grown.rect.height() > 1583);
        // QRect::bottom() is top + height - 1, so the first free row is bottom() + 1.
        QCOMPARE(after.rect.top(), grown.rect.bottom() + 1);
        // The peripherals box ends lowest, so its end, and not the defined height plus the growth,
        // decides where the band ends.
        QCOMPARE(grown.rect.bottom() + 1, grown.controls.at(4).rect.bottom() + 1);
    }

    // A band taller than the body goes on down the pages, line by line, from the top of each
    // body; the header and footer print on every page and the next asset follows the end.
    void bandTallerThanBodyGoesOnDownThePages()
    {
        ReportDefinition def = list();
        def.details.first().controls
            << textBox({100, 400, 2000, Auto}, QStringLiteral("contents"), arial(10), true)
            << fixedText({100, 500}, QStringLiteral("Below"), arial(10));
        AssetRecord tall = named(QStringLiteral("Tall"));
        QStringList words;
        // Every word is different and numbered in order, w0001 to w0600, so a line lost, repeated
        // or swapped at a page break shows when the pieces are joined again.
        for (int i = 1; i <= 600; ++i)
            words << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
        tall.notes = words.join(QLatin1Char(' '));
        const QList<Page> out =
            layOut(def, {named(QStringLiteral("Before")), tall, named(QStringLiteral("After"))});
        QVERIFY(out.size() >= 3);
        QStringList printed;
        // The expected height of a piece with n lines is n - 1 line spacings plus one font height,
        // rounded up. The 1e-6 taken off first keeps floating-point noise on a whole number from
        // adding a unit.
        const QFontMetricsF &fm = TextFont::of(arial(10)).metrics();
        for (const Page &page : out) {
            QCOMPARE(page.bands.first().kind, PlacedBand::Kind::Header);
            QCOMPARE(page.bands.last().kind, PlacedBand::Kind::Footer);
            QCOMPARE(page.bands.last().controls.at(1).lines,
                     QStringList{QString::number(page.number)});
            for (const PlacedBand &band : page.bands) {
                if (band.kind != PlacedBand::Kind::Detail)
                    continue;
                QVERIFY(band.clip.isNull());
                // The body runs from 2000 for 8000 units, so 9999 is the last row a piece may
                // cover.
                QVERIFY2(band.rect.top() >= 2000 && band.rect.bottom() < 10000,
                         qPrintable(dump(page)));
                for (const PlacedControl &c : band.controls) {
                    QVERIFY2(c.rect.top() >= band.rect.top() &&
                                 c.rect.bottom() <= band.rect.bottom(),
                             qPrintable(dump(page)));
                    // The text boxes of "Before" and "After" have no lines, so everything gathered
                    // in printed comes from the tall record.
                    if (c.control->kind != ControlKind::TextBox || c.lines.isEmpty())
                        continue;
                    printed += c.lines;
                    // Whole lines only: the piece holds as many as its height.
                    QCOMPARE(c.rect.height(),
                             int(std::ceil((c.lines.size() - 1) * fm.lineSpacing() + fm.height() -
                                           1e-6)));
                }
            }
        }
        QCOMPARE(printed.join(QLatin1Char(' ')), tall.notes);
        // The tall asset starts below the first, where its own height fits; it goes on at the
        // top of the next body.
        const QList<PlacedBand> &first = out.at(0).bands;
        // Band 0 is the header and band 1 is "Before", which makes band 2 the first piece of the
        // tall record.
        QCOMPARE(first.at(2).rect.top(), first.at(1).rect.bottom() + 1);
        QCOMPARE(first.at(2).controls.at(1).lines, QStringList{QStringLiteral("Tall")});
        QCOMPARE(out.at(1).bands.at(1).rect.top(), 2000);
        // The rule and the title were placed with the first piece and are not repeated, so the
        // text box is the first control of the next one.
        QCOMPARE(out.at(1).bands.at(1).controls.first().control->kind, ControlKind::TextBox);
        // "Below" follows the last line, and "After" the end of the band, on the last page.
        const Page &last = out.last();
        const PlacedBand &end = last.bands.at(1);
        const PlacedBand &after = last.bands.at(2);
        QCOMPARE(end.controls.last().lines, QStringList{QStringLiteral("Below")});
        QVERIFY(end.controls.last().rect.top() > end.controls.first().rect.bottom());
        QCOMPARE(after.rect.top(), end.rect.bottom() + 1);
        QCOMPARE(after.controls.at(1).lines, QStringList{QStringLiteral("After")});
    }

    // Sums grow with band -1 only and show in a band printed after the last record.
    void runningSumsCountListedRecords()
    {
        ReportDefinition def = list();
        Band totals;
        // Detail bands are chosen by number: printBand(1, ...) places this one, while the records
        // go through the band numbered -1.
        totals.number = 1;
        totals.at = {0, 0, Auto, 510};
        totals.controls << runningSum({4552, 94, 1083, 167}, QStringLiteral("value"),
                                      QStringLiteral("N$14.2B"), arial(9, true), Justify::Right);
        def.details << totals;
        Layout layout(def);
        QList<Page> pages;
        layout.setPageDone([&](const Page &p) { pages << p; });
        AssetRecord a = named(QStringLiteral("A"));
        a.value = 123456;
        AssetRecord b = named(QStringLiteral("B"));
        b.value = 100000000;
        layout.printBand(-1, a);
        layout.printBand(-1, b);
        // The record passed here is b again, but it must not be added a second time; if it were,
        // the sum would be $2,001,234.56.
        QVERIFY(layout.printBand(1, b));
        // No band has the number 7, and printBand() reports that by returning false.
        QVERIFY(!layout.printBand(7, b));
        layout.end();
        QCOMPARE(pages.size(), 1);
        // Band 0 is the header and 1 and 2 are the records, so the totals are at index 3.
        const PlacedBand &band = pages.first().bands.at(3);
        // Values are in cents: 123456 + 100000000 = 100123456, which prints as $1,001,234.56. The
        // text is trimmed so that padding from the picture does not matter.
        QCOMPARE(band.controls.first().lines.first().trimmed(), QStringLiteral("$1,001,234.56"));
    }

    // Pictures: money blank for 0, dates as mm/dd/yyyy, texts cut.
    void picturesFormatValues()
    {
        ReportDefinition def;
        def.body = {0, 0, 8000, 8000};
        Band band;
        band.controls
            << columnText({0, 0}, QStringLiteral("value"), QStringLiteral("N$14.2B"), arial(9))
            << columnText({0, 300}, QStringLiteral("copydate"), QStringLiteral("d2"), arial(9))
            << columnText({0, 600}, QStringLiteral("title"), QStringLiteral("s5"), arial(9));
        def.details << band;
        AssetRecord r = named(QStringLiteral("Computer"));
        // The date is held as text containing a day number; the d2 picture turns 73052 into
        // 12/31/2000.
        r.installDate = QStringLiteral("73052");
        const QList<Page> out = layOut(def, {r});
        const auto &c = out.first().bands.first().controls;
        // The record's value was left at its default of 0, and a blank amount gives no lines at
        // all rather than one empty line.
        QVERIFY(c.at(0).lines.isEmpty());
        QCOMPARE(c.at(1).lines, QStringList{QStringLiteral("12/31/2000")});
        QCOMPARE(c.at(2).lines, QStringList{QStringLiteral("Compu")});
    }

    // A printed amount is the amount: whole and grouped, drawn smaller (not below 6 point)
    // when its control is too narrow, else its control filled with '#'.
    void amountsNeverLoseADigit_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown"); // "#" for a row of them
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits") << qint64(123456) << 1010 << "$1,234.56" << false;
        QTest::newRow("15 digits, drawn smaller")
            << qint64(999999999999999) << 1010 << "$9,999,999,999,999.99" << true;
        QTest::newRow("a billion keeps its commas")
            << qint64(123456789012) << 1010 << "$1,234,567,890.12" << true;
        QTest::newRow("negative") << qint64(-999999999999999) << 1010 << "-$9,999,999,999,999.99"
                                  << true;
        QTest::newRow("too narrow even at 6 point")
            << qint64(999999999999999) << 500 << "#" << false;
    }
    void amountsNeverLoseADigit()
    {
        QFETCH(qint64, cents);
        QFETCH(int, width);
        QFETCH(QString, shown);
        QFETCH(bool, smaller);
        ReportDefinition def;
        def.body = {0, 0, 8000, 8000};
        Band band;
        const Font font = arial(9);
        // The same amount goes through a column and a running sum. With one record the sum equals
        // the column, so both controls must give the same text and the same size.
        band.controls << columnText({100, 0, width, 198}, QStringLiteral("value"),
                                    QStringLiteral("N$14.2B"), font, Justify::Right)
                      << runningSum({100, 300, width, 198}, QStringLiteral("value"),
                                    QStringLiteral("N$14.2B"), font, Justify::Right);
        def.details << band;
        AssetRecord r = named(QStringLiteral("Costly"));
        r.value = cents;
        const QList<Page> out = layOut(def, {r});
        for (const PlacedControl &c : out.first().bands.first().controls) {
            QCOMPARE(c.lines.size(), 1);
            const QString line = c.lines.first();
            QCOMPARE(c.rect.width(), width);
            if (shown == u"#") {
                QVERIFY(!line.isEmpty());
                // The filling must be as wide as possible: this many '#' fit the control at the
                // normal font size, and one more would not.
                QCOMPARE(line, QString(line.size(), QLatin1Char('#')));
                const TextFont &normal = TextFont::of(font);
                QVERIFY(normal.advance(line) <= width);
                QVERIFY(normal.advance(line + QLatin1Char('#')) > width);
                // A points value of 0 means the control's own font size is used; a positive one
                // replaces it.
                QCOMPARE(c.points, 0.0);
                continue;
            }
            QCOMPARE(line, shown);
            QCOMPARE(c.points > 0, smaller);
            if (smaller) {
                QVERIFY(c.points >= 6 && c.points < 9);
                // Measures the text again at the reduced size, since a smaller size is only of use
                // if the whole amount then fits the width.
                Font drawn = font;
                drawn.points = c.points;
                QVERIFY(TextFont::of(drawn).advance(line) <= width);
            }
        }
    }

    // Texts end where the next text on their line begins; a text on another line, or only
    // touching this one's line, does not cut it.
    void textsEndAtTheirRightNeighbour()
    {
        ReportDefinition def;
        def.body = {0, 0, 8000, 8000};
        Band band;
        band.controls << columnText({63, 52, 5000, 208}, QStringLiteral("lentto"),
                                    QStringLiteral("s50"), arial(9))
                      << columnText({3000, 60, 2000, 198}, QStringLiteral("location"),
                                    QStringLiteral("s80"), arial(9))
                      << columnText({63, 250, Auto, Auto}, QStringLiteral("title"),
                                    QStringLiteral("s45"), arial(9))
                      << fixedText({2000, 255}, QStringLiteral("Below the line"), arial(9));
        def.details << band;
        AssetRecord r = named(QStringLiteral("W").repeated(45));
        r.user = QStringLiteral("W").repeated(50);
        r.location = QStringLiteral("Room 12");
        const QList<Page> out = layOut(def, {r});
        const auto &c = out.first().bands.first().controls;
        // The first text could reach 5063 but stops at x 3000, where the location begins: 3000 -
        // 63 = 2937. "Below the line" starts further left, at 2000, but at y 255 it overlaps only
        // the last 5 units of this text's height and so does not cut it.
        QCOMPARE(c.at(0).rect.width(), 3000 - 63);
        const TextFont &font = TextFont::of(arial(9));
        QVERIFY(font.advance(c.at(0).lines.first()) <= 3000 - 63);
        QVERIFY(c.at(0).lines.first().size() < 50);
        QCOMPARE(c.at(1).lines.first(), QStringLiteral("Room 12"));
        // A text without a width ends at its neighbour too.
        QVERIFY(c.at(2).rect.right() < 2000);
        // The title has room for 2000 - 63 = 1937 units, too few for 45 wide letters, so its text
        // must be cut and not only its rectangle.
        QVERIFY(c.at(2).lines.first().size() < 45);
    }

    // Notes are broken where the toolkit's own text layout breaks them: plain words without
    // shaping them, anything else through the layout itself.
    void wrapBreaksLikeTheTextLayout_data()
    {
        QTest::addColumn<QStringList>("words");
        const QStringList plain = {QStringLiteral("keyboard"),
                                   QStringLiteral("mouse,"),
                                   QStringLiteral("re-cabled"),
                                   QStringLiteral("2.5"),
                                   QStringLiteral("USB-C"),
                                   QStringLiteral("x"),
                                   QStringLiteral("Supercalifragilisticexpialidocious-long"),
                                   QStringLiteral("e.g."),
                                   QStringLiteral("end;"),
                                   QStringLiteral(":"),
                                   QStringLiteral("Übergröße"),
                                   QStringLiteral("\n"),
                                   QStringLiteral("  "),
                                   QStringLiteral("\r\n"),
                                   QStringLiteral("the"),
                                   QStringLiteral("firmware"),
                                   QStringLiteral("update.")};
        QTest::newRow("plain words") << plain;
        // The added words hold slashes, brackets, quotes, currency signs and a hyphen before a
        // digit, where the break rules are harder to follow than for letters with simple
        // punctuation.
        QTest::newRow("any text") << plain +
                                         QStringList{
                                             QStringLiteral("and/or"), QStringLiteral("(spare)"),
                                             QStringLiteral("2.5\""),  QStringLiteral("$1,200.00"),
                                             QStringLiteral("A-4"),    QStringLiteral("it's")};
    }
    void wrapBreaksLikeTheTextLayout()
    {
        QFETCH(QStringList, words);
        // The fixed seed gives the same texts and widths on every run, so a mismatch can be
        // repeated.
        QRandomGenerator random(7);
        for (const Font &f : {arial(8, false, true), arial(9, true), arial(10)}) {
            const TextFont &font = TextFont::of(f);
            for (int n = 0; n < 400; ++n) {
                QString text;
                const int count = int(random.bounded(1, 60));
                for (int i = 0; i < count; ++i)
                    text += words.at(int(random.bounded(words.size()))) + QLatin1Char(' ');
                const qreal width = random.bounded(200, 6000);
                QString laidOut = text;
                // The pair "\r\n" has to be replaced before the single "\n"; the other way round a
                // stray "\r" would stay in the text. QTextLayout breaks at LineSeparator and not
                // at "\n". wrap() gets the unchanged text and has to cope with both forms itself.
                laidOut.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
                laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
                QTextLayout layout(laidOut, font.font());
                QTextOption option;
                // Breaks between words where possible and inside a word only when it is wider than
                // the line, as happens to the longest word at widths near 200.
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                layout.setTextOption(option);
                layout.beginLayout();
                QStringList expected;
                for (QTextLine line = layout.createLine(); line.isValid();
                     line = layout.createLine()) {
                    // The width must be set before the line is read, because it decides how many
                    // characters the line takes.
                    line.setLineWidth(width);
                    // The line's range includes its separator and trailing blanks, which wrap()
                    // leaves out, so they are chopped off. A blank line becomes an empty string
                    // and still counts as a line.
                    QString piece = laidOut.mid(line.textStart(), line.textLength());
                    while (!piece.isEmpty() &&
                           (piece.back() == QChar::LineSeparator || piece.back() == u' '))
                        piece.chop(1);
                    expected << piece;
                }
                layout.endLayout();
                QCOMPARE(font.wrap(text, width), expected);
            }
        }
        // A limit on the lines stops early.
        QCOMPARE(TextFont::of(arial(10)).wrap(QStringLiteral("one two three"), 10, 2),
                 (QStringList{QStringLiteral("o"), QStringLiteral("n")}));
    }

    // Layout is a pure function: the same input dumps the same text.
    void dumpRepeatsByteForByte()
    {
        // Each call builds its definition and records anew, so equal dumps show that nothing kept
        // from the first layout changes the second.
        const QString once = dump(layOut(list(), assets(30)));
        QCOMPARE(dump(layOut(list(), assets(30))), once);
    }
};

// Font metrics and QTextLayout need a GUI application object, which QTEST_MAIN creates in a
// program built with Qt GUI. As the Q_OBJECT class stands in a .cpp file, its generated .moc must
// be included after it.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
