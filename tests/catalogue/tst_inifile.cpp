/*
 * Checks how IniFile finds, reads and writes a settings file by putting exact bytes on disk,
 * calling it, and comparing both the values it returns and the bytes it leaves. The config folder
 * is static state shared by IniFile objects, so init() points it at a fresh temporary folder
 * before each test and cleanup() clears it afterwards. A test with a _data() partner runs once per
 * row of that table, fetching its columns by name. Most write tests end by reading the value back,
 * because a written value has to survive the reader's trimming, decoding and name matching.
 */
#include "platform/settings/inifile.h"
#include "support/files.h"
#include "support/filesizelimit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using platform::IniFile;
using testsupport::readFile;
using testsupport::writeFile;

// QTest finds the tests by their being private slots and runs them in order of declaration. It
// calls init() and cleanup() around each test row and the _data() slots before their partners, so
// a new test placed outside the private slots section would not run.
class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reads_data();
    void reads();
    void readsSeveralAtOnce();
    void missingFile();
    void writeKeepsTheRest_data();
    void writeKeepsTheRest();
    void oldEncoding_data();
    void oldEncoding();
    void encodingPerLine_data();
    void encodingPerLine();
    void nameMatchesWithoutCase();
    void spellingsShareOneFile_data();
    void spellingsShareOneFile();
    void sameValueLeavesTheFile();
    void valuesKeepTheirBlanks();
    void refusesWhatWouldNotReadBack_data();
    void refusesWhatWouldNotReadBack();
    void createsFolder();
    void unwritableFolder();
    void fullDiskKeepsTheFile();
    void defaultFolder();

private:
    // Owns the folder of the current test. Assigning a new one in init() destroys the previous
    // object, which removes its folder with everything the last test left there.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here makes QTest skip the test body, so no test goes on with a folder that could
    // not be created.
    QVERIFY(m_dir->isValid());
    IniFile::setConfigFolder(m_dir->path());
}

void TestIniFile::cleanup()
{
    // The setting outlives the test object's use of it, so it is cleared here rather than left
    // naming a temporary folder that is about to go.
    IniFile::setConfigFolder(QString());
}

// Each row asks for one entry of the fixture in reads(). The value "<def>" is the fallback passed
// to read(), so a row expecting it says the entry must not be found.
void TestIniFile::reads_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("value");
    QTest::newRow("exact") << "field3"
                           << "f3"
                           << "Vendor";
    QTest::newRow("section case") << "FIELD3"
                                  << "f3"
                                  << "Vendor";
    QTest::newRow("entry case") << "field3"
                                << "F3"
                                << "Vendor";
    QTest::newRow("mixed case") << "currentfile"
                                << "DORVANEFILE"
                                << "C:\\data\\my assets.zty";
    // The file has blanks outside and inside the brackets and on both sides of the equals sign;
    // all of them are dropped, leaving "field4", "f4" and "Room".
    QTest::newRow("blanks around name") << "field4"
                                        << "f4"
                                        << "Room";
    // An entry that is present but empty gives an empty string, not the fallback. Callers can tell
    // "set to nothing" from "not set" by passing a fallback of their own.
    QTest::newRow("empty value") << "field5"
                                 << "f5"
                                 << "";
    // The line is split at its first equals sign only: "f6=a=b" gives the name "f6" and the value
    // "a=b".
    QTest::newRow("equals in value") << "field6"
                                     << "f6"
                                     << "a=b";
    // The first match wins both within one section and across a repeated section header, so
    // neither "second" nor "third" is ever returned.
    QTest::newRow("first of duplicates") << "field7"
                                         << "f7"
                                         << "first";
    QTest::newRow("missing entry") << "field3"
                                   << "f4"
                                   << "<def>";
    QTest::newRow("missing section") << "field9"
                                     << "f9"
                                     << "<def>";
    // An empty section name does not reach the lines above the first header: "stray=1" stays
    // unreadable.
    QTest::newRow("entry before any section") << ""
                                              << "stray"
                                              << "<def>";
    QTest::newRow("commented out") << "field8"
                                   << "f8"
                                   << "<def>";
}

