/*
 * Drives a real main window through its named controls and menu actions and checks what it shows,
 * what it reads back and which dialogs it asks for. Each test gets a new window, built on a
 * recording set of dialogs, the field labels and a fake message box, so no test waits for a user.
 * Most checks find a widget with control() or an action with action(), act on it as a user would,
 * and then look at the window, the recorded calls or the box. The list model, the file dialogs and
 * the filter conversion are tested beside the window.
 */
#include "support/fakemessagebox.h"
#include "support/windowfakes.h"

#include "catalogue/fieldlabels.h"
#include "catalogue/fieldprintmenu.h"
#include "catalogue/picture.h"
#include "mainwindow/session.h"
#include "mainwindow/ui/entrylistmodel.h"
#include "mainwindow/ui/mainwindow.h"
#include "mainwindow/ui/realdialogs.h"
#include "mainwindow/ui/screenlayout.h"
#include "platform/settings/inifile.h"
#include "platform/shell/shell.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using mainwindow::MainWindow;

namespace {

// Looks through the application's top-level windows by object name, since the help window is
// opened by the menu action and not handed back. Hidden ones do not count, so a help window closed
// earlier is not mistaken for an open one. Returns null when none is showing.
QWidget *shownHelpWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("HELPWINDOW") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() once before everything, then init() and cleanup() around each
    // test function, and around each row of a test with data. The functions ending in _data fill
    // the table for the test of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void controls_data();
    void controls();
    void letterRadios();
    void crowdedTextsEndBeforeTheNext();
    void entryLimits_data();
    void entryLimits();
    void formShowsAndReadsPictures();
    void formKeepsUntouchedValuesWhole();
    void formRejectsWhatIsNoAmountOrDate();
    void formCutsWholeCharacters_data();
    void formCutsWholeCharacters();
    void moneyEntryHoldsTheLongestAmount();

    void menuItems_data();
    void menuItems();
    void menuOrder();
    void reportTextsFollowLabels();
    void reportTextsWithDefaultLabels();

    void viewCallsAreSilent();
    void commandsReachTheirTargets_data();
    void commandsReachTheirTargets();
    void timerRunsWhileActive();
    void helpAndWebItems();
    void helpResultsLookLikeThePagesAndStayInTheHistory();
    void longLabelsShowWholeInTheirPrompts();
    void promptsAreFittedWhereTheyStand();
    void aboutAndFind();
    void customFieldsRefreshesPromptsAndMenus();

    void listModelReadsOnlyWhatIsShown();
    void listModelFollowsInsertsAndRemovals();
    void listIsolatesWhatWasTyped();
    void fileDialogs();
    void fileFilterConversion_data();
    void fileFilterConversion();

private:
    QTemporaryDir m_dir;
    // Lives as long as the test object, and init() does not reset it. Beeps and boxes therefore
    // add up over the run, and a test that counts them has to know where the count starts.
    testsupport::FakeMessageBox m_box;
    catalogue::FieldLabels m_labels;
    // This and the window are made in init() and deleted in cleanup(), so neither pointer is valid
    // outside a running test.
    RecordingDialogs *m_dialogs = nullptr;
    MainWindow *m_window = nullptr;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The settings folder is moved before init() first loads the labels, so the tests read and
    // write settings in the temporary folder and not in the user's own. The current folder goes
    // there too, for files named without a path.
    platform::IniFile::setConfigFolder(m_dir.path());
    QDir::setCurrent(m_dir.path());
}

void TestMainWindow::init()
{
    // The labels are loaded and prepared before the window is made, because the window already
    // shows them in its prompts when it is constructed. promptsAreFittedWhereTheyStand() depends
    // on this order.
    m_labels.load();
    m_labels.fieldComma();
    m_dialogs = new RecordingDialogs;
    m_window = new MainWindow(*m_dialogs, m_labels, m_box);
    m_window->show();
    m_window->activateWindow();
    // Key clicks, focus changes and the window's timer depend on an active window, so no test body
    // starts before it is. If activation fails, Qt Test skips the body and reports the failure
    // here.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

// The window was given references to the dialogs, so it is deleted first. The labels and the
// message box outlive both, being members of the test object.
void TestMainWindow::cleanup()
{
    delete m_window;
    delete m_dialogs;
    m_window = nullptr;
    m_dialogs = nullptr;
}

void TestMainWindow::cleanupTestCase() {}

// One row for each checked control: its place in dialog units, its text, its tool tip and its
// font. Values that say "do not check" are a width of -1, an empty font family and an invalid
// colour.
void TestMainWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("units"); // width or height -1: natural size
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    // Font family, point size and weight, and text colour; no family: the window's own font.
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    const QString arial = QStringLiteral("Arial");
    const QString sans = QStringLiteral("MS Sans Serif");
    const QColor navy(0x00, 0x00, 0x80); // 800000H: blue in the high byte
    QTest::newRow("sheet") << "SHEET" << QRect(3, 3, 417, 249) << ""
                           << "" << QString() << 0 << false << QColor();
    QTest::newRow("new") << "NEW" << QRect(205, 20, 25, 25) << ""
                         << "Add New Asset" << sans << 5 << false << QColor();
    QTest::newRow("duplicate") << "DUPLICATE" << QRect(230, 20, 25, 25) << ""
                               << "Create Duplicate Asset" << sans << 5 << false << QColor();
    QTest::newRow("delete") << "DELETE" << QRect(255, 20, 25, 25) << ""
                            << "Delete Asset" << sans << 5 << false << QColor();
    QTest::newRow("save") << "SAVE" << QRect(280, 20, 25, 25) << ""
                          << "Save Asset Contents" << sans << 5 << false << QColor();
    QTest::newRow("undo") << "UNDO" << QRect(305, 20, 25, 25) << ""
                          << "Undo Last Operation" << sans << 5 << false << QColor();
    QTest::newRow("find") << "FIND" << QRect(330, 20, 25, 25) << ""
                          << "Find Matching Asset" << sans << 5 << false << QColor();
    QTest::newRow("comment") << "COMMENT" << QRect(355, 20, 25, 25) << ""
                             << "Notes About Asset" << sans << 5 << false << QColor();
    QTest::newRow("songs") << "SONGSWINDOW" << QRect(380, 20, 25, 25) << ""
                           << "Asset Peripherals" << sans << 5 << false << QColor();
    // The place is measured from the parent widget, not from the window, so 0, 0 here means the
    // corner of whatever holds the button.
    QTest::newRow("view graphic") << "IMAGEBUTTON" << QRect(0, 0, -1, -1) << "View Graphic"
                                  << "View Full Size Image" << arial << 9 << false << navy;
    QTest::newRow("add graphic") << "ADDBUTTON" << QRect(0, 0, -1, -1) << "Add Graphic"
                                 << "Add Graphic" << arial << 9 << false << navy;
    QTest::newRow("add caption") << "ADDPIC" << QRect(207, 45, -1, -1) << "ADD"
                                 << "" << arial << 9 << true << navy;
    QTest::newRow("copy caption") << "COPYPIC" << QRect(230, 45, -1, -1) << "COPY"
                                  << "" << arial << 9 << true << navy;
    QTest::newRow("delete caption") << "DELETEPIC" << QRect(255, 45, -1, -1) << "DELETE"
                                    << "" << arial << 9 << true << navy;
    QTest::newRow("save caption") << "SAVEPIC" << QRect(280, 45, -1, -1) << "SAVE"
                                  << "" << arial << 9 << true << navy;
    QTest::newRow("undo caption") << "UNDOPIC" << QRect(305, 45, -1, -1) << "UNDO"
                                  << "" << arial << 9 << true << navy;
    QTest::newRow("find caption") << "FINDPIC" << QRect(330, 45, -1, -1) << "FIND"
                                  << "" << arial << 9 << true << navy;
    QTest::newRow("notes caption") << "REVIEWPIC" << QRect(354, 45, -1, -1) << "NOTES"
                                   << "" << arial << 9 << true << navy;
    QTest::newRow("extras caption") << "CASTPIC" << QRect(380, 45, -1, -1) << "EXTRAS"
                                    << "" << arial << 9 << true << navy;
    QTest::newRow("list") << "FILMLIST" << QRect(9, 21, 185, 192) << ""
                          << "" << QString() << 0 << false << QColor();
    QTest::newRow("panel") << "PANELUSE" << QRect(199, 58, 213, 173) << ""
                           << "" << QString() << 0 << false << QColor();
    QTest::newRow("sort box") << "LISTBYSTARS" << QRect(9, 217, -1, -1) << "Sort by Supplier:"
                              << "" << arial << 12 << true << navy;
    QTest::newRow("total text") << "TOTMOV" << QRect(105, 217, -1, -1) << "Total Assets:"
                                << "" << arial << 12 << true << navy;
    QTest::newRow("total") << "TOTALENTRIES" << QRect(170, 219, -1, -1) << "0"
                           << "" << arial << 10 << true << navy;
    QTest::newRow("prompt 1") << "FC1" << QRect(203, 65, -1, -1) << "Asset:"
                              << "" << QString() << 0 << false << QColor();
    QTest::newRow("prompt 10") << "FC10" << QRect(317, 149, -1, -1) << "Install Date:"
                               << "" << QString() << 0 << false << QColor();
    QTest::newRow("prompt 16") << "FC16" << QRect(317, 216, -1, -1) << "Buy Date:"
                               << "" << QString() << 0 << false << QColor();
    QTest::newRow("name") << "MOV:TITLE" << QRect(239, 63, 150, 12) << ""
                          << "" << QString() << 0 << false << QColor();
    QTest::newRow("category") << "MOV:CATEGORY" << QRect(239, 80, 100, 12) << ""
                              << "" << QString() << 0 << false << QColor();
    QTest::newRow("supplier") << "MOV:ARTIST" << QRect(239, 96, 70, 12) << ""
                              << "" << QString() << 0 << false << QColor();
    QTest::newRow("install date") << "MOV:COPYDATE" << QRect(365, 147, 40, 12) << ""
                                  << "" << QString() << 0 << false << QColor();
    QTest::newRow("buy price") << "MOV:BUYPRICE" << QRect(355, 197, 50, 12) << ""
                               << "" << QString() << 0 << false << QColor();
    QTest::newRow("user") << "MOV:LENTTO" << QRect(239, 214, 70, 12) << ""
                          << "" << QString() << 0 << false << QColor();
}

