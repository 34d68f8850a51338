// CUSTOMQUEUE: the value lists of the custom report options, from a catalogue file.
#include "catalogue/fieldlabels.h"
#include "exchange/catalogues.h"
#include "report/customfixtures.h"
#include "reports/customqueue.h"

#include <QTemporaryDir>
#include <QTest>

using catalogue::AssetRecord;
using catalogue::FieldLabels;
using namespace reports::custom;
using testsupport::asset;

// Checks how the value lists behind the report's range boxes are made, first in parts and then as
// a whole. queueColumn finds the column for a label, queueValue turns a record's field into text,
// and sortAndRemoveRepeats orders the texts and drops repeats. The last two tests run
// buildCustomQueue over real catalogue files, where the header, deleted records and blank values
// must not show up and no transaction may stay open.
class TestCustomQueue : public QObject {
    Q_OBJECT

private slots:
    void valuesAreFormattedByColumn_data();
    void valuesAreFormattedByColumn();
    void repeatsGoInCharacterCodeOrder_data();
    void repeatsGoInCharacterCodeOrder();
    void builtFromLiveRecordsAfterTheHeader();
    void noEqualLabelGivesAnEmptyList();
};

void TestCustomQueue::valuesAreFormattedByColumn_data()
{
    QTest::addColumn<QString>("customKey");
    QTest::addColumn<AssetRecord>("record");
    QTest::addColumn<QString>("value");

    AssetRecord r;
    r.location = QStringLiteral(" Room 4");
    // Money is held in cents: 123450 reads as 1234.50, with no currency sign or thousands
    // separator.
    r.value = 123450;
    r.buyPrice = -500;
    r.installDate = QStringLiteral("73052");
    r.buyDate = QStringLiteral("0");
    QTest::newRow("text as it is") << "Location" << r << " Room 4";
    QTest::newRow("money plain") << "Value" << r << "1234.50";
    QTest::newRow("negative money") << "Buy Price" << r << "-5.00";
    QTest::newRow("date as year/month/day") << "Install Date" << r << "2000/12/31";
    QTest::newRow("day 0 is blank") << "Buy Date" << r << "";
    // Each row took its own copy of the record, so this changes the row below and not those above.
    r.installDate.clear();
    QTest::newRow("blank date is blank") << "Install Date" << r << "";
}

void TestCustomQueue::valuesAreFormattedByColumn()
{
    QFETCH(QString, customKey);
    QFETCH(AssetRecord, record);
    const auto column = queueColumn(customKey, FieldLabels());
    // Stops here when no label matches, as the column is dereferenced next.
    QVERIFY(column);
    QTEST(queueValue(record, *column), "value");
}

void TestCustomQueue::repeatsGoInCharacterCodeOrder_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("list");

    QTest::newRow("case variants both stay")
        << QStringList{"printer", "Printer", "Scanner", "printer"}
        << QStringList{"Printer", "Scanner", "printer"};
    // The codes are 40 for the bracket, 49 for 1, 66 for B, 97 for a and 98 for b, so capitals
    // come before all small letters.
    QTest::newRow("character code order")
        << QStringList{"b", "B", "a", "1", "(x"} << QStringList{"(x", "1", "B", "a", "b"};
    // Repeats are dropped up to 80 characters. At 81 both copies stay, after the 80-character text
    // that is their beginning.
    const QString eighty(80, QLatin1Char('x'));
    const QString longer = eighty + QLatin1Char('y');
    QTest::newRow("80 characters once") << QStringList{eighty, eighty} << QStringList{eighty};
    QTest::newRow("longer repeats both stay")
        << QStringList{longer, eighty, longer} << QStringList{eighty, longer, longer};
}

void TestCustomQueue::repeatsGoInCharacterCodeOrder()
{
    QFETCH(QStringList, values);
    sortAndRemoveRepeats(values);
    QTEST(values, "list");
}

void TestCustomQueue::builtFromLiveRecordsAfterTheHeader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.zty"));
    // Its category would sort first if the header were read as an asset, so the lists below show
    // that it is skipped.
    AssetRecord header = asset({}, QStringLiteral("Header"));
    QVERIFY(testsupport::makeCatalogue(path,
                                       {header, asset("Laser", "Printer"), asset("Ink", "printer"),
                                        asset("Old", "Gone", 0, 1), asset("Flatbed", "Scanner"),
                                        asset("Dup", "Printer"), asset("Plain", "")}));
    platform::RecordFile file(path);
    QVERIFY(file.open());

    QCOMPARE(buildCustomQueue(file, u"Category", FieldLabels()),
             (QStringList{"Printer", "Scanner", "printer"}));
    QVERIFY(!file.inTransaction());
    // Plain has a blank category and so added nothing to the list above, yet its name appears
    // here.
    QCOMPARE(buildCustomQueue(file, u"Asset", FieldLabels()),
             (QStringList{"Dup", "Flatbed", "Ink", "Laser", "Plain"}));
}

void TestCustomQueue::noEqualLabelGivesAnEmptyList()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.zty"));
    QVERIFY(testsupport::makeCatalogue(path, {AssetRecord(), asset("Laser", "Printer")}));
    platform::RecordFile file(path);
    QVERIFY(file.open());
    // Kind equals none of the default labels, so there is no column to read.
    QVERIFY(buildCustomQueue(file, u"Kind", FieldLabels()).isEmpty());
    QVERIFY(!file.inTransaction());
}

// No widgets are used, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestCustomQueue)
#include "tst_customqueue.moc"
