/*
 * Runs the built program as a separate process without a display and judges it by its exit code,
 * its one line on standard error and the PDF it writes, which poppler's tools read back. The
 * command line parser is also called directly inside the test process, which is why the reports
 * are registered here first. initTestCase builds the good, empty and damaged catalogues in one
 * temporary folder; that folder is also the working directory of most runs, so bare file names in
 * the arguments lead there. The good catalogue is shared by nearly all tests and must stay
 * unchanged byte for byte.
 */
#include "app/commandline.h"
#include "exchange/catalogues.h"
#include "reports/ui/reportprocedures.h"
#include "support/files.h"
#include "support/sqlitefile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using catalogue::AssetRecord;
using Mode = app::CommandLine::Mode;

namespace {

// The box is in PDF points measured from the top left corner of the page, so yMin is the upper
// edge and grows down the page.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// The words of each page as poppler's pdftotext -bbox sees them.
QList<QList<Word>> pdfWords(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The result is not checked here: if the tool is missing or fails, there is no output and the
    // list is empty, which then fails the page count or page comparison in the calling test.
    p.waitForFinished();
    QList<QList<Word>> pages;
    // Groups 1 to 4 are the box and group 5 is the text, while Word has the text first; hence
    // captured(5) comes first below.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QString &line :
         QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // A page starts its own list even if no word follows, so blank pages count and the index
        // in the list stays the page index.
        if (line.contains(QLatin1String("<page ")))
            pages.append(QList<Word>());
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch() && !pages.isEmpty())
            pages.last().append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                 m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return pages;
}

QString pdfInfo(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Thousandths of an inch to PDF points.
double pt(int thousandths)
{
    // An inch is 72 points, so 1000 gives 72 and the row height of 302 gives 21.744. It lets the
    // tests below state positions in the units of the report layout.
    return thousandths * 72.0 / 1000.0;
}

// A value of 1 for deleted makes an asset that the report has to leave out. The keys are built
// last, because they depend on the title.
AssetRecord asset(const QString &title, quint8 deleted = 0)
{
    AssetRecord r;
    r.title = title;
    r.deleted = deleted;
    catalogue::buildKeys(r);
    return r;
}

} // namespace

