// The custom report's choice of order and range, the range compare, the record filter, the
// headless field list and the date bounds.
#include "catalogue/fieldlabels.h"
#include "reports/customchoices.h"
#include "reports/customqueue.h"
#include "reports/customrange.h"

#include <QTest>

using catalogue::AssetRecord;
using catalogue::FieldLabels;
using namespace reports::custom;

// Checks the rules that decide which records a custom report holds and in what order, without a
// file or a window. A label typed as Sort By is matched to a column, the bounds are compared as
// capitalised text, and customView joins both with the test for deleted records into one key and
// filter. Two further tests cover the text form of the field choice and the turning of typed dates
// into day numbers. Most cases are data rows, so a new rule usually needs just another row.
class TestCustomRange : public QObject {
    Q_OBJECT

private slots:
    void firstEqualLabelChoosesTheOrder_data();
    void firstEqualLabelChoosesTheOrder();
    void rangeComparesCapitalisedText_data();
    void rangeComparesCapitalisedText();
    void viewLeavesOutWhatIsNotLiveAlways();
    void fieldListNamesTheColumns_data();
    void fieldListNamesTheColumns();
    void dateBoundsBecomeDayNumbers_data();
    void dateBoundsBecomeDayNumbers();
};

void TestCustomRange::firstEqualLabelChoosesTheOrder_data()
{
    QTest::addColumn<QString>("customKey");
    QTest::addColumn<int>("renamed"); // label set to "Place", or 0
    QTest::addColumn<int>("report");  // label the report orders by, 0 for storage order
    QTest::addColumn<int>("queue");   // label the value list is made of
    QTest::addColumn<int>("key");

    const int title = int(platform::Key::Title);
    QTest::newRow("name") << "Asset" << 0 << 1 << 1 << title;
    QTest::newRow("trailing blanks ignored") << "Asset   " << 0 << 1 << 1 << title;
    // With no equal label there is no column: 0 stands for that in the report and queue columns,
    // and the key is then not compared.
    QTest::newRow("case significant") << "asset" << 0 << 0 << 0 << 0;
    QTest::newRow("blank: storage order") << "" << 0 << 0 << 0 << 0;
    QTest::newRow("typed money label") << "Value" << 0 << 8 << 8 << int(platform::Key::Value);
    QTest::newRow("install date") << "Install Date" << 0 << 10 << 10
                                  << int(platform::Key::InstallDate);
    QTest::newRow("buy date") << "Buy Date" << 0 << 16 << 16 << int(platform::Key::BuyDate);
    // Label 4 comes before label 2 in the table.
    QTest::newRow("first equal wins") << "Place" << 2 << 4 << 4 << int(platform::Key::Location);
    // The value list compares only the label's nine characters.
    QTest::newRow("value list on nine characters") << "Category  more" << 0 << 0 << 2 << 0;
}

void TestCustomRange::firstEqualLabelChoosesTheOrder()
{
    QFETCH(QString, customKey);
    QFETCH(int, renamed);
    QFETCH(int, report);
    QFETCH(int, queue);
    QFETCH(int, key);
    FieldLabels labels;
    // Gives labels 2 and 4 the same text, so that the result depends on the order of the table and
    // not on the label numbers.
    if (renamed) {
        labels.setLabel(renamed, QStringLiteral("Place"));
        labels.setLabel(4, QStringLiteral("Place"));
    }
    const auto forReport = sortColumn(customKey, labels);
    // sortColumn serves the report and queueColumn the value lists; both give an empty result when
    // nothing matches.
    QCOMPARE(forReport ? forReport->label : 0, report);
    if (forReport)
        QCOMPARE(int(forReport->key), key);
    const auto forQueue = queueColumn(customKey, labels);
    QCOMPARE(forQueue ? forQueue->label : 0, queue);
}

