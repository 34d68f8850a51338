/*
 * Checks that catalogue records survive the trip to CSV bytes and back, and that damaged or
 * foreign input still yields bounded, well-formed records. CsvWriter turns a record into a line of
 * 31 fields, CsvReader turns bytes from a QIODevice back into records, and the tests compare
 * either side with literal bytes or with the other side. Reading follows one pattern: call next()
 * until it returns false, then look at error() to tell the end of input (NoRecord) from a failed
 * read. Three small devices stand in for difficult streams: a huge one, one that fails and one
 * that gives a single byte a read. Random input comes from generators with fixed seeds, so a
 * failing run can be repeated exactly.
 */
#include "catalogue/assetrecord.h"
#include "catalogue/dates.h"
#include "platform/csv/csvreader.h"
#include "platform/csv/csvwriter.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <limits>

using catalogue::AssetRecord;
using platform::CsvReader;
using platform::CsvWriter;

namespace {

// The line of a record with every text blank and every number zero.
const QByteArray kBlankLine =
    "\"\",\"\",0.00,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0.00,\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,0,\"\",\"\",0,\"\",\"\",\"\"\r\n";

// Drains the bytes through one reader and collects the records in order. The loop stops both at
// the end of input and on a failure, so a caller that must tell them apart passes end.
QList<AssetRecord> readAll(const QByteArray &bytes, CsvReader::Encoding encoding,
                           platform::ErrorState *end = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(&buffer, encoding);
    QList<AssetRecord> records;
    AssetRecord record;
    while (reader.next(record))
        records.append(record);
    // Taken after the loop, because the state of interest is the one left by the next() that
    // returned false.
    if (end)
        *end = reader.error();
    return records;
}

QList<AssetRecord> readAll(const QByteArray &bytes)
{
    return readAll(bytes, CsvReader::Encoding::Utf8);
}

// The alphabet mixes the characters that CSV has to quote or double (quote, comma, CR, LF) with
// text of two and three UTF-8 bytes. Each of its characters is a single UTF-16 unit, so picking
// units one by one cannot produce a lone surrogate, which would not survive a round trip.
QString randomText(QRandomGenerator &rng, int maxSize)
{
    static const QString alphabet = QStringLiteral("abcXYZ 019\",\r\n;'\\\téüß€漢字");
    QString s;
    // bounded() excludes its upper limit, so the + 1 makes maxSize itself possible; 0 gives an
    // empty text.
    const int n = rng.bounded(maxSize + 1);
    for (int i = 0; i < n; ++i)
        s += alphabet.at(rng.bounded(alphabet.size()));
    return s;
}

// Walks the column table and fills the member that each column points to, so a column added to the
// table with one of these kinds gets random data without a change here.
AssetRecord randomRecord(QRandomGenerator &rng)
{
    AssetRecord r;
    for (const catalogue::Column &c : catalogue::columns()) {
        switch (c.kind) {
        case catalogue::ColumnKind::Text:
            // The cap of 40 keeps lines short even for columns thousands of characters wide.
            r.*c.text = randomText(rng, std::min(c.width, 40));
            break;
        case catalogue::ColumnKind::Money:
            // Gives -1000000 to 1000000 cents, that is -10000.00 to 10000.00, so both signs occur.
            r.*c.money = qint64(rng.bounded(2000001)) - 1000000;
            break;
        case catalogue::ColumnKind::Byte:
            r.*c.byte = quint8(rng.bounded(256));
            break;
        case catalogue::ColumnKind::Date:
        case catalogue::ColumnKind::Time:
            // The cast reinterprets 32 random bits, so negative stamps come up as often as
            // positive ones.
            r.*c.stamp = qint32(rng.generate());
            break;
        }
    }
    // Random text can end in blanks, which the reader drops. The record is brought into its fitted
    // form first, or it would differ from what is read back.
    r.fit();
    return r;
}

/// A sequential device that produces prefix, filler repeated up to size bytes in all, then
/// suffix, on the fly.
class GeneratedDevice final : public QIODevice {
public:
    // size counts the prefix but not the suffix, so the filler takes size - prefix.size() bytes.
    // The prefix must not be longer than size. The device opens itself and is ready to hand to a
    // reader.
    GeneratedDevice(QByteArray prefix, char filler, qint64 size, QByteArray suffix = {})
        : m_prefix(std::move(prefix)), m_suffix(std::move(suffix)), m_filler(filler), m_size(size)
    {
        open(QIODevice::ReadOnly);
    }
    // Makes QIODevice treat this as a stream, without relying on a size or on seeking, neither of
    // which is implemented here.
    bool isSequential() const override { return true; }
    // Counts the bytes handed out so far, which lets a test check that the reader drained the
    // device.
    qint64 produced() const { return m_pos; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 total = m_size + m_suffix.size();
        // Once everything has been handed out this is 0, and the return value 0, not -1, is what
        // ends the input without an error.
        const qint64 n = std::min(max, total - m_pos);
        for (qint64 i = 0; i < n;) {
            const qint64 at = m_pos + i;
            if (at < m_prefix.size()) {
                data[i++] = m_prefix.at(at);
            } else if (at < m_size) {
                // Fills the whole stretch at once instead of byte by byte, which matters when a
                // test asks for more than 2^31 filler bytes. The run stops at the buffer's end or
                // where the suffix starts, whichever comes first.
                const qint64 run = std::min(n - i, m_size - at);
                std::memset(data + i, m_filler, size_t(run));
                i += run;
            } else {
                data[i++] = m_suffix.at(at - m_size);
            }
        }
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_prefix;
    QByteArray m_suffix;
    char m_filler;
    qint64 m_size;
    qint64 m_pos = 0;
};

/// Gives good bytes, then fails.
class FailingDevice final : public QIODevice {
public:
    explicit FailingDevice(QByteArray good) : m_good(std::move(good)) { open(ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // The failure comes on a read of its own, after the good bytes have been delivered. The
        // error string is set before returning -1 because the test expects to find it in the
        // reader's error state.
        if (m_pos >= m_good.size()) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        // Stops at the end of the good bytes, so a large request gives a short read first and the
        // error on the call after it.
        const qint64 n = std::min<qint64>(max, m_good.size() - m_pos);
        std::memcpy(data, m_good.constData() + m_pos, n);
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_good;
    qint64 m_pos = 0;
};

/// Gives its bytes one a read, so that a read ends at every place of the input.
class OneByteDevice final : public QIODevice {
public:
    explicit OneByteDevice(QByteArray bytes) : m_bytes(std::move(bytes)) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 reads() const { return m_reads; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // Counts the calls that deliver nothing too, so draining n bytes takes more than n reads.
        ++m_reads;
        if (m_pos >= m_bytes.size() || max < 1)
            return 0;
        data[0] = m_bytes.at(m_pos++);
        return 1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_pos = 0;
    qint64 m_reads = 0;
};

// Takes the second field of statm, the resident pages, at 4096 bytes each. Returns -1 where the
// file cannot be opened or has fewer fields, and the caller then skips its memory check.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toLongLong() * 4096 : -1;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data is
// not a test itself: it fills the table from which the slot of the same name runs once a row. The
// class has no members, so the tests share no state.
class TestCsvCodec : public QObject {
    Q_OBJECT

private slots:
    void blankRecordLine();
    void money_data();
    void money();
    void textField_data();
    void textField();
    void loneSurrogateBecomesReplacement();
    void numbersOfEveryKind();
    void writerBuffersAndFlushes();

    void lines_data();
    void lines();
    void readsAlikeWhereverAReadEnds_data();
    void readsAlikeWhereverAReadEnds();
    void fields_data();
    void fields();
    void nulIsBlank_data();
    void nulIsBlank();
    void parseMoney_data();
    void parseMoney();
    void spreadsheetMoney_data();
    void spreadsheetMoney();
    void dates_data();
    void dates();
    void formatSeparatorAndColumns();
    void problemsAndLineNumbers();
    void roundTripRandomRecords();

    void utf8Check_data();
    void utf8Check();
    void windows1252File();
    void detectRestoresPosition();

    void unterminatedQuoteStaysBounded();
    void moreCommasThanAnIntCounts();
    void readErrorIsNotEnd();
    void mangledExports();
};

void TestCsvCodec::blankRecordLine()
{
    QCOMPARE(CsvWriter::line(AssetRecord()), kBlankLine);
}

void TestCsvCodec::money_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QByteArray>("text");
    // The rows cover what integer cents make easy to get wrong: 7 needs its zero padding to become
    // 0.07, and -5 must keep its sign although its whole part is 0. The last two have 15 digits,
    // the most that the reader accepts.
    QTest::newRow("zero") << qint64(0) << QByteArray("0.00");
    QTest::newRow("1234.5") << qint64(123450) << QByteArray("1234.50");
    QTest::newRow("-3") << qint64(-300) << QByteArray("-3.00");
    QTest::newRow("cents only") << qint64(7) << QByteArray("0.07");
    QTest::newRow("minus cents") << qint64(-5) << QByteArray("-0.05");
    QTest::newRow("15 digits") << qint64(999'999'999'999'999) << QByteArray("9999999999999.99");
    QTest::newRow("-15 digits") << qint64(-123'456'789'012'345) << QByteArray("-1234567890123.45");
}

void TestCsvCodec::money()
{
    QFETCH(qint64, cents);
    QFETCH(QByteArray, text);
    QByteArray out;
    CsvWriter::appendMoney(out, cents);
    QCOMPARE(out, text);

    AssetRecord r;
    r.buyPrice = cents;
    // The negated amount goes into the second money column, so every row tries both signs on the
    // way out and back.
    r.value = -cents;
    const QByteArray line = CsvWriter::line(r);
    // The price is the third field and the second one is blank, hence the empty quotes and comma
    // before the expected text.
    QVERIFY(line.contains("\"\"," + text + ","));
    const QList<AssetRecord> back = readAll(line);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first().buyPrice, cents);
    QCOMPARE(back.first().value, -cents);
}

void TestCsvCodec::textField_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << QStringLiteral("abc") << QByteArray("\"abc\"");
    QTest::newRow("quote") << QStringLiteral("12\" rack") << QByteArray("\"12\"\" rack\"");
    // Two quotes become six: each is doubled, and one pair encloses the field.
    QTest::newRow("only quotes") << QStringLiteral("\"\"") << QByteArray("\"\"\"\"\"\"");
    QTest::newRow("comma") << QStringLiteral("a, b") << QByteArray("\"a, b\"");
    QTest::newRow("LF") << QStringLiteral("one\ntwo\nthree") << QByteArray("\"one\ntwo\nthree\"");
    QTest::newRow("CR") << QStringLiteral("one\rtwo") << QByteArray("\"one\rtwo\"");
    // The final CRLF stays. Trimming takes trailing blanks off, not line breaks.
    QTest::newRow("CRLF") << QStringLiteral("one\r\ntwo\r\n") << QByteArray("\"one\r\ntwo\r\n\"");
    // Blanks are dropped at the end but kept at the start.
    QTest::newRow("trailing blanks") << QStringLiteral("  lead  ") << QByteArray("\"  lead\"");
    QTest::newRow("blank") << QStringLiteral("   ") << QByteArray("\"\"");
    QTest::newRow("accents") << QStringLiteral("Café €")
                             << QByteArray("\"Caf\xc3\xa9 \xe2\x82\xac\"");
    // This character is a surrogate pair in the QString and must come out as one four-byte
    // sequence, not as two encoded halves.
    QTest::newRow("outside the BMP") << QString::fromUtf8("\xf0\x9f\x96\xa8 printer")
                                     << QByteArray("\"\xf0\x9f\x96\xa8 printer\"");
}

void TestCsvCodec::textField()
{
    QFETCH(QString, notes);
    QFETCH(QByteArray, field);
    AssetRecord r;
    r.notes = notes;
    // The title stands before the notes and the peripherals after them. If the notes were quoted
    // wrongly, these known values would shift or change.
    r.title = QStringLiteral("x");
    r.peripherals = QStringLiteral("y");
    const QByteArray line = CsvWriter::line(r);
    // Pins the last five fields, 27 to 31: a blank text, the number 0, the notes, another blank
    // text and the peripherals.
    QVERIFY2(line.endsWith("\"\",0," + field + ",\"\",\"y\"\r\n"), line.constData());

    // The line is read twice in a row to show that a record with line breaks in its notes ends
    // where it should and leaves the next one intact.
    const QList<AssetRecord> back = readAll(line + line);
    QCOMPARE(back.size(), 2);
    for (const AssetRecord &b : back) {
        QCOMPARE(b.notes, catalogue::rtrim(notes));
        QCOMPARE(b.title, QStringLiteral("x"));
        QCOMPARE(b.peripherals, QStringLiteral("y"));
    }
}

void TestCsvCodec::loneSurrogateBecomesReplacement()
{
    AssetRecord r;
    // U+D800 without its second half has no UTF-8 form. The writer must put U+FFFD, the bytes EF
    // BF BD, in its place.
    r.title = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    // The literal is split before the b because a hex escape takes every hex digit that follows,
    // and \xbdb would be one escape.
    QVERIFY(CsvWriter::line(r).startsWith("\"a\xef\xbf\xbd"
                                          "b\","));
    // The output must pass the reader's own check, or the file would be taken for Windows-1252.
    QVERIFY(CsvReader::isUtf8(CsvWriter::line(r)));
}

void TestCsvCodec::numbersOfEveryKind()
{
    AssetRecord r;
    r.deleted = 1;
    r.createdDate = 73052;
    r.createdTime = 8640000;
    r.changedDate = -1;
    // The lowest qint32 is the awkward one: its magnitude does not fit the type, so neither side
    // may form it by negating a qint32.
    r.changedTime = std::numeric_limits<qint32>::min();
    r.reservedByte = 255;
    const QByteArray line = CsvWriter::line(r);
    // Numbers are written without quotes. The flag and the four stamps are fields 21 to 25, and
    // the byte follows two texts as field 28.
    QVERIFY2(line.contains(",\"\",1,73052,8640000,-1,-2147483648,\"\",\"\",255,"),
             line.constData());
    // value(0) gives a default record when nothing was read, so the comparison fails instead of
    // indexing an empty list.
    QCOMPARE(readAll(line).value(0), r);
}

void TestCsvCodec::writerBuffersAndFlushes()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("out.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QRandomGenerator rng(7);
    QByteArray expected;
    {
        // The scope ends the writer's life before the file is closed, so nothing of it can still
        // write to the file.
        CsvWriter writer(&file);
        for (int i = 0; i < 3000; ++i) {
            AssetRecord r = randomRecord(rng);
            // The buffered path must yield the same bytes, in the same order, as line() called
            // record by record.
            QVERIFY(writer.write(r));
            expected += CsvWriter::line(r);
        }
        // Flushing explicitly lets the test check the result while the file is still open; the
        // bytes are read back right after.
        QVERIFY(writer.flush());
    }
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

void TestCsvCodec::lines_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // One line break is enough to make a blank record, whereas an empty input or a lone byte order
    // mark makes none.
    QTest::newRow("only CRLF") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("only a byte order mark") << QByteArray("\xEF\xBB\xBF") << QStringList();
    QTest::newRow("empty first line")
        << QByteArray("\r\n\"Printer\"\r\n") << QStringList{"", "Printer"};
    QTest::newRow("partial last line") << QByteArray("\"a\",1\r\n\"b\",2") << QStringList{"a", "b"};
    QTest::newRow("only a partial line")
        << QByteArray("\"Printer\",\"73052\",12.5") << QStringList{"Printer"};
    QTest::newRow("bare LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    // Traced: a ends at the first CRLF, the second CRLF ends an empty line, the bare LF ends
    // another, b follows, and the last CRLF ends one more empty line. That makes five records.
    QTest::newRow("empty lines are records")
        << QByteArray("a\r\n\r\n\nb\r\n\r\n") << QStringList{"a", "", "", "b", ""};
    QTest::newRow("nothing after the last CRLF")
        << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("blank field line is a record")
        << QByteArray("\"\"\r\nb\r\n") << QStringList{"", "b"};
    QTest::newRow("comma line is a record") << QByteArray(",\r\n") << QStringList{""};
    QTest::newRow("quoted line breaks")
        << QByteArray("\"a\r\nb\",x\r\n\"c\nd\"\r\n") << QStringList{"a\r\nb", "c\nd"};
    // A CR belongs to a line end when LF follows it. Inside a line it is kept, as in a\rb, but as
    // the very last byte of the input it is dropped, so c\r reads as c.
    QTest::newRow("lone CR is data") << QByteArray("a\rb\r\nc\r") << QStringList{"a\rb", "c"};
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF\"a\"\r\n") << QStringList{"a"};
    // Without a closing quote, commas and line breaks remain data to the end of the input, and the
    // result is one record.
    QTest::newRow("unterminated quote")
        << QByteArray("\"a,b\r\nc,d\r\n") << QStringList{"a,b\r\nc,d\r\n"};
    // After the closing quote the rest is taken as unquoted text up to the comma: a, then b"c,
    // where the later quote has no special meaning.
    QTest::newRow("text after closing quote")
        << QByteArray("\"a\"b\"c,x\r\n") << QStringList{"ab\"c"};
    QTest::newRow("quote inside unquoted") << QByteArray("a\"b,x\r\n") << QStringList{"a\"b"};
}

// The inputs have places where one byte cannot be judged without the next, such as CR before LF or
// a quote before a quote. The reader must carry that state from one read to another.
void TestCsvCodec::readsAlikeWhereverAReadEnds_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("quoted line breaks, doubled quotes")
        << QByteArray("\"a\r\nb\",\"say \"\"hi\"\"\",x\r\n\"c\nd\"\r\n");
    QTest::newRow("lone CR, CRLF, bare LF") << QByteArray("a\rb\r\nc\r\nd\ne\r");
    QTest::newRow("text after closing quote") << QByteArray("\"a\"b\"c,x\r\n\"\"\r\n");
    // The 31 commas put the quoted text in field 32, which is dropped. Its quotes must be followed
    // all the same, or the line break inside would start a false record before Next.
    QTest::newRow("fields past the last, one quoted over a line break")
        << QByteArray(31, ',') + QByteArray("\"x\r\ny\",z\r\n\"Next\",,7\r\n");
    QTest::newRow("numbers and dates")
        << QByteArray("\"Laptop\",\"73052\",\"$1,234.50\",,,,,,,,,,,,,,,,,,,,,,,,,,,,42\r\n");
}

void TestCsvCodec::readsAlikeWhereverAReadEnds()
{
    QFETCH(QByteArray, input);
    OneByteDevice device(input);
    CsvReader reader(&device);
    QList<AssetRecord> records;
    AssetRecord r;
    while (reader.next(r))
        records.append(r);
    QCOMPARE(reader.error().code, platform::Error::NoRecord);
    QVERIFY(device.reads() > input.size()); // one byte a read indeed
    // The reference is the same input read from a buffer, which can supply many bytes at once.
    QCOMPARE(records, readAll(input));
    // Two empty lists would compare equal, so this shows that something was read.
    QVERIFY(!records.isEmpty());
}

void TestCsvCodec::lines()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, titles);
    platform::ErrorState end;
    const QList<AssetRecord> records = readAll(input, CsvReader::Encoding::Utf8, &end);
    QStringList got;
    for (const AssetRecord &r : records)
        got << r.title;
    QCOMPARE(got, titles);
    // The loop must have stopped at the end of input, not at an error that happened to leave the
    // right titles.
    QCOMPARE(end.code, platform::Error::NoRecord);
}

