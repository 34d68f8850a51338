/*
 * Checks the 18 field labels: their defaults, how they are read from and saved to the settings
 * file, the prompts made from them and the sorted lists. Each test gets its own temporary folder
 * from init(), which also points IniFile at it, so settings never carry over from one test to the
 * next. Tests that need stored labels write the file first and then call load(). Prompts and lists
 * are derived data and have to be rebuilt after a label changes.
 */
#include "catalogue/fieldlabels.h"
#include "platform/settings/inifile.h"
#include "support/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using catalogue::FieldLabels;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Label numbers start at 1 and this array at 0, so label k is found at k - 1.
const char *const kDefaults[] = {"Asset",    "Category", "Supplier",  "Location",  "Serial #",
                                 "Contact",  "Support",  "Value",     "Email",     "Install Date",
                                 "Phone",    "Warranty", "Condition", "Buy Price", "User",
                                 "Buy Date", "Custom1",  "Custom2"};

} // namespace

class TestFieldLabels : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaults();
    void loadRules_data();
    void loadRules();
    void loadWritesNothing();
    void saveAndReload();
    void clearedLabel();
    void prompts();
    void queues();

private:
    QString iniPath() const { return m_dir->filePath(QStringLiteral("zentory.ini")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before every test function and every data row. Assigning the new folder object deletes the
// previous folder with its files.
void TestFieldLabels::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    platform::IniFile::setConfigFolder(m_dir->path());
}

void TestFieldLabels::cleanup()
{
    // Stops IniFile from using this test's folder, which is deleted when m_dir is next replaced or
    // destroyed.
    platform::IniFile::setConfigFolder(QString());
}

void TestFieldLabels::defaults()
{
    FieldLabels labels;
    labels.load(); // no settings file at all
    for (int k = 1; k <= FieldLabels::Count; ++k) {
        QCOMPARE(FieldLabels::defaultLabel(k), QString::fromLatin1(kDefaults[k - 1]));
        QCOMPARE(labels.label(k), QString::fromLatin1(kDefaults[k - 1]));
        // Label 10 is the wide one: its default "Install Date" has 12 characters and would not fit
        // in nine.
        QCOMPARE(FieldLabels::width(k), k == 10 ? 15 : 9);
    }
    // 0 and 19 lie just outside the valid numbers 1 to 18 and give empty text.
    QCOMPARE(labels.label(0), QString());
    QCOMPARE(labels.label(19), QString());
    // Labels made new start from the defaults too, their prompts made.
    const FieldLabels fresh;
    QCOMPARE(fresh.label(10), QStringLiteral("Install Date"));
    QCOMPARE(fresh.prompt(10), QStringLiteral("Install Date:"));
}

void TestFieldLabels::loadRules_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("label");
    QTest::newRow("one entry") << QByteArray("[field3]\nf3=Vendor\n") << 3 << "Vendor";
    QTest::newRow("others default") << QByteArray("[field3]\nf3=Vendor\n") << 4 << "Location";
    // "Serialnumber" has 12 characters and keeps nine. In the next row "Installation Date" has 17
    // and keeps 15, ending in "Da".
    QTest::newRow("cut to nine") << QByteArray("[field5]\nf5=Serialnumber\n") << 5 << "Serialnum";
    QTest::newRow("label 10 keeps 15")
        << QByteArray("[field10]\nf10=Installation Date\n") << 10 << "Installation Da";
    QTest::newRow("only spaces") << QByteArray("[field2]\nf2=\"     \"\n") << 2 << "Category";
    QTest::newRow("empty value") << QByteArray("[field2]\nf2=\n") << 2 << "Category";
    QTest::newRow("names without case") << QByteArray("[FIELD18]\nF18=Owner\n") << 18 << "Owner";
    // The first nine characters are two blanks, "Box" and four blanks. The cut removes "extra",
    // then the blanks at the end go while those in front stay, leaving "  Box".
    QTest::newRow("blank after cut keeps text")
        << QByteArray("[field1]\nf1=\"  Box     extra\"\n") << 1 << "  Box";
    // An entry counts only under the section with its own number; f3 inside field4 is ignored and
    // label 3 keeps its default.
    QTest::newRow("wrong section") << QByteArray("[field4]\nf3=Vendor\n") << 3 << "Supplier";
}

void TestFieldLabels::loadRules()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, k);
    QFETCH(QString, label);
    QVERIFY(writeFile(iniPath(), ini));
    FieldLabels labels;
    labels.load();
    QCOMPARE(labels.label(k), label);
}

void TestFieldLabels::loadWritesNothing()
{
    FieldLabels labels;
    labels.load();
    // Loading without a settings file must not create one.
    QVERIFY(QDir(m_dir->path()).isEmpty());

    const QByteArray content = "[field3]\nf3=Vendor\n";
    QVERIFY(writeFile(iniPath(), content));
    // Both the bytes and the time stamp are compared, because writing back the same content would
    // change only the stamp.
    const QDateTime stamp = QFileInfo(iniPath()).lastModified();
    labels.load();
    const QString first = labels.label(3);
    labels.load();
    QCOMPARE(labels.label(3), first);
    QCOMPARE(readFile(iniPath()), content);
    QCOMPARE(QFileInfo(iniPath()).lastModified(), stamp);
}

