/*
 * Checks how the main window chooses between its defined and its enlarged layout and whether each
 * one comes out right on screens of several sizes. The early tests ask ScreenLayout alone for its
 * decision and its tables; the later ones show real windows on simulated screens and compare the
 * geometry of the controls with the same numbers, turned from dialog units into pixels. main() has
 * to choose the offscreen platform and its screens before the application object exists. The
 * windows share one fake message box, so its beep count is set to zero before a test relies on it.
 */
#include "support/fakemessagebox.h"
#include "support/windowfakes.h"

#include "catalogue/fieldlabels.h"
#include "mainwindow/ui/mainwindow.h"
#include "mainwindow/ui/screenlayout.h"
#include "platform/images/pictureloader.h"
#include "platform/settings/inifile.h"
#include "support/step.h"
#include "support/testdata.h"

#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using mainwindow::MainWindow;
using mainwindow::Placement;
using mainwindow::ScreenLayout;

namespace {

// Gives a default Placement when the name is not in the list, so a caller should compare the
// control name first to tell a missing entry from a wrong position.
Placement find(const QList<Placement> &list, const QString &name)
{
    for (const Placement &p : list)
        if (p.control == name)
            return p;
    return Placement{};
}

// Gives null for an unknown name; putOn() turns that into a failure that shows the name.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

/// Puts the window on the test screen of that name.
void putOn(MainWindow &w, const QString &name)
{
    QScreen *s = screenNamed(name);
    QVERIFY2(s, qPrintable(name));
    w.setScreen(s);
    w.move(s->geometry().topLeft());
}

} // namespace

class TestResolution : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void decision_data();
    void decision();
    void enlargedValues_data();
    void enlargedValues();
    void toolbarAndLetters();
    void everyControlHasOneEnlargedEntry();

    void layouts_data();
    void layouts();
    void openOnEveryScreen_data();
    void openOnEveryScreen();
    void pictureBox_data();
    void pictureBox();

private:
    QTemporaryDir m_dir;
    // Handed to each window and kept for the whole run, so its beeps add up across tests unless a
    // test resets them.
    testsupport::FakeMessageBox m_box;
    catalogue::FieldLabels m_labels;
};

void TestResolution::initTestCase()
{
    // The settings folder and the current directory are switched before the labels are loaded and
    // before the first window, so relative paths resolve inside the temporary folder from the
    // start.
    QVERIFY(m_dir.isValid());
    platform::IniFile::setConfigFolder(m_dir.path());
    QDir::setCurrent(m_dir.path());
    m_labels.load();
    m_labels.fieldComma();
}

void TestResolution::cleanupTestCase() {}

void TestResolution::decision_data()
{
    // Available areas; the window needs the enlarged client area, a menu bar and a frame.
    QTest::addColumn<QSize>("screen");
    // The screen is divided by this before the decision: 1920x1080 at scale 2 leaves 960x540, less
    // than the enlarged window needs.
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("enlarged");
    QTest::newRow("800x600") << QSize(800, 600) << 1 << false;
    QTest::newRow("860x640") << QSize(860, 640) << 1 << false;
    QTest::newRow("900x700") << QSize(900, 700) << 1 << false;
    QTest::newRow("1024x600") << QSize(1024, 600) << 1 << false;
    QTest::newRow("1024x768") << QSize(1024, 768) << 1 << true;
    QTest::newRow("1280x800") << QSize(1280, 800) << 1 << true;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1 << true;
    QTest::newRow("1920x1080 at scale 2") << QSize(1920, 1080) << 2 << false;
    // Exactly what the window needs, and a pixel less either way (0 x 0: the need itself).
    QTest::newRow("just holds it") << QSize(0, 0) << 1 << true;
    QTest::newRow("a pixel too narrow") << QSize(-1, 0) << 1 << false;
    QTest::newRow("a pixel too low") << QSize(0, -1) << 1 << false;
}

