// The main editing paths through the real window, offscreen, checked in the file afterwards.
#include "mainwindow/session.h"
#include "mainwindow/windowdriver.h"

#include "catalogue/fieldlabels.h"
#include "platform/settings/inifile.h"
#include "support/fakemessagebox.h"
#include "support/filesizelimit.h"
#include "support/step.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <memory>

using catalogue::AssetRecord;
using mainwindow::MainWindow;

using testsupport::FileSizeLimit;

// Drives the real main window with mouse and key events and then reads the catalogue file back, so
// each test checks both what is shown and what was stored. Dialog answers are put into m_dialogs
// before the step that asks for them, and message boxes are collected in m_messages. An edit is
// saved by appending a new version and marking the old record deleted. Record counts therefore
// show whether something was written: one leading record, plus one per asset, plus one per extra
// version. Many tests come down to one rule: what was typed is saved before the entry leaves the
// screen, or the entry stays.
class TestSessionWindow : public WindowDriver {
    Q_OBJECT

    QComboBox *combo(const char *name) const
    {
        // The cast gives null when the named control is not a combo box, so pass only names of
        // drop lists such as MOV:CATEGORY or MOV:ARTIST.
        return qobject_cast<QComboBox *>(m_window->control(QString::fromLatin1(name)));
    }

    /// Leaves the shown entry the way the user would: a tab, the check box, a letter, a menu
    /// command or the window's close box.
    void leaveBy(const QString &step)
    {
        // A step that matches none of the words is taken as the name of a menu command and
        // triggered as it stands. The letter is fixed to Q, so a test using it needs an entry that
        // starts with Q to land on. The close box goes through the QWindow, which sends the widget
        // a close event as the window system would.
        if (step == "tab")
            clickTab(1);
        else if (step == "sort")
            clickSortBySupplier();
        else if (step == "letter")
            QTest::mouseClick(button("Q"), Qt::LeftButton);
        else if (step == "close box")
            m_window->windowHandle()->close();
        else
            m_window->action(step)->trigger();
    }

    /// A find tab with the entries that have "Dell" in them (no category tabs).
    void findDell()
    {
        // The text has to be set before the click, because the find dialog is answered from it
        // during the click. A failed QCOMPARE returns from this helper but not from the test that
        // called it.
        m_dialogs->findText = QStringLiteral("Dell");
        QTest::mouseClick(button("FIND"), Qt::LeftButton);
        QCOMPARE(m_window->tabText(1), QStringLiteral("Has \"Dell\""));
    }

private slots:
    // Qt Test runs init and cleanup around every data row as well as every plain test, so no row
    // sees what an earlier one did.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Renaming the first entry moves it to the end when the save sorts the list again. The clicked
    // line was row 1 and is row 0 afterwards, so the selection has to follow the entry and not the
    // row number that was clicked.
    void editingThenClickingAnotherLineSavesFirst()
    {
        start({asset("Alpha"), asset("Bravo"), asset("Charlie")});
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()", "Charlie ()"}));
        // Save is off until something is typed, which makes its state a check on whether the entry
        // is marked as changed.
        QVERIFY(!button("SAVE")->isEnabled());
        typeInto("MOV:TITLE", "Zulu");
        QVERIFY(button("SAVE")->isEnabled());
        ZT_STEP(clickLine("Bravo ()"));
        QCOMPARE(lines(), (QStringList{"Bravo ()", "Charlie ()", "Zulu ()"}));
        QCOMPARE(list()->currentIndex().row(), 0);
        QCOMPARE(selectedRow(), 0);
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Bravo"));
        QCOMPARE(liveNames(), (QStringList{"Bravo", "Charlie", "Zulu"}));
        const auto recs = readCatalogue(catalogue());
        // Record 0 is not an asset, so record 1 is Alpha as first written. The save left it in the
        // file marked deleted and put Zulu at the end.
        QCOMPARE(recs[1].second.deleted, quint8(1));
        // The sort text is stored with the record, so a rename has to renew it together with the
        // title.
        QCOMPARE(recs.last().second.titleSortText, QStringLiteral("Zulu ()"));
    }

    // The same move by keyboard: Down goes from row 0 to row 1, where Bravo was, but the save
    // shifts Bravo to row 0. Applying the old row number after the sort would show Charlie.
    void editingThenArrowingToAnotherLineSavesFirst()
    {
        start({asset("Alpha"), asset("Bravo"), asset("Charlie")});
        typeInto("MOV:TITLE", "Zulu");
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(lines(), (QStringList{"Bravo ()", "Charlie ()", "Zulu ()"}));
        QCOMPARE(list()->currentIndex().row(), 0);
        QCOMPARE(selectedRow(), 0);
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Bravo"));
        QCOMPARE(liveNames(), (QStringList{"Bravo", "Charlie", "Zulu"}));
    }

    // A new entry takes its category from the tab it was made on, without the user typing one.
    void newOnACategoryTabThenSave()
    {
        start({asset("Laser", "", "Printers"), asset("Desk", "", "Furniture")});
        // Tab 0 lists the whole catalogue and the categories follow in alphabetical order:
        // Furniture is 1 and Printers is 2.
        clickTab(2);
        QCOMPARE(lines(), QStringList{"Laser ()"});
        QTest::mouseClick(button("NEW"), Qt::LeftButton);
        // Until it is saved, the new entry is an empty line at the end of the list. Saving gives
        // it its text and its sorted place, here above Laser.
        QCOMPARE(lines(), (QStringList{"Laser ()", ""}));
        QCOMPARE(QApplication::focusWidget(), field("MOV:TITLE"));
        QVERIFY(!button("NEW")->isEnabled());
        QTest::keyClicks(field("MOV:TITLE"), "Inkjet");
        QTest::mouseClick(button("SAVE"), Qt::LeftButton);
        QCOMPARE(lines(), (QStringList{"Inkjet ()", "Laser ()"}));
        QVERIFY(button("NEW")->isEnabled());
        const auto recs = readCatalogue(catalogue());
        QCOMPARE(recs.last().second.title, QStringLiteral("Inkjet"));
        QCOMPARE(recs.last().second.category, QStringLiteral("Printers"));
        QCOMPARE(recs.last().second.deleted, quint8(0));
        // The total covers the whole catalogue and not just the tab: Laser, Desk and Inkjet make
        // 3, though two lines are listed.
        QCOMPARE(qobject_cast<QLabel *>(m_window->control("TOTALENTRIES"))->text().trimmed(),
                 QStringLiteral("3"));
    }

