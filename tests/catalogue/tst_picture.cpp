/*
 * Checks Picture, which turns a short format code into rules for showing, reading and storing a
 * value. format() and formatText() make the text shown, while parse() and parseText() turn typed
 * text into a number or the text to store. The tables give exact results, and the tests then feed
 * shown text back through parse(), since a form that shows a value and saves it again must not
 * change it. Money is held as whole cents and dates as day numbers.
 */
#include "catalogue/picture.h"

#include <QTest>

using namespace catalogue;

class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void formatNumbers_data();
    void formatNumbers();
    void parseNumbers_data();
    void parseNumbers();
    void moneyReadsBack();
    void dates_data();
    void dates();
    void typedDates_data();
    void typedDates();
    void texts();
};

// A code is read without regard to case. In "N$14.2B" the parts are the kind, the currency sign,
// the width 14, two decimals and the blank-when-zero mark. A code that cannot be read gives
// Invalid with all other properties at zero or false.
void TestPicture::pictures_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("currency");
    QTest::addColumn<bool>("blank");
    using K = Picture::Kind;
    QTest::newRow("s100") << "s100" << int(K::Text) << 100 << 0 << false << false;
    QTest::newRow("S5") << "S5" << int(K::Text) << 5 << 0 << false << false;
    QTest::newRow("money") << "N$14.2B" << int(K::Number) << 14 << 2 << true << true;
    QTest::newRow("money lower") << "n$14.2b" << int(K::Number) << 14 << 2 << true << true;
    QTest::newRow("n6") << "n6" << int(K::Number) << 6 << 0 << false << false;
    // The width of a date is that of its shown form: "12/31/2000" has 10 characters.
    QTest::newRow("d2") << "d2" << int(K::Date) << 10 << 0 << false << false;
    QTest::newRow("empty") << "" << int(K::Invalid) << 0 << 0 << false << false;
    QTest::newRow("s0") << "s0" << int(K::Invalid) << 0 << 0 << false << false;
    QTest::newRow("d9") << "d9" << int(K::Invalid) << 0 << 0 << false << false;
    QTest::newRow("x5") << "x5" << int(K::Invalid) << 0 << 0 << false << false;
    QTest::newRow("n$") << "n$" << int(K::Invalid) << 0 << 0 << false << false;
}

void TestPicture::pictures()
{
    QFETCH(QString, picture);
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(bool, currency);
    QFETCH(bool, blank);
    const Picture p(picture);
    QCOMPARE(int(p.kind()), kind);
    QCOMPARE(p.width(), width);
    QCOMPARE(p.decimals(), decimals);
    QCOMPARE(p.currency(), currency);
    QCOMPARE(p.blankWhenZero(), blank);
}

void TestPicture::formatNumbers_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("shown");
    // The B in the code makes zero show as nothing, while "n6" without it shows "0".
    QTest::newRow("money zero is blank") << "N$14.2B" << qint64(0) << "";
    QTest::newRow("money cents") << "N$14.2B" << qint64(5) << "$0.05";
    QTest::newRow("money") << "N$14.2B" << qint64(123450) << "$1,234.50";
    QTest::newRow("money million") << "N$14.2B" << qint64(100000000) << "$1,000,000.00";
    QTest::newRow("money negative") << "N$14.2B" << qint64(-300) << "-$3.00";
    // With its sign and commas this is exactly 14 characters, the widest grouped amount that fits.
    QTest::newRow("money fills its width") << "N$14.2B" << qint64(1000000000) << "$10,000,000.00";
    // Grouped, this would be "$100,000,000.00" with 15 characters, one too many, so the commas are
    // left out. The minus sign counts as well, which is why the next row loses its commas one
    // digit earlier.
    QTest::newRow("money past its width") << "N$14.2B" << qint64(10000000000) << "$100000000.00";
    QTest::newRow("money negative past its width")
        << "N$14.2B" << qint64(-1000000000) << "-$10000000.00";
    // Even without commas this takes 17 characters against a width of 14. The number is shown
    // whole, because cutting digits would show a different amount.
    QTest::newRow("money 15 digits") << "N$14.2B" << qint64(999999999999999) << "$9999999999999.99";
    QTest::newRow("money -15 digits")
        << "N$14.2B" << qint64(-999999999999999) << "-$9999999999999.99";
    QTest::newRow("n6 zero shows") << "n6" << qint64(0) << "0";
    QTest::newRow("n6") << "n6" << qint64(99999) << "99,999";
    QTest::newRow("n6 past its width") << "n6" << qint64(999999) << "999999";
    QTest::newRow("n8") << "n8" << qint64(12345) << "12,345";
    QTest::newRow("n8 hundreds") << "n8" << qint64(999) << "999";
    QTest::newRow("s5 page") << "s5" << qint64(12) << "12";
    QTest::newRow("s10 total") << "s10" << qint64(1234567) << "1234567";
    // A text picture does cut: only the first five characters remain, even when the value is a
    // number.
    QTest::newRow("s5 cuts") << "s5" << qint64(1234567) << "12345";
}

