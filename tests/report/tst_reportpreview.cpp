// "Report Preview" and its two dialogs, driven through the real windows offscreen.
#include "platform/ui/dialogunits.h"
#include "report/pagefixture.h"
#include "reports/ui/clampspinbox.h"
#include "reports/ui/desktopreportwindows.h"
#include "reports/ui/pageview.h"
#include "reports/ui/pdfexport.h"
#include "reports/ui/previewdialogs.h"
#include "reports/ui/reportpreview.h"
#include "support/fakemessagebox.h"
#include "support/files.h"
#include "support/filesizelimit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <optional>

using reports::ReportPreviewWindow;
using reports::Zoom;

namespace {

// Stands in for the save dialog. The answer is set before the step that asks; left empty, it acts
// as a cancelled dialog.
class FakeSaveFileDialog final : public reports::SaveFileDialog {
public:
    std::optional<QString> saveFile(const QString &title, const QString &filter,
                                    const QString &initial) override
    {
        // Each call appends three strings, so a size of 3 means the dialog was asked once, and
        // index 2 holds the file name it offered.
        asked << title << filter << initial;
        return answer;
    }
    QStringList asked;
    std::optional<QString> answer;
};

/// Lets act() work the modal window or pop-up that the next step opens.
void whenOpen(std::function<void(QWidget *)> act)
{
    // The zero timer fires from the event loop that the modal window or menu runs, so whenOpen
    // must come before the call that blocks. A pop-up is looked for first because a menu can be
    // open over a modal window.
    QTimer::singleShot(0, [act] {
        QWidget *w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        // A failed check inside a callback marks the test as failed but returns only from the
        // callback; the code that opened the window still runs on.
        QVERIFY(w);
        act(w);
        if (w->isVisible()) // a failed step must not leave the test waiting
            w->close();
    });
}

void typeInto(QAbstractSpinBox *box, const QString &text)
{
    // Selecting the old text first makes the keys replace it instead of adding to it: typing 2
    // over 1 gives 2, not 12. Return then finishes the entry.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Collects standard output only, and waits for at most the default 30 seconds of QProcess. A
// program that fails to start gives an empty string, so the callers' searches for expected text
// fail rather than pass.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Lists the page files in the cells on show, by base name, such as "page5". A grid can have more
// cells than there are pages left; those spare cells are hidden and are skipped here.
QStringList visiblePages(const ReportPreviewWindow &w)
{
    QStringList pages;
    for (reports::PageView *cell : w.cells())
        if (cell->isVisible())
            pages << QFileInfo(cell->page()).baseName();
    return pages;
}

} // namespace

// Most tests here open a preview over fixture pages, work it by keys, clicks or actions, and read
// the result back from the cells, the status zones and the state. Steps that open a modal window
// or a pop-up are prepared with whenOpen, as the call that opens it does not return until it
// closes. The fakes for the save dialog and message box are shared members, put back to their
// first state before each test.
class TestReportPreview : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    FakeSaveFileDialog m_files;
    testsupport::FakeMessageBox m_box;

    // Writes the given number of page files and returns their paths. The folder name holds the
    // count and the paper size, so that sets of different shape do not overwrite each other's
    // page1. A failure is fatal because the QtTest check macros return without a value and cannot
    // be used in a function that returns one.
    QStringList pages(int count, report::PaperSize paper = {})
    {
        QDir dir(m_dir.path());
        const QString sub =
            QStringLiteral("%1-%2x%3").arg(count).arg(paper.width).arg(paper.height);
        dir.mkpath(sub);
        dir.cd(sub);
        const QStringList paths = testsupport::writePages(dir, count, paper);
        if (paths.size() != count)
            qFatal("cannot write the page fixtures");
        return paths;
    }

    // The window gets a fixed size and is waited for until it is exposed, since the tests measure
    // geometry and send input straight afterwards. The caller owns the window and it goes at the
    // end of the test.
    std::unique_ptr<ReportPreviewWindow> open(const QStringList &files, int firstPage = 1)
    {
        // The fakes are handed over here, yet a test may still change m_files.answer up to the
        // moment it triggers the save.
        auto w = std::make_unique<ReportPreviewWindow>(files, m_files, m_box, nullptr, firstPage);
        w->resize(900, 700);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qFatal("the preview did not show");
        return w;
    }

    // Triggering a disabled action does nothing and says nothing, so its state is checked first. A
    // failed check leaves this helper and not the test that called it.
    static void trigger(ReportPreviewWindow &w, const char *name)
    {
        QAction *a = w.action(QString::fromLatin1(name));
        QVERIFY2(a, name);
        QVERIFY2(a->isEnabled(), name);
        a->trigger();
    }

private slots:
    // QtTest calls this before each test function and before each row of its data, so no answer,
    // question or message is carried over from the one before.
    void init()
    {
        m_files = FakeSaveFileDialog();
        m_box = testsupport::FakeMessageBox();
    }

    void menusAndMessages()
    {
        auto w = open(pages(3));
        QCOMPARE(w->windowTitle(), QStringLiteral("Report Preview"));
        const platform::DialogUnits du(w->font());
        QCOMPARE(w->minimumWidth(), du.x(315));
        QCOMPARE(w->pageArea()->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));

