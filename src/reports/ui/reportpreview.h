#pragma once

#include "platform/ui/messagebox.h"
#include "reports/ui/previewstate.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QAction;
class QLabel;
class QVBoxLayout;
class QMenu;
class QScrollArea;
class QStatusBar;
class QToolButton;

namespace platform {
class DialogUnits;
}

namespace reports {

class ClampSpinBox;
class PageView;
class SaveFileDialog;

/// PREVIEW:WINDOW, "Report Preview": the pages of a run as a grid or one page magnified.
/// Closes with the answer print (Print) or not (Exit, the close box).
class ReportPreviewWindow final : public QDialog {
    Q_OBJECT
public:
    /// firstPage: the report's number of the first page file. print: what Print does, false
    /// when the user cancelled it (the window then stays); none: Print only closes the window.
    /// messages says when a PDF file cannot be written.
    ReportPreviewWindow(const QStringList &pageFiles, SaveFileDialog &files,
                        platform::MessageBox &messages, QWidget *parent = nullptr,
                        int firstPage = 1, std::function<bool()> print = {},
                        const QString &title = {});
    ~ReportPreviewWindow() override;

    bool printChosen() const { return m_printChosen; }
    const PreviewState &state() const { return m_state; }

    /// The first page's natural size (the page at 96 dpi) in window units.
    int imageWidth() const { return m_imageWidth; }
    int imageHeight() const { return m_imageHeight; }

    QAction *action(const QString &name) const;
    QMenu *viewMenu() const { return m_viewMenu; }
    QMenu *zoomMenu() const { return m_zoomMenu; }
    QToolButton *zoomButton() const { return m_zoomButton; }
    ClampSpinBox *pageBox() const { return m_pageBox; }
    ClampSpinBox *acrossBox() const { return m_acrossBox; }
    ClampSpinBox *downBox() const { return m_downBox; }
    QStatusBar *statusBar() const { return m_statusBar; }
    QString zoneText(int zone) const;
    QWidget *pageArea() const { return m_pageArea; }
    /// The grid's cells on show, 1-based as the cells are counted; empty while magnified.
    QList<PageView *> cells() const { return m_cells; }
    /// The magnified page, or null in the grid.
    PageView *zoomedPage() const { return m_zoomPage; }
    QScrollArea *zoomControl() const { return m_zoomControl; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createMenus();
    void createToolbar(const platform::DialogUnits &du);
    void createPageBoxes(const platform::DialogUnits &du);
    void createPageArea(QVBoxLayout *layout, const platform::DialogUnits &du);
    void createShortcuts();
    void chooseZoom(Zoom zoom);
    /// Ctrl+wheel: a step in (delta > 0) or out; false when the wheel was not turned with Ctrl.
    bool wheelZoom(const QWheelEvent *event);
    double pageWidthFactor() const;
    void showZoomPopup();
    void print();
    void saveAsPdf();
    void changeDisplay();
    void createThumbnails();
    void destroyThumbnails();
    void positionThumbnails();
    void fillThumbnails();
    void createZoomControl();
    void destroyZoomControl();
    void fillZoomControl();
    void redisplayControls();
    void after(void (PreviewState::*step)());

    QStringList m_pages;
    SaveFileDialog &m_files;
    platform::MessageBox &m_messages;
    std::function<bool()> m_print;
    QString m_title;
    PreviewState m_state;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    QSize m_naturalPixels;
    int m_displayedAcross = 0;
    int m_displayedDown = 0;
    bool m_printChosen = false;
    bool m_updating = false;

    QMenu *m_viewMenu = nullptr;
    QMenu *m_zoomMenu = nullptr;
    QList<QAction *> m_zoomActions;
    QToolButton *m_printButton = nullptr;
    QToolButton *m_zoomButton = nullptr;
    ClampSpinBox *m_pageBox = nullptr;
    ClampSpinBox *m_acrossBox = nullptr;
    ClampSpinBox *m_downBox = nullptr;
    QWidget *m_toolbar = nullptr;
    QWidget *m_pageArea = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_zone2 = nullptr;
    QLabel *m_zone3 = nullptr;
    QList<PageView *> m_cells;
    QScrollArea *m_zoomControl = nullptr;
    PageView *m_zoomPage = nullptr;
};

/// REPORTPREVIEW: shows the page files modally; true when the user chose Print (and print(),
/// when given, sent the pages).
bool reportPreview(const QStringList &pageFiles, SaveFileDialog &files,
                   platform::MessageBox &messages, QWidget *parent = nullptr, int firstPage = 1,
                   std::function<bool()> print = {}, const QString &title = {});

} // namespace reports