void TestResolution::decision()
{
    // Works without a window: the need is computed from the dialog units of the window font and a
    // made-up frame and menu bar, then compared with the available area.
    QFETCH(QSize, screen);
    QFETCH(int, scale);
    QFETCH(bool, enlarged);
    const platform::DialogUnits du(platform::windowFont(8));
    const QSize frame(2, 24); // a border and a title bar
    const int menuBar = 19;
    const QSize need = ScreenLayout::windowSize(true, du, menuBar, frame);
    // The client area holds the enlarged sheet, 4,4,646,385 units, with its margin.
    QCOMPARE(ScreenLayout::clientSize(true, du),
             QSize(du.x(646) + 2 * du.x(4), du.y(385) + 2 * du.y(4)));
    QCOMPARE(ScreenLayout::clientSize(false, du),
             QSize(du.x(417) + 2 * du.x(3), du.y(249) + 2 * du.y(3)));
    // A width of zero or less marks a row relative to the need: -1,0 becomes one pixel narrower
    // than needed and 0,-1 one pixel lower. This keeps the edge cases exact whatever font size the
    // dialog units come from.
    const QSize available = screen.width() <= 0 ? need + screen : screen / scale;
    QCOMPARE(ScreenLayout::wantsEnlarged(available, need), enlarged);
}

void TestResolution::enlargedValues_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The reference values of the enlarged layout; -1 leaves the property alone.
    QTest::newRow("sheet") << "SHEET" << 4 << 4 << 646 << 385;
    QTest::newRow("list") << "FILMLIST" << 13 << 32 << 286 << 232;
    QTest::newRow("panel") << "PANELUSE" << 308 << 89 << 330 << 268;
    QTest::newRow("picture") << "IMAGE" << 201 << 271 << -1 << -1;
    QTest::newRow("check box") << "LISTBYSTARS" << 23 << 279 << -1 << -1;
    QTest::newRow("total text") << "TOTMOV" << 23 << 302 << -1 << -1;
    QTest::newRow("total") << "TOTALENTRIES" << 124 << 302 << -1 << -1;
    QTest::newRow("view graphic") << "IMAGEBUTTON" << 23 << 325 << -1 << -1;
    QTest::newRow("add graphic") << "ADDBUTTON" << 108 << 325 << -1 << -1;
    QTest::newRow("first caption") << "ADDPIC" << 320 << 69 << -1 << -1;
    QTest::newRow("seventh caption") << "REVIEWPIC" << 553 << 69 << -1 << -1;
    QTest::newRow("last caption") << "CASTPIC" << 589 << 69 << -1 << -1;
    // Prompts stand a little lower than their entries: 100 against 97 here, 151 against 148 for
    // the right-hand pair, and 310 against 306 in row 9. layouts() checks that the text still
    // lines up.
    QTest::newRow("name prompt") << "FC1" << 314 << 100 << -1 << 18;
    QTest::newRow("name") << "MOV:TITLE" << 370 << 97 << 232 << 18;
    QTest::newRow("category") << "MOV:CATEGORY" << 370 << 124 << 155 << 18;
    QTest::newRow("supplier") << "MOV:ARTIST" << 370 << 148 << 108 << 18;
    QTest::newRow("right prompt") << "FC6" << 491 << 151 << -1 << 18;
    QTest::newRow("right entry") << "MOV:RATING" << 550 << 148 << 77 << 18;
    // Row 9 has its own base y (200, 198), not the defined one.
    QTest::newRow("row 9 prompt") << "FC13" << 314 << 310 << -1 << 18;
    QTest::newRow("row 9 entry") << "MOV:BUYPRICE" << 550 << 306 << 77 << 18;
    QTest::newRow("install date") << "MOV:COPYDATE" << 550 << 227 << 77 << 18;
    QTest::newRow("last entry") << "MOV:LENDDATE" << 550 << 331 << 77 << 18;
}

void TestResolution::enlargedValues()
{
    QFETCH(QString, control);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, height);
    const Placement p = find(ScreenLayout::enlarged(), control);
    // Compared first, so a control missing from the table fails on its name and not on some
    // default number.
    QCOMPARE(p.control, control);
    QCOMPARE(p, (Placement{control, x, y, width, height}));
}

void TestResolution::toolbarAndLetters()
{
    const QList<Placement> enlarged = ScreenLayout::enlarged();
    // Written out one by one because the steps are uneven, 38 or 39 units, and a fixed step would
    // drift from the table.
    const int toolbarX[] = {317, 355, 394, 433, 472, 510, 549, 588};
    for (int n = 0; n < 8; ++n) {
        const Placement p = find(enlarged, ScreenLayout::toolbarNames().at(n));
        QCOMPARE(p.x, toolbarX[n]);
        QCOMPARE(p.y, 34);
        QCOMPARE(p.width, -1);
    }
    // Uneven as well: most steps are 20 units, but 89 to 110, 230 to 251, 351 to 372 and 492 to
    // 513 are 21.
    const int letterX[] = {29,  49,  69,  89,  110, 130, 150, 170, 190, 210, 230, 251, 271,
                           291, 311, 331, 351, 372, 392, 412, 432, 452, 472, 492, 513, 533};
    for (int n = 0; n < 26; ++n) {
        const Placement p = find(enlarged, ScreenLayout::letterName(n));
        QCOMPARE(p.x, letterX[n]);
        QCOMPARE(p.y, 364);
    }
    // Index 10 is the letter K, whose control is called "KA", while A and Z go by their plain
    // letters. Code that builds the name from the letter would miss it.
    QCOMPARE(ScreenLayout::letterName(10), QStringLiteral("KA"));
}