void TestCustomRange::rangeComparesCapitalisedText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<bool>("inside");

    // Both sides are capitalised before the comparison: printer becomes PRINTER, equals the lower
    // bound and is inside, since both bounds belong to the range.
    QTest::newRow("low bound") << "printer"
                               << "Printer"
                               << "Scanner" << true;
    QTest::newRow("high bound") << "SCANNER"
                                << "Printer"
                                << "Scanner" << true;
    QTest::newRow("between") << "Router"
                             << "Printer"
                             << "Scanner" << true;
    // SCANNERS begins with the whole of SCANNER and is longer, so it sorts after the upper bound;
    // a bound is not a prefix match.
    QTest::newRow("longer than high") << "Scanners"
                                      << "Printer"
                                      << "Scanner" << false;
    QTest::newRow("below") << "Monitor"
                           << "Printer"
                           << "Scanner" << false;
    QTest::newRow("trailing blanks") << "Printer  "
                                     << "Printer"
                                     << "Scanner" << true;
    // Blank bounds: no range, whatever the first character.
    const QString none;
    QTest::newRow("digit") << "9 volt" << none << none << true;
    QTest::newRow("lower case") << "zebra" << none << none << true;
    QTest::newRow("blank first") << " Laptop" << none << none << true;
    QTest::newRow("bracket first") << "(spare)" << none << none << true;
    QTest::newRow("tilde first") << "~old" << none << none << true;
    QTest::newRow("accented first") << QString::fromUtf8("\xC3\x89"
                                                         "mile")
                                    << none << none << true;
    // An upper bound made of blanks counts as no bound, just like an empty one.
    QTest::newRow("CJK first") << QString::fromUtf8("\xE6\x9C\xBA\xE5\x99\xA8") << none << "  "
                               << true;
    QTest::newRow("past twelve Z") << "ZZZZZZZZZZZZA" << none << none << true;
    // One blank bound: that side is open.
    QTest::newRow("open above") << "Zebra"
                                << "M" << none << true;
    QTest::newRow("open above, below low") << "Apple"
                                           << "M" << none << false;
    // A leading blank counts in the comparison, and it sorts below every letter.
    QTest::newRow("open below") << " Laptop" << none << "M" << true;
    // The literal is in two pieces because b and e are hexadecimal digits and would otherwise be
    // read as part of the escape before them.
    QTest::newRow("open below, above high") << QString::fromUtf8("\xC3\x9C"
                                                                 "ber")
                                            << none << "M" << false;
    // Amounts are compared as text, character by character: the 1 of 1000.00 is below the 5 of
    // 500, so the larger amount falls outside. 600.00 passes because 6 is above 5.
    QTest::newRow("1000 below 500") << "1000.00"
                                    << "500" << none << false;
    QTest::newRow("600 above 500") << "600.00"
                                   << "500" << none << true;
    // The minus sign has code 45 and the digit 0 has 48, so a negative amount sorts below any
    // bound that starts with a digit.
    QTest::newRow("negative below digits") << "-5.00"
                                           << "0" << none << false;
    // Code points: U+1F600 lies above U+FFFD, though its UTF-16 units do not.
    QTest::newRow("code point order") << QString::fromUtf8("\xF0\x9F\x98\x80") << none
                                      << QString::fromUtf8("\xEF\xBF\xBD") << false;
}

void TestCustomRange::rangeComparesCapitalisedText()
{
    QFETCH(QString, value);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(bool, inside);
    QCOMPARE(CustomRange(low, high).contains(value), inside);
}

// The deleted flag is tested in storage order, with no column chosen, as well as within a range;
// the filters are called directly on records made here.
void TestCustomRange::viewLeavesOutWhatIsNotLiveAlways()
{
    FieldLabels labels;
    AssetRecord live, gone, pricey;
    live.category = gone.category = QStringLiteral("Printer");
    gone.deleted = 1;
    pricey.value = 100000; // 1000.00

    const CustomView storage = customView(std::nullopt, {}, {});
    QVERIFY(!storage.key);
    QVERIFY(storage.filter(live));
    QVERIFY(!storage.filter(gone));

    // Both records have the same category, within the range, so nothing but the deleted flag can
    // tell them apart.
    const CustomView byCategory =
        customView(sortColumn(u"Category", labels), QStringLiteral("printer"), QString());
    QCOMPARE(byCategory.key, platform::Key::Category);
    QVERIFY(byCategory.filter(live));
    QVERIFY(!byCategory.filter(gone));

    // The record's 1000.00 is below 500 as text and is left out. With 1 as the lower bound it
    // passes, being longer than a bound it starts with.
    const CustomView byValue = customView(sortColumn(u"Value", labels), QStringLiteral("500"), {});
    QVERIFY(!byValue.filter(pricey));
    QVERIFY(customView(sortColumn(u"Value", labels), QStringLiteral("1"), {}).filter(pricey));
}

