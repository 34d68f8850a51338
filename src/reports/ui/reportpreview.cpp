#include "reports/ui/reportpreview.h"

#include "catalogue/isolate.h"
#include "platform/report/pagefile.h"
#include "platform/ui/dialogunits.h"
#include "platform/ui/messagebox.h"
#include "reports/ui/clampspinbox.h"
#include "reports/ui/pageview.h"
#include "reports/ui/pdfexport.h"
#include "reports/ui/previewdialogs.h"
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

struct ZoomItem {
    Zoom zoom;
    const char *name;
    const char *menuText;
    const char *popupText;
};

// The Zoom menu and the pop-up list the same choices in the same order.
constexpr ZoomItem kZoomItems[] = {
    {Zoom::NoZoom, "ZOOMNOZOOM", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "No &Zoom"),
     QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "No Zoom")},
    {Zoom::PageWidth, "ZOOMPAGEWIDTH",
     QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "Page &Width"),
     QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "Page Width")},
    {Zoom::Percent50, "ZOOM50", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "&50 Percent"),
     "50%"},
    {Zoom::Percent75, "ZOOM75", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "&75 Percent"),
     "75%"},
    {Zoom::Percent100, "ZOOM100", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "&100 Percent"),
     "100%"},
    {Zoom::Percent200, "ZOOM200", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "&200 Percent"),
     "200%"},
    {Zoom::Percent300, "ZOOM300", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "&300 Percent"),
     "300%"},
};

// The page at 96 dpi, in pixels.
QSize naturalPixels(const report::PaperSize &paper)
{
    return QSize(qRound(paper.width * 96 / 1000.0), qRound(paper.height * 96 / 1000.0));
}

} // namespace

ReportPreviewWindow::ReportPreviewWindow(const QStringList &pageFiles, SaveFileDialog &files,
                                         QWidget *parent, int firstPage,
                                         std::function<bool()> print, const QString &title)
    : QDialog(parent), m_pages(pageFiles), m_files(files), m_print(std::move(print)),
      m_title(title), m_state(int(pageFiles.size()))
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
    createMenus();
    createToolbar(du);

    createPageArea(layout, du);
    createShortcuts();

    if (m_state.imageCount() <= 1) {
        for (ClampSpinBox *box : {m_pageBox, m_acrossBox, m_downBox})
            box->setEnabled(false);
        m_viewMenu->menuAction()->setEnabled(false);
    } else {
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
        resize(available.width() * 4 / 5, available.height() * 9 / 10);
        move(available.center() - rect().center());
    }
    changeDisplay();
    m_pageArea->setFocus();
}

// The grey area the pages are drawn on, and the status bar under it.
void ReportPreviewWindow::createPageArea(QVBoxLayout *layout, const platform::DialogUnits &du)
{
    m_pageArea = new QWidget(this);
    m_pageArea->setObjectName(QStringLiteral("PAGEAREA"));
    m_pageArea->setAutoFillBackground(true);
    QPalette grey = m_pageArea->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    m_pageArea->setPalette(grey);
    m_pageArea->installEventFilter(this);
    // The pages hold the focus at first, so Home, End and the arrows work on them.
    m_pageArea->setFocusPolicy(Qt::StrongFocus);
    m_pageArea->setAccessibleName(tr("Report pages"));
    layout->addWidget(m_toolbar);
    layout->addWidget(m_pageArea, 1);

    m_zone2 = new QLabel(m_statusBar);
    m_zone2->setObjectName(QStringLiteral("ZONE2"));
    m_zone2->setMinimumWidth(du.x(90)); // wider when its text needs it
    m_zone3 = new QLabel(m_statusBar);
    m_zone3->setObjectName(QStringLiteral("ZONE3"));
    m_zone3->setFixedWidth(du.x(70));
    m_statusBar->addPermanentWidget(m_zone2);
    m_statusBar->addPermanentWidget(m_zone3);
    layout->addWidget(m_statusBar);
}