// The column is given by its catalogue name and the expected value as text, whatever its kind, so
// that one table serves every kind. Money is expected in cents.
void TestCsvCodec::fields_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");

    const QByteArray longName(120, 'N');
    QTest::newRow("120-char name cut to 100") << "\"" + longName + "\"\r\n"
                                              << "title" << QString(100, QLatin1Char('N'));
    QTest::newRow("unquoted text cut") << QByteArray(30, 'x') + ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
                                       << "rating" << QString();
    // The order matters: the cut to 100 leaves 99 letters and one blank, then trimming removes the
    // blank. Trimming before the cut would leave that blank in the title.
    QTest::newRow("cut then trimmed") << "\"" + QByteArray(99, 'a') + "  b\""
                                      << "title" << QString(99, QLatin1Char('a'));
    // The 100 accented letters take 200 bytes. Cutting at 100 bytes would keep 50 of them.
    QTest::newRow("accents count as characters")
        << "\"" + QByteArray(100, 'a').replace("a", "\xc3\xa9") + "zz\""
        << "title" << QString(100, QChar(0xe9));
    QTest::newRow("short line: text blank")
        << QByteArray("\"a\",\"1\"\r\n") << "category" << QString();
    QTest::newRow("short line: money zero") << QByteArray("\"a\"\r\n") << "buyprice"
                                            << "0";
    QTest::newRow("field 21 is 1") << QByteArray(",,,,,,,,,,,,,,,,,,,,1\r\n") << "deleted"
                                   << "1";
    QTest::newRow("bad money") << QByteArray("a,b,12x,34\r\n") << "buyprice"
                               << "0";
    QTest::newRow("money with thousands") << QByteArray("a,b,\"1,234.50\"\r\n") << "buyprice"
                                          << "123450";
    QTest::newRow("quoted money") << QByteArray("a,b,\"12.30\"\r\n") << "buyprice"
                                  << "1230";
    QTest::newRow("money blanks around") << QByteArray("a,b, 7.5 \r\n") << "buyprice"
                                         << "750";
    QTest::newRow("money no decimals") << QByteArray("a,b,-42\r\n") << "buyprice"
                                       << "-4200";
    // 1.235 is 123.5 cents, and the half is rounded up to 124.
    QTest::newRow("money rounds third place") << QByteArray("a,b,1.235\r\n") << "buyprice"
                                              << "124";
    // The limit of 15 digits includes the cents. This amount has 16 and is read as zero, not
    // shortened.
    QTest::newRow("money 16 digits") << QByteArray("a,b,12345678901234.00\r\n") << "buyprice"
                                     << "0";
    QTest::newRow("money 15 digits") << QByteArray("a,b,1234567890123.45\r\n") << "buyprice"
                                     << "123456789012345";
    // Leading zeros do not count towards the 15 digits.
    QTest::newRow("money leading zeros")
        << QByteArray("a,b,0000000000000000012.00\r\n") << "buyprice"
        << "1200";
    QTest::newRow("byte too big") << QByteArray(",,,,,,,,,,,,,,,,,,,,256\r\n") << "deleted"
                                  << "0";
    // Out of range means 0. A plain cast to a byte would give 255 here.
    QTest::newRow("byte negative") << QByteArray(",,,,,,,,,,,,,,,,,,,,-1\r\n") << "deleted"
                                   << "0";
    QTest::newRow("stamp not a number")
        << QByteArray(",,,,,,,,,,,,,,,,,,,,,7x\r\n") << "createddate"
        << "0";
    // One more than the largest qint32. It must give 0 and not wrap round to a negative stamp.
    QTest::newRow("stamp too big")
        << QByteArray(",,,,,,,,,,,,,,,,,,,,,2147483648\r\n") << "createddate"
        << "0";
    // The lower limit itself is valid, although its digits without the sign are beyond the
    // positive range.
    QTest::newRow("stamp negative")
        << QByteArray(",,,,,,,,,,,,,,,,,,,,,-2147483648\r\n") << "createddate"
        << "-2147483648";
    // With 5000 digits a running total would overflow long before the end, so the range has to be
    // guarded while the digits are read.
    QTest::newRow("stamp huge digits") << ",,,,,,,,,,,,,,,,,,,,," + QByteArray(5000, '9') + "\r\n"
                                       << "createddate"
                                       << "0";
    QTest::newRow("fields after 31 ignored")
        << QByteArray(",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\"last\",\"extra\",9\r\n") << "songs"
        << "last";
    QTest::newRow("field 28 read as written")
        << QByteArray(",,,,,,,,,,,,,,,,,,,,,,,,,,,7\r\n") << "listbystars"
        << "7";
}