// Compares one control with its row. The units are turned into pixels by the window's own
// conversion, so the test holds for whatever font the conversion is based on.
void TestMainWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, units);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QWidget *w = m_window->control(name);
    QVERIFY2(w, qPrintable(name));
    // The name used by control() must also be the widget's object name, or findChild() would give
    // another widget or none.
    QCOMPARE(m_window->findChild<QWidget *>(name), w);
    const platform::DialogUnits &du = m_window->units();
    QCOMPARE(w->pos(), du.point(units.x(), units.y()));
    // QRect(207, 45, -1, -1) gives back a width of -1, which leaves only the place to compare.
    // Such controls take their size from their text.
    if (units.width() >= 0)
        QCOMPARE(w->size(), QSize(du.x(units.width()), du.y(units.height())));
    // Only labels and buttons have a text to compare, and the check box counts as a button. For
    // the list, the panel and the entries the text column is not looked at.
    if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), text);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(b->text(), text);
    QCOMPARE(w->toolTip(), tip);
    if (!family.isEmpty()) {
        // families() holds the names the font was asked for, so the check does not depend on
        // whether Arial is installed on the machine.
        QCOMPARE(w->font().families().value(0), family);
        QCOMPARE(w->font().pointSize(), points);
        QCOMPARE(w->font().bold(), bold);
    }
    if (colour.isValid())
        QCOMPARE(w->palette().color(w->foregroundRole()), colour);
}

// The 26 letter buttons stand side by side, each 13 units wide and starting 13 after the one
// before: A at 9, the eleventh at 9 + 130 = 139, Z at 9 + 325 = 334.
void TestMainWindow::letterRadios()
{
    const platform::DialogUnits &du = m_window->units();
    const QString names = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int n = 0; n < 26; ++n) {
        // The eleventh button is named "KA" and not "K". The check after the loop makes sure that
        // no control answers to the plain letter.
        const QString name = n == 10 ? QStringLiteral("KA") : QString(names.at(n));
        auto *radio = qobject_cast<QAbstractButton *>(m_window->control(name));
        QVERIFY2(radio, qPrintable(name));
        QCOMPARE(radio->geometry(), du.rect(9 + 13 * n, 235, 13, 13));
        QVERIFY(!radio->icon().isNull());
    }
    QVERIFY(!m_window->control("K"));
    auto *sheet = qobject_cast<QTabWidget *>(m_window->control("SHEET"));
    // A new window has the single tab ALL. The tabs for categories come later through addTab().
    QCOMPARE(sheet->count(), 1);
    QCOMPARE(sheet->tabText(0), QStringLiteral("ALL"));
}

void TestMainWindow::crowdedTextsEndBeforeTheNext()
{
    // The captions and the texts under the list keep their places and point sizes, and
    // none runs into the next.
    QStringList row = mainwindow::ScreenLayout::captionNames();
    const QList<QStringList> rows = {row, {"LISTBYSTARS", "TOTMOV", "TOTALENTRIES"}};
    for (const QStringList &names : rows) {
        // Walks over neighbouring pairs, so the last name of a row is checked only as the
        // right-hand neighbour.
        for (int n = 0; n + 1 < int(names.size()); ++n) {
            QWidget *w = m_window->control(names.at(n));
            QWidget *next = m_window->control(names.at(n + 1));
            // right() is the last pixel inside the widget, x + width - 1. With the strict
            // comparison two texts may touch but not share a pixel.
            QVERIFY2(w->geometry().right() < next->x(), qPrintable(names.at(n)));
            // Keeping the boxes apart is not enough, since a box that is too narrow would cut its
            // text. The size hint is the width the text needs.
            QVERIFY(w->sizeHint().width() <= w->width());
        }
    }
    QCOMPARE(m_window->control("DELETEPIC")->font().pointSize(), 9);
    QCOMPARE(m_window->control("LISTBYSTARS")->font().pointSize(), 12);
}

