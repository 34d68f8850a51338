// Find over a real catalogue file: storage order, the header, deleted records, sorting.
#include "catalogue/assetrecord.h"
#include "mainwindow/finder.h"
#include "platform/recordfile/recordfile.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using catalogue::AssetRecord;
using mainwindow::FindMatch;
using mainwindow::FindResults;

namespace {

// Builds a record whose sort texts come from buildKeys(). The call stands last because the keys
// follow from the title and supplier: "Dell new" with no supplier gives the name sort text "Dell
// new ()". Texts changed after this call no longer agree with the keys.
AssetRecord asset(const QString &title, const QString &supplier, quint8 deleted = 0)
{
    AssetRecord r;
    r.title = title;
    r.supplier = supplier;
    r.deleted = deleted;
    catalogue::buildKeys(r);
    return r;
}

} // namespace

class TestFinderFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void caseAndColumns_data();
    void caseAndColumns();
    void headerAndDeletedNeverFound();
    void sortedBySortText();
    void nameless();
    void closedFile();
    void agreesWithImage_data();
    void agreesWithImage();

private:
    /// Adds the record and returns its position.
    qint64 add(AssetRecord r)
    {
        // QVERIFY returns from its function without a value, so it cannot be used where a position
        // must be returned. A failed add ends the whole run instead.
        if (!m_file->add(r))
            qFatal("add failed: %s", qPrintable(m_file->error().text));
        return m_file->position();
    }
    QList<qint64> positions(const FindResults &results) const
    {
        QList<qint64> p;
        for (const FindMatch &m : results)
            p << m.position;
        return p;
    }

    // Members are destroyed in reverse order, so the file goes before the folder that holds it.
    // cleanup() keeps the same order by hand.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<platform::RecordFile> m_file;
};

// Each test and each data row starts from a new file in a new folder. The first record added is
// the header, so whatever a test adds begins at the second record.
void TestFinderFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = std::make_unique<platform::RecordFile>(m_dir->filePath(QStringLiteral("find.zty")));
    QVERIFY(m_file->create());
    QVERIFY(m_file->open());
    AssetRecord header;
    header.createdDate = header.changedDate = 82000;
    add(header);
}

void TestFinderFile::cleanup()
{
    m_file->close();
    m_file.reset();
    m_dir.reset();
}

// Each row searches the four records that caseAndColumns() adds. The expected sort texts are
// listed in result order, so a row with two hits checks the sorting as well.
void TestFinderFile::caseAndColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QStringList>("found"); // sort texts

    QTest::newRow("dell, case kept") << "dell" << false << QStringList{};
    QTest::newRow("Dell, case kept") << "Dell" << false << QStringList{"Dell Latitude (Acme)"};
    QTest::newRow("dell, ignoring case")
        << "dell" << true << QStringList{"Dell Latitude (Acme)", "Laptop bag (DELL direct)"};
    QTest::newRow("only in the notes") << "drawer" << false << QStringList{"Printer (Zeta)"};
    QTest::newRow("only in the peripherals")
        << "trackball" << false << QStringList{"Printer (Zeta)"};
    QTest::newRow("only in the picture path") << "zx81.gif" << false << QStringList{"Router ()"};
    QTest::newRow("only in the name sort text") << "Router ()" << false << QStringList{"Router ()"};
    QTest::newRow("only in the supplier sort text")
        << "Acme (Dell" << false << QStringList{"Dell Latitude (Acme)"};
    QTest::newRow("across two columns") << "Lat200" << false << QStringList{"Dell Latitude (Acme)"};
    QTest::newRow("nothing") << "Commodore" << true << QStringList{};
}

void TestFinderFile::caseAndColumns()
{
    QFETCH(QString, text);
    QFETCH(bool, ignoreCase);
    QFETCH(QStringList, found);

    // The title is replaced below, after the keys were built, so "Dell" then stands in the two
    // sort texts only. The rows that look for it prove that those columns are searched too.
    AssetRecord dell = asset(QStringLiteral("Dell Latitude"), QStringLiteral("Acme"));
    // The buy date follows the name: the name fills its 100 characters, so "Lat" + "200"
    // meet only across the boundary.
    dell.title = QString(97, u'x') + QStringLiteral("Lat");
    dell.buyDate = QStringLiteral("200");
    dell.titleSortText = QStringLiteral("Dell Latitude (Acme)");
    dell.supplierSortText = QStringLiteral("Acme (Dell Latitude)");
    add(dell);
    add(asset(QStringLiteral("Laptop bag"), QStringLiteral("DELL direct")));
    AssetRecord printer = asset(QStringLiteral("Printer"), QStringLiteral("Zeta"));
    printer.notes = QStringLiteral("toner in the drawer");
    printer.peripherals = QStringLiteral("trackball");
    add(printer);
    AssetRecord router = asset(QStringLiteral("Router"), QString());
    router.graphicFile = QStringLiteral("/pics/zx81.gif");
    add(router);

    QStringList keys;
    for (const FindMatch &m : mainwindow::findMatches(*m_file, text, ignoreCase))
        keys << m.sortKey;
    QCOMPARE(keys, found);
}

