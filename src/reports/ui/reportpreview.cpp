/*
 * Shows the page files of a report as a grid of thumbnails or as one magnified page, and lets the
 * user print them or save them as a PDF. Paging, zooming and grid changes all take the same path:
 * they change m_state, then call changeDisplay(), which builds or reuses the widgets for that
 * state and writes it back to the boxes, menus and status zones. The grid and the magnified page
 * replace each other inside m_pageArea, whose resizes and wheel turns reach the window through its
 * event filter. reportPreview() runs the window modally and returns whether Print was chosen.
 */
#include "reports/ui/reportpreview.h"

#include "catalogue/isolate.h"
#include "platform/report/pagefile.h"
#include "platform/ui/dialogunits.h"
#include "platform/ui/messagebox.h"
#include "reports/ui/clampspinbox.h"
#include "reports/ui/pageview.h"
#include "reports/ui/pdfexport.h"
#include "reports/ui/previewdialogs.h"
#include "reports/ui/previewzooms.h"
#include "reports/ui/statusmessages.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace reports {

namespace {

// The page at 96 dpi, in pixels.
QSize naturalPixels(const report::PaperSize &paper)
{
    // Paper sizes are in thousandths of an inch: a width of 8500 gives 8500 * 96 / 1000 = 816
    // pixels.
    return QSize(qRound(paper.width * 96 / 1000.0), qRound(paper.height * 96 / 1000.0));
}

} // namespace

ReportPreviewWindow::ReportPreviewWindow(const QStringList &pageFiles, SaveFileDialog &files,
                                         platform::MessageBox &messages, QWidget *parent,
                                         int firstPage, std::function<bool()> print,
                                         const QString &title)
    : QDialog(parent), m_pages(pageFiles), m_files(files), m_messages(messages),
      m_print(std::move(print)), m_title(title), m_state(int(pageFiles.size()))
{
    m_state.setFirstNumber(firstPage);
    setObjectName(QStringLiteral("PREVIEW:WINDOW"));
    setWindowTitle(tr("Report Preview"));
    setWindowIcon(QApplication::windowIcon());
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setFont(platform::windowFont());
    const platform::DialogUnits du(font());
    setMinimumWidth(du.x(315));

    // All sizing follows the first page's shape.
    if (!m_pages.isEmpty()) {
        report::PaperSize paper = report::pageFileSize(m_pages.constFirst());
        // A first page whose size cannot be used falls back to the default paper, so the sizes
        // below are still set.
        if (!paper.isValid())
            paper = report::PaperSize{};
        m_naturalPixels = naturalPixels(paper);
        m_imageWidth = du.unitsX(m_naturalPixels.width());
        m_imageHeight = du.unitsY(m_naturalPixels.height());
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("STATUSBAR"));
    // The order of these calls matters: the menus need the layout for their menu bar, the
    // toolbar's Print button connects to the PRINT action made with the menus, the page area puts
    // the finished toolbar into the layout, and the shortcuts attach help to the toolbar's boxes.
    createMenus();
    createToolbar(du);

    createPageArea(layout, du);
    createShortcuts();

    if (m_state.imageCount() <= 1) {
        for (ClampSpinBox *box : {m_pageBox, m_acrossBox, m_downBox})
            box->setEnabled(false);
        m_viewMenu->menuAction()->setEnabled(false);
    } else {
        // A first number above 1 can push the box's value up and emit valueChanged, which runs
        // changeDisplay() from here. The page area and the status zones must therefore exist
        // before this line.
        m_pageBox->setRange(m_state.firstNumber(), m_state.number(m_state.imageCount()));
    }
    if (m_state.imageCount() == 0) {
        // Nothing to show, print or save; only Exit is left.
        m_zoomMenu->menuAction()->setEnabled(false);
        action(QStringLiteral("PRINT"))->setEnabled(false);
        action(QStringLiteral("SAVEPDF"))->setEnabled(false);
        m_printButton->setEnabled(false);
        m_zoomButton->setEnabled(false);
    }

    if (const QScreen *screen = parent ? parent->screen() : QApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Four fifths of the screen's width and nine tenths of its height: 1920 by 1040 available
        // gives 1536 by 936, then centred.
        resize(available.width() * 4 / 5, available.height() * 9 / 10);
        move(available.center() - rect().center());
    }
    changeDisplay();
    m_pageArea->setFocus();
}