void TestMainWindow::entryLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::newRow("name") << "MOV:TITLE" << 100;
    QTest::newRow("category") << "MOV:CATEGORY" << 80;
    QTest::newRow("supplier") << "MOV:ARTIST" << 80;
    // Each takes exactly what its column stores.
    QTest::newRow("contact") << "MOV:RATING" << 30;
    QTest::newRow("location") << "MOV:LOCATION" << 80;
    QTest::newRow("support") << "MOV:LENGTH" << 25;
    QTest::newRow("serial") << "MOV:MEDIA" << 80;
    QTest::newRow("email") << "MOV:LABEL" << 50;
    QTest::newRow("phone") << "MOV:ENGINEER" << 50;
    QTest::newRow("custom1") << "MOV:CUSTOM1" << 50;
    QTest::newRow("warranty") << "MOV:PRODUCER" << 80;
    QTest::newRow("custom2") << "MOV:CUSTOM2" << 50;
    QTest::newRow("condition") << "MOV:CONDITION" << 80;
    QTest::newRow("user") << "MOV:LENTTO" << 50;
}

// Types seven characters more than the limit and expects the surplus to be dropped: for a limit of
// 30, 37 keys leave 30 characters. Going through key clicks tests the limit that a user meets.
void TestMainWindow::entryLimits()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    QWidget *w = m_window->control(name);
    QLineEdit *edit = qobject_cast<QLineEdit *>(w);
    // The category and similar fields may be combo boxes, where the limit sits on the line edit
    // inside.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        edit = combo->lineEdit();
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, QString(limit + 7, QLatin1Char('x')));
    QCOMPARE(edit->text().size(), limit);
    // Cuts off the four characters "MOV:" and looks the rest up in small letters, so "MOV:TITLE"
    // leads to the column "title". A column widened without its entry, or the other way round,
    // fails here.
    const QString column = name.mid(4).toLower();
    QCOMPARE(catalogue::column(column.toLatin1().constData())->width, limit);
}

void TestMainWindow::formShowsAndReadsPictures()
{
    catalogue::AssetRecord r;
    r.title = QStringLiteral("Laser printer");
    // Amounts are kept as whole cents, so 123450 is shown as $1,234.50. The buy price of 0 below
    // must show as an empty field and not as $0.00.
    r.value = 123450;
    r.buyPrice = 0;
    r.installDate = QStringLiteral("73052"); // 31 December 2000
    r.category = QStringLiteral("Printers");
    m_window->showRecord(r);
    // Reads what a user sees, whether the field is a combo box or a plain entry. A name that leads
    // to neither would end in a null pointer, so only names of such fields may be passed.
    auto text = [this](const char *name) {
        QWidget *w = m_window->control(QString::fromLatin1(name));
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        return qobject_cast<QLineEdit *>(w)->text();
    };
    QCOMPARE(text("MOV:TITLE"), QStringLiteral("Laser printer"));
    QCOMPARE(text("MOV:CATEGORY"), QStringLiteral("Printers"));
    QCOMPARE(text("MOV:VALUE"), QStringLiteral("$1,234.50"));
    QCOMPARE(text("MOV:BUYPRICE"), QString()); // blank when zero
    QCOMPARE(text("MOV:COPYDATE"), QStringLiteral("12/31/2000"));

    // Typed entries reach the buffer in the stored form.
    auto type = [this](const char *name, const QString &typed) {
        auto *e = qobject_cast<QLineEdit *>(m_window->control(QString::fromLatin1(name)));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, typed);
        QTest::keyClick(e, Qt::Key_Tab);
    };
    // "99.5" comes back as $99.50 on the form and as 9950 cents in the record. The date two days
    // after 73052 is stored as 73054.
    type("MOV:BUYPRICE", QStringLiteral("99.5"));
    type("MOV:LENDDATE", QStringLiteral("1/2/2001"));
    type("MOV:LENTTO", QString(80, QLatin1Char('u'))); // the field takes its first 50
    QCOMPARE(text("MOV:BUYPRICE"), QStringLiteral("$99.50"));
    QCOMPARE(text("MOV:LENDDATE"), QStringLiteral("01/02/2001"));
    // Starts from a blank record, so each value compared below can only have come from the form.
    // Note the names: MOV:COPYDATE holds the install date, MOV:LENDDATE the buy date and
    // MOV:LENTTO the user.
    catalogue::AssetRecord read;
    m_window->readForm(read);
    QCOMPARE(read.title, r.title);
    QCOMPARE(read.value, qint64(123450));
    QCOMPARE(read.buyPrice, qint64(9950));
    QCOMPARE(read.installDate, QStringLiteral("73052"));
    QCOMPARE(read.buyDate, QStringLiteral("73054"));
    QCOMPARE(read.user, QString(50, QLatin1Char('u')));
}

void TestMainWindow::formKeepsUntouchedValuesWhole()
{
    // An untouched field loses nothing, whatever its picture shows.
    catalogue::AssetRecord r;
    r.title = QStringLiteral("Router");
    r.contact = QStringLiteral("Jane Longname-Of-Support Desk"); // 29 characters
    r.value = 1;                                                 // one cent
    m_window->showRecord(r);
    auto *contact = qobject_cast<QLineEdit *>(m_window->control("MOV:RATING"));
    QCOMPARE(contact->text(), r.contact);
    catalogue::AssetRecord read;
    // A wrong title is put in beforehand to show that readForm() writes over what the record held,
    // and does not merely leave a right value standing.
    read.title = QStringLiteral("something else");
    m_window->readForm(read);
    QCOMPARE(read.contact, r.contact);
    QCOMPARE(read.title, r.title);
    QCOMPARE(read.value, qint64(1));
}

// Tells two kinds of bad input apart. Characters that can never belong to the field are refused
// while typing, without a beep. Text made of allowed characters that still has no meaning stays
// visible, beeps when the field is left, and does not reach the record.
void TestMainWindow::formRejectsWhatIsNoAmountOrDate()
{
    catalogue::AssetRecord r;
    r.title = QStringLiteral("Scanner");
    r.value = 500;
    r.buyDate = QStringLiteral("73052");
    m_window->showRecord(r);
    auto *value = qobject_cast<QLineEdit *>(m_window->control("MOV:VALUE"));
    auto *date = qobject_cast<QLineEdit *>(m_window->control("MOV:LENDDATE"));
    // The message box is shared by all tests, so beeps from earlier ones are cleared before
    // counting.
    m_box.beeps = 0;
    // Letters are refused where they are typed.
    for (QLineEdit *e : {value, date}) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("abc"));
        QTest::keyClick(e, Qt::Key_Tab);
    }
    QCOMPARE(m_box.beeps, 0);
    // The text was selected when the letters were typed, yet the old value is still there. A
    // refused key must not delete the selection either.
    QCOMPARE(value->text(), QStringLiteral("$5.00"));
    QCOMPARE(date->text(), QStringLiteral("12/31/2000"));
    QCOMPARE(m_window->unreadableField(), nullptr);
    // What reads as no amount or no date stays as typed, with a beep, and is named.
    const QList<std::pair<QLineEdit *, QString>> typed{{value, "1234567890123456"},
                                                       {date, "02/30/2020"}};
    for (const auto &[e, text] : typed) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(e->text(), text);
    }
    QCOMPARE(m_box.beeps, 2);
    // Both entries are unreadable now, and the value is the one named. typedText() then gives the
    // text as it was typed, which a message to the user can quote.
    QCOMPARE(m_window->unreadableField(), "value");
    QCOMPARE(m_window->typedText("value"), QStringLiteral("1234567890123456"));
    catalogue::AssetRecord read;
    m_window->readForm(read);
    // readForm() gives the values from showRecord() for entries it cannot read: 500 cents and the
    // old date, not zero and not a blank.
    QCOMPARE(read.value, qint64(500));
    QCOMPARE(read.buyDate, QStringLiteral("73052"));
}

