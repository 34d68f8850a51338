// The record image, matching and highlighting, without a catalogue file.
#include "catalogue/assetrecord.h"
#include "catalogue/money.h"
#include "catalogue/picture.h"
#include "mainwindow/finder.h"

#include <QRandomGenerator>
#include <QTest>

using catalogue::AssetRecord;
using mainwindow::Highlight;

// Lets a whole record be a column of a test table and be read back by QFETCH. The macro has to
// stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(AssetRecord)

namespace {

AssetRecord dell()
{
    AssetRecord r;
    r.title = QStringLiteral("Dell Latitude");
    r.supplier = QStringLiteral("Acme Supplies");
    // The sort texts are derived from title and supplier, so this must follow both assignments. A
    // test that changes the title of a copy later keeps the old sort texts unless it calls
    // buildKeys again.
    catalogue::buildKeys(r);
    return r;
}

} // namespace

class TestFinder : public QObject {
    Q_OBJECT

private slots:
    void imageLayout();
    void moneyText_data();
    void moneyText();
    void matches_data();
    void matches();
    void matchesAgreeWithImage_data();
    void matchesAgreeWithImage();
    void highlightOrder();
    void highlightPositions_data();
    void highlightPositions();
    void highlightInPictures_data();
    void highlightInPictures();
    void tabText_data();
    void tabText();
    void sortOrder_data();
    void sortOrder();
};

void TestFinder::imageLayout()
{
    AssetRecord r;
    r.title = QStringLiteral("Router");
    // Amounts are whole cents, so this is 1234.50. The stamp and the flag set below are there to
    // show that they add nothing to the image.
    r.value = 123450;
    r.createdDate = 82000;
    r.deleted = 1;
    const QString image = mainwindow::recordImage(r);

    // Adds up the widths of the text columns; the two amounts, buyprice and value, take MoneyWidth
    // each. A column added to the catalogue is counted here automatically, but the offset of value
    // below is written out by hand and must be kept in step.
    int texts = 0;
    for (const catalogue::Column &c : catalogue::columns())
        texts += c.kind == catalogue::ColumnKind::Text ? c.width : 0;
    QCOMPARE(image.size(), texts + 2 * mainwindow::MoneyWidth);
    // Router has 6 characters and the title column is 100 wide, which leaves 94 blanks.
    QVERIFY(image.startsWith(QStringLiteral("Router") + QString(94, u' ')));
    // value follows title 100, lenddate 20, buyprice, givento 50, dategiven 20, category 80,
    // artist 80, lentto 50, location 80, length 25, media 80.
    const int valueAt = 100 + 20 + mainwindow::MoneyWidth + 50 + 20 + 80 + 80 + 50 + 80 + 25 + 80;
    QCOMPARE(image.mid(valueAt, mainwindow::MoneyWidth),
             QStringLiteral("1234.50").leftJustified(mainwindow::MoneyWidth));
    // A zero amount is as blank as the form shows it; stamps and the flag take no room.
    QCOMPARE(image.mid(100 + 20, mainwindow::MoneyWidth), QString(mainwindow::MoneyWidth, u' '));
    QVERIFY(!image.contains(QStringLiteral("82000")));

    // Upper-casing turns ß into SS, so 8 characters become 9. The blank at the end of the expected
    // start shows that padding still follows the longer text.
    r.title = QStringLiteral("router ß");
    QVERIFY(mainwindow::recordImage(r, true).startsWith(QStringLiteral("ROUTER SS ")));
}

void TestFinder::moneyText_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::newRow("zero is blank") << qint64(0);
    QTest::newRow("cents") << qint64(5);
    QTest::newRow("negative cents") << qint64(-7);
    QTest::newRow("whole") << qint64(100);
    QTest::newRow("amount") << qint64(123450);
    QTest::newRow("largest") << catalogue::MaxCents;
    // The sign makes this one character longer than the largest amount, so it is the tightest test
    // of the MoneyWidth limit.
    QTest::newRow("most negative") << -catalogue::MaxCents;
}

// The searched and highlighted text is the amount's plain decimal text.
void TestFinder::moneyText()
{
    QFETCH(qint64, cents);
    const QString text = mainwindow::moneySearchText(cents);
    // Zero is the one value where the search text departs from moneyToText: it is empty, so that a
    // search for 0.00 does not hit each record without an amount.
    QCOMPARE(text, cents == 0 ? QString() : catalogue::moneyToText(cents));
    QVERIFY(text.size() <= mainwindow::MoneyWidth);
}