QAction *ReportPreviewWindow::action(const QString &name) const
{
    // Searches by object name through all descendants, so it finds actions owned by the menus. A
    // name that createMenus() did not give returns null, and the callers here use the result
    // unchecked.
    return findChild<QAction *>(name);
}

QString ReportPreviewWindow::zoneText(int zone) const
{
    switch (zone) {
    case 1:
        return m_statusBar->currentMessage();
    case 2:
        return m_zone2->text();
    case 3:
        return m_zone3->text();
    }
    return QString();
}

// Runs one paging step of the state and redraws. Menu items and paging keys share it, so the check
// for an empty report stands in one place; the shortcuts stay active even when there are no pages.
void ReportPreviewWindow::after(void (PreviewState::*step)())
{
    if (m_state.imageCount() == 0)
        return;
    (m_state.*step)();
    changeDisplay();
}

void ReportPreviewWindow::chooseZoom(Zoom zoom)
{
    m_state.setZoom(zoom);
    changeDisplay();
}

void ReportPreviewWindow::showZoomPopup()
{
    QMenu popup(this);
    popup.setObjectName(QStringLiteral("ZOOMPOPUP"));
    for (const ZoomItem &item : kZoomItems) {
        QAction *a = popup.addAction(tr(item.popupText));
        // Only the current choice carries a mark.
        a->setCheckable(item.zoom == m_state.zoom());
        a->setChecked(item.zoom == m_state.zoom());
        // The zoom travels as an int in the action's data and is turned back into a Zoom when the
        // action is chosen.
        a->setData(int(item.zoom));
        if (item.zoom == Zoom::NoZoom)
            popup.addSeparator();
    }
    // Dismissing the popup returns null and leaves the zoom as it was.
    if (const QAction *chosen = popup.exec(QCursor::pos()))
        chooseZoom(Zoom(chosen->data().toInt()));
}

// The window stays while the print dialog is open and comes back when it is cancelled.
void ReportPreviewWindow::print()
{
    // The page check comes first, so the print callback is not called for an empty report. Without
    // a callback, Print goes straight on to close the window.
    if (m_state.imageCount() == 0 || (m_print && !m_print()))
        return;
    m_printChosen = true;
    accept();
}

void ReportPreviewWindow::saveAsPdf()
{
    const std::optional<QString> path =
        m_files.saveFile(tr("Save as PDF"), tr("PDF files (*.pdf)"), pdfFileName(m_title));
    if (!path)
        return;
    // The writer gets the path with forward slashes, while the message below shows it as the
    // dialog returned it.
    if (savePagesAsPdf(m_pages, QDir::fromNativeSeparators(*path), m_title))
        return;
    m_messages.show(tr("Can't write the PDF file %1").arg(catalogue::isolated(*path)),
                    tr("Save as PDF"), platform::Icon::Exclamation, platform::Button::Ok,
                    platform::Button::Ok);
}

bool ReportPreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pageArea && event->type() == QEvent::Wheel) {
        // A wheel turn without Ctrl returns false here, so it goes on to the page area as usual.
        return wheelZoom(static_cast<QWheelEvent *>(event)); // from a cell too
    } else if (watched == m_pageArea && event->type() == QEvent::Resize) {
        // The scroll area lies over the page area without a layout, so it has to be resized by
        // hand before the page is fitted to it.
        if (m_zoomControl)
            m_zoomControl->setGeometry(m_pageArea->rect());
        changeDisplay();
    } else if (m_zoomControl && watched == m_zoomControl->viewport() &&
               event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // A click beside the magnified page goes back to the grid, as a click on the page does.
        // This handler runs inside an event of the viewport it removes, which works because
        // destroyZoomControl() defers the deletion.
        chooseZoom(Zoom::NoZoom);
        return true;
    } else if (m_zoomControl && watched == m_zoomControl->viewport() &&
               event->type() == QEvent::Wheel) {
        return wheelZoom(static_cast<QWheelEvent *>(event)); // else it scrolls
    }
    return QDialog::eventFilter(watched, event);
}

