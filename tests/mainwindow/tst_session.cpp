/*
 * Drives a catalogue session from start-up to close against fake views, dialogs and message boxes,
 * then checks both what the window would show and what the SQLite file on disk holds. Each test
 * gets an empty temporary folder as its working and settings folder, writes a catalogue there,
 * starts a session on it and calls the session's handlers as the window would. The tests put typed
 * text straight into the view's form and set a tab or line on the view before telling the session
 * about it. Results are read back from the view's recorded state and by reopening the file, where
 * record 0 of the list is a header and the assets follow in file order. Saved versions are
 * appended and the ones they replace stay marked deleted until a purge, so many tests count
 * records to tell these cases apart.
 */
#include "support/filesizelimit.h"
#include "support/sessionfakes.h"

#include "catalogue/dates.h"
#include "catalogue/fieldlabels.h"
#include "platform/settings/inifile.h"
#include "support/step.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using catalogue::AssetRecord;
using mainwindow::Command;
using mainwindow::Session;

// Qt Test runs the private slots on one TestSession object, with init() before and cleanup() after
// every test. Members therefore outlive a single test: init() replaces the dialogs and messages
// and startSession() replaces the view, but nothing resets m_labels, so a test that changes it has
// to put it back.
class TestSession : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The working folder is shared by the whole process, so the one in force before the test is
    // kept here for cleanup() to restore.
    QString m_oldCurrent;
    testsupport::FakeMessageBox m_messages;
    catalogue::FieldLabels m_labels;
    FakeView m_view;
    ScriptedDialogs m_dialogs;
    // Declared last, so it is destroyed first, before the view, dialogs, labels and messages it
    // was built with.
    std::unique_ptr<Session> m_session;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Reads through a new IniFile on each call, so the tests compare what the session stored in
    // the settings and not a value kept in memory.
    QString setting() const
    {
        return platform::IniFile().read(QStringLiteral("CurrentFile"),
                                        QStringLiteral("DorvaneFile"));
    }

    // The view and the session need each other: the session is built on the view, then the view
    // gets a pointer back to it. Both links and the labels must be in place before startupOpen(),
    // since opening already fills the view. The view is replaced first, so nothing recorded in an
    // earlier run can satisfy a later check. A caller with a running session closes it beforehand,
    // as restart() does.
    void startSession()
    {
        m_view = FakeView();
        m_view.labels = &m_labels;
        m_session = std::make_unique<Session>(m_view, m_dialogs, m_labels, m_messages);
        m_view.session = m_session.get();
        m_session->startupOpen();
    }

    /// Ends the run and starts the program again on the same file.
    void restart()
    {
        // Closing first ends the old run while its view is still intact, because startSession()
        // overwrites m_view at once. Undo history does not survive this, which lets the following
        // load purge records the old session was still holding.
        m_session->close();
        startSession();
    }

    /// Writes cat.zty with the records and starts on it, as a second start would.
    void start(const QList<AssetRecord> &records)
    {
        // A failing QVERIFY returns from this helper alone, not from the test that called it. The
        // setting is written after the file and before the session starts, because start-up reads
        // it to decide what to open.
        QVERIFY(writeCatalogue(path("cat.zty"), records));
        platform::IniFile().write("CurrentFile", "DorvaneFile", path("cat.zty"));
        startSession();
    }

    /// Live assets of the file (deleted flag 0, header left out), by name.
    QStringList liveNames(const QString &file) const
    {
        // The loop starts at index 1 to pass over the header. Sorting makes the result independent
        // of file order, which changes with every save because a new version goes to the end.
        QStringList out;
        const auto records = readCatalogue(file);
        for (qsizetype i = 1; i < records.size(); ++i)
            if (records[i].second.deleted == 0)
                out << records[i].second.title;
        out.sort();
        return out;
    }

    // Gives what is physically in the file, header and deleted records included, as position and
    // record pairs. Where the order of versions or their deleted flags matter, tests use this and
    // not liveNames().
    QList<QPair<qint64, AssetRecord>> records(const QString &file) const
    {
        return readCatalogue(file);
    }

    /// Runs SQL on a closed catalogue file behind the engine's back.
    static bool tamper(const QString &file, const char *sql)
    {
        // Opens a connection of its own, so it also works next to a running session, as the
        // failed-add test needs. sqlite3_exec() runs several statements separated by semicolons
        // and stops at the first that fails, which then gives false.
        sqlite3 *db = nullptr;
        if (sqlite3_open(QFile::encodeName(file).constData(), &db) != SQLITE_OK)
            return false;
        const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }

    // Line numbers in the view count from 1. A text that is not listed gives -1 + 1 = 0, which
    // click() treats as a failure. With equal texts the first one counts.
    int lineOf(const QString &text) const { return int(m_view.lines().indexOf(text)) + 1; }

    void click(const QString &text)
    {
        const int line = lineOf(text);
        QVERIFY2(line > 0, qPrintable(text));
        m_view.selected = line;
        m_session->lineSelected(line);
    }

    /// The user types into the shown entry: focus first, as a real field would get it.
    void edit(const std::function<void(AssetRecord &)> &change)
    {
        // Focus has to come first, as the session learns from it that the entry is being edited.
        // Tests that follow pressNew() or pressDuplicate() write to the form directly, because
        // there the entry is already pending.
        m_session->fieldFocused();
        change(m_view.form);
    }