// Puts the searched text into the header, into records marked deleted and into one live record,
// and expects the live one alone.
void TestFinderFile::headerAndDeletedNeverFound()
{
    // A header that holds the text (it never should) is still passed over as the first record.
    AssetRecord header;
    // The last add was the header from init(), so position() still points at it. fetch() makes it
    // the current record, and put() then writes the changed title back in its place.
    QVERIFY(m_file->fetch(m_file->position(), header));
    header.title = QStringLiteral("Dell");
    QVERIFY(m_file->put(header));

    add(asset(QStringLiteral("Dell old"), QString(), 1));
    const qint64 live = add(asset(QStringLiteral("Dell new"), QString()));
    add(asset(QStringLiteral("Dell pending"), QString(), 1));
    // A deleted mark of 2 is neither the live 0 nor the usual 1. The record must still be left
    // out, so it is 0 that makes a record findable, not the absence of 1.
    AssetRecord odd = asset(QStringLiteral("Dell odd"), QString(), 2);
    add(odd);

    const FindResults results = mainwindow::findMatches(*m_file, QStringLiteral("Dell"), false);
    QCOMPARE(positions(results), QList<qint64>{live});
    QCOMPARE(results.at(0).sortKey, QStringLiteral("Dell new ()"));
    QCOMPARE(results.at(0).keyType, 1);
}

// The order is by character code, not by alphabet: capitals come before small letters. So "Printer
// (Acme)" precedes "Printer (acme)", and "printer (Acme)" comes after "Router (Acme)". Searching
// for "cme" matches both spellings of the supplier and passes over the Monitor from Zeta.
void TestFinderFile::sortedBySortText()
{
    const qint64 router = add(asset(QStringLiteral("Router"), QStringLiteral("Acme")));
    const qint64 printerLower = add(asset(QStringLiteral("Printer"), QStringLiteral("acme")));
    const qint64 keyboard = add(asset(QStringLiteral("Keyboard"), QStringLiteral("Acme")));
    const qint64 printerUpper = add(asset(QStringLiteral("Printer"), QStringLiteral("Acme")));
    const qint64 printerSmall = add(asset(QStringLiteral("printer"), QStringLiteral("Acme")));
    // Two equal sort texts keep file order.
    const qint64 twinA = add(asset(QStringLiteral("Keyboard"), QStringLiteral("Acme")));
    add(asset(QStringLiteral("Monitor"), QStringLiteral("Zeta")));

    const FindResults results = mainwindow::findMatches(*m_file, QStringLiteral("cme"), false);
    QCOMPARE(positions(results),
             (QList<qint64>{keyboard, twinA, printerUpper, printerLower, router, printerSmall}));
    QCOMPARE(results.at(2).sortKey, QStringLiteral("Printer (Acme)"));
    for (const FindMatch &m : results)
        QCOMPARE(m.keyType, 1);
}

void TestFinderFile::nameless()
{
    // A record whose name sort text is blank sorts by its supplier sort text, key type 2.
    AssetRecord r;
    // Filled in by hand because asset() would build a name sort text, and that must stay blank
    // here.
    r.supplier = QStringLiteral("Zeta");
    r.supplierSortText = QStringLiteral("Zeta ()");
    const qint64 nameless = add(r);
    const qint64 named = add(asset(QStringLiteral("Zeta box"), QString()));

    const FindResults results = mainwindow::findMatches(*m_file, QStringLiteral("Zeta"), false);
    // The two sort keys first differ after "Zeta ", where "(" has a lower code than "b". The
    // nameless record therefore comes first, which shows that keys of both types are sorted
    // together in one list.
    QCOMPARE(positions(results), (QList<qint64>{nameless, named}));
    QCOMPARE(results.at(0).sortKey, QStringLiteral("Zeta ()"));
    QCOMPARE(results.at(0).keyType, 2);
    QCOMPARE(results.at(1).sortKey, QStringLiteral("Zeta box ()"));
    QCOMPARE(results.at(1).keyType, 1);
}