class TestHeadless : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set once in initTestCase. Tests compare its bytes before and after a run, so nothing here
    // may write to it.
    QString m_catalogue;
    QString m_empty;

    struct Result {
        // -1 stands for a run that timed out or crashed. The program's own codes checked here are
        // 0 to 3, so the two cannot be mixed up.
        int code;
        QString out;
        QString err;
    };

    // The program itself, without a display and with settings of its own.
    Result zentory(const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the display variables gone and no platform plugin named, the program has to find a
        // way to run without a screen by itself, even if the test was started from a desktop or
        // with a plugin set.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Keeps the settings of whoever runs the tests out of the result, and their files
        // untouched.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        // Lets the data rows name files as plain fixture.zty or out.pdf.
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(ZENTORY_BINARY), args);
        if (!p.waitForFinished(60000))
            return {-1, {}, {}};
        // exitCode() means nothing after a crash, so the exit status is asked first.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        // The parser checks report names against the registered reports. The rows of parse() run
        // in this process and not in the program, so without this printtitlelist would be unknown
        // to them.
        reports::registerReports();
        QVERIFY(m_dir.isValid());
        // 30 live assets out of order, one in lower case, one deleted: two pages.
        QList<AssetRecord> records{catalogue::headerRecord(80000, 1)};
        // Router 30 down to Router 02 makes 29, and access point below is the thirtieth. At 26 a
        // page that fills one page and puts 4 names on the second. The leading zero makes text
        // order the same as number order.
        for (int i = 30; i >= 2; --i)
            records << asset(QStringLiteral("Router %1").arg(i, 2, 10, QLatin1Char('0')));
        records << asset(QStringLiteral("Deleted Router"), 1)
                << asset(QStringLiteral("access point"));
        m_catalogue = m_dir.filePath(QStringLiteral("fixture.zty"));
        QVERIFY(testsupport::makeCatalogue(m_catalogue, records));
        // Enough assets for several record pages, one of them damaged after it was written.
        QList<AssetRecord> many{catalogue::headerRecord(80000, 1)};
        // Each asset carries 240 characters of notes, about 72,000 in all, which spreads the
        // records over the file.
        for (int i = 1; i <= 300; ++i) {
            AssetRecord r = asset(QStringLiteral("Asset %1").arg(i));
            r.notes = QStringLiteral("notes ").repeated(40);
            many << r;
        }
        QVERIFY(testsupport::makeCatalogue(m_dir.filePath(QStringLiteral("damaged.zty")), many));
        // The damage comes after a complete and good catalogue has been written, so the program
        // meets a file that looks right until the bad page is read.
        QVERIFY(testsupport::damageRecordPage(m_dir.filePath(QStringLiteral("damaged.zty"))));
        // Each kind of damage needs its own copy of the catalogue. The file is named after the
        // kind, and the rows of failuresSayOneLine_data refer to index.zty and copied.zty.
        for (const char *how : {"index", "copied"}) {
            const QString name = m_dir.filePath(QString::fromLatin1(how) + QStringLiteral(".zty"));
            QVERIFY(testsupport::makeCatalogue(name, many));
            QVERIFY(testsupport::damageCatalogue(name, how));
        }
        // Its one asset is deleted, so the file opens without an error and yet leaves nothing to
        // print.
        m_empty = m_dir.filePath(QStringLiteral("empty.zty"));
        QVERIFY(testsupport::makeCatalogue(
            m_empty, {catalogue::headerRecord(80000, 1), asset(QStringLiteral("Gone"), 1)}));
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("error");
        // Splits at each space, so a row written this way cannot hold an argument with a space in
        // it.
        const auto l = [](const char *s) { return QString::fromLatin1(s).split(QLatin1Char(' ')); };
        QTest::newRow("help") << l("--help") << int(Mode::Help) << QString();
        QTest::newRow("version") << l("--version") << int(Mode::Version) << QString();
        QTest::newRow("list") << l("--list-reports") << int(Mode::ListReports) << QString();
        QTest::newRow("report") << l("--report printtitlelist --pdf a.pdf --pages 2-3 c.zty")
                                << int(Mode::Report) << QString();
        // Covers two things at once: the form with an equals sign, and a report name that differs
        // from the registered one in case.
        QTest::newRow("upper case name")
            << l("--report=PrintTitleList --pdf=a.pdf") << int(Mode::Report) << QString();
        QTest::newRow("unknown report") << l("--report nothing --pdf a.pdf") << int(Mode::Error)
                                        << QStringLiteral("unknown report \"nothing\"");
        QTest::newRow("no pdf") << l("--report printtitlelist") << int(Mode::Error)
                                << QStringLiteral("--report needs --pdf");
        // Three ways to get a range wrong: the end before the start, a page 0 although pages count
        // from 1, and text that is no number.
        QTest::newRow("range 4-2") << l("--report printtitlelist --pdf a.pdf --pages 4-2")
                                   << int(Mode::Error) << QStringLiteral("bad page range \"4-2\"");
        QTest::newRow("range 0-3") << l("--report printtitlelist --pdf a.pdf --pages 0-3")
                                   << int(Mode::Error) << QStringLiteral("bad page range");
        QTest::newRow("range x") << l("--report printtitlelist --pdf a.pdf --pages x")
                                 << int(Mode::Error) << QStringLiteral("bad page range");
        QTest::newRow("two catalogues") << l("--report printtitlelist --pdf a.pdf b.zty c.zty")
                                        << int(Mode::Error) << QStringLiteral("one catalogue only");
        // Options such as --sort belong to single reports. The custom report takes it, the title
        // list does not, so the parser has to look at the chosen report before it accepts one.
        QTest::newRow("option of another report")
            << l("--report printtitlelist --pdf a.pdf --sort Asset") << int(Mode::Error)
            << QStringLiteral("unknown option --sort");
        QTest::newRow("unknown short option") << l("--report printtitlelist -x") << int(Mode::Error)
                                              << QStringLiteral("unknown option -x");
    }
    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(int, mode);
        QFETCH(QString, error);
        // Holds for the faulty rows as well: a mistyped option of the program must be reported and
        // not lead to the window being opened.
        QVERIFY(app::hasOwnOptions(args));
        const app::CommandLine c = app::parseCommandLine(args);
        QCOMPARE(int(c.mode), mode);
        // The column holds just the start of the message, so "bad page range" also matches a text
        // that goes on with the range itself. The whole message is shown when the check fails.
        QVERIFY2(c.error.startsWith(error), qPrintable(c.error));
    }

    void reportOptionsAreRead()
    {
        const app::CommandLine c = app::parseCommandLine(
            QStringLiteral("--report printtitlelist --pdf out.pdf --pages 2-3 c.zty").split(u' '));
        QCOMPARE(c.report, QStringLiteral("printtitlelist"));
        QCOMPARE(c.pdf, QStringLiteral("out.pdf"));
        QCOMPARE(c.range, (reports::PageRange{true, 2, 3}));
        QCOMPARE(c.catalogue, QStringLiteral("c.zty"));
        // -style is one of Qt's own options. It must not count as the program's, or a normal start
        // with it would be taken for a command line run.
        QVERIFY(!app::hasOwnOptions({QStringLiteral("-style"), QStringLiteral("fusion")}));
    }

    void helpAndVersionAnswerOnTheTerminal()
    {
        const Result version = zentory({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        // The whole output is compared, line end included, so nothing else may be written to
        // standard output.
        QCOMPARE(version.out, QStringLiteral("Zentory 5.1\n"));
        const Result help = zentory({QStringLiteral("--help")});
        QCOMPARE(help.code, 0);
        for (const char *option : {"--report NAME", "--pdf OUT.pdf", "--pages FROM-TO",
                                   "--list-reports", "--help", "--version", "CATALOGUE"})
            QVERIFY2(help.out.contains(QLatin1String(option)), option);
        const Result list = zentory({QStringLiteral("--list-reports")});
        QCOMPARE(list.code, 0);
        // With the multiline option ^ and $ match at each line, so the report must have a line to
        // itself: its name, at least one space, its title, and nothing after that.
        QVERIFY(list.out.contains(
            QRegularExpression(QStringLiteral("^printtitlelist +Print Asset List$"),
                               QRegularExpression::MultilineOption)));
    }

    // One clear line on stderr and a non-zero exit; the catalogue untouched.
    void failuresSayOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        // 2 stands for a command line that cannot be used, 1 for a run that failed, and 3 for a
        // catalogue without an asset to print.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        const QString pdf = QStringLiteral("out.pdf");
        QTest::newRow("unknown report")
            << QStringList{"--report", "labels", "--pdf", pdf, "fixture.zty"} << 2
            << QStringLiteral("unknown report \"labels\"");
        QTest::newRow("bad range")
            << QStringList{"--report", "printtitlelist", "--pdf", pdf, "--pages",
                           "4-2",      "fixture.zty"}
            << 2 << QStringLiteral("bad page range");
        QTest::newRow("missing catalogue")
            << QStringList{"--report", "printtitlelist", "--pdf", pdf, "missing.zty"} << 1
            << QStringLiteral("catalogue not found");
        QTest::newRow("not a catalogue")
            << QStringList{"--report", "printtitlelist", "--pdf", pdf, "junk.zty"} << 1
            << QStringLiteral("cannot open the catalogue");
        QTest::newRow("unwritable output")
            << QStringList{"--report", "printtitlelist", "--pdf", "nofolder/out.pdf", "fixture.zty"}
            << 1 << QStringLiteral("cannot write");
        // Refused before the PDF is written; otherwise the output would take the place of the data
        // it is made from.
        QTest::newRow("output is the catalogue")
            << QStringList{"--report", "printtitlelist", "--pdf", "fixture.zty", "fixture.zty"} << 1
            << QStringLiteral("the PDF file would replace the catalogue");
        // The argument is a bare file name but the message carries the full path, so the expected
        // text is built with filePath.
        QTest::newRow("damaged record page")
            << QStringList{"--report", "printtitlelist", "--pdf", pdf, "damaged.zty"} << 1
            << QStringLiteral("cannot open the catalogue %1: database disk image is malformed (11)")
                   .arg(m_dir.filePath(QStringLiteral("damaged.zty")));
        // Damage to an index gets its own message, since the keys can be rebuilt; the rows before
        // and after it concern the records themselves.
        QTest::newRow("damaged index page")
            << QStringList{"--report", "printtitlelist", "--pdf", pdf, "index.zty"} << 1
            << QStringLiteral("cannot open the catalogue %1: Key File Must Be Rebuilt (46)")
                   .arg(m_dir.filePath(QStringLiteral("index.zty")));
        QTest::newRow("page copied over another")
            << QStringList{"--report", "printtitlelist", "--pdf", pdf, "copied.zty"} << 1
            << QStringLiteral("cannot open the catalogue %1: database disk image is malformed (11)")
                   .arg(m_dir.filePath(QStringLiteral("copied.zty")));
        QTest::newRow("no record")
            << QStringList{"--report", "printtitlelist", "--pdf", pdf, "empty.zty"} << 3
            << QStringLiteral("no asset to print");
        // The range is well formed, so the parser lets it through. That the fixture has just two
        // pages comes out during the run, hence code 1 and not 2.
        QTest::newRow("range past the end")
            << QStringList{"--report", "printtitlelist", "--pdf", pdf, "--pages",
                           "7-9",      "fixture.zty"}
            << 1 << QStringLiteral("no page in the range 7-9");
    }
    void failuresSayOneLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, error);
        QVERIFY(
            testsupport::writeFile(m_dir.filePath(QStringLiteral("junk.zty")), "not a catalogue"));
        // Clears what an earlier row or test may have left, so that a file found after the run can
        // only come from this run.
        QFile::remove(m_dir.filePath(QStringLiteral("out.pdf")));
        const QByteArray before = testsupport::readFile(m_catalogue);
        // The catalogue is the last argument in each row. This looks at the file the row really
        // names, which may be damaged or not there at all, while the check on m_catalogue covers
        // the good one.
        const QString named = m_dir.filePath(args.last());
        const QByteArray namedBefore = testsupport::onDisk(named);
        const Result r = zentory(args);
        QCOMPARE(r.code, code);
        QCOMPARE(testsupport::onDisk(named), namedBefore);
        QVERIFY2(r.err.startsWith(QStringLiteral("zentory: ") + error), qPrintable(r.err));
        // One line end in all: no second message, and no library warning next to it.
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(!r.err.contains(QStringLiteral("(0)")), qPrintable(r.err)); // an error, not "none"
        // A failed run must not leave a PDF behind, not even a part of one.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("out.pdf"))));
        QCOMPARE(testsupport::readFile(m_catalogue), before);
    }

    // A target that exists and is no regular file is refused before anything is written; the
    // reason is in the line. A symbolic link to a file leaves the link and replaces the file.
    void pdfTargetsThatAreNoFileAreRefused_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("fifo") << QByteArray("fifo") << QStringLiteral("it is not a regular file");
        QTest::newRow("device") << QByteArray("device")
                                << QStringLiteral("it is not a regular file");
        QTest::newRow("folder") << QByteArray("folder") << QStringLiteral("it is a folder");
        QTest::newRow("link to nothing")
            << QByteArray("dangling") << QStringLiteral("it is a link to no file");
        QTest::newRow("no folder, %1 in the name")
            << QByteArray("nofolder") << QStringLiteral("No such file or directory");
    }
    void pdfTargetsThatAreNoFileAreRefused()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, why);
        // Each row gets a fresh folder, so the listing at the end shows anything the program left
        // next to the target.
        QTemporaryDir dir(m_dir.filePath(QStringLiteral("targetXXXXXX")));
        // The %1 is part of the file name on purpose: a message put together with one arg() after
        // another would fill it in and garble the name.
        QString target = dir.filePath(QStringLiteral("out%1.pdf"));
        const QByteArray path = QFile::encodeName(target);
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.constData(), 0644), 0);
        } else if (kind == "device") {
            // A node of the test's own for the null device, never the machine's /dev.
            if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root");
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(target));
        } else if (kind == "dangling") {
            // The link leads to a name that does not exist in the folder, so the target is there
            // as a link but has no file behind it.
            QCOMPARE(::symlink("nothing.pdf", path.constData()), 0);
        } else {
            // The missing part is the folder x%1y, so the reason is the system's own text. This
            // target has both %1 and %2 in it.
            target = dir.filePath(QStringLiteral("x%1y/%2.pdf"));
        }
        const QByteArray before = testsupport::onDisk(target);
        const Result r = zentory({QStringLiteral("--report"), QStringLiteral("printtitlelist"),
                                  QStringLiteral("--pdf"), target, m_catalogue});
        QCOMPARE(r.code, 1);
        // arg() with both values replaces the markers in one pass, so a %1 inside the target stays
        // as it is. Two calls in a row would put the reason into the file name.
        QCOMPARE(r.err, QStringLiteral("zentory: cannot write %1: %2\n").arg(target, why));
        QCOMPARE(testsupport::onDisk(target), before);
        // QDir::System is needed to list pipes, device nodes and links that lead nowhere. Apart
        // from the target itself the folder must be empty, so no temporary file was left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 kind == "nofolder" ? QStringList() : QStringList{QStringLiteral("out%1.pdf")});
    }
    void pdfThroughALinkReplacesTheFileItLeadsTo()
    {
        QTemporaryDir dir(m_dir.filePath(QStringLiteral("linkXXXXXX")));
        const QString file = dir.filePath(QStringLiteral("real.pdf"));
        const QString link = dir.filePath(QStringLiteral("link.pdf"));
        QVERIFY(testsupport::writeFile(file, "old"));
        // The link holds a relative name, which counts from the folder of the link and not from
        // the working directory of the program.
        QCOMPARE(::symlink("real.pdf", QFile::encodeName(link).constData()), 0);
        const Result r = zentory({QStringLiteral("--report"), QStringLiteral("printtitlelist"),
                                  QStringLiteral("--pdf"), link, m_catalogue});
        QCOMPARE(r.code, 0);
        // symLinkTarget() gives the absolute path, so it can be compared with file directly. If
        // the program had replaced the link by a plain file, it would be empty.
        QCOMPARE(QFileInfo(link).symLinkTarget(), file);
        QVERIFY(testsupport::readFile(file).startsWith("%PDF"));
    }

    // A folder on a read-only file system, in a mount namespace of the test's own: the line
    // says so.
    void readOnlyFileSystemIsNamed()
    {
        QTemporaryDir dir(m_dir.filePath(QStringLiteral("roXXXXXX")));
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        // In the shell command $0 is the program, $1 the folder to cover, $2 the PDF and $3 the
        // catalogue. exec puts the program in place of the shell, so the exit code and the error
        // line are its own. The catalogue lies outside the covered folder and can still be read.
        p.start(QStringLiteral("unshare"),
                {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -t tmpfs -o ro none \"$1\" 2>/dev/null || exit 125; "
                                "exec \"$0\" --report printtitlelist --pdf \"$2\" \"$3\""),
                 QStringLiteral(ZENTORY_BINARY), dir.path(), pdf, m_catalogue});
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        // 125 is the code the shell command uses for a refused mount. If unshare itself fails, the
        // text does not start with the program's name. In both cases the program was never
        // reached, so there is nothing to judge.
        if (p.exitCode() == 125 || !err.startsWith(QStringLiteral("zentory: ")))
            QSKIP("no mount namespace here"); // unshare or mount refused
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(err, QStringLiteral("zentory: cannot write %1: Read-only file system\n").arg(pdf));
        QVERIFY(!QFile::exists(pdf));
    }

    // A name whose bytes are no UTF-8 would be written under another name: refused.
    void namesThatAreNoUtf8AreRefused()
    {
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        // The shell makes the name because a QString argument cannot be relied on to carry a lone
        // byte. printf turns \377 into the byte 0xFF, which does not occur in UTF-8.
        p.start(QStringLiteral("sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("exec \"$0\" --report printtitlelist --pdf \"$(printf "
                                "'bad\\377.pdf')\" fixture.zty"),
                 QStringLiteral(ZENTORY_BINARY)});
        QVERIFY(p.waitForFinished(60000));
        // Counts as a bad command line, so the run ends before a report is started.
        QCOMPARE(p.exitCode(), 2);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.startsWith(QStringLiteral("zentory: bad")), qPrintable(err));
        QVERIFY2(err.endsWith(QStringLiteral(" is not UTF-8 text; rename it\n")), qPrintable(err));
        // Looks for any file starting with bad, since a wrongly converted name would differ just
        // in the part after it.
        const QStringList left = QDir(m_dir.path()).entryList({QStringLiteral("bad*")});
        QCOMPARE(left, QStringList());
    }

    // Temporary files of killed runs go at the next run into the folder, unless a running
    // instance holds them or they are still empty.
    void leftoverTemporariesAreCleanedUnlessHeld()
    {
        QTemporaryDir dir(m_dir.filePath(QStringLiteral("leftXXXXXX")));
        // The first three names have the form of a temporary file, six characters after .pdf. They
        // differ in one point each: old is free, held is locked and empty has no content.
        // notes.pdf.old has three characters there and stands for a user's own file, which must
        // stay.
        const QString old = dir.filePath(QStringLiteral("old.pdf.Ab12Cd"));
        const QString held = dir.filePath(QStringLiteral("held.pdf.Xy34Zw"));
        const QString empty = dir.filePath(QStringLiteral("empty.pdf.Qw12Er"));
        const QString other = dir.filePath(QStringLiteral("notes.pdf.old"));
        for (const QString &f : {old, held, other})
            QVERIFY(testsupport::writeFile(f, "%PDF-1.4 cut short"));
        QVERIFY(testsupport::writeFile(empty, QByteArray()));
        const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        // Plays the running instance. The lock belongs to the open descriptor, so it has to stay
        // open until the run is over; closing it earlier would free the file for removal.
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        const Result r = zentory({QStringLiteral("--report"), QStringLiteral("printtitlelist"),
                                  QStringLiteral("--pdf"), dir.filePath(QStringLiteral("new.pdf")),
                                  m_catalogue});
        ::close(fd);
        QCOMPARE(r.code, 0);
        // Of the four files just this one may go; the three below it must each survive for a
        // different reason.
        QVERIFY(!QFile::exists(old));
        QVERIFY(QFile::exists(held));
        QVERIFY(QFile::exists(empty));
        QVERIFY(QFile::exists(other));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("new.pdf"))));
    }

    // PRINTTITLELIST of the fixture, judged by poppler: pages, paper, words and where they are.
    void titleListPdf()
    {
        const QByteArray before = testsupport::readFile(m_catalogue);
        const QString pdf = m_dir.filePath(QStringLiteral("titles.pdf"));
        const Result r = zentory({QStringLiteral("--report"), QStringLiteral("printtitlelist"),
                                  QStringLiteral("--pdf"), pdf, m_catalogue});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        QCOMPARE(testsupport::readFile(m_catalogue), before);
        const QString info = pdfInfo(pdf);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))),
                 qPrintable(info));
        // 612 by 792 points is 8.5 by 11 inches.
        QVERIFY(info.contains(QStringLiteral("612 x 792 pts (letter)")));

        const QList<QList<Word>> pages = pdfWords(pdf);
        QCOMPARE(pages.size(), 2);
        for (int p = 0; p < 2; ++p) {
            const QList<Word> &words = pages.at(p);
            // The title at 1010,94 in the header at 1000,600.
            QCOMPARE(words.at(0).text, QStringLiteral("Zentory"));
            // 1000 for the header plus 1010 inside it gives 2010, which is 144.72 points. The
            // slack of 1.5 points allows for the space between the start of the box and the first
            // letter.
            QVERIFY(qAbs(words.at(0).xMin - pt(2010)) < 1.5);
            QVERIFY(words.at(0).yMin > pt(694) - 0.5 && words.at(0).yMax < pt(694 + 313));
            // "Page #" and the number right-justified to 5552 + 375 in the footer at 1000.
            const Word &number = words.last();
            QCOMPARE(number.text, QString::number(p + 1));
            // Right-justified text is fixed at its right edge, so xMax is checked; xMin would move
            // with the number of digits.
            QVERIFY(qAbs(number.xMax - pt(1000 + 5552 + 375)) < 1.5);
            QVERIFY(number.yMin > pt(10015) - 0.5 && number.yMax < pt(10015 + 208));
            // The footer ends in three words, Page, # and the number, so Page is the third from
            // the end.
            const Word &page = words.at(words.size() - 3);
            QCOMPARE(page.text, QStringLiteral("Page"));
            QVERIFY(qAbs(page.xMin - pt(1000 + 5177)) < 1.5);
        }
        // Names in name order without regard to case, 26 on page 1, 302 apart from 2000 down.
        QStringList names;
        // Holds the upper edge of each name, index for index with names, for the checks of the row
        // spacing.
        QList<double> tops;
        for (const QList<Word> &words : pages)
            for (qsizetype i = 0; i + 1 < words.size(); ++i)
                if (qAbs(words.at(i).xMin - pt(1052)) < 1.5 && words.at(i).yMin > pt(2000)) {
                    // A name is recognised by where it starts: at the left edge of the name column
                    // and below the headings. All live names in the fixture have two words, so the
                    // next word completes it.
                    names << words.at(i).text + QLatin1Char(' ') + words.at(i + 1).text;
                    tops << words.at(i).yMin;
                }
        QCOMPARE(names.size(), 30);
        QCOMPARE(names.first(), QStringLiteral("access point"));
        QCOMPARE(names.at(1), QStringLiteral("Router 02"));
        QCOMPARE(names.last(), QStringLiteral("Router 30"));
        QVERIFY(!names.contains(QStringLiteral("Deleted Router")));
        // The text starts 63 below the top of the first row at 2000, and its upper edge has to lie
        // within its own height of 208.
        QVERIFY(tops.at(0) > pt(2063) - 1 && tops.at(0) < pt(2063 + 208));
        QVERIFY(qAbs(tops.at(1) - tops.at(0) - pt(302)) < 0.1);
        // The distance over 25 rows, 543.6 points, is held to the same 0.1 as a single row, so a
        // small rounding error repeated in each row would show up here.
        QVERIFY(qAbs(tops.at(25) - tops.at(0) - 25 * pt(302)) < 0.1);
        QVERIFY(qAbs(tops.at(26) - tops.at(0)) < 0.1); // page 2 starts at the top again

        // Pages 2 to 2 only: one page, still numbered 2.
        const QString second = m_dir.filePath(QStringLiteral("second.pdf"));
        // The program still has to lay out page 1 to know what belongs on page 2; the number
        // printed below shows that the count was kept.
        QCOMPARE(zentory({QStringLiteral("--report"), QStringLiteral("printtitlelist"),
                          QStringLiteral("--pdf"), second, QStringLiteral("--pages"),
                          QStringLiteral("2-2"), m_catalogue})
                     .code,
                 0);
        const QList<QList<Word>> only = pdfWords(second);
        QCOMPARE(only.size(), 1);
        QCOMPARE(only.first().last().text, QStringLiteral("2"));
    }

    // The run reads, lays out and writes on three threads, handing records over in batches and
    // pages one by one: over many batches and pages it must print what one thread doing each
    // step in turn would, every asset once in name order, page after page; and a range the
    // same pages as the whole run.
    void longRunPrintsWhatAPlainRunWould()
    {
        QList<AssetRecord> records{catalogue::headerRecord(80000, 1)};
        QStringList expected;
        for (int i = 0; i < 5000; ++i) {
            // Mixes the order without repeating a number: 7919 and 5000 have no common factor, so
            // i from 0 to 4999 gives each of 1 to 5000 once. The first ones are 1, 2920 and 839.
            // Five digits with leading zeros make text order and number order the same.
            const QString name =
                QStringLiteral("Asset %1").arg((i * 7919) % 5000 + 1, 5, 10, QLatin1Char('0'));
            records << asset(name);
            expected << name;
        }
        std::sort(expected.begin(), expected.end());
        const QString catalogue = m_dir.filePath(QStringLiteral("long.zty"));
        QVERIFY(testsupport::makeCatalogue(catalogue, records));
        // Returns just the exit code. Further options go before the catalogue name.
        auto run = [&](const QString &pdf, const QStringList &more) {
            return zentory(QStringList{QStringLiteral("--report"), QStringLiteral("printtitlelist"),
                                       QStringLiteral("--pdf"), pdf}
                           << more << catalogue)
                .code;
        };
        // The names of each page, and its number.
        auto pagesOf = [](const QString &pdf) {
            // Each entry holds the names of one page with the page number as its last element. A
            // page without words gets an empty text there, so last() can be called on any entry.
            QList<QStringList> pages;
            for (const QList<Word> &words : pdfWords(pdf)) {
                QStringList names;
                for (qsizetype i = 0; i + 1 < words.size(); ++i)
                    if (qAbs(words.at(i).xMin - pt(1052)) < 1.5 && words.at(i).yMin > pt(2000))
                        names << words.at(i).text + QLatin1Char(' ') + words.at(i + 1).text;
                names << (words.isEmpty() ? QString() : words.last().text);
                pages << names;
            }
            return pages;
        };
        const QString whole = m_dir.filePath(QStringLiteral("long.pdf"));
        QCOMPARE(run(whole, {}), 0);
        const QList<QList<QString>> pages = pagesOf(whole);
        // 5000 names at 26 a page fill 192 pages, and the last 8 need one more.
        QCOMPARE(pages.size(), 193); // 26 a page
        QStringList printed;
        for (int p = 0; p < pages.size(); ++p) {
            QCOMPARE(pages.at(p).last(), QString::number(p + 1));
            // Leaves out the page number at the end, so that what is left over all pages is the
            // plain list of names.
            printed << pages.at(p).first(pages.at(p).size() - 1);
        }
        // One comparison finds a batch that was lost, printed twice or put in the wrong place.
        QCOMPARE(printed, expected);

        const QString part = m_dir.filePath(QStringLiteral("part.pdf"));
        QCOMPARE(run(part, {QStringLiteral("--pages"), QStringLiteral("100-102")}), 0);
        // Pages 100 to 102 have the indexes 99 to 101. Their numbers are part of the entries, so
        // this also checks that the part run numbers its pages as the whole run does.
        QCOMPARE(pagesOf(part), pages.mid(99, 3));
    }
};

QTEST_MAIN(TestHeadless)
#include "tst_headless.moc"
