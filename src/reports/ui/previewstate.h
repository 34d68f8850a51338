#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <algorithm>

namespace reports {

/// The zoom flags of the preview; exactly one is in force. The order is the pop-up's.
enum class Zoom { NoZoom, PageWidth, Percent50, Percent75, Percent100, Percent200, Percent300 };

/// POSITIONTHUMBNAILS: the cells of a grid, in window units, relative to the page area.
struct ThumbnailGrid {
    int width = 0;
    int height = 0;
    QList<QRect> cells; ///< row by row, left to right
};

/// W and H are the window's width and height in units, the toolbar's 18 included;
/// `aspect` is the first page's height over its width.
ThumbnailGrid positionThumbnails(int w, int h, int across, int down, double aspect);

/// Where the preview stands: the page shown first, the grid, the zoom. No widgets, so the
/// window's arithmetic can be driven directly.
class PreviewState final {
public:
    static constexpr int MaxGrid = 10;

    explicit PreviewState(int imageCount = 0);

    int imageCount() const { return m_imageCount; }
    /// The report's own number of the first page (a run of pages 2 to 3 starts at 2); the
    /// status bar and the page boxes count in these numbers.
    int firstNumber() const { return m_firstNumber; }
    void setFirstNumber(int number) { m_firstNumber = std::max(number, 1); }
    /// The report's number of page `page` (1 for the first page shown).
    int number(int page) const { return page + m_firstNumber - 1; }
    int currentPage() const { return m_currentPage; }
    int pagesAcross() const { return m_pagesAcross; }
    int pagesDown() const { return m_pagesDown; }
    Zoom zoom() const { return m_zoom; }
    bool zoomed() const { return m_zoom != Zoom::NoZoom; }
    /// Cells on show: across x down in the grid, 0 while a page is magnified.
    int thumbnailsPresent() const;

    /// Page numbers are kept within 1..imageCount, grid sizes within 1..10.
    void setCurrentPage(int page);
    void setGrid(int across, int down);
    void setZoom(Zoom zoom) { m_zoom = zoom; }

    /// GETNEXTPAGE, GETPREVPAGE.
    void nextPage();
    void previousPage();
    /// Home and End: the first and the last page.
    void firstPage() { m_currentPage = 1; }
    void lastPage() { m_currentPage = std::max(m_imageCount, 1); }
    /// Ctrl+wheel: the next fixed zoom above or below the page's scale now (pageWidth is the
    /// scale of page width); below the smallest is the grid.
    void zoomIn(double pageWidth);
    void zoomOut(double pageWidth);
    /// A click on grid cell i (from 1): that page at page width.
    void cellClicked(int cell);

    bool nextEnabled() const;
    bool previousEnabled() const;

    /// Status zone 2 ("Page 1 of 5", "Pages 1-4 of 5") and zone 3 ("No Zoom", "Zoom (50%)").
    QString pageText() const;
    QString zoomText() const;
    /// The fixed factor of a percentage zoom; 0 for no zoom and page width.
    double zoomFactor() const;

private:
    int m_imageCount;
    int m_firstNumber = 1;
    int m_currentPage = 1;
    int m_pagesAcross = 1;
    int m_pagesDown = 1;
    Zoom m_zoom = Zoom::NoZoom;
};

} // namespace reports