void TestResolution::everyControlHasOneEnlargedEntry()
{
    // Every control the defined layout places, and nothing else, is moved exactly once.
    QStringList defined;
    for (const Placement &p : ScreenLayout::defined())
        defined << p.control;
    QStringList enlarged;
    for (const Placement &p : ScreenLayout::enlarged())
        enlarged << p.control;
    // A set drops duplicates, so a control listed twice makes the set smaller than the list. The
    // comparison after it then finds names that are in one layout only.
    QCOMPARE(enlarged.size(), int(QSet<QString>(enlarged.begin(), enlarged.end()).size()));
    QCOMPARE(QSet<QString>(enlarged.begin(), enlarged.end()),
             QSet<QString>(defined.begin(), defined.end()));
}

void TestResolution::layouts_data()
{
    // Positions and sizes in dialog units; the tool buttons and radios keep their sizes.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("enlarged");
    QTest::addColumn<QRect>("sheet");
    QTest::addColumn<QRect>("list");
    QTest::addColumn<QRect>("title");
    // Points and not rectangles, because only the position of these two is given by the layout;
    // their size is measured in the test.
    QTest::addColumn<QPoint>("newAt");
    QTest::addColumn<QPoint>("zAt");
    QTest::newRow("small screen, defined layout")
        << "800x600" << false << QRect(3, 3, 417, 249) << QRect(9, 21, 185, 192)
        << QRect(239, 63, 150, 12) << QPoint(205, 20) << QPoint(334, 235);
    QTest::newRow("large screen, enlarged layout")
        << "1920x1080" << true << QRect(4, 4, 646, 385) << QRect(13, 32, 286, 232)
        << QRect(370, 97, 232, 18) << QPoint(317, 34) << QPoint(533, 364);
}

