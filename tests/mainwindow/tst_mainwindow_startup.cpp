/*
 * Checks how the main window starts and how its commands act on a catalogue, driving a real window
 * with mouse and key events while recorded fakes answer the dialogs. Each test prepares the
 * folder, settings or labels first, then calls start(), because the window reads them while it
 * comes up. Results are then read from three sides: the controls, the session's open file, and the
 * record file or settings on disk. The tests share the folder, the dialog log and the labels that
 * the base class supplies, so a test clears the log when the start has already written to it.
 * Record counts run through many checks and include the catalogue's header record.
 */
#include "support/fakemessagebox.h"
#include "support/windowfakes.h"
#include "support/windowstart.h"

#include "catalogue/fieldlabels.h"
#include "mainwindow/session.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/recordfile/recordfile.h"
#include "platform/settings/inifile.h"
#include "support/startfolder.h"
#include "support/step.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using mainwindow::MainWindow;

namespace {

// The quoted name is 9 characters long, so padding to 40 adds 31 spaces before the " (" that opens
// the file name. A change of name must keep the bracket in the same column, or each title check
// fails.
QString expectedTitle(const QString &file)
{
    return QStringLiteral("'Zentory'").leftJustified(40) + QStringLiteral(" (") + file +
           QLatin1Char(')');
}

/// A catalogue with its header and the given assets (name, supplier, category, picture file).
void makeCatalogue(const QString &path, const QList<QStringList> &assets)
{
    // QVERIFY returns from this function only, not from the test that called it. That is why the
    // callers run it through ZT_STEP instead of calling it bare.
    platform::RecordFile f(path);
    QVERIFY(f.create());
    QVERIFY(f.open());
    catalogue::AssetRecord header;
    // The header goes in first, so a catalogue made from n assets holds n + 1 records. The record
    // counts in the tests below rely on that.
    QVERIFY(f.add(header));
    for (const QStringList &a : assets) {
        catalogue::AssetRecord r;
        // value() gives an empty string for an index past the end, so a short list such as
        // {"Desktop PC", "Acme"} is allowed and leaves category and picture empty.
        r.title = a.value(0);
        r.supplier = a.value(1);
        r.category = a.value(2);
        r.graphicFile = a.value(3);
        // Must come after the fields are filled and before add(), so that the stored record
        // carries keys that fit its texts.
        catalogue::buildKeys(r);
        QVERIFY(f.add(r));
    }
    QVERIFY(f.close());
}

QStringList lines(MainWindow &w)
{
    QStringList t;
    const QAbstractItemModel *m = qobject_cast<QListView *>(w.control("FILMLIST"))->model();
    for (int row = 0; row < m->rowCount(); ++row)
        t << m->index(row, 0).data().toString().trimmed();
    return t;
}

// Counts the header too, so an empty catalogue gives 1. A file that cannot be opened gives -1,
// which no real count can equal, so a comparison fails instead of passing by chance.
qint64 recordsIn(const QString &path)
{
    platform::RecordFile f(path);
    if (!f.open())
        return -1;
    const qint64 n = f.records();
    f.close();
    return n;
}

} // namespace

/// Start-up and the commands that need a catalogue, each in a fresh folder with fresh settings.
class TestMainWindowStartup : public QObject, testsupport::WindowStart {
    Q_OBJECT
private slots:
    // QtTest finds the tests through these private slots and runs them in the order declared. The
    // first and last of these four surround the whole run; init() and cleanup() surround each
    // test, and each data row of a test.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void firstStartCreatesNewfile();
    void secondStartOpensRememberedFile();
    void rememberedFileThatIsGone();
    void exampleIsOpenedWhenPresent();
    void sheetLettersAndSortReachTheSession();
    void viewCallsDoNotReachTheSession();
    void manyCategoriesGetTrueTabs();
    void dropListsTakeOneChoiceAtATime();
    void hiddenPictureIsReadWhenShown();
    void startUpOrder();
    void userTextsShowAsTyped();

    void insertAndDeleteInListActLikeNewAndDelete();
    void fieldFocusOnEmptyCatalogueAsksForAddOnce();
    void focusElsewhereAsksNothing();
    void fieldReachedWhileInactiveCounts();
    void notesOnEmptyCatalogueAsksForAdd();
    void shortcutsWorkInsideFields();
    // The _data suffix ties this slot to reportItemsReload(), which then runs once for each row
    // added here.
    void reportItemsReload_data();
    void reportItemsReload();
    void viewGraphicFromMenuSavesFromButtonNot();
    void cancelledCustomReportKeepsTheList();
    void exitClosesTheCatalogue();
};

