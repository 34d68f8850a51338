#include "catalogue/assetrecord.h"
#include "platform/ui/messagebox.h"
#include "support/fakemessagebox.h"
#include "support/files.h"
#include "windows/ui/csvconversion.h"

#include "catalogues.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using catalogue::AssetRecord;

namespace {

struct Seen {
    QString title;
    QString prompt;
    QString counter;
};

// What the progress window shows at the moment of looking, if it is on screen.
std::optional<Seen> progressWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QLatin1String("CONVERSIONPROGRESS") || !w->isVisible())
            continue;
        auto *prompt = w->findChild<QLabel *>(QStringLiteral("PROMPT"));
        auto *counter = w->findChild<QLabel *>(QStringLiteral("COUNTER"));
        if (!prompt || !counter)
            return std::nullopt;
        return Seen{w->windowTitle(), prompt->text(), counter->text().trimmed()};
    }
    return std::nullopt;
}

// Records boxes and beeps; at each beep it looks at the progress window.
class FakeBox final : public testsupport::FakeMessageBox {
public:
    void beep() override
    {
        FakeMessageBox::beep();
        if (auto seen = progressWindow())
            atBeep.append(*seen);
    }

    QList<Seen> atBeep;
};

struct Asked {
    QString title;
    QString filter;
    QString initial;
};

// A file dialog that answers with a queued name (nothing = Cancel) and keeps what it was asked.
struct FakeChooser {
    QList<Asked> asked;
    QList<std::optional<QString>> answers;

    windows::FileChooser chooser()
    {
        return [this](const QString &title, const QString &filter, const QString &initial) {
            asked.append({title, filter, initial});
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        };
    }
};

AssetRecord asset(const QString &name)
{
    AssetRecord r;
    r.title = name;
    r.createdDate = r.changedDate = 82000;
    r.createdTime = r.changedTime = 1;
    catalogue::buildKeys(r);
    return r;
}

// A catalogue of a header and assets "Asset 1" .. "Asset n".
bool makeCatalogue(const QString &path, int assets)
{
    QList<AssetRecord> records{asset(QString())};
    for (int i = 0; i < assets; ++i)
        records << asset(QStringLiteral("Asset %1").arg(i + 1));
    return testsupport::makeCatalogue(path, records);
}

} // namespace

class TestCsvConversion : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exportThroughWindow();
    void importThroughWindow();
    void cancelDoesNothing();
    void failureShowsErrorAndStops();
    void failedImportShowsTheCauseAndLeavesNoTarget();
    void failureShowsItsCause_data();
    void failureShowsItsCause();

private:
    FakeBox m_box;
    FakeChooser m_files;
    QTemporaryDir m_dir;
};

void TestCsvConversion::init()
{
    m_box = FakeBox();
    m_files = FakeChooser();
    platform::setMessageBox(&m_box);
}

void TestCsvConversion::cleanup() { platform::setMessageBox(nullptr); }

void TestCsvConversion::exportThroughWindow()
{
    const QString zty = m_dir.filePath(QStringLiteral("ASSETS.ZTY"));
    QVERIFY(makeCatalogue(zty, 1200));
    m_files.answers = {zty};
    windows::toCsv(m_files.chooser());

    QCOMPARE(m_files.asked.size(), 1);
    QCOMPARE(m_files.asked.first().title, QStringLiteral("Select File to Convert to .CSV"));
    QCOMPARE(m_files.asked.first().filter, QStringLiteral("Zentory|*.ZTY|ALL|*.*"));
    QVERIFY(m_box.shown.isEmpty());

    const QString csv = m_dir.filePath(QStringLiteral("ASSETS.CSV"));
    const QByteArray bytes = testsupport::readFile(csv);
    QCOMPARE(bytes.count("\r\n"), 1201);
    QVERIFY(bytes.startsWith("\"\",\"\",0.00,"));
    QCOMPARE(m_box.beeps, 1201);
    QCOMPARE(windows::sourceName(), zty);
    QCOMPARE(windows::targetName(), csv);

    // The window is up from the start, at 0, and counts along: the count shown at a beep is
    // the lines written before it.
    QCOMPARE(m_box.atBeep.size(), 1201);
    QCOMPARE(m_box.atBeep.first().title, QStringLiteral("Converting File"));
    QCOMPARE(m_box.atBeep.first().prompt, QStringLiteral("Converting Record #:"));
    QCOMPARE(m_box.atBeep.first().counter, QStringLiteral("0"));
    QCOMPARE(m_box.atBeep.at(1).counter, QStringLiteral("1"));
    QCOMPARE(m_box.atBeep.last().counter, QStringLiteral("1,200"));
    QVERIFY(!progressWindow());
}