void TestFinder::matches_data()
{
    QTest::addColumn<AssetRecord>("record");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<bool>("found");

    const AssetRecord base = dell();
    QTest::newRow("case kept, dell vs Dell") << base << "dell" << false << false;
    QTest::newRow("ignore case, dell vs Dell") << base << "dell" << true << true;
    QTest::newRow("ignore case, upper text") << base << "DELL" << true << true;
    QTest::newRow("exact case") << base << "Dell" << false << true;
    QTest::newRow("trailing blanks of the text dropped") << base << "Latitude   " << false << true;
    // The record has a single blank between the words. Only blanks at the end of the search text
    // are dropped; those inside must match one for one.
    QTest::newRow("inner blank counts") << base << "Dell  Latitude" << false << false;
    QTest::newRow("blank text finds nothing") << base << "   " << false << false;
    QTest::newRow("empty text finds nothing") << base << "" << true << false;

    // Each of the next cases starts again from base and puts the word in one further column, so a
    // hit can come from that column alone.
    AssetRecord r = base;
    r.notes = QStringLiteral("spare battery in the drawer");
    QTest::newRow("only in the notes") << r << "battery" << false << true;
    r = base;
    r.peripherals = QStringLiteral("mouse, docking station");
    QTest::newRow("only in the peripherals") << r << "docking" << false << true;
    r = base;
    r.graphicFile = QStringLiteral("/home/pics/zx81.gif");
    QTest::newRow("only in the picture path") << r << "zx81" << false << true;
    // The bracket occurs in neither title nor supplier. These two cases pass through the sort
    // texts buildKeys made, title first in one and supplier first in the other.
    QTest::newRow("only in the name sort text") << base << "Latitude (Acme" << false << true;
    QTest::newRow("only in the supplier sort text") << base << "Supplies (Dell" << false << true;

    r = base;
    // 98 characters plus AB fill the 100 of the title exactly, so buyDate, the next column,
    // follows without a gap and ABCD runs across the border. With a leading blank in buyDate the
    // image holds "AB CD" instead.
    r.title = QString(98, u'x') + QStringLiteral("AB");
    r.buyDate = QStringLiteral("CD");
    QTest::newRow("across a full name and the next column") << r << "ABCD" << false << true;
    r.buyDate = QStringLiteral(" CD");
    QTest::newRow("blank between the columns counts") << r << "ABCD" << false << false;
    QTest::newRow("blank between the columns matched") << r << "AB CD" << false << true;

    r = base;
    // Leading blanks of the search text are kept. The 13 characters of "Dell Latitude" leave 87
    // blanks before buyDate, so three blanks and the number are found across the border.
    r.buyDate = QStringLiteral("73052");
    QTest::newRow("leading blanks reach into the padding before")
        << r << QStringLiteral("   73052") << false << true;
    // The 20 characters fill buyDate, so Z stands right before the amount and W right after it.
    // With a zero price the two are exactly MoneyWidth blanks apart, and a match has to span three
    // columns.
    r.buyDate = QString(19, u'q') + u'Z';
    r.givenTo = QStringLiteral("W");
    QTest::newRow("across a blank amount")
        << r << QStringLiteral("Z") + QString(mainwindow::MoneyWidth, u' ') + u'W' << false << true;
    // 99 cents reads 0.99, which takes 4 characters of the amount's room and leaves MoneyWidth - 4
    // blanks before W.
    r.buyPrice = 99;
    QTest::newRow("the amount is in between")
        << r << QStringLiteral("Z0.99") + QString(mainwindow::MoneyWidth - 4, u' ') + u'W' << false
        << true;

    r = base;
    r.value = 123450;
    QTest::newRow("money as plain decimal text") << r << "1234.5" << false << true;
    QTest::newRow("money has no currency sign") << r << "$1" << false << false;
    // The amount must vanish altogether: a zero written out as 0.00 would make this search
    // succeed.
    r.value = 0;
    QTest::newRow("zero money is blank") << r << "0.00" << false << false;
    r.value = -5;
    QTest::newRow("negative money") << r << "-0.05" << false << true;

    r = base;
    r.createdDate = 82000;
    r.changedTime = 4320001;
    QTest::newRow("stamps are not searched") << r << "82000" << false << false;
    QTest::newRow("times are not searched") << r << "4320001" << false << false;

    r = base;
    // Both sides become STRASSE when upper-cased as whole strings. Comparing character by
    // character would fail, since one letter of the title matches two of the search text.
    r.title = QStringLiteral("Straße");
    QTest::newRow("full upper-casing") << r << "strasse" << true << true;
}