// Lengths count UTF-16 units, and the face takes two of them. With a limit of 30, 29 digits and
// the face make 31 units, so the face is dropped whole and 29 remain. After 28 digits it ends
// exactly at 30 and stays, and only "xyz" is cut. The title row does the same at the limit of 100.
void TestMainWindow::formCutsWholeCharacters_data()
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("pair on the character limit")
        << "MOV:RATING" << QString(29, QLatin1Char('1')) + face + QStringLiteral("xyz")
        << QString(29, QLatin1Char('1'));
    QTest::newRow("pair inside the limit")
        << "MOV:RATING" << QString(28, QLatin1Char('1')) + face + QStringLiteral("xyz")
        << QString(28, QLatin1Char('1')) + face;
    QTest::newRow("pair as the last character of the column")
        << "MOV:TITLE" << QString(99, QLatin1Char('x')) + face << QString(99, QLatin1Char('x'));
    QTest::newRow("pair in the middle")
        << "MOV:CATEGORY" << QStringLiteral("Desk") + face << QStringLiteral("Desk") + face;
}

void TestMainWindow::formCutsWholeCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    catalogue::AssetRecord r;
    r.title = QStringLiteral("Router");
    const catalogue::Column *column = nullptr;
    // Finds the column through its upper-cased name, so that the row's text can be stored through
    // the member pointer. Only text columns qualify, since the others have no such pointer.
    for (const catalogue::Column &c : catalogue::columns())
        if (c.text && name == QStringLiteral("MOV:") + QString::fromLatin1(c.name).toUpper())
            column = &c;
    QVERIFY(column);
    // Comes after the title was set, so the row that tests the title replaces "Router" by its own
    // text.
    r.*(column->text) = stored;
    m_window->showRecord(r);
    QWidget *w = m_window->control(name);
    QLineEdit *edit = qobject_cast<QLineEdit *>(w);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        edit = combo->lineEdit();
    QCOMPARE(edit->text(), shown);
    // A high surrogate at the end would be the first half of a pair whose second half was cut off.
    QVERIFY(!edit->text().back().isHighSurrogate());
    // Untouched, the field gives back what is stored, whole.
    catalogue::AssetRecord read;
    m_window->readForm(read);
    // The stored text may be longer than the entry shows: 29 digits, the face and "xyz" are 34
    // units in a field of 30. As nobody typed in the field, all 34 come back, not the shortened
    // text.
    QCOMPARE(read.*(column->text), stored);
}

// The longest amount is a negative one of 15 digits in cents, 13 before the point and 2 after it.
// With its sign, currency mark and separators it must fit the entry's maximum length, or the end
// would be lost when it is shown.
void TestMainWindow::moneyEntryHoldsTheLongestAmount()
{
    catalogue::AssetRecord r;
    r.title = QStringLiteral("Mainframe");
    r.value = -999999999999999; // 15 digits
    m_window->showRecord(r);
    auto *value = qobject_cast<QLineEdit *>(m_window->control("MOV:VALUE"));
    const QString shown = value->text();
    QVERIFY(shown.size() <= value->maxLength());
    QCOMPARE(value->maxLength(), catalogue::Picture::money().maxLength());
    // Typed anew in full, the amount reads back whole.
    value->setFocus();
    value->selectAll();
    // Types the formatted text itself, so the entry must accept every sign that it shows and read
    // the result back as the same number.
    QTest::keyClicks(value, shown);
    QTest::keyClick(value, Qt::Key_Tab);
    catalogue::AssetRecord read;
    m_window->readForm(read);
    QCOMPARE(read.value, r.value);
}

// The texts hold the "&" that marks the access key, and three dots where an item has them, with or
// without a blank before. Both are compared as they stand. An empty key sequence means that the
// item has no shortcut.
void TestMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    const QKeySequence none;
    QTest::newRow("file new") << "FILENEW"
                              << "&New Zentory File..." << none;
    QTest::newRow("file open") << "FILEOPEN"
                               << "&Open Zentory File ..." << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("save as") << "FILESAVEAS"
                             << "&Save Zentory File As ..." << none;
    QTest::newRow("to csv") << "CONVERTTOCSV"
                            << "Convert To .CSV (comma-delimited) File..." << none;
    QTest::newRow("from csv") << "CONVERTFROMCSV"
                              << "Convert From .CSV (comma-delimited) File..." << none;
    QTest::newRow("exit") << "FILEEXIT"
                          << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("new") << "FILMNEW"
                         << "&New" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("duplicate") << "FILMDUPLICATE"
                               << "Duplicate" << QKeySequence(Qt::CTRL | Qt::Key_M);
    QTest::newRow("delete") << "FILMDELETE"
                            << "&Delete" << QKeySequence(Qt::CTRL | Qt::Key_D);
    QTest::newRow("save") << "FILMSAVE"
                          << "&Save" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("undo") << "FILMUNDO"
                          << "&Undo" << QKeySequence(Qt::CTRL | Qt::Key_U);
    QTest::newRow("find") << "FILMFIND"
                          << "&Find" << QKeySequence(Qt::CTRL | Qt::Key_F);
    QTest::newRow("view graphic") << "GRAPHICVIEW"
                                  << "View Graphic" << QKeySequence(Qt::CTRL | Qt::Key_I);
    QTest::newRow("new graphic") << "GRAPHICNEW"
                                 << "New Graphic" << QKeySequence(Qt::CTRL | Qt::Key_G);
    QTest::newRow("5160") << "AVERY5160"
                          << "Print Address Labels (1\" x 2.63\")" << none;
    QTest::newRow("5371") << "BUSINESSCARDS5371"
                          << "Print Business Cards (2\" x 3.5\")" << none;
    QTest::newRow("5196") << "DISKETTE5196"
                          << "Print Diskette Labels (2.75\" x 2.75\")" << none;
    QTest::newRow("5315") << "NOTECARD5315"
                          << "Print Note Cards (3.75\" x 5\")" << none;
    QTest::newRow("5167") << "RETURNADDRESS5167"
                          << "Print Return Address Labels (.5\" x 1.75\")" << none;
    QTest::newRow("5066") << "FILEFOLDER5066"
                          << "Print File Folder Labels (.5\" x 3\")" << none;
    QTest::newRow("custom report") << "CUSTOMREPORT"
                                   << "Custom Report" << none;
    QTest::newRow("custom fields") << "CUSTOMFIELDS"
                                   << "Set up Custom Field Names" << none;
    QTest::newRow("help contents") << "HELPCONTENTS"
                                   << "How to Use Zentory ..." << QKeySequence(Qt::Key_F1);
    QTest::newRow("help search") << "HELPSEARCH"
                                 << "Search Zentory Help..." << none;
    QTest::newRow("home page") << "ZENTORY"
                               << "Go to Zentory Home Page..." << none;
    QTest::newRow("maker") << "QUENBRYSOFTWARE"
                           << "Go to Quenbry Software..." << none;
    QTest::newRow("about") << "HELPABOUT"
                           << "About Zentory ..." << none;
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QAction *a = m_window->action(name);
    QVERIFY2(a, qPrintable(name));
    // The name that action() answers to must be the action's object name as well. menuOrder() and
    // reportTextsWithDefaultLabels() identify the items by it.
    QCOMPARE(a->objectName(), name);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), shortcut);
}