// The status bar's help for the boxes, and the keys that page whichever control has the focus.
void ReportPreviewWindow::createShortcuts()
{
    auto *messages = new StatusMessages(this, m_statusBar);
    if (m_state.imageCount() > 1)
        messages->watch(m_pageBox, tr("Enter a page number from %1 to %2")
                                       .arg(m_state.firstNumber())
                                       .arg(m_state.number(m_state.imageCount())));
    messages->watch(m_acrossBox, tr("Select the number of thumbnails in a row"));
    messages->watch(m_downBox, tr("Select the number of thumbnails in a column"));

    // Page Up and Page Down belong to the window, whichever control has the focus.
    auto *up = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    connect(up, &QShortcut::activated, this, [this] { after(&PreviewState::previousPage); });
    auto *down = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(down, &QShortcut::activated, this, [this] { after(&PreviewState::nextPage); });
    for (const QKeySequence keys :
         {QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_Home)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { after(&PreviewState::firstPage); });
    for (const QKeySequence keys :
         {QKeySequence(Qt::Key_End), QKeySequence(Qt::CTRL | Qt::Key_End)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { after(&PreviewState::lastPage); });
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

void ReportPreviewWindow::createMenus()
{
    auto *bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    auto add = [this](QMenu *menu, const char *name, const QString &text, const QString &tip) {
        auto *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setStatusTip(tip);
        return a;
    };

    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FILEMENU"));
    QAction *print = add(file, "PRINT", tr("&Print"), tr("Print the report"));
    print->setShortcut(QKeySequence::Print);
    addAction(print);
    connect(print, &QAction::triggered, this, &ReportPreviewWindow::print);
    connect(add(file, "SAVEPDF", tr("Save as P&DF..."), tr("Save the report as a PDF file")),
            &QAction::triggered, this, &ReportPreviewWindow::saveAsPdf);
    file->addSeparator();
    connect(add(file, "EXIT", tr("E&xit"), tr("Exit without printing the report")),
            &QAction::triggered, this, &QDialog::reject);

    m_viewMenu = bar->addMenu(tr("&View"));
    m_viewMenu->setObjectName(QStringLiteral("VIEW"));
    connect(add(m_viewMenu, "NEXTPAGE", tr("&Next Page(s)"),
                tr("View the next page or pages of the report")),
            &QAction::triggered, this, [this] { after(&PreviewState::nextPage); });
    connect(add(m_viewMenu, "PREVPAGE", tr("&Previous Page(s)"), QString()), &QAction::triggered,
            this, [this] { after(&PreviewState::previousPage); });
    m_viewMenu->addSeparator();
    connect(add(m_viewMenu, "JUMPTOPAGE", tr("&Jump to a page"),
                tr("Jump to a specific page of the report")),
            &QAction::triggered, this, [this] {
                const int number =
                    jumpToPage(m_state.number(m_state.currentPage()),
                               m_state.number(m_state.imageCount()), this, m_state.firstNumber());
                m_state.setCurrentPage(number - m_state.firstNumber() + 1);
                changeDisplay();
            });
    m_viewMenu->addSeparator();
    connect(add(m_viewMenu, "CHANGEDISPLAY", tr("&Change Display"),
                tr("Change the number of pages displayed")),
            &QAction::triggered, this, [this] {
                int across = m_state.pagesAcross(), down = m_state.pagesDown();
                selectDisplay(across, down, this);
                m_state.setGrid(across, down);
                changeDisplay();
            });

    m_zoomMenu = bar->addMenu(tr("&Zoom"));
    m_zoomMenu->setObjectName(QStringLiteral("ZOOM"));
    for (const ZoomItem &item : kZoomItems) {
        QAction *a = add(m_zoomMenu, item.name, tr(item.menuText), QString());
        a->setCheckable(true);
        a->setData(int(item.zoom));
        m_zoomActions.append(a);
        if (item.zoom == Zoom::NoZoom || item.zoom == Zoom::PageWidth)
            m_zoomMenu->addSeparator();
        connect(a, &QAction::triggered, this, [this, zoom = item.zoom] { chooseZoom(zoom); });
    }
}

void ReportPreviewWindow::createToolbar(const platform::DialogUnits &du)
{
    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("TOOLBAR"));
    m_toolbar->setFixedHeight(du.y(18));

    auto button = [&](const char *name, const char *icon, int x, const QString &tip) {
        auto *b = new QToolButton(m_toolbar);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(previewIcon(QString::fromLatin1(icon)));
        b->setAutoRaise(true);
        b->setGeometry(du.rect(x, 2, 14, 14));
        b->setIconSize(b->size() - QSize(4, 4));
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    m_printButton = button("PRINTBUTTON", "print", 3, tr("Print this report"));
    connect(m_printButton, &QToolButton::clicked, action(QStringLiteral("PRINT")),
            &QAction::trigger);
    auto *exit = button("EXITBUTTON", "exit", 19, tr("Exit without printing the report"));
    connect(exit, &QToolButton::clicked, this, &QDialog::reject);
    m_zoomButton = button("ZOOMBUTTON", "zoom", 37, tr("Zoom in on a page of the report"));
    connect(m_zoomButton, &QToolButton::clicked, this, &ReportPreviewWindow::showZoomPopup);

    // A prompt or box narrower than its text pushes the controls after it to the right.
    int shift = 0;
    auto place = [&](QWidget *w, QRect at, int needed) {
        at.translate(shift, 0);
        shift += qMax(0, needed - at.width());
        at.setWidth(qMax(at.width(), needed));
        w->setGeometry(at);
    };
    auto spin = [&](const char *prompt, int promptX, int promptWidth, const char *name, int x,
                    int width, int maximum, int digits) {
        auto *label = new QLabel(tr(prompt), m_toolbar);
        place(label, du.rect(promptX, 4, promptWidth, 10), label->sizeHint().width());
        auto *box = new ClampSpinBox(1, maximum, digits, m_toolbar);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaximum(int(std::pow(10, digits)) - 1); // room for every digit it takes
        const int needed = box->sizeHint().width();
        box->setMaximum(maximum);
        place(box, du.rect(x, 3, width, 12), needed);
        label->setBuddy(box);
        return box;
    };
    m_pageBox = spin(QT_TR_NOOP("&Page:"), 60, 24, "CURRENTPAGE", 85, 33, 1, 4);
    m_acrossBox =
        spin(QT_TR_NOOP("&Across:"), 123, 28, "PAGESACROSS", 152, 20, PreviewState::MaxGrid, 2);
    m_downBox = spin(QT_TR_NOOP("&Down:"), 177, 24, "PAGESDOWN", 202, 20, PreviewState::MaxGrid, 2);

    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int number) {
        if (m_updating)
            return;
        m_state.setCurrentPage(number - m_state.firstNumber() + 1);
        changeDisplay();
    });
    auto gridChanged = [this] {
        if (m_updating)
            return;
        m_state.setGrid(m_acrossBox->value(), m_downBox->value());
        m_state.setZoom(Zoom::NoZoom);
        changeDisplay();
    };
    connect(m_acrossBox, &QSpinBox::valueChanged, this, gridChanged);
    connect(m_downBox, &QSpinBox::valueChanged, this, gridChanged);
}

