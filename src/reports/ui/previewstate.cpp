/*
 * Holds the preview's arithmetic: the layout of the page grid, paging, zoom steps and the status
 * texts. Pages are counted from 1 within the run and turned into the report's own numbers just for
 * display. With no zoom the state describes a grid whose first cell is the current page; with any
 * other zoom it describes a single page, and paging moves by one.
 */
#include "reports/ui/previewstate.h"

#include <QCoreApplication>

#include <algorithm>

namespace reports {

namespace {

// PreviewState is not a QObject and has no tr() of its own; the context given here must match the
// one in the translation files.
QString tr(const char *text)
{
    return QCoreApplication::translate("reports::PreviewState", text);
}

} // namespace

ThumbnailGrid positionThumbnails(int w, int h, int across, int down, double aspect)
{
    ThumbnailGrid grid;
    if (across < 1 || down < 1)
        return grid;
    // One unit at both outer edges and three between neighbours: for 2 across, 1 + 3 + 1 = 5.
    const int totalXSeparation = 3 * across - 1;
    const int totalYSeparation = 3 * down - 1;
    grid.width = (w - totalXSeparation) / across;
    grid.height = (h - 18 - totalYSeparation) / down;
    if (grid.width > 0 && grid.height > 0 && aspect > 0) {
        // Shrinks one side so the cell has the page's shape. With w 205, h 120, 2 across and 1
        // down, a cell starts as 100 x 100; aspect 1.25 makes it 80 x 100, and the cells begin at
        // x 1 and 84.
        const double cellAspect = double(grid.height) / grid.width;
        if (aspect > cellAspect)
            grid.width = int(grid.height / aspect);
        else
            grid.height = int(grid.width * aspect);
    }
    // A window smaller than the gaps gives negative sizes; the cells are then empty but their
    // number stays right.
    grid.width = std::max(grid.width, 0);
    grid.height = std::max(grid.height, 0);
    int y = 1;
    for (int row = 0; row < down; ++row) {
        int x = 1;
        for (int column = 0; column < across; ++column) {
            grid.cells.append(QRect(x, y, grid.width, grid.height));
            x += grid.width + 3;
        }
        y += grid.height + 3;
    }
    return grid;
}

PreviewState::PreviewState(int imageCount) : m_imageCount(std::max(imageCount, 0)) {}

int PreviewState::thumbnailsPresent() const
{
    return zoomed() ? 0 : m_pagesAcross * m_pagesDown;
}

void PreviewState::setCurrentPage(int page)
{
    // With no pages the upper limit is still 1, as clamp needs limits in order.
    m_currentPage = std::clamp(page, 1, std::max(m_imageCount, 1));
}

void PreviewState::setGrid(int across, int down)
{
    m_pagesAcross = std::clamp(across, 1, MaxGrid);
    m_pagesDown = std::clamp(down, 1, MaxGrid);
}

void PreviewState::nextPage()
{
    if (!zoomed()) {
        // Moves by a whole grid or not at all: with 10 pages in a 2 x 2 grid, 5 goes to 9, and 9
        // stays because 13 is past the end.
        if (m_currentPage + thumbnailsPresent() <= m_imageCount)
            m_currentPage += thumbnailsPresent();
    } else if (m_currentPage < m_imageCount) {
        ++m_currentPage;
    }
}

void PreviewState::previousPage()
{
    if (!zoomed())
        m_currentPage = std::max(m_currentPage - thumbnailsPresent(), 1);
    else if (m_currentPage > 1)
        --m_currentPage;
}

namespace {

constexpr Zoom kFixedZooms[] = {Zoom::Percent50, Zoom::Percent75, Zoom::Percent100,
                                Zoom::Percent200, Zoom::Percent300};

} // namespace

void PreviewState::zoomIn(double pageWidth)
{
    // zoomFactor() is 0 for page width, so its real scale comes from the caller. From the grid the
    // scale is 0, and the first step is 50%.
    const double now = m_zoom == Zoom::PageWidth ? pageWidth : zoomFactor();
    for (Zoom zoom : kFixedZooms) {
        // m_zoom serves as the probe for zoomFactor(). A page width scale of 1.2 stops at 200%;
        // from 300% the loop runs out and leaves 300%.
        m_zoom = zoom;
        if (zoomFactor() > now + 1e-6)
            return;
    }
}

void PreviewState::zoomOut(double pageWidth)
{
    if (!zoomed())
        return;
    const double now = m_zoom == Zoom::PageWidth ? pageWidth : zoomFactor();
    Zoom below = Zoom::NoZoom;
    for (Zoom zoom : kFixedZooms) {
        m_zoom = zoom;
        // The factors rise, so the last match is the nearest one below: 1.2 gives 100%. From 50%
        // nothing matches and the grid returns.
        if (zoomFactor() < now - 1e-6)
            below = zoom;
    }
    m_zoom = below;
}

void PreviewState::cellClicked(int cell)
{
    // With page 5 first, cell 3 is page 7; an empty cell behind the last page opens the last page.
    setCurrentPage(m_currentPage + cell - 1);
    m_zoom = Zoom::PageWidth;
}

bool PreviewState::nextEnabled() const
{
    if (zoomed())
        return m_currentPage < m_imageCount;
    // The same test as in nextPage(), so the two have to change together.
    return m_imageCount >= m_currentPage + thumbnailsPresent();
}

bool PreviewState::previousEnabled() const
{
    return m_currentPage > 1;
}

QString PreviewState::pageText() const
{
    if (m_imageCount == 0)
        return tr("No pages in the chosen range");
    const int cells = thumbnailsPresent();
    const int lastNumber = number(m_imageCount);
    // A grid that shows just the last page gets the single form, not "Pages 10-10 of 10".
    if (cells < 2 || m_currentPage == m_imageCount)
        return tr("Page %1 of %2").arg(number(m_currentPage)).arg(lastNumber);
    // The last grid may be partly filled: page 9 of 10 with four cells reads "Pages 9-10 of 10".
    const int last = std::min(m_currentPage + cells - 1, m_imageCount);
    return tr("Pages %1-%2 of %3").arg(number(m_currentPage)).arg(number(last)).arg(lastNumber);
}

QString PreviewState::zoomText() const
{
    switch (m_zoom) {
    case Zoom::NoZoom:
        return tr("No Zoom");
    case Zoom::PageWidth:
        return tr("Zoom (Page Width)");
    case Zoom::Percent50:
        return tr("Zoom (50%)");
    case Zoom::Percent75:
        return tr("Zoom (75%)");
    case Zoom::Percent100:
        return tr("Zoom (100%)");
    case Zoom::Percent200:
        return tr("Zoom (200%)");
    case Zoom::Percent300:
        return tr("Zoom (300%)");
    }
    return QString();
}

double PreviewState::zoomFactor() const
{
    switch (m_zoom) {
    case Zoom::Percent50:
        return 0.5;
    case Zoom::Percent75:
        return 0.75;
    case Zoom::Percent100:
        return 1.0;
    case Zoom::Percent200:
        return 2.0;
    case Zoom::Percent300:
        return 3.0;
    case Zoom::NoZoom:
    case Zoom::PageWidth:
        break;
    }
    return 0.0;
}

} // namespace reports