void TestMainWindow::menuOrder()
{
    // Lists a menu as object names, with "-" for a separator. isVisible() tells whether the action
    // would show in its menu, so the menu need not be open.
    auto texts = [this](const char *menu) {
        QStringList t;
        auto *m = m_window->menuBar()->findChild<QMenu *>(QString::fromLatin1(menu));
        for (QAction *a : m->actions())
            if (a->isVisible()) // the recent catalogues show when there are some
                t << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return t;
    };
    QStringList menus;
    for (QAction *a : m_window->menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, QStringList({"&File", "&Asset", "&Graphics", "&Labels", "&Reports",
                                 "&Custom Fields", "&Help"}));
    // With the hidden actions left out, two separators stand next to each other before the exit
    // item.
    QCOMPARE(texts("FILE"), QStringList({"FILENEW", "FILEOPEN", "FILESAVEAS", "-", "CONVERTTOCSV",
                                         "CONVERTFROMCSV", "-", "-", "FILEEXIT"}));
    QCOMPARE(texts("FILM"), QStringList({"FILMNEW", "FILMDUPLICATE", "FILMDELETE", "FILMSAVE",
                                         "FILMUNDO", "FILMFIND"}));
    QCOMPARE(texts("GRAPHICS"), QStringList({"GRAPHICVIEW", "-", "GRAPHICNEW"}));
    QCOMPARE(texts("REPORTS"), QStringList({"CUSTOMREPORT",
                                            "-",
                                            "PRINTTITLELIST",
                                            "-",
                                            "JUSTTITLEREPORT",
                                            "JUSTARTISTREPORT",
                                            "JUSTCATEGORYREPORT",
                                            "JUSTRATINGREPORT",
                                            "JUSTLOCATIONREPORT",
                                            "JUSTDATEREPORT",
                                            "JUSTMEDIAREPORT",
                                            "JUSTLABELREPORT",
                                            "JUSTCUSTOM1REPORT",
                                            "JUSTCUSTOM2REPORT",
                                            "JUSTLENTTOREPORT",
                                            "JUSTLENTDATEREPORT",
                                            "-",
                                            "JUSTVALUEREPORT",
                                            "-",
                                            "TITLEREPORT",
                                            "TITLEREVIEWREPORT"}));
    QCOMPARE(texts("HELP"), QStringList({"HELPCONTENTS", "HELPSEARCH", "-", "ZENTORY", "-",
                                         "QUENBRYSOFTWARE", "-", "HELPABOUT"}));
}

// The report items carry the field labels in their texts. Changing a label does not change the
// menu by itself: fieldPrintMenu() has to run afterwards, as it does here after each set of
// changes.
void TestMainWindow::reportTextsFollowLabels()
{
    catalogue::FieldLabels &labels = m_labels;
    labels.setLabel(1, QStringLiteral("Gadget"));
    labels.setLabel(4, QStringLiteral("Warehouse")); // nine letters, shown whole
    labels.setLabel(2, QString());
    m_window->fieldPrintMenu();
    auto text = [this](const char *name) {
        return m_window->action(QString::fromLatin1(name))->text();
    };
    QCOMPARE(text("JUSTLOCATIONREPORT"),
             QStringLiteral("Print Sorted by Warehouse - Short Report"));
    // An empty label is put in as it is, which leaves two blanks in a row. No default name takes
    // its place.
    QCOMPARE(text("JUSTCATEGORYREPORT"), QStringLiteral("Print Sorted by  - Short Report"));
    // Label 1 names four items.
    QCOMPARE(text("PRINTTITLELIST"), QStringLiteral("Print Gadget List"));
    QCOMPARE(text("JUSTTITLEREPORT"), QStringLiteral("Print Sorted by Gadget - Short Report"));
    QCOMPARE(text("TITLEREPORT"), QStringLiteral("Print Sorted by Gadget - All Fields Included"));
    QCOMPARE(text("TITLEREVIEWREPORT"), QStringLiteral("Print Sorted by Gadget - Notes Included"));
    // This item names no field and keeps its text whatever the labels are.
    QCOMPARE(text("CUSTOMREPORT"), QStringLiteral("Custom Report"));
    // A label that turns text around is isolated in the menu, and only there.
    const QString turned = QChar(0x202E) + QStringLiteral("esuoher");
    labels.setLabel(4, turned);
    m_window->fieldPrintMenu();
    QCOMPARE(text("JUSTLOCATIONREPORT"), QStringLiteral("Print Sorted by ") + QChar(0x2068) +
                                             turned + QChar(0x2069) +
                                             QStringLiteral(" - Short Report"));
    // The marks are added for display only. If they were kept in the label, they would also turn
    // up wherever else the label is used.
    QCOMPARE(labels.label(4).trimmed(), turned);
}

void TestMainWindow::reportTextsWithDefaultLabels()
{
    catalogue::FieldLabels &labels = m_labels;
    // Puts the default names back for every field number from 1 to Count, so the result does not
    // depend on the labels that init() loaded.
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        labels.setLabel(k, catalogue::FieldLabels::defaultLabel(k));
    // Sixteen texts for the sixteen items listed below. One more or one less would leave an item
    // without its text or a text without its item.
    QCOMPARE(catalogue::fieldPrintMenuTexts(labels).size(), 16);
    m_window->fieldPrintMenu();
    // The Reports menu as the user reads it, the Custom Report item left aside.
    QStringList got;
    auto *reports = m_window->menuBar()->findChild<QMenu *>(QStringLiteral("REPORTS"));
    QVERIFY(reports);
    for (QAction *a : reports->actions())
        if (!a->isSeparator() && a->objectName() != QLatin1String("CUSTOMREPORT"))
            got << a->text();
    QCOMPARE(got, QStringList({
                      "Print Asset List",
                      "Print Sorted by Asset - Short Report",
                      "Print Sorted by Supplier - Short Report",
                      "Print Sorted by Category - Short Report",
                      "Print Sorted by Contact - Short Report",
                      "Print Sorted by Location - Short Report",
                      "Print Sorted by Install Date - Short Report",
                      "Print Sorted by Serial # - Short Report",
                      "Print Sorted by Email - Short Report",
                      "Print Sorted by Custom1 - Short Report",
                      "Print Sorted by Custom2 - Short Report",
                      "Print Sorted by User - Short Report",
                      "Print Sorted by Buy Date - Short Report",
                      "Print Sorted by Value - Short Report",
                      "Print Sorted by Asset - All Fields Included",
                      "Print Sorted by Asset - Notes Included",
                  }));
}