void TestCsvConversion::importThroughWindow()
{
    const QString csv = m_dir.filePath(QStringLiteral("STOCK.CSV"));
    QVERIFY(
        testsupport::writeFile(csv, "\"\"\r\n\"Printer\"\r\n\"Desk\",,,,,,,,,,,,,,,,,,,,1\r\n"));
    // The previous conversion's file is where the dialog starts.
    const QString previous = windows::sourceName();
    m_files.answers = {csv};
    windows::fromCsv(m_files.chooser());
    QCOMPARE(m_files.asked.first().initial, previous);
    QCOMPARE(m_files.asked.first().title, QStringLiteral("Select File to Convert from .CSV"));
    QCOMPARE(m_files.asked.first().filter, QStringLiteral("Comma-Delimited|*.CSV|ALL|*.*"));
    QVERIFY(m_box.shown.isEmpty());
    QCOMPARE(m_box.beeps, 0);

    const QList<AssetRecord> records =
        testsupport::readCatalogue(m_dir.filePath(QStringLiteral("STOCK.ZTY")));
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).title, QStringLiteral("Printer"));
    QCOMPARE(records.at(2).title, QStringLiteral("Desk"));
    QCOMPARE(records.at(2).deleted, 1);

    // The next dialog, in either direction, starts from this file.
    m_files.answers = {std::nullopt};
    windows::toCsv(m_files.chooser());
    QCOMPARE(m_files.asked.last().initial, csv);

    // While an import runs its own window shows: look from inside the conversion.
    std::optional<Seen> seen;
    QTimer::singleShot(0, [&seen] { seen = progressWindow(); });
    m_files.answers = {csv};
    windows::fromCsv(m_files.chooser());
    QVERIFY(seen);
    QCOMPARE(seen->title, QStringLiteral("Converting File from .CSV"));
    QCOMPARE(seen->prompt, QStringLiteral("Converting Record #:"));
    QCOMPARE(seen->counter, QStringLiteral("0"));
}

void TestCsvConversion::cancelDoesNothing()
{
    const QString before = windows::sourceName();
    m_files.answers = {std::nullopt, std::nullopt};
    windows::toCsv(m_files.chooser());
    windows::fromCsv(m_files.chooser());
    QCOMPARE(m_files.asked.size(), 2);
    QCOMPARE(windows::sourceName(), before);
    QVERIFY(m_box.shown.isEmpty());
    QCOMPARE(m_box.beeps, 0);
}

void TestCsvConversion::failureShowsErrorAndStops()
{
    m_files.answers = {m_dir.filePath(QStringLiteral("gone.zty"))};
    windows::toCsv(m_files.chooser());
    QCOMPARE(m_box.shown.size(), 1);
    QCOMPARE(m_box.shown.first().text, QStringLiteral("Error: File Not Found"));
    QCOMPARE(m_box.shown.first().caption, QString());
    QCOMPARE(m_box.shown.first().icon, platform::Icon::None);
    QCOMPARE(m_box.shown.first().buttons, platform::Button::Ok);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gone.CSV"))));
    QCOMPARE(m_box.beeps, 0);

    m_files.answers = {m_dir.filePath(QStringLiteral("gone"))};
    windows::fromCsv(m_files.chooser());
    QCOMPARE(m_box.shown.size(), 2);
    QCOMPARE(m_box.shown.last().text, QStringLiteral("Error: File Not Found"));
    QCOMPARE(windows::targetName(), m_dir.filePath(QStringLiteral("gone.ZTY")));
}

void TestCsvConversion::failedImportShowsTheCauseAndLeavesNoTarget()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a file size limit");
#else
    const QString csv = m_dir.filePath(QStringLiteral("full.CSV"));
    const QByteArray line =
        "\"Server\",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\"" + QByteArray(4000, 's') + "\"\r\n";
    QVERIFY(testsupport::writeFile(csv, line.repeated(400)));
    // The disk "fills up" at 256 KB while the new catalogue grows.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 256 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    m_files.answers = {csv};
    windows::fromCsv(m_files.chooser());
    setrlimit(RLIMIT_FSIZE, &old);

    QCOMPARE(m_box.shown.size(), 1);
    // The engine's own cause, not the bare "File System Error".
    const QString text = m_box.shown.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("Error: ")), qPrintable(text));
    QVERIFY2(text != QStringLiteral("Error: File System Error"), qPrintable(text));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("full.ZTY"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("full.ZTY.zt-new"))));
#endif
}

void TestCsvConversion::failureShowsItsCause_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QByteArray>("source"); // "catalogue", "fifo"
    QTest::addColumn<QByteArray>("target"); // "none", "fifo", "folder"
    QTest::addColumn<QString>("shown");
    QTest::newRow("export onto a FIFO")
        << true << QByteArray("catalogue") << QByteArray("fifo") << "Error: Not a regular file";
    QTest::newRow("export onto a folder")
        << true << QByteArray("catalogue") << QByteArray("folder") << "Error: Is a directory";
    QTest::newRow("export from a FIFO")
        << true << QByteArray("fifo") << QByteArray("none") << "Error: Not a regular file";
    QTest::newRow("import from a FIFO")
        << false << QByteArray("fifo") << QByteArray("none") << "Error: Not a regular file";
}

void TestCsvConversion::failureShowsItsCause()
{
#ifndef Q_OS_LINUX
    QSKIP("needs FIFOs");
#else
    QFETCH(bool, exporting);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, target);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString from =
        dir.filePath(exporting ? QStringLiteral("cat.zty") : QStringLiteral("cat.CSV"));
    const QString to =
        dir.filePath(exporting ? QStringLiteral("cat.CSV") : QStringLiteral("cat.ZTY"));
    auto fifo = [](const QString &path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    QVERIFY(source == "fifo" ? fifo(from) : makeCatalogue(from, 1));
    if (target == "fifo")
        QVERIFY(fifo(to));
    else if (target == "folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cat.CSV")));
    const QByteArray before = testsupport::onDisk(to);

    m_files.answers = {from};
    if (exporting)
        windows::toCsv(m_files.chooser());
    else
        windows::fromCsv(m_files.chooser());
    QCOMPARE(m_box.shown.size(), 1);
    QCOMPARE(m_box.shown.first().text, shown);
    QCOMPARE(testsupport::onDisk(to), before);
    QCOMPARE(m_box.beeps, 0);
#endif
}

QTEST_MAIN(TestCsvConversion)
#include "tst_csvconversion.moc"