void TestFinderFile::closedFile()
{
    add(asset(QStringLiteral("Dell"), QString()));
    QVERIFY(m_file->close());
    // A walk that cannot start finds nothing, and does not crash.
    QVERIFY(mainwindow::findMatches(*m_file, QStringLiteral("Dell"), false).isEmpty());
    // The same search on the reopened file finds the record, so the empty result above came from
    // the closed file and not from a missing record.
    QVERIFY(m_file->open());
    QCOMPARE(mainwindow::findMatches(*m_file, QStringLiteral("Dell"), false).size(), 1);
}

void TestFinderFile::agreesWithImage_data()
{
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QString>("alphabet");
    // The blank stands in the alphabet twice, so texts often hold gaps and end in blanks.
    // QString::toUpper() turns the sharp s into two letters, so upper-casing can also change a
    // text's length.
    const QString letters = QStringLiteral("aAbBzZ  éÉßq");
    // Either side of the ASCII letters, and characters whose upper case the eight-at-a-time
    // path must leave to the general tables (those from 0x8000 up compare as negative there).
    const QString edges = QStringLiteral("`az{@AZ[ ÿａ耀ǆ");
    QTest::newRow("case kept") << false << letters;
    QTest::newRow("ignoring case") << true << letters;
    QTest::newRow("ignoring case, range edges") << true << edges;
}

// Mixed-case texts, some beyond ASCII, long and short: the walk's in-place upper-casing and
// column-wise search must find exactly the records whose upper-cased image holds the text.
void TestFinderFile::agreesWithImage()
{
    QFETCH(bool, ignoreCase);
    QFETCH(QString, alphabet);
    // The fixed seed gives the same records and probes in every run, so a failure can be repeated.
    QRandomGenerator rng(7);
    auto randomText = [&](int length) {
        QString s;
        for (int i = 0; i < length; ++i)
            s += alphabet.at(rng.bounded(alphabet.size()));
        return s;
    };
    QList<AssetRecord> stored;
    QList<qint64> where;
    QVERIFY(m_file->begin());
    for (int i = 0; i < 200; ++i) {
        AssetRecord r;
        for (const catalogue::Column &c : catalogue::columns())
            if (c.text && rng.bounded(3) == 0)
                r.*c.text = randomText(int(rng.bounded(std::min(c.width, 40))));
        r.deleted = rng.bounded(8) == 0 ? 1 : 0;
        where << add(r); // add() leaves r as stored
        stored << r;
    }
    QVERIFY(m_file->commit());
    for (int probe = 0; probe < 40; ++probe) {
        // A piece of some record's text, perhaps running on into the padding behind it.
        QString text;
        // Draws again until the piece holds something other than blanks. A column without text, or
        // one left empty in the drawn record, goes back to the condition with the text still
        // empty.
        while (catalogue::isBlank(text)) {
            const AssetRecord &from = stored.at(rng.bounded(stored.size()));
            const auto &column =
                catalogue::columns()[rng.bounded(int(catalogue::columns().size()))];
            if (!column.text || (from.*column.text).isEmpty())
                continue;
            const QString padded = (from.*column.text).leftJustified(column.width);
            // The start lies inside the text, but the length may pass its end: for a text of 3
            // characters, start 2 and length 4 give the last character and three blanks.
            const int at = int(rng.bounded((from.*column.text).size()));
            text = padded.mid(at, 1 + int(rng.bounded(5)));
        }
        // Every second probe is put in small letters, so that its case often differs from the
        // stored text.
        if (ignoreCase && probe % 2 == 0)
            text = text.toLower();
        // The expectation is worked out the slow way: trailing blanks are dropped, the case is
        // raised if asked, and the needle is looked for in the image of each live record.
        const QString needle =
            ignoreCase ? catalogue::rtrim(text).toUpper() : catalogue::rtrim(text);
        QSet<qint64> expected;
        for (int i = 0; i < stored.size(); ++i)
            if (stored.at(i).deleted == 0 && !catalogue::isBlank(needle) &&
                mainwindow::recordImage(stored.at(i), ignoreCase).contains(needle))
                expected << where.at(i);
        const FindResults results = mainwindow::findMatches(*m_file, text, ignoreCase);
        const QList<qint64> got = positions(results);
        QCOMPARE(QSet<qint64>(got.begin(), got.end()), expected);
        // The set comparison would hide a record reported twice, so the plain counts are compared
        // as well.
        QCOMPARE(got.size(), expected.size());
    }
}

QTEST_GUILESS_MAIN(TestFinderFile)
#include "tst_finder_file.moc"