        auto *bar = w->findChild<QMenuBar *>();
        QStringList menus;
        for (QAction *a : bar->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"&File", "&View", "&Zoom"}));
        // Gives a menu as a list of texts with "-" for a separator, so one comparison covers the
        // wording, the mnemonics, the order and the grouping.
        auto items = [&](int menu) {
            QStringList texts;
            for (QAction *a : bar->actions().at(menu)->menu()->actions())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return texts;
        };
        QCOMPARE(items(0), (QStringList{"&Print", "Save as P&DF...", "-", "E&xit"}));
        QCOMPARE(items(1), (QStringList{"&Next Page(s)", "&Previous Page(s)", "-",
                                        "&Jump to a page", "-", "&Change Display"}));
        QCOMPARE(items(2),
                 (QStringList{"No &Zoom", "-", "Page &Width", "-", "&50 Percent", "&75 Percent",
                              "&100 Percent", "&200 Percent", "&300 Percent"}));
        QVERIFY(w->action("ZOOMNOZOOM")->isChecked());
        QVERIFY(!w->action("PREVPAGE")->isEnabled());

        // Menu items speak in zone 1 while highlighted; spin boxes while they have the focus.
        const std::pair<const char *, const char *> tips[] = {
            {"PRINT", "Print the report"},
            {"EXIT", "Exit without printing the report"},
            {"NEXTPAGE", "View the next page or pages of the report"},
            {"JUMPTOPAGE", "Jump to a specific page of the report"},
            {"CHANGEDISPLAY", "Change the number of pages displayed"},
        };
        for (const auto &[name, tip] : tips) {
            // Sends the action's status tip as highlighting it would, without opening the menu.
            w->action(name)->showStatusText(bar);
            QCOMPARE(w->zoneText(1), QString::fromLatin1(tip));
        }
        const std::pair<QWidget *, const char *> focused[] = {
            {w->acrossBox(), "Select the number of thumbnails in a row"},
            {w->downBox(), "Select the number of thumbnails in a column"},
            {w->pageBox(), "Enter a page number from 1 to 3"},
        };
        for (const auto &[box, tip] : focused) {
            // The prompt for a box appears on focus, so moving from box to box must replace the
            // previous text each time. The page prompt also carries the range, 1 to 3 for this
            // report.
            box->setFocus();
            QCOMPARE(w->zoneText(1), QString::fromLatin1(tip));
        }
        QCOMPARE(w->zoneText(2), QStringLiteral("Page 1 of 3"));
        QCOMPARE(w->zoneText(3), QStringLiteral("No Zoom"));
        QCOMPARE(w->findChild<QLabel *>("ZONE2")->width(), du.x(90));
        QCOMPARE(w->findChild<QLabel *>("ZONE3")->width(), du.x(70));
    }

    void toolbar()
    {
        auto w = open(pages(3));
        const platform::DialogUnits du(w->font());
        QCOMPARE(w->findChild<QWidget *>("TOOLBAR")->height(), du.y(18));
        const std::tuple<const char *, QRect, const char *> buttons[] = {
            {"PRINTBUTTON", du.rect(3, 2, 14, 14), "Print this report"},
            {"EXITBUTTON", du.rect(19, 2, 14, 14), "Exit without printing the report"},
            {"ZOOMBUTTON", du.rect(37, 2, 14, 14), "Zoom in on a page of the report"},
        };
        for (const auto &[name, at, tip] : buttons) {
            auto *b = w->findChild<QToolButton *>(name);
            QCOMPARE(b->geometry(), at);
            QCOMPARE(b->toolTip(), QString::fromLatin1(tip));
            QVERIFY(!b->icon().isNull());
        }
        // At their places in units, or pushed right by a prompt or box before them that
        // needs more room; each as wide as its largest number needs, none over the next.
        const struct {
            reports::ClampSpinBox *box;
            QRect at;
            const char *widest;
        } boxes[] = {{w->pageBox(), du.rect(85, 3, 33, 12), "9999"},
                     {w->acrossBox(), du.rect(152, 3, 20, 12), "10"},
                     {w->downBox(), du.rect(202, 3, 20, 12), "10"}};
        // Holds the last pixel column of the box before. QRect::right() is left + width - 1, so a
        // box at 10 that is 20 wide ends at 29, and the next may start at 30 at the earliest.
        int previousRight = 0;
        for (const auto &b : boxes) {
            const QRect g = b.box->geometry();
            // Top and height must match the units exactly; only the left edge and the width may
            // grow, to make room for wider text.
            QCOMPARE(g.top(), b.at.top());
            QCOMPARE(g.height(), b.at.height());
            QVERIFY(g.left() >= b.at.left() && g.left() > previousRight);
            QVERIFY(g.width() >= b.at.width());
            previousRight = g.right();
            QLineEdit *edit = b.box->findChild<QLineEdit *>();
            // Measured on the inner line edit, because the spin box's own width also includes its
            // buttons and frame. The page box must have room for four digits even though this
            // report has three pages.
            QVERIFY(edit->width() >=
                    edit->fontMetrics().horizontalAdvance(QLatin1String(b.widest)));
        }
        QCOMPARE(w->pageBox()->maximum(), 3);
        QCOMPARE(w->acrossBox()->maximum(), 10);
        QCOMPARE(w->downBox()->minimum(), 1);
        QStringList prompts;
        // A label with a buddy is the prompt of a box, whose mnemonic moves the focus there. Other
        // labels in the toolbar are left out.
        for (QLabel *label : w->findChild<QWidget *>("TOOLBAR")->findChildren<QLabel *>())
            if (label->buddy())
                prompts << label->text();
        QCOMPARE(prompts, (QStringList{"&Page:", "&Across:", "&Down:"}));
    }

    void onePageFitsTheWindow()
    {
        auto w = open(pages(1));
        // With a single page there is nowhere to go and no grid to choose, so the View menu and
        // the three boxes are off, while zooming still makes sense and stays on.
        QVERIFY(!w->viewMenu()->menuAction()->isEnabled());
        QVERIFY(!w->pageBox()->isEnabled());
        QVERIFY(!w->acrossBox()->isEnabled());
        QVERIFY(!w->downBox()->isEnabled());
        QCOMPARE(w->zoneText(2), QStringLiteral("Page 1 of 1"));
        QCOMPARE(w->cells().size(), 1);
        const QRect cell = w->cells().constFirst()->geometry();
        QVERIFY(w->pageArea()->rect().contains(cell));
        // Fitted: the page's height takes the area's whole height but for the gaps.
        const platform::DialogUnits du(w->font());
        // The cell may fall short of the area by less than 6 vertical units, which leaves room for
        // the gaps above and below but would catch a page fitted to the wrong side.
        QVERIFY(cell.height() > w->pageArea()->height() - du.y(6));
        QVERIFY(w->zoomMenu()->menuAction()->isEnabled());
    }

    void fivePagesInATwoByTwoGrid()
    {
        auto w = open(pages(5));
        typeInto(w->acrossBox(), QStringLiteral("2"));
        typeInto(w->downBox(), QStringLiteral("2"));
        QCOMPARE(w->cells().size(), 4);
        QCOMPARE(visiblePages(*w), (QStringList{"page1", "page2", "page3", "page4"}));
        QCOMPARE(w->zoneText(2), QStringLiteral("Pages 1-4 of 5"));
        // A step moves by a whole grid: four cells from page 1 lead to page 5, the last one. Three
        // cells then have no page, so just one is visible, and the page box takes the number of
        // the first page on show.
        trigger(*w, "NEXTPAGE");
        QCOMPARE(visiblePages(*w), QStringList{"page5"});
        QCOMPARE(w->zoneText(2), QStringLiteral("Page 5 of 5"));
        QVERIFY(!w->action("NEXTPAGE")->isEnabled());
        QCOMPARE(w->pageBox()->value(), 5);
        // Page Up is the window's even while a spin box has the focus.
        w->pageBox()->setFocus();
        QTest::keyClick(w->pageBox(), Qt::Key_PageUp);
        // The way back is a whole grid as well, 5 - 4 = 1, and Page Down then returns to 5.
        QCOMPARE(w->state().currentPage(), 1);
        QCOMPARE(w->zoneText(2), QStringLiteral("Pages 1-4 of 5"));
        QTest::keyClick(w->pageBox(), Qt::Key_PageDown);
        QCOMPARE(w->state().currentPage(), 5);
    }

    // The first page's shape in window units decides the cells: 400 x 300 units with the
    // toolbar, pages of 210 x 297 units, a 2 x 2 grid.
    void theGridInWindowUnits()
    {
        // The paper must be worked out before the preview exists, so a plain widget with the same
        // font supplies the dialog units.
        QWidget probe;
        probe.setFont(platform::windowFont());
        const platform::DialogUnits du(probe.font());
        // Turns a length in dialog units into paper size in thousandths of an inch, by way of
        // pixels at 96 to the inch. A horizontal unit is a quarter of the base width and a
        // vertical one an eighth of the base height. With a base height of 16, 297 units are 594
        // pixels, or 6187.5, which becomes 6188. Rounding up both times keeps the way back from
        // landing one unit short.
        auto paperFor = [](int units, double base, double per) {
            const int pixels = int(std::ceil(units * base / per));
            return int(std::ceil(pixels * 1000.0 / 96.0));
        };
        const report::PaperSize paper{paperFor(210, du.baseWidth(), 4),
                                      paperFor(297, du.baseHeight(), 8)};
        auto w = open(pages(4, paper));
        QCOMPARE(w->imageWidth(), 210);
        QCOMPARE(w->imageHeight(), 297);
        // What the window needs around the page area. Adding it to the wanted size makes the area
        // itself 400 by 282 units, which is 300 less the 18 of the toolbar.
        const QSize outside = w->size() - w->pageArea()->size();
        w->resize(outside + QSize(du.x(400), du.y(282)));
        // The layout follows the resize through the event loop, so the size is polled. The cells
        // must not be measured before it has settled.
        QTRY_COMPARE(w->pageArea()->size(), QSize(du.x(400), du.y(282)));
        typeInto(w->acrossBox(), QStringLiteral("2"));
        typeInto(w->downBox(), QStringLiteral("2"));
        const QList<reports::PageView *> cells = w->cells();
        QCOMPARE(cells.size(), 4);
        // Height decides here. Each row gets 282 / 2 = 141 units, and less a gap of 3 that leaves
        // 138. The width keeps the page's shape: 138 * 210 / 297 is 97.6, cut to 97. The next
        // column starts at 1 + 97 + 3 = 101 and the next row at 1 + 138 + 3 = 142, so columns sit
        // side by side instead of spreading over the 400 units.
        QCOMPARE(cells.at(0)->geometry(), du.rect(1, 1, 97, 138));
        QCOMPARE(cells.at(1)->geometry(), du.rect(101, 1, 97, 138));
        QCOMPARE(cells.at(2)->geometry(), du.rect(1, 142, 97, 138));
        QCOMPARE(cells.at(3)->geometry(), du.rect(101, 142, 97, 138));
    }

    void resizingRedrawsTheGrid()
    {
        auto w = open(pages(4));
        typeInto(w->acrossBox(), QStringLiteral("2"));
        const int before = w->cells().constFirst()->height();
        w->resize(w->width(), w->height() - 200);
        // Polled, as the new size arrives through the event loop. The cell has to lose over 100 of
        // the 200 pixels taken from the window, not all of them, since with two cells across the
        // width can also limit its size.
        QTRY_VERIFY(w->cells().constFirst()->height() < before - 100);
        QVERIFY(w->pageArea()->rect().contains(w->cells().constLast()->geometry()));
    }

    // 0 and 25 typed into the across box: the nearer bound, never a refused keystroke.
    void spinBoxesKeepToTheirRange_data()
    {
        // The boxes are named by their object names. The report in this test has 6 pages, so the
        // page box runs from 1 to 6, while the two grid boxes run from 1 to 10 whatever the number
        // of pages.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("across 0") << "PAGESACROSS"
                                  << "0" << 1;
        QTest::newRow("across 25") << "PAGESACROSS"
                                   << "25" << 10;
        QTest::newRow("down 11") << "PAGESDOWN"
                                 << "11" << 10;
        QTest::newRow("page 9 of 6") << "CURRENTPAGE"
                                     << "9" << 6;
        QTest::newRow("page 0") << "CURRENTPAGE"
                                << "0" << 1;
        QTest::newRow("page 4") << "CURRENTPAGE"
                                << "4" << 4;
    }
    void spinBoxesKeepToTheirRange()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, value);
        auto w = open(pages(6));
        auto *spin = w->findChild<reports::ClampSpinBox *>(box);
        typeInto(spin, typed);
        QCOMPARE(spin->value(), value);
        // The other grid box is still at 1, so the number of cells equals the value typed: 25
        // across becomes 10 and gives 10 cells, four more than there are pages. For the page box
        // the first and only page on show tells the value.
        if (box == QStringLiteral("PAGESACROSS"))
            QCOMPARE(w->cells().size(), value);
        else if (box == QStringLiteral("PAGESDOWN"))
            QCOMPARE(w->cells().size(), value);
        else
            QCOMPARE(visiblePages(*w), QStringList{QStringLiteral("page%1").arg(value)});
    }

    void aCellShowsItsPageAtPageWidth()
    {
        const QStringList files = pages(10);
        auto w = open(files);
        typeInto(w->acrossBox(), QStringLiteral("2"));
        typeInto(w->downBox(), QStringLiteral("2"));
        typeInto(w->pageBox(), QStringLiteral("5"));
        QCOMPARE(visiblePages(*w).constFirst(), QStringLiteral("page5"));
        // The grid shows pages 5 to 8, so the cell at index 2 is page 7, whose file is at index 6
        // of the list.
        QTest::mouseClick(w->cells().at(2), Qt::LeftButton);
        // Grid and magnified page exclude each other: in a zoom there are no cells, and in the
        // grid there is no zoomed page.
        QVERIFY(w->cells().isEmpty());
        QVERIFY(w->zoomedPage());
        QCOMPARE(w->zoomedPage()->page(), files.at(6));
        QCOMPARE(w->zoneText(2), QStringLiteral("Page 7 of 10"));
        QCOMPARE(w->zoneText(3), QStringLiteral("Zoom (Page Width)"));
        QVERIFY(w->action("ZOOMPAGEWIDTH")->isChecked());
        QCOMPARE(w->zoomControl()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // At page width the page is exactly as wide as the viewport. Nothing is left to scroll
        // sideways, which is why the horizontal bar is off here but on at the percentages.
        QCOMPARE(w->zoomedPage()->width(), w->zoomControl()->viewport()->width());
        QVERIFY(w->action("PREVPAGE")->isEnabled());

        // A click on the magnified page goes back to the grid at the same page.
        QTest::mouseClick(w->zoomedPage(), Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(!w->zoomedPage());
        QCOMPARE(w->cells().size(), 4);
        // The grid starts at the page that was magnified, not at the multiple of four it came
        // from: 7 to 10 rather than 5 to 8.
        QCOMPARE(visiblePages(*w), (QStringList{"page7", "page8", "page9", "page10"}));
        QCOMPARE(w->zoneText(3), QStringLiteral("No Zoom"));
    }

    void zoomsScaleTheNaturalPage_data()
    {
        // Each row names a zoom action, the factor it applies to the natural page size and the
        // text expected in the third status zone.
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("zone3");
        QTest::newRow("50") << "ZOOM50" << 0.5 << "Zoom (50%)";
        QTest::newRow("75") << "ZOOM75" << 0.75 << "Zoom (75%)";
        QTest::newRow("100") << "ZOOM100" << 1.0 << "Zoom (100%)";
        QTest::newRow("200") << "ZOOM200" << 2.0 << "Zoom (200%)";
        QTest::newRow("300") << "ZOOM300" << 3.0 << "Zoom (300%)";
    }
    void zoomsScaleTheNaturalPage()
    {
        QFETCH(QString, item);
        QFETCH(double, factor);
        QFETCH(QString, zone3);
        auto w = open(pages(3));
        trigger(*w, qPrintable(item));
        // The natural size is multiplied and rounded per side, so 75% gives 612 x 792 and 300%
        // gives 2448 x 3168.
        QCOMPARE(w->zoneText(3), zone3);
        QCOMPARE(w->zoneText(2), QStringLiteral("Page 1 of 3"));
        // US Letter at 96 dpi is 816 x 1056 pixels.
        QCOMPARE(w->zoomedPage()->size(), QSize(qRound(816 * factor), qRound(1056 * factor)));
        QCOMPARE(w->zoomControl()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(w->action(item)->isChecked());
        trigger(*w, qPrintable(item)); // chosen again, it stays the one checked
        QVERIFY(w->action(item)->isChecked());
        QVERIFY(!w->action("ZOOMNOZOOM")->isChecked());
        // In a zoom the pages go one by one and stop at the last.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w.get(), Qt::Key_PageDown);
        // Page Down was pressed three times from page 1: the first two lead to 2 and 3, and the
        // third has no page to go to and changes nothing.
        QCOMPARE(w->zoneText(2), QStringLiteral("Page 3 of 3"));
        QVERIFY(!w->action("NEXTPAGE")->isEnabled());
        // Sharp at every size: the fixture's black bar starts at 1" with no blur around its edge.
        const QImage shot = w->zoomedPage()->grab().toImage();
        // The sampled row lies 76.8 pixels down at full size. At 75% the bar starts at column 72
        // and the row is 57.6, taken as 58.
        const int edge = qRound(96 * factor), middle = qRound(76.8 * factor);
        QCOMPARE(shot.pixelColor(edge, middle), QColor(Qt::black));
        // The pixel just left of the bar must be pure white. A page drawn once and stretched as a
        // picture would show grey here.
        QCOMPARE(shot.pixelColor(edge - 1, middle), QColor(Qt::white));
    }

    void theZoomPopUp()
    {
        auto w = open(pages(3));
        QStringList texts;
        QString checked;
        // Prepared before the click on the zoom button, because the menu holds the click until it
        // closes. The texts and the check mark are copied out and compared afterwards.
        whenOpen([&](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            QVERIFY(menu);
            for (QAction *a : menu->actions()) {
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
                if (a->isChecked())
                    checked = a->text();
            }
            // The index counts the separator: No Zoom is 0, the separator 1, Page Width 2, 50% 3,
            // 75% 4 and 100% 5.
            QAction *choice = menu->actions().at(5); // 100%
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choice).center());
        });
        QTest::mouseClick(w->zoomButton(), Qt::LeftButton);
        // The pop-up has the same choices as the Zoom menu but no mnemonics, and one separator
        // instead of two.
        QCOMPARE(texts,
                 (QStringList{"No Zoom", "-", "Page Width", "50%", "75%", "100%", "200%", "300%"}));
        QCOMPARE(checked, QStringLiteral("No Zoom"));
        QCOMPARE(w->state().zoom(), Zoom::Percent100);
        QCOMPARE(w->zoneText(3), QStringLiteral("Zoom (100%)"));

        // Dismissed: nothing changes, and the check mark followed the zoom.
        whenOpen([&](QWidget *popup) {
            for (QAction *a : popup->actions())
                if (a->isChecked())
                    checked = a->text();
            // Escape closes the menu without a choice, so the zoom of 100% picked before must
            // still hold.
            QTest::keyClick(popup, Qt::Key_Escape);
        });
        QTest::mouseClick(w->zoomButton(), Qt::LeftButton);
        QCOMPARE(checked, QStringLiteral("100%"));
        QCOMPARE(w->state().zoom(), Zoom::Percent100);
        QVERIFY(w->zoomedPage());
    }

    void jumpToAPage_data()
    {
        // Each row gives the text typed, the way the dialog is closed and the page on show
        // afterwards. The test starts from page 2, so the two rows that give up expect 2, and 60
        // is brought down to the last page, 6.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("close");
        QTest::addColumn<int>("page");
        QTest::newRow("OK") << "4"
                            << "OK" << 4;
        QTest::newRow("Enter") << "3"
                               << "Enter" << 3;
        QTest::newRow("beyond the last") << "60"
                                         << "OK" << 6;
        QTest::newRow("Cancel") << "4"
                                << "CANCEL" << 2;
        QTest::newRow("close box") << "4"
                                   << "close" << 2;
    }
    void jumpToAPage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, close);
        QFETCH(int, page);
        auto w = open(pages(6));
        // Moving to page 2 first tells a cancelled jump, which stays there, from one that falls
        // back to page 1.
        trigger(*w, "NEXTPAGE");
        QString title, message;
        whenOpen([&](QWidget *dialog) {
            auto *jump = qobject_cast<reports::JumpWindow *>(dialog);
            QVERIFY(jump);
            title = jump->windowTitle();
            QCOMPARE(jump->pageBox()->value(), 2);
            QCOMPARE(jump->pageBox()->maximum(), 6);
            jump->pageBox()->setFocus();
            // The message is tied to the focus of the box, so it is read after the focus is set
            // and while the dialog is still open.
            message = jump->findChild<QStatusBar *>()->currentMessage();
            jump->pageBox()->selectAll();
            QTest::keyClicks(jump->pageBox(), typed);
            // Enter is pressed in the box itself, and "close" uses the window's close box. Any
            // other text is taken as the object name of the button to click.
            if (close == QStringLiteral("Enter"))
                QTest::keyClick(jump->pageBox(), Qt::Key_Return);
            else if (close == QStringLiteral("close"))
                jump->close();
            else
                QTest::mouseClick(jump->findChild<QPushButton *>(close), Qt::LeftButton);
        });
        trigger(*w, "JUMPTOPAGE");
        QCOMPARE(title, QStringLiteral("Jump to a Report Page"));
        QCOMPARE(message, QStringLiteral("Select a page of the report"));
        QCOMPARE(w->state().currentPage(), page);
        QCOMPARE(w->pageBox()->value(), page);
    }

    void changeTheDisplay()
    {
        auto w = open(pages(8));
        QString title;
        // Opens the dialog, fills both boxes and presses OK. By the time it returns the dialog has
        // closed, so the grid can be checked at once.
        auto choose = [&](const QString &across, const QString &down) {
            whenOpen([&, across, down](QWidget *dialog) {
                auto *select = qobject_cast<reports::SelectWindow *>(dialog);
                QVERIFY(select);
                title = select->windowTitle();
                typeInto(select->acrossBox(), across);
                typeInto(select->downBox(), down);
                QTest::mouseClick(select->okButton(), Qt::LeftButton);
            });
            trigger(*w, "CHANGEDISPLAY");
        };
        // 25 down is held to 10, so 3 x 10 makes 30 cells for 8 pages, and the status counts the
        // pages, not the cells.
        choose(QStringLiteral("3"), QStringLiteral("25"));
        QCOMPARE(title, QStringLiteral("Change the Report Display"));
        QCOMPARE(w->cells().size(), 30);
        QCOMPARE(w->acrossBox()->value(), 3);
        QCOMPARE(w->downBox()->value(), 10);
        QCOMPARE(w->zoneText(2), QStringLiteral("Pages 1-8 of 8"));

        // While a page is magnified the new grid waits for the return to the grid.
        trigger(*w, "ZOOM75");
        // Chosen during a zoom, the 2 x 1 grid leaves the magnified page alone. Its two cells
        // appear once No Zoom is picked.
        choose(QStringLiteral("2"), QStringLiteral("1"));
        QVERIFY(w->zoomedPage());
        trigger(*w, "ZOOMNOZOOM");
        QCOMPARE(w->cells().size(), 2);
        QCOMPARE(w->zoneText(2), QStringLiteral("Pages 1-2 of 8"));
    }

    // A spin box of the grid goes back to the grid.
    void theGridBoxesEndAZoom()
    {
        auto w = open(pages(4));
        trigger(*w, "ZOOM200");
        typeInto(w->downBox(), QStringLiteral("2"));
        QVERIFY(!w->zoomedPage());
        // The across box is still at 1, so 2 down makes two cells.
        QCOMPARE(w->cells().size(), 2);
        QVERIFY(w->action("ZOOMNOZOOM")->isChecked());
    }

    void theAnswer_data()
    {
        // Print and its button must answer true; Exit, its button and the close box must answer
        // false.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("print");
        QTest::newRow("Print") << "PRINT" << true;
        QTest::newRow("print button") << "PRINTBUTTON" << true;
        QTest::newRow("Exit") << "EXIT" << false;
        QTest::newRow("exit button") << "EXITBUTTON" << false;
        QTest::newRow("close box") << "close" << false;
    }
    void theAnswer()
    {
        QFETCH(QString, how);
        QFETCH(bool, print);
        // The preview is modal and is opened by the last line of the test, so the step that ends
        // it is set up first.
        whenOpen([&](QWidget *window) {
            auto *w = qobject_cast<ReportPreviewWindow *>(window);
            QVERIFY(w);
            // The names are tried in order: the close box, then a toolbar button of that name, and
            // if there is none, the action.
            if (how == QStringLiteral("close"))
                w->close();
            else if (auto *button = w->findChild<QToolButton *>(how))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                w->action(how)->trigger();
        });
        // Through the interface the report run calls.
        reports::DesktopReportWindows windows(m_box, nullptr, &m_files);
        // No print function is passed, so choosing Print ends the preview straight away.
        // previewStaysUntilThePagesAreSent covers the case with one.
        QCOMPARE(windows.reportPreview(pages(2), 1, {}, {}), print);
    }

    void noPagesInTheRange()
    {
        // Set at the end of the callback, so a check that failed halfway, or a window that never
        // opened, shows up after the preview has returned.
        bool checked = false;
        whenOpen([&](QWidget *window) {
            auto *w = qobject_cast<ReportPreviewWindow *>(window);
            QVERIFY(w);
            QCOMPARE(w->zoneText(2), QStringLiteral("No pages in the chosen range"));
            QVERIFY(w->cells().isEmpty());
            QVERIFY(!w->viewMenu()->menuAction()->isEnabled());
            QVERIFY(!w->zoomMenu()->menuAction()->isEnabled());
            QVERIFY(!w->action("PRINT")->isEnabled());
            QVERIFY(!w->action("SAVEPDF")->isEnabled());
            QVERIFY(!w->findChild<QToolButton *>("PRINTBUTTON")->isEnabled());
            QVERIFY(!w->zoomButton()->isEnabled());
            // A page key must have no effect without pages; the status text is compared again to
            // see that it did not turn into a page number.
            QTest::keyClick(w, Qt::Key_PageDown);
            QCOMPARE(w->zoneText(2), QStringLiteral("No pages in the chosen range"));
            checked = true;
            w->action("EXIT")->trigger();
        });
        QCOMPARE(reports::reportPreview({}, m_files, m_box), false);
        QVERIFY(checked);
    }

    // Judged by poppler: one PDF page per page file, text as text, fonts embedded.
    // A run of pages 2 to 6 counts in its own numbers: status, page box and jump.
    void keysGoToTheFirstAndLastPage()
    {
        // The five files are pages 2 to 6 of the report. The last number is the first page plus
        // the count less one: 2 + 5 - 1 = 6.
        auto w = open(pages(5), 2);
        QCOMPARE(w->zoneText(2), QStringLiteral("Page 2 of 6"));
        QCOMPARE(w->pageBox()->value(), 2);
        QCOMPARE(w->pageBox()->minimum(), 2);
        QCOMPARE(w->pageBox()->maximum(), 6);
        // The page area has the focus from the start, so Home and End turn pages without a click
        // first. In a spin box they would belong to its text.
        QVERIFY(QApplication::focusWidget() == w->pageArea());
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *status;
        } steps[] = {{Qt::Key_End, {}, "Page 6 of 6"},
                     {Qt::Key_Home, {}, "Page 2 of 6"},
                     {Qt::Key_End, Qt::ControlModifier, "Page 6 of 6"},
                     {Qt::Key_PageUp, {}, "Page 5 of 6"},
                     {Qt::Key_Home, Qt::ControlModifier, "Page 2 of 6"}};
        for (const auto &step : steps) {
            // Sent to whatever has the focus, so a step that moved the focus away would fail the
            // next one.
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
            QCOMPARE(w->zoneText(2), QLatin1String(step.status));
        }
        // The page box takes the report's numbers too.
        typeInto(w->pageBox(), QStringLiteral("4"));
        // typeInto has already entered the number, so this second Enter finds nothing new and must
        // leave the page as it is.
        QTest::keyClick(w->pageBox(), Qt::Key_Enter);
        // The state counts from the first page file, while the box and the status use the report's
        // numbers: report page 4 is 4 - 2 + 1 = 3 in the state.
        QCOMPARE(w->state().currentPage(), 3);
        QCOMPARE(w->zoneText(2), QStringLiteral("Page 4 of 6"));
        w->state();
        w->findChild<QSpinBox *>(QStringLiteral("PAGESACROSS"))->setValue(2);
        // Two cells across from report page 4 hold pages 4 and 5, so the range in the status is in
        // report numbers too.
        QCOMPARE(w->zoneText(2), QStringLiteral("Pages 4-5 of 6"));
    }

    // The arrows scroll a magnified page unless the page box has the focus.
    void arrowsScrollAMagnifiedPage()
    {
        auto w = open(pages(3));
        trigger(*w, "ZOOM200");
        QScrollBar *down = w->zoomControl()->verticalScrollBar();
        QScrollBar *across = w->zoomControl()->horizontalScrollBar();
        QCOMPARE(down->value(), 0);
        // Opening the zoom does not decide which widget the arrows reach, so the focus is put on
        // the page area before the keys are sent to the focused widget.
        w->pageArea()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(down->value() > 0);
        QVERIFY(across->value() > 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(down->value(), 0);
        w->pageBox()->setFocus();
        // In the page box Up is the spin box's own step, from page 1 to 2. The status shows that
        // the key turned the page instead of scrolling.
        QTest::keyClick(w->pageBox(), Qt::Key_Up);
        QCOMPARE(down->value(), 0);
        QCOMPARE(w->zoneText(2), QStringLiteral("Page 2 of 3"));
    }

    // Ctrl and the wheel step through the zooms, from the grid up and back to it.
    void ctrlWheelZooms()
    {
        auto w = open(pages(2));
        auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
            // Looked up again for each turn of the wheel, because entering or leaving a zoom
            // changes the widget under the pointer: the page area in the grid, the viewport of the
            // scroll area in a zoom.
            QWidget *target = w->zoomControl() ? w->zoomControl()->viewport() : w->pageArea();
            const QPointF at(target->width() / 2.0, target->height() / 2.0);
            QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            // Delivered directly, so the zoom has already changed when the call returns. A delta
            // of 120 is one notch of a common wheel.
            QApplication::sendEvent(target, &event);
        };
        wheel(120);
        QCOMPARE(w->zoneText(3), QStringLiteral("Zoom (50%)"));
        wheel(120);
        QCOMPARE(w->zoneText(3), QStringLiteral("Zoom (75%)"));
        wheel(120, Qt::NoModifier); // a plain wheel scrolls
        QCOMPARE(w->zoneText(3), QStringLiteral("Zoom (75%)"));
        wheel(-120);
        wheel(-120);
        // Two notches back from 75% pass through 50% and end in the grid, which also removes the
        // scroll area.
        QCOMPARE(w->zoneText(3), QStringLiteral("No Zoom"));
        QVERIFY(!w->zoomControl());
        // From page width (about 110% in this window) in is 200%, out 100%.
        trigger(*w, "ZOOMPAGEWIDTH");
        wheel(-120);
        QCOMPARE(w->zoneText(3), QStringLiteral("Zoom (100%)"));
        trigger(*w, "ZOOMPAGEWIDTH");
        wheel(120);
        QCOMPARE(w->zoneText(3), QStringLiteral("Zoom (200%)"));
        wheel(120);
        wheel(120);
        // The page is at 200% before these last two notches. The first reaches 300%, the largest
        // zoom, and the second leaves it there.
        QCOMPARE(w->zoneText(3), QStringLiteral("Zoom (300%)"));
    }

    void savesEveryPageAsPdf()
    {
        // Finding pdffonts stands for the whole set, as pdfinfo and pdftotext come in the same
        // package. Without it the contents cannot be judged and the test is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
            QSKIP("poppler-utils are not installed");
        const QString pdf = m_dir.filePath(QStringLiteral("saved.pdf"));
        m_files.answer = pdf;
        auto w = open(pages(3));
        trigger(*w, "SAVEPDF");
        QCOMPARE(m_files.asked, (QStringList{"Save as PDF", "PDF files (*.pdf)", "Report.pdf"}));
        QVERIFY(m_box.shown.isEmpty());
        QVERIFY(w->isVisible());
        QVERIFY(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+3\\n")));
        // A PDF point is 1/72 inch, so Letter paper of 8.5 x 11 inches is 612 x 792 points.
        QVERIFY(run("pdfinfo", {pdf}).contains(QStringLiteral("612 x 792 pts (letter)")));
        const QString fonts = run("pdffonts", {pdf});
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
        // The first two lines of the listing are the column titles and the rule below them; the
        // rest are one font each, with an empty string after the last line break.
        for (const QString &line : fonts.split('\n').mid(2, -1))
            if (!line.isEmpty())
                QVERIFY2(line.contains(QRegularExpression(" yes (yes|no) ")), qPrintable(line));
        // The "-" sends the text to standard output, which is what run returns.
        const QString text = run("pdftotext", {pdf, "-"});
        QVERIFY(text.contains(QStringLiteral("Page 2")));
        QVERIFY(text.contains(QStringLiteral("Asset 3-1")));
    }

    // The file name offered and the PDF's title come from the report's title.
    void aSavedPdfCarriesTheReportsTitle()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("titled.pdf"));
        m_files.answer = pdf;
        // Built directly because open() has no parameter for the title.
        ReportPreviewWindow w(pages(2), m_files, m_box, nullptr, 1, {},
                              QStringLiteral("Address Labels (1\" x 2.63\")"));
        w.show();
        trigger(w, "SAVEPDF");
        // The quotation marks cannot stand in a file name on some systems, so they are dropped
        // there, while the title inside the PDF keeps them. QStringList::value gives an empty
        // string if nothing was asked, so the comparison fails without a crash.
        QCOMPARE(m_files.asked.value(2), QStringLiteral("Address Labels (1 x 2.63).pdf"));
        QVERIFY(run("pdfinfo", {pdf})
                    .contains(QRegularExpression(
                        QStringLiteral("Title:\\s+Address Labels \\(1\" x 2.63\"\\)\n"))));
        // Outer spaces go, and so do the slash, the colon and the question mark, while the space
        // inside stays.
        QCOMPARE(reports::pdfFileName(QStringLiteral(" a/b: c? ")), QStringLiteral("ab c.pdf"));
    }

    void aPdfThatCannotBeWritten()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("no/such/folder/out.pdf"));
        m_files.answer = pdf;
        auto w = open(pages(2));
        trigger(*w, "SAVEPDF");
        // The folder does not exist, so writing fails. That must lead to exactly one message
        // naming the path, no file, and a preview that is still open for another try.
        QCOMPARE(m_box.shown.size(), 1);
        QCOMPARE(m_box.shown.constFirst().caption, QStringLiteral("Save as PDF"));
        QCOMPARE(m_box.shown.constFirst().text, QStringLiteral("Can't write the PDF file ") + pdf);
        QCOMPARE(m_box.shown.constFirst().icon, platform::Icon::Exclamation);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(w->isVisible());
    }

    void cancellingThePdfDialogWritesNothing()
    {
        auto w = open(pages(2));
        trigger(*w, "SAVEPDF");
        // Three strings mean that the dialog was shown once. The empty answer left by init() makes
        // it a cancelled one, which is not an error and brings no message.
        QCOMPARE(m_files.asked.size(), 3);
        QVERIFY(m_box.shown.isEmpty());
    }

    // A failure halfway leaves the file that was there.
    void aFailedPdfKeepsTheOldFile()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("old.pdf"));
        QVERIFY(testsupport::writeFile(pdf, "old"));
        QStringList files = pages(2);
        // Two good pages come before the missing one, so the failure arrives after part of the PDF
        // has been produced.
        files << m_dir.filePath(QStringLiteral("missing.ztp"));
        QVERIFY(!reports::savePagesAsPdf(files, pdf));
        QCOMPARE(testsupport::readFile(pdf), QByteArray("old"));
        // An empty list is refused too, and the old contents compared at the end cover this call
        // as well.
        QVERIFY(!reports::savePagesAsPdf({}, pdf));
        // The page files are written before the size limit starts, since the limit would apply to
        // them as well.
        const QStringList whole = pages(2);
        bool saved = true;
        {
            const testsupport::FileSizeLimit full(4096); // a disk that fills halfway
            saved = reports::savePagesAsPdf(whole, pdf);
        }
        // Checked outside the block, when the limit object is gone, so that the test's own output
        // is not held to 4096 bytes.
        QVERIFY(!saved);
        QCOMPARE(testsupport::readFile(pdf), QByteArray("old"));
    }

    // Print keeps the preview while the print dialog is open; Cancel there comes back to it,
    // with nothing printed, and the next Print goes on from it.
    void previewStaysUntilThePagesAreSent()
    {
        reports::DesktopReportWindows windows(m_box, nullptr, &m_files);
        const QString pdf = m_dir.filePath(QStringLiteral("sent.pdf"));
        int dialogs = 0;
        bool stayed = false;
        // The preview calls this when Print is chosen. The result tells it what to do next: false,
        // from a cancelled dialog, keeps it open, and true, after the pages were sent, ends it
        // with the answer true.
        auto print = [&] {
            ++dialogs;
            whenOpen([&](QWidget *dialog) {
                auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
                QVERIFY(printDialog);
                auto *preview = qobject_cast<ReportPreviewWindow *>(printDialog->parentWidget());
                // A print dialog whose parent is not a preview is accepted; if the parent is one,
                // it must still be on show behind the dialog.
                QVERIFY(!preview || preview->isVisible());
                // The dialog's own file name field, which it gives the printer on OK.
                auto *name = printDialog->findChild<QLineEdit *>(QStringLiteral("filename"));
                QVERIFY(name);
                name->setText(pdf);
                // The first dialog is cancelled and the second accepted, so one pass through the
                // test covers both ways back to the preview.
                dialogs == 1 ? printDialog->reject() : printDialog->accept();
            });
            reports::PrinterChoice choice = windows.choosePrinter({1, 2, {}, false});
            if (choice.device)
                report::printPageFiles(*choice.device, pages(2));
            return bool(choice.device);
        };
        // Works the preview while reportPreview waits below. The first Print returns here after
        // its dialog has been cancelled, and the shortcut then starts the second one. The dialog's
        // callback is set up inside print, so each dialog has its own.
        whenOpen([&](QWidget *window) {
            auto *w = qobject_cast<ReportPreviewWindow *>(window);
            QVERIFY(w);
            w->action(QStringLiteral("PRINT"))->trigger();
            // Read between the two prints: the preview is still open and the cancelled one has
            // written no file.
            stayed = w->isVisible() && !QFile::exists(pdf);
            w->activateWindow();
            // The shortcut reaches the preview only while it is the active window, and the closed
            // dialog may have taken that away.
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
        });
        QVERIFY(windows.reportPreview(pages(2), 1, print, {}));
        QVERIFY(stayed);
        // Two dialogs show that the shortcut really led to a second print, and that the preview
        // did not ask again after it.
        QCOMPARE(dialogs, 2);
        QVERIFY(QFile::exists(pdf));
    }

    // The desktop's print dialog, worked through its own widgets: it offers the run's pages by
    // their numbers and answers with the pages chosen.
    void thePrintDialog_data()
    {
        QTest::addColumn<QString>("answer"); // "cancel", "all" or "3-3"
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The zeros are not compared, because a cancelled dialog ends the test before the page
        // numbers are looked at.
        QTest::newRow("Cancel") << "cancel" << 0 << 0;
        QTest::newRow("all pages") << "all" << 2 << 4;
        QTest::newRow("pages 3 to 3") << "3-3" << 3 << 3;
    }
    void thePrintDialog()
    {
        QFETCH(QString, answer);
        reports::DesktopReportWindows windows(m_box, nullptr, &m_files);
        bool acted = false;
        whenOpen([&](QWidget *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            QVERIFY(print);
            acted = true;
            // The request below is for pages 2 to 4, and the dialog must offer these numbers, not
            // 1 to 3.
            QCOMPARE(print->minPage(), 2);
            QCOMPARE(print->maxPage(), 4);
            QVERIFY(print->testOption(QAbstractPrintDialog::PrintPageRange));
            // Sends the output to a file in the test's folder, so that accepting the dialog does
            // not depend on a printer.
            print->printer()->setOutputFileName(m_dir.filePath(QStringLiteral("printed.pdf")));
            if (answer == QLatin1String("3-3")) {
                auto *range = print->findChild<QRadioButton *>(QStringLiteral("printRange"));
                auto *from = print->findChild<QSpinBox *>(QStringLiteral("from"));
                auto *to = print->findChild<QSpinBox *>(QStringLiteral("to"));
                QVERIFY(range && from && to);
                // The range button must be chosen, or the two numbers set next would not count.
                // The click goes near the left edge, where a radio button has its mark.
                QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(6, range->height() / 2));
                from->setValue(3);
                to->setValue(3);
            }
            if (answer == QLatin1String("cancel"))
                print->reject();
            else
                print->accept();
        });
        const reports::PrinterChoice choice = windows.choosePrinter({2, 4, {}, false});
        // Tells a dialog that never came up from one that was cancelled, as both would leave the
        // choice without a device.
        QVERIFY(acted);
        QCOMPARE(bool(choice.device), answer != QLatin1String("cancel"));
        if (!choice.device)
            return;
        // The accepted range comes back in the report's numbers: 2 to 4 when all pages are
        // printed, and 3 to 3 when that page is picked.
        QTEST(choice.fromPage, "from");
        QTEST(choice.toPage, "to");
        // Without a printer: a PDF on the paper the pages were laid out for.
        if (QPrinterInfo::defaultPrinter().isNull())
            QCOMPARE(choice.device->pageLayout().pageSize().id(), QPageSize::Letter);
    }
};

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
