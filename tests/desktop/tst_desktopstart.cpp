/*
 * Starts the main window as a user would, with or without a catalogue named, and checks what it
 * opens, remembers and offers in its File menu. The WindowStart base supplies the folder, the
 * fakes and start, and init and cleanup set them up anew around each test. makeCatalogue writes
 * the files beforehand; lines and recentShown read what the window shows, while titlesIn and
 * rememberedCatalogue read what was stored. Comparing both sides shows that screen, settings and
 * files agree. A window is closed before a test reads back its catalogue or starts a second one.
 */
#include "support/fakemessagebox.h"
#include "support/windowfakes.h"
#include "support/windowstart.h"

#include "app/commandline.h"
#include "catalogue/fieldlabels.h"
#include "mainwindow/recentfiles.h"
#include "mainwindow/session.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/recordfile/recordfile.h"
#include "platform/settings/inifile.h"
#include "support/startfolder.h"
#include "support/step.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using mainwindow::MainWindow;

namespace {

// A failed QVERIFY leaves only this function and not the test that called it, which is why the
// tests call it through ZT_STEP.
void makeCatalogue(const QString &path, const QStringList &names)
{
    platform::RecordFile f(path);
    QVERIFY(f.create());
    QVERIFY(f.open());
    catalogue::AssetRecord header;
    // An empty record goes in first as the header; the assets follow it in the order of names.
    QVERIFY(f.add(header));
    for (const QString &n : names) {
        catalogue::AssetRecord r;
        r.title = n;
        // Called once the title is filled in and before the record is stored.
        catalogue::buildKeys(r);
        QVERIFY(f.add(r));
    }
    QVERIFY(f.close());
}

QStringList lines(MainWindow &w)
{
    QStringList t;
    const QAbstractItemModel *m = qobject_cast<QListView *>(w.control("FILMLIST"))->model();
    // Each row's text is cut at the first " (", so a title that itself contains these characters
    // would come back shortened.
    for (int row = 0; row < m->rowCount(); ++row)
        t << m->index(row, 0).data().toString().section(QStringLiteral(" ("), 0, 0).trimmed();
    return t; // names without their (blank) suppliers
}

QStringList titlesIn(const QString &path)
{
    platform::RecordFile f(path);
    if (!f.open())
        return {QStringLiteral("(not open)")};
    QStringList t;
    catalogue::AssetRecord r;
    // Reads the records one after another. Deleted ones are left out, and so is the header, whose
    // title is blank.
    if (f.setStart())
        while (f.next(r))
            if (!r.deleted && !catalogue::isBlank(r.title))
                t << catalogue::rtrim(r.title);
    f.close();
    // Sorted, so that a comparison does not depend on the order of the records in the file.
    t.sort();
    return t;
}

/// The File menu's recent items as shown, in order.
QStringList recentShown(MainWindow &w)
{
    QStringList t;
    for (int n = 1; n <= 6; ++n) {
        // The menu has places for six, RECENT1 to RECENT6. Missing and hidden ones are skipped, so
        // the result is just what the user sees, with the numbers and their ampersands.
        QAction *a = w.action(QStringLiteral("RECENT") + QString::number(n));
        if (a && a->isVisible())
            t << a->text();
    }
    return t;
}

QString rememberedCatalogue()
{
    return platform::IniFile().read(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile"));
}

} // namespace

/// Starting on a named catalogue, the recent catalogues of the File menu, the desktop keys.
class TestDesktopStart : public QObject, testsupport::WindowStart {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test pairs a function with the one of the same name ending in _data, and runs it once for
    // each row.
    void windowCatalogueArgument_data();
    void windowCatalogueArgument();
    void namedCatalogueOpensAndIsRemembered();
    void namedCatalogueThatCannotBeOpened_data();
    void namedCatalogueThatCannotBeOpened();
    void recentListNewestFirstSixAtMost();
    void recentListKeptAcrossStarts();
    void recentItemOpensAfterSavingTheShownEntry();
    void missingRecentIsTakenOff();
    void recentItemsStandBetweenLinesBeforeExit();
    void openExitAndHelpKeys();

private:
    void openByMenu(MainWindow &w, const QString &name);
};

void TestDesktopStart::initTestCase() {}
void TestDesktopStart::cleanupTestCase() {}

void TestDesktopStart::init()
{
    // If this fails, Qt Test skips the test function, so no test runs without its folder.
    QVERIFY(beginInFolder());
}

void TestDesktopStart::cleanup()
{
    endInFolder();
}

void TestDesktopStart::openByMenu(MainWindow &w, const QString &name)
{
    // The answer has to be there before the trigger, because the action runs at once and asks the
    // fake dialog for a file.
    m_dialogs->openAnswer = path(name);
    w.action(QStringLiteral("FILEOPEN"))->trigger();
}

void TestDesktopStart::windowCatalogueArgument_data()
{
    // The arguments come without the program's name. The first one that is not an option is the
    // catalogue; after "--" even "-x.zty" counts as a name. With none, the result is empty.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("one") << QStringList{"a.zty"} << "a.zty";
    QTest::newRow("first of two") << QStringList{"a.zty", "b.zty"} << "a.zty";
    QTest::newRow("after an option") << QStringList{"-reverse", "b.zty"} << "b.zty";
    QTest::newRow("dash name after --") << QStringList{"--", "-x.zty"} << "-x.zty";
    QTest::newRow("options only") << QStringList{"-reverse"} << QString();
}

void TestDesktopStart::windowCatalogueArgument()
{
    QFETCH(QStringList, args);
    QFETCH(QString, catalogue);
    QCOMPARE(app::windowCatalogue(args), catalogue);
    // None of these rows holds an option of the program's own: -reverse is one of Qt's.
    QVERIFY(!app::hasOwnOptions(args));
}

void TestDesktopStart::namedCatalogueOpensAndIsRemembered()
{
    // A second catalogue in the start folder, which must not be opened in place of the named one.
    ZT_STEP(makeCatalogue(path("Example.zty"), {"Router"}));
    QDir(m_dir->path()).mkdir(QStringLiteral("sub"));
    ZT_STEP(makeCatalogue(path("sub/Office.zty"), {"Scanner", "Printer"}));
    // A relative name counts from the folder of the start.
    auto w = start(QStringLiteral("sub/Office.zty"));
    // Scanner was stored first but Printer is listed first: the list goes by name, not by order of
    // entry.
    QCOMPARE(lines(*w), QStringList({"Printer", "Scanner"}));
    QVERIFY(w->windowTitle().endsWith(QStringLiteral("(") + path("sub/Office.zty") + ")"));
    // The name was given relative to the start folder but is stored as a full path, so a later
    // start from another folder still finds it.
    QCOMPARE(rememberedCatalogue(), path("sub/Office.zty"));
    QCOMPARE(mainwindow::RecentFiles::load(), QStringList({path("sub/Office.zty")}));
    QVERIFY(m_box.shown.isEmpty());
    // The first window is closed and destroyed before the next one starts, so the second has only
    // the stored settings to go by.
    w->close();
    w.reset();
    // The next plain start goes back to it.
    w = start();
    QCOMPARE(lines(*w), QStringList({"Printer", "Scanner"}));
}

void TestDesktopStart::namedCatalogueThatCannotBeOpened_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<QString>("error");      // the bracketed error the warning ends with
    QTest::newRow("missing") << QByteArray() << "File Not Found (2)";
    QTest::newRow("not a catalogue")
        << QByteArray("Name,Supplier\nRouter,Acme\n") << "Invalid Record Declaration (47)";
}