void TestIniFile::reads()
{
    QFETCH(QString, section);
    QFETCH(QString, entry);
    QFETCH(QString, value);
    // One fixture serves all rows, so a row also shows that the oddities of the other sections do
    // not disturb its own lookup.
    QVERIFY(writeFile(m_dir->filePath("zentory.ini"),
                      "stray=1\r\n"
                      "[field3]\r\nf3=Vendor\r\n"
                      "[CurrentFile]\r\nDorvaneFile=C:\\data\\my assets.zty\r\n"
                      "  [ field4 ]  \r\n  f4  =  Room  \r\n"
                      "[field5]\r\nf5=\r\n"
                      "[field6]\r\nf6=a=b\r\n"
                      "[field7]\r\nf7=first\r\nf7=second\r\n[field7]\r\nf7=third\r\n"
                      "[field8]\r\n;f8=hidden\r\n"));
    QCOMPARE(IniFile().read(section, entry, QStringLiteral("<def>")), value);
}

// The list form of read() must give the same answers as single reads, in the order asked and with
// one value per request, whatever the order of the sections in the file.
void TestIniFile::readsSeveralAtOnce()
{
    QVERIFY(writeFile(m_dir->filePath("zentory.ini"), "[field1]\nf1=Asset\n[FIELD2]\nF2 = Kind \n"
                                                      "[field3]\nf3=first\n[field3]\nf3=second\n"));
    // The last two requests miss in different ways: "field4" has no section at all, while "f9" is
    // absent from a section that exists. Both take the fallback and keep their place in the
    // result.
    const QList<std::pair<QString, QString>> entries = {
        {"field1", "f1"}, {"field2", "f2"}, {"field3", "f3"}, {"field4", "f4"}, {"field1", "f9"}};
    const IniFile ini;
    const QStringList values = ini.read(entries, QStringLiteral("<def>"));
    QCOMPARE(values, QStringList({"Asset", "Kind", "first", "<def>", "<def>"}));
    for (qsizetype i = 0; i < entries.size(); ++i)
        QCOMPARE(ini.read(entries[i].first, entries[i].second, QStringLiteral("<def>")), values[i]);
    // With no file to read, the result still has five entries, so a caller can index it by request
    // without checking its length.
    QCOMPARE(IniFile(QStringLiteral("none.ini")).read(entries), QStringList(5, QString()));
}

void TestIniFile::missingFile()
{
    const IniFile ini;
    QCOMPARE(ini.read("field1", "f1", "x"), QStringLiteral("x"));
    QCOMPARE(ini.read("field1", "f1"), QString());
    // Reading must not create the file or anything else in the folder as a side effect.
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

// Each row gives the whole file before and after one write, so a changed byte anywhere outside the
// written entry fails the test.
void TestIniFile::writeKeepsTheRest_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    const QByteArray file = "; labels\n[Field1]\nF1=Asset\n\n[other]\nkeep = me\n";
    // The write asks for "field1" and "f1" but the file says "Field1" and "F1". The existing
    // spelling stays and only the value is replaced.
    QTest::newRow("replace, spelling kept")
        << file << "field1"
        << "f1"
        << "Thing" << QByteArray("; labels\n[Field1]\nF1=Thing\n\n[other]\nkeep = me\n");
    // The new entry goes after the last entry of the section and before the blank line that
    // separates it from "[other]", so the gap between sections stays where it was.
    QTest::newRow("add to section")
        << file << "FIELD1"
        << "f2"
        << "Kind" << QByteArray("; labels\n[Field1]\nF1=Asset\nf2=Kind\n\n[other]\nkeep = me\n");
    // A blank line is put before a section added to a file that already has content; the "new
    // file" row shows that none is put at the top of an empty one.
    QTest::newRow("new section at the end")
        << file << "CurrentFile"
        << "DorvaneFile"
        << "Newfile.zty"
        << QByteArray("; labels\n[Field1]\nF1=Asset\n\n[other]\nkeep = me\n\n[CurrentFile]\n"
                      "DorvaneFile=Newfile.zty\n");
    QTest::newRow("line ends kept") << QByteArray("[a]\r\nx=1\r\n[b]\r\ny=2\r\n") << "b"
                                    << "y"
                                    << "3" << QByteArray("[a]\r\nx=1\r\n[b]\r\ny=3\r\n");
    // The last line had no line end, and replacing its value does not add one.
    QTest::newRow("no final line end") << QByteArray("[a]\nx=1") << "a"
                                       << "x"
                                       << "2" << QByteArray("[a]\nx=2");
    QTest::newRow("empty value") << QByteArray("[a]\nx=1\n") << "a"
                                 << "x"
                                 << "" << QByteArray("[a]\nx=\n");
    QTest::newRow("new file") << QByteArray() << "field1"
                              << "f1"
                              << "Asset" << QByteArray("[field1]\nf1=Asset\n");
}

