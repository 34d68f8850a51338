/*
 * Drives windows::toCsv and windows::fromCsv with a fake message box and a fake file chooser, and
 * checks what the user is asked and told as well as what ends up on disk. A test queues file names
 * in m_files.answers, and buttons in m_box.answers where a question is expected, then runs a
 * conversion and reads back the logs kept by the fakes. The conversion windows live inside the
 * blocking call, so they are observed from a beep or from a zero timer started beforehand. init()
 * renews the fakes, the remembered names and the labels before each run, but the folder m_dir
 * stays the same throughout. Tests sharing that folder therefore use file names of their own,
 * while table-driven tests that reuse names make a separate folder for each row.
 */
#include "catalogue/assetrecord.h"
#include "catalogue/fieldlabels.h"
#include "platform/csv/csvwriter.h"
#include "platform/ui/messagebox.h"
#include "support/fakemessagebox.h"
#include "support/files.h"
#include "windows/ui/csvconversion.h"
#include "windows/ui/importcolumns.h"

#include "catalogues.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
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

// Holds copies of the texts, not pointers to the labels, so an entry stays valid after the
// progress window has gone.
struct Seen {
    QString title;
    QString prompt;
    QString counter;
};

// What the progress window shows at the moment of looking, if it is on screen.
std::optional<Seen> progressWindow()
{
    // The tests have no pointer to the window, so it is looked up by object name among the
    // top-level widgets. A hidden one is passed over, which lets the same function prove that the
    // window is gone after a conversion.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QLatin1String("CONVERSIONPROGRESS") || !w->isVisible())
            continue;
        auto *prompt = w->findChild<QLabel *>(QStringLiteral("PROMPT"));
        auto *counter = w->findChild<QLabel *>(QStringLiteral("COUNTER"));
        // With either label absent the window counts as not on screen, so a caller's check fails
        // instead of following a null pointer.
        if (!prompt || !counter)
            return std::nullopt;
        // The counter is trimmed, so padding around the number does not matter when it is compared
        // with a text such as "1,200".
        return Seen{w->windowTitle(), prompt->text(), counter->text().trimmed()};
    }
    return std::nullopt;
}

// The shared fake, which at each beep also notes what the progress window shows.
class ProgressWatchingBox final : public testsupport::FakeMessageBox {
public:
    // The base class handles the beep first, and the look at the window is an extra. A beep
    // without a visible window adds nothing to atBeep, so a list shorter than the number of beeps
    // means the window was missing at some of them.
    void beep() override
    {
        testsupport::FakeMessageBox::beep();
        if (auto seen = progressWindow())
            atBeep.append(*seen);
    }

    // In order of the beeps: index 0 is what was shown at the first one.
    QList<Seen> atBeep;
};

struct Asked {
    QString title;
    QString filter;
    QString initial;
};

// A file dialog that answers with a queued name (nothing = Cancel) and keeps what it was asked.
struct FakeChooser {
    // Gets an entry for each call, cancelled ones included, so its size tells how often a dialog
    // was opened.
    QList<Asked> asked;
    // Used up from the front, one per dialog. An empty queue answers as Cancel too.
    QList<std::optional<QString>> answers;

    // The returned function captures this, so the FakeChooser must outlive it. Functions made from
    // the same object share one queue and one log, which is why a test can call chooser() anew for
    // each conversion.
    windows::FileChooser chooser()
    {
        return [this](const QString &title, const QString &filter, const QString &initial) {
            asked.append({title, filter, initial});
            // The emptiness check has to come first, because takeFirst() requires a list with at
            // least one entry.
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        };
    }
};

// The stamps are fixed, so the records are the same on each run. buildKeys() comes last because
// the sort texts are made from the name, which must be set by then.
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
    // The header is simply a first record with an empty name. It makes the record count one more
    // than the assets: makeCatalogue(path, 3) stores 4 records.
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
    void replacingAsksFirst_data();
    void replacingAsksFirst();
    void targetHeldElsewhereIsRefused_data();
    void targetHeldElsewhereIsRefused();
    void nameOfTwoFieldsIsRefused();
    void summarySaysWhatWasLeftOut();
    void columnsPickedByHand();
    void columnsWindowCancelWritesNothing();
    void columnsWindowByKeyboard();

