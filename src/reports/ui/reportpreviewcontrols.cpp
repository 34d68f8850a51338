// The preview's controls: the page area and status bar, the paging keys, the menus and the
// toolbar, made once by the constructor.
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

// The grey area the pages are drawn on, and the status bar under it.
void ReportPreviewWindow::createPageArea(QVBoxLayout *layout, const platform::DialogUnits &du)
{
    m_pageArea = new QWidget(this);
    m_pageArea->setObjectName(QStringLiteral("PAGEAREA"));
    m_pageArea->setAutoFillBackground(true);
    QPalette grey = m_pageArea->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    m_pageArea->setPalette(grey);
    // Sends the area's resizes and wheel turns to the window's eventFilter(), which lays the pages
    // out again or zooms.
    m_pageArea->installEventFilter(this);
    // The pages hold the focus at first, so Home, End and the arrows work on them.
    m_pageArea->setFocusPolicy(Qt::StrongFocus);
    m_pageArea->setAccessibleName(tr("Report pages"));
    // The toolbar must have been created by now. The stretch of 1 gives all spare height to the
    // pages, while the toolbar keeps its fixed height.
    layout->addWidget(m_toolbar);
    layout->addWidget(m_pageArea, 1);

    m_zone2 = new QLabel(m_statusBar);
    m_zone2->setObjectName(QStringLiteral("ZONE2"));
    m_zone2->setMinimumWidth(du.x(90)); // wider when its text needs it
    m_zone3 = new QLabel(m_statusBar);
    m_zone3->setObjectName(QStringLiteral("ZONE3"));
    m_zone3->setFixedWidth(du.x(70));
    // Permanent widgets sit at the right end and are not covered by temporary messages, so the
    // page and zoom texts stay readable while help is shown.
    m_statusBar->addPermanentWidget(m_zone2);
    m_statusBar->addPermanentWidget(m_zone3);
    layout->addWidget(m_statusBar);
}

// The status bar's help for the boxes, and the keys that page whichever control has the focus.
void ReportPreviewWindow::createShortcuts()
{
    auto *messages = new StatusMessages(this, m_statusBar);
    // With one page or none the page box is disabled, and there is no range of numbers worth
    // explaining.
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
    // Home and End work with and without Ctrl. Each combination needs a shortcut object of its
    // own, owned by the window.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_Home)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { after(&PreviewState::firstPage); });
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_End), QKeySequence(Qt::CTRL | Qt::Key_End)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { after(&PreviewState::lastPage); });
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