QAction *ReportPreviewWindow::action(const QString &name) const
{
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
        a->setData(int(item.zoom));
        if (item.zoom == Zoom::NoZoom)
            popup.addSeparator();
    }
    if (const QAction *chosen = popup.exec(QCursor::pos()))
        chooseZoom(Zoom(chosen->data().toInt()));
}

// The window stays while the print dialog is open and comes back when it is cancelled.
void ReportPreviewWindow::print()
{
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
    if (savePagesAsPdf(m_pages, QDir::fromNativeSeparators(*path), m_title))
        return;
    platform::messageBox().show(tr("Can't write the PDF file %1").arg(catalogue::isolated(*path)),
                                tr("Save as PDF"), platform::Icon::Exclamation,
                                platform::Button::Ok, platform::Button::Ok);
}

bool ReportPreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pageArea && event->type() == QEvent::Wheel) {
        return wheelZoom(static_cast<QWheelEvent *>(event)); // from a cell too
    } else if (watched == m_pageArea && event->type() == QEvent::Resize) {
        if (m_zoomControl)
            m_zoomControl->setGeometry(m_pageArea->rect());
        changeDisplay();
    } else if (m_zoomControl && watched == m_zoomControl->viewport() &&
               event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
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
    if (delta == 0)
        return true;
    delta > 0 ? m_state.zoomIn(pageWidthFactor()) : m_state.zoomOut(pageWidthFactor());
    changeDisplay();
    return true;
}