void TestMainWindowStartup::initTestCase() {}
void TestMainWindowStartup::cleanupTestCase() {}

// If the folder cannot be set up, the failed check makes QtTest skip the test function, so no test
// runs against leftover files or settings.
void TestMainWindowStartup::init()
{
    QVERIFY(beginInFolder());
}

void TestMainWindowStartup::cleanup()
{
    endInFolder();
}

void TestMainWindowStartup::firstStartCreatesNewfile()
{
    auto w = start();
    // The log must hold this one call and no other: the user is told once that a new file was
    // opened, and no other dialog appears.
    QCOMPARE(m_dialogs->calls, QStringList({"newFileOpened"}));
    QCOMPARE(w->windowTitle(), expectedTitle(QStringLiteral("Newfile.zty")));
    QCOMPARE(qobject_cast<QLabel *>(w->control("TOTALENTRIES"))->text(), QStringLiteral("0"));
    QCOMPARE(qobject_cast<QListView *>(w->control("FILMLIST"))->model()->rowCount(), 0);
    QCOMPARE(platform::IniFile().read(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile")),
             QStringLiteral("Newfile.zty"));
    // The window is closed and destroyed before the file is opened a second time for counting, so
    // the count is taken from what is left on disk. One record means the header alone.
    w->close();
    w.reset();
    QCOMPARE(recordsIn(m_dir->filePath(QStringLiteral("Newfile.zty"))), qint64(1));
}

void TestMainWindowStartup::secondStartOpensRememberedFile()
{
    // The returned pointer is a temporary, so the first window is destroyed at the end of this
    // statement, before the second one starts on the same file.
    start()->close();
    // The first start logged its newFileOpened call; without this the emptiness check below would
    // fail on that old entry.
    m_dialogs->calls.clear();
    auto w = start();
    QVERIFY(m_dialogs->calls.isEmpty());
    QCOMPARE(w->windowTitle(), expectedTitle(QStringLiteral("Newfile.zty")));
    w->close();
    w.reset();
    QCOMPARE(recordsIn(m_dir->filePath(QStringLiteral("Newfile.zty"))), qint64(1));
}

void TestMainWindowStartup::rememberedFileThatIsGone()
{
    // Written before start(), as the window looks up the remembered name while starting. The file
    // itself is never created by the test.
    QVERIFY(platform::IniFile().write(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile"),
                                      QStringLiteral("Gone.zty")));
    auto w = start();
    QVERIFY(m_dialogs->calls.isEmpty());
    QCOMPARE(w->windowTitle(), expectedTitle(QStringLiteral("Gone.zty")));
    QCOMPARE(qobject_cast<QListView *>(w->control("FILMLIST"))->model()->rowCount(), 0);
    // The remembered name wins even though its file was missing: there is no fall back to
    // Newfile.zty, and the setting keeps the old name.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("Newfile.zty"))));
    QCOMPARE(platform::IniFile().read(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile")),
             QStringLiteral("Gone.zty"));
}

void TestMainWindowStartup::exampleIsOpenedWhenPresent()
{
    // With fresh settings no file is remembered, so the presence of Example.zty alone decides
    // between opening it and creating Newfile.zty.
    ZT_STEP(makeCatalogue(m_dir->filePath(QStringLiteral("Example.zty")),
                          {{QStringLiteral("Desktop PC"), QStringLiteral("Acme")}}));
    auto w = start();
    QVERIFY(m_dialogs->calls.isEmpty());
    QCOMPARE(w->windowTitle(), expectedTitle(QStringLiteral("Example.zty")));
    QCOMPARE(qobject_cast<QLabel *>(w->control("TOTALENTRIES"))->text(), QStringLiteral("1"));
    QCOMPARE(qobject_cast<QListView *>(w->control("FILMLIST"))->model()->rowCount(), 1);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("Newfile.zty"))));
}