void TestIniFile::writeKeepsTheRest()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, entry);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    const QString path = m_dir->filePath("zentory.ini");
    // The "new file" row has nothing to lay out, so no file exists at all and write() has to
    // create it.
    if (!before.isEmpty())
        QVERIFY(writeFile(path, before));
    IniFile ini;
    QVERIFY(ini.write(section, entry, value));
    QCOMPARE(readFile(path), after);
    QCOMPARE(ini.read(section, entry, "<def>"), value);
}

// The fixture bytes 0x93, 0xE9, 0x94 and 0x80 do not form valid UTF-8, so the line must be decoded
// as Windows-1252. The expected files start with the old bytes unchanged: a write must not convert
// lines it was not asked to change.
void TestIniFile::oldEncoding_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    // "Café" in typographic quotes, then the euro sign: Windows-1252, not UTF-8.
    const QByteArray old = "[a]\nname=\x93"
                           "Caf\xe9\x94 \x80\n";
    // The fixture already ends in a line end, so the extra one here is the blank line before the
    // new section.
    QTest::newRow("kept") << old << "1" << old + "\n[b]\nx=1\n";
    // A new line follows the encoding the file already uses: the en dash becomes 0x96, U+00FF
    // becomes 0xFF and U+0178 becomes 0x9F, one byte each.
    QTest::newRow("written in it")
        << old << "\u2013\u00ff\u0178" << old + "\n[b]\nx=\x96\xff\x9f\n";
    // U+0100 has no place in Windows-1252, so its line alone goes out as UTF-8. The file then
    // holds two encodings, which works only because lines are decoded one at a time.
    QTest::newRow("beyond it: UTF-8, the old line kept")
        << old << "\u0100" << old + "\n[b]\nx=\u0100\n";
}

void TestIniFile::oldEncoding()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    const QString path = m_dir->filePath("zentory.ini");
    QVERIFY(writeFile(path, before));
    IniFile ini;
    QCOMPARE(ini.read("a", "name"), QStringLiteral("\u201c"
                                                   "Caf\u00e9\u201d \u20ac"));
    QVERIFY(ini.write("b", "x", value));
    QCOMPARE(readFile(path), after);
    QCOMPARE(ini.read("b", "x"), value);
    // Read a second time because the write may have added a UTF-8 line, and that must not change
    // how the old line is decoded.
    QCOMPARE(ini.read("a", "name"), QStringLiteral("\u201c"
                                                   "Caf\u00e9\u201d \u20ac"));
}

