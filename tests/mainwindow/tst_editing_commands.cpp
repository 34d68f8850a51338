// The editing commands through the real window offscreen, checked in the file afterwards:
// what was typed is kept, and Undo undoes exactly one thing.
#include "mainwindow/windowdriver.h"

#include "mainwindow/session.h"

#include "catalogue/dates.h"
#include "support/step.h"

#include <QClipboard>
#include <QGuiApplication>

using catalogue::AssetRecord;

// Drives the window with keys, clicks and menu actions, then compares the form, the list and the
// records read back from the file. Undo works on two levels here: unsaved typing is dropped first,
// and after that the finished steps are taken back, newest first. Saving an edit adds a record and
// leaves the old version in the file, so the tests keep the live records apart from the full
// content that readCatalogue() returns. snapshot() and checkListIsTheFile() serve the long mixed
// run at the end, which compares file and list after each step.
class TestEditingCommands : public WindowDriver {
    Q_OBJECT

    /// What the file holds live, as a sorted list of the columns the steps change.
    QStringList snapshot() const
    {
        // Sorted, so that a record restored at another place in the file still counts as the same
        // state. A change to a column outside these five would go unnoticed, so a new kind of step
        // may need its column added.
        QStringList out;
        for (const AssetRecord &r : liveRecords())
            out << QStringList{r.title, r.category, r.supplier, r.location, r.notes}.join('|');
        out.sort();
        return out;
    }
    /// The list shows what the file holds live.
    void checkListIsTheFile()
    {
        // Compares through the sort text, which is what a line shows while the list is ordered by
        // name. It holds only while no new entry is waiting unsaved, as that adds a blank line the
        // file knows nothing of. Both sides are sorted, so the order on screen is not checked
        // here.
        QStringList listed = lines(), stored;
        for (const AssetRecord &r : liveRecords())
            stored << r.titleSortText;
        listed.sort();
        stored.sort();
        QCOMPARE(listed, stored);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Each way of asking for a new entry must save the shown one first, so they all run through
    // the same checks.
    void newSavesWhatWasTypedFirst_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"button", "Ctrl+N", "menu", "Insert in the list"})
            QTest::newRow(how) << how;
    }
    void newSavesWhatWasTypedFirst()
    {
        QFETCH(QString, how);
        startOnAlpha();
        typeInto("MOV:LOCATION", "Shelf 4");
        if (how == "button") {
            click("NEW");
        } else if (how == "Ctrl+N") {
            key(Qt::Key_N, Qt::ControlModifier);
        } else if (how == "menu") {
            m_window->action("FILMNEW")->trigger();
        } else {
            // Insert is pressed with the focus in the list, not in the field just typed into.
            list()->setFocus();
            key(Qt::Key_Insert);
            // Delivers whatever the key press has posted before the checks look at the window.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QVERIFY(m_messages.shown.isEmpty());
        // No save was asked for: the text reached the file because New leaves the entry.
        QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 4"));
        // The blank last line is the new entry, which has no name to be sorted by yet.
        QCOMPARE(lines(), (QStringList{"Alpha (Acme)", "Quill (Zeta)", "Zed (Beta)", ""}));
        QCOMPARE(field("MOV:LOCATION")->text(), QString());
        // Undo takes back the New, then the save.
        click("UNDO");
        // The first Undo returns to Alpha with its saved text; the file is changed back only by
        // the second.
        QCOMPARE(field("MOV:LOCATION")->text(), QStringLiteral("Shelf 4"));
        click("UNDO");
        QCOMPARE(live("Alpha").location, QString());
        QVERIFY(!button("UNDO")->isEnabled());
    }

    void undoTakesBackOnlyTheTyping()
    {
        startOnAlpha();
        typeInto("MOV:LOCATION", "Shelf 4");
        // This save is the one finished step in the test; what is typed into Quill next is never
        // saved.
        key(Qt::Key_S, Qt::ControlModifier);
        clickLine("Quill (Zeta)");
        typeInto("MOV:LOCATION", "Desk 9");
        typeInto("MOV:TITLE", "Quill 2");
        // Taken after the save of Alpha and before the Undo, so it shows whether dropping the
        // typing writes anything.
        const auto before = readCatalogue(catalogue());
        key(Qt::Key_U, Qt::ControlModifier);
        // One Undo clears the typing in both fields at once, not field by field.
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Quill"));
        QCOMPARE(field("MOV:LOCATION")->text(), QString());
        QCOMPARE(readCatalogue(catalogue()), before);
        QCOMPARE(lines(), (QStringList{"Alpha (Acme)", "Quill (Zeta)", "Zed (Beta)"}));
        // The save of Alpha is still the step Undo takes back next.
        QVERIFY(button("UNDO")->isEnabled());
        clickLine("Zed (Beta)");
        QCOMPARE(readCatalogue(catalogue()), before); // nothing was left to save
        key(Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(live("Alpha").location, QString());
        // Undo of a finished step shows the entry it concerned: Zed was selected, and the form
        // goes back to Alpha.
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        QVERIFY(!button("UNDO")->isEnabled());
        QVERIFY(m_messages.shown.isEmpty());
    }

    void undoOfTypingWithNothingElseToUndo()
    {
        startOnAlpha();
        QVERIFY(!button("UNDO")->isEnabled());
        typeInto("MOV:LOCATION", "Shelf 4");
        // Typing alone is enough to enable Undo, with no finished step behind it.
        QVERIFY(button("UNDO")->isEnabled());
        click("UNDO");
        QCOMPARE(field("MOV:LOCATION")->text(), QString());
        QVERIFY(!button("UNDO")->isEnabled());
        clickLine("Quill (Zeta)");
        // The three assets and the one record that is not an asset. A fifth would mean that
        // leaving Alpha had saved it although its typing was undone.
        QCOMPARE(readCatalogue(catalogue()).size(), qsizetype(4));
    }

    void undoClearsTheTypingOfANewEntry()
    {
        startOnAlpha();
        click("NEW");
        // keys() types wherever the focus is, and after New that is the title field. The Tabs move
        // on, so that Undo has more than one field to clear.
        keys("Bravo");
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        keys("Acme");
        click("UNDO");
        QCOMPARE(field("MOV:TITLE")->text(), QString());
        QCOMPARE(field("MOV:ARTIST")->text(), QString());
        // The New still stands, so its blank line stays in the list, while the file has no such
        // asset until it is saved.
        QCOMPARE(lines(), (QStringList{"Alpha (Acme)", "Quill (Zeta)", "Zed (Beta)", ""}));
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Quill", "Zed"}));
        // The next Undo takes back the New itself.
        click("UNDO");
        QCOMPARE(lines(), (QStringList{"Alpha (Acme)", "Quill (Zeta)", "Zed (Beta)"}));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        QVERIFY(!button("UNDO")->isEnabled());
    }

    void copyIsSavedWhenLeft_data()
    {
        // The column holds the name of the menu action that leaves the copy.
        QTest::addColumn<QString>("how");
        QTest::newRow("New") << "FILMNEW";
        QTest::newRow("Duplicate") << "FILMDUPLICATE";
    }
    void copyIsSavedWhenLeft()
    {
        QFETCH(QString, how);
        startOnAlpha();
        // Ctrl+M makes a copy of Alpha that is not in the file yet; the action below leaves it and
        // must save it with the location typed into it.
        key(Qt::Key_M, Qt::ControlModifier);
        typeInto("MOV:LOCATION", "Desk 2");
        m_window->action(how)->trigger();
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Alpha", "Quill", "Zed"}));
        QStringList locations;
        for (const AssetRecord &r : liveRecords())
            if (r.title == "Alpha")
                locations << r.location;
        // Not sorted before the comparison: the original, with no location, is expected ahead of
        // the copy.
        QCOMPARE(locations, (QStringList{"", "Desk 2"}));
        QCOMPARE(lines().count("Alpha (Acme)"), qsizetype(how == "FILMNEW" ? 2 : 2));
        // Both actions end on an unsaved entry. Even the second duplicate, with its fields filled,
        // has a blank line until it is saved.
        QCOMPARE(lines().last(), QString()); // the new entry's line
        // New starts with empty fields, while a duplicate takes over the location of the copy it
        // was made from.
        QCOMPARE(field("MOV:LOCATION")->text(),
                 how == "FILMNEW" ? QString() : QStringLiteral("Desk 2"));
    }

    void undoOfASavedCopyRemovesOnlyTheCopy()
    {
        startOnAlpha();
        // A step on another asset comes first, to show that undoing the copy does not reach past
        // it.
        clickLine("Quill (Zeta)");
        typeInto("MOV:LOCATION", "Shelf 1");
        key(Qt::Key_S, Qt::ControlModifier);
        clickLine("Alpha (Acme)");
        key(Qt::Key_M, Qt::ControlModifier);
        typeInto("MOV:LOCATION", "Desk 2");
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Alpha", "Quill", "Zed"}));
        // Making the copy and saving it count as one step, so a single Undo removes it and goes
        // back to the original.
        click("UNDO");
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Quill", "Zed"}));
        // The original must not have picked up the copy's Desk 2.
        QCOMPARE(live("Alpha").location, QString());
        QCOMPARE(live("Quill").location, QStringLiteral("Shelf 1"));
        QCOMPARE(lines(), (QStringList{"Alpha (Acme)", "Quill (Zeta)", "Zed (Beta)"}));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        QCOMPARE(field("MOV:LOCATION")->text(), QString());
        // The step before is the next one.
        click("UNDO");
        QCOMPARE(live("Quill").location, QString());
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Quill", "Zed"}));
        QVERIFY(!button("UNDO")->isEnabled());
    }

    void typingGoesOnWhereItWasAfterASave()
    {
        startOnAlpha();
        QLineEdit *title = field("MOV:TITLE");
        QTest::mouseClick(title, Qt::LeftButton);
        // The click puts the cursor where the mouse landed, so it is moved to the end before
        // typing.
        title->end(false);
        keys(" 2");
        key(Qt::Key_S, Qt::ControlModifier);
        // "Alpha 2" has 7 characters, so 7 is the position behind the last one. Had the save
        // refilled the field and moved the cursor, the next text would land elsewhere.
        QCOMPARE(title->cursorPosition(), 7);
        keys(" 3");
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(liveNames(), (QStringList{"Alpha 2 3", "Quill", "Zed"}));
        // A selection stays selected.
        title->setSelection(6, 3);
        // In "Alpha 2 3" the three characters from position 6 are "2 3". They must still be
        // selected after the save, so that the x typed next replaces them and leaves "Alpha x".
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(title->selectedText(), QStringLiteral("2 3"));
        keys("x");
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(liveNames(), (QStringList{"Alpha x", "Quill", "Zed"}));
    }

    void typingGoesOnWhereItWasAfterADuplicate()
    {
        startOnAlpha();
        QLineEdit *title = field("MOV:TITLE");
        QTest::mouseClick(title, Qt::LeftButton);
        title->end(false);
        keys(" copy");
        // The typing is not saved to the original: it goes into the copy, so the file ends with a
        // plain Alpha beside "Alpha copy 2".
        key(Qt::Key_M, Qt::ControlModifier);
        // "Alpha copy" has 10 characters, so the cursor is still at the end.
        QCOMPARE(title->cursorPosition(), 10);
        keys(" 2");
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Alpha copy 2", "Quill", "Zed"}));
    }

    // Two ways to get lines with the same text: a saved copy in the list by name, and assets
    // without a supplier in the list by supplier.
    void savedEntryStaysShownAmongEqualTexts_data()
    {
        QTest::addColumn<bool>("bySupplier");
        QTest::newRow("a copy by name") << false;
        QTest::newRow("blank suppliers by supplier") << true;
    }
    void savedEntryStaysShownAmongEqualTexts()
    {
        QFETCH(bool, bySupplier);
        if (bySupplier) {
            start({asset("Alpha"), asset("Bravo"), asset("Charlie", "Acme")});
            clickSortBySupplier();
            QCOMPARE(lines(), (QStringList{"", "", "Acme (Charlie)"}));
            // Picked by row, since the text of the line cannot tell Alpha from Bravo: both are
            // blank.
            clickRow(1);
        } else {
            start({asset("Alpha"), asset("Charlie")});
            key(Qt::Key_M, Qt::ControlModifier);
            // Saved unchanged, so that the copy's line reads exactly like the original's.
            key(Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(lines(), (QStringList{"Alpha ()", "Alpha ()", "Charlie ()"}));
        }
        const QString shown = field("MOV:TITLE")->text();
        // Remembered as a number because the text would match either line. Saving writes a new
        // version of the record, and the selection has to find its way back to this row.
        const int row = selectedRow();
        typeInto("MOV:LOCATION", "Desk 2");
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(field("MOV:TITLE")->text(), shown);
        QCOMPARE(field("MOV:LOCATION")->text(), QStringLiteral("Desk 2"));
        QCOMPARE(selectedRow(), row);
        // The next edit lands on the same asset, not on the first of equal text.
        typeInto("MOV:LOCATION", "Desk 3");
        key(Qt::Key_S, Qt::ControlModifier);
        QStringList locations;
        for (const AssetRecord &r : liveRecords())
            locations << r.title + ':' + r.location;
        locations.sort();
        // Had the second edit gone to the first line of equal text, Desk 3 would stand with Alpha
        // instead of Bravo in the supplier case, or both copies would hold a location in the
        // other.
        const QStringList expected = bySupplier ? QStringList{"Alpha:", "Bravo:Desk 3", "Charlie:"}
                                                : QStringList{"Alpha:", "Alpha:Desk 3", "Charlie:"};
        QCOMPARE(locations, expected);
        QCOMPARE(field("MOV:TITLE")->text(), shown);
    }

    void newOnTheFindTabStartsWithABlankCategory()
    {
        start({asset("Dell laptop", "", "Computers"), asset("Dell monitor", "", "Screens")});
        m_dialogs->findText = QStringLiteral("Dell");
        click("FIND");
        // The find result has a tab of its own, the last of the four, which is index 3 below.
        QCOMPARE(m_window->tabCount(), 4);
        click("NEW");
        // The current tab's text is a search and not a category, so nothing of it may be filled
        // in.
        QCOMPARE(field("MOV:CATEGORY")->text(), QString());
        keys("Dell dock");
        // Leaving the new entry saves it, which is when a wrong category would reach the file and
        // could bring up another tab.
        clickLine("Dell monitor ()");
        QCOMPARE(live("Dell dock").category, QString());
        QCOMPARE(m_window->tabCount(), 4); // no tab made of the find tab's text
        QCOMPARE(m_window->tabText(3), QStringLiteral("Has \"Dell\""));
    }

    // Text past the limit is cut while it is typed, so the form never shows more than the file
    // will hold: 60 characters become 50 and 35 become 30. The control names do not match the
    // record's members: MOV:LENTTO is stored as user and MOV:RATING as contact.
    void fieldsTakeWhatTheyStore()
    {
        startOnAlpha();
        typeInto("MOV:LENTTO", QString(60, QLatin1Char('u')));
        typeInto("MOV:RATING", QString(35, QLatin1Char('c')));
        QCOMPARE(field("MOV:LENTTO")->text().size(), 50);
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(live("Alpha").user, QString(50, QLatin1Char('u')));
        QCOMPARE(live("Alpha").contact, QString(30, QLatin1Char('c')));
        QCOMPARE(field("MOV:RATING")->text(), QString(30, QLatin1Char('c')));
    }

    // Two lines of defence are told apart here. Characters that do not belong are dropped as they
    // are typed, and the rest is saved; text made of permitted characters that gives no usable
    // value stays in the field and is refused by Save.
    void unreadableAmountsAndDates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("held"); // what the field took
        QTest::addColumn<bool>("refused"); // by Save
        QTest::newRow("letters in an amount") << "MOV:VALUE"
                                              << "12abc"
                                              << "12" << false;
        // The e is dropped like any other letter, so the field holds 13 and not 1000.
        QTest::newRow("an exponent") << "MOV:BUYPRICE"
                                     << "1e3"
                                     << "13" << false;
        // All 16 digits go into the field; it is Save that finds the amount too long.
        QTest::newRow("16 digits") << "MOV:VALUE"
                                   << "1234567890123456"
                                   << "1234567890123456" << true;
        // Dates are read month first, so this is a day February does not have.
        QTest::newRow("30 February") << "MOV:LENDDATE"
                                     << "02/30/2020"
                                     << "02/30/2020" << true;
        QTest::newRow("month 13") << "MOV:COPYDATE"
                                  << "13/01/2020"
                                  << "13/01/2020" << true;
        // A real calendar day, yet refused: the year is outside the range that is accepted, as is
        // 10000 in the next row.
        QTest::newRow("year 1800") << "MOV:LENDDATE"
                                   << "12/31/1800"
                                   << "12/31/1800" << true;
        QTest::newRow("year 10000") << "MOV:LENDDATE"
                                    << "1/1/10000"
                                    << "1/1/10000" << true;
        QTest::newRow("letters in a date") << "MOV:COPYDATE"
                                           << "1/x2/2001"
                                           << "1/2/2001" << false;
    }
    void unreadableAmountsAndDates()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, held);
        QFETCH(bool, refused);
        startOnAlpha();
        // Kept in a variable because constData() points into it, and the pointer is used again and
        // again below.
        const QByteArray control = name.toLatin1();
        typeInto(control.constData(), typed);
        QCOMPARE(field(control.constData())->text(), held);
        const auto before = readCatalogue(catalogue());
        key(Qt::Key_S, Qt::ControlModifier);
        if (!refused) {
            QVERIFY(m_messages.shown.isEmpty());
            // One record more, not the same number: the edit is added as a new version and the old
            // one stays in the file.
            QCOMPARE(readCatalogue(catalogue()).size(), before.size() + 1);
            return;
        }
        QCOMPARE(m_messages.captions(), QStringList{"Can't Save Asset"});
        QVERIFY(m_messages.shown[0].text.contains(typed));
        QCOMPARE(readCatalogue(catalogue()), before);
        QCOMPARE(field(control.constData())->text(), typed);
        // The focus goes to the field at fault, so that it can be mended at once.
        QCOMPARE(QApplication::focusWidget(), field(control.constData()));
        // Leaving the entry is refused the same way: it stays shown as typed.
        clickLine("Quill (Zeta)");
        // The second message comes from the click on another line, which tries to save before it
        // leaves.
        QCOMPARE(m_messages.shown.size(), qsizetype(2));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        QCOMPARE(readCatalogue(catalogue()), before);
        // Mended, it is saved.
        typeInto(control.constData(), name.endsWith("DATE") ? "2/28/2020" : "12.50");
        key(Qt::Key_S, Qt::ControlModifier);
        // Still the two messages from before: this save raised none.
        QCOMPARE(m_messages.shown.size(), qsizetype(2));
        const AssetRecord saved = live("Alpha");
        // MOV:LENDDATE is stored as buyDate and MOV:COPYDATE as installDate, both as the text of a
        // day number. An amount is stored in hundredths, so 12.50 becomes 1250.
        if (name.endsWith("DATE"))
            QCOMPARE(name == "MOV:LENDDATE" ? saved.buyDate : saved.installDate,
                     QString::number(catalogue::dayNumber(2020, 2, 28)));
        else
            QCOMPARE(saved.value, qint64(1250));
    }

    void controlCharactersPastedIntoOneLineFields()
    {
        startOnAlpha();
        // The length of 13 has to be given, because the text has a zero character in it and would
        // otherwise end after the A.
        QGuiApplication::clipboard()->setText(QString::fromUtf16(u"Desk\r\n4\tA\0B\x1B\x7F", 13));
        QLineEdit *location = field("MOV:LOCATION");
        QTest::mouseClick(location, Qt::LeftButton);
        location->selectAll();
        key(Qt::Key_V, Qt::ControlModifier);
        // The line break of two characters becomes one space and so does the tab, while the zero,
        // escape and delete characters vanish without a gap.
        QCOMPARE(location->text(), QStringLiteral("Desk 4 AB"));
        QTest::mouseClick(field("MOV:CATEGORY"), Qt::LeftButton);
        field("MOV:CATEGORY")->selectAll();
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field("MOV:CATEGORY")->text(), QStringLiteral("Desk 4 AB"));
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(live("Alpha").location, QStringLiteral("Desk 4 AB"));
        QCOMPARE(live("Alpha").category, QStringLiteral("Desk 4 AB"));
        // Notes and peripherals keep their line breaks and tabs.
        m_dialogs->notes = QStringLiteral("line 1\r\nline 2\tend");
        click("COMMENT");
        // In the file with no Ctrl+S: the notes are written when their dialog is accepted.
        QCOMPARE(live("Alpha").notes, QStringLiteral("line 1\r\nline 2\tend"));
    }

    // Twenty steps of every kind, each taken back by one Undo; the file and the list are
    // checked after every step both ways.
    void twentyMixedStepsUndoneOneByOne()
    {
        startOnAlpha();
        // New, typing and save together must make one undo step, or the count of Undos at the end
        // would not come out.
        const auto add = [this](const QString &name) {
            click("NEW");
            keys(name);
            key(Qt::Key_S, Qt::ControlModifier);
        };
        const auto edit = [this](const QString &line, const char *name, const QString &text) {
            clickLine(line);
            typeInto(name, text);
            key(Qt::Key_S, Qt::ControlModifier);
        };
        // No save key here, as the notes go to the file by themselves.
        const auto notes = [this](const QString &line, const QString &text) {
            clickLine(line);
            m_dialogs->notes = text;
            click("COMMENT");
        };
        // With an empty location the copy is saved just as it was made, equal to the original in
        // every column compared.
        const auto duplicate = [this](const QString &line, const QString &location) {
            clickLine(line);
            key(Qt::Key_M, Qt::ControlModifier);
            if (!location.isEmpty())
                typeInto("MOV:LOCATION", location);
            key(Qt::Key_S, Qt::ControlModifier);
        };
        const auto remove = [this](const QString &line) {
            clickLine(line);
            key(Qt::Key_D, Qt::ControlModifier);
        };
        // The order matters, since each step names a line as the earlier ones left it: "Quill 2
        // (Zeta)" exists only after the rename, and "Bravo ()" only until it is deleted. A step
        // that is added or moved has to fit the list at that point.
        const QList<std::function<void()>> steps{
            [&] { add("Bravo"); },
            [&] { edit("Alpha (Acme)", "MOV:LOCATION", "L1"); },
            [&] { notes("Quill (Zeta)", "n1"); },
            [&] { duplicate("Zed (Beta)", "D1"); },
            [&] { remove("Bravo ()"); },
            [&] { add("Charlie"); },
            [&] { edit("Charlie ()", "MOV:LOCATION", "L2"); },
            [&] { notes("Alpha (Acme)", "n2"); },
            [&] { duplicate("Alpha (Acme)", {}); },
            [&] { remove("Zed (Beta)"); },
            [&] { edit("Quill (Zeta)", "MOV:TITLE", "Quill 2"); },
            [&] { add("Delta"); },
            [&] { remove("Delta ()"); },
            [&] { notes("Charlie ()", "n3"); },
            [&] { duplicate("Quill 2 (Zeta)", "D2"); },
            [&] { edit("Alpha (Acme)", "MOV:CATEGORY", "Desks"); },
            [&] { remove("Alpha (Acme)"); },
            [&] { add("Echo"); },
            [&] { edit("Echo ()", "MOV:LOCATION", "L4"); },
            [&] { notes("Echo ()", "n4"); },
        };
        QList<QStringList> before;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            // before[i] is the state just ahead of step i + 1, so it is also what the Undo of that
            // step must bring back.
            before << snapshot();
            steps[i]();
            // A step that changed nothing would make its Undo check worthless. The number in the
            // message counts from 1.
            QVERIFY2(snapshot() != before.last(), qPrintable(QString::number(i + 1)));
            ZT_STEP(checkListIsTheFile());
        }
        // Backwards through the same states: the first Undo, at i = 19, has to give the state
        // after 19 steps, and the last, at i = 0, the one at the start.
        for (qsizetype i = steps.size() - 1; i >= 0; --i) {
            QVERIFY2(button("UNDO")->isEnabled(), qPrintable(QString::number(i + 1)));
            click("UNDO");
            QCOMPARE(snapshot(), before[i]);
            ZT_STEP(checkListIsTheFile());
        }
        QVERIFY(!button("UNDO")->isEnabled());
        QVERIFY(m_messages.shown.isEmpty());
        // The next start shows what the window showed.
        const QStringList shown = lines();
        // Reads the catalogue from the file again, so a list that was right only in memory would
        // now differ.
        m_window->session().openCatalogue();
        QCOMPARE(lines(), shown);
        QCOMPARE(snapshot(), before[0]);
    }
};

// As Q_OBJECT is used in a .cpp, the generated moc code is included here, below the class.
QTEST_MAIN(TestEditingCommands)
#include "tst_editing_commands.moc"