void TestPicture::formatNumbers()
{
    QFETCH(QString, picture);
    QFETCH(qint64, value);
    QFETCH(QString, shown);
    QCOMPARE(Picture(picture).format(value), shown);
}

// The stored column is the plain form: no currency sign or commas, the minus in front and the full
// count of decimals.
void TestPicture::parseNumbers_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("stored");
    const QString m = QStringLiteral("N$14.2B");
    QTest::newRow("grouped") << m << "1,234.50" << true << qint64(123450) << "1234.50";
    QTest::newRow("currency") << m << "$12" << true << qint64(1200) << "12.00";
    QTest::newRow("minus") << m << "-3" << true << qint64(-300) << "-3.00";
    QTest::newRow("minus currency") << m << "-$3.5" << true << qint64(-350) << "-3.50";
    QTest::newRow("currency minus") << m << "$-3.5" << true << qint64(-350) << "-3.50";
    QTest::newRow("trailing minus") << m << "3-" << true << qint64(-300) << "-3.00";
    QTest::newRow("brackets") << m << "($1,000)" << true << qint64(-100000) << "-1000.00";
    // Halves round away from zero, so 12.345 becomes 1235 cents and -12.345 becomes -1235.
    QTest::newRow("rounds up") << m << "12.345" << true << qint64(1235) << "12.35";
    QTest::newRow("rounds down") << m << "12.344" << true << qint64(1234) << "12.34";
    QTest::newRow("negative rounds away") << m << "-12.345" << true << qint64(-1235) << "-12.35";
    QTest::newRow("rounds into whole") << m << "0.999" << true << qint64(100) << "1.00";
    QTest::newRow("point first") << m << ".5" << true << qint64(50) << "0.50";
    QTest::newRow("blank") << m << "  " << true << qint64(0) << "0.00";
    QTest::newRow("blanks around") << m << " $ 7 " << true << qint64(700) << "7.00";
    // The digit limit is not simply the width: money with width 14 takes 15 digits, cents
    // included, while "n6" takes six.
    QTest::newRow("15 digits") << m << "9,999,999,999,999.99" << true << qint64(999999999999999)
                               << "9999999999999.99";
    QTest::newRow("16 digits") << m << "99999999999999.99" << false << qint64(0) << "";
    // The limit applies after rounding: the typed text rounds up to 1,000,000,000,000,000 cents,
    // which has 16 digits, and is refused.
    QTest::newRow("rounds past 15") << m << "9999999999999.995" << false << qint64(0) << "";
    QTest::newRow("letters") << m << "12abc" << false << qint64(0) << "";
    QTest::newRow("two points") << m << "1.2.3" << false << qint64(0) << "";
    QTest::newRow("two signs") << m << "--3" << false << qint64(0) << "";
    QTest::newRow("comma first") << m << ",123" << false << qint64(0) << "";
    QTest::newRow("sign alone") << m << "-" << false << qint64(0) << "";
    QTest::newRow("n6 grouped") << "n6"
                                << "12,345" << true << qint64(12345) << "12345";
    QTest::newRow("n6 six digits") << "n6"
                                   << "999999" << true << qint64(999999) << "999999";
    QTest::newRow("n6 seven digits") << "n6"
                                     << "1000000" << false << qint64(0) << "";
    // Leading zeros do not count as digits, so seven typed characters still pass for a six-digit
    // picture.
    QTest::newRow("n6 leading zeros") << "n6"
                                      << "0000012" << true << qint64(12) << "12";
    QTest::newRow("n8 rounds") << "n8"
                               << "2.5" << true << qint64(3) << "3";
}