// Keys no control took: the arrows scroll a magnified page.
void ReportPreviewWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_zoomControl && event->modifiers() == Qt::NoModifier) {
        QScrollBar *bar = nullptr;
        int steps = 0;
        switch (event->key()) {
        case Qt::Key_Up:
            bar = m_zoomControl->verticalScrollBar(), steps = -1;
            break;
        case Qt::Key_Down:
            bar = m_zoomControl->verticalScrollBar(), steps = 1;
            break;
        case Qt::Key_Left:
            bar = m_zoomControl->horizontalScrollBar(), steps = -1;
            break;
        case Qt::Key_Right:
            bar = m_zoomControl->horizontalScrollBar(), steps = 1;
            break;
        default:
            break;
        }
        if (bar) {
            // The scroll bar limits the value to its own range, so a step past either end stops
            // there.
            bar->setValue(bar->value() + steps * bar->singleStep());
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

bool ReportPreviewWindow::wheelZoom(const QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || m_state.imageCount() == 0)
        return false;
    const int delta = event->angleDelta().y();
    // A purely sideways turn with Ctrl is consumed without a zoom step, so it does not scroll the
    // page either.
    if (delta == 0)
        return true;
    // The state is given the factor that page width stands for at the present window size, since
    // that factor changes with every resize.
    delta > 0 ? m_state.zoomIn(pageWidthFactor()) : m_state.zoomOut(pageWidthFactor());
    changeDisplay();
    return true;
}

// The factor that makes the first page as wide as the view: a page of 816 pixels in a view of 1224
// gives 1.5. Without a natural width it is 1.0, which avoids a division by zero.
double ReportPreviewWindow::pageWidthFactor() const
{
    const int width =
        m_zoomControl ? m_zoomControl->maximumViewportSize().width() : m_pageArea->width();
    return m_naturalPixels.width() > 0 ? double(width) / m_naturalPixels.width() : 1.0;
}

// Brings the widgets in line with m_state; every change of state has to be followed by this call.
// It may be called at any time, also with no pages, when just the texts and controls are
// refreshed.
void ReportPreviewWindow::changeDisplay()
{
    if (m_state.imageCount() > 0) {
        if (!m_state.zoomed()) {
            destroyZoomControl();
            // Cells are rebuilt when the grid's shape differs from the one last built; paging and
            // resizing reuse them. Both stored counts are 0 at the start and after a magnified
            // page, so the grid is then built afresh.
            if (m_displayedAcross != m_state.pagesAcross() ||
                m_displayedDown != m_state.pagesDown()) {
                destroyThumbnails();
                createThumbnails();
                m_displayedAcross = m_state.pagesAcross();
                m_displayedDown = m_state.pagesDown();
            }
            positionThumbnails();
            fillThumbnails();
        } else {
            destroyThumbnails();
            createZoomControl();
            fillZoomControl();
            m_displayedAcross = 0;
            m_displayedDown = 0;
        }
    }
    m_zone2->setText(m_state.pageText());
    m_zone3->setText(m_state.zoomText());
    redisplayControls();
}

void ReportPreviewWindow::createThumbnails()
{
    const int required = m_state.pagesAcross() * m_state.pagesDown();
    // Cells count from 1, as cellClicked() is given them; 3 across and 2 down makes cells 1 to 6.
    // The click handler keeps its own copy of the number.
    for (int i = 1; i <= required; ++i) {
        auto *cell = new PageView(m_pageArea);
        cell->setObjectName(QStringLiteral("THUMBNAIL%1").arg(i));
        cell->setFramed(true);
        connect(cell, &PageView::clicked, this, [this, i] {
            m_state.cellClicked(i);
            changeDisplay();
        });
        m_cells.append(cell);
    }
}

// A click on a cell or on the magnified page replaces it: it goes once its event is done.
void ReportPreviewWindow::destroyThumbnails()
{
    for (PageView *cell : std::as_const(m_cells)) {
        // Hidden at once because deleteLater() waits for the event loop, and the old cells would
        // otherwise stay visible among the new ones.
        cell->hide();
        cell->deleteLater();
    }
    m_cells.clear();
}

void ReportPreviewWindow::positionThumbnails()
{
    const platform::DialogUnits du(font());
    // The reports:: prefix is needed: inside the class the plain name means this method, not the
    // free function that computes the grid.
    const ThumbnailGrid grid = reports::positionThumbnails(
        du.unitsX(m_pageArea->width()), 18 + du.unitsY(m_pageArea->height()), m_state.pagesAcross(),
        m_state.pagesDown(), m_imageWidth > 0 ? double(m_imageHeight) / m_imageWidth : 0.0);
    for (qsizetype i = 0; i < m_cells.size() && i < grid.cells.size(); ++i) {
        const QRect &c = grid.cells.at(i);
        m_cells.at(i)->setGeometry(du.rect(c.x(), c.y(), c.width(), c.height()));
    }
}

void ReportPreviewWindow::fillThumbnails()
{
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        // With current page 5, four cells and 6 pages, the first two cells show pages 5 and 6 and
        // the other two are hidden. They are kept, and show() brings them back when paging makes
        // them needed again.
        const int page = m_state.currentPage() + int(i);
        PageView *cell = m_cells.at(i);
        if (page > m_state.imageCount()) {
            cell->hide();
        } else {
            cell->setPage(m_pages.at(page - 1));
            cell->show();
        }
    }
}