private:
    // Logs the boxes and beeps of a test and supplies its queued buttons.
    ProgressWatchingBox m_box;
    FakeChooser m_files;
    // The source and target of the last conversion. Both directions read and update it, so it
    // decides where the next dialog starts.
    windows::ConversionFiles m_conversions;
    // Lives as long as the test object and is not emptied between tests. A target left here by
    // another test would bring up the question about replacing it, so a new test needs a name not
    // yet used.
    QTemporaryDir m_dir;
    // The field names that fromCsv compares with the first line of the sheet. One test changes
    // them, so init() has to restore the defaults.
    catalogue::FieldLabels m_labels;
};

// Qt Test calls this before each test function and before each data row. Assigning fresh objects
// drops unused answers and old log entries, which would otherwise shift the counts and the first()
// entries that the tests check.
void TestCsvConversion::init()
{
    m_box = ProgressWatchingBox();
    m_files = FakeChooser();
    m_conversions = windows::ConversionFiles();
    m_labels = catalogue::FieldLabels();
}

void TestCsvConversion::cleanup() {}

void TestCsvConversion::exportThroughWindow()
{
    const QString zty = m_dir.filePath(QStringLiteral("ASSETS.ZTY"));
    // More than a thousand assets are needed to see the thousands separator, in the final message
    // as well as in the counter.
    QVERIFY(makeCatalogue(zty, 1200));
    m_files.answers = {zty};
    windows::toCsv(m_box, m_conversions, m_files.chooser());

    QCOMPARE(m_files.asked.size(), 1);
    QCOMPARE(m_files.asked.first().title, QStringLiteral("Select File to Convert to .CSV"));
    QCOMPARE(m_files.asked.first().filter, QStringLiteral("Zentory|*.ZTY|ALL|*.*"));
    const QString csv = m_dir.filePath(QStringLiteral("ASSETS.CSV"));
    // A word at the end, once the progress window is gone.
    QCOMPARE(m_box.shown.size(), 1);
    // The message counts assets and leaves the header out: 1,201 records give "1,200 assets".
    QCOMPARE(m_box.shown.first().text, QStringLiteral("1,200 assets were written to %1.").arg(csv));
    QCOMPARE(m_box.shown.first().caption, QStringLiteral("Converting File"));
    QCOMPARE(m_box.shown.first().buttons, platform::Button::Ok);

    const QByteArray bytes = testsupport::readFile(csv);
    // One line for the header and 1,200 for the assets. Counting line ends works here because none
    // of these records has a line break inside a text.
    QCOMPARE(bytes.count("\r\n"), 1201);
    // The header is written first: an empty name, an empty date and a zero amount give these
    // opening characters.
    QVERIFY(bytes.startsWith("\"\",\"\",0.00,"));
    // One beep for each line, header included.
    QCOMPARE(m_box.beeps, 1201);
    QCOMPARE(m_conversions.source, zty);
    QCOMPARE(m_conversions.target, csv);

    // The window is up from the start, at 0, and counts along: the count shown at a beep is
    // the lines written before it.
    QCOMPARE(m_box.atBeep.size(), 1201);
    QCOMPARE(m_box.atBeep.first().title, QStringLiteral("Converting File"));
    QCOMPARE(m_box.atBeep.first().prompt, QStringLiteral("Converting Record #:"));
    QCOMPARE(m_box.atBeep.first().counter, QStringLiteral("0"));
    QCOMPARE(m_box.atBeep.at(1).counter, QStringLiteral("1"));
    // The last beep is number 1,201, when 1,200 lines are already written, so the counter does not
    // reach 1,201 at a beep.
    QCOMPARE(m_box.atBeep.last().counter, QStringLiteral("1,200"));
    QVERIFY(!progressWindow());
}