void TestPicture::parseNumbers()
{
    QFETCH(QString, picture);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    QFETCH(QString, stored);
    const Picture p(picture);
    const std::optional<qint64> parsed = p.parse(typed);
    QCOMPARE(parsed.has_value(), ok);
    // Both ways of reading must accept and refuse the same input, or a form could pass a value
    // that it then cannot store.
    QCOMPARE(p.parseText(typed).has_value(), ok);
    // Refused input has no value, and reading an empty optional would be undefined behaviour.
    if (!ok)
        return;
    QCOMPARE(*parsed, value);
    QCOMPARE(*p.parseText(typed), stored);
    // What is shown reads back as the same value.
    QCOMPARE(p.parse(p.format(value)), parsed);
    QCOMPARE(p.parse(p.formatText(stored)), parsed);
}

void TestPicture::moneyReadsBack()
{
    // Every digit count from 1 to 15, at both ends and spread between them, both signs:
    // what the form shows fits its room and reads back as the same amount.
    const Picture m = Picture::money();
    // The longest amount is "-$9999999999999.99": two signs, 13 digits, the point and two cents
    // make 18. The input room has to exceed the picture's width of 14 to hold it.
    QCOMPARE(m.maxLength(), 18);
    QList<qint64> values;
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    quint64 seed = 12345;
    qint64 low = 1;
    // low is the smallest number with this many digits and high the largest, for example 10 and 99
    // for two digits.
    for (int digits = 1; digits <= 15; ++digits, low *= 10) {
        const qint64 high = low * 10 - 1;
        values << low << high;
        for (int i = 0; i < 200; ++i) {
            // Unsigned arithmetic wraps on overflow, which this generator relies on; a signed type
            // would be undefined here. The lowest bits of such a generator repeat quickly, so the
            // next line shifts them out before the remainder brings the value between low and
            // high.
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            values << low + qint64((seed >> 11) % quint64(high - low + 1));
        }
    }
    for (const qint64 v : std::as_const(values)) {
        for (const qint64 value : {v, -v}) {
            const QString shown = m.format(value);
            // An empty result from parse() differs from every number, so text that cannot be read
            // at all also counts as a failure.
            if (shown.size() > m.maxLength() || m.parse(shown) != value)
                QFAIL(qPrintable(QStringLiteral("%1 shown as %2").arg(value).arg(shown)));
        }
    }
    // Zero is left out of the loop because it is shown as an empty text; that text must still read
    // back as 0 and not as a failure.
    QCOMPARE(m.format(0), QString());
    QCOMPARE(m.parse(m.format(0)), std::optional<qint64>(0));
}

void TestPicture::dates_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Day 4 is the first of January 1801. The 200 years up to the end of 2000 have 73049 days, so
    // the last of them is 4 + 73048 = 73052.
    QTest::newRow("install date") << "73052"
                                  << "12/31/2000";
    QTest::newRow("first day") << "4"
                               << "01/01/1801";
    QTest::newRow("leap day") << "72746"
                              << "02/29/2000";
    QTest::newRow("last day") << "2994626"
                              << "12/31/9999";
    QTest::newRow("blank") << ""
                           << "";
    QTest::newRow("spaces") << "     "
                            << "";
    QTest::newRow("zero") << "0"
                          << "";
    // Stored text that is no usable day number is shown as it stands, so the user can see it. This
    // covers words as well as "3", one below the first valid day, but zero counts as no date and
    // shows blank.
    QTest::newRow("not a day number") << "next week"
                                      << "next week";
    QTest::newRow("out of range") << "3"
                                  << "3";
}

