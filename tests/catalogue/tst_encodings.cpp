/*
 * Checks how catalogue values are turned into numbers and text and back: dates, times, money,
 * width-limited text, one-line text, Windows-1252 bytes and the column table. Most tests are table
 * driven: a function ending in _data fills rows, and Qt Test runs the function of the same name
 * once for each row, which reads the row with QFETCH. The rows sit on the edges of each range,
 * where an error of one would show. The tests share no state, so their order does not matter.
 */
#include "catalogue/assetrecord.h"
#include "catalogue/dates.h"
#include "catalogue/fieldlabels.h"
#include "catalogue/money.h"
#include "catalogue/picture.h"
#include "platform/text/windows1252.h"

#include <QTest>

using namespace catalogue;

class TestEncodings : public QObject {
    Q_OBJECT

private slots:
    void columnIdsNameTheirColumns_data();
    void columnIdsNameTheirColumns();
    void days_data();
    void days();
    void invalidDates_data();
    void invalidDates();
    void everyDayRoundTrips();
    void dayText_data();
    void dayText();
    void times_data();
    void times();
    void clock();
    void moneyText_data();
    void moneyText();
    void moneyRejects_data();
    void moneyRejects();
    void cutsByCharacters_data();
    void cutsByCharacters();
    void columnsCutByCharacters();
    void oneLineTexts_data();
    void oneLineTexts();
    void windows1252();
};

namespace {

const QString kEmoji = QStringLiteral("\U0001F4BB"); // two UTF-16 units, one character

// True when text survives the trip through UTF-8, as the catalogue file stores it.
bool validUtf8(const QString &text)
{
    return QString::fromUtf8(text.toUtf8()) == text;
}

} // namespace

// Day 4 is 1 January 1801, and each later day adds one. The year 1801 has 365 days, so its last
// day is 4 + 364 = 368. The rows around February 1900 and 2000 pin the century rule: 1900 goes
// straight from 28 February (36221) to 1 March (36222), while 2000 has a 29th between them.
void TestEncodings::days_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("day");
    QTest::newRow("first day") << QDate(1801, 1, 1) << 4;
    QTest::newRow("end of 1801") << QDate(1801, 12, 31) << 368;
    QTest::newRow("1900 is no leap year") << QDate(1900, 3, 1) << 36222;
    QTest::newRow("last of Feb 1900") << QDate(1900, 2, 28) << 36221;
    QTest::newRow("2000 leap day") << QDate(2000, 2, 29) << 72746;
    QTest::newRow("after 2000 leap day") << QDate(2000, 3, 1) << 72747;
    QTest::newRow("31 Dec 2000") << QDate(2000, 12, 31) << 73052;
    QTest::newRow("1 Jan 2001") << QDate(2001, 1, 1) << 73053;
    QTest::newRow("2004 leap day") << QDate(2004, 2, 29) << 74207;
    QTest::newRow("last day") << QDate(9999, 12, 31) << 2994626;
}

// Both forms of dayNumber must agree, and dateOf must lead back to the same date, so an error made
// in one direction only is caught.
void TestEncodings::days()
{
    QFETCH(QDate, date);
    QFETCH(int, day);
    QCOMPARE(dayNumber(date), day);
    QCOMPARE(dayNumber(date.year(), date.month(), date.day()), day);
    QCOMPARE(dateOf(day), date);
}

void TestEncodings::invalidDates_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // The rows fail for two reasons: the first five are no calendar dates at all, while the last
    // two are real dates one day outside the years 1801 to 9999.
    QTest::newRow("29 Feb 1900") << 1900 << 2 << 29;
    QTest::newRow("29 Feb 2001") << 2001 << 2 << 29;
    QTest::newRow("31 Apr") << 2000 << 4 << 31;
    QTest::newRow("month 13") << 2000 << 13 << 1;
    QTest::newRow("day 0") << 2000 << 1 << 0;
    QTest::newRow("before 1801") << 1800 << 12 << 31;
    QTest::newRow("after 9999") << 10000 << 1 << 1;
}

void TestEncodings::invalidDates()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    // Zero can stand for "no date" because the lowest real day number is 4.
    QCOMPARE(dayNumber(year, month, day), 0);
}

void TestEncodings::everyDayRoundTrips()
{
    // Walks the whole range once: consecutive days, no gaps, no repeats.
    QDate expected(1801, 1, 1);
    // The loop makes nearly three million steps. It compares directly and builds a message only on
    // a mismatch, which names the first day that went wrong.
    for (qint32 day = FirstDay; day <= LastDay; ++day) {
        const QDate d = dateOf(day);
        if (d != expected)
            QFAIL(qPrintable(QStringLiteral("day %1 gave %2").arg(day).arg(d.toString())));
        expected = expected.addDays(1);
    }
    // The numbers just outside both ends must give an invalid date, and so must 0, the number for
    // no date.
    QVERIFY(!dateOf(FirstDay - 1).isValid());
    QVERIFY(!dateOf(LastDay + 1).isValid());
    QVERIFY(!dateOf(0).isValid());
}