// Calls the setters that the session uses and expects no dialog to be asked for. A setter that
// answered like a click would send the change back to the session that had just made it.
void TestMainWindow::viewCallsAreSilent()
{
    // Nothing the session sets may come back to it as a user's choice.
    int calls = 0;
    m_dialogs->onCustomNames = [&calls](catalogue::FieldLabels &) { ++calls; };
    m_window->addTab(QStringLiteral("Printers"));
    m_window->addTab(QStringLiteral("Scanners"));
    // Tabs count from 0 with ALL first, so Scanners is number 2. Removing tab 1 takes out Printers
    // and leaves two.
    m_window->setCurrentTab(2);
    QCOMPARE(m_window->currentTab(), 2);
    QCOMPARE(m_window->tabText(2), QStringLiteral("Scanners"));
    m_window->removeTab(1);
    QCOMPARE(m_window->tabCount(), 2);
    m_window->removeTab(0); // ALL stays
    QCOMPARE(m_window->tabText(0), QStringLiteral("ALL"));
    m_window->setSortBySupplier(true);
    QVERIFY(qobject_cast<QCheckBox *>(m_window->control("LISTBYSTARS"))->isChecked());
    // Letters count from 1, so 3 is C, and 0 means that no letter is chosen. Clearing has to
    // release the button that was checked, although no other takes its place.
    m_window->setLetter(3);
    QVERIFY(qobject_cast<QAbstractButton *>(m_window->control("C"))->isChecked());
    m_window->setLetter(0);
    QVERIFY(!qobject_cast<QAbstractButton *>(m_window->control("C"))->isChecked());
    m_window->focusField("title");
    QCOMPARE(m_dialogs->count(QStringLiteral("pressAdd")), 0);
    // The total is shown as plain digits, without separators.
    m_window->setTotal(1234567);
    QCOMPARE(qobject_cast<QLabel *>(m_window->control("TOTALENTRIES"))->text(),
             QStringLiteral("1234567"));
    // A toolbar button and the menu item for the same task are separate commands. Switching off
    // the save button leaves the save item enabled, and for the duplicate pair it is tried the
    // other way round.
    m_window->setCommandEnabled(mainwindow::Command::SaveButton, false);
    QVERIFY(!m_window->control("SAVE")->isEnabled());
    QVERIFY(m_window->action("FILMSAVE")->isEnabled());
    m_window->setCommandEnabled(mainwindow::Command::DuplicateMenu, false);
    QVERIFY(!m_window->action("FILMDUPLICATE")->isEnabled());
    QVERIFY(m_window->control("DUPLICATE")->isEnabled());
    QCOMPARE(calls, 0);
    QVERIFY(m_dialogs->calls.isEmpty());
}

// The command goes into the table as a number, because a column type must be known to Qt's
// meta-type system. The "menu:" in front tells the test to look for an action and not for a
// control.
void TestMainWindow::commandsReachTheirTargets_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("target"); // control, or "menu:" and the action
    using mainwindow::Command;
    QTest::newRow("new button") << int(Command::NewButton) << "NEW";
    QTest::newRow("duplicate button") << int(Command::DuplicateButton) << "DUPLICATE";
    QTest::newRow("new menu") << int(Command::NewMenu) << "menu:FILMNEW";
    QTest::newRow("duplicate menu") << int(Command::DuplicateMenu) << "menu:FILMDUPLICATE";
    QTest::newRow("save button") << int(Command::SaveButton) << "SAVE";
    QTest::newRow("save menu") << int(Command::SaveMenu) << "menu:FILMSAVE";
    QTest::newRow("undo button") << int(Command::UndoButton) << "UNDO";
    QTest::newRow("undo menu") << int(Command::UndoMenu) << "menu:FILMUNDO";
    QTest::newRow("sort box") << int(Command::SortBySupplier) << "LISTBYSTARS";
}

// Switches off one command and checks that exactly its target is disabled while the other eight
// stay enabled. Crossed wiring between two commands shows at once this way.
void TestMainWindow::commandsReachTheirTargets()
{
    QFETCH(int, command);
    QFETCH(QString, target);
    const QStringList all = {"NEW",        "DUPLICATE",     "menu:FILMNEW", "menu:FILMDUPLICATE",
                             "SAVE",       "menu:FILMSAVE", "UNDO",         "menu:FILMUNDO",
                             "LISTBYSTARS"};
    const auto enabled = [this](const QString &name) {
        if (name.startsWith(QLatin1String("menu:")))
            return m_window->action(name.mid(5))->isEnabled();
        return m_window->control(name)->isEnabled();
    };
    // Takes the commands to be numbered 0 to 8, one for each name in the list. A new command needs
    // an entry in the list and a row in the data, or it is not covered.
    for (int c = 0; c < int(all.size()); ++c)
        m_window->setCommandEnabled(mainwindow::Command(c), true);
    m_window->setCommandEnabled(mainwindow::Command(command), false);
    for (const QString &name : all)
        QVERIFY2(enabled(name) == (name != target), qPrintable(name));
    m_window->setCommandEnabled(mainwindow::Command(command), true);
    QVERIFY(enabled(target));
}

// The timer must stop as soon as another window becomes the active one. The second window is a
// local one and disappears at the end of the test.
void TestMainWindow::timerRunsWhileActive()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QVERIFY(m_window->timerRunning());
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!m_window->timerRunning());
}

void TestMainWindow::helpAndWebItems()
{
    QList<QUrl> opened;
    // The opener replaces the browser and notes each address. It refers to the local list, so it
    // has to be taken out again before this function ends, which the call with {} does.
    platform::setUrlOpener([&opened](const QUrl &u) {
        opened << u;
        return true;
    });
    m_window->action("ZENTORY")->trigger();
    m_window->action("QUENBRYSOFTWARE")->trigger();
    platform::setUrlOpener({});
    QCOMPARE(opened, QList<QUrl>({platform::productHomePage(), platform::makerHomePage()}));
    // The box keeps what earlier tests left in it, so this also requires that none of them showed
    // a box. The count of two further down relies on it.
    QVERIFY(m_box.shown.isEmpty());
    // Without a browser, a box says so and shows the address.
    platform::setUrlOpener([](const QUrl &) { return false; });
    m_window->action("ZENTORY")->trigger();
    m_window->action("QUENBRYSOFTWARE")->trigger();
    platform::setUrlOpener({});
    QCOMPARE(m_box.shown.size(), 2);
    QVERIFY(m_box.lines().at(0).startsWith(QStringLiteral("Can't Open Web Page: ")));
    QVERIFY(m_box.lines().at(0).contains(platform::productHomePage().toString()));
    QVERIFY(m_box.lines().at(1).contains(platform::makerHomePage().toString()));
    // The help opens our own pages.
    QVERIFY(!platform::helpFolder().isEmpty());
    // The help window is a window of its own, found by its name after the action has run. It is
    // closed here so that a later search for a shown help window does not meet this one.
    m_window->action("HELPCONTENTS")->trigger();
    QWidget *help = shownHelpWindow();
    QVERIFY(help);
    help->close();

    // The keyword search finds the pages that hold every word.
    QStringList found;
    // The word is written in another case than in the second search, and both spellings are meant
    // to work. A page that lacks it must stay out of the hits, and one unknown word next to it
    // empties the result.
    for (const platform::HelpHit &h : platform::searchHelp(QStringLiteral("newfile.ZTY")))
        found << h.page.fileName();
    QVERIFY(found.contains(QStringLiteral("starting.html")));
    QVERIFY(!found.contains(QStringLiteral("csv.html")));
    QVERIFY(platform::searchHelp(QStringLiteral("Newfile.zty nosuchwordanywhere")).isEmpty());
    // Markup and style are no words of the pages.
    QVERIFY(platform::searchHelp(QStringLiteral("border-collapse")).isEmpty());
    QVERIFY(platform::searchHelp(QStringLiteral("href")).isEmpty());
}