// Here other lines already hold valid UTF-8, so changed lines are written as UTF-8 even though one
// stray byte makes the file as a whole invalid. The string literals are split where a letter such
// as "f" would otherwise be taken as part of the hex escape before it.
void TestIniFile::encodingPerLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    // UTF-8 labels and one line with a stray Windows-1252 byte (0xE9, "é").
    const QByteArray mixed = "[field1]\r\nf1=Ger\xc3\xa4t\r\n[field2]\r\nf2=Caf\xe9\r\n"
                             "[field3]\r\nf3=\xe2\x82\xac-Wert\r\n";
    QTest::newRow("another line changed")
        << mixed << "f3"
        << "Pr\u00fcfer"
        << QByteArray("[field1]\r\nf1=Ger\xc3\xa4t\r\n[field2]\r\nf2=Caf\xe9\r\n"
                      "[field3]\r\nf3=Pr\xc3\xbc"
                      "fer\r\n");
    // Writing the same visible text still changes the bytes: the single byte 0xE9 becomes 0xC3
    // 0xA9, and this one line is no longer the odd one out.
    QTest::newRow("the stray line changed")
        << mixed << "f2"
        << "Caf\u00e9"
        << QByteArray("[field1]\r\nf1=Ger\xc3\xa4t\r\n[field2]\r\nf2=Caf\xc3\xa9\r\n"
                      "[field3]\r\nf3=\xe2\x82\xac-Wert\r\n");
    // The changed line keeps its own CR LF while its neighbours keep LF, and the last line stays
    // without an end. The mark at the start must not hide "[field1]" from the name match either.
    QTest::newRow("mixed line ends and a BOM kept")
        << QByteArray("\xef\xbb\xbf[field1]\nf1=Ger\xc3\xa4t\r\n[field2]\nf2=Caf\xe9") << "f1"
        << "Ding" << QByteArray("\xef\xbb\xbf[field1]\nf1=Ding\r\n[field2]\nf2=Caf\xe9");
}

void TestIniFile::encodingPerLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, entry);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    const QString path = m_dir->filePath("zentory.ini");
    QVERIFY(writeFile(path, before));
    IniFile ini;
    QCOMPARE(ini.read("field1", "f1"), QStringLiteral("Ger\u00e4t"));
    QCOMPARE(ini.read("field2", "f2"), QStringLiteral("Caf\u00e9"));
    // Builds the section from the entry's number, so "f3" gives "field3"; rows must keep to that
    // pairing.
    const QString section = QStringLiteral("field") + entry.mid(1);
    QVERIFY(ini.write(section, entry, value));
    QCOMPARE(readFile(path), after);
    QCOMPARE(ini.read(section, entry), value);
}

void TestIniFile::nameMatchesWithoutCase()
{
    // The labels are written under one spelling and read under another: one file.
    QVERIFY(writeFile(m_dir->filePath("Zentory.INI"), "[field1]\nf1=Thing\n"));
    QCOMPARE(IniFile("zentory.ini").read("field1", "f1"), QStringLiteral("Thing"));
    QVERIFY(IniFile("zentory.ini").write("field2", "f2", "Kind"));
    // The write must go into the file found under the other spelling. A second file named
    // "zentory.ini" would appear in this list.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Zentory.INI"});
    QCOMPARE(IniFile("ZENTORY.ini").read("FIELD2", "F2"), QStringLiteral("Kind"));
    // path() gives the name as it is on disk, not as it was passed to the constructor.
    QCOMPARE(IniFile("ZENTORY.ini").path(), m_dir->filePath("Zentory.INI"));

    // A path is used as given, its file name matched the same way.
    QTemporaryDir other;
    QVERIFY(writeFile(other.filePath("Settings.Ini"), "[s]\ne=v\n"));
    QCOMPARE(IniFile(other.filePath("settings.ini")).read("S", "E"), QStringLiteral("v"));
}

// The choice among several spellings depends on the files present and not on the name asked for.
// The all lower case name wins if present; otherwise the first in character code order does.
void TestIniFile::spellingsShareOneFile_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("both spellings") << QStringList{"Zentory.INI", "zentory.ini"} << "zentory.ini";
    QTest::newRow("lower case last by code")
        << QStringList{"ZENTORY.INI", "Zentory.ini", "zentory.ini"} << "zentory.ini";
    // Capitals have lower codes than small letters, so "Z" sorts before "z", and then "ZE" before
    // "Ze". That leaves "ZENTORY.ini" first, although it is created last.
    QTest::newRow("no lower case: first by code")
        << QStringList{"zENTORY.ini", "Zentory.INI", "ZENTORY.ini"} << "ZENTORY.ini";
}