    // Desk is the only asset in Furniture, so deleting it takes the category tab away as well, and
    // Undo has to bring both back.
    void deleteKeyThenUndoButton()
    {
        start({asset("Desk", "", "Furniture"), asset("Laptop", "", "Computers")});
        clickTab(2);
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Delete);
        // The key posts the menu command; run it.
        QCoreApplication::sendPostedEvents();
        // The tabs were all, Computers and Furniture. With the shown tab gone, the window falls
        // back to tab 0 instead of keeping an index that no longer exists.
        QCOMPARE(m_window->tabCount(), 2);
        QCOMPARE(m_window->currentTab(), 0);
        QCOMPARE(lines(), QStringList{"Laptop ()"});
        QCOMPARE(liveNames(), QStringList{"Laptop"});
        QVERIFY(button("UNDO")->isEnabled());
        QTest::mouseClick(button("UNDO"), Qt::LeftButton);
        // The Furniture tab returns at its old place, but the window stays on tab 0 and shows the
        // restored entry there.
        QCOMPARE(m_window->tabCount(), 3);
        QCOMPARE(m_window->tabText(2), QStringLiteral("Furniture"));
        QCOMPARE(lines(), (QStringList{"Desk ()", "Laptop ()"}));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Desk"));
        QCOMPARE(liveNames(), (QStringList{"Desk", "Laptop"}));
        QVERIFY(!button("UNDO")->isEnabled());
    }

    void sortBySupplierAndLetters()
    {
        start({asset("Mouse", "Zeta"), asset("Router"), asset("Laptop", "Acme"),
               asset("Keyboard", "Acme")});
        // The click is placed 5 pixels from the left edge, on the box itself. QCheckBox ignores
        // clicks beyond its indicator and text, and the middle of a wide control may lie there.
        QTest::mouseClick(m_window->control("LISTBYSTARS"), Qt::LeftButton, {},
                          QPoint(5, m_window->control("LISTBYSTARS")->height() / 2));
        // Router has no supplier, so in supplier order its line is empty and sorts first. The two
        // Acme assets are then ordered by title.
        QCOMPARE(lines(), (QStringList{"", "Acme (Keyboard)", "Acme (Laptop)", "Zeta (Mouse)"}));
        QTest::mouseClick(qobject_cast<QCheckBox *>(m_window->control("LISTBYSTARS")),
                          Qt::LeftButton, {},
                          QPoint(5, m_window->control("LISTBYSTARS")->height() / 2));
        QCOMPARE(lines(),
                 (QStringList{"Keyboard (Acme)", "Laptop (Acme)", "Mouse (Zeta)", "Router ()"}));
        // Back in title order the letter goes to the first title starting with M: Keyboard is 0,
        // Laptop 1, Mouse 2.
        QTest::mouseClick(button("M"), Qt::LeftButton);
        QCOMPARE(selectedRow(), 2);
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Mouse"));
    }

    // The find tab comes after the category tabs: all, Computers and Printers take 0 to 2, so it
    // is tab 3. It lasts only while it is shown, so going back to tab 0 brings the count down to
    // 3.
    void findTabThroughTheWindow()
    {
        start({asset("Dell laptop", "", "Computers"), asset("HP printer", "", "Printers")});
        m_dialogs->findText = QStringLiteral("Dell");
        QTest::mouseClick(button("FIND"), Qt::LeftButton);
        QCOMPARE(m_window->tabCount(), 4);
        QCOMPARE(m_window->tabText(3), QStringLiteral("Has \"Dell\""));
        QCOMPARE(m_window->currentTab(), 3);
        QCOMPARE(lines(), QStringList{"Dell laptop ()"});
        // Showing a found entry puts it in the fields and selects the match, but that must not
        // count as an edit: Save and Undo both stay off.
        QVERIFY(!button("SAVE")->isEnabled());
        QVERIFY(!m_window->action("FILMUNDO")->isEnabled());
        QCOMPARE(field("MOV:TITLE")->selectedText(), QStringLiteral("Dell"));
        clickTab(0);
        QCOMPARE(m_window->tabCount(), 3);
        QCOMPARE(m_window->currentTab(), 0);
        QCOMPARE(lines().size(), qsizetype(2));
    }

    // Amounts are kept in hundredths and shown through a picture: 123450 appears as $1,234.50. A
    // search can match the shown form, and the selection then has to fall on the matching part of
    // that form.
    void foundAmountSelectedInTheShownPicture()
    {
        AssetRecord r = asset("Laptop");
        r.value = 123450;
        start({r});
        QCOMPARE(field("MOV:VALUE")->text(), QStringLiteral("$1,234.50"));
        m_dialogs->findText = QStringLiteral("34.5");
        QTest::mouseClick(button("FIND"), Qt::LeftButton);
        QCOMPARE(field("MOV:VALUE")->selectedText(), QStringLiteral("34.5"));
        // Digits the picture splits select the whole amount.
        m_dialogs->findText = QStringLiteral("1234");
        // The text 1234 is found although the field shows 1,234, so there is no unbroken stretch
        // of the field to select.
        QTest::mouseClick(button("FIND"), Qt::LeftButton);
        QCOMPARE(field("MOV:VALUE")->selectedText(), QStringLiteral("$1,234.50"));
    }

    // The new category has the same text as the find tab, so the two tabs can be told apart only
    // by place or kind. Looking a tab up by its text would confuse them.
    void categoryMadeOnTheFindTabShowsWhenChosen()
    {
        start({asset("Dell laptop"), asset("Dell monitor")});
        m_dialogs->findText = QStringLiteral("Dell");
        QTest::mouseClick(button("FIND"), Qt::LeftButton);
        QTest::mouseClick(button("NEW"), Qt::LeftButton);
        // New starts with a blank category there: the user types one like the tab's text.
        QCOMPARE(combo("MOV:CATEGORY")->currentText(), QString());
        QTest::keyClicks(field("MOV:TITLE"), "Dell dock");
        // Tab moves the focus from the title to the category, so the next keys go into the drop
        // list.
        key(Qt::Key_Tab);
        keys("Has \"Dell\"");
        ZT_STEP(clickLine("Dell monitor ()"));
        // The save made a category tab at 1 and pushed the find tab to 2. The window stays on the
        // find tab, which now lists Dell dock too.
        QCOMPARE(m_window->tabCount(), 3);
        QCOMPARE(m_window->tabText(1), QStringLiteral("Has \"Dell\""));
        QCOMPARE(m_window->currentTab(), 2);
        QCOMPARE(lines().size(), qsizetype(3));
        clickTab(1);
        QCoreApplication::sendPostedEvents();
        // Choosing the category tab closes the find tab behind it. That leaves two tabs, with the
        // chosen one still at index 1.
        QCOMPARE(m_window->tabCount(), 2);
        QCOMPARE(m_window->currentTab(), 1);
        QCOMPARE(lines(), QStringList{"Dell dock ()"});
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Dell dock"));
        QCOMPARE(liveNames(), (QStringList{"Dell dock", "Dell laptop", "Dell monitor"}));
    }

    // Each row is another way to leave or save an entry edited on the find tab. The tab is a
    // search result, so a save there must replace the listed version with the new one and not just
    // write the file.
    void whatWasTypedOnTheFindTabIsSaved_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *step : {"line", "SAVE", "find", "tab", "letter", "sort", "FILEEXIT"})
            QTest::newRow(step) << step;
    }
    void whatWasTypedOnTheFindTabIsSaved()
    {
        QFETCH(QString, step);
        start({asset("Dell laptop"), asset("Dell monitor"), asset("HP printer")});
        ZT_STEP(findDell());
        QCOMPARE(lines(), (QStringList{"Dell laptop ()", "Dell monitor ()"}));
        // Clicking into the field is not a change yet; the first typed letter is.
        QTest::mouseClick(field("MOV:LOCATION"), Qt::LeftButton);
        QVERIFY(!button("SAVE")->isEnabled());
        QTest::keyClicks(field("MOV:LOCATION"), "Shelf 4");
        QVERIFY(button("SAVE")->isEnabled());
        // Moving on to another field keeps the entry marked.
        QTest::mouseClick(field("MOV:MEDIA"), Qt::LeftButton);
        QVERIFY(button("SAVE")->isEnabled());
        if (step == "line")
            ZT_STEP(clickLine("Dell monitor ()"));
        else if (step == "SAVE")
            QTest::mouseClick(button("SAVE"), Qt::LeftButton);
        else if (step == "find")
            ZT_STEP(findDell());
        else if (step == "tab")
            clickTab(0); // tab 1 is the find tab itself
        else
            leaveBy(step);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(live("Dell laptop").location, QStringLiteral("Shelf 4"));
        QCOMPARE(liveNames(), (QStringList{"Dell laptop", "Dell monitor", "HP printer"}));
        // One leading record, three assets and the new version of Dell laptop make 5. A second
        // save on the way out would make 6. The row that sorts also ends with 5, because the old
        // version is still needed by Undo when the list is reloaded.
        QCOMPARE(readCatalogue(catalogue()).size(), qsizetype(5));
        if (step == "line" || step == "SAVE" || step == "find") {
            // The find tab keeps both matches, the saved one by its new version.
            QCOMPARE(m_window->tabCount(), 2);
            QCOMPARE(lines(), (QStringList{"Dell laptop ()", "Dell monitor ()"}));
            // Clicking the other line moves on to Dell monitor. Save and a repeated find stay with
            // Dell laptop.
            const QString shown = step == "line" ? "Dell monitor" : "Dell laptop";
            QCOMPARE(field("MOV:TITLE")->text(), shown);
            QCOMPARE(field("MOV:TITLE")->selectedText(), QStringLiteral("Dell"));
            QVERIFY(!button("SAVE")->isEnabled());
            // The entry is left and shown again, so its location is read from the list's stored
            // version and not from text still standing in the field. After the line step Dell
            // monitor is shown, so the first click already does this.
            ZT_STEP(clickLine(step == "line" ? "Dell laptop ()" : "Dell monitor ()"));
            ZT_STEP(clickLine("Dell laptop ()"));
            QCOMPARE(field("MOV:LOCATION")->text(), QStringLiteral("Shelf 4"));
        }
    }

    void findSavesWhatWasTypedFirst_data()
    {
        QTest::addColumn<QString>("entry"); // an edit of Alpha, or a blank new entry
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shownLines");
        // The search text is part of what has just been typed. Alpha can be found only if the edit
        // reaches the file before the search runs.
        QTest::newRow("edit, found") << "edit"
                                     << "Shelf" << QStringList{"Alpha (Acme)"};
        // When nothing matches there is no find tab and the full list stays, but the edit has been
        // saved all the same.
        QTest::newRow("edit, nothing found")
            << "edit"
            << "Nowhere" << QStringList{"Alpha (Acme)", "Quill (Zeta)", "Zed (Beta)"};
        // A blank new entry is dropped before the search, so the list returns to the three assets
        // with Alpha shown.
        QTest::newRow("blank new entry, nothing found")
            << "blank"
            << "Nowhere" << QStringList{"Alpha (Acme)", "Quill (Zeta)", "Zed (Beta)"};
    }
    void findSavesWhatWasTypedFirst()
    {
        QFETCH(QString, entry);
        QFETCH(QString, search);
        QFETCH(QStringList, shownLines);
        startOnAlpha();
        if (entry == "edit")
            typeInto("MOV:LOCATION", "Shelf 4");
        else
            QTest::mouseClick(button("NEW"), Qt::LeftButton);
        m_dialogs->findText = search;
        QTest::mouseClick(button("FIND"), Qt::LeftButton);
        // Deliver what the click left queued, so the checks below see the window at rest.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(lines(), shownLines);
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        QCOMPARE(field("MOV:LOCATION")->text(), entry == "edit" ? "Shelf 4" : "");
        QVERIFY(!button("SAVE")->isEnabled());
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Quill", "Zed"}));
        // The catalogue begins with 4 records: the leading one and three assets. The edit adds a
        // version and makes 5; the blank entry leaves no record behind.
        QCOMPARE(readCatalogue(catalogue()).size(), qsizetype(entry == "edit" ? 5 : 4));
        if (entry == "edit")
            QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 4"));
        // Nothing is left marked: leaving the entry writes nothing more.
        QTest::mouseClick(button("Q"), Qt::LeftButton);
        QCOMPARE(readCatalogue(catalogue()).size(), qsizetype(entry == "edit" ? 5 : 4));
    }

    // Giving a field the focus without typing must not mark the entry. Three ways of leaving
    // follow, by line, letter and tab, and the count stays at one leading record plus two assets.
    void enteringAFieldOnTheFindTabChangesNothing()
    {
        start({asset("Dell laptop"), asset("Dell monitor")});
        ZT_STEP(findDell());
        QTest::mouseClick(field("MOV:LOCATION"), Qt::LeftButton);
        QVERIFY(!button("SAVE")->isEnabled());
        ZT_STEP(clickLine("Dell monitor ()"));
        QTest::mouseClick(button("Q"), Qt::LeftButton);
        clickTab(0);
        QCOMPARE(readCatalogue(catalogue()).size(), qsizetype(3));
    }

    // The click on another line starts a save, and when that fails the move is called off. The
    // selection returns to row 0, and the typed text and the change mark stay, so the same edit
    // can be saved again.
    void failedSaveOnTheFindTabKeepsWhatWasTyped()
    {
        start({asset("Dell laptop"), asset("Dell monitor")});
        ZT_STEP(findDell());
        typeInto("MOV:LOCATION", "Shelf 4");
        const auto before = readCatalogue(catalogue());
        {
            // The limit lasts for this block. It must be gone before Save is pressed below, which
            // is expected to work.
            const FileSizeLimit full(0);
            ZT_STEP(clickLine("Dell monitor ()"));
        }
        QCOMPARE(m_messages.captions(), QStringList{"Can't Save Asset"});
        QCOMPARE(readCatalogue(catalogue()), before);
        QCOMPARE(lines(), (QStringList{"Dell laptop ()", "Dell monitor ()"}));
        QCOMPARE(selectedRow(), 0);
        QCOMPARE(field("MOV:LOCATION")->text(), QStringLiteral("Shelf 4"));
        QVERIFY(button("SAVE")->isEnabled());
        QTest::mouseClick(button("SAVE"), Qt::LeftButton);
        QCOMPARE(live("Dell laptop").location, QStringLiteral("Shelf 4"));
        QCOMPARE(lines(), (QStringList{"Dell laptop ()", "Dell monitor ()"}));
    }

    // After Save As the window works on the copy: the added Scanner goes there, while the first
    // file still has just Laptop.
    void saveAsFromTheMenuThenAdd()
    {
        start({asset("Laptop")});
        const QString copy = m_dir->filePath("copy.zty");
        m_dialogs->fileAnswers = {copy};
        m_window->action("FILESAVEAS")->trigger();
        QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(" (%1)").arg(copy)));
        m_window->action("FILMNEW")->trigger();
        QTest::keyClicks(field("MOV:TITLE"), "Scanner");
        m_window->action("FILMSAVE")->trigger();
        QCOMPARE(lines(), (QStringList{"Laptop ()", "Scanner ()"}));
        // liveNames without an argument reads the first catalogue, not the one now open.
        QCOMPARE(liveNames(), QStringList{"Laptop"});
        const auto recs = readCatalogue(copy);
        QCOMPARE(recs.last().second.title, QStringLiteral("Scanner"));
        QCOMPARE(recs.last().second.deleted, quint8(0));
    }

    // Leaving a new entry that has a name saves it, just as leaving an edited one does. The
    // clicked entry is the one shown afterwards.
    void pendingEntryWithANameSavedByLeavingIt()
    {
        start({asset("Alpha"), asset("Bravo")});
        QTest::mouseClick(button("NEW"), Qt::LeftButton);
        QTest::keyClicks(field("MOV:TITLE"), "Charlie");
        ZT_STEP(clickLine("Alpha ()"));
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()", "Charlie ()"}));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Bravo", "Charlie"}));
    }

    // After a letter, a tab or Save the focus stays in the location field although the entry was
    // loaded anew. No focus event comes then, so the typing itself has to mark the entry as
    // changed.
    void typingIntoTheFocusedFieldIsAChange_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("leaveTo");
        QTest::newRow("letter") << "letter"
                                << "Quill"
                                << "Zed ()";
        // Tab 1 is Office, which holds Alpha and Quill. Zed is not listed there, so this row
        // leaves to Quill.
        QTest::newRow("tab") << "tab"
                             << "Alpha"
                             << "Quill ()";
        QTest::newRow("save") << "save"
                              << "Alpha"
                              << "Zed ()";
    }
    void typingIntoTheFocusedFieldIsAChange()
    {
        QFETCH(QString, step);
        QFETCH(QString, shown);
        QFETCH(QString, leaveTo);
        start({asset("Alpha", "", "Office"), asset("Quill", "", "Office"), asset("Zed")});
        typeInto("MOV:LOCATION", "Desk");
        // None of these takes the focus: it stays in the field while an entry is shown.
        if (step == "letter")
            QTest::mouseClick(button("Q"), Qt::LeftButton);
        else if (step == "tab")
            clickTab(1);
        else
            QTest::mouseClick(button("SAVE"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), field("MOV:LOCATION"));
        QCOMPARE(field("MOV:TITLE")->text(), shown);
        QVERIFY(!button("SAVE")->isEnabled());
        // End drops any selection and puts the cursor behind the loaded text, so the typed part is
        // added to it: Desk becomes "Desk 7", and Quill's empty location becomes " 7".
        key(Qt::Key_End);
        keys(" 7");
        QVERIFY(button("SAVE")->isEnabled());
        ZT_STEP(clickLine(leaveTo));
        // The letter left Alpha (saving its "Desk"); the tab and Save show Alpha again.
        const QString before = step == "letter" ? QString() : QStringLiteral("Desk");
        QCOMPARE(live(shown).location, before + QStringLiteral(" 7"));
    }

    // Notes, peripherals and pictures are saved as soon as their dialog or command ends, each as a
    // step of its own for Undo.
    void eachSaveStepsBackOnUndo_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("notes") << "COMMENT";
        QTest::newRow("peripherals") << "SONGSWINDOW";
        QTest::newRow("picture") << "GRAPHIC";
    }
    void eachSaveStepsBackOnUndo()
    {
        QFETCH(QString, command);
        start({asset("Alpha")});
        const QString picture = m_dir->filePath("alpha.gif");
        // Picks the stored text that belongs to the command under test, so the checks below serve
        // all three rows.
        auto column = [&](const AssetRecord &r) {
            return command == "COMMENT"       ? r.notes
                   : command == "SONGSWINDOW" ? r.peripherals
                                              : r.graphicFile;
        };
        if (command == "GRAPHIC") {
            m_dialogs->fileAnswers = {picture};
            // New Graphic stores the chosen file name, which is the first save.
            key(Qt::Key_G, Qt::ControlModifier); // New Graphic
            key(Qt::Key_I, Qt::ControlModifier); // View Graphic from the menu saves as well
        } else {
            // Both answers are set because the row decides which of the two windows opens.
            // Pressing the button twice with different text makes two versions: "first", then
            // "first, then second".
            m_dialogs->notes = m_dialogs->peripherals = QStringLiteral("first");
            QTest::mouseClick(button(qPrintable(command)), Qt::LeftButton);
            m_dialogs->notes = m_dialogs->peripherals = QStringLiteral("first, then second");
            QTest::mouseClick(button(qPrintable(command)), Qt::LeftButton);
        }
        const QString last = command == "GRAPHIC" ? picture : QStringLiteral("first, then second");
        QCOMPARE(column(live("Alpha")), last);
        QTest::mouseClick(button("UNDO"), Qt::LeftButton);
        // One step back gives the first text. For the picture, the last save was the one made by
        // viewing it, with the same file name, so undoing that leaves the name in place.
        QCOMPARE(column(live("Alpha")), command == "GRAPHIC" ? picture : QStringLiteral("first"));
        QTest::mouseClick(button("UNDO"), Qt::LeftButton);
        QCOMPARE(column(live("Alpha")), QString());
        QCOMPARE(liveNames(), QStringList{"Alpha"});
        // Two saves take exactly two steps back; after them nothing is left to undo.
        QVERIFY(!button("UNDO")->isEnabled());
        QVERIFY(m_messages.shown.isEmpty());
    }

    // The typed text differs from a list entry by case or is just its beginning. A drop list that
    // matches loosely would put its own entry in place of the text, so "peripherals" would become
    // "Peripherals" and "Net" would become "Network".
    void dropListsKeepWhatWasTyped_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byTab");
        QTest::newRow("other case, Tab") << "MOV:CATEGORY"
                                         << "peripherals" << true;
        QTest::newRow("start of a word, Tab") << "MOV:CATEGORY"
                                              << "Net" << true;
        QTest::newRow("supplier, Tab") << "MOV:ARTIST"
                                       << "logitech" << true;
        // Here the focus never leaves the field before the save, so the text has to be taken from
        // the control as it stands.
        QTest::newRow("supplier, Ctrl+S") << "MOV:ARTIST"
                                          << "logitech" << false;
    }
    void dropListsKeepWhatWasTyped()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(bool, byTab);
        start({asset("Mouse", "Logitech", "Peripherals"), asset("Switch", "Acme", "Network")});
        QComboBox *box = combo(qPrintable(control));
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        // Select the old text first so that the typed text replaces it and is not added to it.
        box->lineEdit()->selectAll();
        keys(typed);
        if (byTab)
            key(Qt::Key_Tab);
        QCOMPARE(box->currentText(), typed);
        key(Qt::Key_S, Qt::ControlModifier);
        const AssetRecord saved = live("Mouse");
        QCOMPARE(control == "MOV:CATEGORY" ? saved.category : saved.supplier, typed);
        QCOMPARE(box->currentText(), typed);
    }

    // The focus stays in the category while the letter changes the entry from Alpha to Bravo. The
    // text the program then puts into the list must not be taken for something the user chose.
    void leavingAnUntouchedDropListIsNoChange()
    {
        start({asset("Alpha", "", "Office"), asset("Bravo", "", "Printers")});
        QTest::mouseClick(combo("MOV:CATEGORY")->lineEdit(), Qt::LeftButton);
        // The focus marked Alpha as changed: the letter saves it.
        QTest::mouseClick(button("B"), Qt::LeftButton);
        QCOMPARE(combo("MOV:CATEGORY")->currentText(), QStringLiteral("Printers"));
        // Counted after the save of Alpha, so that a write for Bravo is the one thing that could
        // change it.
        const qsizetype records = readCatalogue(catalogue()).size();
        ZT_STEP(clickLine("Alpha ()"));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        QCOMPARE(readCatalogue(catalogue()).size(), records);
    }

    // The typed text equals an existing category, so losing the focus can select that entry while
    // the window is being destroyed. The handler for that must cope with a window already on its
    // way out.
    void windowClosedWhileADropListHoldsAnotherEntry()
    {
        start({asset("Mouse", "", "Peripherals"), asset("Switch", "", "Network")});
        QTest::mouseClick(combo("MOV:CATEGORY")->lineEdit(), Qt::LeftButton);
        combo("MOV:CATEGORY")->lineEdit()->selectAll();
        keys("Network");
        key(Qt::Key_Escape);
        // The field loses the focus as the window goes, taking the entry its text equals.
        m_window.reset();
        // The leading record and the two assets: destroying the window without closing it saved
        // nothing.
        QCOMPARE(readCatalogue(catalogue()).size(), qsizetype(3));
    }

    // The three categories differ by one letter or by case alone. Opening the list has to
    // highlight the exact text, or pressing Return would quietly change "printer" into "Printer".
    void openDropListHighlightsTheTypedEntry()
    {
        start({asset("Alpha", "", "Printer"), asset("Bravo", "", "Printers"),
               asset("Charlie", "", "printer")});
        ZT_STEP(clickLine("Charlie ()"));
        QComboBox *box = combo("MOV:CATEGORY");
        QCOMPARE(box->currentText(), QStringLiteral("printer"));
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        // Alt+Down opens the list of a combo box from the keyboard.
        key(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(box->view()->isVisible());
        QCOMPARE(box->view()->currentIndex().data().toString(), QStringLiteral("printer"));
        QTest::keyClick(box->view(), Qt::Key_Return);
        QCOMPARE(box->currentText(), QStringLiteral("printer"));
        box->lineEdit()->selectAll();
        keys("Printers");
        // The completion offers what starts with the text; Escape closes that offer.
        QVERIFY(box->completer()->popup()->isVisible());
        key(Qt::Key_Escape);
        QCOMPARE(box->currentText(), QStringLiteral("Printers"));
        // The same check after typing: the open list goes to Printers, Return keeps it, and the
        // save stores it.
        key(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(box->view()->currentIndex().data().toString(), QStringLiteral("Printers"));
        QTest::keyClick(box->view(), Qt::Key_Return);
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(live("Charlie").category, QStringLiteral("Printers"));
    }

    // A tab, the sort and a letter each load the list or the entry again, so a named new entry has
    // to be saved first. It must also be saved just once.
    void namedNewEntrySavedBeforeATabSortOrLetter_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("tab") << "tab";
        QTest::newRow("sort by supplier") << "sort";
        QTest::newRow("letter") << "letter";
    }
    void namedNewEntrySavedBeforeATabSortOrLetter()
    {
        QFETCH(QString, step);
        start({asset("Scanner S1", "Epson", "Office"), asset("Desk", "Oak", "Office")});
        QTest::mouseClick(button("NEW"), Qt::LeftButton);
        keys("Pending Jump");
        if (step == "tab")
            clickTab(1);
        else if (step == "sort")
            clickSortBySupplier();
        else
            QTest::mouseClick(button("S"), Qt::LeftButton);
        QCOMPARE(liveNames(), (QStringList{"Desk", "Pending Jump", "Scanner S1"}));
        // Nothing else was written: one version of each asset, the new one saved once.
        const auto recs = readCatalogue(catalogue());
        QStringList titles;
        // New writes an empty record at once, and saving under a name leaves that record marked
        // deleted. It accounts for the empty title expected after a tab or a letter. The sort
        // reloads the file, so for that row only live records are collected. Record 0 is skipped
        // because it is not an asset.
        for (qsizetype i = 1; i < recs.size(); ++i)
            if (recs[i].second.deleted == 0 || step != "sort")
                titles << recs[i].second.title;
        titles.sort();
        QCOMPARE(titles, step == "sort" ? (QStringList{"Desk", "Pending Jump", "Scanner S1"})
                                        : (QStringList{"", "Desk", "Pending Jump", "Scanner S1"}));
        QVERIFY(button("NEW")->isEnabled());
        // Leaving the shown entry now writes nothing more.
        ZT_STEP(clickLine(lines().constLast()));
        QCOMPARE(readCatalogue(catalogue()).size(), recs.size());
    }

    // The tab is chosen by its index before the save, and the save can shift the indexes. Printers
    // is 2 when clicked; the new Cables tab goes in at 1, so Printers ends up at 3 and must still
    // be the one shown.
    void chosenTabFollowedPastTheCategoryTheSaveMade()
    {
        start({asset("Laser", "", "Printers"), asset("Desk", "", "Furniture")});
        QTest::mouseClick(button("NEW"), Qt::LeftButton);
        keys("Cable");
        key(Qt::Key_Tab);
        keys("Cables");
        clickTab(2);
        QCOMPARE(m_window->tabCount(), 4);
        QCOMPARE(m_window->tabText(1), QStringLiteral("Cables"));
        QCOMPARE(m_window->currentTab(), 3);
        QCOMPARE(m_window->tabText(3), QStringLiteral("Printers"));
        QCOMPARE(lines(), QStringList{"Laser ()"});
        QCOMPARE(live("Cable").category, QStringLiteral("Cables"));
    }

    // Leaving a new entry without a name throws it away: the empty line goes and the total returns
    // to 2.
    void blankNewEntryDiscardedBeforeALetter()
    {
        start({asset("Scanner S1"), asset("Desk")});
        QTest::mouseClick(button("NEW"), Qt::LeftButton);
        QTest::mouseClick(button("S"), Qt::LeftButton);
        QCOMPARE(lines(), (QStringList{"Desk ()", "Scanner S1 ()"}));
        QCOMPARE(qobject_cast<QLabel *>(m_window->control("TOTALENTRIES"))->text(),
                 QStringLiteral("2"));
        ZT_STEP(clickLine("Desk ()"));
        // The leading record and two assets. The record New had written is taken out of the file,
        // not just marked deleted.
        QCOMPARE(readCatalogue(catalogue()).size(), qsizetype(3));
    }

    // Two steps are recorded, an edit of Bravo and the deletion of Alpha, and they are undone last
    // one first with a reload of the list before each.
    void undoKeepsWorkingAcrossReloads()
    {
        start({asset("Alpha", "Acme"), asset("Bravo", "Zeta")});
        ZT_STEP(clickLine("Bravo (Zeta)"));
        typeInto("MOV:LOCATION", "Shelf");
        QTest::mouseClick(button("SAVE"), Qt::LeftButton);
        ZT_STEP(clickLine("Alpha (Acme)"));
        QTest::mouseClick(button("DELETE"), Qt::LeftButton);
        QCOMPARE(liveNames(), QStringList{"Bravo"});
        // The re-sort reloads the list from the file, purging what is no longer live.
        clickSortBySupplier();
        // Undo needs the old versions of both assets, so the purge in the reload has to spare them
        // although they are marked deleted.
        QTest::mouseClick(button("UNDO"), Qt::LeftButton);
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Bravo"}));
        QCOMPARE(lines(), (QStringList{"Acme (Alpha)", "Zeta (Bravo)"}));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        clickSortBySupplier();
        QTest::mouseClick(button("UNDO"), Qt::LeftButton);
        QCOMPARE(live("Bravo").location, QString());
        QCOMPARE(lines(), (QStringList{"Alpha (Acme)", "Bravo (Zeta)"}));
        QVERIFY(!button("UNDO")->isEnabled());
        QVERIFY(m_messages.shown.isEmpty());
        // Once Undo let go of them, the next reload purges the old versions.
        clickSortBySupplier();
        QCOMPARE(readCatalogue(catalogue()).size(), qsizetype(3));
    }

    // This failure comes from a lock and not from a full disk, but the outcome has to be the same:
    // one message, the typed text kept, the file unchanged.
    void failedSaveKeepsWhatWasTyped()
    {
        start({asset("Alpha"), asset("Bravo")});
        typeInto("MOV:LOCATION", "Shelf 9");
        const auto before = readCatalogue(catalogue());
        {
            // Another connection holds a write transaction on the file.
            sqlite3 *other = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(catalogue()).constData(), &other), SQLITE_OK);
            // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first
            // write, so the save below cannot get it. The ROLLBACK afterwards frees the file for
            // the second try.
            QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            QTest::mouseClick(button("SAVE"), Qt::LeftButton);
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        QCOMPARE(m_messages.captions(), QStringList{"Can't Save Asset"});
        QCOMPARE(field("MOV:LOCATION")->text(), QStringLiteral("Shelf 9"));
        QVERIFY(button("SAVE")->isEnabled());
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()"}));
        QCOMPARE(readCatalogue(catalogue()), before);
        QTest::mouseClick(button("SAVE"), Qt::LeftButton);
        QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 9"));
        QCOMPARE(m_messages.shown.size(), qsizetype(1));
    }

    // A new entry has no saved version to fall back on, so losing it after a failed save would
    // lose everything typed.
    void failedSaveOfANewEntryKeepsIt()
    {
        start({asset("Alpha")});
        QTest::mouseClick(button("NEW"), Qt::LeftButton);
        keys("Bravo");
        // Read after New was pressed, so it includes the empty record made for the pending entry.
        const auto before = readCatalogue(catalogue());
        {
            // The disk is full: no file may grow.
            const FileSizeLimit full(0);
            QTest::mouseClick(button("SAVE"), Qt::LeftButton);
            QCOMPARE(m_messages.shown.size(), qsizetype(1));
            QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Bravo"));
            QVERIFY(button("SAVE")->isEnabled());
            // The line stays empty although a title has been typed, because a line gets its text
            // from a completed save.
            QCOMPARE(lines(), (QStringList{"Alpha ()", ""}));
            QCOMPARE(selectedRow(), 1);
            // Leaving the entry fails the same way: it stays shown.
            ZT_STEP(clickLine("Alpha ()"));
            QCOMPARE(m_messages.shown.size(), qsizetype(2));
            QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Bravo"));
            QCOMPARE(selectedRow(), 1);
        }
        QCOMPARE(readCatalogue(catalogue()), before);
        // With the limit gone the same entry is saved under its name, and the message count stays
        // at the two failures.
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Bravo"}));
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()"}));
        QCOMPARE(m_messages.shown.size(), qsizetype(2));
    }

    // Both Save and Delete on a blank new entry just drop it. The window must then return to the
    // entry selected before New, here Bravo on row 1, and not to the first line.
    void blankNewEntryLeftShowsTheSelectedEntry_data()
    {
        QTest::addColumn<Qt::Key>("command");
        QTest::newRow("Save") << Qt::Key_S;
        QTest::newRow("Delete") << Qt::Key_D;
    }
    void blankNewEntryLeftShowsTheSelectedEntry()
    {
        QFETCH(Qt::Key, command);
        start({asset("Alpha"), asset("Bravo")});
        ZT_STEP(clickLine("Bravo ()"));
        key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), field("MOV:TITLE"));
        key(command, Qt::ControlModifier);
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()"}));
        QCOMPARE(selectedRow(), 1);
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Bravo"));
        QVERIFY(!button("SAVE")->isEnabled());
        // The focus is still in the title, so the keys change Bravo. Saving them as "Bravo 2"
        // shows that the fields belong to that entry again and not to the dropped one.
        key(Qt::Key_End);
        keys(" 2");
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Bravo 2"}));
    }

    // Once the blank entry is dropped there is no entry to go back to. Typing then has to be
    // ignored and a further Save must do nothing, without a message.
    void saveOnABlankNewEntryOfAnEmptyCatalogue()
    {
        start({});
        key(Qt::Key_N, Qt::ControlModifier);
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(lines().isEmpty());
        QCOMPARE(field("MOV:TITLE")->text(), QString());
        QVERIFY(!button("SAVE")->isEnabled());
        keys("Lost");
        QCOMPARE(field("MOV:TITLE")->text(), QString());
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(m_messages.shown.isEmpty());
        // Just the leading record remains, the size of a catalogue without assets.
        QCOMPARE(readCatalogue(catalogue()).size(), qsizetype(1));
    }

    void pictureNameLongerThanItsColumnRefused()
    {
        start({asset("Alpha")});
        const QString picture = m_dir->filePath("alpha.gif");
        // The file name alone is 121 letters plus the ending, 125 characters, and the directory
        // comes on top.
        const QString tooLong = m_dir->filePath(QString(121, QLatin1Char('p')) + ".gif");
        m_dialogs->fileAnswers = {picture, tooLong};
        key(Qt::Key_G, Qt::ControlModifier);
        const auto before = readCatalogue(catalogue());
        key(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(m_messages.shown.size(), qsizetype(1));
        // The refusal comes before any write. The name from the first choice stays both in the
        // file and in the record the window holds.
        QCOMPARE(readCatalogue(catalogue()), before);
        QCOMPARE(live("Alpha").graphicFile, picture);
        QCOMPARE(m_window->session().record().graphicFile, picture);
    }

    // Rows combine a way of leaving with a kind of entry. An edit must be found at its new
    // location, a named new entry must be in the catalogue, and a blank one must be gone.
    void whatWasTypedSavedBeforeTheEntryGoes_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("entry"); // an edit of Alpha, or a new entry named or blank
        QTest::addColumn<QString>("shown"); // afterwards; empty when the window closed
        QTest::newRow("tab") << "tab"
                             << "edit"
                             << "Alpha";
        QTest::newRow("sort by supplier") << "sort"
                                          << "edit"
                                          << "Alpha";
        QTest::newRow("letter") << "letter"
                                << "edit"
                                << "Quill";
        QTest::newRow("label") << "AVERY5160"
                               << "edit"
                               << "Alpha";
        QTest::newRow("report") << "JUSTTITLEREPORT"
                                << "new"
                                << "Alpha";
        QTest::newRow("exit") << "FILEEXIT"
                              << "edit"
                              << "";
        QTest::newRow("close box") << "close box"
                                   << "new"
                                   << "";
        QTest::newRow("exit, blank new entry") << "FILEEXIT"
                                               << "blank"
                                               << "";
        // The window stays open in this row; an empty shown text just skips the title check. What
        // matters is that the edit went into the old file.
        QTest::newRow("file new") << "FILENEW"
                                  << "edit"
                                  << "";
        QTest::newRow("file open") << "FILEOPEN"
                                   << "new"
                                   << "Other";
        QTest::newRow("save as") << "FILESAVEAS"
                                 << "edit"
                                 << "Alpha";
    }
    void whatWasTypedSavedBeforeTheEntryGoes()
    {
        QFETCH(QString, step);
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        startOnAlpha();
        QVERIFY(writeCatalogue(m_dir->filePath("other.zty"), {asset("Other")}));
        // One answer serves the steps that ask for a file: opening needs one that exists, while
        // File New and Save As get a fresh name.
        const QString target = m_dir->filePath(step == "FILEOPEN" ? "other.zty" : "target.zty");
        m_dialogs->fileAnswers = {target};
        if (entry == "edit") {
            typeInto("MOV:LOCATION", "Shelf 4");
        } else {
            QTest::mouseClick(button("NEW"), Qt::LeftButton);
            if (entry == "new")
                keys("Bravo");
        }
        leaveBy(step);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(m_window->isVisible(), !step.contains("EXIT") && step != "close box");
        if (!shown.isEmpty())
            QCOMPARE(field("MOV:TITLE")->text(), shown);
        // Save As copies the file with what was typed in it.
        const QString file = step == "FILESAVEAS" ? target : catalogue();
        if (entry == "edit")
            QCOMPARE(live("Alpha", file).location, QStringLiteral("Shelf 4"));
        QStringList names{"Alpha", "Quill", "Zed"};
        if (entry == "new")
            names = QStringList{"Alpha", "Bravo", "Quill", "Zed"};
        QCOMPARE(liveNames(file), names);
        // The leading record and three assets: exit left nothing of the blank entry in the file.
        if (entry == "blank")
            QCOMPARE(readCatalogue(file).size(), qsizetype(4));
    }

    // When the save fails, the step that caused it must not happen at all. Each row checks the
    // tab, sort order, title, selection and typed text together.
    void failedSaveBeforeTheEntryGoesStaysOnIt_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *step : {"tab", "sort", "letter", "JUSTTITLEREPORT", "FILEEXIT", "FILENEW",
                                 "FILEOPEN", "FILESAVEAS"})
            QTest::newRow(step) << step;
    }
    void failedSaveBeforeTheEntryGoesStaysOnIt()
    {
        QFETCH(QString, step);
        startOnAlpha();
        const QString other = m_dir->filePath("other.zty");
        QVERIFY(writeCatalogue(other, {asset("Other")}));
        // Open, New and Save As are all offered the same existing file, so its two records below
        // show that none of them replaced it.
        m_dialogs->fileAnswers = {other};
        const QString title = m_window->windowTitle();
        typeInto("MOV:LOCATION", "Shelf 4");
        const auto before = readCatalogue(catalogue());
        {
            const FileSizeLimit full(0);
            leaveBy(step);
        }
        // Exit asks whether to go without the save; the answer by default is No.
        QCOMPARE(m_messages.shown.size(), qsizetype(step == "FILEEXIT" ? 2 : 1));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(m_window->currentTab(), 0);
        // The click has already ticked the box by the time the save fails, so the tick has to be
        // taken back to match the list.
        QVERIFY(!qobject_cast<QCheckBox *>(m_window->control("LISTBYSTARS"))->isChecked());
        QCOMPARE(selectedRow(), 0);
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        QCOMPARE(field("MOV:LOCATION")->text(), QStringLiteral("Shelf 4"));
        QVERIFY(button("SAVE")->isEnabled());
        QCOMPARE(readCatalogue(catalogue()), before);
        QCOMPARE(readCatalogue(other).size(), qsizetype(2));
        // The entry is still marked as changed, so a plain save succeeds once the limit is gone.
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 4"));
    }

    // The menu command and the close box have to ask the same question and obey the answer alike.
    void exitAsksWhenTheSaveFails_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("answer");
        QTest::newRow("menu, yes") << "FILEEXIT" << platform::Button::Yes;
        QTest::newRow("menu, no") << "FILEEXIT" << platform::Button::No;
        QTest::newRow("close box, yes") << "close box" << platform::Button::Yes;
        QTest::newRow("close box, no") << "close box" << platform::Button::No;
    }
    void exitAsksWhenTheSaveFails()
    {
        QFETCH(QString, step);
        QFETCH(int, answer);
        startOnAlpha();
        typeInto("MOV:LOCATION", "Shelf 4");
        const auto before = readCatalogue(catalogue());
        // Answers are used in order: Ok for the failed save, then the row's answer for the
        // question about leaving.
        m_messages.answers = {platform::Button::Ok, answer};
        {
            const FileSizeLimit full(0);
            leaveBy(step);
        }
        QCOMPARE(m_messages.captions(), (QStringList{"Can't Save Asset", "Exit"}));
        const testsupport::ShownBox &ask = m_messages.shown.last();
        QCOMPARE(ask.text,
                 QStringLiteral("The asset could not be saved. Exit and lose the changes?"));
        QCOMPARE(ask.icon, platform::Icon::Question);
        QCOMPARE(ask.buttons, platform::Button::Yes | platform::Button::No);
        QCOMPARE(ask.defaultButton, platform::Button::No);
        QCOMPARE(m_window->isVisible(), answer == platform::Button::No);
        // Yes gives the changes up and No keeps them in the window; in neither case has the file
        // been touched.
        QCOMPARE(readCatalogue(catalogue()), before);
        if (answer == platform::Button::No) {
            QCOMPARE(field("MOV:LOCATION")->text(), QStringLiteral("Shelf 4"));
            leaveBy(step); // the disk has room again
            QVERIFY(!m_window->isVisible());
            QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 4"));
        }
    }

    // The import writes to Assets.ZTY, named after the chosen Assets.csv. If that is the catalogue
    // already open, under whatever name, the import has to be refused before it replaces anything.
    void importOntoTheOpenCatalogueRefused_data()
    {
        QTest::addColumn<QString>("target"); // how Assets.ZTY names the open catalogue
        QTest::newRow("same name") << "same name";
        QTest::newRow("symbolic link") << "symbolic link";
        QTest::newRow("hard link") << "hard link";
    }
    void importOntoTheOpenCatalogueRefused()
    {
        QFETCH(QString, target);
        const QString imported = m_dir->filePath("Assets.ZTY");
        // With the same name the window itself opens Assets.ZTY. In the other rows it opens its
        // usual catalogue, and Assets.ZTY becomes a link to that file.
        const QString open = target == "same name" ? imported : catalogue();
        start({asset("Alpha")}, open);
        if (target == "symbolic link")
            QVERIFY(QFile::link(open, imported));
        else if (target == "hard link")
            QCOMPARE(::link(QFile::encodeName(open).constData(),
                            QFile::encodeName(imported).constData()),
                     0);
        const QString csv = m_dir->filePath("Assets.csv");
        QFile source(csv);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("\"Header\"\r\n\"Other\"\r\n");
        source.close();
        QFile file(open);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file is compared byte for byte, which also catches changes that would not show
        // in the records.
        const QByteArray before = file.readAll();
        file.close();
        m_dialogs->fileAnswers = {csv};
        m_window->action("CONVERTFROMCSV")->trigger();
        QCOMPARE(m_messages.shown.size(), qsizetype(1));
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("Error: File Is Already Locked"));
        QCOMPARE(m_messages.shown[0].caption, QString());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        // The symbolic link still leads to the open catalogue; it has not been replaced by a file
        // of its own.
        QCOMPARE(QFileInfo(imported).canonicalFilePath(),
                 target == "symbolic link" ? QFileInfo(open).canonicalFilePath()
                                           : QFileInfo(imported).canonicalFilePath());
        // The refused import leaves no working file behind, hidden ones included.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).filter("zt-new"),
                 QStringList());
        // The window goes on with the catalogue it holds.
        typeInto("MOV:LOCATION", "Shelf 4");
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(live("Alpha", open).location, QStringLiteral("Shelf 4"));
        // Read through the other name, the later save is there too, so both names still mean the
        // same file.
        QCOMPARE(live("Alpha", imported).location, QStringLiteral("Shelf 4"));
    }

    // The purge of a load lets the window paint; a close that arrives meanwhile waits.
    void closeDuringAPurgeWaitsForIt()
    {
        startOnAlpha();
        const QString other = m_dir->filePath("other.zty");
        QVERIFY(writeCatalogueToPurge(other));
        m_dialogs->fileAnswers = {other};
        // The close event is queued before the open starts, so it is delivered when the purge lets
        // events through. The queue owns the event and deletes it.
        QCoreApplication::postEvent(m_window.get(), new QCloseEvent);
        m_window->action("FILEOPEN")->trigger();
        QVERIFY(m_window->isVisible());
        // The leading record and Other: the purge ran to its end in spite of the close event.
        QCOMPARE(readCatalogue(other).size(), qsizetype(2));
        // The window must still be usable on the newly opened file, not half closed.
        typeInto("MOV:LOCATION", "Desk");
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(live("Other", other).location, QStringLiteral("Desk"));
    }

    // Undo steps refer to records of the file they were made in. Carried over to another file they
    // would act on the wrong records, so opening one clears them.
    void undoOffOnceAnotherFileIsOpen()
    {
        startOnAlpha();
        typeInto("MOV:LOCATION", "Shelf 4");
        QTest::mouseClick(button("SAVE"), Qt::LeftButton);
        QVERIFY(button("UNDO")->isEnabled());
        const QString other = m_dir->filePath("other.zty");
        QVERIFY(writeCatalogue(other, {asset("Other")}));
        m_dialogs->fileAnswers = {other};
        m_window->action("FILEOPEN")->trigger();
        QVERIFY(!button("UNDO")->isEnabled());
        QVERIFY(!m_window->action("FILMUNDO")->isEnabled());
        // Undo works again on what is done in this file.
        typeInto("MOV:LOCATION", "Desk");
        key(Qt::Key_S, Qt::ControlModifier);
        key(Qt::Key_U, Qt::ControlModifier);
        // One step back clears Other's location and uses up the list. Alpha's save in the first
        // file is beyond its reach and stays.
        QCOMPARE(live("Other", other).location, QString());
        QVERIFY(!button("UNDO")->isEnabled());
        QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 4"));
    }
};

// With Qt Widgets in use this macro makes a QApplication, which the window needs. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSessionWindow)
#include "tst_session_window.moc"