void TestMainWindowStartup::sheetLettersAndSortReachTheSession()
{
    ZT_STEP(makeCatalogue(
        m_dir->filePath(QStringLiteral("Example.zty")),
        {{QStringLiteral("Desktop PC"), QStringLiteral("Acme"), QStringLiteral("Computers")},
         {QStringLiteral("Monitor"), QStringLiteral("Zeta"), QStringLiteral("Screens")},
         {QStringLiteral("Laptop"), QStringLiteral("Bolt"), QStringLiteral("Computers")}}));
    auto w = start();
    // Three assets share two categories, which with ALL in front makes three tabs: ALL, Computers,
    // Screens.
    QCOMPARE(w->tabCount(), 3);
    QCOMPARE(w->tabText(1), QStringLiteral("Computers"));
    QCOMPARE(lines(*w).size(), 3);

    auto *sheet = w->control("SHEET");
    auto *bar = sheet->findChild<QTabBar *>();
    // A real click is sent to the tab bar because setCurrentTab() is the view's own call and does
    // not reach the session; see viewCallsDoNotReachTheSession().
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(w->currentTab(), 2);
    QCOMPARE(lines(*w), QStringList({QStringLiteral("Monitor (Zeta)")}));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(lines(*w).size(), 3);

    // The letter L jumps to the laptop.
    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("L")), Qt::LeftButton);
    QCOMPARE(w->selectedLine(), lines(*w).indexOf(QStringLiteral("Laptop (Bolt)")) + 1);

    // Sort by Supplier: the supplier leads.
    auto *stars = qobject_cast<QAbstractButton *>(w->control("LISTBYSTARS"));
    // Of Acme, Bolt and Zeta, Acme sorts first. The line text also changes sides, from "Desktop PC
    // (Acme)" to "Acme (Desktop PC)".
    QTest::mouseClick(stars, Qt::LeftButton);
    QCOMPARE(lines(*w).first(), QStringLiteral("Acme (Desktop PC)"));
}

void TestMainWindowStartup::manyCategoriesGetTrueTabs()
{
    // Categories of two lengths, so a tab measured with another's size shows.
    QList<QStringList> assets;
    QStringList categories;
    for (int n = 0; n < 300; ++n) {
        // Three digits with leading zeros keep text order equal to number order, so C002 comes
        // before C010. Odd numbers get the long name: C000 is short, C001 long, C002 short again.
        const QString c = QStringLiteral("C%1").arg(n, 3, 10, QLatin1Char('0')) +
                          (n % 2 ? QStringLiteral(" with a much longer name") : QString());
        categories << c;
        assets.append({QStringLiteral("Asset %1").arg(n), QString(), c});
    }
    ZT_STEP(makeCatalogue(m_dir->filePath(QStringLiteral("Example.zty")), assets));
    ZT_STEP(makeCatalogue(m_dir->filePath(QStringLiteral("Other.zty")),
                          {{QStringLiteral("Desk"), QString(), QStringLiteral("Furniture")}}));
    auto w = start();
    auto *bar = w->control("SHEET")->findChild<QTabBar *>();
    QCOMPARE(w->tabCount(), 301);
    // Tab 0 is ALL, so tab i carries category i - 1.
    for (int i = 1; i <= 300; ++i) {
        QCOMPARE(w->tabText(i), categories.at(i - 1));
        QVERIFY(bar->isTabVisible(i));
    }
    // Tab 1 is C000, tab 2 the long C001 and tab 3 the short C002. Tabs 1 and 3 must therefore
    // match in width while tab 2 is clearly wider.
    QVERIFY(bar->tabRect(2).width() > bar->tabRect(1).width() + 20);
    QCOMPARE(bar->tabRect(3).width(), bar->tabRect(1).width());
    // QRect::right() is the last pixel inside the rectangle, so the next tab starts at right() +
    // 1. Any other value would mean a gap or an overlap.
    QCOMPARE(bar->tabRect(2).left(), bar->tabRect(1).right() + 1);
    QCOMPARE(w->currentTab(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(w->currentTab(), 2);
    // An asset without a supplier still shows its brackets, with nothing between them.
    QCOMPARE(lines(*w), QStringList{QStringLiteral("Asset 1 ()")});

    // A category that sorts first retitles every tab behind ALL and adds one.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    auto *category = w->control("MOV:CATEGORY")->findChild<QLineEdit *>();
    QVERIFY(category);
    QTest::mouseClick(category, Qt::LeftButton);
    category->selectAll();
    QTest::keyClicks(category, QStringLiteral("A first category"));
    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("SAVE")), Qt::LeftButton);
    // From 301 to 302: the save brings a new category in, and the one the entry had before keeps
    // its tab. C000 therefore moves from tab 1 to tab 2, and the last category from 300 to 301.
    QCOMPARE(w->tabCount(), 302);
    QCOMPARE(w->tabText(1), QStringLiteral("A first category"));
    QCOMPARE(w->tabText(2), QStringLiteral("C000"));
    QCOMPARE(w->tabText(301), categories.last());
    // Each position now has another text, so old widths would show. Tab 2 was long and is now the
    // short C000; tab 3 was short and is now the long C001. The new name lies between the two in
    // width.
    QVERIFY(bar->tabRect(1).width() > bar->tabRect(2).width());
    QVERIFY(bar->tabRect(3).width() > bar->tabRect(1).width());
    QCOMPARE(bar->tabRect(2).left(), bar->tabRect(1).right() + 1);

    // Another catalogue takes the tabs away but ALL.
    m_dialogs->openAnswer = m_dir->filePath(QStringLiteral("Other.zty"));
    // The fake's answer has to be set before this, since the command asks for the file name while
    // it is being triggered.
    w->action(QStringLiteral("FILEOPEN"))->trigger();
    QCOMPARE(w->tabCount(), 2);
    QCOMPARE(w->tabText(0), QStringLiteral("ALL"));
    QCOMPARE(w->tabText(1), QStringLiteral("Furniture"));
    // tabRect() gives a null rectangle for a tab that is hidden or out of range, so this shows
    // that the remaining tab is really laid out after 300 others went away.
    QVERIFY(bar->tabRect(1).isValid());
}