// Shows the window with show() and calls applyScreenDecision() by hand, so the state before and
// after the decision can be compared. openWindow() would already have taken the decision.
void TestResolution::layouts()
{
    QFETCH(QString, screen);
    QFETCH(bool, enlarged);
    QFETCH(QRect, sheet);
    QFETCH(QRect, list);
    QFETCH(QRect, title);
    QFETCH(QPoint, newAt);
    QFETCH(QPoint, zAt);
    RecordingDialogs dialogs;
    MainWindow w(dialogs, m_labels, m_box);
    ZT_STEP(putOn(w, screen));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const platform::DialogUnits &du = w.units();
    const auto inUnits = [&du](const QRect &r) {
        return du.rect(r.x(), r.y(), r.width(), r.height());
    };
    // Measured before the decision, so the checks below can tell that the buttons were moved
    // without being resized.
    const QSize toolSize = w.control("NEW")->size();
    const QSize radioSize = w.control("Z")->size();
    QCOMPARE(toolSize, QSize(du.x(25), du.y(25)));
    QCOMPARE(radioSize, QSize(du.x(13), du.y(13)));
    // Reset after the window is shown, so that only a beep from the decision itself is counted:
    // one when it enlarges, none otherwise.
    m_box.beeps = 0;
    QCOMPARE(w.applyScreenDecision(), enlarged);
    QCOMPARE(m_box.beeps, enlarged ? 1 : 0);
    QCOMPARE(w.isEnlarged(), enlarged);
    QCOMPARE(w.control("SHEET")->geometry(), inUnits(sheet));
    QCOMPARE(w.control("FILMLIST")->geometry(), inUnits(list));
    QCOMPARE(w.control("MOV:TITLE")->geometry(), inUnits(title));
    // The position comes from the table and the size from the measurement above, so a resized
    // button fails here too.
    QCOMPARE(w.control("NEW")->geometry(), QRect(du.point(newAt.x(), newAt.y()), toolSize));
    QCOMPARE(w.control("Z")->geometry(), QRect(du.point(zAt.x(), zAt.y()), radioSize));
    QCOMPARE(w.control("IMAGE")->isVisible(), enlarged);
    QCOMPARE(w.control("ADDBUTTON")->isVisible(), enlarged);
    // Once per run: a second decision neither scales again nor beeps.
    QVERIFY(!w.applyScreenDecision());
    QCOMPARE(m_box.beeps, enlarged ? 1 : 0);
    QCOMPARE(w.control("SHEET")->geometry(), inUnits(sheet));
    if (!enlarged)
        return;

    QCOMPARE(w.control("PANELUSE")->geometry(), du.rect(308, 89, 330, 268));
    QCOMPARE(w.control("MOV:LENDDATE")->geometry(), du.rect(550, 331, 77, 18));
    // Positions move; the sizes the tables leave alone stay.
    QCOMPARE(w.control("SONGSWINDOW")->pos(), du.point(588, 34));
    QCOMPARE(w.control("A")->geometry(), QRect(du.point(29, 364), radioSize));
    QCOMPARE(w.control("FC1")->pos(), du.point(314, 100));
    // FC1 has -1 for its width but 18 for its height in the table, so the height alone is set.
    QCOMPARE(w.control("FC1")->height(), du.y(18));
    QCOMPARE(w.control("IMAGE")->pos(), du.point(201, 271));
    // The picture's buttons, hidden until now, have their natural size.
    for (const char *name : {"IMAGEBUTTON", "ADDBUTTON"})
        QCOMPARE(w.control(name)->size(), w.control(name)->sizeHint());
    // Fonts keep their sizes.
    QCOMPARE(w.control("TOTMOV")->font().pointSize(), 12);
    for (const char *name : {"DELETEPIC", "LISTBYSTARS", "TOTMOV"})
        QCOMPARE(w.control(name)->font().stretch(), int(QFont::Unstretched));
    // The prompts keep their tall boxes; their text is centred on the entries.
    w.showPrompts();
    // Only the first pair names its type; the braced ones after it are converted to the same type.
    for (const auto &[prompt, entry] :
         {std::pair{"FC1", "MOV:TITLE"}, {"FC8", "MOV:VALUE"}, {"FC16", "MOV:LENDDATE"}}) {
        auto *label = qobject_cast<QLabel *>(w.control(prompt));
        QCOMPARE(label->height(), du.y(18));
        // contentsRect() is in the label's own coordinates and geometry() in the parent's, hence
        // the shift. The box itself would not do: FC1 covers units 100 to 118 and its entry 97 to
        // 115, so their centres are 3 units apart and only the area left for the text can match.
        // One pixel is allowed because centres are rounded to whole pixels.
        const QRect text = label->contentsRect().translated(label->pos());
        QVERIFY2(qAbs(text.center().y() - w.control(entry)->geometry().center().y()) <= 1, prompt);
    }
}

void TestResolution::openOnEveryScreen_data()
{
    // The test screens (tests/data/screens.json): none has panels, one is scaled by 2.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("enlarged");
    QTest::newRow("800x600") << "800x600" << false;
    QTest::newRow("860x640") << "860x640" << false;
    QTest::newRow("900x700") << "900x700" << false;
    QTest::newRow("1024x600") << "1024x600" << false;
    QTest::newRow("1280x800") << "1280x800" << true;
    QTest::newRow("1920x1080") << "1920x1080" << true;
    QTest::newRow("1920x1080 at scale 2") << "1920x1080@2" << false;
}

// Goes through openWindow(), which has to take the decision, size the window and place it without
// further calls from the test.
void TestResolution::openOnEveryScreen()
{
    QFETCH(QString, screen);
    QFETCH(bool, enlarged);
    RecordingDialogs dialogs;
    MainWindow w(dialogs, m_labels, m_box);
    ZT_STEP(putOn(w, screen));
    m_box.beeps = 0;
    w.openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.screen()->name(), screen);
    QCOMPARE(w.isEnlarged(), enlarged);
    QCOMPARE(m_box.beeps, enlarged ? 1 : 0);
    // The window has its layout's size, no band below or beside the sheet, and stands
    // whole and centred on the screen.
    QCOMPARE(w.size(), w.layoutSize(enlarged));
    // The geometry of the central widget leaves out the menu bar and the frame, so it must equal
    // the client size exactly; a larger one would show as an empty band.
    const QRect client = w.centralWidget()->rect();
    QCOMPARE(client.size(), ScreenLayout::clientSize(enlarged, w.units()));
    const QRect area = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    // A pixel of play is needed when the spare room is odd: a frame 651 wide on an area of 800
    // leaves 149, which cannot be split evenly.
    QVERIFY(qAbs(frame.center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - area.center().y()) <= 1);
    // Nothing of the layout is cut off.
    QStringList names = {"SHEET",        "SONGSWINDOW", "CASTPIC",     "Z",
                         "MOV:LENDDATE", "MOV:TITLE",   "LISTBYSTARS", "TOTALENTRIES"};
    // These two are checked in the enlarged layout only, since the defined one keeps the picture's
    // buttons hidden.
    if (enlarged)
        names << "IMAGEBUTTON"
              << "ADDBUTTON";
    for (const QString &name : names)
        QVERIFY2(client.contains(w.control(name)->geometry()), qPrintable(name));
}