void TestCsvCodec::fields()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    const QList<AssetRecord> records = readAll(input);
    QCOMPARE(records.size(), 1);
    const AssetRecord &r = records.first();
    const catalogue::Column *c = catalogue::column(column.toLatin1().constData());
    // An unknown column name in the table ends the row here, before the pointer is used.
    QVERIFY(c);
    switch (c->kind) {
    case catalogue::ColumnKind::Text:
        QCOMPARE(r.*c->text, expected);
        break;
    case catalogue::ColumnKind::Money:
        QCOMPARE(QString::number(r.*c->money), expected);
        break;
    case catalogue::ColumnKind::Byte:
        QCOMPARE(QString::number(r.*c->byte), expected);
        break;
    // Date and time columns both keep their number in the stamp member.
    default:
        QCOMPARE(QString::number(r.*c->stamp), expected);
        break;
    }
    // Whatever the input, every text fits its column.
    AssetRecord fitted = r;
    // fit() must find nothing to change, which shows that the reader has already cut and trimmed
    // the texts.
    fitted.fit();
    QCOMPARE(fitted, r);
}

void TestCsvCodec::nulIsBlank_data()
{
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-8") << int(CsvReader::Encoding::Utf8);
    QTest::newRow("Windows-1252") << int(CsvReader::Encoding::Windows1252);
}