void ReportPreviewWindow::createZoomControl()
{
    // An existing control is kept, so a new page or factor just refills it.
    if (m_zoomControl)
        return;
    m_zoomControl = new QScrollArea(m_pageArea);
    m_zoomControl->setObjectName(QStringLiteral("ZOOMCONTROL"));
    m_zoomControl->setGeometry(m_pageArea->rect());
    m_zoomControl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A vertical bar that is always there keeps the view's width independent of the page's height,
    // so fitting to page width gives a steady result.
    m_zoomControl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_zoomControl->setBackgroundRole(QPalette::Base);
    QPalette white = m_zoomControl->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_zoomControl->setPalette(white);
    m_zoomControl->viewport()->setCursor(zoomCursor());
    // Lets eventFilter() see clicks beside the page, and see Ctrl+wheel before the scroll area
    // scrolls with it.
    m_zoomControl->viewport()->installEventFilter(this);
    m_zoomPage = new PageView;
    m_zoomPage->setObjectName(QStringLiteral("ZOOMPAGE"));
    m_zoomPage->setFramed(true);
    connect(m_zoomPage, &PageView::clicked, this, [this] { chooseZoom(Zoom::NoZoom); });
    // The scroll area takes ownership of the page widget, which is why it is made without a parent
    // and never deleted separately.
    m_zoomControl->setWidget(m_zoomPage);
    m_zoomControl->show();
}

void ReportPreviewWindow::destroyZoomControl()
{
    if (!m_zoomControl)
        return;
    m_zoomControl->hide();
    m_zoomControl->deleteLater();
    // Both pointers are cleared at once, though the widgets live until the event loop runs: other
    // methods test m_zoomControl to know whether a page is magnified.
    m_zoomControl = nullptr;
    m_zoomPage = nullptr;
}

void ReportPreviewWindow::fillZoomControl()
{
    const bool pageWidth = m_state.zoom() == Zoom::PageWidth;
    m_zoomControl->setHorizontalScrollBarPolicy(pageWidth ? Qt::ScrollBarAlwaysOff
                                                          : Qt::ScrollBarAlwaysOn);
    // Page width fills the view beside its scroll bar, so the page's edge is never cut.
    const double modifier = pageWidth ? pageWidthFactor() : m_state.zoomFactor();
    m_zoomPage->setPage(m_pages.at(m_state.currentPage() - 1));
    // The size comes from the first page even when another page is shown: 816 by 1056 at 1.5
    // becomes 1224 by 1584.
    m_zoomPage->setFixedSize(int(std::lround(m_naturalPixels.width() * modifier)),
                             int(std::lround(m_naturalPixels.height() * modifier)));
}

void ReportPreviewWindow::redisplayControls()
{
    // Setting a box emits valueChanged, and the boxes' handlers return while this flag is set.
    // Without it, writing the grid boxes could make their handler switch the zoom off and redraw
    // from within a redraw.
    m_updating = true;
    m_pageBox->setValue(m_state.number(m_state.currentPage()));
    m_acrossBox->setValue(m_state.pagesAcross());
    m_downBox->setValue(m_state.pagesDown());
    m_updating = false;
    // setChecked() does not emit triggered, so marking the current zoom does not choose it again.
    for (QAction *a : m_zoomActions)
        a->setChecked(Zoom(a->data().toInt()) == m_state.zoom());
    if (m_state.imageCount() > 1) {
        action(QStringLiteral("NEXTPAGE"))->setEnabled(m_state.nextEnabled());
        action(QStringLiteral("PREVPAGE"))->setEnabled(m_state.previousEnabled());
    }
}

bool reportPreview(const QStringList &pageFiles, SaveFileDialog &files,
                   platform::MessageBox &messages, QWidget *parent, int firstPage,
                   std::function<bool()> print, const QString &title)
{
    // The window keeps references to files and messages, which is enough because both outlive this
    // modal call.
    ReportPreviewWindow window(pageFiles, files, messages, parent, firstPage, std::move(print),
                               title);
    window.exec();
    return window.printChosen();
}

} // namespace reports