void TestCsvConversion::importThroughWindow()
{
    const QString csv = m_dir.filePath(QStringLiteral("STOCK.CSV"));
    AssetRecord desk = asset(QStringLiteral("Desk"));
    // A record marked as deleted has to come through the import with its mark, and it still counts
    // as an asset in the message.
    desk.deleted = 1;
    QVERIFY(testsupport::writeFile(csv, platform::CsvWriter::line(asset(QString())) +
                                            platform::CsvWriter::line(asset("Printer")) +
                                            platform::CsvWriter::line(desk)));
    // The previous conversion's file is where the dialog starts.
    const QString previous = m_dir.filePath(QStringLiteral("EARLIER.ZTY"));
    // This name is never created on disk. It serves merely to show that the dialog is given the
    // remembered source.
    m_conversions.source = previous;
    m_files.answers = {csv};
    windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    QCOMPARE(m_files.asked.first().initial, previous);
    QCOMPARE(m_files.asked.first().title, QStringLiteral("Select File to Convert from .CSV"));
    QCOMPARE(m_files.asked.first().filter, QStringLiteral("Comma-Delimited|*.CSV|ALL|*.*"));
    const QString zty = m_dir.filePath(QStringLiteral("STOCK.ZTY"));
    QCOMPARE(m_box.shown.size(), 1);
    // Three lines were read, but the first has no name and is taken as the header, which leaves
    // Printer and Desk.
    QCOMPARE(m_box.shown.first().text, QStringLiteral("2 assets were converted into %1.").arg(zty));
    QCOMPARE(m_box.shown.first().caption, QStringLiteral("Converting File from .CSV"));
    // An import makes no sound, unlike an export, which beeps for each line.
    QCOMPARE(m_box.beeps, 0);

    const QList<AssetRecord> records =
        testsupport::readCatalogue(m_dir.filePath(QStringLiteral("STOCK.ZTY")));
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).title, QStringLiteral("Printer"));
    QCOMPARE(records.at(2).title, QStringLiteral("Desk"));
    QCOMPARE(records.at(2).deleted, 1);

    // The next dialog, in either direction, starts from this file.
    m_files.answers = {std::nullopt};
    // The dialog is cancelled, so this call does nothing but record the starting name it was
    // offered. That name is the sheet imported above, not the catalogue made from it.
    windows::toCsv(m_box, m_conversions, m_files.chooser());
    QCOMPARE(m_files.asked.last().initial, csv);

    // While an import runs its own window shows: look from inside the conversion, which
    // first asks to replace the catalogue made above.
    std::optional<Seen> seen;
    // A zero timer fires the first time events are processed, which happens inside fromCsv. The
    // counter therefore still reads 0. The lambda refers to the local variable seen, so it must
    // run before this function ends.
    QTimer::singleShot(0, [&seen] { seen = progressWindow(); });
    m_box.answers = {platform::Button::Yes};
    m_files.answers = {csv};
    windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    QVERIFY(seen);
    QCOMPARE(seen->title, QStringLiteral("Converting File from .CSV"));
    QCOMPARE(seen->prompt, QStringLiteral("Converting Record #:"));
    QCOMPARE(seen->counter, QStringLiteral("0"));
}

void TestCsvConversion::cancelDoesNothing()
{
    const QString before = m_dir.filePath(QStringLiteral("EARLIER.ZTY"));
    // Both names start out non-empty, so a cancelled dialog that cleared or replaced either of
    // them would be noticed.
    m_conversions = {before, before};
    m_files.answers = {std::nullopt, std::nullopt};
    windows::toCsv(m_box, m_conversions, m_files.chooser());
    windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    QCOMPARE(m_files.asked.size(), 2);
    QCOMPARE(m_conversions.source, before);
    QCOMPARE(m_conversions.target, before);
    QVERIFY(m_box.shown.isEmpty());
    QCOMPARE(m_box.beeps, 0);
}

void TestCsvConversion::failureShowsErrorAndStops()
{
    // No such file exists. The target would have been gone.CSV, with the extension in capitals
    // whatever the case of the source's, so that is the name checked below.
    m_files.answers = {m_dir.filePath(QStringLiteral("gone.zty"))};
    windows::toCsv(m_box, m_conversions, m_files.chooser());
    QCOMPARE(m_box.shown.size(), 1);
    QCOMPARE(m_box.shown.first().text, QStringLiteral("Error: File Not Found"));
    QCOMPARE(m_box.shown.first().caption, QString());
    QCOMPARE(m_box.shown.first().icon, platform::Icon::None);
    QCOMPARE(m_box.shown.first().buttons, platform::Button::Ok);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gone.CSV"))));
    QCOMPARE(m_box.beeps, 0);

    // A name without an extension has ".ZTY" added for the target.
    m_files.answers = {m_dir.filePath(QStringLiteral("gone"))};
    windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    QCOMPARE(m_box.shown.size(), 2);
    QCOMPARE(m_box.shown.last().text, QStringLiteral("Error: File Not Found"));
    // The target is remembered although the conversion failed.
    QCOMPARE(m_conversions.target, m_dir.filePath(QStringLiteral("gone.ZTY")));
}