void TestCsvCodec::nulIsBlank()
{
    // A NUL would end the text for SQLite's text functions and the no-case keys.
    QFETCH(int, encoding);
    // NULs stand inside a quoted text, at its end, in an unquoted text, in an amount and at the
    // start of a text.
    static const char raw[] = "\"Lap\0top\0\0\",a\0b,\"1\0.00\",,,\"\0lead\"\r\n";
    // The size is given because a QByteArray made from the pointer alone would stop at the first
    // NUL. The - 1 leaves out the terminator that the literal adds.
    const QByteArray line(raw, sizeof raw - 1);
    const QList<AssetRecord> records = readAll(line, CsvReader::Encoding(encoding));
    QCOMPARE(records.size(), 1);
    const AssetRecord &r = records.first();
    // The inner NUL becomes a blank. The two at the end become blanks too and are then trimmed.
    QCOMPARE(r.title, QStringLiteral("Lap top"));
    QCOMPARE(r.buyDate, QStringLiteral("a b"));
    // The amount turns into "1 .00", and a blank between the characters of a number makes it
    // invalid, so the price is 0.
    QCOMPARE(r.buyPrice, 0);
    QCOMPARE(r.category, QStringLiteral(" lead"));
}

// Covers plain amounts with a decimal point. Where ok is false the cents column is a filler and is
// not compared.
void TestCsvCodec::parseMoney_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("0.00") << QByteArray("0.00") << true << qint64(0);
    QTest::newRow("-0.00") << QByteArray("-0.00") << true << qint64(0);
    QTest::newRow(".5") << QByteArray(".5") << true << qint64(50);
    QTest::newRow("+3") << QByteArray("+3") << true << qint64(300);
    // Digits may be missing on one side of the point, as here and in .5, but a point alone is
    // refused.
    QTest::newRow("3.") << QByteArray("3.") << true << qint64(300);
    QTest::newRow("-9999999999999.99")
        << QByteArray("-9999999999999.99") << true << qint64(-999'999'999'999'999);
    // Has 15 digits before rounding, but 999999999999999.5 cents rounds up to 1000000000000000,
    // which has 16. The limit must hold after rounding.
    QTest::newRow("rounds past 15 digits") << QByteArray("9999999999999.995") << false << qint64(0);
    QTest::newRow("empty") << QByteArray("") << false << qint64(0);
    QTest::newRow("dot") << QByteArray(".") << false << qint64(0);
    QTest::newRow("minus") << QByteArray("-") << false << qint64(0);
    QTest::newRow("currency") << QByteArray("$5") << true << qint64(500);
    QTest::newRow("exponent") << QByteArray("1e3") << false << qint64(0);
    QTest::newRow("two points") << QByteArray("1.2.3") << false << qint64(0);
    QTest::newRow("inner blank") << QByteArray("1 2") << false << qint64(0);
}