void TestFinder::matches()
{
    QFETCH(AssetRecord, record);
    QFETCH(QString, text);
    QFETCH(bool, ignoreCase);
    QFETCH(bool, found);
    QCOMPARE(mainwindow::recordMatches(record, text, ignoreCase), found);
}

void TestFinder::matchesAgreeWithImage_data()
{
    QTest::addColumn<quint32>("seed");
    // The seed is the row's name, so a failing run names the sequence that reproduces it.
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Records of short, near-full columns from a tiny alphabet, so that matches across one or
// several columns and through the padding are common; the column-wise search must agree
// with a plain search of the whole image.
void TestFinder::matchesAgreeWithImage()
{
    QFETCH(quint32, seed);
    QRandomGenerator rng(seed);
    // The letter b is in here twice and so comes up more often. One character in five is a blank,
    // which makes matches through padding likely, and both cases of a are present to exercise
    // ignoreCase.
    const QString alphabet = QStringLiteral("ab Ab");
    auto randomText = [&](int length) {
        QString s;
        for (int i = 0; i < length; ++i)
            s += alphabet.at(rng.bounded(alphabet.size()));
        return s;
    };

    int found = 0;
    for (int round = 0; round < 300; ++round) {
        AssetRecord r;
        for (const catalogue::Column &c : catalogue::columns()) {
            // About a third of the amounts are set, from -500 to 499 cents as the upper bound is
            // excluded; the others stay at zero and therefore blank.
            if (c.kind == catalogue::ColumnKind::Money && rng.bounded(3) == 0)
                r.*c.money = rng.bounded(-500, 500);
            if (c.kind != catalogue::ColumnKind::Text)
                continue;
            // Mostly full or nearly full, sometimes empty.
            const int length = rng.bounded(4) == 0 ? 0 : c.width - int(rng.bounded(4));
            // Fills up with a on the left, so the random part, at most 40 characters, ends up at
            // the column's right edge, where it meets the next column. Trailing blanks are cut, so
            // the stored text can be shorter than length.
            r.*c.text =
                catalogue::rtrim(randomText(std::min(length, 40)).rightJustified(length, u'a'));
        }
        const bool ignoreCase = rng.bounded(2) == 1;
        const QString image = mainwindow::recordImage(r, ignoreCase);
        for (int probe = 0; probe < 20; ++probe) {
            QString text;
            if (probe % 2 == 0) {
                // A piece of the image, so most of these match.
                const int length = 1 + int(rng.bounded(12));
                // The start is drawn below size - length, so the piece lies fully inside the image
                // and has the full 1 to 12 characters before trimming.
                text = image.mid(rng.bounded(int(image.size()) - length), length);
            } else {
                text = randomText(1 + int(rng.bounded(8)));
            }
            // Trims before upper-casing, in line with what the search is expected to do with its
            // text. The image was upper-cased under the same flag.
            const QString needle =
                ignoreCase ? catalogue::rtrim(text).toUpper() : catalogue::rtrim(text);
            // The blank check is needed because contains returns true for an empty string, whereas
            // a blank search must find nothing.
            const bool expected = !catalogue::isBlank(needle) && image.contains(needle);
            found += expected;
            if (mainwindow::recordMatches(r, text, ignoreCase) != expected)
                QFAIL(qPrintable(QStringLiteral("round %1: \"%2\" expected %3")
                                     .arg(round)
                                     .arg(text)
                                     .arg(expected)));
        }
    }
    // Guards against a run that proves nothing: if hardly any of the 6000 probes matched, a search
    // that returned false each time would nearly pass.
    QVERIFY(found > 100);
}

void TestFinder::highlightOrder()
{
    AssetRecord r;
    r.title = QStringLiteral("Dell Latitude");
    r.supplier = QStringLiteral("Dell");
    // The word starts at index 4, behind "old ", which the start and length checks below rely on.
    r.custom2 = QStringLiteral("old Dell");
    r.location = QStringLiteral("Room 1");
    r.notes = QStringLiteral("Dell notes");
    r.peripherals = QStringLiteral("Dell mouse");
    r.category = QStringLiteral("Dell");
    catalogue::buildKeys(r);

    // The highlights carry catalogue column names, not member names: the supplier is reported as
    // artist. It comes before the title because the order is the form's, not the record's.
    const QList<Highlight> h = mainwindow::highlights(r, QStringLiteral("Dell"), false);
    QStringList columns;
    for (const Highlight &x : h)
        columns << QString::fromLatin1(x.column);
    // Notes, peripherals, category and the sort texts are not highlighted.
    QCOMPARE(columns, (QStringList{"artist", "title", "custom2"}));
    QCOMPARE(h.at(2).start, 4);
    QCOMPARE(h.at(2).length, 4);

    // Every highlighted column, in the order the form selects them.
    AssetRecord all;
    // Columns without a text member have a null c.text, and using it would be undefined, hence the
    // test. All text columns now match, so any that is missing from the expected list is one that
    // is not highlighted.
    for (const catalogue::Column &c : catalogue::columns())
        if (c.text)
            all.*c.text = QStringLiteral("7");
    // 700 cents reads 7.00, so the amount matches the same search text as the other columns.
    all.value = 700;
    columns.clear();
    for (const Highlight &x : mainwindow::highlights(all, QStringLiteral("7"), false))
        columns << QString::fromLatin1(x.column);
    QCOMPARE(columns, (QStringList{"artist", "location", "media", "producer", "condition", "value",
                                   "label", "copydate", "lentto", "rating", "engineer", "title",
                                   "custom1", "custom2"}));

    QVERIFY(mainwindow::highlights(all, QStringLiteral("  "), false).isEmpty());
}

void TestFinder::highlightPositions_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<int>("start"); // -1: no highlight
    QTest::addColumn<int>("length");

    QTest::newRow("first occurrence") << "a Dell, a Dell"
                                      << "Dell" << false << 2 << 4;
    QTest::newRow("case kept") << "a Dell"
                               << "DELL" << false << -1 << 0;
    QTest::newRow("ignore case") << "a Dell"
                                 << "dell" << true << 2 << 4;
    QTest::newRow("trailing blanks of the text") << "a Dell"
                                                 << "Dell  " << false << 2 << 4;
    // Upper-cased, the title is MASS DELL with the match at 5. The highlight has to count in the
    // original text, where Dell begins at 4.
    QTest::newRow("after a character that grows") << "Maß Dell"
                                                  << "dell" << true << 4 << 4;
    // In MASSE the match covers three characters from index 2, but they come from only two in the
    // title, ß and e, so the length is 2.
    QTest::newRow("over a character that grows") << "Maße"
                                                 << "SSE" << true << 2 << 2;
}