// Searches from the help window itself and checks that the results are a page like the others:
// with the common links and style, an address of their own and a place in the history.
void TestMainWindow::helpResultsLookLikeThePagesAndStayInTheHistory()
{
    m_window->action("HELPSEARCH")->trigger();
    QWidget *help = shownHelpWindow();
    QVERIFY(help);
    auto *browser = help->findChild<QTextBrowser *>(QStringLiteral("HELPBROWSER"));
    auto *words = help->findChild<QLineEdit *>(QStringLiteral("HELPSEARCHTEXT"));
    QTest::keyClicks(words, QStringLiteral("Newfile.zty"));
    QTest::keyClick(words, Qt::Key_Return);
    // The address is kept to be compared after Back. It ends in results.html although the page is
    // made from the search and depends on the words.
    const QUrl results = browser->source();
    QCOMPARE(results.fileName(), QStringLiteral("results.html"));
    // Looks into the document after the browser has read it, so a style or link counts only if the
    // browser took it over.
    const auto shows = [browser](const QString &html) {
        return browser->document()->toHtml().contains(html);
    };
    // The links of every page, the shared style (navy headings) and the hits.
    QVERIFY(shows(QStringLiteral("href=\"index.html\"")));
    QVERIFY(shows(QStringLiteral("href=\"search.html\"")));
    QVERIFY(shows(QStringLiteral("color:#000080")));
    QVERIFY(shows(QStringLiteral("href=\"starting.html\"")));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Pages with \"Newfile.zty\"")));
    // A result, then Back: the results again.
    browser->setSource(QUrl(QStringLiteral("starting.html")));
    QCOMPARE(browser->source().fileName(), QStringLiteral("starting.html"));
    QPushButton *back = nullptr;
    // The Back button is looked for by its text, as it is not reached by an object name here.
    // Changing the caption breaks this search.
    for (QPushButton *b : help->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("&Back"))
            back = b;
    QVERIFY(back);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(browser->source(), results);
    QVERIFY(shows(QStringLiteral("href=\"starting.html\"")));
    // The words come back as typed.
    words->clear();
    // These characters have a meaning in an address: "%41" would be read as "A", "&" and "="
    // divide a query, and "#" starts a fragment. The heading must still show the words unchanged,
    // so they have to be escaped on the way into the address and back.
    QTest::keyClicks(words, QStringLiteral("50%41 a&b=c #d"));
    QTest::keyClick(words, Qt::Key_Return);
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Pages with \"50%41 a&b=c #d\"")));
    // Right-to-left words cannot turn the heading's own text around them.
    const QString hebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd");
    words->setText(hebrew); // keyClicks takes Latin-1 only
    QTest::keyClick(words, Qt::Key_Return);
    // The plain words above stand in the heading without isolating marks. Only text that can
    // change the direction gets them, and the closing quotation mark then stays in its place.
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Pages with \"") + QChar(0x2068) +
                                            hebrew + QChar(0x2069) + QLatin1Char('"')));
    help->close();
}

// Made and placed, before any start-up: the prompts are fitted to the room they have there.
void TestMainWindow::promptsAreFittedWhereTheyStand()
{
    // No call to showPrompts() comes before this loop, so it sees the prompts as the constructor
    // left them. Prompt FCn shows label n followed by a colon.
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k) {
        auto *label = qobject_cast<QLabel *>(m_window->control(QStringLiteral("FC%1").arg(k)));
        QVERIFY(label);
        QCOMPARE(label->text(), m_labels.trimmed(k) + QLatin1Char(':'));
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
        // With the default labels nothing has to be drawn narrower. If a prompt were measured
        // before it had its final place, it could be squeezed without need.
        QCOMPARE(label->font().stretch(), int(QFont::Unstretched));
    }
}

void TestMainWindow::longLabelsShowWholeInTheirPrompts()
{
    catalogue::FieldLabels &labels = m_labels;
    labels.setLabel(4, QStringLiteral("Warehouse"));
    labels.setLabel(10, QStringLiteral("Commissioned On"));
    // Nine of the widest letter: the hard case for a prompt whose label has an ordinary number of
    // characters.
    labels.setLabel(6, QStringLiteral("WWWWWWWWW"));
    // Runs after the labels were changed and before the prompts are shown, in the same order as
    // init() does it after loading.
    labels.fieldComma();
    const QList<std::pair<const char *, const char *>> prompts = {{"FC4", "MOV:LOCATION"},
                                                                  {"FC10", "MOV:COPYDATE"},
                                                                  {"FC6", "MOV:RATING"},
                                                                  {"FC1", "MOV:TITLE"},
                                                                  {"FC15", "MOV:LENTTO"}};
    // Checks the small layout first and then the enlarged one. resolution() is called in the
    // second pass only, and the window stays enlarged after the loop.
    for (bool enlarged : {false, true}) {
        if (enlarged)
            m_window->resolution();
        m_window->showPrompts();
        for (const auto &[prompt, entry] : prompts) {
            auto *label = qobject_cast<QLabel *>(m_window->control(prompt));
            const QString name = QStringLiteral("%1 %2").arg(prompt).arg(enlarged);
            // The label number is read from the prompt's name: "FC10" without its first two
            // characters gives 10.
            QCOMPARE(label->text(),
                     labels.trimmed(QString::fromLatin1(prompt).mid(2).toInt()) + QLatin1Char(':'));
            // The whole text fits its box, and the box ends before the entry.
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
            QVERIFY2(label->geometry().right() < m_window->control(entry)->x(), qPrintable(name));
            // The point size must stay at 8 in both layouts. A long label is made to fit by
            // drawing it narrower, not smaller.
            QCOMPARE(label->font().pointSize(), 8);
        }
    }
    // Short ones stay at full width; a long one is drawn narrower in the small layout only.
    QCOMPARE(m_window->control("FC1")->font().stretch(), int(QFont::Unstretched));
    QCOMPARE(m_window->control("FC15")->font().stretch(), int(QFont::Unstretched));
}

void TestMainWindow::aboutAndFind()
{
    m_window->action("HELPABOUT")->trigger();
    QCOMPARE(m_dialogs->calls, QStringList({"about"}));
    // The shortcut goes to the window and the click to the toolbar button. Both must end in the
    // same request for the search text, hence the count of 2.
    QTest::keyClick(m_window, Qt::Key_F, Qt::ControlModifier);
    QTest::mouseClick(qobject_cast<QToolButton *>(m_window->control("FIND")), Qt::LeftButton);
    QCOMPARE(m_dialogs->count(QStringLiteral("getFindString")), 2);
}

void TestMainWindow::customFieldsRefreshesPromptsAndMenus()
{
    // The window is given the labels the window and its session show, not a copy.
    const catalogue::FieldLabels *given = nullptr;
    // Plays the user who renames a field in the dialog. The address of the labels is kept to show
    // that the dialog works on the very object the test holds, since changes to a copy would not
    // reach the prompts or menus.
    m_dialogs->onCustomNames = [&given](catalogue::FieldLabels &labels) {
        given = &labels;
        labels.setLabel(4, QStringLiteral("Room"));
    };
    m_window->action("CUSTOMFIELDS")->trigger();
    QCOMPARE(m_dialogs->count(QStringLiteral("customNames")), 1);
    QCOMPARE(given, &m_labels);
    // No refresh is called here: the window itself has to bring both the prompt and the report
    // item up to date when the dialog returns.
    QCOMPARE(qobject_cast<QLabel *>(m_window->control("FC4"))->text(), QStringLiteral("Room:"));
    QCOMPARE(m_window->action("JUSTLOCATIONREPORT")->text(),
             QStringLiteral("Print Sorted by Room - Short Report"));
}