// A list mixes label numbers and the words notes and extras, in either case and with blanks after
// a comma. One bad item makes the whole list invalid: "1,title" gives no result, not just label 1.
void TestCustomRange::fieldListNamesTheColumns_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("ticked");

    QTest::newRow("none") << "" << true << QStringList();
    QTest::newRow("labels") << "1,2, 8" << true
                            << QStringList{"PRINTTITLE", "PRINTCATEGORY", "PRINTVALUE"};
    QTest::newRow("words") << "notes,Extras" << true << QStringList{"PRINTBIGREVIEW", "PRINTCAST"};
    QTest::newRow("last label") << "16" << true << QStringList{"PRINTFIELD16"};
    QTest::newRow("no label 0") << "0" << false << QStringList();
    QTest::newRow("no label 19") << "19" << false << QStringList();
    QTest::newRow("no word") << "1,title" << false << QStringList();
    // An item between two commas may not be empty, although an entirely empty list is valid and
    // ticks nothing.
    QTest::newRow("empty item") << "1,,2" << false << QStringList();
}

void TestCustomRange::fieldListNamesTheColumns()
{
    QFETCH(QString, list);
    QFETCH(bool, valid);
    QFETCH(QStringList, ticked);
    const auto print = parseFieldList(list);
    QCOMPARE(bool(print), valid);
    // An invalid list gives no choices to look at, so the test ends before the result is
    // dereferenced.
    if (!print)
        return;
    QStringList got;
    // Turns the ticked positions into variable names, so the rows need not know a column's place
    // in the table.
    for (int i = 0; i < ChoiceCount; ++i)
        if ((*print)[i])
            got << QLatin1String(choices()[i].variable);
    // The names come out in table order and the expected ones stand in typed order; sorting both
    // leaves just the set to compare.
    got.sort();
    ticked.sort();
    QCOMPARE(got, ticked);
}

void TestCustomRange::dateBoundsBecomeDayNumbers_data()
{
    QTest::addColumn<QString>("customKey");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("lowAfter");
    QTest::addColumn<QString>("highAfter");

    // Day numbers run without gaps: 2000/12/31 is 73052, so 2001/1/2 is 73054. Leading zeros are
    // optional.
    QTest::newRow("install date") << "Install Date"
                                  << "2000/12/31"
                                  << "2001/1/2"
                                  << "73052"
                                  << "73054";
    // 1801/01/01 is day 4, which puts day 0 at 1800/12/28. A blank bound stays blank and does not
    // become 0, so that side remains open.
    QTest::newRow("buy date, blank high") << "Buy Date"
                                          << "1801/01/01"
                                          << ""
                                          << "4"
                                          << "";
    // 2001 is no leap year, so 02/29 names no day; such text is kept as typed, like a word that is
    // no date at all.
    QTest::newRow("no such day stays") << "Buy Date"
                                       << "2001/02/29"
                                       << "soon"
                                       << "2001/02/29"
                                       << "soon";
    // The chosen label decides, not the look of the text: under Asset a bound that reads like a
    // date is an ordinary name.
    QTest::newRow("other label untouched") << "Asset"
                                           << "2000/12/31"
                                           << ""
                                           << "2000/12/31"
                                           << "";
}

void TestCustomRange::dateBoundsBecomeDayNumbers()
{
    QFETCH(QString, customKey);
    QFETCH(QString, low);
    QFETCH(QString, high);
    CustomOptions state;
    state.customKey = customKey;
    state.rangeLow = low;
    state.rangeHigh = high;
    // Rewrites the two bounds in the state itself. The labels are passed in because the date
    // columns are recognised by label text, here the default one.
    convertDateBounds(state, FieldLabels());
    QTEST(state.rangeLow, "lowAfter");
    QTEST(state.rangeHigh, "highAfter");
}

// Everything tested works on plain values, so no GUI application is created.
QTEST_GUILESS_MAIN(TestCustomRange)
#include "tst_customrange.moc"