void TestCsvConversion::failedImportShowsTheCauseAndLeavesNoTarget()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a file size limit");
#else
    const QString csv = m_dir.filePath(QStringLiteral("full.CSV"));
    // 400 lines of over 4,000 bytes make about 1.6 MB, several times the limit set below, so the
    // failure comes in the middle of the work and not at the first write.
    const QByteArray line =
        "\"Server\",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\"" + QByteArray(4000, 's') + "\"\r\n";
    QVERIFY(testsupport::writeFile(csv, line.repeated(400)));
    // The disk "fills up" at 256 KB while the new catalogue grows.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error; by default the signal would
    // end the whole test program. The old limit is saved so that it can be put back.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Lowers the soft limit alone. The hard limit stays, so an ordinary user can raise the soft
    // one again afterwards.
    small.rlim_cur = 256 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    m_files.answers = {csv};
    windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    // Put back before the first check, because a failing check returns from the function at once
    // and would leave the limit on for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &old);

    QCOMPARE(m_box.shown.size(), 1);
    // The engine's own cause, not the bare "File System Error".
    const QString text = m_box.shown.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("Error: ")), qPrintable(text));
    QVERIFY2(text != QStringLiteral("Error: File System Error"), qPrintable(text));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("full.ZTY"))));
    // The import builds its catalogue under this side name, so a failure has to clear it away as
    // well as leave the real name unused.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("full.ZTY.zt-new"))));
#endif
}

void TestCsvConversion::failureShowsItsCause_data()
{
    QTest::addColumn<bool>("exporting");
    // Says what is put at the source's name before the conversion.
    QTest::addColumn<QByteArray>("source"); // "catalogue", "fifo"
    // Says what already stands at the target's name; with "none" nothing is there, and nothing may
    // appear.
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
    // The rows all use the name "cat", so each gets a folder of its own.
    QTemporaryDir dir;
    const QString from =
        dir.filePath(exporting ? QStringLiteral("cat.zty") : QStringLiteral("cat.CSV"));
    const QString to =
        dir.filePath(exporting ? QStringLiteral("cat.CSV") : QStringLiteral("cat.ZTY"));
    // A plain open of a FIFO that nobody has at the other end waits for a partner. These rows
    // therefore also show that the conversion comes back with an error instead of hanging.
    auto fifo = [](const QString &path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    QVERIFY(source == "fifo" ? fifo(from) : makeCatalogue(from, 1));
    // The folder is made under the name cat.CSV, so "folder" as a target fits exporting rows only.
    if (target == "fifo")
        QVERIFY(fifo(to));
    else if (target == "folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cat.CSV")));
    // The target may be absent, a FIFO or a folder, so the state is taken with onDisk and compared
    // again after the conversion.
    const QByteArray before = testsupport::onDisk(to);

    m_files.answers = {from};
    if (exporting)
        windows::toCsv(m_box, m_conversions, m_files.chooser());
    else
        windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    // One box means that the error comes straight away, without first asking whether to replace
    // what is there.
    QCOMPARE(m_box.shown.size(), 1);
    QCOMPARE(m_box.shown.first().text, shown);
    QCOMPARE(testsupport::onDisk(to), before);
    QCOMPARE(m_box.beeps, 0);
#endif
}

void TestCsvConversion::replacingAsksFirst_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<int>("answer");
    QTest::newRow("export, No") << true << int(platform::Button::No);
    QTest::newRow("export, Yes") << true << int(platform::Button::Yes);
    QTest::newRow("import, No") << false << int(platform::Button::No);
    QTest::newRow("import, Yes") << false << int(platform::Button::Yes);
}