// The model takes a function that gives the count and one that gives the text of a line, so a line
// costs a read only when somebody asks for it. With 100000 lines, fewer than 1000 reads show that
// the view does not walk through the whole list.
void TestMainWindow::listModelReadsOnlyWhatIsShown()
{
    int reads = 0;
    mainwindow::EntryListModel model([] { return 100000; },
                                     [&reads](int line) {
                                         ++reads;
                                         return QStringLiteral("Entry %1").arg(line);
                                     });
    // Takes the count over into the model. Until then it has no reason to report the rows to a
    // view.
    model.refresh();
    QListView view;
    // Lets the view measure one row and use that height for the others. Without it the view would
    // ask for the size, and so for the text, of every row.
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(300, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Jumping to the end and then into the middle makes the view draw rows far apart, which must
    // not cause it to read those in between.
    view.scrollToBottom();
    view.scrollTo(model.index(50000));
    QCoreApplication::processEvents();
    QCOMPARE(model.rowCount(), 100000);
    QCOMPARE(model.data(model.index(99999)).toString(), QStringLiteral("Entry 100000"));
    QVERIFY2(reads < 1000, qPrintable(QString::number(reads)));
}

// A name that turns text around cannot turn the brackets and supplier shown after it.
void TestMainWindow::listIsolatesWhatWasTyped()
{
    const QString rlo(QChar(0x202E));
    // The entry is the name followed by the supplier in brackets. The marks must enclose only the
    // name, so the closing one stands before the blank and the bracket.
    mainwindow::EntryListModel model([] { return 1; },
                                     [&rlo](int) { return rlo + QStringLiteral("Router (Acme)"); });
    model.refresh();
    QCOMPARE(model.data(model.index(0)).toString(), QChar(0x2068) + rlo + QStringLiteral("Router") +
                                                        QChar(0x2069) + QStringLiteral(" (Acme)"));
}

// The list is changed first and the model told afterwards, as the model checks a report against
// the new count.
void TestMainWindow::listModelFollowsInsertsAndRemovals()
{
    QStringList list = {QStringLiteral("a"), QStringLiteral("c")};
    mainwindow::EntryListModel model([&list] { return int(list.size()); },
                                     [&list](int line) { return list.value(line - 1); });
    model.refresh();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    list.insert(1, QStringLiteral("b"));
    model.inserted(2, 1);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(1)).toString(), QStringLiteral("b"));
    list.removeFirst();
    model.removed(1, 1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("b"));
    // A report that does not match the list is taken as a change of everything.
    list << QStringLiteral("x") << QStringLiteral("y");
    // The model knew 2 rows and the list now has 4, but the report speaks of one new line. As 2 +
    // 1 is not 4, the model resets, and no further insertion is signalled.
    model.inserted(3, 1);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(inserted.size(), 1);
}

// Runs the real file dialogs and records how they were set up. Each call blocks until its dialog
// is closed, so a timer started beforehand has to look at the dialog and close it.
void TestMainWindow::fileDialogs()
{
    // The dialog for opening accepts existing files only, so there must be one to choose. An empty
    // file is enough, as its contents are not read.
    QFile existing(m_dir.filePath(QStringLiteral("Stock.zty")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    mainwindow::RealDialogs dialogs(m_box, m_window);
    struct Seen {
        QString title;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
        QStringList filters;
        bool confirms = false;
        QStringList selected;
    } seen;
    auto look = [&seen](bool accept) {
        // With a delay of 0 the function runs as soon as the dialog's own event loop starts. It
        // copies the accept flag, because look() has returned by then, and it refers to the record
        // of what was seen, which lives until the end of the test.
        QTimer::singleShot(0, [&seen, accept] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!d)
                return;
            seen.title = d->windowTitle();
            seen.mode = d->acceptMode();
            seen.fileMode = d->fileMode();
            seen.filters = d->nameFilters();
            seen.confirms = !d->testOption(QFileDialog::DontConfirmOverwrite);
            seen.selected = d->selectedFiles();
            if (accept)
                static_cast<QDialog *>(d)->accept();
            else
                d->reject();
        });
    };
    look(true);
    const auto chosen =
        dialogs.openFile(QStringLiteral("Open a Different Zentory File"),
                         QStringLiteral("Zentory|*.zty|ALL|*.*"), existing.fileName());
    QCOMPARE(seen.title, QStringLiteral("Open a Different Zentory File"));
    QCOMPARE(seen.mode, QFileDialog::AcceptOpen);
    QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
    QCOMPARE(seen.filters, QStringList({"Zentory (*.zty)", "ALL (*.*)"}));
    QVERIFY(chosen);
    // Compared as canonical paths, since the temporary folder may be reached through a symbolic
    // link and the dialog may return the other spelling.
    QCOMPARE(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(existing).canonicalFilePath());

    look(false);
    const auto cancelled =
        dialogs.saveFile(QStringLiteral("Save Zentory File As ..."),
                         QStringLiteral("Zentory|*.zty|ALL|*.*"), QStringLiteral("Copy.zty"));
    // A cancelled dialog gives an empty result, not an empty file name.
    QVERIFY(!cancelled);
    QCOMPARE(seen.title, QStringLiteral("Save Zentory File As ..."));
    QCOMPARE(seen.mode, QFileDialog::AcceptSave);
    // Saving over an existing file is confirmed inside the dialog, so the caller gets a name the
    // user has already agreed to.
    QVERIFY(seen.confirms);
}

// The text on the left alternates descriptions and patterns, divided by "|". Qt wants each pair as
// "description (pattern)", with two semicolons between pairs, so "CSV|*.csv" becomes "CSV
// (*.csv)". A last description without a pattern is left out.
void TestMainWindow::fileFilterConversion_data()
{
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QString>("filter");
    QTest::newRow("catalogue") << "Zentory|*.zty|ALL|*.*"
                               << "Zentory (*.zty);;ALL (*.*)";
    QTest::newRow("pictures")
        << "Gif|*.GIF|JPEG|*.jpg|Bitmap|*.BMP|Paintbrush|*.PCX|Windows Metafile|*.WMF|Icon|*.ICO|"
           "ALL|*.*"
        << "Gif (*.GIF);;JPEG (*.jpg);;Bitmap (*.BMP);;Paintbrush (*.PCX);;"
           "Windows Metafile (*.WMF);;Icon (*.ICO);;ALL (*.*)";
    QTest::newRow("odd piece dropped") << "CSV|*.csv|broken"
                                       << "CSV (*.csv)";
}

void TestMainWindow::fileFilterConversion()
{
    QFETCH(QString, pairs);
    QFETCH(QString, filter);
    QCOMPARE(mainwindow::qtFileFilter(pairs), filter);
}

// The window and dialogs are widgets and need a full QApplication, which this macro creates before
// it runs the tests.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