void ReportPreviewWindow::createMenus()
{
    auto *bar = new QMenuBar(this);
    // Relies on the constructor having installed the layout first; the menu bar then takes its
    // place above everything in it.
    layout()->setMenuBar(bar);
    auto add = [this](QMenu *menu, const char *name, const QString &text, const QString &tip) {
        auto *a = menu->addAction(text);
        // The object name is the key action() looks up, so renaming an entry here breaks the
        // lookups in the constructor, the toolbar and redisplayControls().
        a->setObjectName(QString::fromLatin1(name));
        a->setStatusTip(tip);
        return a;
    };

    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FILEMENU"));
    QAction *print = add(file, "PRINT", tr("&Print"), tr("Print the report"));
    print->setShortcut(QKeySequence::Print);
    // The window holds the action as well as the menu, so the Print shortcut is tied to the window
    // itself too.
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
                // The dialog works in the report's own page numbers, the state in positions from
                // 1. With a first number of 5, the answer 7 becomes 7 - 5 + 1 = 3, the third page
                // file.
                m_state.setCurrentPage(number - m_state.firstNumber() + 1);
                changeDisplay();
            });
    m_viewMenu->addSeparator();
    connect(add(m_viewMenu, "CHANGEDISPLAY", tr("&Change Display"),
                tr("Change the number of pages displayed")),
            &QAction::triggered, this, [this] {
                // The present grid is the dialog's starting point, and whatever the two variables
                // hold afterwards becomes the new grid.
                int across = m_state.pagesAcross(), down = m_state.pagesDown();
                selectDisplay(across, down, this);
                m_state.setGrid(across, down);
                changeDisplay();
            });

    m_zoomMenu = bar->addMenu(tr("&Zoom"));
    m_zoomMenu->setObjectName(QStringLiteral("ZOOM"));
    for (const ZoomItem &item : kZoomItems) {
        QAction *a = add(m_zoomMenu, item.name, tr(item.menuText), QString());
        // Clicking the entry that is already marked would clear its mark; chooseZoom() leads to
        // redisplayControls(), which sets every mark again from the state and the data stored
        // here.
        a->setCheckable(true);
        a->setData(int(item.zoom));
        m_zoomActions.append(a);
        if (item.zoom == Zoom::NoZoom || item.zoom == Zoom::PageWidth)
            m_zoomMenu->addSeparator();
        // The zoom is copied into the handler, which outlives this loop and its item reference.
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
        // Position and size are in dialog units, so the buttons scale with the font. The icon
        // below is 4 pixels smaller each way, which leaves a margin.
        b->setGeometry(du.rect(x, 2, 14, 14));
        b->setIconSize(b->size() - QSize(4, 4));
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        // The buttons can be reached with Tab but take no focus when clicked, so the arrow keys go
        // on working for the pages.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    m_printButton = button("PRINTBUTTON", "print", 3, tr("Print this report"));
    // Goes through the menu's action, so both ways of printing run the same code. The action must
    // already exist, hence createMenus() runs before the toolbar is made.
    connect(m_printButton, &QToolButton::clicked, action(QStringLiteral("PRINT")),
            &QAction::trigger);
    auto *exit = button("EXITBUTTON", "exit", 19, tr("Exit without printing the report"));
    connect(exit, &QToolButton::clicked, this, &QDialog::reject);
    m_zoomButton = button("ZOOMBUTTON", "zoom", 37, tr("Zoom in on a page of the report"));
    connect(m_zoomButton, &QToolButton::clicked, this, &ReportPreviewWindow::showZoomPopup);
    createPageBoxes(du);
}

// The page shown and the pages across and down, each a box with its prompt.
void ReportPreviewWindow::createPageBoxes(const platform::DialogUnits &du)
{
    // A prompt or box narrower than its text pushes the controls after it to the right.
    int shift = 0;
    // Places a control at its designed position plus the shift so far, then adds its own excess
    // for the controls after it. One designed 24 wide that needs 40 becomes 40 wide and moves all
    // later ones 16 further right. The calls must therefore run from left to right.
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
        // The box is measured with the largest number of its digit count, 9999 for four digits or
        // 99 for two, and gets its real maximum back afterwards. The page box would otherwise be
        // sized for its first maximum of 1.
        box->setMaximum(int(std::pow(10, digits)) - 1); // room for every digit it takes
        const int needed = box->sizeHint().width();
        box->setMaximum(maximum);
        place(box, du.rect(x, 3, width, 12), needed);
        // Ties the prompt's Alt key to the box, so that key moves the focus there.
        label->setBuddy(box);
        return box;
    };
    // The maximum of 1 is provisional: the constructor sets the real range once it finds more than
    // one page.
    m_pageBox = spin(QT_TR_NOOP("&Page:"), 60, 24, "CURRENTPAGE", 85, 33, 1, 4);
    m_acrossBox =
        spin(QT_TR_NOOP("&Across:"), 123, 28, "PAGESACROSS", 152, 20, PreviewState::MaxGrid, 2);
    m_downBox = spin(QT_TR_NOOP("&Down:"), 177, 24, "PAGESDOWN", 202, 20, PreviewState::MaxGrid, 2);

    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int number) {
        if (m_updating)
            return;
        // Turns the report's page number into a position from 1, the reverse of what
        // redisplayControls() writes into the box.
        m_state.setCurrentPage(number - m_state.firstNumber() + 1);
        changeDisplay();
    });
    auto gridChanged = [this] {
        if (m_updating)
            return;
        // Both boxes share this handler, so it reads both values whichever one changed. Choosing a
        // grid also leaves the magnified page, as the new grid could not be seen behind it.
        m_state.setGrid(m_acrossBox->value(), m_downBox->value());
        m_state.setZoom(Zoom::NoZoom);
        changeDisplay();
    };
    connect(m_acrossBox, &QSpinBox::valueChanged, this, gridChanged);
    connect(m_downBox, &QSpinBox::valueChanged, this, gridChanged);
}

} // namespace reports
