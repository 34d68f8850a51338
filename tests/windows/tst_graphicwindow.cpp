/*
 * Checks the window that shows a picture, first as pure arithmetic and then as a real dialog. The
 * table for graphicGeometry() fixes sizes in dialog units, with no widget involved. The later
 * tests build the dialog from files and compare its pixel sizes with the same rules, converted
 * through a shared DialogUnits. The last one runs the modal entry point and closes it from a
 * timer.
 */
#include "windows/ui/graphicwindow.h"

#include "platform/ui/dialogunits.h"
#include "support/testdata.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace windows;

Q_DECLARE_METATYPE(GraphicGeometry)

class TestGraphicWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void withoutPicture_data();
    void withoutPicture();
    void naturalSize();
    void hugePictureFitsScreen();
    void viewGraphicRunsModal();

private:
    // Holds the pictures the tests write; it is removed together with the test object.
    QTemporaryDir m_dir;
    // Uses the font the windows use, so that unit sizes convert to the same pixels as in the
    // dialog. It needs a running application, which QTEST_MAIN creates before this object.
    platform::DialogUnits du{platform::windowFont()};
};

void TestGraphicWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QPixmap icon(16, 16);
    // A filled icon gives withoutPicture() definite pixels to compare.
    icon.fill(QColor(200, 10, 10));
    QApplication::setWindowIcon(QIcon(icon));
}

// The picture area is the picture's size but at least 100 by 60, the window is 30 units higher,
// and OK sits at half the width less 15, 8 units below the area. An invalid screen size means no
// upper limit.
void TestGraphicWindow::geometry_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<QPoint>("ok");
    QTest::newRow("no picture") << QSize() << QSize() << QSize(100, 90) << QSize(100, 60)
                                << QPoint(35, 68);
    QTest::newRow("40 x 30") << QSize(40, 30) << QSize() << QSize(100, 90) << QSize(100, 60)
                             << QPoint(35, 68);
    QTest::newRow("300 x 200") << QSize(300, 200) << QSize() << QSize(300, 230) << QSize(300, 200)
                               << QPoint(135, 208);
    QTest::newRow("minimum exactly")
        << QSize(100, 60) << QSize() << QSize(100, 90) << QSize(100, 60) << QPoint(35, 68);
    QTest::newRow("narrow and tall")
        << QSize(20, 200) << QSize() << QSize(100, 230) << QSize(100, 200) << QPoint(35, 208);
    // Halves are cut off: 151 / 2 is 75, less 15 gives 60 for OK, and 61 + 8 gives 69.
    QTest::newRow("odd width") << QSize(151, 61) << QSize() << QSize(151, 91) << QSize(151, 61)
                               << QPoint(60, 69);
    QTest::newRow("fits the screen") << QSize(300, 200) << QSize(400, 300) << QSize(300, 230)
                                     << QSize(300, 200) << QPoint(135, 208);
    // The screen limits the whole window, so the picture area gets what remains above the button
    // strip: 300 - 30 = 270.
    QTest::newRow("larger than the screen")
        << QSize(5000, 4000) << QSize(400, 300) << QSize(400, 300) << QSize(400, 270)
        << QPoint(185, 278);
    // The minimum wins over the screen, even though the window is then larger than it.
    QTest::newRow("tiny screen keeps the minimum")
        << QSize(500, 500) << QSize(50, 50) << QSize(100, 90) << QSize(100, 60) << QPoint(35, 68);
}

void TestGraphicWindow::geometry()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QSize, viewport);
    QFETCH(QPoint, ok);
    const GraphicGeometry g = graphicGeometry(picture, screen);
    QCOMPARE(g.window, window);
    QCOMPARE(g.viewport, viewport);
    QCOMPARE(g.ok, ok);
}

void TestGraphicWindow::withoutPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("blank") << QString();
    QTest::newRow("blanks") << QStringLiteral("      ");
    QTest::newRow("missing") << QStringLiteral("/no/such/picture.gif");
    // A path that exists but holds no image must behave like a missing file.
    QTest::newRow("directory") << QDir::tempPath();
}