void TestMainWindowStartup::dropListsTakeOneChoiceAtATime()
{
    ZT_STEP(makeCatalogue(
        m_dir->filePath(QStringLiteral("Example.zty")),
        {{QStringLiteral("Desktop PC"), QStringLiteral("Acme"), QStringLiteral("Computers")},
         {QStringLiteral("Monitor"), QStringLiteral("Zeta"), QStringLiteral("Screens")}}));
    auto w = start();
    auto *suppliers = qobject_cast<QComboBox *>(w->control("MOV:ARTIST"));
    auto *categories = qobject_cast<QComboBox *>(w->control("MOV:CATEGORY"));
    QVERIFY(suppliers && categories);
    // Reads the entries from the combo box itself, so order and duplicates count in the
    // comparisons, not only which names are present.
    const auto items = [](const QComboBox *c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
        return t;
    };
    QCOMPARE(items(suppliers), QStringList({"Acme", "Zeta"}));
    QCOMPARE(items(categories), QStringList({"Computers", "Screens"}));

    // A save with a new supplier puts that one in at its sorted place; the list is not rebuilt.
    QSignalSpy supplierInserted(suppliers->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy supplierRemoved(suppliers->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy supplierReset(suppliers->model(), &QAbstractItemModel::modelReset);
    QLineEdit *supplier = suppliers->lineEdit();
    QTest::mouseClick(supplier, Qt::LeftButton);
    supplier->selectAll();
    QTest::keyClicks(supplier, QStringLiteral("Mercer"));
    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("SAVE")), Qt::LeftButton);
    QCOMPARE(items(suppliers), QStringList({"Acme", "Mercer", "Zeta"}));
    QCOMPARE(supplierInserted.size(), 1);
    // Argument 1 of rowsInserted is the first new row. Mercer belongs between Acme at 0 and Zeta,
    // so it must arrive at row 1.
    QCOMPARE(supplierInserted.first().at(1).toInt(), 1);
    QCOMPARE(supplierRemoved.size(), 0);
    QCOMPARE(supplierReset.size(), 0);
    QCOMPARE(suppliers->currentText(), QStringLiteral("Mercer"));
    QCOMPARE(categories->currentText(), QStringLiteral("Computers"));
    catalogue::AssetRecord saved;
    // Reads the record back from the file at the session's current position, to show that the new
    // supplier was stored and not merely displayed.
    QVERIFY(w->session().file().fetch(w->session().file().position(), saved));
    QCOMPARE(saved.supplier.trimmed(), QStringLiteral("Mercer"));

    // Deleting the one asset of Screens leaves its tab empty: the category leaves the list.
    QSignalSpy categoryRemoved(categories->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy categoryReset(categories->model(), &QAbstractItemModel::modelReset);
    auto *bar = w->control("SHEET")->findChild<QTabBar *>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(lines(*w), QStringList({QStringLiteral("Monitor (Zeta)")}));
    QCOMPARE(categories->currentText(), QStringLiteral("Screens"));
    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("DELETE")), Qt::LeftButton);
    // Delivers whatever the click left in the event queue before tabs and lists are checked.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w->tabCount(), 2);
    QCOMPARE(items(categories), QStringList({"Computers"}));
    QCOMPARE(categoryRemoved.size(), 1);
    // Screens stood at row 1, behind Computers, and leaves by a single row removal without a
    // reset.
    QCOMPARE(categoryRemoved.first().at(1).toInt(), 1);
    QCOMPARE(categoryReset.size(), 0);
    // Zeta stays although its one asset has just been deleted: the supplier list does not shrink
    // along with the tabs as the category list does.
    QCOMPARE(items(suppliers), QStringList({"Acme", "Mercer", "Zeta"}));
}