void TestCsvCodec::parseMoney()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(qint64, cents);
    // Starts at a value that no valid row expects, so a parser that reports success without
    // storing a result is noticed.
    qint64 got = -1;
    QCOMPARE(CsvReader::parseMoney(text.constData(), text.size(), got), ok);
    if (ok)
        QCOMPARE(got, cents);
}

void TestCsvCodec::spreadsheetMoney_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("thousands") << QByteArray("1,234.50") << false << true << qint64(123450);
    QTest::newRow("dollars") << QByteArray("$1,234.50") << false << true << qint64(123450);
    QTest::newRow("minus dollars")
        << QByteArray("-$1,234,567.5") << false << true << qint64(-123456750);
    QTest::newRow("dollars minus") << QByteArray("$ -7") << false << true << qint64(-700);
    QTest::newRow("plain") << QByteArray("1234.5") << false << true << qint64(123450);
    QTest::newRow("pounds after") << QByteArray("12 \xC2\xA3") << false << true << qint64(1200);
    // A group after a comma needs three digits. Here 23 has two and a point follows, so the comma
    // cannot be the decimal mark either.
    QTest::newRow("bad grouping") << QByteArray("1,23.50") << false << false << qint64(0);
    QTest::newRow("group after point") << QByteArray("1.234,5") << false << false << qint64(0);
    // With no point present and one digit after it, the comma is taken as the decimal mark even
    // though the format says point: 12.50, or 1250 cents.
    QTest::newRow("comma alone is the point")
        << QByteArray("12,5") << false << true << qint64(1250);
    QTest::newRow("text") << QByteArray("n/a") << false << false << qint64(0);
    QTest::newRow("two signs") << QByteArray("$$5") << false << false << qint64(0);
    QTest::newRow("decimal comma") << QByteArray("1.234,50") << true << true << qint64(123450);
    QTest::newRow("euros") << QByteArray("1.234,50 \xE2\x82\xAC") << true << true << qint64(123450);
    // Byte 80 is the euro sign in Windows-1252. The parser works on undecoded bytes, so it has to
    // know the sign in both encodings.
    QTest::newRow("euros in 1252") << QByteArray("\x80 -3,2") << true << true << qint64(-320);
    QTest::newRow("decimal comma, no grouping")
        << QByteArray("1234,5") << true << true << qint64(123450);
    QTest::newRow("point alone is the point") << QByteArray("7.25") << true << true << qint64(725);
    // In a decimal-comma file three digits after a lone point make it a grouping mark, so this is
    // 1234.00. With two digits, as in 7.25 above, it is the decimal point.
    QTest::newRow("point groups thousands")
        << QByteArray("1.234") << true << true << qint64(123400);
    // The point comes after the comma, which contradicts the format. The text is refused rather
    // than guessed at.
    QTest::newRow("US form in a decimal-comma file")
        << QByteArray("1,234.50") << true << false << qint64(0);
}