void TestGraphicWindow::withoutPicture()
{
    QFETCH(QString, path);
    GraphicDialog d(path);
    QCOMPARE(d.windowTitle(), QStringLiteral("Display Graphic"));
    // Icons have no comparison of their own, so both are rendered at 16 pixels and compared as
    // images.
    QCOMPARE(d.windowIcon().pixmap(16).toImage(), QApplication::windowIcon().pixmap(16).toImage());
    QVERIFY(d.picture().isNull());
    QVERIFY(d.pictureLabel()->pixmap().isNull());
    // The minimum window from the geometry table, turned into pixels.
    QCOMPARE(d.size(), QSize(du.x(100), du.y(90)));
    QCOMPARE(d.okButton()->pos(), du.point(35, 68));
    QCOMPARE(d.okButton()->text(), QStringLiteral("OK"));
}

void TestGraphicWindow::naturalSize()
{
    // 300 x 200 pixels, shown in its natural size with the window fitted around it.
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = m_dir.filePath(QStringLiteral("p.png"));
    QVERIFY(image.save(path));
    GraphicDialog d(path);
    // Shown before measuring, because the scroll bars get their ranges when the window is laid
    // out.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.pictureLabel()->size(), QSize(300, 200));
    QCOMPARE(d.pictureLabel()->pixmap().size(), QSize(300, 200));
    QCOMPARE(d.scrollArea()->pos(), QPoint(0, 0));
    const GraphicGeometry g = d.geometryUnits();
    // The area is rounded up to the smallest number of units that covers the picture. If a unit
    // were 2 pixels wide, 150 units would pass: they give 300 pixels, and 149 give only 298.
    QVERIFY(du.x(g.viewport.width()) >= 300 && du.x(g.viewport.width() - 1) < 300);
    QVERIFY(du.y(g.viewport.height()) >= 200 && du.y(g.viewport.height() - 1) < 200);
    QCOMPARE(d.size(), QSize(du.x(g.window.width()), du.y(g.window.height())));
    QCOMPARE(g.window.height(), g.viewport.height() + 30);
    QCOMPARE(d.okButton()->pos(), du.point(g.window.width() / 2 - 15, g.viewport.height() + 8));
    // The whole picture shows: nothing to scroll.
    QCOMPARE(d.scrollArea()->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(d.scrollArea()->verticalScrollBar()->maximum(), 0);
}

// A picture beyond the screen is not scaled down: its label keeps 6000 by 4500 pixels, while the
// window shrinks to the screen and the scroll bars get a range.
void TestGraphicWindow::hugePictureFitsScreen()
{
    QImage image(6000, 4500, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    const QString path = m_dir.filePath(QStringLiteral("big.png"));
    QVERIFY(image.save(path));
    GraphicDialog d(path);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(d.width() <= screen.width());
    QVERIFY(d.height() <= screen.height());
    // The centre of the frame is tested, so the window has to open on the screen and not merely be
    // small enough for it.
    QVERIFY(screen.contains(d.frameGeometry().center()));
    QCOMPARE(d.pictureLabel()->size(), QSize(6000, 4500));
    QVERIFY(d.scrollArea()->horizontalScrollBar()->maximum() > 0);
    QVERIFY(d.scrollArea()->verticalScrollBar()->maximum() > 0);
    // OK stays inside the window, below the picture area.
    QVERIFY(d.rect().contains(d.okButton()->geometry()));
    QVERIFY(d.okButton()->y() >= d.scrollArea()->geometry().bottom());
}

void TestGraphicWindow::viewGraphicRunsModal()
{
    bool seen = false;
    // Armed before viewGraphic(), which does not return until the click on OK ends its modal loop.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<GraphicDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        seen = true;
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    viewGraphic(testsupport::testData() + QStringLiteral("/pictures/red-blue.gif"));
    // Without this a call that returned at once, opening nothing, would pass.
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestGraphicWindow)
#include "tst_graphicwindow.moc"
