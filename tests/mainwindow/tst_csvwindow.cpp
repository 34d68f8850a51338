// The CSV conversions from the real window's File menu, offscreen, checked in the files and in
// the list of the imported catalogue once it is opened.
#include "mainwindow/session.h"
#include "mainwindow/ui/mainwindow.h"
#include "support/fakemessagebox.h"
#include "support/files.h"
#include "support/sessionfakes.h"

#include "catalogue/fieldlabels.h"
#include "platform/csv/csvwriter.h"
#include "platform/settings/inifile.h"
#include "support/step.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using catalogue::AssetRecord;
using mainwindow::MainWindow;

// Runs the CSV conversions by triggering the window's menu actions, with scripted answers in place
// of the file dialogs and message boxes. init() gives each test a fresh folder, settings file and
// window open on a one-asset catalogue, and cleanup() takes them down again. A test writes its
// input, queues the file and button answers, triggers the action, and then compares the recorded
// messages, the files on disk and the list. The record of messages is emptied only in init(), so
// the counts run on through a whole test.
class TestCsvWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    testsupport::FakeMessageBox m_box;
    catalogue::FieldLabels m_labels;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Built from the box, the labels and the dialogs, so it is declared after them and is
    // destroyed before them.
    std::unique_ptr<MainWindow> m_window;

    QString path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }

    void start()
    {
        // The window is not handed the file directly: its path is left in the settings, so the
        // catalogue and the entry must both be written before startUp(). A failed QVERIFY returns
        // from start() alone, so the caller has to notice it.
        QVERIFY(writeCatalogue(path("work.zty"), {asset("Alpha")}));
        platform::IniFile().write("CurrentFile", "DorvaneFile", path("work.zty"));
        m_window = std::make_unique<MainWindow>(*m_dialogs, m_labels, m_box);
        m_window->startUp();
        m_window->activateWindow();
        QCoreApplication::processEvents();
    }

    void run(const char *action, const QString &file)
    {
        // Queued before the trigger, since trigger() runs the connected slots at once and the file
        // is asked for within them.
        m_dialogs->fileAnswers = {file};
        m_window->action(action)->trigger();
    }

    QStringList lines() const
    {
        auto *list = qobject_cast<QListView *>(m_window->control("FILMLIST"));
        QStringList out;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            out << list->model()->index(row, 0).data().toString();
        return out;
    }
    QString total() const
    {
        return qobject_cast<QLabel *>(m_window->control("TOTALENTRIES"))->text();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QDir::setCurrent(m_dir->path());
        platform::IniFile::setConfigFolder(m_dir->path());
        m_box = testsupport::FakeMessageBox();
        m_labels.load();
        m_labels.fieldComma();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        ZT_STEP(start());
    }

    // The window goes before the dialogs it was given, and the process leaves the temporary folder
    // before the folder is deleted, as some platforms refuse to remove a current directory.
    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        QDir::setCurrent(QDir::tempPath());
        m_dir.reset();
    }

    void importingTwiceAsksAndNoLeavesTheCatalogue()
    {
        const QString csv = path("Stock.csv");
        const QString zty = path("Stock.ZTY");
        // Hides the method lines() in this test, so the list is read through this->lines() at the
        // end.
        QByteArray lines = platform::CsvWriter::line(catalogue::headerRecord(80000, 1));
        lines += platform::CsvWriter::line(asset("Printer", "HP"));
        QVERIFY(testsupport::writeFile(csv, lines));
        run("CONVERTFROMCSV", csv);
        QCOMPARE(m_box.shown.size(), 1);
        QVERIFY(QFile::exists(zty));

        // Worked in, then the same sheet converted again.
        QVERIFY(writeCatalogue(zty, {asset("Printer", "HP"), asset("Scanner")}));
        const QByteArray worked = testsupport::readFile(zty);
        m_box.answers = {platform::Button::No};
        run("CONVERTFROMCSV", csv);
        // One message more, the question: after No there is no report of a conversion.
        QCOMPARE(m_box.shown.size(), 2);
        QCOMPARE(m_box.shown.last().caption, QStringLiteral("Replace File"));
        QCOMPARE(m_box.shown.last().defaultButton, platform::Button::No);
        QCOMPARE(testsupport::readFile(zty), worked);
        QCOMPARE(testsupport::readFile(csv), lines);

        m_box.answers = {platform::Button::Yes};
        run("CONVERTFROMCSV", csv);
        // The Yes adds two messages, the question and the report, so 2 becomes 4.
        QCOMPARE(m_box.shown.size(), 4);
        QVERIFY(testsupport::readFile(zty) != worked);
        // The window kept its own catalogue all along.
        QCOMPARE(this->lines(), QStringList{QStringLiteral("Alpha ()")});
    }

    void exportOntoAnExistingSheetAsks()
    {
        const QString csv = path("work.CSV");
        QVERIFY(testsupport::writeFile(csv, "a sheet edited elsewhere\r\n"));
        m_box.answers = {platform::Button::No};
        run("CONVERTTOCSV", path("work.zty"));
        QCOMPARE(m_box.shown.size(), 1);
        // The question gives the path with the platform's separators; the report further down
        // gives it with Qt's forward slashes.
        QCOMPARE(m_box.shown.first().text,
                 QStringLiteral("%1 already exists.  Do you want to replace it?")
                     .arg(QDir::toNativeSeparators(csv)));
        QCOMPARE(testsupport::readFile(csv), QByteArray("a sheet edited elsewhere\r\n"));

        m_box.answers = {platform::Button::Yes};
        run("CONVERTTOCSV", path("work.zty"));
        QCOMPARE(m_box.shown.size(), 3);
        QCOMPARE(m_box.shown.last().text, QStringLiteral("1 asset was written to %1.").arg(csv));
        // One line for the header and one for Alpha, each ended by CRLF.
        QCOMPARE(testsupport::readFile(csv).count("\r\n"), 2);
    }

    void sheetWithoutHeaderListsEveryAssetSorted()
    {
        // Lines of the export's layout without its header line, and a row typed into the
        // sheet with no sort texts.
        QByteArray lines = platform::CsvWriter::line(asset("Printer", "HP"));
        lines += platform::CsvWriter::line(asset("Desk", "IKEA"));
        AssetRecord typed;
        typed.title = QStringLiteral("Lamp");
        lines += platform::CsvWriter::line(typed);
        QVERIFY(testsupport::writeFile(path("Office.CSV"), lines));
        run("CONVERTFROMCSV", path("Office.CSV"));
        QCOMPARE(m_box.shown.size(), 1);
        QCOMPARE(m_box.shown.first().text,
                 QStringLiteral("3 assets were converted into %1.").arg(path("Office.ZTY")));

        run("FILEOPEN", path("Office.ZTY"));
        // The sheet had Printer, Desk, Lamp. The order here shows that Lamp was given a sort text
        // on the way in, as the record written for it had none.
        QCOMPARE(this->lines(), (QStringList{"Desk (IKEA)", "Lamp ()", "Printer (HP)"}));
        QCOMPARE(total(), QStringLiteral("3"));
        // The typed row is reached by its letter.
        auto *letter = qobject_cast<QAbstractButton *>(m_window->control("L"));
        QTest::mouseClick(letter, Qt::LeftButton);
        auto *list = qobject_cast<QListView *>(m_window->control("FILMLIST"));
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Lamp ()"));
    }

    void namedSemicolonSheetIntoTheRightFields()
    {
        QVERIFY(testsupport::writeFile(path("Euro.csv"),
                                       "Location;Supplier;Weight;Asset;Buy Price\r\n"
                                       "Raum 2;Bosch;3 kg;Bohrer;1.299,00\r\n"
                                       "Lager;;;Leiter;89,5\r\n"));
        run("CONVERTFROMCSV", path("Euro.csv"));
        QCOMPARE(m_box.shown.size(), 1);
        QVERIFY(m_box.shown.first().text.contains(QStringLiteral("Columns not known, left out: "
                                                                 "Weight.")));
        run("FILEOPEN", path("Euro.ZTY"));
        QCOMPARE(this->lines(), (QStringList{"Bohrer (Bosch)", "Leiter ()"}));
        const auto records = readCatalogue(path("Euro.ZTY"));
        // The two assets follow one record that is not an asset, so they stand at 1 and 2.
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.at(1).second.location, QStringLiteral("Raum 2"));
        // Prices are held in hundredths. In 1.299,00 the point groups the thousands and the comma
        // starts the decimals, giving 129900; 89,5 has a single decimal and gives 8950.
        QCOMPARE(records.at(1).second.buyPrice, 129900);
        QCOMPARE(records.at(2).second.buyPrice, 8950);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the code moc generates for it has to be
// included after it.
QTEST_MAIN(TestCsvWindow)
#include "tst_csvwindow.moc"