void TestDesktopStart::namedCatalogueThatCannotBeOpened()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    // In the "missing" row nothing is written. Otherwise f goes out of scope with this block,
    // which closes the file before the window tries to open it.
    if (!content.isEmpty()) {
        QFile f(path("Notes.zty"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    auto w = start(path("Notes.zty"));
    // Said once, in the window, which stays open on nothing.
    QCOMPARE(m_box.shown.size(), 1);
    // The whole sentence is compared, including the two spaces before "Error:".
    QCOMPARE(m_box.lines().first(), QStringLiteral("File Access Error: File (") +
                                        path("Notes.zty") +
                                        ") could not be opened.  Error: " + error + ".");
    QVERIFY(m_box.halts.isEmpty());
    QVERIFY(w->isVisible());
    QVERIFY(lines(*w).isEmpty());
    // A catalogue that failed to open must not enter the recent list.
    QVERIFY(mainwindow::RecentFiles::load().isEmpty());
    // The failed start must leave the file's size as it was. For the missing file QFile gives a
    // size of 0, which equals the empty content.
    QCOMPARE(QFile(path("Notes.zty")).size(), qint64(content.size()));
    // Nor may a new catalogue be started in its place.
    QVERIFY(!QFile::exists(path("Newfile.zty")));
    // Open still works from there.
    ZT_STEP(makeCatalogue(path("Other.zty"), {"Router"}));
    // The failed start must not leave the window in a state where Open is of no use.
    openByMenu(*w, QStringLiteral("Other.zty"));
    QCOMPARE(lines(*w), QStringList({"Router"}));
}

void TestDesktopStart::recentListNewestFirstSixAtMost()
{
    // Seven catalogues for six places, so that the oldest has to drop out.
    const QStringList names = {"A", "B", "C", "D", "E", "F", "G"};
    for (const QString &n : names)
        ZT_STEP(makeCatalogue(path(n + ".zty"), {n + " asset"}));
    auto w = start(path("A.zty"));
    QCOMPARE(recentShown(*w), QStringList({"&1 A.zty"}));
    // A is already open; B to G follow one by one. Each goes to the front, and with G the seventh
    // name, A, falls off the end.
    for (const QString &n : names.mid(1))
        openByMenu(*w, n + ".zty");
    QCOMPARE(lines(*w), QStringList({"G asset"}));
    QCOMPARE(recentShown(*w),
             QStringList({"&1 G.zty", "&2 F.zty", "&3 E.zty", "&4 D.zty", "&5 C.zty", "&6 B.zty"}));
    // Chosen again, one moves to the front and is there once.
    w->action(QStringLiteral("RECENT4"))->trigger();
    // The fourth item was D. It moves to the front, G, F and E each go down one place, and C and B
    // stay where they were.
    QCOMPARE(lines(*w), QStringList({"D asset"}));
    QCOMPARE(recentShown(*w),
             QStringList({"&1 D.zty", "&2 G.zty", "&3 F.zty", "&4 E.zty", "&5 C.zty", "&6 B.zty"}));
    // The item's text shows only the file name; its data holds the full path.
    QCOMPARE(w->action(QStringLiteral("RECENT1"))->data().toString(), path("D.zty"));
    QCOMPARE(rememberedCatalogue(), path("D.zty"));
    // A right-to-left name is isolated from the item's number, for display only.
    const QString hebrew = QStringLiteral("\u05d0\u05d1.zty");
    ZT_STEP(makeCatalogue(path(hebrew), {"H asset"}));
    // The name is in Hebrew letters, written as escapes to keep the source readable in any editor.
    openByMenu(*w, hebrew);
    // U+2068 and U+2069 open and close a stretch with its own text direction; without them the
    // name could pull the number in front of it out of place.
    QCOMPARE(recentShown(*w).value(0),
             QStringLiteral("&1 ") + QChar(0x2068) + hebrew + QChar(0x2069));
    // The path must stay free of those marks, or the file would not be found.
    QCOMPARE(w->action(QStringLiteral("RECENT1"))->data().toString(), path(hebrew));
}

void TestDesktopStart::recentListKeptAcrossStarts()
{
    // Two folders that each get a Same.zty, so the file name alone cannot tell the two apart.
    QDir(m_dir->path()).mkdir(QStringLiteral("x"));
    QDir(m_dir->path()).mkdir(QStringLiteral("y"));
    ZT_STEP(makeCatalogue(path("x/Same.zty"), {"One"}));
    ZT_STEP(makeCatalogue(path("y/Same.zty"), {"Two"}));
    ZT_STEP(makeCatalogue(path("Amp & Co.zty"), {"Three"}));
    {
        // The window lives only in this block. It is gone before the second start, so the list
        // seen afterwards comes from the settings.
        auto w = start(path("x/Same.zty"));
        openByMenu(*w, QStringLiteral("y/Same.zty"));
        openByMenu(*w, QStringLiteral("Amp & Co.zty"));
        w->close();
    }
    auto w = start();
    QCOMPARE(lines(*w), QStringList({"Three"}));
    // Two of one name show their folders; an ampersand shows as itself.
    QCOMPARE(recentShown(*w),
             QStringList({"&1 Amp && Co.zty", "&2 " + QDir::toNativeSeparators(path("y/Same.zty")),
                          "&3 " + QDir::toNativeSeparators(path("x/Same.zty"))}));
    // The stored list holds plain full paths, newest first. The doubled ampersand and the
    // shortened names belong to the menu alone.
    QCOMPARE(mainwindow::RecentFiles::load(),
             QStringList({path("Amp & Co.zty"), path("y/Same.zty"), path("x/Same.zty")}));
}

void TestDesktopStart::recentItemOpensAfterSavingTheShownEntry()
{
    ZT_STEP(makeCatalogue(path("A.zty"), {"Router"}));
    ZT_STEP(makeCatalogue(path("B.zty"), {"Scanner"}));
    auto w = start(path("B.zty"));
    // B was opened first and A after it, so A is on show and B stands second in the list.
    openByMenu(*w, QStringLiteral("A.zty"));
    w->activateWindow();
    // Waits until the window really is active, as the field needs the keyboard focus to be edited.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto *name = qobject_cast<QLineEdit *>(w->control("MOV:TITLE"));
    // A real click and real keys, so that the entry changes in the way it does for a user. Nothing
    // here asks for it to be saved.
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Switch"));
    // value(1) gives an empty text if there is no second item, so a short list fails the
    // comparison and does not crash.
    QCOMPARE(recentShown(*w).value(1), QStringLiteral("&2 B.zty"));
    w->action(QStringLiteral("RECENT2"))->trigger();
    QCOMPARE(lines(*w), QStringList({"Scanner"}));
    w->close();
    // Read from the file after closing: "Switch" has replaced "Router", and no second entry was
    // added.
    QCOMPARE(titlesIn(path("A.zty")), QStringList({"Switch"}));
}

void TestDesktopStart::missingRecentIsTakenOff()
{
    ZT_STEP(makeCatalogue(path("A.zty"), {"Router"}));
    ZT_STEP(makeCatalogue(path("B.zty"), {"Scanner"}));
    auto w = start(path("B.zty"));
    openByMenu(*w, QStringLiteral("A.zty"));
    // Taken away once both are in the list and A is the open one, so only the menu item still
    // points to it.
    QVERIFY(QFile::remove(path("B.zty")));
    // Emptied, so that the count below covers only what choosing the item brings up.
    m_box.shown.clear();
    w->action(QStringLiteral("RECENT2"))->trigger();
    QCOMPARE(m_box.shown.size(), 1);
    QVERIFY2(m_box.lines().first().startsWith(QStringLiteral("File Not Found: ") +
                                              QDir::toNativeSeparators(path("B.zty"))),
             qPrintable(m_box.lines().first()));
    // The window stays on what it showed.
    QCOMPARE(lines(*w), QStringList({"Router"}));
    // The failed choice must not change which catalogue the next start opens.
    QCOMPARE(rememberedCatalogue(), path("A.zty"));
    QCOMPARE(recentShown(*w), QStringList({"&1 A.zty"}));
    QCOMPARE(mainwindow::RecentFiles::load(), QStringList({path("A.zty")}));
}

void TestDesktopStart::recentItemsStandBetweenLinesBeforeExit()
{
    ZT_STEP(makeCatalogue(path("A.zty"), {"Router"}));
    auto w = start(path("A.zty"));
    // actions() gives the items in menu order, hidden ones included; these are left out below.
    const QList<QAction *> items = w->findChild<QMenu *>(QStringLiteral("FILE"))->actions();
    QStringList shape;
    for (const QAction *a : items)
        if (a->isVisible())
            shape << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // With one catalogue opened, only RECENT1 shows, between two lines of its own. A new File menu
    // item has to be added here too.
    QCOMPARE(shape, QStringList({"FILENEW", "FILEOPEN", "FILESAVEAS", "-", "CONVERTTOCSV",
                                 "CONVERTFROMCSV", "-", "RECENT1", "-", "FILEEXIT"}));
}

void TestDesktopStart::openExitAndHelpKeys()
{
    ZT_STEP(makeCatalogue(path("A.zty"), {"Router"}));
    auto w = start(path("A.zty"));
    QCOMPARE(w->action(QStringLiteral("FILEOPEN"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(w->action(QStringLiteral("FILEEXIT"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(w->action(QStringLiteral("HELPCONTENTS"))->shortcut(), QKeySequence(Qt::Key_F1));
    // No key does two things.
    QHash<QKeySequence, QString> owners;
    // Collects the shortcut of each action under the window; an action whose key is already in the
    // table fails with its name.
    for (QAction *a : w->findChildren<QAction *>()) {
        if (a->shortcut().isEmpty())
            continue;
        QVERIFY2(!owners.contains(a->shortcut()), qPrintable(a->objectName()));
        owners.insert(a->shortcut(), a->objectName());
    }
    // Holds the number of shortcuts fixed, so this figure must change when one is added or
    // dropped.
    QCOMPARE(owners.size(), 11);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Typed in a field, the keys still reach the menu.
    auto *name = qobject_cast<QLineEdit *>(w->control("MOV:TITLE"));
    // Puts the focus into a text field, where the keys could be swallowed before they reach the
    // menu.
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_O, Qt::ControlModifier);
    // The fake dialogs note each call with the dialog's title, so one entry means that Ctrl+O
    // asked for a file once.
    QCOMPARE(m_dialogs->calls.count(QStringLiteral("openFile:Open a Different Zentory File")), 1);
    QTest::keyClick(name, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w->isVisible());
    // The two key presses must not have left a letter in the field, nor changed the entry when the
    // window closed.
    QCOMPARE(titlesIn(path("A.zty")), QStringList({"Router"}));
}

QTEST_MAIN(TestDesktopStart)
#include "tst_desktopstart.moc"