void TestEncodings::dayText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("day");
    // Blanks around a number are ignored, while text that is blank, not a number or outside 4 to
    // 2994626 reads as 0. The rows 3 and 2994627 miss that range by one at either end.
    QTest::newRow("install date") << "73052" << 73052;
    QTest::newRow("blank") << "" << 0;
    QTest::newRow("spaces") << "    " << 0;
    QTest::newRow("padded") << "73052   " << 73052;
    QTest::newRow("not a number") << "12/31/2000" << 0;
    QTest::newRow("below range") << "3" << 0;
    QTest::newRow("above range") << "2994627" << 0;
}

void TestEncodings::dayText()
{
    QFETCH(QString, text);
    QFETCH(int, day);
    QCOMPARE(dayFromText(text), day);
    // Only a real day can be written back. The padded row explains trimmed(): "73052   " reads as
    // 73052, which is written without the blanks. Day 0 becomes empty text.
    if (day != 0)
        QCOMPARE(dayToText(day), text.trimmed());
    QCOMPARE(dayToText(0), QString());
}

void TestEncodings::times_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("number");
    // A time is the count of hundredths of a second since midnight plus one, which leaves 0 free
    // for "no time". Noon is 12 * 360000 + 1 = 4320001, and the last hundredth of the day is 24 *
    // 360000 = 8640000.
    QTest::newRow("midnight") << QTime(0, 0) << 1;
    QTest::newRow("one hundredth") << QTime(0, 0, 0, 10) << 2;
    QTest::newRow("one second") << QTime(0, 0, 1) << 101;
    QTest::newRow("noon") << QTime(12, 0) << 4320001;
    QTest::newRow("last") << QTime(23, 59, 59, 990) << 8640000;
}

void TestEncodings::times()
{
    QFETCH(QTime, time);
    QFETCH(int, number);
    QCOMPARE(timeNumber(time), number);
    // Every row is a whole number of hundredths, so the way back is exact, and adding 9 ms below
    // stays within the same hundredth.
    QCOMPARE(timeOf(number), time);
    // Milliseconds below a hundredth are dropped, not rounded.
    QCOMPARE(timeNumber(time.addMSecs(9)), number);
}

void TestEncodings::clock()
{
    QVERIFY(!timeOf(0).isValid());
    QVERIFY(!timeOf(LastTime + 1).isValid());
    QCOMPARE(timeNumber(QTime()), 0);
    const qint32 t = now();
    QVERIFY(t >= Midnight && t <= LastTime);
    const qint32 d = today();
    // Midnight may pass between today() and currentDate(), so a difference of one day is allowed.
    QVERIFY(qAbs(dateOf(d).daysTo(QDate::currentDate())) <= 1);
}

void TestEncodings::moneyText_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    // Amounts are whole cents and the text has two decimals in every row. The row for -7 matters
    // because its whole part is 0, which has no sign of its own: the minus must still appear in
    // "-0.07". The largest amount has 15 digits, 13 of them before the point.
    QTest::newRow("zero") << qint64(0) << "0.00";
    QTest::newRow("cents only") << qint64(5) << "0.05";
    QTest::newRow("whole") << qint64(123450) << "1234.50";
    QTest::newRow("negative") << qint64(-300) << "-3.00";
    QTest::newRow("negative cents") << qint64(-7) << "-0.07";
    QTest::newRow("15 digits") << MaxCents << "9999999999999.99";
    QTest::newRow("15 digits negative") << -MaxCents << "-9999999999999.99";
}

void TestEncodings::moneyText()
{
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    QCOMPARE(moneyToText(cents), text);
    QCOMPARE(moneyFromText(text), std::optional<qint64>(cents));
    QVERIFY(fitsMoney(cents));
}

void TestEncodings::moneyRejects_data()
{
    QTest::addColumn<QString>("text");
    // This amount has one digit more than MaxCents allows. A value that is too large is refused,
    // not cut down to fit.
    QTest::newRow("16 digits") << "99999999999999.99";
    QTest::newRow("three decimals") << "1.234";
    QTest::newRow("letters") << "12a";
    QTest::newRow("empty") << "";
    QTest::newRow("point alone") << ".";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("separator") << "1,234.00";
}

