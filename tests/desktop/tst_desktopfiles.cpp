/*
 * Tests the files that tie the program to the desktop, as the desktop's own tools and Qt read
 * them. initTestCase builds a private MIME database with update-mime-database, points the XDG
 * variables at it and writes sample files, and the MIME test then asks QMimeDatabase for their
 * types. The desktop entry, metainfo and manual page are read straight from the source tree. The
 * manual page is compared with the program's own help text, so a new option has to be described in
 * both.
 */
#include "app/commandline.h"
#include "platform/recordfile/recordfile.h"
#include "reports/ui/reportprocedures.h"
#include "support/sqlitefile.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString source(const char *path)
{
    // ZT_SOURCE_DIR has to be defined by the build as a string literal, because it is joined to
    // the slash at compile time.
    return QStringLiteral(ZT_SOURCE_DIR "/") + QString::fromLatin1(path);
}

QString readText(const QString &path)
{
    QFile f(path);
    // A file that cannot be read gives an empty text, so the searches in it fail.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

/// The files the desktop reads: the MIME type finds catalogues, the desktop entry takes them,
/// the manual page names every option.
class TestDesktopFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mimeTypeByContentAndName_data();
    void mimeTypeByContentAndName();
    void desktopEntryTakesCatalogues();
    void manualPageNamesEveryOption();

private:
    QTemporaryDir m_dir;
};

void TestDesktopFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A MIME database of the system's types and ours alone, as update-mime-database builds it.
    const QString mime = m_dir.filePath(QStringLiteral("share/mime"));
    QVERIFY(QDir().mkpath(mime + QStringLiteral("/packages")));
    // Needs the system's shared MIME package; on a machine without it the tests stop here.
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                        mime + QStringLiteral("/packages/freedesktop.org.xml")));
    QVERIFY(QFile::copy(source("resources/zentory-mime.xml"),
                        mime + QStringLiteral("/packages/zentory.xml")));
    QProcess update;
    update.start(QStringLiteral("update-mime-database"), {mime});
    // False if the tool cannot be started or takes longer than 60 seconds.
    QVERIFY(update.waitForFinished(60000));
    QCOMPARE(update.exitCode(), 0);
    QVERIFY(QFile::exists(mime + QStringLiteral("/mime.cache")));
    // Both are set before a QMimeDatabase is used, as Qt looks the folders up from them. The
    // second names a folder that is not made, which keeps the system's own database out.
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("share")).toUtf8());
    qputenv("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("none")).toUtf8());

    platform::RecordFile catalogue(m_dir.filePath(QStringLiteral("office.dat")));
    QVERIFY(catalogue.create());
    QVERIFY(catalogue.open());
    catalogue::AssetRecord header;
    QVERIFY(catalogue.add(header));
    // Closed before it is copied, so that the copy gets the finished file.
    QVERIFY(catalogue.close());
    QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("office.dat")),
                        m_dir.filePath(QStringLiteral("Office.ZTY"))));
    // An SQLite database with a foreign application id: its content must be recognised as plain
    // SQLite and not as a catalogue.
    QVERIFY(testsupport::sqlExec(m_dir.filePath(QStringLiteral("plain.dat")),
                                 "CREATE TABLE t(x); PRAGMA application_id = 1;"));
    QFile empty(m_dir.filePath(QStringLiteral("NEW.ZTY")));
    // Opened for writing and left at zero bytes, so there is no content to go by and only the name
    // can decide.
    QVERIFY(empty.open(QIODevice::WriteOnly));
}

void TestDesktopFiles::mimeTypeByContentAndName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("byContent");
    QTest::addColumn<QString>("type");
    QTest::newRow("catalogue under another name")
        << "office.dat" << true << "application/x-zentory-catalogue";
    QTest::newRow("catalogue, name in capitals")
        << "Office.ZTY" << false << "application/x-zentory-catalogue";
    QTest::newRow("empty, by its name") << "NEW.ZTY" << false << "application/x-zentory-catalogue";
    QTest::newRow("another program's SQLite file")
        << "plain.dat" << true << "application/vnd.sqlite3";
}

void TestDesktopFiles::mimeTypeByContentAndName()
{
    QFETCH(QString, file);
    QFETCH(bool, byContent);
    QFETCH(QString, type);
    QMimeDatabase db;
    const QString path = m_dir.filePath(file);
    // MatchContent ignores the name, which proves that the bytes of office.dat are enough.
    // MatchDefault goes by the name as well, here also in capitals.
    const QMimeType found = db.mimeTypeForFile(path, byContent ? QMimeDatabase::MatchContent
                                                               : QMimeDatabase::MatchDefault);
    QCOMPARE(found.name(), type);
    // As a subtype of SQLite, a catalogue can still be offered to programs that open SQLite files.
    if (type == QLatin1String("application/x-zentory-catalogue"))
        QVERIFY(found.inherits(QStringLiteral("application/vnd.sqlite3")));
}

void TestDesktopFiles::desktopEntryTakesCatalogues()
{
    // A desktop entry has the form of an INI file, so QSettings can read it. In Exec, %f stands
    // for a single file.
    QSettings entry(source("resources/zentory.desktop"), QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("zentory %f"));
    // The value is a list parted by semicolons; splitting it makes sure that the whole type
    // matches and not a piece of a longer one.
    QVERIFY(entry.value(QStringLiteral("MimeType"))
                .toString()
                .split(QLatin1Char(';'))
                .contains(QStringLiteral("application/x-zentory-catalogue")));
    const QString metainfo = readText(source("resources/example.quenbry.zentory.metainfo.xml"));
    QVERIFY(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">zentory.desktop<")));
    QVERIFY(metainfo.contains(
        QStringLiteral("<mediatype>application/x-zentory-catalogue</mediatype>")));
}

void TestDesktopFiles::manualPageNamesEveryOption()
{
    // Manual page source writes a hyphen as "\-"; made plain, the options can be searched for as
    // the help text spells them.
    const QString page =
        readText(source("docs/man/zentory.1")).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    QVERIFY(!page.isEmpty());
    reports::registerReports(); // their own options too
    const QString help = app::helpText();
    QStringList options;
    // Finds words that begin with one or two dashes, such as "-reverse" or "--report". The
    // look-behind passes over a dash inside a word, as in "read-only".
    for (const QRegularExpressionMatch &m :
         QRegularExpression(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)")).globalMatch(help))
        if (!options.contains(m.captured(1)))
            options << m.captured(1);
    // Guards the loop below, which would pass on an empty list.
    QVERIFY(options.contains(QStringLiteral("--report")));
    for (const QString &option : std::as_const(options))
        QVERIFY2(page.contains(QStringLiteral("B ") + option) ||
                     page.contains(QStringLiteral(" ") + option),
                 qPrintable(option));
    for (const char *code : {".B 0", ".B 1", ".B 2", ".B 3"})
        QVERIFY2(page.contains(QLatin1String(code)), code);
}

QTEST_MAIN(TestDesktopFiles)
#include "tst_desktopfiles.moc"