void TestCsvCodec::spreadsheetMoney()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, decimalComma);
    QFETCH(bool, ok);
    QFETCH(qint64, cents);
    qint64 got = -1;
    QCOMPARE(CsvReader::parseMoney(text.constData(), text.size(), got, decimalComma), ok);
    if (ok)
        QCOMPARE(got, cents);
}

// The decimalComma flag also settles the order in dates with slashes: day first when set, month
// first otherwise. Dotted dates are day first and ISO dates year first under either setting.
void TestCsvCodec::dates_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<QDate>("date"); // invalid: no date
    QTest::newRow("as the form shows it")
        << QByteArray("03/15/2024") << false << QDate(2024, 3, 15);
    QTest::newRow("one-digit month and day")
        << QByteArray("3/5/2024") << false << QDate(2024, 3, 5);
    QTest::newRow("ISO") << QByteArray(" 2024-03-15 ") << false << QDate(2024, 3, 15);
    QTest::newRow("ISO with a decimal comma")
        << QByteArray("2024-03-15") << true << QDate(2024, 3, 15);
    QTest::newRow("dotted") << QByteArray("15.03.2024") << true << QDate(2024, 3, 15);
    QTest::newRow("dotted, day first anywhere")
        << QByteArray("15.03.2024") << false << QDate(2024, 3, 15);
    QTest::newRow("slashes with a decimal comma")
        << QByteArray("15/03/2024") << true << QDate(2024, 3, 15);
    // Month first makes this month 13. It is refused, not silently swapped into 13 January.
    QTest::newRow("no 13th month") << QByteArray("13/01/2024") << false << QDate();
    QTest::newRow("no 30 February") << QByteArray("02/30/2024") << false << QDate();
    QTest::newRow("two-digit year") << QByteArray("03/15/24") << false << QDate();
    QTest::newRow("mixed marks") << QByteArray("2024-03/15") << false << QDate();
    QTest::newRow("before 1801") << QByteArray("1800-12-31") << false << QDate();
    QTest::newRow("words") << QByteArray("next week") << false << QDate();
}

void TestCsvCodec::dates()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, decimalComma);
    QFETCH(QDate, date);
    // An invalid QDate goes through dayNumber() as well, so the rows without a date expect
    // whatever number it gives for none.
    QCOMPARE(CsvReader::parseDate(text.constData(), text.size(), decimalComma),
             catalogue::dayNumber(date));
}

void TestCsvCodec::formatSeparatorAndColumns()
{
    // Semicolons, a decimal comma, and fields in an order of their own: name, value, buy date,
    // something dropped, notes.
    const auto index = [](const char *name) {
        // column() points into the table, so the distance from its start is the position that
        // Format::columns expects. The name must exist in the table.
        return int(catalogue::column(name) - catalogue::columns().data());
    };
    CsvReader::Format format;
    format.separator = ';';
    format.decimalComma = true;
    // Entry i says where field i of a line goes. -1 drops the field, and so does a place past the
    // end of the list, as with the last two fields of the first line. The catalogue names differ
    // from the members: lenddate fills buyDate and contents fills notes.
    format.columns = {index("title"), index("value"), index("lenddate"), -1, index("contents")};
    format.keepOddDates = false;
    QBuffer buffer;
    buffer.setData("\"Desk; oak\";1.234,50;15.03.2024;x;\"two\r\nlines\";more;fields\r\n"
                   "Lamp;;;;\r\n");
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(&buffer, CsvReader::Encoding::Utf8, format);
    AssetRecord r;
    QVERIFY(reader.next(r));
    QCOMPARE(r.title, QStringLiteral("Desk; oak"));
    QCOMPARE(r.value, 123450);
    // The date is expected in the form that dayToText() gives, not as the 15.03.2024 of the input.
    QCOMPARE(r.buyDate, catalogue::dayToText(catalogue::dayNumber(QDate(2024, 3, 15))));
    QCOMPARE(r.notes, QStringLiteral("two\r\nlines"));
    // A column that the format does not name stays blank.
    QCOMPARE(r.category, QString());
    QVERIFY(reader.problems().empty());
    // The same record object is reused, so the zero value below also shows that next() clears what
    // the previous line left, here 123450.
    QVERIFY(reader.next(r));
    QCOMPARE(r.title, QStringLiteral("Lamp"));
    QCOMPARE(r.value, 0);
    QVERIFY(!reader.next(r));
    QCOMPARE(reader.error().code, platform::Error::NoRecord);
}