void TestResolution::pictureBox_data()
{
    QTest::addColumn<QString>("file");
    // A default QSize() is invalid, so for the first three rows no picture is written and the
    // placeholder is expected.
    QTest::addColumn<QSize>("picture"); // written first when valid
    QTest::addColumn<bool>("placeholder");
    QTest::newRow("blank") << QString() << QSize() << true;
    QTest::newRow("missing") << QStringLiteral("gone.png") << QSize() << true;
    QTest::newRow("unreadable") << QStringLiteral("junk.png") << QSize() << true;
    QTest::newRow("small") << QStringLiteral("small.png") << QSize(20, 10) << false;
    QTest::newRow("large") << QStringLiteral("large.png") << QSize(900, 300) << false;
}

void TestResolution::pictureBox()
{
    QFETCH(QString, file);
    QFETCH(QSize, picture);
    QFETCH(bool, placeholder);
    const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
    // Only the small and large rows write a picture. For "gone.png" nothing is made at all, so the
    // path leads nowhere, while "junk.png" exists but holds plain text.
    if (picture.isValid()) {
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
    } else if (file == QLatin1String("junk.png")) {
        // The file is closed, and so flushed, when the block ends, before the window reads it.
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
    }
    RecordingDialogs dialogs;
    MainWindow w(dialogs, m_labels, m_box);
    ZT_STEP(putOn(w, QStringLiteral("1920x1080")));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const platform::DialogUnits &du = w.units();
    // Must succeed first, because the picture is visible in the enlarged layout only.
    QVERIFY(w.applyScreenDecision());
    // A real picture first, so a placeholder cannot be left over from start-up.
    const QString other = m_dir.filePath(QStringLiteral("other.png"));
    QImage blue(30, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(other));
    w.showPicture(other);

    w.showPicture(path);
    auto *box = qobject_cast<QLabel *>(w.control("IMAGE"));
    QCOMPARE(box->size(), QSize(du.x(60), du.y(80)));
    const QImage shown = box->pixmap().toImage();
    const QSize room = QSize(du.x(60), du.y(80));
    QVERIFY(shown.width() <= room.width() && shown.height() <= room.height());
    if (placeholder) {
        const QImage none = platform::noImagePicture();
        // The expected size is the placeholder fitted into the box but never made larger. For a
        // box of 100x100, a picture of 50x40 would scale to 100x80 and be cut back to 50x40, while
        // one of 200x100 would become 100x50.
        QCOMPARE(shown.size(),
                 none.size().scaled(room, Qt::KeepAspectRatio).boundedTo(none.size()));
        return;
    }
    // Red in the middle also shows that the blue picture loaded before has been replaced.
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
    if (picture.width() <= room.width() && picture.height() <= room.height()) {
        QCOMPARE(shown.size(), picture); // never enlarged
    } else {
        QCOMPARE(shown.width(), room.width()); // shrunk, keeping its shape
        // With 900x300 the height is a third of the width, so a box 120 wide gives 40. The
        // whole-number division cuts off fractions, hence the pixel of tolerance.
        QVERIFY(qAbs(shown.height() - room.width() * picture.height() / picture.width()) <= 1);
    }
}

// Written by hand in place of QTEST_MAIN, because Qt reads the platform name while QApplication is
// constructed and a later qputenv() would have no effect. The result of qExec() becomes the exit
// status, zero when all tests pass.
int main(int argc, char **argv)
{
    // Screens of the sizes the layouts must suit, side by side.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + testsupport::testData().toLocal8Bit() + "/screens.json");
    QApplication app(argc, argv);
    TestResolution test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_resolution.moc"