private slots:
    // The working folder is moved into the temporary one because first-start names such as
    // Newfile.zty are relative. The settings folder is moved too, so a test finds no remembered
    // file unless it writes one, and the user's own settings stay untouched.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_dir->path());
        QDir().mkpath(path("config"));
        platform::IniFile::setConfigFolder(path("config"));
        m_messages = testsupport::FakeMessageBox();
        m_dialogs = ScriptedDialogs();
    }

    // The order matters: the session closes its file, then is destroyed, then the working folder
    // moves back, and only then is the temporary folder deleted. Windows does not delete a folder
    // that is still current or that holds open files. A test that failed before starting has no
    // session, hence the check.
    void cleanup()
    {
        if (m_session)
            m_session->close();
        m_session.reset();
        QDir::setCurrent(m_oldCurrent);
        m_dir.reset();
    }

    // ---- start-up and files

    void firstStartCreatesNewfile()
    {
        // No file is remembered and the folder holds no catalogue, so start-up makes Newfile.zty,
        // tells the user once and remembers the relative name. The title's prefix is the 9
        // characters of 'Zentory' with its quotes plus 31 blanks, 40 in all; the blank before the
        // bracket comes after it.
        startSession();
        QVERIFY(QFile::exists(path("Newfile.zty")));
        const auto recs = records(path("Newfile.zty"));
        QCOMPARE(recs.size(), qsizetype(1)); // the header alone
        QVERIFY(recs[0].second.createdDate > 0);
        QCOMPARE(m_dialogs.newFileOpenedShown, 1);
        QCOMPARE(m_view.total, 0);
        QCOMPARE(m_view.lines(), QStringList());
        QCOMPARE(setting(), QStringLiteral("Newfile.zty"));
        // The title shows the name as given, behind the full 40-character prefix.
        QCOMPARE(m_view.title, QStringLiteral("'Zentory'%1 (Newfile.zty)").arg(QString(31, ' ')));
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(m_view.focused, QStringLiteral("NEW"));
        QVERIFY(!m_view.on(Command::UndoButton));
    }

    // With nothing remembered but Newfile.zty already there, start-up must open it and not create
    // it afresh, or a user who lost the settings would lose the catalogue as well.
    void firstStartKeepsAnExistingNewfile()
    {
        QVERIFY(writeCatalogue(path("Newfile.zty"), {asset("Kept")}));
        startSession();
        QCOMPARE(m_view.lines(), QStringList{"Kept ()"});
        QCOMPARE(m_dialogs.newFileOpenedShown, 0); // nothing new was made
        QCOMPARE(setting(), QStringLiteral("Newfile.zty"));
    }

    // An Example.zty in the working folder is taken before a new file is made, and it becomes the
    // remembered file just as a created one would.
    void firstStartOpensExample()
    {
        QVERIFY(writeCatalogue(path("Example.zty"), {asset("Laptop", "Acme")}));
        startSession();
        QCOMPARE(m_dialogs.newFileOpenedShown, 0);
        QCOMPARE(m_view.lines(), QStringList{"Laptop (Acme)"});
        QCOMPARE(setting(), QStringLiteral("Example.zty"));
        QVERIFY(!QFile::exists(path("Newfile.zty")));
    }

    // A remembered name that no longer exists is neither replaced by Example.zty nor created. The
    // setting keeps naming it, so the catalogue is found again once the file is back, for instance
    // on a drive that was not connected.
    void secondStartWithTheRememberedFileGone()
    {
        QVERIFY(writeCatalogue(path("Example.zty"), {asset("Laptop")}));
        platform::IniFile().write("CurrentFile", "DorvaneFile", "gone.zty");
        startSession();
        QCOMPARE(m_dialogs.newFileOpenedShown, 0);
        QVERIFY(m_view.title.endsWith(" (gone.zty)"));
        QCOMPARE(m_view.lines(), QStringList());
        QCOMPARE(m_view.total, 0);
        QCOMPARE(setting(), QStringLiteral("gone.zty"));
        QVERIFY(!QFile::exists(path("gone.zty")));
        QVERIFY(!QFile::exists(path("Newfile.zty")));
        // The window stays usable: the focus rule asks to press ADD, nothing crashes.
        m_session->fieldFocused();
        QCOMPARE(m_dialogs.pressAddShown, 1);
        // Save, Delete and Undo have nothing to act on: no message, no file made or changed.
        m_session->pressSave();
        m_session->pressDelete();
        m_session->undo();
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(!QFile::exists(path("gone.zty")));
        // Header and Laptop: the buttons pressed without an open catalogue must not have fallen
        // through to the other file in the folder.
        QCOMPARE(records(path("Example.zty")).size(), qsizetype(2));
        QCOMPARE(m_view.lines(), QStringList());
    }

    // Example.zty is remembered as a relative name, which would mean another place once the
    // working folder changes. Reopening after the move must still find the file from start-up,
    // while the setting keeps the short name.
    void relativeNameResolvedAtStart()
    {
        QVERIFY(writeCatalogue(path("Example.zty"), {asset("Laptop")}));
        startSession();
        // A dialog moving the working folder must not move the catalogue.
        QDir().mkpath(path("elsewhere"));
        QDir::setCurrent(path("elsewhere"));
        m_session->openCatalogue();
        QCOMPARE(m_view.lines(), QStringList{"Laptop ()"});
        QCOMPARE(setting(), QStringLiteral("Example.zty"));
    }

    // Choosing an existing file for New empties it: other.zty had a header and Printer, and only
    // one record, the header, remains. The catalogue left behind must keep both its assets, and
    // the dialog starts from that catalogue's full path.
    void newOverAnExistingFile()
    {
        ZT_STEP(start({asset("Laptop"), asset("Mouse")}));
        QVERIFY(writeCatalogue(path("other.zty"), {asset("Printer")}));
        m_dialogs.fileAnswers = {path("other.zty")};
        m_session->fileNew();
        QCOMPARE(m_dialogs.fileAsks.size(), qsizetype(1));
        QCOMPARE(m_dialogs.fileAsks[0].title, QStringLiteral("Create a New Zentory File"));
        QCOMPARE(m_dialogs.fileAsks[0].filter, QStringLiteral("Zentory|*.zty|ALL|*.*"));
        QCOMPARE(m_dialogs.fileAsks[0].initial, path("cat.zty"));
        QCOMPARE(records(path("other.zty")).size(), qsizetype(1));
        QCOMPARE(m_view.lines(), QStringList());
        QCOMPARE(m_view.total, 0);
        QCOMPARE(m_view.tabs, QStringList{"ALL"});
        QCOMPARE(setting(), path("other.zty"));
        QCOMPARE(m_dialogs.newFileOpenedShown, 0);
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Laptop", "Mouse"}));
    }

    // No fileAnswers are scripted, so the three file dialogs all end as cancelled. The recorded
    // requests prove that each command did ask, and the unchanged title and list prove that none
    // of them closed the catalogue first and left it closed. Save As, unlike New, proposes no file
    // name.
    void cancelChangesNothing()
    {
        ZT_STEP(start({asset("Laptop")}));
        const QString title = m_view.title;
        m_session->fileNew();
        m_session->fileOpen();
        m_session->fileSaveAs();
        QCOMPARE(m_dialogs.fileAsks.size(), qsizetype(3));
        QCOMPARE(m_dialogs.fileAsks[1].title, QStringLiteral("Open a Different Zentory File"));
        QCOMPARE(m_dialogs.fileAsks[2].title, QStringLiteral("Save Zentory File As ..."));
        QCOMPARE(m_dialogs.fileAsks[2].initial, QString());
        QCOMPARE(m_view.title, title);
        QCOMPARE(m_view.lines(), QStringList{"Laptop ()"});
    }

    // Save As moves the window to the copy. Scanner, added afterwards, must land in copy.zty only,
    // and the remembered name must follow too, which the second start shows.
    void saveAsThenAdd()
    {
        ZT_STEP(start({asset("Laptop")}));
        m_dialogs.fileAnswers = {path("copy.zty")};
        m_session->fileSaveAs();
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(m_view.title.endsWith(QStringLiteral(" (%1)").arg(path("copy.zty"))));
        m_session->pressNew();
        m_view.form.title = QStringLiteral("Scanner");
        m_session->pressSave();
        QCOMPARE(liveNames(path("copy.zty")), (QStringList{"Laptop", "Scanner"}));
        QCOMPARE(liveNames(path("cat.zty")), QStringList{"Laptop"});
        // The next start opens the copy.
        m_session->close();
        startSession();
        QCOMPARE(m_view.lines(), (QStringList{"Laptop ()", "Scanner ()"}));
        QVERIFY(m_view.title.endsWith(QStringLiteral(" (%1)").arg(path("copy.zty"))));
    }

    // Bravo is selected when New is pressed, so the undo entry names Bravo's position. Save As
    // then drops the blank pending entry and loads the copy, which selects Alpha. The entry
    // remains valid because a copy keeps the positions, unlike the move to an unrelated file in
    // undoNeverActsOnAnotherFile().
    void undoAfterSaveAsActsOnTheCopy()
    {
        ZT_STEP(start({asset("Alpha"), asset("Bravo")}));
        ZT_STEP(click("Bravo ()"));
        m_session->pressNew();
        m_dialogs.fileAnswers = {path("copy.zty")};
        m_session->fileSaveAs();
        QCOMPARE(m_view.form.title, QStringLiteral("Alpha"));
        // The copy holds Bravo at the position the entry names: Undo selects it again.
        QVERIFY(m_view.on(Command::UndoButton));
        m_session->undo();
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(m_view.selected, 2);
        QCOMPARE(m_view.form.title, QStringLiteral("Bravo"));
        QVERIFY(!m_view.on(Command::UndoButton));
        QCOMPARE(liveNames(path("copy.zty")), (QStringList{"Alpha", "Bravo"}));
    }

    // The save of Charlie is on the undo stack when the copy fails because the target folder does
    // not exist. The failure must neither empty the stack nor point it at the target: Undo brings
    // Alpha back in cat.zty. Captions are compared after the undo, so a message from the undo
    // itself would show up as well.
    void undoAfterAFailedCopyWorksOnTheCatalogueKept()
    {
        ZT_STEP(start({asset("Alpha"), asset("Bravo")}));
        edit([](AssetRecord &r) { r.title = "Charlie"; });
        m_session->pressSave();
        const QString target = path("missing-folder/copy.zty");
        m_dialogs.fileAnswers = {target};
        m_session->fileSaveAs();
        m_session->undo();
        QCOMPARE(m_messages.captions(), QStringList{"Can't Copy Zentory"});
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Alpha", "Bravo"}));
        QVERIFY(!QFile::exists(target));
    }

    // Save As has to close the catalogue before copying it, so a failed copy must reopen the old
    // one. Title, list and setting all have to name cat.zty again, and not the target that was
    // never made.
    void failedCopyReportedAndWindowStaysOnItsCatalogue()
    {
        ZT_STEP(start({asset("Laptop")}));
        const QString target = path("missing-folder/copy.zty");
        m_dialogs.fileAnswers = {target};
        m_session->fileSaveAs();
        QCOMPARE(m_messages.captions(), QStringList{"Can't Copy Zentory"});
        // The copy's own failure, not the close before it that went well.
        QCOMPARE(m_messages.shown[0].text, QString(10, ' ') + QStringLiteral("File System Error"));
        QVERIFY(m_view.title.endsWith(QStringLiteral(" (%1)").arg(path("cat.zty"))));
        QCOMPARE(m_view.lines(), QStringList{"Laptop ()"});
        QCOMPARE(setting(), path("cat.zty"));
        QCOMPARE(liveNames(path("cat.zty")), QStringList{"Laptop"});
    }

    // Everything derived from the records is rebuilt for the new file: Computers must vanish from
    // tabs and choices, and the first entry of b.zty is shown.
    void openAnotherFile()
    {
        ZT_STEP(start({asset("Laptop", "", "Computers")}));
        QVERIFY(writeCatalogue(
            path("b.zty"), {asset("Printer", "", "Printers"), asset("Scanner", "", "Scanners")}));
        m_dialogs.fileAnswers = {path("b.zty")};
        m_session->fileOpen();
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Printers", "Scanners"}));
        QCOMPARE(m_view.lines(), (QStringList{"Printer ()", "Scanner ()"}));
        QCOMPARE(m_view.form.title, QStringLiteral("Printer"));
        QCOMPARE(m_view.categoryChoices, (QStringList{"Printers", "Scanners"}));
    }

    // ---- loading

    void loadPurgesAndSortsByCharacterCode()
    {
        // Five assets are stored, but one is marked deleted and one has no name, so loading
        // removes both from the file. The rest sort by character code, where capitals precede
        // small letters: "Printer (Acme)", "Printer (acme)", "printer (zeta)". For the same reason
        // Printer and printer are separate categories, and Acme and acme separate suppliers.
        AssetRecord gone = asset("Old version", "", "Gone");
        gone.deleted = 1;
        AssetRecord nameless = asset("", "Acme", "Nameless");
        ZT_STEP(
            start({asset("printer", "zeta", "printer"), gone, asset("Printer", "acme", "Printer"),
                   nameless, asset("Printer", "Acme", "Printer")}));
        QCOMPARE(m_view.lines(),
                 (QStringList{"Printer (Acme)", "Printer (acme)", "printer (zeta)"}));
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Printer", "printer"}));
        QCOMPARE(m_view.supplierChoices, (QStringList{"Acme", "acme", "zeta"}));
        QCOMPARE(m_view.total, 3);
        QCOMPARE(m_view.selected, 1);
        QCOMPARE(m_view.form.supplier, QStringLiteral("Acme"));
        const auto recs = records(path("cat.zty"));
        QCOMPARE(recs.size(), qsizetype(4)); // header and the three live assets
        for (qsizetype i = 1; i < recs.size(); ++i)
            QVERIFY(!recs[i].second.title.isEmpty());
        QVERIFY(!m_view.sortBySupplier);
        // P, the first letter of the selected Printer, is letter 16 of the alphabet.
        QCOMPARE(m_view.letter, 16);
    }

    // Texts written by another program may break the rules the session keeps for its own. Loading
    // must apply the same fitting, dropping trailing blanks and cutting at the column width,
    // before it decides which records are blank and which share a category.
    void loadTakesForeignTextsAsARecordHoldsThem()
    {
        // Written by other means: blanks and overlong texts as stored, not as fitted.
        QVERIFY(writeCatalogue(
            path("cat.zty"),
            {asset("Keep1", "Acme", "Printer"), asset("Keep2", "Acme", "Printer"),
             asset("Keep3", "Acme", "Printer"), asset("Keep4", "Acme", "Printer"),
             asset("Blank", "Acme", "Printer"), asset("Spaced", "Acme", "Printer")}));
        // printf('%.*c', 100, ' ') yields 100 blanks. Spaced thus gets 101 characters, and cut to
        // the title's width of 100 only blanks are left, so it is purged like Blank. Keep2 loses
        // its trailing blanks and joins Keep1 under Printer and Acme. Keep4's category is cut to
        // 80 characters: the 7 of Printer and 73 of the million x.
        QVERIFY(tamper(
            path("cat.zty"),
            "UPDATE asset SET title = '   ' WHERE title = 'Blank';"
            "UPDATE asset SET title = printf('%.*c', 100, ' ') || 'x' WHERE title = 'Spaced';"
            "UPDATE asset SET category = 'Printer   ', artist = 'Acme  ' WHERE title = 'Keep2';"
            "UPDATE asset SET category = 'Caf\xc3\xa9' WHERE title = 'Keep3';"
            "UPDATE asset SET category = 'Printer' || printf('%.*c', 1000000, 'x')"
            " WHERE title = 'Keep4';"));
        platform::IniFile().write("CurrentFile", "DorvaneFile", path("cat.zty"));
        startSession();
        QCOMPARE(m_view.lines(),
                 (QStringList{"Keep1 (Acme)", "Keep2 (Acme)", "Keep3 (Acme)", "Keep4 (Acme)"}));
        QCOMPARE(m_view.tabs, (QStringList{"ALL", QStringLiteral("Caf\u00e9"), "Printer",
                                           "Printer" + QString(73, 'x')}));
        QCOMPARE(m_view.supplierChoices, QStringList{"Acme"});
        m_session->tabChosen(2);
        QCOMPARE(m_view.lines(), (QStringList{"Keep1 (Acme)", "Keep2 (Acme)"}));
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Keep1", "Keep2", "Keep3", "Keep4"}));
    }

    // Of 606 stored records 600 are deleted; one is kept after each of i = 0, 100, 200, 300, 400
    // and 500, so 6 stay and the file ends with 7 including the header.
    void purgeShowsHowFarItIs()
    {
        QList<AssetRecord> stored;
        for (int i = 0; i < 600; ++i) {
            AssetRecord r = asset(QStringLiteral("Old %1").arg(i));
            r.deleted = 1;
            stored << r;
            if (i % 100 == 0)
                stored << asset(QStringLiteral("Kept %1").arg(i));
        }
        ZT_STEP(start(stored));
        QCOMPARE(m_view.total, 6);
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(7));
        // Progress counts the records to remove, not those read: the total is 600, not 606. It
        // must begin at 0, end at the total and rise at every report, so the window can open,
        // advance and close its display from these calls alone.
        const auto &steps = m_view.purgeSteps;
        QVERIFY(steps.size() >= 3);
        QCOMPARE(steps.first(), (QPair<qint64, qint64>(0, 600)));
        QCOMPARE(steps.last(), (QPair<qint64, qint64>(600, 600)));
        for (qsizetype i = 1; i < steps.size(); ++i) {
            QVERIFY(steps[i].first > steps[i - 1].first);
            QCOMPARE(steps[i].second, qint64(600));
        }

        // Nothing left to remove: nothing to show.
        m_view.purgeSteps.clear();
        m_session->openCatalogue();
        QVERIFY(m_view.purgeSteps.isEmpty());
        QCOMPARE(m_view.total, 6);
    }

    // A purge that cannot be written (a full disk) is undone and the load goes on: the list
    // shows what stays, the file keeps every record, and the next load purges.
    void failedPurgeLeavesTheFileAsItWas()
    {
        // The setup is spelled out and not left to start(), because the size limit may cover only
        // the session's start and not the writing of the catalogue. The limit object goes out of
        // scope with the inner block, so the later save can write again.
        QList<AssetRecord> stored;
        for (int i = 0; i < 50; ++i) {
            AssetRecord r = asset(QStringLiteral("Old %1").arg(i));
            r.deleted = 1;
            stored << r;
        }
        stored << asset("Kept");
        {
            QVERIFY(writeCatalogue(path("cat.zty"), stored));
            platform::IniFile().write("CurrentFile", "DorvaneFile", path("cat.zty"));
            const testsupport::FileSizeLimit full(0);
            startSession();
        }
        QCOMPARE(m_view.total, 1);
        // 50 deleted records, Kept and the header, 52 in all: the failed purge was rolled back
        // completely. The view must still list only Kept, so hiding deleted records does not
        // depend on removing them.
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(52));
        edit([](AssetRecord &r) { r.location = QStringLiteral("Shelf 2"); });
        m_session->pressSave();
        QCOMPARE(liveNames(path("cat.zty")), QStringList{"Kept"});
        QCOMPARE(records(path("cat.zty")).last().second.location, QStringLiteral("Shelf 2"));
        restart();
        // With writing possible again the new start purges the 50 old records and also the version
        // of Kept that the save replaced. The header and the current Kept remain.
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(2));
    }

    // The header is known by its position, 1, and not by its empty title. Giving it a title makes
    // it look like a live asset, and it must still be kept out of the list and survive the load.
    void headerIsNeverListed()
    {
        QVERIFY(writeCatalogue(path("cat.zty"), {asset("Laptop")}));
        {
            platform::RecordFile f(path("cat.zty"));
            QVERIFY(f.open());
            AssetRecord header;
            QVERIFY(f.fetch(1, header));
            header.title = QStringLiteral("Not an asset");
            QVERIFY(f.put(header));
            f.close();
        }
        platform::IniFile().write("CurrentFile", "DorvaneFile", path("cat.zty"));
        startSession();
        QCOMPARE(m_view.lines(), QStringList{"Laptop ()"});
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(2));
    }

    // ---- views, letters, sort by supplier

    void sortBySupplier()
    {
        ZT_STEP(start({asset("Mouse", "Zeta"), asset("Router"), asset("Laptop", "Acme")}));
        m_view.sortBySupplier = true;
        m_session->sortBySupplierChanged(true);
        QCOMPARE(m_view.lines(), (QStringList{"", "Acme (Laptop)", "Zeta (Mouse)"}));
        QCOMPARE(m_view.selected, 1);
        QCOMPARE(m_view.form.title, QStringLiteral("Router"));
        m_session->sortBySupplierChanged(false);
        QCOMPARE(m_view.lines(), (QStringList{"Laptop (Acme)", "Mouse (Zeta)", "Router ()"}));
    }

    // A letter without entries goes to the next entry after it: 13 is M, nothing starts with M, so
    // Router is selected and the letter shown moves to 18, R. With nothing after the letter, as
    // for 26, Z, the last line is taken.
    void letterJump()
    {
        ZT_STEP(start({asset("Keyboard"), asset("Laptop"), asset("Router")}));
        m_session->letterChosen(13);
        QCOMPARE(m_view.selected, 3);
        QCOMPARE(m_view.form.title, QStringLiteral("Router"));
        QCOMPARE(m_view.letter, 18);
        m_session->letterChosen(26);
        QCOMPARE(m_view.selected, 3);
        m_session->letterChosen(1);
        QCOMPARE(m_view.form.title, QStringLiteral("Keyboard"));
    }

    // A letter jump leaves the entry, so it has to save like a click does. Saving moves Keyboard
    // to Changed before the jump to 12, L, finds Laptop, which means the target must be searched
    // in the reordered list.
    void letterJumpSavesEditsOfAStoredEntry()
    {
        ZT_STEP(start({asset("Keyboard"), asset("Laptop")}));
        edit([](AssetRecord &r) { r.title = "Changed"; });
        m_session->letterChosen(12);
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Changed", "Laptop"}));
        QCOMPARE(m_view.form.title, QStringLiteral("Laptop"));
    }

    // Index 0 is the ALL tab and the categories follow in sorted order, so Printers is 2. Sorting
    // and selecting the first line apply within the chosen category.
    void categoryTabs()
    {
        ZT_STEP(start({asset("Laser", "B", "Printers"), asset("Desk", "", "Furniture"),
                       asset("Inkjet", "A", "Printers")}));
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Furniture", "Printers"}));
        m_view.current = 2;
        m_session->tabChosen(2);
        QCOMPARE(m_view.lines(), (QStringList{"Inkjet (A)", "Laser (B)"}));
        QCOMPARE(m_view.form.title, QStringLiteral("Inkjet"));
        m_session->tabChosen(0);
        QCOMPARE(m_view.lines().size(), qsizetype(3));
    }

    // Saving from ALL may leave a category without assets, and its tab stays until someone chooses
    // it. Choosing index 2 finds Furniture empty, so the tab is removed and ALL is shown. Staying
    // on index 2 would land on Office, which the user did not pick.
    void emptiedCategoryTabGoesWhenChosen()
    {
        ZT_STEP(start({asset("Desk", "", "Furniture"), asset("Laptop", "", "Computers")}));
        // Move the desk to another category from the ALL tab: its tab stays for now.
        ZT_STEP(click("Desk ()"));
        edit([](AssetRecord &r) { r.category = "Office"; });
        m_session->pressSave();
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Computers", "Furniture", "Office"}));
        m_view.current = 2;
        m_session->tabChosen(2);
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Computers", "Office"}));
        QCOMPARE(m_view.current, 0);
        QCOMPARE(m_view.lines().size(), qsizetype(2));
    }

    // ---- editing

    void saveMovesTheClickedLine()
    {
        // A click on another line saves the edit first. The file then holds the header, the old
        // Alpha marked deleted, Bravo, Charlie and the new Zulu, five records. The new version
        // takes over the creation date, gets today as its change date and has its sort text
        // rebuilt from the new name.
        ZT_STEP(start({asset("Alpha"), asset("Bravo"), asset("Charlie")}));
        QCOMPARE(m_view.form.title, QStringLiteral("Alpha"));
        const qint64 created = m_view.form.createdDate;
        edit([](AssetRecord &r) { r.title = "Zulu"; });
        ZT_STEP(click("Bravo ()"));
        QCOMPARE(m_view.lines(), (QStringList{"Bravo ()", "Charlie ()", "Zulu ()"}));
        // The clicked line stays selected although it moved up.
        QCOMPARE(m_view.selected, 1);
        QCOMPARE(m_view.form.title, QStringLiteral("Bravo"));
        QVERIFY(!m_view.on(Command::SaveButton));
        const auto recs = records(path("cat.zty"));
        QCOMPARE(recs.size(), qsizetype(5));
        QCOMPARE(recs[1].second.title, QStringLiteral("Alpha"));
        QCOMPARE(recs[1].second.deleted, quint8(1));
        QCOMPARE(recs[4].second.title, QStringLiteral("Zulu"));
        QCOMPARE(recs[4].second.deleted, quint8(0));
        QCOMPARE(recs[4].second.titleSortText, QStringLiteral("Zulu ()"));
        QCOMPARE(recs[4].second.createdDate, created);
        QCOMPARE(recs[4].second.changedDate, catalogue::today());
        QVERIFY(recs[4].first > recs[3].first);
    }

    // A save is two writes, marking the old version deleted and adding the new one, and they must
    // succeed or fail together. Setting SQLite's counter for the table to the largest 64-bit
    // number makes just the second one fail. If the first were kept, Alpha would be gone from the
    // catalogue altogether.
    void failedAddRollsTheSaveBack()
    {
        QVERIFY(writeCatalogue(path("cat.zty"), {asset("Alpha"), asset("Bravo")}));
        platform::IniFile().write("CurrentFile", "DorvaneFile", path("cat.zty"));
        startSession();
        // The largest position has been used: the engine refuses every new record, while the
        // update that marks the old version deleted still goes through.
        QVERIFY(tamper(path("cat.zty"), "UPDATE sqlite_sequence SET seq = 9223372036854775807 "
                                        "WHERE name = 'asset';"));
        edit([](AssetRecord &r) { r.title = "Boom"; });
        m_session->pressSave();
        QCOMPARE(m_messages.captions(), QStringList{"Can't Add Saved Record"});
        // The stored version stays live and listed.
        const auto recs = records(path("cat.zty"));
        QCOMPARE(recs.size(), qsizetype(3));
        QCOMPARE(recs[1].second.title, QStringLiteral("Alpha"));
        QCOMPARE(recs[1].second.deleted, quint8(0));
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", "Bravo ()"}));
        // Nothing to undo: the failed save pushed no entry.
        QVERIFY(!m_view.on(Command::UndoButton));
        m_session->undo();
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Alpha", "Bravo"}));
        // Once positions are free again, the next save of the same entry works normally: the
        // failed one left no transaction open.
        QVERIFY(
            tamper(path("cat.zty"), "UPDATE sqlite_sequence SET seq = 3 WHERE name = 'asset';"));
        // The header, Alpha and Bravo hold positions 1 to 3, so with the counter at 3 the next
        // record gets 4. The form still holds the edited entry, and only its name is changed
        // before saving again.
        m_view.form.title = QStringLiteral("Charlie");
        m_session->pressSave();
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Bravo", "Charlie"}));
    }

    // 8589934592 is 2 to the power of 33, so each record added after this has a position that a
    // 32-bit integer cannot hold. Save, New, click, Delete and Undo all carry such positions, and
    // a narrowing anywhere on the way would hit the wrong record or none.
    void positionsBeyondThirtyTwoBits()
    {
        QVERIFY(writeCatalogue(path("cat.zty"), {asset("Alpha")}));
        QVERIFY(tamper(path("cat.zty"),
                       "UPDATE sqlite_sequence SET seq = 8589934592 WHERE name = 'asset';"));
        platform::IniFile().write("CurrentFile", "DorvaneFile", path("cat.zty"));
        startSession();
        edit([](AssetRecord &r) { r.title = "Bravo"; });
        m_session->pressSave();
        m_session->pressNew();
        m_view.form.title = QStringLiteral("Charlie");
        m_session->pressSave();
        auto recs = records(path("cat.zty"));
        QVERIFY(recs.last().first > (qint64(1) << 33));
        QCOMPARE(m_view.lines(), (QStringList{"Bravo ()", "Charlie ()"}));
        ZT_STEP(click("Bravo ()"));
        m_session->pressDelete();
        // Three undos are enough for four actions: the first takes back the delete of Bravo, the
        // second the save of Charlie together with its New, the third the save that turned Alpha
        // into Bravo.
        for (int i = 0; i < 3; ++i)
            m_session->undo();
        // Back to Alpha: the first save of Charlie went with its New.
        QVERIFY(!m_view.on(Command::UndoButton));
        QCOMPARE(liveNames(path("cat.zty")), QStringList{"Alpha"});
        QCOMPARE(m_view.lines(), QStringList{"Alpha ()"});
        QCOMPARE(m_view.form.title, QStringLiteral("Alpha"));
        m_session->openCatalogue();
        QCOMPARE(m_view.lines(), QStringList{"Alpha ()"});
    }

    // Focus was not given, so the entry counts as unchanged and leaving it must not append a
    // version. The count stays at the header plus two.
    void clickWithoutEditSavesNothing()
    {
        ZT_STEP(start({asset("Alpha"), asset("Bravo")}));
        ZT_STEP(click("Bravo ()"));
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(3));
        QCOMPARE(m_view.form.title, QStringLiteral("Bravo"));
    }

    // The Save button is an explicit request and writes even if nothing differs, in contrast to
    // leaving an entry by a click. The old version is marked deleted, the new one is stamped
    // today, and there is something to undo.
    void saveWithoutChangeWritesAVersion()
    {
        ZT_STEP(start({asset("Alpha")}));
        m_session->pressSave();
        const auto recs = records(path("cat.zty"));
        QCOMPARE(recs.size(), qsizetype(3));
        QCOMPARE(recs[1].second.deleted, quint8(1));
        QCOMPARE(recs[2].second.deleted, quint8(0));
        QCOMPARE(recs[2].second.changedDate, catalogue::today());
        QVERIFY(m_view.on(Command::UndoButton));
    }

    // On a category tab the new entry takes that category. It is listed as an empty line at the
    // end, whatever the sort order, until a save gives it a name and a place.
    void newOnACategoryTab()
    {
        ZT_STEP(start({asset("Laser", "", "Printers"), asset("Desk", "", "Furniture")}));
        m_view.current = 2;
        m_session->tabChosen(2);
        m_session->pressNew();
        QCOMPARE(m_view.form.category, QStringLiteral("Printers"));
        QCOMPARE(m_view.lines(), (QStringList{"Laser ()", ""}));
        QCOMPARE(m_view.selected, 2);
        QCOMPARE(m_view.focused, QStringLiteral("title"));
        QVERIFY(!m_view.on(Command::NewButton));
        QVERIFY(!m_view.on(Command::DuplicateMenu));
        QVERIFY(m_view.on(Command::SaveButton));
        // The pending record is in the file, marked deleted, stamped now.
        auto recs = records(path("cat.zty"));
        QCOMPARE(recs.size(), qsizetype(4));
        QCOMPARE(recs[3].second.deleted, quint8(1));
        QCOMPARE(recs[3].second.category, QStringLiteral("Printers"));
        QCOMPARE(recs[3].second.createdDate, catalogue::today());
        m_view.form.title = QStringLiteral("Inkjet");
        m_session->pressSave();
        QCOMPARE(m_view.lines(), (QStringList{"Inkjet ()", "Laser ()"}));
        QCOMPARE(m_view.form.title, QStringLiteral("Inkjet"));
        QVERIFY(m_view.on(Command::NewButton));
        recs = records(path("cat.zty"));
        // Saving does not turn the pending record into the asset; it adds a new one. The five
        // records are the header, Laser, Desk, the pending record still marked deleted, and
        // Inkjet. The total of 3 counts the live assets of the whole catalogue, not the two lines
        // of this tab.
        QCOMPARE(recs.size(), qsizetype(5));
        QCOMPARE(recs[4].second.title, QStringLiteral("Inkjet"));
        QCOMPARE(recs[4].second.category, QStringLiteral("Printers"));
        QCOMPARE(recs[4].second.deleted, quint8(0));
        QCOMPARE(m_view.total, 3);
    }

    // An entry without a name cannot be kept, so saving it amounts to discarding it. The pending
    // record is taken out of the file at once, leaving the header and Alpha, and New is available
    // again.
    void savingAPendingEntryWithABlankName()
    {
        ZT_STEP(start({asset("Alpha")}));
        m_session->pressNew();
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", ""}));
        QCOMPARE(m_view.total, 2); // the pending line counts in the ALL view
        m_session->pressSave();
        QCOMPARE(m_view.lines(), QStringList{"Alpha ()"});
        QCOMPARE(m_view.total, 1);
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(2));
        QVERIFY(m_view.on(Command::NewButton));
    }

    // A name is what decides about a pending entry that is left: this one has a name and is saved
    // without Save being pressed, while the blank one in the next test is dropped. Charlie sorts
    // after Bravo, so the clicked line keeps its number.
    void leavingAPendingEntryWithANameSavesIt()
    {
        ZT_STEP(start({asset("Alpha"), asset("Bravo")}));
        m_session->pressNew();
        m_view.form.title = QStringLiteral("Charlie");
        ZT_STEP(click("Bravo ()"));
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", "Bravo ()", "Charlie ()"}));
        QCOMPARE(m_view.form.title, QStringLiteral("Bravo"));
        QCOMPARE(m_view.selected, 2);
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Alpha", "Bravo", "Charlie"}));
    }

    void leavingABlankPendingEntryDiscardsIt()
    {
        ZT_STEP(start({asset("Alpha"), asset("Bravo")}));
        m_session->pressNew();
        ZT_STEP(click("Bravo ()"));
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", "Bravo ()"}));
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(3));
    }

    // Duplicate takes the form as it stands, unsaved edits included, and the original keeps what
    // was stored. Desk 4 therefore ends up in the copy alone. The buttons go off while the copy is
    // pending, but the menu items remain on, which the next test relies on.
    void duplicateEnablesTheMenuItemsOnly()
    {
        ZT_STEP(start({asset("Alpha", "Acme", "Computers")}));
        edit([](AssetRecord &r) { r.location = "Desk 4"; });
        m_session->pressDuplicate();
        QVERIFY(!m_view.on(Command::NewButton));
        QVERIFY(!m_view.on(Command::DuplicateButton));
        QVERIFY(m_view.on(Command::NewMenu));
        QVERIFY(m_view.on(Command::DuplicateMenu));
        QCOMPARE(m_view.form.location, QStringLiteral("Desk 4"));
        m_session->pressSave();
        const auto recs = records(path("cat.zty"));
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Alpha", "Alpha"}));
        QCOMPARE(recs.last().second.location, QStringLiteral("Desk 4"));
        QCOMPARE(recs.last().second.category, QStringLiteral("Computers"));
        // The original was not saved with the edit.
        QCOMPARE(recs[1].second.location, QString());
    }

    // New has to settle the pending copy first. After it the file holds the header, Alpha, the
    // copy's pending record, the saved copy and the New's pending record, which is why the last
    // one has no location.
    void newFromTheMenuAfterDuplicateSavesTheCopy()
    {
        ZT_STEP(start({asset("Alpha")}));
        m_session->pressDuplicate();
        m_view.form.location = QStringLiteral("Desk 2");
        m_session->pressNew(); // the menu item is enabled again
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", "Alpha ()", ""}));
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Alpha", "Alpha"}));
        QCOMPARE(records(path("cat.zty")).last().second.location, QString()); // the New
        m_view.form.title = QStringLiteral("Bravo");
        m_session->pressSave();
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", "Alpha ()", "Bravo ()"}));
        QCOMPARE(m_view.selected, 3);
        QCOMPARE(m_view.form.title, QStringLiteral("Bravo"));
        // Saving Bravo adds the sixth record. Four of the six are the header and the live assets;
        // the other two are the pending records of Duplicate and New, which go only when a new
        // session starts without undo entries.
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(6));
        m_session->openCatalogue();
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", "Alpha ()", "Bravo ()"}));
        // Undo still names both pending records: they go at the next start.
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(6));
        restart();
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", "Alpha ()", "Bravo ()"}));
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(4));
    }

    // Delete only sets the flag, so the file keeps four records and Undo can bring Charlie back.
    // The purge on loading must spare records the undo stack still names; after a restart the
    // stack is empty and the record goes.
    void deleteWithoutConfirmation()
    {
        ZT_STEP(start({asset("Alpha"), asset("Bravo"), asset("Charlie")}));
        ZT_STEP(click("Charlie ()"));
        m_session->pressDelete();
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", "Bravo ()"}));
        // Deleting the last line selects the new last line.
        QCOMPARE(m_view.selected, 2);
        QCOMPARE(m_view.form.title, QStringLiteral("Bravo"));
        QCOMPARE(m_view.total, 2);
        QCOMPARE(m_view.focused, QStringLiteral("FILMLIST"));
        const auto recs = records(path("cat.zty"));
        QCOMPARE(recs.size(), qsizetype(4));
        QCOMPARE(recs[3].second.deleted, quint8(1));
        // A load keeps it while Undo may bring it back; the next start purges it.
        m_session->openCatalogue();
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(4));
        restart();
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(3));
    }

    // Focus turns Save on before the delete, so the test can see that emptying the catalogue turns
    // it off. Save and Delete on the empty list must then do nothing, in particular not write the
    // cleared form as a nameless asset.
    void deletingTheLastAssetLeavesNothingToSave()
    {
        ZT_STEP(start({asset("Alpha")}));
        m_session->fieldFocused();
        m_session->pressDelete();
        QCOMPARE(m_view.lines(), QStringList());
        QCOMPARE(m_view.form.title, QString());
        QVERIFY(!m_view.on(Command::SaveButton));
        m_session->pressSave();
        m_session->pressDelete();
        QCOMPARE(liveNames(path("cat.zty")), QStringList());
        QVERIFY(m_messages.shown.isEmpty());
        m_session->undo();
        QCOMPARE(m_view.lines(), QStringList{"Alpha ()"});
        QCOMPARE(m_view.form.title, QStringLiteral("Alpha"));
        // A blank new entry on the empty catalogue, discarded by Save.
        m_session->pressDelete();
        m_session->pressNew();
        m_session->pressSave();
        m_session->pressSave();
        QVERIFY(m_messages.shown.isEmpty());
        // The header and the deleted Alpha. The blank entry was removed by the first Save, and the
        // second found nothing to act on.
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(2));
    }

    // The edits are written into the record as it is marked deleted, at its own position, so what
    // the user typed is not lost with the entry.
    void deleteStoresUnsavedEdits()
    {
        ZT_STEP(start({asset("Alpha")}));
        edit([](AssetRecord &r) { r.location = "Shelf"; });
        m_session->pressDelete();
        const auto recs = records(path("cat.zty"));
        QCOMPARE(recs[1].second.deleted, quint8(1));
        QCOMPARE(recs[1].second.location, QStringLiteral("Shelf"));
    }

    // The tab in use is tracked by its category and not by its number. Cables sorts before
    // Furniture and pushes Printers from index 2 to 3, and the current tab has to move along.
    // Cable itself belongs to Cables, so the list under Printers shows only Ink.
    void newCategorySortingFirstMovesTheCurrentTab()
    {
        ZT_STEP(start({asset("Laser", "", "Printers"), asset("Desk", "", "Furniture")}));
        m_view.current = 2;
        m_session->tabChosen(2);
        edit([](AssetRecord &r) { r.title = "Ink"; });
        m_session->pressSave();
        m_session->pressDuplicate();
        m_view.form.title = QStringLiteral("Cable");
        m_view.form.category = QStringLiteral("Cables");
        m_session->pressSave();
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Cables", "Furniture", "Printers"}));
        QCOMPARE(m_view.current, 3);
        QCOMPARE(m_view.categoryChoices, (QStringList{"Cables", "Furniture", "Printers"}));
        QCOMPARE(m_view.lines(), (QStringList{"Ink ()"}));
    }

    // Qt Test runs the test once for each row: first with a view that accepts single added or
    // removed choices, then with one that has to be given the complete list.
    void dropListsFollowNewAndRemovedChoices_data()
    {
        QTest::addColumn<bool>("oneByOne");
        QTest::newRow("window takes single choices") << true;
        QTest::newRow("window takes whole lists") << false;
    }
    void dropListsFollowNewAndRemovedChoices()
    {
        QFETCH(bool, oneByOne);
        ZT_STEP(start({asset("Desk", "Oak", "Furniture"), asset("Laser", "Zeta", "Printers")}));
        m_view.choicesOneByOne = oneByOne;
        const int wholeLists = m_view.wholeChoiceLists;
        edit([](AssetRecord &r) {
            r.category = "Office";
            r.supplier = "Pine";
        });
        m_session->pressSave();
        QCOMPARE(m_view.categoryChoices, (QStringList{"Furniture", "Office", "Printers"}));
        QCOMPARE(m_view.supplierChoices, (QStringList{"Oak", "Pine", "Zeta"}));
        // The emptied Furniture tab goes when chosen, and its choice with it.
        m_view.current = 1;
        m_session->tabChosen(1);
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Office", "Printers"}));
        QCOMPARE(m_view.categoryChoices, (QStringList{"Office", "Printers"}));
        // Three changes reach the choices: Office and Pine come in with the save, and Furniture
        // goes with its tab. A view taking single choices gets no whole list for them, the other
        // gets one per change. The count is compared with the one taken after loading, since
        // filling the lists at start also counts.
        QCOMPARE(m_view.wholeChoiceLists, oneByOne ? wholeLists : wholeLists + 3);
    }

    void supplierJoinsItsPickListOnSave()
    {
        ZT_STEP(start({asset("Alpha")}));
        edit([](AssetRecord &r) { r.supplier = "Newco"; });
        m_session->pressSave();
        QCOMPARE(m_view.supplierChoices, QStringList{"Newco"});
    }

    // Both windows save on closing, without the Save button. The last record carrying both texts
    // shows that the second save started from the first one's result and not from the entry as it
    // was loaded.
    void notesAndPeripheralsSave()
    {
        ZT_STEP(start({asset("Alpha")}));
        m_dialogs.notes = QStringLiteral("Bought second hand");
        m_session->comment();
        m_dialogs.peripherals = QStringLiteral("Mouse, keyboard");
        m_session->peripherals();
        const auto recs = records(path("cat.zty"));
        QCOMPARE(recs.last().second.notes, QStringLiteral("Bought second hand"));
        QCOMPARE(recs.last().second.peripherals, QStringLiteral("Mouse, keyboard"));
        QCOMPARE(liveNames(path("cat.zty")), QStringList{"Alpha"});
    }

    // Each of the three ways into an entry asks the user to press ADD when there is none, hence 3.
    // The file keeps its header alone, so no empty asset was made to hold the notes.
    void notesOnAnEmptyCatalogueAskToPressAdd()
    {
        ZT_STEP(start({}));
        m_session->comment();
        m_session->peripherals();
        m_session->fieldFocused();
        QCOMPARE(m_dialogs.pressAddShown, 3);
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(1));
    }

    // The two answers are consumed in order: the first newGraphic() is cancelled and must not
    // save, the second picks a file and saves at once, which makes three records. Viewing with
    // true saves again and makes four, whereas viewing with false left the count alone.
    void pictures()
    {
        ZT_STEP(start({asset("Alpha")}));
        QCOMPARE(m_view.picture, QString());
        // The button shows the picture without saving.
        m_session->viewGraphic(false);
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(2));
        m_dialogs.fileAnswers = {std::nullopt, path("pic.gif")};
        m_session->newGraphic();
        QCOMPARE(m_dialogs.fileAsks[0].title, QStringLiteral("Pick a Graphic File"));
        QCOMPARE(m_dialogs.fileAsks[0].filter,
                 QStringLiteral("Gif|*.GIF|JPEG|*.jpg|Bitmap|*.BMP|Paintbrush|*.PCX|"
                                "Windows Metafile|*.WMF|Icon|*.ICO|ALL|*.*"));
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(2)); // cancelled: unchanged
        m_session->newGraphic();
        QCOMPARE(m_view.picture, path("pic.gif"));
        QCOMPARE(records(path("cat.zty")).last().second.graphicFile, path("pic.gif"));
        // The menu saves after the window.
        m_session->viewGraphic(true);
        QCOMPARE(m_dialogs.viewed, (QStringList{QString(), path("pic.gif")}));
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(4));
    }

    void customNamesRefreshThePrompts()
    {
        ZT_STEP(start({asset("Alpha")}));
        // The queue is built once beforehand so there is an old state to compare with. At the
        // moment the view was told, the prompt already said Room while the queue was still the old
        // one; only after customNames() does the queue contain the new name.
        m_labels.buildFieldQueue();
        const QStringList before = m_labels.fieldQueue();
        QVERIFY(!before.contains(QStringLiteral("Room")));
        m_labels.setLabel(4, QStringLiteral("Room"));
        m_session->customNames();
        QCOMPARE(m_view.labelChanges, 1);
        QCOMPARE(m_labels.prompt(4).trimmed(), QStringLiteral("Room:"));
        // Prompts first, then the window's menu texts, then the sorted field list.
        QCOMPARE(m_view.promptAtLabelsChanged.trimmed(), QStringLiteral("Room:"));
        QCOMPARE(m_view.fieldQueueAtLabelsChanged, before);
        QVERIFY(m_labels.fieldQueue().contains(QStringLiteral("Room")));
        // m_labels is shared by all tests, so the changed label has to be taken back here or later
        // tests would see Room as well.
        m_labels.load();
        m_labels.fieldComma();
    }

    // ---- undo

    void newThenUndo()
    {
        // Undoing New removes the pending record from the file, not just the empty line, and
        // returns to Bravo, the entry selected when New was pressed. The count is back at the
        // header plus two.
        ZT_STEP(start({asset("Alpha"), asset("Bravo")}));
        ZT_STEP(click("Bravo ()"));
        m_session->pressNew();
        m_session->undo();
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", "Bravo ()"}));
        QCOMPARE(m_view.selected, 2);
        QCOMPARE(m_view.form.title, QStringLiteral("Bravo"));
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(3));
        QVERIFY(!m_view.on(Command::UndoButton));
    }

    // Each save replaces the version before it, so the undos walk back Zulu, Charlie, Bravo,
    // Alpha. An undo flips the deleted flags and writes no new record: the file stays at six, the
    // header, Alpha, Mike and the three later versions, and Alpha is live again in its first
    // place.
    void threeSavesThenThreeUndos()
    {
        ZT_STEP(start({asset("Alpha"), asset("Mike")}));
        for (const char *name : {"Bravo", "Charlie", "Zulu"}) {
            edit([name](AssetRecord &r) { r.title = name; });
            m_session->pressSave();
        }
        QCOMPARE(m_view.lines(), (QStringList{"Mike ()", "Zulu ()"}));
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Mike", "Zulu"}));
        m_session->undo();
        QCOMPARE(m_view.lines(), (QStringList{"Charlie ()", "Mike ()"}));
        QCOMPARE(m_view.form.title, QStringLiteral("Charlie"));
        m_session->undo();
        QCOMPARE(m_view.form.title, QStringLiteral("Bravo"));
        m_session->undo();
        QCOMPARE(m_view.lines(), (QStringList{"Alpha ()", "Mike ()"}));
        QCOMPARE(m_view.form.title, QStringLiteral("Alpha"));
        QCOMPARE(m_view.selected, 1);
        QVERIFY(!m_view.on(Command::UndoMenu));
        const auto recs = records(path("cat.zty"));
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Alpha", "Mike"}));
        // The original record is live again, at its own position.
        QCOMPARE(recs[1].second.title, QStringLiteral("Alpha"));
        QCOMPARE(recs[1].second.deleted, quint8(0));
        QCOMPARE(recs.size(), qsizetype(6));
        m_session->undo(); // empty stack: nothing
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Alpha", "Mike"}));
    }

    // Unlike a save that empties a category, deleting the last asset of the chosen tab removes the
    // tab right away and shows ALL, since there is nothing left to select in it. Undo has to bring
    // back the tab along with the asset.
    void deleteThenUndoRestoresAnEmptiedCategoryTab()
    {
        ZT_STEP(start({asset("Desk", "", "Furniture"), asset("Laptop", "Acme", "Computers")}));
        m_view.current = 2;
        m_session->tabChosen(2);
        QCOMPARE(m_view.lines(), QStringList{"Desk ()"});
        m_session->pressDelete();
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Computers"}));
        QCOMPARE(m_view.current, 0);
        QCOMPARE(m_view.lines(), (QStringList{"Laptop (Acme)"}));
        m_session->undo();
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Computers", "Furniture"}));
        QCOMPARE(m_view.lines(), (QStringList{"Desk ()", "Laptop (Acme)"}));
        QCOMPARE(m_view.form.title, QStringLiteral("Desk"));
        QCOMPARE(m_view.selected, 1);
        QCOMPARE(liveNames(path("cat.zty")), (QStringList{"Desk", "Laptop"}));
    }

    // New and its first save count as one step. Undoing only the save would leave a nameless
    // pending entry behind.
    void undoOfAFirstSaveRemovesTheNewEntry()
    {
        ZT_STEP(start({asset("Alpha")}));
        m_session->pressNew();
        m_view.form.title = QStringLiteral("Bravo");
        m_session->pressSave();
        m_session->undo();
        // The save and the New go in one step: nothing of Bravo is left live.
        QCOMPARE(m_view.lines(), QStringList{"Alpha ()"});
        QCOMPARE(m_view.form.title, QStringLiteral("Alpha"));
        QCOMPARE(liveNames(path("cat.zty")), QStringList{"Alpha"});
        QVERIFY(!m_view.on(Command::UndoButton));
        m_session->openCatalogue();
        QCOMPARE(liveNames(path("cat.zty")), QStringList{"Alpha"});
        // With the stack empty nothing is held back any more, so this load already purges Bravo's
        // two records. In deleteWithoutConfirmation() the same call keeps the record, because
        // there an undo entry still names it.
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(2));
    }

    // Undo entries refer to records by position, and positions repeat between files: the save
    // replaced position 2 and added 3 in cat.zty, which in b.zty would be One and Two. The four
    // assets there ensure that a stale entry would hit something, so comparing the whole file
    // reveals it.
    void undoNeverActsOnAnotherFile()
    {
        ZT_STEP(start({asset("Alpha")}));
        edit([](AssetRecord &r) { r.title = "Bravo"; });
        m_session->pressSave();
        QVERIFY(writeCatalogue(path("b.zty"),
                               {asset("One"), asset("Two"), asset("Three"), asset("Four")}));
        m_dialogs.fileAnswers = {path("b.zty")};
        m_session->fileOpen();
        const auto before = records(path("b.zty"));
        m_session->undo();
        QCOMPARE(records(path("b.zty")), before);
        QCOMPARE(m_view.lines().size(), qsizetype(4));
    }

    // ---- find

    void findMakesAndRemovesItsTab()
    {
        // The find tab goes behind the categories, at index 3 here, and there is at most one:
        // another search renames and refills it, and choosing any other tab removes it. Save and
        // Undo are off while it shows. The match is marked in the field where it was found; Dell
        // takes up the first four characters of the title.
        ZT_STEP(start({asset("Dell laptop", "", "Computers"), asset("HP printer", "", "Printers"),
                       asset("Dell monitor", "", "Computers")}));
        m_dialogs.findText = QStringLiteral("Dell");
        m_session->find();
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Computers", "Printers", "Has \"Dell\""}));
        QCOMPARE(m_view.current, 3);
        QCOMPARE(m_view.lines(), (QStringList{"Dell laptop ()", "Dell monitor ()"}));
        QVERIFY(!m_view.on(Command::SaveButton));
        QVERIFY(!m_view.on(Command::UndoButton));
        QCOMPARE(m_view.selections.size(), qsizetype(1));
        QCOMPARE(m_view.selections[0].first, QStringLiteral("title"));
        QCOMPARE(m_view.selections[0].second, qMakePair(0, 4));
        // Focus does not enable Save while the find tab shows.
        m_session->fieldFocused();
        QVERIFY(!m_view.on(Command::SaveButton));
        // A second find replaces text and list.
        m_dialogs.findText = QStringLiteral("HP");
        m_session->find();
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Computers", "Printers", "Has \"HP\""}));
        QCOMPARE(m_view.lines(), QStringList{"HP printer ()"});
        // Choosing another tab removes it.
        m_view.current = 1;
        m_session->tabChosen(1);
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Computers", "Printers"}));
        QCOMPARE(m_view.lines(), (QStringList{"Dell laptop ()", "Dell monitor ()"}));
    }

    // The search without a hit is made while an earlier find tab shows. That tab must go and ALL
    // must come back, or the list would still show Dell under a search for something else.
    void findNothing()
    {
        ZT_STEP(start({asset("Dell laptop"), asset("HP printer")}));
        m_dialogs.findText = QStringLiteral("Dell");
        m_session->find();
        m_dialogs.findText = QStringLiteral("Apple");
        m_session->find();
        QCOMPARE(m_messages.captions(), QStringList{"Find Matching Asset Entries"});
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("No Matching Assets Were Found"));
        QCOMPARE(m_view.tabs, QStringList{"ALL"});
        QCOMPARE(m_view.lines().size(), qsizetype(2));
        // Cancel: no search, no message.
        m_dialogs.findText.clear();
        m_session->find();
        QCOMPARE(m_messages.shown.size(), qsizetype(1));
    }

    // The first search respects case and finds nothing for dell. The tab keeps the text as typed
    // even when case is ignored; only the dialog shows it upper-cased the next time, which is why
    // a third search is needed to see it.
    void findIgnoringCase()
    {
        ZT_STEP(start({asset("Dell laptop")}));
        m_dialogs.findText = QStringLiteral("dell");
        m_session->find();
        QCOMPARE(m_view.tabs, QStringList{"ALL"});
        m_dialogs.findIgnoreCase = true;
        m_session->find();
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Has \"dell\""}));
        QCOMPARE(m_view.lines(), QStringList{"Dell laptop ()"});
        // The window shows the text upper-cased next time.
        m_session->find();
        QCOMPARE(m_dialogs.findShown.last(), QStringLiteral("DELL"));
    }

    // Save is off on the find tab, so leaving the line is the way a new entry gets stored there. A
    // name is enough to keep it, as on the other tabs.
    void newEntryMadeOnTheFindTabIsKeptWhenLeft()
    {
        ZT_STEP(start({asset("Dell laptop"), asset("Dell monitor")}));
        m_dialogs.findText = QStringLiteral("Dell");
        m_session->find();
        m_session->pressNew();
        QVERIFY(!m_view.on(Command::SaveButton));
        m_view.form.title = QStringLiteral("Dell dock");
        ZT_STEP(click("Dell monitor ()"));
        QCOMPARE(liveNames(path("cat.zty")),
                 (QStringList{"Dell dock", "Dell laptop", "Dell monitor"}));
        QCOMPARE(m_view.form.title, QStringLiteral("Dell monitor"));
    }

    // Two tabs can carry the same text, a category and the find tab. The session must tell them
    // apart by index and not by text, otherwise choosing the category would show the search
    // results or the wrong tab would be removed.
    void categoryNamedLikeTheFindTabShowsItsEntries()
    {
        ZT_STEP(start({asset("Dell laptop"), asset("Dell monitor")}));
        m_dialogs.findText = QStringLiteral("Dell");
        m_session->find();
        m_session->pressNew();
        // The find tab's text names no category: the user types one like it.
        QCOMPARE(m_view.form.category, QString());
        m_view.form.category = QStringLiteral("Has \"Dell\"");
        m_view.form.title = QStringLiteral("Dell dock");
        ZT_STEP(click("Dell monitor ()"));
        // The save made a category of the find tab's text; the find tab stays chosen.
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Has \"Dell\"", "Has \"Dell\""}));
        QCOMPARE(m_view.current, 2);
        QCOMPARE(m_view.lines(),
                 (QStringList{"Dell dock ()", "Dell laptop ()", "Dell monitor ()"}));
        QCOMPARE(m_view.form.title, QStringLiteral("Dell monitor"));
        // The category tab of the same text shows its own entry.
        m_view.current = 1;
        m_session->tabChosen(1);
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Has \"Dell\""}));
        QCOMPARE(m_view.current, 1);
        QCOMPARE(m_view.lines(), QStringList{"Dell dock ()"});
        QCOMPARE(m_view.form.title, QStringLiteral("Dell dock"));
        QCOMPARE(records(path("cat.zty")).last().second.category, QStringLiteral("Has \"Dell\""));
    }

    // Three things happen in one call: the blank entry is dropped, the find tab is removed and the
    // category is shown. Dropping the entry refreshes the tabs, and the index the user chose must
    // survive that. The find tab stood last, so Printers keeps index 2.
    void categoryChosenWhileANewEntryIsPendingOnTheFindTab()
    {
        ZT_STEP(
            start({asset("Dell laptop", "", "Computers"), asset("HP printer", "", "Printers")}));
        m_dialogs.findText = QStringLiteral("Dell");
        m_session->find();
        m_session->pressNew();
        QCOMPARE(m_view.lines(), (QStringList{"Dell laptop ()", ""}));
        m_view.current = 2;
        m_session->tabChosen(2);
        // The blank entry is discarded and the chosen category shows, not ALL.
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Computers", "Printers"}));
        QCOMPARE(m_view.current, 2);
        QCOMPARE(m_view.lines(), QStringList{"HP printer ()"});
        QCOMPARE(m_view.form.title, QStringLiteral("HP printer"));
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(3));
    }

    void sortBySupplierOnTheFindTabGoesToAll()
    {
        ZT_STEP(
            start({asset("Dell laptop", "Zeta"), asset("HP printer", "Acme"), asset("Router")}));
        // Saving first puts an entry on the undo stack. Without it the Undo button would be off
        // anyway, and its going off for the find tab and coming back on ALL could not be seen.
        m_session->pressSave();
        m_dialogs.findText = QStringLiteral("Dell");
        m_session->find();
        QVERIFY(!m_view.on(Command::UndoButton));
        m_view.sortBySupplier = true;
        m_session->sortBySupplierChanged(true);
        QCOMPARE(m_view.tabs, QStringList{"ALL"});
        QCOMPARE(m_view.current, 0);
        QCOMPARE(m_view.lines(), (QStringList{"", "Acme (HP printer)", "Zeta (Dell laptop)"}));
        QCOMPARE(m_view.selected, 1);
        QCOMPARE(m_view.form.title, QStringLiteral("Router"));
        QVERIFY(m_view.on(Command::UndoButton));
        // Nothing is highlighted any more.
        QVERIFY(m_view.selections.isEmpty());
    }

    // The find tab only suspends Undo. That the button is on again after returning to ALL shows
    // that the refused undo() did not use up its entry.
    void leavingTheFindTabEnablesUndoAgain()
    {
        ZT_STEP(start({asset("Dell laptop"), asset("HP printer")}));
        m_session->pressSave();
        QVERIFY(m_view.on(Command::UndoButton));
        m_dialogs.findText = QStringLiteral("HP");
        m_session->find();
        QVERIFY(!m_view.on(Command::UndoButton));
        m_session->undo(); // not available while the find tab shows
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(4));
        m_view.current = 0;
        m_session->tabChosen(0);
        QVERIFY(m_view.on(Command::UndoButton));
        QVERIFY(!m_view.on(Command::SaveButton));
        QCOMPARE(m_view.tabs, QStringList{"ALL"});
    }

    // Deleting must refresh the find list without giving up the tab as long as a match is left.
    // With the last match gone the tab has no rows and ALL takes over, just as with an emptied
    // category.
    void deleteInTheFindTabKeepsItsOtherRows()
    {
        ZT_STEP(start({asset("Dell laptop"), asset("Dell monitor"), asset("HP printer")}));
        m_dialogs.findText = QStringLiteral("Dell");
        m_session->find();
        m_session->pressDelete();
        QCOMPARE(m_view.lines(), QStringList{"Dell monitor ()"});
        QCOMPARE(m_view.tabs, (QStringList{"ALL", "Has \"Dell\""}));
        QCOMPARE(m_view.form.title, QStringLiteral("Dell monitor"));
        m_session->pressDelete();
        QCOMPARE(m_view.tabs, QStringList{"ALL"});
        QCOMPARE(m_view.lines(), QStringList{"HP printer ()"});
        QCOMPARE(liveNames(path("cat.zty")), QStringList{"HP printer"});
    }

    // ---- bad input

    void everyEntryWithTheSameName()
    {
        // With equal names, neither the line text nor the sort order identifies an entry, so the
        // selected record has to be followed by its position in the file. Any lookup by text would
        // save or delete one of the other 59.
        QList<AssetRecord> same;
        for (int i = 0; i < 60; ++i)
            same << asset("Same");
        ZT_STEP(start(same));
        ZT_STEP(click("Same ()"));
        m_session->letterChosen(19);
        for (int i = 0; i < 3; ++i)
            m_session->pressSave();
        m_session->pressDelete();
        QCOMPARE(m_view.lines().size(), qsizetype(59));
        m_session->undo();
        m_session->undo();
        QCOMPARE(m_view.lines().size(), qsizetype(60));
        QCOMPARE(liveNames(path("cat.zty")).size(), qsizetype(60));
        // What the two saves still on the undo stack replaced stays until the next start.
        m_session->openCatalogue();
        // Three saves brought the file from 61 records to 64, and the two undos took back the
        // delete and the third save. This load keeps the header, 60 live assets and the 2 versions
        // replaced by the remaining saves, 63 in all; the version of the undone save is purged.
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(63));
        restart();
        QCOMPARE(records(path("cat.zty")).size(), qsizetype(61));
    }

    // One asset fills every text column to its width. The two sort texts are left out of the loop
    // because buildKeys() derives them from the other fields, and the title is set again
    // afterwards because the loop overwrote it and the jump to letter 23 looks for W.
    void textsAtFullWidthAndManyCategories()
    {
        QList<AssetRecord> recs;
        for (int i = 0; i < 2000; ++i)
            recs << asset(QStringLiteral("Asset %1").arg(i), QString(),
                          QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')));
        AssetRecord full = asset(QString(100, 'W'), QString(80, 'S'), QString(80, 'C'));
        for (const catalogue::Column &c : catalogue::columns())
            if (c.text && c.text != &AssetRecord::titleSortText &&
                c.text != &AssetRecord::supplierSortText)
                full.*(c.text) = QString(c.width, 'x');
        full.title = QString(100, 'W');
        catalogue::buildKeys(full);
        recs << full;
        ZT_STEP(start(recs));
        // ALL, the 2000 numbered categories and the full-width one. The save below adds a tab that
        // sorts before C00000, at index 1, while the category it left keeps its empty tab, which
        // gives 2003.
        QCOMPARE(m_view.tabs.size(), qsizetype(2002));
        m_session->letterChosen(23);
        QCOMPARE(m_view.form.title, QString(100, 'W'));
        edit([](AssetRecord &r) { r.category = "A first category"; });
        m_session->pressSave();
        QCOMPARE(m_view.tabs.at(1), QStringLiteral("A first category"));
        QCOMPARE(m_view.tabs.size(), qsizetype(2003));
        const auto stored = records(path("cat.zty")).last().second;
        QCOMPARE(stored.notes.size(), qsizetype(3000));
        QCOMPARE(stored.peripherals.size(), qsizetype(5000));
        // The sort text is narrower than the title, so a name of 100 characters is cut to 50 there
        // while the title itself stays whole.
        QCOMPARE(stored.titleSortText.size(), qsizetype(50));
    }
};

// Runs on a QCoreApplication without a display, which is enough because the view, dialogs and
// message boxes are fakes. The moc output is included below it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