void TestFinder::highlightPositions()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, ignoreCase);
    QFETCH(int, start);
    QFETCH(int, length);

    AssetRecord r;
    r.title = title;
    const QList<Highlight> h = mainwindow::highlights(r, text, ignoreCase);
    // A negative start marks a row without highlight. Returning here keeps h.at(0) below from
    // being used on an empty list.
    if (start < 0) {
        QVERIFY(h.isEmpty());
        return;
    }
    // The other fields are left empty and buildKeys is not called, so the title alone can match.
    QCOMPARE(h.size(), 1);
    QCOMPARE(QString::fromLatin1(h.at(0).column), QStringLiteral("title"));
    QCOMPARE(h.at(0).start, start);
    QCOMPARE(h.at(0).length, length);
}

void TestFinder::highlightInPictures_data()
{
    QTest::addColumn<qint64>("value");   // cents
    QTest::addColumn<QString>("bought"); // copy date as typed, mm/dd/yyyy
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column"); // empty: no highlight
    QTest::addColumn<QString>("selected");

    // The search runs on 1234.50 while the form shows $1,234.50. 34.5 occurs in both, so just
    // those characters are selected.
    QTest::newRow("amount: found characters in the shown text") << qint64(123450) << ""
                                                                << "34.5"
                                                                << "value"
                                                                << "34.5";
    // The comma splits 1234 in the shown text. The column still counts as found, and the whole
    // field is selected as there is no matching piece to mark.
    QTest::newRow("amount: stored digits the shown text splits") << qint64(123450) << ""
                                                                 << "1234"
                                                                 << "value"
                                                                 << "$1,234.50";
    // $1 is on the screen but not in the stored text, and the stored text alone decides whether a
    // column matches.
    QTest::newRow("amount: only in the shown text") << qint64(123450) << ""
                                                    << "$1"
                                                    << ""
                                                    << "";
    // DAY is a placeholder which the test replaces with the stored day number. That number does
    // not appear in the date as shown, so the whole date is selected.
    QTest::newRow("date: the stored day number") << qint64(0) << "12/31/2000"
                                                 << "DAY"
                                                 << "copydate"
                                                 << "12/31/2000";
    QTest::newRow("date: found characters in the shown text") << qint64(0) << "12/31/2000"
                                                              << "3"
                                                              << "copydate"
                                                              << "3";
    QTest::newRow("date: only in the shown text") << qint64(0) << "12/31/2000"
                                                  << "/31"
                                                  << ""
                                                  << "";
}