void TestMainWindowStartup::hiddenPictureIsReadWhenShown()
{
    const QString red = m_dir->filePath(QStringLiteral("red.png"));
    // The size is wider than it is high and small, so a swapped, scaled or placeholder picture
    // would fail the size check at the end.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(red));
    ZT_STEP(makeCatalogue(m_dir->filePath(QStringLiteral("Example.zty")),
                          {{QStringLiteral("Scanner"), QStringLiteral("Acme"), QString(), red}}));
    auto w = start();
    QVERIFY(!w->isEnlarged());
    auto *box = qobject_cast<QLabel *>(w->control("IMAGE"));
    QVERIFY(!box->isVisible());
    // The asset is shown but its picture, hidden, is left unread.
    auto *title = qobject_cast<QLineEdit *>(w->control("MOV:TITLE"));
    QCOMPARE(title->text(), QStringLiteral("Scanner"));
    // The cache key identifies a pixmap's contents. As long as it stays the same, the label still
    // holds the same pixmap, so a read that replaced it would be noticed even if the result looked
    // alike.
    const qint64 placeholder = box->pixmap().cacheKey();
    w->showPicture(red);
    QCOMPARE(box->pixmap().cacheKey(), placeholder);
    // The enlarged layout shows the current asset's picture.
    w->resolution();
    QVERIFY(box->isVisible());
    // 20 by 10 pixels must come back unscaled. The pixel at (10, 5) lies in the middle, away from
    // any edge effects.
    const QImage shown = box->pixmap().toImage();
    QCOMPARE(shown.size(), picture.size());
    QCOMPARE(shown.pixelColor(10, 5), QColor(Qt::red));
}