void TestEncodings::moneyRejects()
{
    QFETCH(QString, text);
    // Refused text gives no value at all, which keeps it apart from a valid amount of zero. The
    // checks after this one do not use the row and simply repeat for each.
    QCOMPARE(moneyFromText(text), std::nullopt);
    QVERIFY(!fitsMoney(MaxCents + 1));
    // Forms the reader accepts beyond its own output.
    QCOMPARE(moneyFromText(u" 12 "), std::optional<qint64>(1200));
    // A single decimal means tenths, so "1.5" is 150 cents and not 105.
    QCOMPARE(moneyFromText(u"1.5"), std::optional<qint64>(150));
    QCOMPARE(moneyFromText(u".5"), std::optional<qint64>(50));
    QCOMPARE(moneyFromText(u"-0012.30"), std::optional<qint64>(-1230));
}

void TestEncodings::cutsByCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("kept");
    // With 99 letters in front, the emoji is the 100th character but fills UTF-16 units 100 and
    // 101. A cut that counted units at width 100 would keep half of it.
    const QString a99(99, u'a');
    QTest::newRow("plain") << "abcdef" << 4 << "abcd";
    // The first four characters are "ab" and two blanks; blanks left at the end by the cut are
    // dropped too.
    QTest::newRow("trailing blanks") << "ab  cd" << 4 << "ab";
    QTest::newRow("emoji at the last place") << a99 + kEmoji + "bc" << 100 << a99 + kEmoji;
    QTest::newRow("exactly the width") << a99 + kEmoji << 100 << a99 + kEmoji;
    QTest::newRow("emoji past the width") << a99 + "b" + kEmoji << 100 << a99 + "b";
    QTest::newRow("only emoji") << kEmoji + kEmoji + kEmoji << 2 << kEmoji + kEmoji;
    QTest::newRow("only emoji, whole") << kEmoji + kEmoji << 2 << kEmoji + kEmoji;
    QTest::newRow("width 0") << kEmoji << 0 << "";
}

void TestEncodings::cutsByCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, kept);
    QCOMPARE(fitText(text, width), kept);
    // Half a surrogate pair cannot be written as UTF-8 and would come back as a replacement
    // character, so this check fails if a cut splits the emoji.
    QVERIFY(validUtf8(fitText(text, width)));
    // Text pictures cut the same way, on display and on entry.
    if (width > 0) {
        const Picture s = Picture::text(width);
        // The expected text has no blanks at its end, so those of the formatted text are taken off
        // before comparing. Parsing has to give the kept text without that help.
        QCOMPARE(rtrim(s.formatText(text)), kept);
        QCOMPARE(s.parseText(text), std::optional<QString>(kept));
    }
}

void TestEncodings::oneLineTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << QStringLiteral("Desk 4") << QStringLiteral("Desk 4");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a b");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("a b");
    // CR followed by LF becomes one blank, while two line feeds become two: each break counts
    // once, and neighbouring breaks are not merged.
    QTest::newRow("CR LF is one break") << QStringLiteral("a\r\nb") << QStringLiteral("a b");
    QTest::newRow("two line feeds") << QStringLiteral("a\n\nb") << QStringLiteral("a  b");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a b");
    // The length 8 is given because the text holds a NUL, at which fromUtf16 would otherwise stop.
    // Only the ESC character is removed, so the printable "[1m" after it remains.
    QTest::newRow("NUL, ESC, DEL go")
        << QString::fromUtf16(u"a\0b\x1B[1m\x7F", 8) << QStringLiteral("ab[1m");
    QTest::newRow("C1 control goes") << QString::fromUtf16(u"a\u0090b") << QStringLiteral("ab");
    // U+0085 lies among the C1 controls but counts as a line break, so it turns into a blank where
    // U+0090 in the row above vanishes.
    QTest::newRow("next line breaks") << QString::fromUtf16(u"a\u0085b") << QStringLiteral("a b");
    QTest::newRow("line separator breaks")
        << QString::fromUtf16(u"a\u2028b\u2029c") << QStringLiteral("a b c");
    QTest::newRow("letters and pairs stay")
        << QString::fromUtf16(u"\u00e9\U0001F600") << QString::fromUtf16(u"\u00e9\U0001F600");
}

void TestEncodings::oneLineTexts()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(oneLineText(typed), kept);
}