void TestIniFile::spellingsShareOneFile()
{
    // The labels are written as "Zentory.INI" and read as "zentory.ini": with several
    // spellings present both must still find the same file.
    QFETCH(QStringList, present);
    QFETCH(QString, chosen);
    // Each file stores its own name as the value, so a read tells which file was opened.
    for (const QString &name : present)
        QVERIFY(writeFile(m_dir->filePath(name), "[field1]\nf1=" + name.toUtf8() + "\n"));
    QCOMPARE(IniFile("zentory.ini").read("field1", "f1"), chosen);
    QCOMPARE(IniFile("Zentory.INI").read("field1", "f1"), chosen);
    QVERIFY(IniFile("Zentory.INI").write("field1", "f1", "Renamed"));
    QCOMPARE(IniFile("zentory.ini").read("field1", "f1"), QStringLiteral("Renamed"));
    QCOMPARE(IniFile("Zentory.INI").path(), m_dir->filePath(chosen));
    // The write may touch the chosen file only; the other spellings must still hold their own
    // names.
    for (const QString &name : present)
        if (name != chosen)
            QCOMPARE(readFile(m_dir->filePath(name)), "[field1]\nf1=" + name.toUtf8() + "\n");
}

void TestIniFile::sameValueLeavesTheFile()
{
    const QString path = m_dir->filePath("zentory.ini");
    QVERIFY(writeFile(path, "[CurrentFile]\r\nDorvaneFile=a.zty\r\n"));
    // A time three days back cannot be confused with that of a write made during the test.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        // The block closes this handle before IniFile opens the same file. The time is set after
        // the content is written, since writing would move it again.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    IniFile ini;
    // Names that differ only in case still count as the same entry, and the write reports success
    // although it leaves the file alone.
    QVERIFY(ini.write("currentfile", "dorvanefile", "a.zty"));
    QCOMPARE(QFileInfo(path).lastModified(), old);
    QVERIFY(ini.write("CurrentFile", "DorvaneFile", "b.zty"));
    QVERIFY(QFileInfo(path).lastModified() != old);
    QCOMPARE(readFile(path), QByteArray("[CurrentFile]\r\nDorvaneFile=b.zty\r\n"));
}

// Plain values are trimmed on reading, so outer blanks need protection in the file. Quotes that
// belong to the value must come back as well, whether around all of it or only at its end. Just
// the round trip is fixed here, not the form in the file.
void TestIniFile::valuesKeepTheirBlanks()
{
    IniFile ini;
    const QString values[] = {"  leading", "trailing  ", "\"quoted\"", "in \"middle\"", "x"};
    for (int i = 0; i < 5; ++i)
        QVERIFY(ini.write("s", QStringLiteral("e%1").arg(i), values[i]));
    // A separate loop, so the values are read only after all five writes have gone into the same
    // section.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ini.read("s", QStringLiteral("e%1").arg(i)), values[i]);
}

// Each row would yield lines that the reader takes for something else, so write() has to refuse it
// instead of storing it in part or altered.
void TestIniFile::refusesWhatWouldNotReadBack_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("value");
    const QString s = QStringLiteral("CurrentFile"), e = QStringLiteral("DorvaneFile");
    // Stored as it is, this value would become three lines: the entry would read back as "/tmp/a",
    // and the rest would form a section of its own.
    QTest::newRow("value with LF") << s << e << "/tmp/a\n[field1]\nf1=Hacked";
    QTest::newRow("value with CR LF") << s << e << "/tmp/a\r\n[field1]\r\nf1=Hacked";
    QTest::newRow("value with CR") << s << e << "/tmp/a\r[field1]";
    // Joined from pieces because a zero character inside a plain literal would end the string
    // there.
    QTest::newRow("value with NUL") << s << e << QString("a") + QChar(0) + "b";
    QTest::newRow("section with LF") << "x\n[field1]"
                                     << "f1"
                                     << "Hacked";
    QTest::newRow("section with ]") << "field1]x"
                                    << "f1"
                                    << "Hacked";
    QTest::newRow("section with [") << "[field1"
                                    << "f1"
                                    << "Hacked";
    // The line would be "f1=Hacked=x", which splits at the first equals sign into the entry "f1"
    // with the value "Hacked=x".
    QTest::newRow("entry with =") << "field1"
                                  << "f1=Hacked"
                                  << "x";
    QTest::newRow("entry with LF") << "field1"
                                   << "x\nf1"
                                   << "Hacked";
    QTest::newRow("entry as a section") << "other"
                                        << "[field1]"
                                        << "x";
    // A line starting with a semicolon is skipped by the reader, so the value could be written but
    // never found.
    QTest::newRow("entry as a comment") << "field1"
                                        << ";f1"
                                        << "Hacked";
    // Names are trimmed, so two blanks amount to no name at all.
    QTest::newRow("empty entry") << "field1"
                                 << "  "
                                 << "Hacked";
}

