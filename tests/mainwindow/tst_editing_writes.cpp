// Writes of the main window that the file refuses, through the real window offscreen: the
// window says so and shows the file as it is.
#include "mainwindow/windowdriver.h"

#include "mainwindow/session.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using catalogue::AssetRecord;

// Makes the file, the settings or the target path refuse a write, lets the window try, and then
// checks that message, form, list and file still agree. The lock tests hold the catalogue from a
// second connection for one action only and try the action, or the next edit, again once it is
// released. Others put an unwritable settings file or a missing folder in the way and go on
// working in the window afterwards. The last two check what a CSV export does with unsaved typing.
class TestEditingWrites : public WindowDriver {
    Q_OBJECT

    static void addLocks()
    {
        // Both are SQLite transactions. With IMMEDIATE other connections can still read but not
        // write; EXCLUSIVE can shut out readers as well, depending on the journal mode, so the
        // window may fail at an earlier point.
        QTest::addColumn<QByteArray>("lock");
        QTest::newRow("write lock") << QByteArray("BEGIN IMMEDIATE");
        QTest::newRow("held exclusively") << QByteArray("BEGIN EXCLUSIVE");
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void deleteRefusedKeepsTheEntry_data() { addLocks(); }
    void deleteRefusedKeepsTheEntry()
    {
        QFETCH(QByteArray, lock);
        start({asset("Alpha"), asset("Bravo")});
        const auto before = readCatalogue(catalogue());
        {
            // The block ends the lock: other is destroyed at its closing brace, before the file is
            // read for the comparison and before the second try.
            const HeldCatalogue other(catalogue(), lock.constData());
            QVERIFY(other.held());
            key(Qt::Key_D, Qt::ControlModifier);
        }
        QCOMPARE(m_messages.captions(), QStringList{"Can't Delete Asset"});
        // The reason for the failure has to be given, not just the caption.
        QVERIFY(!m_messages.shown[0].text.trimmed().isEmpty());
        QCOMPARE(readCatalogue(catalogue()), before);
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()"}));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        QVERIFY(!button("UNDO")->isEnabled()); // nothing was done that Undo could take back
        // Tried again, it works.
        key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(liveNames(), QStringList{"Bravo"});
        QCOMPARE(lines(), QStringList{"Bravo ()"});
        // Still the one message from the refused try.
        QCOMPARE(m_messages.shown.size(), qsizetype(1));
    }

    void undoOfADeleteRefusedKeepsTheStep_data() { addLocks(); }
    void undoOfADeleteRefusedKeepsTheStep()
    {
        QFETCH(QByteArray, lock);
        start({asset("Alpha"), asset("Bravo")});
        key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(liveNames(), QStringList{"Bravo"});
        // Taken after the delete, so it is the state the refused Undo has to leave alone.
        const auto before = readCatalogue(catalogue());
        {
            const HeldCatalogue other(catalogue(), lock.constData());
            QVERIFY(other.held());
            click("UNDO");
        }
        QCOMPARE(m_messages.captions(), QStringList{"Can't Undo"});
        QCOMPARE(readCatalogue(catalogue()), before);
        QCOMPARE(lines(), QStringList{"Bravo ()"});
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Bravo"));
        // The step is not used up by the failure, so the same click can succeed once the lock is
        // gone.
        QVERIFY(button("UNDO")->isEnabled());
        click("UNDO");
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Bravo"}));
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()"}));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        // There was one step, and the refused try has not added another.
        QVERIFY(!button("UNDO")->isEnabled());
        // What the next start finds is what the window showed.
        m_window->session().openCatalogue();
        // The list is built from the file again here, which shows that the restored Alpha was
        // really written.
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()"}));
    }

    void undoOfASaveRefusedKeepsTheStep_data() { addLocks(); }
    void undoOfASaveRefusedKeepsTheStep()
    {
        QFETCH(QByteArray, lock);
        start({asset("Alpha"), asset("Bravo")});
        typeInto("MOV:LOCATION", "Shelf 4");
        key(Qt::Key_S, Qt::ControlModifier);
        const auto before = readCatalogue(catalogue());
        {
            const HeldCatalogue other(catalogue(), lock.constData());
            QVERIFY(other.held());
            click("UNDO");
        }
        QCOMPARE(m_messages.shown.size(), qsizetype(1));
        QCOMPARE(readCatalogue(catalogue()), before);
        // The form stays on the saved text. Showing the old one would claim an Undo that never
        // reached the file.
        QCOMPARE(field("MOV:LOCATION")->text(), QStringLiteral("Shelf 4"));
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()"}));
        QVERIFY(button("UNDO")->isEnabled());
        // Editing the entry shown goes on with the version the file holds live: one Alpha.
        typeInto("MOV:LOCATION", "Shelf 5");
        key(Qt::Key_S, Qt::ControlModifier);
        // Had the window taken the refused Undo as done, it would go on from an older version than
        // the live one, and a second Alpha could appear.
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Bravo"}));
        QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 5"));
        // Two steps are left, the two saves: Shelf 5 goes back to Shelf 4, and then to the empty
        // location.
        click("UNDO");
        click("UNDO");
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Bravo"}));
        QCOMPARE(live("Alpha").location, QString());
        QCOMPARE(field("MOV:LOCATION")->text(), QString());
        QVERIFY(!button("UNDO")->isEnabled());
        QCOMPARE(m_messages.shown.size(), qsizetype(1));
    }

    // Two ways to make the settings file unwritable; the message expected is the same for both.
    void settingsThatCannotBeWrittenSaidOnce_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder in its place") << "folder";
        QTest::newRow("read-only file") << "read-only";
    }
    void settingsThatCannotBeWrittenSaidOnce()
    {
        QFETCH(QString, fault);
        start({asset("Alpha")});
        const QString ini = m_dir->filePath("zentory.ini");
        if (fault == "folder") {
            // The file has to go first, as a folder cannot be made under a name that is taken.
            QVERIFY(QFile::remove(ini));
            QVERIFY(QDir(m_dir->path()).mkdir("zentory.ini"));
        } else {
            QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadUser));
            // Permissions do not bind every user, root for one. The write would then succeed and
            // there would be no failure to look for, so the case is skipped.
            if (::access(QFile::encodeName(ini).constData(), W_OK) == 0)
                QSKIP("this user may write a read-only file");
        }
        const QString copy = m_dir->filePath("copy.zty");
        const QString other = m_dir->filePath("other.zty");
        QVERIFY(writeCatalogue(other, {asset("Other")}));
        // Two answers for two actions: the copy is for Save As, the other catalogue for Open.
        m_dialogs->fileAnswers = {copy, other};
        m_window->action("FILESAVEAS")->trigger();
        QCOMPARE(m_messages.captions(), QStringList{"Settings"});
        QCOMPARE(m_messages.shown[0].text,
                 QStringLiteral("The settings cannot be saved in %1.").arg(ini));
        // The work goes on in the copy all the same; the next failure is not said again.
        QVERIFY(m_window->windowTitle().contains(copy));
        m_window->action("FILEOPEN")->trigger();
        QVERIFY(m_window->windowTitle().contains(other));
        // Opening the other catalogue also changes the current file to be recorded, yet the count
        // stays at one.
        QCOMPARE(m_messages.shown.size(), qsizetype(1));
        QVERIFY(QFileInfo::exists(copy));
    }

    void failedSaveAsStaysOnTheCatalogue()
    {
        start({asset("Alpha")});
        const QString title = m_window->windowTitle();
        // The folder "missing" is never made, so the copy cannot be created there.
        m_dialogs->fileAnswers = {m_dir->filePath("missing/copy.zty")};
        m_window->action("FILESAVEAS")->trigger();
        QCOMPARE(m_messages.captions(), QStringList{"Can't Copy Zentory"});
        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(lines(), QStringList{"Alpha ()"});
        // The settings must still name the old catalogue, or the next start would look for a copy
        // that does not exist.
        QCOMPARE(platform::IniFile().read("CurrentFile", "DorvaneFile"), catalogue());
        typeInto("MOV:LOCATION", "Shelf 4");
        key(Qt::Key_S, Qt::ControlModifier);
        // Saving and undoing still reach the old file, so the failed copy has not cut the window
        // off from it.
        QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 4"));
        click("UNDO");
        QCOMPARE(live("Alpha").location, QString());
    }

    void failedFileNewStaysOnTheCatalogue()
    {
        start({asset("Alpha")});
        // Saved ahead of the failure to leave an undo step, which is looked for again at the end.
        typeInto("MOV:LOCATION", "Shelf 4");
        key(Qt::Key_S, Qt::ControlModifier);
        const QString title = m_window->windowTitle();
        const QString target = m_dir->filePath("missing/new.zty");
        m_dialogs->fileAnswers = {target};
        m_window->action("FILENEW")->trigger();
        // Looks for this caption among all those shown, so other messages beside it do not fail
        // the test.
        QVERIFY(m_messages.captions().contains("Can't Create File"));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(lines(), QStringList{"Alpha ()"});
        QCOMPARE(platform::IniFile().read("CurrentFile", "DorvaneFile"), catalogue());
        // The undo steps of the catalogue kept still work on it.
        QVERIFY(button("UNDO")->isEnabled());
        click("UNDO");
        QCOMPARE(live("Alpha").location, QString());
    }

    // The export reads the file: what the form shows of the open catalogue is saved first.
    void exportOfTheOpenCatalogueSavesTheShownEntry()
    {
        start({asset("Alpha"), asset("Bravo")});
        typeInto("MOV:LOCATION", "Shelf 4");
        // The file chosen for export is the one open in the window, with Shelf 4 still unsaved in
        // the form.
        m_dialogs->fileAnswers = {catalogue()};
        m_window->action("CONVERTTOCSV")->trigger();
        // Only the word at the end of the export.
        QCOMPARE(m_messages.captions(), QStringList{"Converting File"});
        QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 4"));
        QFile csv(m_dir->filePath("cat.CSV"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readAll().contains("\"Shelf 4\""));
        // Nothing is left to save, so the form knows that its text has been written.
        QVERIFY(!button("SAVE")->isEnabled());
    }

    void exportOfAnotherCatalogueLeavesTheTypingAlone()
    {
        start({asset("Alpha")});
        const QString other = m_dir->filePath("other.zty");
        QVERIFY(writeCatalogue(other, {asset("Other")}));
        typeInto("MOV:LOCATION", "Shelf 4");
        m_dialogs->fileAnswers = {other};
        m_window->action("CONVERTTOCSV")->trigger();
        QVERIFY(QFileInfo::exists(m_dir->filePath("other.CSV")));
        // The open catalogue takes no part in this export, so its typing is neither written nor
        // dropped and can still be saved.
        QCOMPARE(live("Alpha").location, QString());
        QCOMPARE(field("MOV:LOCATION")->text(), QStringLiteral("Shelf 4"));
        QVERIFY(button("SAVE")->isEnabled());
    }
};

// The moc code for the class above is included here because the class is declared in a .cpp.
QTEST_MAIN(TestEditingWrites)
#include "tst_editing_writes.moc"