void TestCsvConversion::replacingAsksFirst()
{
    QFETCH(bool, exporting);
    QFETCH(int, answer);
    // The four rows reuse the same two names, and the number of files is checked, so each row
    // needs an empty folder.
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("WORK.ZTY"));
    const QString csv = dir.filePath(QStringLiteral("WORK.CSV"));
    // The source when exporting and the file at risk when importing.
    QVERIFY(makeCatalogue(zty, 3));
    // The file that would be replaced: a sheet edited elsewhere, or a catalogue worked in.
    const QString target = exporting ? csv : zty;
    if (exporting)
        QVERIFY(testsupport::writeFile(csv, "edited in a spreadsheet\r\n"));
    else
        QVERIFY(testsupport::writeFile(csv, platform::CsvWriter::line(asset(QString())) +
                                                platform::CsvWriter::line(asset("Other"))));
    // Read before the conversion. With No the bytes must be equal to these, with Yes they must
    // differ.
    const QByteArray before = testsupport::readFile(target);
    m_box.answers = {answer};
    m_files.answers = {exporting ? zty : csv};
    if (exporting)
        windows::toCsv(m_box, m_conversions, m_files.chooser());
    else
        windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());

    // Has to be checked first: first() on an empty list is not allowed.
    QVERIFY(!m_box.shown.isEmpty());
    const testsupport::ShownBox &asked = m_box.shown.first();
    QCOMPARE(asked.text, QStringLiteral("%1 already exists.  Do you want to replace it?")
                             .arg(QDir::toNativeSeparators(target)));
    QCOMPARE(asked.caption, QStringLiteral("Replace File"));
    QCOMPARE(asked.icon, platform::Icon::Question);
    QCOMPARE(asked.buttons, platform::Button::Yes | platform::Button::No);
    // No is the default, so pressing Enter without reading keeps the existing file.
    QCOMPARE(asked.defaultButton, platform::Button::No);
    if (answer == platform::Button::No) {
        // Both files as they were, and nothing else said.
        QCOMPARE(m_box.shown.size(), 1);
        QCOMPARE(testsupport::readFile(target), before);
        QCOMPARE(m_box.beeps, 0);
        // The source and the old target make two. Hidden files are listed as well, so a side file
        // left behind would be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    } else {
        // The question, then the closing message.
        QCOMPARE(m_box.shown.size(), 2);
        QVERIFY(testsupport::readFile(target) != before);
    }
}

void TestCsvConversion::targetHeldElsewhereIsRefused_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("export onto a catalogue another instance holds") << true;
    QTest::newRow("import onto a catalogue another instance holds") << false;
}

void TestCsvConversion::targetHeldElsewhereIsRefused()
{
    QFETCH(bool, exporting);
    QTemporaryDir dir;
    const QString zty = dir.filePath(QStringLiteral("HELD.ZTY"));
    const QString csv = dir.filePath(QStringLiteral("HELD.CSV"));
    // Exporting HELD.ZTY writes HELD.CSV, here a catalogue open in another instance.
    const QString held = exporting ? csv : zty;
    // In the import row this puts a catalogue at HELD.CSV first; the writeFile below replaces it
    // with a proper line of text.
    QVERIFY(makeCatalogue(exporting ? zty : csv, 1));
    QVERIFY(makeCatalogue(held, 2));
    if (!exporting)
        QVERIFY(testsupport::writeFile(csv, platform::CsvWriter::line(asset("Other"))));
    // The file is held by a helper process. It prints "open" when it has the file and ends after a
    // line on its input. Without waiting for that word the conversion could run before the file is
    // locked.
    QProcess holder;
    holder.start(QStringLiteral(ZT_RECORDFILE_HELPER), {"hold", held});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readAll().trimmed(), QByteArray("open"));
    // Read after the helper has opened the file, so a change made by the opening itself is not
    // blamed on the conversion.
    const QByteArray before = testsupport::readFile(held);

    m_files.answers = {exporting ? zty : csv};
    if (exporting)
        windows::toCsv(m_box, m_conversions, m_files.chooser());
    else
        windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    // The helper is released before the checks, so one that fails does not leave it waiting, and
    // the held file is read again after it has ended.
    holder.write("\n");
    QVERIFY(holder.waitForFinished(10000));

    // No question: the usual error, and the held file as it was.
    QCOMPARE(m_box.shown.size(), 1);
    QCOMPARE(m_box.shown.first().text, QStringLiteral("Error: File Is Already Locked"));
    QCOMPARE(testsupport::readFile(held), before);
}

void TestCsvConversion::nameOfTwoFieldsIsRefused()
{
    // The two labels differ only in case. Names are matched without regard to case, so the column
    // "Room" fits field 17 and field 18 alike and neither may be chosen silently.
    m_labels.setLabel(17, QStringLiteral("Room"));
    m_labels.setLabel(18, QStringLiteral("ROOM"));
    const QString csv = m_dir.filePath(QStringLiteral("ROOMS.CSV"));
    QVERIFY(testsupport::writeFile(csv, "Asset,Room\r\nDesk,12\r\n"));
    m_files.answers = {csv};
    windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    QCOMPARE(m_box.shown.size(), 1);
    QCOMPARE(m_box.shown.first().text,
             QStringLiteral("The column name \"Room\" fits more than one field.  Rename the "
                            "column and convert again."));
    // The refusal comes before a target appears.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("ROOMS.ZTY"))));
}