double ReportPreviewWindow::pageWidthFactor() const
{
    const int width =
        m_zoomControl ? m_zoomControl->maximumViewportSize().width() : m_pageArea->width();
    return m_naturalPixels.width() > 0 ? double(width) / m_naturalPixels.width() : 1.0;
}

void ReportPreviewWindow::changeDisplay()
{
    if (m_state.imageCount() > 0) {
        if (!m_state.zoomed()) {
            destroyZoomControl();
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
        cell->hide();
        cell->deleteLater();
    }
    m_cells.clear();
}

void ReportPreviewWindow::positionThumbnails()
{
    const platform::DialogUnits du(font());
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
    if (m_zoomControl)
        return;
    m_zoomControl = new QScrollArea(m_pageArea);
    m_zoomControl->setObjectName(QStringLiteral("ZOOMCONTROL"));
    m_zoomControl->setGeometry(m_pageArea->rect());
    m_zoomControl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_zoomControl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_zoomControl->setBackgroundRole(QPalette::Base);
    QPalette white = m_zoomControl->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_zoomControl->setPalette(white);
    m_zoomControl->viewport()->setCursor(zoomCursor());
    m_zoomControl->viewport()->installEventFilter(this);
    m_zoomPage = new PageView;
    m_zoomPage->setObjectName(QStringLiteral("ZOOMPAGE"));
    m_zoomPage->setFramed(true);
    connect(m_zoomPage, &PageView::clicked, this, [this] { chooseZoom(Zoom::NoZoom); });
    m_zoomControl->setWidget(m_zoomPage);
    m_zoomControl->show();
}

void ReportPreviewWindow::destroyZoomControl()
{
    if (!m_zoomControl)
        return;
    m_zoomControl->hide();
    m_zoomControl->deleteLater();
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
    m_zoomPage->setFixedSize(int(std::lround(m_naturalPixels.width() * modifier)),
                             int(std::lround(m_naturalPixels.height() * modifier)));
}

void ReportPreviewWindow::redisplayControls()
{
    m_updating = true;
    m_pageBox->setValue(m_state.number(m_state.currentPage()));
    m_acrossBox->setValue(m_state.pagesAcross());
    m_downBox->setValue(m_state.pagesDown());
    m_updating = false;
    for (QAction *a : m_zoomActions)
        a->setChecked(Zoom(a->data().toInt()) == m_state.zoom());
    if (m_state.imageCount() > 1) {
        action(QStringLiteral("NEXTPAGE"))->setEnabled(m_state.nextEnabled());
        action(QStringLiteral("PREVPAGE"))->setEnabled(m_state.previousEnabled());
    }
}

bool reportPreview(const QStringList &pageFiles, SaveFileDialog &files, QWidget *parent,
                   int firstPage, std::function<bool()> print, const QString &title)
{
    ReportPreviewWindow window(pageFiles, files, parent, firstPage, std::move(print), title);
    window.exec();
    return window.printChosen();
}

} // namespace reports