void TestFieldLabels::saveAndReload()
{
    QVERIFY(writeFile(iniPath(), "[CurrentFile]\nDorvaneFile=Example.zty\n[field2]\nf2=Old\n"));
    FieldLabels labels;
    labels.load();
    labels.setLabel(2, QStringLiteral("Kind     "));
    // The first nine characters are "Helpdesk" and a blank, and the blank is not saved, so the
    // file holds eight.
    labels.setLabel(7, QStringLiteral("Helpdesk number")); // cut to 9
    labels.save();

    // One file, whatever the spelling it was written under.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"zentory.ini"});
    const platform::IniFile ini;
    // Saving labels must leave the entries of other sections alone.
    QCOMPARE(ini.read("CurrentFile", "DorvaneFile"), QStringLiteral("Example.zty"));
    QCOMPARE(ini.read("field1", "f1"), QStringLiteral("Asset")); // five characters, no padding
    QCOMPARE(ini.read("field2", "f2"), QStringLiteral("Kind"));
    QCOMPARE(ini.read("field7", "f7"), QStringLiteral("Helpdesk"));
    QCOMPARE(ini.read("field10", "f10"), QStringLiteral("Install Date"));
    QVERIFY(!readFile(iniPath()).contains("Asset "));

    FieldLabels again;
    // A second object shows that the labels come from the file and not from memory.
    again.load();
    for (int k = 1; k <= FieldLabels::Count; ++k)
        QCOMPARE(again.trimmed(k), labels.trimmed(k));
}

void TestFieldLabels::clearedLabel()
{
    // Saving into a folder with no file yet creates it under the writer's spelling.
    FieldLabels labels;
    labels.load();
    // A cleared label stays empty in this object and is saved as an empty entry. Loading treats an
    // empty entry as not set, so the next object shows the default "Contact" again.
    labels.setLabel(6, QStringLiteral("   "));
    labels.fieldComma();
    QCOMPARE(labels.prompt(6), QStringLiteral(":"));
    labels.save();
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Zentory.INI"});
    QVERIFY(readFile(m_dir->filePath("Zentory.INI")).contains("\nf6=\n"));
    QCOMPARE(labels.label(6), QString());

    FieldLabels next;
    next.load();
    QCOMPARE(next.label(6), QStringLiteral("Contact"));
}

void TestFieldLabels::prompts()
{
    QVERIFY(writeFile(iniPath(), "[field3]\nf3=Vendor\n[field4]\nf4=\"  Room\"\n"));
    FieldLabels labels;
    labels.load();
    labels.fieldComma();
    QCOMPARE(labels.prompt(3), QStringLiteral("Vendor:"));
    QCOMPARE(labels.prompt(4), QStringLiteral("  Room:")); // leading blanks stay
    QCOMPARE(labels.prompt(10), QStringLiteral("Install Date:"));
    labels.setLabel(10, QStringLiteral("Fifteen chars!!"));
    labels.fieldComma();
    // The colon is added to the full 15 characters, so a prompt can be one longer than its label.
    QCOMPARE(labels.prompt(10), QStringLiteral("Fifteen chars!!:"));
    // Prompts follow the labels only when derived again.
    labels.setLabel(3, QStringLiteral("Maker"));
    QCOMPARE(labels.prompt(3), QStringLiteral("Vendor:"));
    // A label that could turn text around keeps its colon after it, outside its isolate; the
    // label itself is kept as typed.
    const QString rlo(QChar(0x202E));
    // U+202E makes the text after it run right to left. The prompt wraps the label in U+2068 and
    // U+2069, which limits that effect to the label, and puts the colon after the closing mark.
    labels.setLabel(5, rlo + QStringLiteral("Serial"));
    labels.fieldComma();
    QCOMPARE(labels.prompt(5),
             QChar(0x2068) + rlo + QStringLiteral("Serial") + QChar(0x2069) + QLatin1Char(':'));
    QCOMPARE(labels.label(5), rlo + QStringLiteral("Serial"));
}

void TestFieldLabels::queues()
{
    FieldLabels labels;
    labels.load();
    // The order goes by character code and not by alphabet, so "asset" comes last, even after
    // "Warranty".
    labels.setLabel(1, QStringLiteral("asset"));  // lower case sorts after every capital
    labels.setLabel(17, QStringLiteral("Value")); // equal to label 8
    labels.buildFieldQueue();
    labels.buildTempFieldQueue();

    const QStringList all = {"Buy Date", "Buy Price", "Category",     "Condition", "Contact",
                             "Custom2",  "Email",     "Install Date", "Location",  "Phone",
                             "Serial #", "Supplier",  "Support",      "User",      "Value",
                             "Value",    "Warranty",  "asset"};
    QCOMPARE(labels.fieldQueue(), all);

    QStringList temp = all;
    // The shorter list leaves out labels 8 and 14. Two labels now read "Value", and only one of
    // them goes, so 16 of the 18 remain.
    temp.removeOne("Buy Price"); // label 14
    temp.removeOne("Value");     // label 8; label 17 stays
    QCOMPARE(labels.tempFieldQueue(), temp);
    QCOMPARE(labels.tempFieldQueue().size(), 16);

    // Rebuilding empties the lists first.
    labels.buildFieldQueue();
    // If the second build added to the old list, it would hold 36 entries.
    QCOMPARE(labels.fieldQueue().size(), 18);
}

QTEST_APPLESS_MAIN(TestFieldLabels)
#include "tst_fieldlabels.moc"