void TestMainWindowStartup::viewCallsDoNotReachTheSession()
{
    ZT_STEP(makeCatalogue(
        m_dir->filePath(QStringLiteral("Example.zty")),
        {{QStringLiteral("Desktop PC"), QStringLiteral("Acme"), QStringLiteral("Computers")},
         {QStringLiteral("Monitor"), QStringLiteral("Zeta"), QStringLiteral("Screens")}}));
    auto w = start();
    // Setting the tab or the line as the session does changes nothing in the session.
    auto *title = qobject_cast<QLineEdit *>(w->control("MOV:TITLE"));
    const QString shown = title->text();
    QCOMPARE(shown, QStringLiteral("Desktop PC"));
    // The Screens tab holds one asset. If this call reached the session the list would shrink to
    // one line; it must stay at two.
    w->setCurrentTab(2);
    QCOMPARE(lines(*w).size(), 2);
    w->selectLine(2);
    QCOMPARE(w->selectedLine(), 2);
    QCOMPARE(title->text(), shown);
    // The user's choice of the same line does reach it.
    auto *list = qobject_cast<QListView *>(w->control("FILMLIST"));
    w->selectLine(1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(title->text(), QStringLiteral("Monitor"));
}

void TestMainWindowStartup::startUpOrder()
{
    // Label 1 has to be set before start(); it then appears in both the menu text and the prompt,
    // where a colon is added.
    m_labels.setLabel(1, QStringLiteral("Machine"));
    auto w = start();
    // Undo is off, menus and prompts follow the labels, ALL is chosen, focus is on ADD.
    QVERIFY(!w->control("UNDO")->isEnabled());
    QVERIFY(!w->action("FILMUNDO")->isEnabled());
    QVERIFY(w->control("NEW")->isEnabled());
    QCOMPARE(w->action("PRINTTITLELIST")->text(), QStringLiteral("Print Machine List"));
    QCOMPARE(qobject_cast<QLabel *>(w->control("FC1"))->text(), QStringLiteral("Machine:"));
    QCOMPARE(w->currentTab(), 0);
    // Asks the window for its own focus child. QApplication::focusWidget() would also need the
    // window to be active, which this test does not wait for.
    QCOMPARE(w->focusWidget(), w->control("NEW"));
    QVERIFY(!w->windowIcon().isNull());
}

void TestMainWindowStartup::userTextsShowAsTyped()
{
    // No accelerators and no markup from labels or categories; the picture would be found.
    QImage picture(40, 40, QImage::Format_RGB32);
    // At 40 pixels the picture is taller than a line of prompt text is expected to be. A label
    // that took the text as markup and loaded it would grow to at least that height, which the
    // size check at the end would catch.
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_dir->filePath(QStringLiteral("x.png"))));
    m_labels.setLabel(4, QStringLiteral("R&D"));
    m_labels.setLabel(1, QStringLiteral("<u>Asset"));
    m_labels.setLabel(10, QStringLiteral("<img src=x.png>"));
    ZT_STEP(makeCatalogue(
        m_dir->filePath(QStringLiteral("Example.zty")),
        {{QStringLiteral("Scope"), QStringLiteral("Acme"), QStringLiteral("R&D Lab")},
         {QStringLiteral("Desk"), QStringLiteral("Zeta"), QStringLiteral("Office")}}));
    auto w = start();

    QAction *location = w->action("JUSTLOCATIONREPORT");
    // A single & in an action's text marks the next letter as its accelerator, so "R&D" would turn
    // D into one. It has to be doubled for display; iconText() takes that away again and shows
    // what the user reads.
    QVERIFY(QKeySequence::mnemonic(location->text()).isEmpty());
    QCOMPARE(location->iconText(), QStringLiteral("Print Sorted by R&D - Short Report"));

    auto *sheet = qobject_cast<QTabWidget *>(w->control("SHEET"));
    QCOMPARE(w->tabText(2), QStringLiteral("R&D Lab")); // after "Office"
    // Looks at the raw text in the tab widget, whereas w->tabText() gives back the category as
    // typed. Both are needed: one shows that the escape is present, the other that it does not
    // leak out.
    QVERIFY(QKeySequence::mnemonic(sheet->tabText(2)).isEmpty());
    QTest::mouseClick(sheet->tabBar(), Qt::LeftButton, {}, sheet->tabBar()->tabRect(2).center());
    QCOMPARE(w->currentTab(), 2);
    QCOMPARE(lines(*w), QStringList({"Scope (Acme)"}));
    // Renamed in place, the text stays literal.
    w->setTabTexts(2, {QStringLiteral("A&B")});
    QCOMPARE(w->tabText(2), QStringLiteral("A&B"));
    QVERIFY(QKeySequence::mnemonic(sheet->tabText(2)).isEmpty());

    // The first pair is spelled out to give the list its element type; the second can then be
    // written in plain braces.
    for (const auto &[prompt, text] :
         {std::pair{"FC1", "<u>Asset:"}, {"FC10", "<img src=x.png>:"}}) {
        auto *label = qobject_cast<QLabel *>(w->control(prompt));
        // With Qt's default text format a label guesses whether its text is markup, and both of
        // these texts contain tags.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString::fromLatin1(text));
        QVERIFY(label->sizeHint().height() < picture.height());
    }
}

void TestMainWindowStartup::insertAndDeleteInListActLikeNewAndDelete()
{
    auto w = start();
    auto *list = qobject_cast<QListView *>(w->control("FILMLIST"));
    // The list must hold the focus, because the keys are meant for it and not for the window as a
    // whole.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Insert);
    // Posted: nothing happens until the key is done.
    QVERIFY(w->control("NEW")->isEnabled());
    QCoreApplication::sendPostedEvents();
    QVERIFY(!w->control("NEW")->isEnabled());
    QVERIFY(!w->action("FILMNEW")->isEnabled());
    QVERIFY(w->control("UNDO")->isEnabled());
    QCOMPARE(w->session().file().records(), qint64(2)); // header and the pending record

    // The pending entry is the only one there, so Delete gives it up. As with Insert, the state
    // must not change before the posted event is delivered.
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(!w->action("FILMNEW")->isEnabled());
    QCoreApplication::sendPostedEvents();
    QVERIFY(w->control("NEW")->isEnabled());
    QVERIFY(w->action("FILMNEW")->isEnabled());
}