void TestPicture::dates()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const Picture d2 = Picture::date();
    QCOMPARE(d2.formatText(stored), shown);
    bool isNumber = false;
    const qint64 day = stored.toLongLong(&isNumber);
    // Rows whose text comes back unchanged are left out, so "3" is checked through formatText()
    // alone. Zero does pass through here and must give an empty text from format() too.
    if (isNumber && shown != stored)
        QCOMPARE(d2.format(day), shown);
}

void TestPicture::typedDates_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");
    QTest::newRow("full") << "12/31/2000" << true << "73052";
    QTest::newRow("short parts") << "1/2/2001" << true << "73054";
    QTest::newRow("dashes") << "12-31-2000" << true << "73052";
    QTest::newRow("blanks around") << " 12/31/2000 " << true << "73052";
    // Two-digit years are completed to a full year: 00 gives 2000 and 99 gives 1999.
    QTest::newRow("two-digit year 00") << "12/31/00" << true << "73052";
    QTest::newRow("two-digit year 99") << "1/1/99" << true << "72322";
    // A blank date is valid input and is stored as an empty text, not as "0".
    QTest::newRow("blank") << "" << true << "";
    QTest::newRow("spaces") << "   " << true << "";
    QTest::newRow("leap day 2000") << "2/29/2000" << true << "72746";
    // The year 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has one.
    QTest::newRow("no leap day 1900") << "2/29/1900" << false << "";
    QTest::newRow("month 13") << "13/1/2000" << false << "";
    QTest::newRow("day 32") << "1/32/2000" << false << "";
    QTest::newRow("before 1801") << "12/31/1800" << false << "";
    QTest::newRow("last day") << "12/31/9999" << true << "2994626";
    QTest::newRow("two parts") << "12/31" << false << "";
    QTest::newRow("four parts") << "1/2/3/2000" << false << "";
    QTest::newRow("three-digit year") << "1/2/200" << false << "";
    QTest::newRow("letters") << "Dec 31 2000" << false << "";
    QTest::newRow("empty part") << "1//2000" << false << "";
}

void TestPicture::typedDates()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, stored);
    const Picture d2(u"d2");
    const std::optional<QString> text = d2.parseText(typed);
    QCOMPARE(text.has_value(), ok);
    if (ok) {
        QCOMPARE(*text, stored);
        // Takes the stored text through its full shown form and reads that, so a short entry such
        // as "1/1/99" and its shown date must mean the same day.
        QCOMPARE(d2.parse(d2.formatText(*text)), d2.parse(typed));
    }
}

void TestPicture::texts()
{
    const Picture s15(u"s15");
    QCOMPARE(s15.parseText(QString(20, u'x')), QString(15, u'x'));
    // Trailing blanks are dropped when text is read for storing, but the formatText() check below
    // keeps the one that falls on the fifteenth character.
    QCOMPARE(s15.parseText(u"abc   "), QStringLiteral("abc"));
    QCOMPARE(s15.formatText(QStringLiteral("Zentory sorted by")),
             QStringLiteral("Zentory sorted "));
    // A text picture can also give a number if the whole text is one, apart from blanks around it;
    // "4x" gives none.
    QCOMPARE(s15.parse(u" 42 "), std::optional<qint64>(42));
    QCOMPARE(s15.parse(u"4x"), std::nullopt);
    // A picture made without a code shows nothing and accepts nothing.
    QCOMPARE(Picture().formatText(QStringLiteral("x")), QString());
    QCOMPARE(Picture().parseText(u"x"), std::nullopt);
}

QTEST_APPLESS_MAIN(TestPicture)
#include "tst_picture.moc"