void TestCsvCodec::problemsAndLineNumbers()
{
    const auto index = [](const char *name) {
        return int(catalogue::column(name) - catalogue::columns().data());
    };
    CsvReader::Format format;
    format.columns = {index("title"), index("buyprice"), index("copydate"), index("deleted")};
    format.keepOddDates = false;
    QBuffer buffer;
    buffer.setData("Fine,1.00,2024-01-02,0\r\n"
                   "\"Two\nline name\",ten dollars,,\r\n"
                   "\r\n"
                   "Third,,31.02.2024,yes\n");
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(&buffer, CsvReader::Encoding::Utf8, format);
    AssetRecord r;
    QVERIFY(reader.next(r));
    QCOMPARE(reader.line(), 1);
    QVERIFY(reader.problems().empty());
    QVERIFY(!reader.lineWasEmpty());
    QVERIFY(reader.next(r));
    QCOMPARE(reader.line(), 2);
    // The blank date and number of this line are no problems. Only the text that is not an amount
    // is reported, with its bytes as they stood.
    QCOMPARE(reader.problems().size(), size_t(1));
    QCOMPARE(reader.problems().front().column, index("buyprice"));
    QCOMPARE(reader.problems().front().value, QByteArray("ten dollars"));
    QVERIFY(reader.next(r));
    QCOMPARE(reader.line(), 4);
    QVERIFY(reader.lineWasEmpty());
    QVERIFY(reader.next(r));
    QCOMPARE(reader.line(), 5);
    // There is no 31 February. With keepOddDates off the text is not kept but reported as a
    // problem.
    QCOMPARE(r.installDate, QString());
    // The blank price adds nothing. The date and the word in the number column are reported in the
    // order of the fields.
    QCOMPARE(reader.problems().size(), size_t(2));
    QCOMPARE(reader.problems().at(0).column, index("copydate"));
    QCOMPARE(reader.problems().at(0).value, QByteArray("31.02.2024"));
    QCOMPARE(reader.problems().at(1).column, index("deleted"));
}

void TestCsvCodec::roundTripRandomRecords()
{
    QRandomGenerator rng(20261220);
    QList<AssetRecord> written;
    QByteArray bytes;
    for (int i = 0; i < 500; ++i) {
        written.append(randomRecord(rng));
        // The lines go into one buffer, so a quoting mistake in one record would also disturb
        // those after it.
        CsvWriter::appendLine(bytes, written.last());
    }
    QCOMPARE(readAll(bytes), written);
}

void TestCsvCodec::utf8Check_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ascii") << QByteArray("plain text, long enough for a word") << true;
    QTest::newRow("two-byte") << QByteArray("caf\xc3\xa9") << true;
    QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x98\x80") << true;
    // In UTF-8, E9 announces two more bytes, and none follow.
    QTest::newRow("latin-1 e acute") << QByteArray("caf\xe9") << false;
    // The slash fits one byte, so a two-byte form of it is not valid. The next row has the same in
    // three bytes.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three") << QByteArray("\xe0\x80\xaf") << false;
    // These bytes would be U+D800, half of a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    // This would be U+110000, the first value past the end of Unicode.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("truncated at end") << QByteArray("abc\xe2\x82") << false;
    // The stray byte comes after eight ASCII ones, so a run of plain bytes before it must not hide
    // it.
    QTest::newRow("lone continuation") << QByteArray("abcdefgh\x80") << false;
}

void TestCsvCodec::utf8Check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(CsvReader::isUtf8(bytes), valid);
}

// Uses bytes in the 80 to 9F range (the euro sign, the dash and the curly quotes), where
// Windows-1252 has printable characters and Latin-1 has control codes. Decoding as Latin-1 would
// get the accents right but fail here.
void TestCsvCodec::windows1252File()
{
    // "Café Müller", "Größe € 5 – „ok“" written by an old Windows program.
    const QByteArray bytes = "\"Caf\xe9 M\xfcller\",\"\",0.00,\"\",\"\",\"Gr\xf6\xdf"
                             "e \x80 5 "
                             "\x96 \x84ok\x93\"\r\n\"na\xefve\"\r\n";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(CsvReader::detectEncoding(&buffer), CsvReader::Encoding::Windows1252);
    // Detection reads ahead and must go back, because the reader made next starts at the current
    // position.
    QCOMPARE(buffer.pos(), 0);
    CsvReader reader(&buffer, CsvReader::Encoding::Windows1252);
    AssetRecord r;
    QVERIFY(reader.next(r));
    QCOMPARE(r.title, QStringLiteral("Café Müller"));
    QCOMPARE(r.category, QStringLiteral("Größe € 5 – „ok“"));
    QVERIFY(reader.next(r));
    QCOMPARE(r.title, QStringLiteral("naïve"));
    QVERIFY(!reader.next(r));

    // The same text as UTF-8 is taken as UTF-8.
    QBuffer utf8;
    utf8.setData(QStringLiteral("\"Café Müller\"\r\n").toUtf8());
    utf8.open(QIODevice::ReadOnly);
    QCOMPARE(CsvReader::detectEncoding(&utf8), CsvReader::Encoding::Utf8);
}

void TestCsvCodec::detectRestoresPosition()
{
    // One bad byte far into the file decides for the whole file.
    QByteArray bytes;
    // Each line is 9 bytes, so 180000 bytes of valid UTF-8 come before the bad one, and a look at
    // the start alone would decide wrongly.
    for (int i = 0; i < 20000; ++i)
        bytes += "\"caf\xc3\xa9\"\r\n";
    bytes += "\"\xe9\"\r\n";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // A start other than 0 shows that the position is restored, not merely reset to the beginning.
    buffer.seek(10);
    QCOMPARE(CsvReader::detectEncoding(&buffer), CsvReader::Encoding::Windows1252);
    QCOMPARE(buffer.pos(), 10);
    // Takes off exactly the last line: quote, bad byte, quote, CR and LF. What remains is valid,
    // so that one byte decided the result.
    bytes.chop(5);
    QVERIFY(CsvReader::isUtf8(bytes));
}