void TestMainWindowStartup::fieldFocusOnEmptyCatalogueAsksForAddOnce()
{
    auto w = start();
    m_dialogs->calls.clear();
    // Makes the fake notice take the focus away from the field and give it back, which is the case
    // where one visit could be counted as two.
    m_dialogs->modalPressAdd = true;
    // Focus events reach a widget only while its window is active, so without waiting here the
    // click might raise no notice at all.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto *name = qobject_cast<QLineEdit *>(w->control("MOV:TITLE"));
    QTest::mouseClick(name, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(m_dialogs->count(QStringLiteral("pressAdd")), 1);
    // The notice gives the focus back: that is no new visit to the field.
    QCoreApplication::processEvents();
    QCOMPARE(m_dialogs->count(QStringLiteral("pressAdd")), 1);
    // Back in the window, moving on to the next field is a new visit.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(m_dialogs->count(QStringLiteral("pressAdd")), 1);
    // The field kept its focus throughout, so the Tab key below really leaves it. The second
    // notice then belongs to the next field.
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(m_dialogs->count(QStringLiteral("pressAdd")), 2);
}

void TestMainWindowStartup::focusElsewhereAsksNothing()
{
    auto w = start();
    m_dialogs->calls.clear();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto *list = qobject_cast<QListView *>(w->control("FILMLIST"));
    // An empty spot of the list is enough: the point is where the focus goes, and only the entry
    // fields ask for ADD.
    QTest::mouseClick(list->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), list);
    w->control("FIND")->setFocus(Qt::TabFocusReason);
    QVERIFY(m_dialogs->calls.isEmpty());
}

void TestMainWindowStartup::fieldReachedWhileInactiveCounts()
{
    auto w = start();
    m_dialogs->calls.clear();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // A second top-level window, needed only to take the activation away from the main window.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // A click into a field of the inactive window lands there once the window is active.
    w->control("MOV:LOCATION")->setFocus(Qt::MouseFocusReason);
    // In an inactive window setFocus() merely notes the widget; the focus event follows on
    // activation. So no notice may appear yet, and exactly one after activateWindow().
    QVERIFY(m_dialogs->calls.isEmpty());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(QApplication::focusWidget(), w->control("MOV:LOCATION"));
    QCOMPARE(m_dialogs->calls, QStringList({"pressAdd"}));
    // Switching away and back to the same field is no new visit.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(m_dialogs->calls, QStringList({"pressAdd"}));
}

void TestMainWindowStartup::notesOnEmptyCatalogueAsksForAdd()
{
    auto w = start();
    m_dialogs->calls.clear();
    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("COMMENT")), Qt::LeftButton);
    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("SONGSWINDOW")), Qt::LeftButton);
    // Each of the two buttons asks on its own. The log keeps duplicates, so a missing second
    // notice would show.
    QCOMPARE(m_dialogs->calls, QStringList({"pressAdd", "pressAdd"}));
}