void TestIniFile::refusesWhatWouldNotReadBack()
{
    QFETCH(QString, section);
    QFETCH(QString, entry);
    QFETCH(QString, value);
    const QString path = m_dir->filePath("zentory.ini");
    const QByteArray before = "[field1]\nf1=Asset\n[CurrentFile]\nDorvaneFile=a.zty\n";
    QVERIFY(writeFile(path, before));
    IniFile ini;
    QVERIFY(!ini.write(section, entry, value));
    // Refusing means more than returning false: the file has to stay the same byte for byte.
    QCOMPARE(readFile(path), before);
    QCOMPARE(ini.read("field1", "f1"), QStringLiteral("Asset"));
}

void TestIniFile::createsFolder()
{
    // Neither "deep" nor "er" exists, so write() must create the whole chain of folders and not
    // just the last one.
    const QString folder = m_dir->filePath("deep/er");
    IniFile::setConfigFolder(folder);
    QVERIFY(IniFile().write("CurrentFile", "DorvaneFile", "a.zty"));
    QCOMPARE(readFile(folder + "/zentory.ini"), QByteArray("[CurrentFile]\nDorvaneFile=a.zty\n"));
}

void TestIniFile::unwritableFolder()
{
    // A plain file stands where the folder should be.
    QVERIFY(writeFile(m_dir->filePath("blocker"), "x"));
    // No folder can be made below a plain file whatever rights the user has, so the failure does
    // not depend on permissions. The write must report it, and a read falls back to the default.
    IniFile::setConfigFolder(m_dir->filePath("blocker/sub"));
    QVERIFY(!IniFile().write("s", "e", "v"));
    QCOMPARE(IniFile().read("s", "e", "def"), QStringLiteral("def"));
}

void TestIniFile::fullDiskKeepsTheFile()
{
    const QByteArray before =
        "[CurrentFile]\nDorvaneFile=/home/a/Office.zty\n[field1]\nf1=Machine\n";
    QVERIFY(writeFile(m_dir->filePath("zentory.ini"), before));
    {
        // The limit object lives only in this block, so it is gone before the file is read back.
        // The write adds a new section, so it cannot pass as an unchanged value and skip the disk.
        const testsupport::FileSizeLimit full(0);
        QVERIFY(!IniFile().write("RecentFiles", "File1", "/home/a/Office.zty"));
    }
    QCOMPARE(testsupport::readFile(m_dir->filePath("zentory.ini")), before);
    // The failed write may not leave a half-written helper file listed beside the original.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({"zentory.ini"}));
}

void TestIniFile::defaultFolder()
{
    // Drops the folder set by init(), since a folder set by hand would hide the default one tested
    // here.
    IniFile::setConfigFolder(QString());
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
    QCOMPARE(IniFile::configFolder(), m_dir->filePath("zentory"));
    QCOMPARE(IniFile().path(), m_dir->filePath("zentory/zentory.ini"));
    // The next line expects the new answer at once, so the default folder has to be worked out at
    // each call and not remembered from the first.
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(IniFile::configFolder(), QDir::homePath() + "/.config/zentory");
    // qgetenv() gives a null array for a variable that was not set, in which case leaving it unset
    // is already the right state.
    if (!saved.isNull())
        qputenv("XDG_CONFIG_HOME", saved);
}

// The tests run without an application object. The moc include after this is needed because a
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