void TestCsvCodec::unterminatedQuoteStaysBounded()
{
    // 64 MB of a name whose closing quote never comes, through a stream.
    const qint64 size = 64ll * 1024 * 1024;
    GeneratedDevice device("\"Laptop ", 'x', size);
    CsvReader reader(&device);
    // Measured once the reader exists, so that its fixed buffers are not counted as growth.
    const qsizetype held = reader.heldBytes();
    const qint64 before = residentBytes();
    AssetRecord r;
    QVERIFY(reader.next(r));
    const qint64 after = residentBytes();
    // The reader went through the whole stream within one next(), looking for a closing quote.
    QCOMPARE(device.produced(), size);
    // The title holds 100 characters: 7 from "Laptop " and 93 of the filler.
    QCOMPARE(r.title, QStringLiteral("Laptop ") + QString(93, QLatin1Char('x')));
    QVERIFY(r.notes.isEmpty());
    // The dropped part of the field must not have made the reader's buffers grow.
    QCOMPARE(reader.heldBytes(), held);
    QVERIFY2(held < 256 * 1024, QByteArray::number(held));
    // Where no resident size is available both figures are -1, and the check is skipped.
    if (before > 0 && after > 0)
        QVERIFY2(after - before < 8 * 1024 * 1024, QByteArray::number(after - before));
    QVERIFY(!reader.next(r));
    QCOMPARE(reader.error().code, platform::Error::NoRecord);

    // The same for a notes field and an unquoted field.
    GeneratedDevice notes(",,,,,,,,,,,,,,,,,,,,,,,,,,,,\"", '\n', 8 * 1024 * 1024);
    CsvReader notesReader(&notes);
    QVERIFY(notesReader.next(r));
    QCOMPARE(r.notes, QString(3000, QLatin1Char('\n')));
    // Here 30 commas lead to field 31, the last one, cut at 5000 characters without a quote in
    // sight.
    GeneratedDevice unquoted(",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,", 'y', 8 * 1024 * 1024);
    CsvReader unquotedReader(&unquoted);
    QVERIFY(unquotedReader.next(r));
    QCOMPARE(r.peripherals, QString(5000, QLatin1Char('y')));
}

void TestCsvCodec::moreCommasThanAnIntCounts()
{
    // A line of more than 2^31 fields: the ones after the 31st are dropped however many there
    // are, and the next line reads as usual.
    const QByteArray head = "\"Laptop\",\"73052\",12.50";
    // A field counter kept in 32 bits would wrap over this many commas and could come back to a
    // valid column, so that a later field would overwrite an earlier one.
    const qint64 commas = qint64(std::numeric_limits<int>::max()) + 100;
    // The size includes the head, so adding its length makes the filler exactly the wanted number
    // of commas.
    GeneratedDevice device(head, ',', head.size() + commas,
                           "\"after\",\"the commas\"\r\n\"Next\",,7\r\n");
    CsvReader reader(&device);
    AssetRecord r;
    QVERIFY(reader.next(r));
    AssetRecord expected;
    expected.title = QStringLiteral("Laptop");
    expected.buyDate = QStringLiteral("73052");
    expected.buyPrice = 1250;
    // The whole record is compared, so "after" or "the commas" landing in some column would show.
    QCOMPARE(r, expected);
    QVERIFY(reader.next(r));
    QCOMPARE(r.title, QStringLiteral("Next"));
    QCOMPARE(r.buyPrice, 700);
    QVERIFY(!reader.next(r));
    QCOMPARE(reader.error().code, platform::Error::NoRecord);
}

void TestCsvCodec::readErrorIsNotEnd()
{
    // One complete line, then a second that breaks off inside a quoted field when the device
    // fails.
    FailingDevice device(kBlankLine + "\"half");
    CsvReader reader(&device);
    AssetRecord r;
    QVERIFY(reader.next(r));
    // At a proper end of input a partial last line does count as a record. After a failed read it
    // must not, as its data may be cut short.
    QVERIFY(!reader.next(r));
    QCOMPARE(reader.error().code, platform::Error::SystemError);
    QCOMPARE(reader.error().systemText, QStringLiteral("Input/output error"));
    // The unfinished record is not counted.
    QCOMPARE(reader.records(), 1);
}

void TestCsvCodec::mangledExports()
{
    // Seeded mangling of a real export: every outcome is records that fit their columns and
    // the end of the input; never a crash, a hang or more records than lines could hold.
    QRandomGenerator rng(6);
    QByteArray base;
    for (int i = 0; i < 40; ++i)
        CsvWriter::appendLine(base, randomRecord(rng));
    static const char specials[] = {'"', ',', '\r', '\n', '\0', '\xff', '\xc3', '.', '-', '9'};
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = base;
        // Between 1 and 40 edits, each made on the result of the one before.
        const int edits = 1 + rng.bounded(40);
        // Cutting or removing can leave nothing, and then there is no position left to choose.
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const int at = rng.bounded(int(bytes.size()));
            switch (rng.bounded(6)) {
            case 0:
                // These bytes either steer the parser (quotes, separators, line ends, number
                // characters), are NUL, or break up UTF-8 sequences.
                bytes[at] = specials[rng.bounded(int(sizeof specials))];
                break;
            case 1:
                bytes.insert(at, specials[rng.bounded(int(sizeof specials))]);
                break;
            case 2:
                bytes.remove(at, rng.bounded(200));
                break;
            case 3:
                // Copies a piece of up to 2999 bytes to another place, which can start a quoted
                // field in the middle of another line.
                bytes.insert(at, bytes.mid(rng.bounded(int(bytes.size())), rng.bounded(3000)));
                break;
            case 4:
                bytes.truncate(at);
                break;
            default:
                bytes[at] = char(rng.bounded(256));
                break;
            }
        }
        // Chosen anew for each round, since a single edit can make the bytes invalid as UTF-8.
        const auto encoding =
            CsvReader::isUtf8(bytes) ? CsvReader::Encoding::Utf8 : CsvReader::Encoding::Windows1252;
        platform::ErrorState end;
        const QList<AssetRecord> records = readAll(bytes, encoding, &end);
        QCOMPARE(end.code, platform::Error::NoRecord);
        // Every record but the last needs a line feed to end it, so there can be at most one
        // record more than line feeds.
        QVERIFY(records.size() <= bytes.count('\n') + 1);
        for (const AssetRecord &r : records) {
            AssetRecord fitted = r;
            fitted.fit();
            QCOMPARE(fitted, r);
            // For columns that are not text the member pointer is null and must not be followed.
            for (const catalogue::Column &c : catalogue::columns())
                if (c.text)
                    QVERIFY(!(r.*c.text).contains(QChar(0)));
            // The bounds are the 15 digits that parseMoney() accepts, and mangled digits must not
            // get past them.
            QVERIFY(r.buyPrice >= -999'999'999'999'999 && r.buyPrice <= 999'999'999'999'999);
        }
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCsvCodec)
#include "tst_csvcodec.moc"
