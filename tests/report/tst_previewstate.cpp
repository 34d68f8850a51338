// The preview's arithmetic: the grid's cells and the moves through the pages.
#include "reports/ui/previewstate.h"

#include <QtTest>

using reports::PreviewState;
using reports::Zoom;

// The grid rows check a plain function; the other slots drive a PreviewState of their own, so none
// depends on what another left behind.
class TestPreviewState : public QObject {
    Q_OBJECT

private slots:
    void positionsTheGrid_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        // Height over width. The values must be doubles: Qt Test checks a row's types as it is
        // filled, and 297 / 210 in integers would be 1.
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<QPoint>("last"); // top-left of the last cell
        // 197 x 138 before fitting; the page is the taller, so its width is cut.
        QTest::newRow("400x300, 2x2, A4")
            << 400 << 300 << 2 << 2 << 297.0 / 210.0 << QSize(97, 138) << QPoint(101, 142);
        // A wide page keeps the width and loses height.
        QTest::newRow("400x300, 1x1, wide")
            << 400 << 300 << 1 << 1 << 0.5 << QSize(398, 199) << QPoint(1, 1);
        // Equal shapes: the height is taken from the width.
        QTest::newRow("equal shapes")
            << 202 << 120 << 1 << 1 << 0.5 << QSize(200, 100) << QPoint(1, 1);
        // Borders and gaps take 29 of the 400, which leaves 37 a cell; the height of 25 then cuts
        // the width to 25 / 1.25 = 20. With the gap of 3 a step is 23 across and 28 down, and the
        // last cell is nine steps from the first.
        QTest::newRow("10x10") << 400 << 300 << 10 << 10 << 1.25 << QSize(20, 25)
                               << QPoint(1 + 9 * 23, 1 + 9 * 28);
    }
    void positionsTheGrid()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(double, aspect);
        QFETCH(QSize, cell);
        QFETCH(QPoint, last);
        const reports::ThumbnailGrid grid = reports::positionThumbnails(w, h, across, down, aspect);
        QCOMPARE(QSize(grid.width, grid.height), cell);
        QCOMPARE(grid.cells.size(), across * down);
        QCOMPARE(grid.cells.constFirst(), QRect(QPoint(1, 1), cell));
        QCOMPARE(grid.cells.constLast().topLeft(), last);
        // A single column has no neighbour to look at. Cells run across before they run down, so
        // in the 2 x 2 grid index 1 starts at 1 + 97 + 3 = 101.
        if (across > 1)
            QCOMPARE(grid.cells.at(1).x(), 1 + cell.width() + 3);
    }

    void fivePagesInATwoByTwoGrid()
    {
        PreviewState state(5);
        state.setGrid(2, 2);
        QCOMPARE(state.pageText(), QStringLiteral("Pages 1-4 of 5"));
        QVERIFY(!state.previousEnabled());
        QVERIFY(state.nextEnabled());
        // A grid moves by its whole screenful, 2 x 2 = 4 pages, so 1 becomes 5. That page stands
        // alone, hence "Page" and not "Pages" in the text.
        state.nextPage();
        QCOMPARE(state.currentPage(), 5);
        QCOMPARE(state.pageText(), QStringLiteral("Page 5 of 5"));
        QVERIFY(!state.nextEnabled());
        // The move checks the bound itself and does not rely on a disabled button.
        state.nextPage();
        QCOMPARE(state.currentPage(), 5);
        state.previousPage();
        QCOMPARE(state.currentPage(), 1);
    }

    void aCellShowsItsPageAtPageWidth()
    {
        PreviewState state(10);
        state.setGrid(2, 2);
        state.setCurrentPage(5);
        // Cells count from 1 and page 5 is in the first, so the third shows 5 + 3 - 1 = 7. The
        // click also leaves the grid, so no thumbnails remain.
        state.cellClicked(3);
        QCOMPARE(state.currentPage(), 7);
        QCOMPARE(state.zoom(), Zoom::PageWidth);
        QCOMPARE(state.thumbnailsPresent(), 0);
        QCOMPARE(state.pageText(), QStringLiteral("Page 7 of 10"));
    }

    // A magnified page moves one page at a time, and both moves are offered where they lead
    // somewhere.
    void aMagnifiedPageMovesByOne()
    {
        PreviewState state(3);
        state.setGrid(2, 1);
        // Opens page 2 out of a grid that moves by two. With that step still in force, the next
        // move would pass over page 3.
        state.cellClicked(2);
        QVERIFY(state.previousEnabled());
        state.nextPage();
        QCOMPARE(state.currentPage(), 3);
        QVERIFY(!state.nextEnabled());
        state.nextPage();
        QCOMPARE(state.currentPage(), 3);
        // From page 3 the three moves give 2, 1 and 1 again: the last one must not go below the
        // first page.
        state.previousPage();
        state.previousPage();
        state.previousPage();
        QCOMPARE(state.currentPage(), 1);
        QVERIFY(!state.previousEnabled());
    }

    void boundsHold()
    {
        PreviewState state(4);
        // Both counts are held within 1 to 10, so 0 becomes 1 and 25 becomes 10.
        state.setGrid(0, 25);
        QCOMPARE(state.pagesAcross(), 1);
        QCOMPARE(state.pagesDown(), 10);
        // A page number out of range goes to the nearer end: 9 of 4 becomes 4, and -3 becomes 1.
        state.setCurrentPage(9);
        QCOMPARE(state.currentPage(), 4);
        state.setCurrentPage(-3);
        QCOMPARE(state.currentPage(), 1);
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("pages");
        // The zoom travels as an int, so the enum need not be registered with Qt's type system;
        // the test casts it back.
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("zoomText");
        QTest::newRow("one page") << 1 << int(Zoom::NoZoom) << "Page 1 of 1"
                                  << "No Zoom";
        // With no pages there is no current one to number, so the text has its own wording instead
        // of "Page 1 of 0".
        QTest::newRow("no pages") << 0 << int(Zoom::NoZoom) << "No pages in the chosen range"
                                  << "No Zoom";
        QTest::newRow("page width") << 2 << int(Zoom::PageWidth) << "Page 1 of 2"
                                    << "Zoom (Page Width)";
        QTest::newRow("50") << 2 << int(Zoom::Percent50) << "Page 1 of 2"
                            << "Zoom (50%)";
        QTest::newRow("75") << 2 << int(Zoom::Percent75) << "Page 1 of 2"
                            << "Zoom (75%)";
        QTest::newRow("100") << 2 << int(Zoom::Percent100) << "Page 1 of 2"
                             << "Zoom (100%)";
        QTest::newRow("200") << 2 << int(Zoom::Percent200) << "Page 1 of 2"
                             << "Zoom (200%)";
        QTest::newRow("300") << 2 << int(Zoom::Percent300) << "Page 1 of 2"
                             << "Zoom (300%)";
    }
    void statusTexts()
    {
        QFETCH(int, pages);
        QFETCH(int, zoom);
        QFETCH(QString, page);
        QFETCH(QString, zoomText);
        PreviewState state(pages);
        state.setZoom(Zoom(zoom));
        QCOMPARE(state.pageText(), page);
        QCOMPARE(state.zoomText(), zoomText);
    }
};

// Runs on a QCoreApplication, which holds the tested code to what works without widgets or a
// display.
QTEST_GUILESS_MAIN(TestPreviewState)
#include "tst_previewstate.moc"