void TestCsvConversion::summarySaysWhatWasLeftOut()
{
    const QString csv = m_dir.filePath(QStringLiteral("SHEET.CSV"));
    QVERIFY(testsupport::writeFile(csv, "Asset,Colour,Value\r\n"
                                        "Desk,oak,12.00\r\n"
                                        ",grey,1.00\r\n"
                                        "Lamp,red,cheap\r\n"
                                        "Chair,,\r\n"));
    m_files.answers = {csv};
    windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    QCOMPARE(m_box.shown.size(), 1);
    QCOMPARE(m_box.shown.first().text, QStringLiteral("3 assets were converted into %1.\n"
                                                      "Columns not known, left out: Colour.\n"
                                                      "1 line was skipped.\n"
                                                      "1 line had values that could not be read.\n"
                                                      "Line 3: no name.\n"
                                                      "Line 4: Value \"cheap\" is not an amount.")
                                           .arg(m_dir.filePath(QStringLiteral("SHEET.ZTY"))));
    // Something was left out, so the closing message carries a warning icon.
    QCOMPARE(m_box.shown.first().icon, platform::Icon::Exclamation);
    // The header made by the import and the three assets.
    QCOMPARE(testsupport::readCatalogue(m_dir.filePath(QStringLiteral("SHEET.ZTY"))).size(), 4);
}

namespace {

// Runs body on the "Import Columns" window as soon as it is up.
void onColumnsWindow(const std::function<void(windows::ImportColumns *)> &body, bool *seen)
{
    QTimer::singleShot(0, [body, seen] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<windows::ImportColumns *>(w);
                window && w->isVisible()) {
                *seen = true;
                // The search ends after the body has run, because the body may close the window
                // and the rest of the widget list can then be out of date.
                body(window);
                return;
            }
    });
}

// Semicolons, decimal commas and no line of names: nothing in it can be matched to a field, so the
// import has to ask through the columns window.
QByteArray unknownLayout()
{
    return "Printer;HP;120,50;x\r\nDesk;IKEA;80,00;y\r\nLamp;;;\r\n";
}

} // namespace

void TestCsvConversion::columnsPickedByHand()
{
    const QString csv = m_dir.filePath(QStringLiteral("HAND.CSV"));
    const QString zty = m_dir.filePath(QStringLiteral("HAND.ZTY"));
    QVERIFY(testsupport::writeFile(csv, unknownLayout()));
    bool seen = false;
    QString title;
    int columns = 0;
    // The values are copied out here and compared after the conversion, when the window can no
    // longer be asked.
    onColumnsWindow(
        [&](windows::ImportColumns *w) {
            title = w->windowTitle();
            columns = w->columns();
            auto *separator = w->findChild<QComboBox *>(QStringLiteral("SEPARATOR"));
            QCOMPARE(separator->currentText(), QStringLiteral("Semicolon"));
            QCOMPARE(w->picker(0)->currentText(), QStringLiteral("Asset"));
            // A field takes one column: picked for the second, the name leaves the first.
            QTest::keyClicks(w->picker(1), QStringLiteral("Asset"));
            QCOMPARE(w->picker(0)->currentText(), QStringLiteral("(skip)"));
            // Gives the name back to the first column, which takes it from the second; the second
            // is then free for Supplier.
            w->picker(0)->setCurrentIndex(w->picker(0)->findText(QStringLiteral("Asset")));
            w->picker(1)->setCurrentIndex(w->picker(1)->findText(QStringLiteral("Supplier")));
            w->picker(2)->setCurrentIndex(w->picker(2)->findText(QStringLiteral("Value")));
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("OK")), Qt::LeftButton);
        },
        &seen);
    m_files.answers = {csv};
    windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    QVERIFY(seen);
    QCOMPARE(title, QStringLiteral("Import Columns"));
    // "Printer;HP;120,50;x" splits at the semicolons into four columns, the comma staying inside
    // the third.
    QCOMPARE(columns, 4);
    const QList<AssetRecord> records = testsupport::readCatalogue(zty);
    // The header and three assets: the first line was data and not names, so Printer is kept.
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(1).title, QStringLiteral("Printer"));
    QCOMPARE(records.at(1).supplier, QStringLiteral("HP"));
    // The comma in "120,50" is read as the decimal sign, giving 12,050 cents.
    QCOMPARE(records.at(1).value, 12050);
    // The supplier's sort text is the supplier followed by the name in brackets.
    QCOMPARE(records.at(2).supplierSortText, QStringLiteral("IKEA (Desk)"));
    QCOMPARE(records.at(3).title, QStringLiteral("Lamp"));
    QCOMPARE(m_box.shown.size(), 1);
    QVERIFY(m_box.shown.first().text.startsWith(QStringLiteral("3 assets were converted")));
}