void TestFinder::highlightInPictures()
{
    QFETCH(qint64, value);
    QFETCH(QString, bought);
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QString, selected);

    AssetRecord r;
    r.value = value;
    // A date is stored as the text of its day number. Rows with no date get an empty string if the
    // parser returns nothing.
    r.installDate = catalogue::Picture::date().parseText(bought).value_or(QString());
    // Must come after the date has been parsed, since it takes the search text from the stored
    // result.
    if (text == QLatin1String("DAY"))
        text = r.installDate;
    const QList<Highlight> h = mainwindow::highlights(r, text, false);
    if (column.isEmpty()) {
        QVERIFY(h.isEmpty());
        return;
    }
    QCOMPARE(h.size(), 1);
    QCOMPARE(QString::fromLatin1(h.at(0).column), column);
    // The selection is taken from what the form shows, as the field's own text.
    const QString shown = column == QLatin1String("value")
                              ? catalogue::Picture::money().format(r.value)
                              : catalogue::Picture::date().formatText(r.installDate);
    QCOMPARE(shown.mid(h.at(0).start, h.at(0).length), selected);
}

void TestFinder::tabText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tab");
    QTest::newRow("Dell") << "Dell"
                          << "Has \"Dell\"";
    // Trailing blanks go, as they do in the search itself, so the tab shows the text that is
    // really looked for. Leading and inner blanks affect matching and stay visible in the next
    // row.
    QTest::newRow("trailing blanks") << "Dell   "
                                     << "Has \"Dell\"";
    QTest::newRow("inner and leading blanks") << " a b"
                                              << "Has \" a b\"";
    // Hebrew in a first-strong isolate (U+2068 ... U+2069): the quotes stay where they are.
    QTest::newRow("right to left")
        << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD")
        << QString::fromUtf8("Has \"\u2068\u05E9\u05DC\u05D5\u05DD\u2069\"");
}

void TestFinder::tabText()
{
    QFETCH(QString, text);
    QFETCH(QString, tab);
    QCOMPARE(mainwindow::findTabText(text), tab);
}

void TestFinder::sortOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("less");
    QTest::newRow("upper before lower") << "Printer (Acme)"
                                        << "Printer (acme)" << true;
    QTest::newRow("lower after") << "printer ()"
                                 << "Printer (acme)" << false;
    QTest::newRow("prefix first") << "Dell"
                                  << "Dell (x)" << true;
    // Together with the next row this shows that neither text is less than the other, so a sort
    // treats them as equal. A true in both directions would break the ordering that sort routines
    // require.
    QTest::newRow("trailing blanks ignored") << "Dell  "
                                             << "Dell" << false;
    QTest::newRow("trailing blanks ignored, other way") << "Dell"
                                                        << "Dell  " << false;
    // The second text is stored as a surrogate pair starting with 0xD83D, which is below 0xFF21.
    // Comparing code units would reverse the result; comparing code points gives the expected one.
    QTest::newRow("supplementary after the basic plane")
        << QStringLiteral("\uFF21") << QString::fromUcs4(U"\U0001F600") << true;
}

void TestFinder::sortOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, less);
    QCOMPARE(mainwindow::sortKeyLess(a, b), less);
}

// Runs with a core application object but no GUI, so no display is needed. The include after it
// brings in the moc output, which a Q_OBJECT class defined in a source file needs.
QTEST_GUILESS_MAIN(TestFinder)
#include "tst_finder.moc"