void TestEncodings::columnsCutByCharacters()
{
    AssetRecord r;
    // The emoji is character 100, the last that fits the title, and "tail" falls away. A cut by
    // UTF-16 units would leave 99 letters and half a pair.
    r.title = QString(99, u'a') + kEmoji + QStringLiteral("tail");
    r.supplier = kEmoji;
    r.fit();
    QCOMPARE(r.title, QString(99, u'a') + kEmoji);
    QVERIFY(validUtf8(r.title));

    // The name sort text ends on the emoji at its 50th place.
    r.title = QString(49, u'n') + kEmoji + QStringLiteral("more");
    // The title now has 54 characters. Its own sort text stops after 50, but the supplier sort
    // text carries the title whole, in brackets after the supplier.
    buildKeys(r);
    QCOMPARE(r.titleSortText, QString(49, u'n') + kEmoji);
    QCOMPARE(r.supplierSortText, kEmoji + QStringLiteral(" (") + r.title + u')');

    FieldLabels labels;
    // Label 1 holds nine characters: eight letters and the emoji fill it, and the "x" is cut.
    labels.setLabel(1, QString(8, u'L') + kEmoji + QStringLiteral("x"));
    QCOMPARE(labels.label(1), QString(8, u'L') + kEmoji);
}

void TestEncodings::windows1252()
{
    // Every byte reads as one character and writes back as itself.
    QByteArray all(256, Qt::Uninitialized);
    // The counter is an int because a char could not reach 256, and the loop would never end.
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString text = fromWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(toWindows1252(text), std::optional<QByteArray>(all));

    // Expected characters for bytes 0x80 to 0x9F, the only stretch where the code page differs
    // from Latin-1. Bytes 81, 8D, 8F, 90 and 9D have no printable character and read as the
    // control of the same number, which is what lets all 256 bytes make the round trip. Byte 0x80
    // is the euro sign, so U+0080 itself has no byte and is refused further down.
    const QString high = QStringLiteral(
        "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D"
        "\u017D\u008F\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A"
        "\u0153\u009D\u017E\u0178");
    QCOMPARE(text.mid(0x80, 32), high);
    QCOMPARE(text.mid(0xA0), QString::fromLatin1(all.mid(0xA0)));
    QCOMPARE(text.left(0x80), QString::fromLatin1(all.left(0x80)));

    // Characters it has no byte for.
    for (const QString &missing :
         {QStringLiteral("\u0080"), QStringLiteral("\u0100"), QStringLiteral("a\u2603"), kEmoji})
        QCOMPARE(toWindows1252(missing), std::nullopt);
}

// Stored column names often differ from the member they fill: supplier is stored as "artist". Each
// row therefore ties together an id, a stored name and a record member. The member check is worked
// out here, while the row is built, and carried as a bool.
void TestEncodings::columnIdsNameTheirColumns_data()
{
    using catalogue::AssetRecord;
    using catalogue::ColumnId;
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("sameMember");
    auto text = [](ColumnId id, QString AssetRecord::*member) {
        return catalogue::column(id).text == member;
    };
    QTest::newRow("supplier") << int(ColumnId::Supplier) << "artist"
                              << text(ColumnId::Supplier, &AssetRecord::supplier);
    QTest::newRow("serial number") << int(ColumnId::SerialNumber) << "media"
                                   << text(ColumnId::SerialNumber, &AssetRecord::serialNumber);
    QTest::newRow("install date") << int(ColumnId::InstallDate) << "copydate"
                                  << text(ColumnId::InstallDate, &AssetRecord::installDate);
    QTest::newRow("buy date") << int(ColumnId::BuyDate) << "lenddate"
                              << text(ColumnId::BuyDate, &AssetRecord::buyDate);
    QTest::newRow("notes") << int(ColumnId::Notes) << "contents"
                           << text(ColumnId::Notes, &AssetRecord::notes);
    QTest::newRow("contact") << int(ColumnId::Contact) << "rating"
                             << text(ColumnId::Contact, &AssetRecord::contact);
    QTest::newRow("peripherals") << int(ColumnId::Peripherals) << "songs"
                                 << text(ColumnId::Peripherals, &AssetRecord::peripherals);
    // Value is held through the money pointer, not the text pointer, so the helper above cannot
    // check it.
    QTest::newRow("value") << int(ColumnId::Value) << "value"
                           << (catalogue::column(ColumnId::Value).money == &AssetRecord::value);
}

// Each id is its column's place in the record, so it names the column it says.
void TestEncodings::columnIdsNameTheirColumns()
{
    QFETCH(int, id);
    QFETCH(QString, stored);
    QFETCH(bool, sameMember);
    const catalogue::Column &c = catalogue::column(catalogue::ColumnId(id));
    QCOMPARE(QString::fromLatin1(c.name), stored);
    // Comparing addresses shows that looking up by id and by name reaches the very same table
    // entry, not just an equal one.
    QCOMPARE(&c, catalogue::column(stored.toLatin1().constData()));
    QVERIFY(sameMember);
}

// No application object is created, so tests here must not depend on one. The include after it
// brings in the moc output, needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestEncodings)
#include "tst_encodings.moc"