void TestCsvConversion::columnsWindowCancelWritesNothing()
{
    const QString csv = m_dir.filePath(QStringLiteral("GONE.CSV"));
    QVERIFY(testsupport::writeFile(csv, unknownLayout()));
    bool seen = false;
    onColumnsWindow([](windows::ImportColumns *w) { QTest::keyClick(w, Qt::Key_Escape); }, &seen);
    m_files.answers = {csv};
    windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    QVERIFY(seen);
    QVERIFY(m_box.shown.isEmpty());
    QVERIFY(!progressWindow());
    // The folder is shared with other tests, so the list is narrowed to this test's name. Hidden
    // files are included to catch a side file.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("GONE*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("GONE.CSV")});
}

void TestCsvConversion::columnsWindowByKeyboard()
{
    const QString csv = m_dir.filePath(QStringLiteral("KEYS.CSV"));
    QVERIFY(testsupport::writeFile(csv, "Room,Name\r\n12,Desk\r\n14,Lamp\r\n"));
    bool seen = false;
    QStringList focusOrder;
    // Starts as true, so the check at the end fails if the body never got as far as reading the
    // button.
    bool okWithoutName = true;
    onColumnsWindow(
        [&](windows::ImportColumns *w) {
            // focusWidget() returns null while the application has no active window, and the key
            // presses below are sent to the widget it returns.
            w->activateWindow();
            QCoreApplication::processEvents();
            auto *ok = w->findChild<QPushButton *>(QStringLiteral("OK"));
            w->findChild<QComboBox *>(QStringLiteral("SEPARATOR"))->setFocus();
            // The name is noted before each Tab, so the list begins with the widget focused above
            // and holds five stops, ending at OK.
            for (int i = 0; i < 5; ++i) {
                focusOrder << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            // Neither "Room" nor "Name" is known. Ticked, the first line is taken for names
            // and nothing is guessed: OK waits for a column to be the name.
            auto *names = w->findChild<QCheckBox *>(QStringLiteral("NAMESLINE"));
            QVERIFY(!names->isChecked());
            names->setFocus();
            QTest::keyClick(names, Qt::Key_Space);
            QVERIFY(names->isChecked());
            // Read at the moment when no column is the name, and checked after the import.
            okWithoutName = ok->isEnabled();
            // Down through the fields: Asset, Category, Supplier, Location.
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(w->picker(0), Qt::Key_Down);
            QCOMPARE(w->picker(0)->currentText(), QStringLiteral("Location"));
            QTest::keyClicks(w->picker(1), QStringLiteral("Asset"));
            QCOMPARE(w->picker(1)->currentText(), QStringLiteral("Asset"));
            QVERIFY(ok->isEnabled());
            // Return pressed in a picker accepts the window just as OK would.
            QTest::keyClick(w->picker(0), Qt::Key_Return);
        },
        &seen);
    m_files.answers = {csv};
    windows::fromCsv(m_box, m_labels, m_conversions, m_files.chooser());
    QVERIFY(seen);
    QCOMPARE(focusOrder, (QStringList{"SEPARATOR", "NAMESLINE", "COLUMN1", "COLUMN2", "OK"}));
    QVERIFY(!okWithoutName);
    const QList<AssetRecord> records =
        testsupport::readCatalogue(m_dir.filePath(QStringLiteral("KEYS.ZTY")));
    // The ticked first line became names and not an asset, so there are the header, Desk and Lamp.
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).title, QStringLiteral("Desk"));
    QCOMPARE(records.at(1).location, QStringLiteral("12"));
    QCOMPARE(records.at(2).title, QStringLiteral("Lamp"));
}

// Creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestCsvConversion)
#include "tst_csvconversion.moc"