void TestMainWindowStartup::shortcutsWorkInsideFields()
{
    ZT_STEP(makeCatalogue(m_dir->filePath(QStringLiteral("Example.zty")),
                          {{QStringLiteral("Scanner"), QStringLiteral("Acme")},
                           {QStringLiteral("Printer"), QStringLiteral("Bolt")}}));
    auto w = start();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto *name = qobject_cast<QLineEdit *>(w->control("MOV:TITLE"));
    QTest::mouseClick(name, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), name);
    // The key goes to the field with the focus, so the window's shortcut has to win over the line
    // edit's own editing keys. Ctrl+D takes the list from two lines to one and Ctrl+U brings the
    // asset back.
    QTest::keyClick(name, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(lines(*w).size(), 1); // deleted, not a character less
    QTest::keyClick(name, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(lines(*w).size(), 2);
}

void TestMainWindowStartup::reportItemsReload_data()
{
    // Each row is named after its item, so a failure names the menu entry at fault. CUSTOMREPORT
    // is not listed; it has its own test below for the cancelled case.
    QTest::addColumn<QString>("item");
    for (const char *item :
         {"AVERY5160",          "BUSINESSCARDS5371",  "DISKETTE5196",      "NOTECARD5315",
          "RETURNADDRESS5167",  "FILEFOLDER5066",     "PRINTTITLELIST",    "TITLEREPORT",
          "TITLEREVIEWREPORT",  "JUSTTITLEREPORT",    "JUSTARTISTREPORT",  "JUSTCATEGORYREPORT",
          "JUSTRATINGREPORT",   "JUSTLOCATIONREPORT", "JUSTDATEREPORT",    "JUSTMEDIAREPORT",
          "JUSTLABELREPORT",    "JUSTCUSTOM1REPORT",  "JUSTCUSTOM2REPORT", "JUSTLENTTOREPORT",
          "JUSTLENTDATEREPORT", "JUSTVALUEREPORT"})
        QTest::newRow(item) << QString::fromLatin1(item);
}

void TestMainWindowStartup::reportItemsReload()
{
    QFETCH(QString, item);
    ZT_STEP(makeCatalogue(
        m_dir->filePath(QStringLiteral("Example.zty")),
        {{QStringLiteral("Scanner"), QStringLiteral("Acme"), QStringLiteral("Office")}}));
    auto w = start();
    QAction *action = w->action(item);
    // Stops a misspelt item name here, before the null action would be triggered.
    QVERIFY(action);
    w->session().pressNew();
    QVERIFY(!w->control("NEW")->isEnabled());
    QVERIFY(!w->action("FILMNEW")->isEnabled());
    // Header, stored asset and pending record make three. After the run only header and asset may
    // be left.
    QCOMPARE(w->session().file().records(), qint64(3));
    // After a label or report run the catalogue is reloaded: the pending record is purged,
    // New is back and the stored asset is shown again.
    action->trigger();
    QVERIFY(w->control("NEW")->isEnabled());
    QVERIFY(w->action("FILMNEW")->isEnabled());
    QCOMPARE(w->session().file().records(), qint64(2));
    QCOMPARE(lines(*w), QStringList({QStringLiteral("Scanner (Acme)")}));
    auto *title = qobject_cast<QLineEdit *>(w->control("MOV:TITLE"));
    QCOMPARE(title->text(), QStringLiteral("Scanner"));
}

void TestMainWindowStartup::viewGraphicFromMenuSavesFromButtonNot()
{
    ZT_STEP(makeCatalogue(m_dir->filePath(QStringLiteral("Example.zty")),
                          {{QStringLiteral("Scanner"), QStringLiteral("Acme")}}));
    auto w = start();
    w->resolution(); // the button shows in the enlarged layout
    // Header and one asset. The button must leave this at 2, while the menu item adds a record to
    // make 3 instead of writing over the old one.
    QCOMPARE(w->session().file().records(), qint64(2));
    QTest::mouseClick(qobject_cast<QAbstractButton *>(w->control("IMAGEBUTTON")), Qt::LeftButton);
    QCOMPARE(m_dialogs->count(QStringLiteral("viewGraphic")), 1);
    QCOMPARE(w->session().file().records(), qint64(2));
    // The menu item saves the entry as a new version afterwards.
    w->action("GRAPHICVIEW")->trigger();
    QCOMPARE(m_dialogs->count(QStringLiteral("viewGraphic")), 2);
    QCOMPARE(w->session().file().records(), qint64(3));
}

void TestMainWindowStartup::cancelledCustomReportKeepsTheList()
{
    auto w = start();
    w->session().pressNew();
    QVERIFY(!w->control("NEW")->isEnabled());
    w->action("CUSTOMREPORT")->trigger();
    // Nothing printed: no reload, the pending entry stays.
    QVERIFY(!w->control("NEW")->isEnabled());
    // Header and pending record. A reload would have purged the pending one and left 1, as it does
    // after the reports that do run.
    QCOMPARE(w->session().file().records(), qint64(2));
}

void TestMainWindowStartup::exitClosesTheCatalogue()
{
    auto w = start();
    QVERIFY(w->session().file().isOpen());
    w->action("FILEEXIT")->trigger();
    // The test still owns the window after it has closed, so the session can be asked whether its
    // file was closed as well.
    QVERIFY(!w->isVisible());
    QVERIFY(!w->session().file().isOpen());
}

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in a .cpp file, so its moc output has to be included at the end, after the class.
QTEST_MAIN(TestMainWindowStartup)
#include "tst_mainwindow_startup.moc"
