#include "mainwindow/ui/mainwindow.h"

#include "catalogue/fieldlabels.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/ui/editform.h"
#include "mainwindow/ui/entrylistmodel.h"
#include "catalogue/fieldprintmenu.h"
#include "mainwindow/session.h"
#include "platform/images/picturebox.h"
#include "platform/shell/shell.h"
#include "platform/ui/centring.h"
#include "platform/ui/literaltext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/narrowtext.h"
#include "reports/ui/reportprocedures.h"
#include "reports/ui/reportrun.h"
#include "windows/ui/artwork.h"
#include "windows/ui/csvconversion.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace mainwindow {

namespace {

/// Counts a MainView call in progress: nothing the window does then reports to the session.
class Silent {
public:
    explicit Silent(int &depth) : m_depth(depth) { ++m_depth; }
    ~Silent() { --m_depth; }
    Silent(const Silent &) = delete;
    Silent &operator=(const Silent &) = delete;

private:
    int &m_depth;
};

// Navy, or a blue that can be read on the dark background of around. Only the text roles
// are the control's own: the rest follows the desktop's palette when it changes.
QPalette navyText(const QPalette &around)
{
    QPalette p;
    p.setColor(QPalette::WindowText, windows::navyOn(around.color(QPalette::Window)));
    p.setColor(QPalette::ButtonText, windows::navyOn(around.color(QPalette::Button)));
    return p;
}

} // namespace

MainWindow::MainWindow(Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_units(platform::windowFont(8))
{
    setObjectName(QStringLiteral("MAINWINDOW"));
    setFont(platform::windowFont(8));
    setWindowIcon(windows::artwork::applicationIcon());
    m_session = std::make_unique<Session>(*this, dialogs);
    createControls();
    createMenus();
    colourTexts();
    // The defined layout puts the picture and its buttons at 0,0, over the sheet's tabs and
    // the list: they show only where the enlarged layout gives them room.
    for (const char *name : {"IMAGE", "IMAGEBUTTON", "ADDBUTTON"})
        m_controls.value(QString::fromLatin1(name))->hide();
    for (const Placement &p : ScreenLayout::defined())
        place(p, true);
    // Once the entries are placed: fitted earlier, every prompt would have no room at all.
    showPrompts();
    fitCrowdedTexts(true);
}

MainWindow::~MainWindow()
{
    // The session may still talk to the view while it goes; the form, losing its focus as the
    // widgets go, reports to nobody.
    disconnect(m_form, nullptr, this, nullptr);
    m_session.reset();
}

// ---------------------------------------------------------------- controls

void MainWindow::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("CLIENT"));
    setCentralWidget(client);
    auto keep = [this](QWidget *w, const QString &name) {
        w->setObjectName(name);
        m_controls.insert(name, w);
        return w;
    };
    auto keepForm = [keep](QWidget *w, const QString &name) { keep(w, name); };

    m_sheet = new QTabWidget(client);
    keep(m_sheet, QStringLiteral("SHEET"));
    m_sheet->setUsesScrollButtons(true);
    auto *all = new QWidget;
    all->setObjectName(QStringLiteral("ALL"));
    m_sheet->addTab(all, tr("ALL"));
    connect(m_sheet, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_silent && index >= 0)
            m_session->tabChosen(index);
    });

    m_letter = new QButtonGroup(this);
    m_letter->setObjectName(QStringLiteral("LETTER"));
    for (int n = 0; n < 26; ++n) {
        auto *radio = new QToolButton(client);
        keep(radio, ScreenLayout::letterName(n));
        radio->setCheckable(true);
        radio->setAutoRaise(true);
        radio->setIcon(windows::artwork::letterIcon(n));
        radio->setIconSize(QSize(m_units.x(13) - 4, m_units.y(13) - 4));
        radio->setFocusPolicy(Qt::TabFocus);
        radio->setAccessibleName(tr("Jump to %1").arg(QChar(u'A' + n)));
        m_letter->addButton(radio, n + 1);
    }
    connect(m_letter, &QButtonGroup::idClicked, this, [this](int id) {
        if (!m_silent)
            m_session->letterChosen(id);
    });

    struct Tool {
        const char *name;
        const char *icon;
        const char *tip;
        void (MainWindow::*handler)();
    };
    const Tool tools[] = {
        {"NEW", "tower", QT_TR_NOOP("Add New Asset"), &MainWindow::pressNew},
        {"DUPLICATE", "towercop", QT_TR_NOOP("Create Duplicate Asset"),
         &MainWindow::pressDuplicate},
        {"DELETE", "cancel", QT_TR_NOOP("Delete Asset"), &MainWindow::pressDelete},
        {"SAVE", "save", QT_TR_NOOP("Save Asset Contents"), &MainWindow::pressSave},
        {"UNDO", "undo", QT_TR_NOOP("Undo Last Operation"), &MainWindow::pressUndo},
        {"FIND", "gFind", QT_TR_NOOP("Find Matching Asset"), &MainWindow::pressFind},
        {"COMMENT", "write", QT_TR_NOOP("Notes About Asset"), &MainWindow::comment},
        {"SONGSWINDOW", "key", QT_TR_NOOP("Asset Peripherals"), &MainWindow::peripheralsWindow},
    };
    for (const Tool &t : tools) {
        auto *b = new QToolButton(client);
        keep(b, QString::fromLatin1(t.name));
        b->setIcon(windows::artwork::toolbarIcon(QString::fromLatin1(t.icon)));
        b->setIconSize(QSize(m_units.x(25) - 10, m_units.y(25) - 10));
        b->setToolTip(tr(t.tip));
        b->setAccessibleName(tr(t.tip));
        b->setFont(platform::windowFont(5));
        connect(b, &QToolButton::clicked, this, t.handler);
    }

    m_image = new QLabel(client);
    keep(m_image, QStringLiteral("IMAGE"));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setAccessibleName(QCoreApplication::translate("platform::Picture", "No picture"));
    // Its picture comes with the layout that shows it (resolution()).

    auto *view = new QPushButton(tr("View Graphic"), client);
    keep(view, QStringLiteral("IMAGEBUTTON"));
    view->setToolTip(tr("View Full Size Image"));
    auto *add = new QPushButton(tr("Add Graphic"), client);
    keep(add, QStringLiteral("ADDBUTTON"));
    add->setToolTip(tr("Add Graphic"));
    for (QPushButton *b : {view, add}) {
        b->setFont(windows::arialFont(9));
        b->setAutoDefault(false);
    }
    connect(view, &QPushButton::clicked, this, &MainWindow::imageButton);
    connect(add, &QPushButton::clicked, this, &MainWindow::graphicNew);

    const char *captions[] = {QT_TR_NOOP("ADD"),  QT_TR_NOOP("COPY"),  QT_TR_NOOP("DELETE"),
                              QT_TR_NOOP("SAVE"), QT_TR_NOOP("UNDO"),  QT_TR_NOOP("FIND"),
                              QT_TR_NOOP("NOTES"), QT_TR_NOOP("EXTRAS")};
    for (int n = 0; n < 8; ++n) {
        auto *c = new QLabel(tr(captions[n]), client);
        keep(c, ScreenLayout::captionNames().at(n));
        c->setFont(windows::arialFont(9, true));
    }

    m_list = new EntryListView(client);
    keep(m_list, QStringLiteral("FILMLIST"));
    m_list->setAccessibleName(tr("Assets"));
    m_model = new EntryListModel([this] { return m_session->activeCount(); },
                                 [this](int line) { return m_session->activeText(line); }, this);
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setLayoutMode(QListView::SinglePass);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFont(platform::windowFont(8, true));
    m_list->setItemDelegate(new IndentDelegate(m_units.x(2), m_list));
    m_list->installEventFilter(this);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (!m_silent && current.isValid())
                    m_list->choose(current.row());
            });
    connect(m_list, &EntryListView::chosen, this,
            [this](int row) { m_session->lineSelected(row + 1); });

    auto *panel = new QFrame(client);
    keep(panel, QStringLiteral("PANELUSE"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);

    m_sortBySupplier = new QCheckBox(tr("Sort by Supplier:"), client);
    keep(m_sortBySupplier, QStringLiteral("LISTBYSTARS"));
    m_sortBySupplier->setFont(windows::arialFont(12, true));
    connect(m_sortBySupplier, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!m_silent)
            m_session->sortBySupplierChanged(ticked);
    });

    auto *totalAssets = new QLabel(tr("Total Assets:"), client);
    keep(totalAssets, QStringLiteral("TOTMOV"));
    totalAssets->setFont(windows::arialFont(12, true));

    m_total = new QLabel(QStringLiteral("0"), client);
    keep(m_total, QStringLiteral("TOTALENTRIES"));
    m_total->setFont(windows::arialFont(10, true));

    m_form = new EditForm(
        client, keepForm,
        [this](const QKeySequence &keys) {
            for (const QAction *a : std::as_const(m_actions))
                if (!a->shortcut().isEmpty() && a->shortcut() == keys)
                    return true;
            return false;
        },
        this);
    connect(m_form, &EditForm::fieldEntered, this, [this] {
        if (!m_silent)
            m_session->fieldFocused();
    });
    connect(m_form, &EditForm::fieldEdited, this, [this] {
        if (!m_silent)
            m_session->fieldEdited();
    });
}

QAction *MainWindow::addItem(QMenu *menu, const QString &name, const QString &text,
                             const QKeySequence &shortcut, void (MainWindow::*handler)())
{
    return addItem(menu, name, text, [this, handler] { (this->*handler)(); }, shortcut);
}

QAction *MainWindow::addItem(QMenu *menu, const QString &name, const QString &text,
                             std::function<void()> handler, const QKeySequence &shortcut)
{
    auto *a = menu->addAction(text);
    a->setObjectName(name);
    a->setMenuRole(QAction::NoRole);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    connect(a, &QAction::triggered, this, std::move(handler));
    m_actions.insert(name, a);
    return a;
}

void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MENUBAR"));
    auto menu = [this, bar](const QString &name, const QString &text) {
        QMenu *m = bar->addMenu(text);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        m->setSeparatorsCollapsible(false);
        return m;
    };
    const QKeySequence none;

    QMenu *file = menu(QStringLiteral("FILE"), tr("&File"));
    addItem(file, QStringLiteral("FILENEW"), tr("&New Zentory File..."), none,
            &MainWindow::fileNew);
    addItem(file, QStringLiteral("FILEOPEN"), tr("&Open Zentory File ..."),
            QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::fileOpen);
    addItem(file, QStringLiteral("FILESAVEAS"), tr("&Save Zentory File As ..."), none,
            &MainWindow::fileSaveAs);
    file->addSeparator();
    addItem(file, QStringLiteral("CONVERTTOCSV"), tr("Convert To .CSV (comma-delimited) File..."),
            none, &MainWindow::convertToCsv);
    addItem(file, QStringLiteral("CONVERTFROMCSV"),
            tr("Convert From .CSV (comma-delimited) File..."), none, &MainWindow::convertFromCsv);
    file->addSeparator();
    for (int n = 1; n <= 6; ++n) {
        QAction *a = addItem(file, QStringLiteral("RECENT") + QString::number(n), QString(),
                             [this, n] { m_session->openRecent(m_recent.at(n - 1)->data().toString()); });
        a->setVisible(false);
        m_recent << a;
    }
    file->addSeparator();
    addItem(file, QStringLiteral("FILEEXIT"), tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
            &MainWindow::fileExit);

    QMenu *assetMenu = menu(QStringLiteral("FILM"), tr("&Asset"));
    addItem(assetMenu, QStringLiteral("FILMNEW"), tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
            &MainWindow::pressNew);
    addItem(assetMenu, QStringLiteral("FILMDUPLICATE"), tr("Duplicate"),
            QKeySequence(Qt::CTRL | Qt::Key_M), &MainWindow::pressDuplicate);
    addItem(assetMenu, QStringLiteral("FILMDELETE"), tr("&Delete"), QKeySequence(Qt::CTRL | Qt::Key_D),
            &MainWindow::pressDelete);
    addItem(assetMenu, QStringLiteral("FILMSAVE"), tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
            &MainWindow::pressSave);
    addItem(assetMenu, QStringLiteral("FILMUNDO"), tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_U),
            &MainWindow::pressUndo);
    addItem(assetMenu, QStringLiteral("FILMFIND"), tr("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F),
            &MainWindow::pressFind);

    QMenu *graphics = menu(QStringLiteral("GRAPHICS"), tr("&Graphics"));
    addItem(graphics, QStringLiteral("GRAPHICVIEW"), tr("View Graphic"),
            QKeySequence(Qt::CTRL | Qt::Key_I), &MainWindow::graphicView);
    graphics->addSeparator();
    addItem(graphics, QStringLiteral("GRAPHICNEW"), tr("New Graphic"),
            QKeySequence(Qt::CTRL | Qt::Key_G), &MainWindow::graphicNew);

    // The Labels and Reports menus list the report procedures in the table's order.
    reports::registerReports();
    QMenu *labelsMenu = menu(QStringLiteral("LABELS"), tr("&Labels"));
    QMenu *reportsMenu = menu(QStringLiteral("REPORTS"), tr("&Reports"));
    for (const reports::Procedure &p : reports::procedures()) {
        using Menu = reports::Procedure::Menu;
        QMenu *m = p.menu == Menu::Labels ? labelsMenu : p.menu == Menu::Reports ? reportsMenu : nullptr;
        if (!m)
            continue;
        if (p.separatorBefore)
            m->addSeparator();
        addItem(m, p.menuItem, p.menuText(), [this, name = p.name] { reportRun(name); });
    }
    // The texts of the definition, until FIELDPRINTMENU sets them from the labels.
    catalogue::FieldLabels defaults;
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        defaults.setLabel(k, catalogue::FieldLabels::defaultLabel(k));
    for (const catalogue::MenuText &t : catalogue::fieldPrintMenuTexts(defaults))
        m_actions.value(t.item)->setText(platform::literalAmpersands(t.text));

    QMenu *custom = menu(QStringLiteral("CUSTOM"), tr("&Custom Fields"));
    addItem(custom, QStringLiteral("CUSTOMFIELDS"), tr("Set up Custom Field Names"), none,
            &MainWindow::customFields);

    QMenu *help = menu(QStringLiteral("HELP"), tr("&Help"));
    addItem(help, QStringLiteral("HELPCONTENTS"), tr("How to Use Zentory ..."),
            [this] { platform::showHelpContents(this); }, QKeySequence(Qt::Key_F1));
    addItem(help, QStringLiteral("HELPSEARCH"), tr("Search Zentory Help..."),
            [this] { platform::showHelpSearch(this); });
    help->addSeparator();
    addItem(help, QStringLiteral("ZENTORY"), tr("Go to Zentory Home Page..."),
            [] { platform::openWebPage(platform::productHomePage()); });
    help->addSeparator();
    addItem(help, QStringLiteral("QUENBRYSOFTWARE"), tr("Go to Quenbry Software..."),
            [] { platform::openWebPage(platform::makerHomePage()); });
    help->addSeparator();
    addItem(help, QStringLiteral("HELPABOUT"), tr("About Zentory ..."), none,
            &MainWindow::helpAbout);
}

void MainWindow::fitCrowdedTexts(bool narrow)
{
    QList<QPair<QString, QString>> neighbours;
    const QList<QString> &captions = ScreenLayout::captionNames();
    for (int n = 0; n + 1 < int(captions.size()); ++n)
        neighbours.append({captions.at(n), captions.at(n + 1)});
    const qsizetype captionPairs = neighbours.size();
    neighbours.append({QStringLiteral("LISTBYSTARS"), QStringLiteral("TOTMOV")});
    neighbours.append({QStringLiteral("TOTMOV"), QStringLiteral("TOTALENTRIES")});
    for (qsizetype i = 0; i < neighbours.size(); ++i) {
        const auto &[name, next] = neighbours.at(i);
        QWidget *w = m_controls.value(name);
        // The enlarged layout sets the texts under the list apart; its captions stay in a row.
        if (narrow && (!m_enlarged || i < captionPairs)) {
            platform::narrowToFit(w, m_controls.value(next)->x() - w->x() - m_units.x(1), 60);
        } else {
            QFont f = w->font();
            f.setStretch(QFont::Unstretched);
            w->setFont(f);
        }
        w->adjustSize();
    }
}

void MainWindow::place(const Placement &p, bool natural)
{
    QWidget *w = m_controls.value(p.control);
    if (!w)
        return;
    // A hidden control is measured when it shows: its font may be used nowhere else.
    if (natural && !w->isHidden() && (p.width < 0 || p.height < 0))
        w->adjustSize();
    QRect g = w->geometry();
    if (p.x >= 0)
        g.moveLeft(m_units.x(p.x));
    if (p.y >= 0)
        g.moveTop(m_units.y(p.y));
    if (p.width >= 0)
        g.setWidth(m_units.x(p.width));
    if (p.height >= 0)
        g.setHeight(m_units.y(p.height));
    w->setGeometry(g);
}

// ---------------------------------------------------------------- start-up and layout

QRect MainWindow::availableArea() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}

QSize MainWindow::layoutSize(bool enlarged) const
{
    return ScreenLayout::windowSize(enlarged, m_units, menuBar()->sizeHint().height(),
                                    QSize(0, 0));
}

void MainWindow::openWindow()
{
    // Opened in the defined layout, which every screen takes, so the frame is known when
    // the decision needs it.
    resize(layoutSize(false).boundedTo(availableArea().size()));
    // Drawn once, in the layout it keeps.
    setUpdatesEnabled(false);
    show();
    // The window manager adds the frame while it maps the window: wait for that, a moment.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(1000);
    while (windowHandle() && !windowHandle()->isExposed() && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    applyScreenDecision();
    fitToScreen();
    setUpdatesEnabled(true);
}

bool MainWindow::applyScreenDecision()
{
    if (m_enlarged)
        return false;
    const QSize frame = frameSize() - size();
    const QSize need =
        ScreenLayout::windowSize(true, m_units, menuBar()->sizeHint().height(), frame);
    if (!ScreenLayout::wantsEnlarged(availableArea().size(), need))
        return false;
    resolution();
    platform::messageBox().beep();
    return true;
}

void MainWindow::fitToScreen()
{
    // The layout does not follow the window: more room would only stay empty.
    const QRect area = availableArea();
    const QSize frame = frameSize() - size();
    const QSize fitted = layoutSize(m_enlarged).boundedTo(area.size() - frame);
    resize(fitted);
    move(platform::centredIn(area, fitted + frame).topLeft());
}

void MainWindow::resolution()
{
    if (m_enlarged)
        return;
    m_enlarged = true;
    for (const Placement &p : ScreenLayout::enlarged())
        place(p, false);
    // Full width where there is room; a longer translation is still narrowed.
    fitCrowdedTexts(true);
    // Shown, they take their natural size (see place()).
    for (const char *name : {"IMAGE", "IMAGEBUTTON", "ADDBUTTON"}) {
        QWidget *w = m_controls.value(QString::fromLatin1(name));
        w->show();
        w->adjustSize();
    }
    showPicture(m_session->record().graphicFile);
}

void MainWindow::fieldPrintMenu()
{
    for (const catalogue::MenuText &t : catalogue::fieldPrintMenuTexts(catalogue::labels()))
        if (QAction *a = m_actions.value(t.item))
            a->setText(platform::literalAmpersands(t.text));
}

void MainWindow::showPrompts() { m_form->showPrompts(m_enlarged); }

void MainWindow::startUp(const QString &catalogue)
{
    // Open the window with its icon.
    setWindowIcon(windows::artwork::applicationIcon());
    openWindow();
    setCommandEnabled(Command::UndoButton, false);
    setCommandEnabled(Command::UndoMenu, false);
    fieldPrintMenu();
    catalogue::labels().buildFieldQueue();
    catalogue::labels().fieldComma();
    showPrompts();
    setCurrentTab(0);
    // The notice of a new catalogue appears over a drawn window.
    redraw();
    m_session->startupOpen(catalogue);
}

// ---------------------------------------------------------------- events

bool MainWindow::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        // Ticks nobody handles, as long as the window has the focus.
        m_timer.start(200, this);
        break;
    case QEvent::WindowDeactivate:
        m_timer.stop();
        break;
    default:
        break;
    }
    return QMainWindow::event(e);
}

void MainWindow::timerEvent(QTimerEvent *e)
{
    if (e->timerId() != m_timer.timerId())
        QMainWindow::timerEvent(e);
}

void MainWindow::closeEvent(QCloseEvent *e)
{
    // A purge lets the window paint while it runs; it ends before the window may.
    if (m_purgeProgress) {
        e->ignore();
        return;
    }
    // What was typed is saved first; when that fails the window stays, showing it, unless the
    // user chose to exit without it.
    if (!m_closed && !m_session->leaveForExit()) {
        e->ignore();
        return;
    }
    m_timer.stop();
    if (!m_closed) {
        m_closed = true;
        m_session->close();
    }
    e->accept();
}

void MainWindow::endSession()
{
    if (m_closed)
        return;
    m_closed = true;
    m_timer.stop();
    m_session->endWithoutAsking();
    close();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_list && e->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(e);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            // Posted, as if the menu item had been chosen once the key is done.
            const char *target = key->key() == Qt::Key_Insert   ? "FILMNEW"
                                 : key->key() == Qt::Key_Delete ? "FILMDELETE"
                                                                : nullptr;
            if (target) {
                QAction *a = m_actions.value(QString::fromLatin1(target));
                QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::PaletteChange) {
        colourTexts();
        if (m_enlarged)
            showPicture(m_session->record().graphicFile);
    }
    QMainWindow::changeEvent(e);
}

void MainWindow::colourTexts()
{
    QStringList names = ScreenLayout::captionNames();
    names << QStringLiteral("LISTBYSTARS") << QStringLiteral("TOTMOV")
          << QStringLiteral("TOTALENTRIES") << QStringLiteral("IMAGEBUTTON")
          << QStringLiteral("ADDBUTTON");
    for (const QString &name : std::as_const(names))
        if (QWidget *w = m_controls.value(name))
            w->setPalette(navyText(palette()));
}

// ---------------------------------------------------------------- dispatch

// A report prints what the form shows: it is saved first, and a failed save runs nothing.
void MainWindow::graphicView() { m_session->viewGraphic(true); }

// The session runs FIELDCOMMA and BUILDFIELDQUEUE and calls labelsChanged().
void MainWindow::customFields() { m_session->customNames(); }

void MainWindow::labelsChanged()
{
    fieldPrintMenu();
    showPrompts();
}

void MainWindow::graphicNew() { m_session->newGraphic(); }
void MainWindow::imageButton() { m_session->viewGraphic(false); }

void MainWindow::convertToCsv()
{
    // An export of the open catalogue holds what the form shows, as a report does.
    const auto ready = [this](const QString &source) {
        const QFileInfo chosen(source), open(m_session->file().name());
        return !chosen.exists() || chosen.canonicalFilePath() != open.canonicalFilePath() ||
               m_session->saveShown();
    };
    windows::toCsv(
        [this](const QString &title, const QString &filter, const QString &initial) {
            return m_dialogs.openFile(title, filter, initial);
        },
        ready);
}

void MainWindow::convertFromCsv()
{
    windows::fromCsv([this](const QString &title, const QString &filter, const QString &initial) {
        return m_dialogs.openFile(title, filter, initial);
    });
}

void MainWindow::comment() { m_session->comment(); }
void MainWindow::peripheralsWindow() { m_session->peripherals(); }

void MainWindow::reportRun(const QString &procedure)
{
    if (!m_session->saveShown())
        return;
    const reports::Procedure *p = reports::findProcedure(procedure);
    const bool reload = p && p->windowed ? p->windowed() : (reports::runProcedure(procedure), true);
    if (reload)
        m_session->openCatalogue();
}

void MainWindow::fileNew() { m_session->fileNew(); }
void MainWindow::fileOpen() { m_session->fileOpen(); }
void MainWindow::fileSaveAs() { m_session->fileSaveAs(); }
void MainWindow::fileExit() { close(); }
void MainWindow::pressNew() { m_session->pressNew(); }
void MainWindow::pressDuplicate() { m_session->pressDuplicate(); }
void MainWindow::pressDelete() { m_session->pressDelete(); }
void MainWindow::pressSave() { m_session->pressSave(); }
void MainWindow::pressUndo() { m_session->undo(); }
void MainWindow::pressFind() { m_session->find(); }
void MainWindow::helpAbout() { m_dialogs.about(); }

// ---------------------------------------------------------------- the form

void MainWindow::showRecord(const catalogue::AssetRecord &record)
{
    Silent s(m_silent);
    m_form->show(record);
}

void MainWindow::readForm(catalogue::AssetRecord &record) const { m_form->read(record); }

void MainWindow::setFormEditable(bool editable) { m_form->setEditable(editable); }

const char *MainWindow::unreadableField() const { return m_form->unreadable(); }

QString MainWindow::typedText(const char *column) const { return m_form->typedText(column); }

void MainWindow::focusField(const char *column)
{
    Silent s(m_silent);
    m_form->focus(column);
}

void MainWindow::selectInField(const char *column, int start, int length)
{
    Silent s(m_silent);
    m_form->select(column, start, length);
}

// ---------------------------------------------------------------- the rest of MainView

void MainWindow::setTitle(const QString &title) { setWindowTitle(title); }

void MainWindow::setCommandEnabled(Command command, bool enabled)
{
    // Buttons and the check box by control name, menu items by action name.
    struct Target {
        Command command;
        const char *control;
        const char *action;
    };
    static constexpr Target targets[] = {
        {Command::NewButton, "NEW", nullptr},
        {Command::DuplicateButton, "DUPLICATE", nullptr},
        {Command::NewMenu, nullptr, "FILMNEW"},
        {Command::DuplicateMenu, nullptr, "FILMDUPLICATE"},
        {Command::SaveButton, "SAVE", nullptr},
        {Command::SaveMenu, nullptr, "FILMSAVE"},
        {Command::UndoButton, "UNDO", nullptr},
        {Command::UndoMenu, nullptr, "FILMUNDO"},
        {Command::SortBySupplier, "LISTBYSTARS", nullptr},
    };
    Silent s(m_silent);
    for (const Target &t : targets) {
        if (t.command != command)
            continue;
        if (t.control)
            m_controls.value(QString::fromLatin1(t.control))->setEnabled(enabled);
        else
            m_actions.value(QString::fromLatin1(t.action))->setEnabled(enabled);
        return;
    }
}

void MainWindow::setSortBySupplier(bool ticked)
{
    Silent s(m_silent);
    const QSignalBlocker b(m_sortBySupplier);
    m_sortBySupplier->setChecked(ticked);
}

int MainWindow::tabCount() const { return m_sheet->count(); }

void MainWindow::addTab(const QString &text)
{
    Silent s(m_silent);
    m_sheet->addTab(new QWidget, platform::literalAmpersands(text));
}

void MainWindow::removeTab(int index)
{
    // ALL stays.
    if (index <= 0 || index >= m_sheet->count())
        return;
    Silent s(m_silent);
    QWidget *page = m_sheet->widget(index);
    m_sheet->removeTab(index);
    delete page;
}

void MainWindow::setTabText(int index, const QString &text)
{
    m_sheet->setTabText(index, platform::literalAmpersands(text));
}

void MainWindow::batchTabs(const std::function<void()> &change)
{
    Silent s(m_silent);
    // A visible tab widget lays out and measures its whole bar on each insert, removal or
    // new text; a hidden one waits until it shows again.
    const bool shown = !m_sheet->isHidden();
    QWidget *focus = m_sheet->isAncestorOf(QApplication::focusWidget())
                         ? QApplication::focusWidget()
                         : nullptr;
    if (shown)
        m_sheet->hide();
    change();
    if (shown)
        m_sheet->show();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void MainWindow::addTabs(const QStringList &texts)
{
    if (texts.isEmpty())
        return;
    batchTabs([&] {
        // Even hidden, the bar lays out the tabs that show on each insert: the new ones stay
        // out of it until all are in.
        QTabBar *bar = m_sheet->tabBar();
        const int first = m_sheet->count();
        for (const QString &t : texts)
            bar->setTabVisible(
                m_sheet->addTab(new QWidget, platform::literalAmpersands(t)), false);
        for (int i = first; i < m_sheet->count(); ++i)
            bar->setTabVisible(i, true);
    });
}

void MainWindow::removeTabsFrom(int index)
{
    // ALL stays.
    index = qMax(index, 1);
    if (index >= m_sheet->count())
        return;
    batchTabs([&] {
        for (int i = m_sheet->count() - 1; i >= index; --i) {
            QWidget *page = m_sheet->widget(i);
            m_sheet->removeTab(i);
            delete page;
        }
    });
}

void MainWindow::setTabTexts(int first, const QStringList &texts)
{
    if (texts.isEmpty())
        return;
    batchTabs([&] {
        for (int i = 0; i < int(texts.size()); ++i)
            m_sheet->setTabText(first + i, platform::literalAmpersands(texts.at(i)));
    });
}

QString MainWindow::tabText(int index) const
{
    return platform::fromLiteralAmpersands(m_sheet->tabText(index));
}

void MainWindow::setCurrentTab(int index)
{
    Silent s(m_silent);
    m_sheet->setCurrentIndex(index);
}

int MainWindow::currentTab() const { return m_sheet->currentIndex(); }

void MainWindow::refreshList()
{
    Silent s(m_silent);
    m_model->refresh();
}

void MainWindow::rowsInserted(int first, int count)
{
    Silent s(m_silent);
    m_model->inserted(first, count);
}

void MainWindow::rowsRemoved(int first, int count)
{
    Silent s(m_silent);
    m_model->removed(first, count);
}

int MainWindow::selectedLine() const
{
    const QModelIndex i = m_list->selectionModel()->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void MainWindow::selectLine(int line)
{
    Silent s(m_silent);
    if (line < 1 || line > m_model->rowCount()) {
        m_list->selectionModel()->clear();
        return;
    }
    const QModelIndex i = m_model->index(line - 1);
    m_list->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(i);
}

void MainWindow::setTotal(int total)
{
    m_total->setText(QString::number(total).left(10));
    m_total->adjustSize();
}

void MainWindow::setLetter(int letter)
{
    Silent s(m_silent);
    if (letter >= 1 && letter <= 26) {
        m_letter->button(letter)->setChecked(true);
        return;
    }
    m_letter->setExclusive(false);
    for (QAbstractButton *b : m_letter->buttons())
        b->setChecked(false);
    m_letter->setExclusive(true);
}

void MainWindow::setCategoryChoices(const QStringList &categories)
{
    Silent s(m_silent);
    m_form->setChoices("category", categories);
}

void MainWindow::setSupplierChoices(const QStringList &suppliers)
{
    Silent s(m_silent);
    m_form->setChoices("artist", suppliers);
}

bool MainWindow::insertCategoryChoice(int index, const QString &text)
{
    Silent s(m_silent);
    return m_form->insertChoice("category", index, text);
}

bool MainWindow::insertSupplierChoice(int index, const QString &text)
{
    Silent s(m_silent);
    return m_form->insertChoice("artist", index, text);
}

bool MainWindow::removeCategoryChoice(int index)
{
    Silent s(m_silent);
    return m_form->removeChoice("category", index);
}

void MainWindow::showPicture(const QString &path)
{
    // Hidden in the defined layout: no decoding for nothing; resolution() shows the current one.
    if (!m_enlarged)
        return;
    // The window's palette: on a change of palette the box has not yet taken the new one.
    platform::picturebox::refresh(*m_image, path, m_units, palette().color(QPalette::Base));
}

void MainWindow::focusList()
{
    Silent s(m_silent);
    m_list->setFocus(Qt::OtherFocusReason);
}

void MainWindow::focusNew()
{
    Silent s(m_silent);
    m_controls.value(QStringLiteral("NEW"))->setFocus(Qt::OtherFocusReason);
}

void MainWindow::redraw()
{
    // Drawn with the next pass of the event loop, which comes before any input and before a
    // notice's own loop: the start-up asked for three full paints in a row otherwise.
    if (isVisible())
        centralWidget()->update();
}

void MainWindow::setRecentFiles(const QStringList &paths)
{
    // Names alone, unless two share one.
    QStringList names;
    for (const QString &p : paths)
        names << QFileInfo(p).fileName();
    for (int n = 0; n < int(m_recent.size()); ++n) {
        QAction *a = m_recent.at(n);
        a->setVisible(n < paths.size());
        if (n >= paths.size())
            continue;
        const QString shown =
            names.count(names.at(n)) > 1 ? QDir::toNativeSeparators(paths.at(n)) : names.at(n);
        a->setText(QStringLiteral("&%1 %2").arg(n + 1).arg(platform::literalAmpersands(shown)));
        a->setData(paths.at(n));
        a->setStatusTip(QDir::toNativeSeparators(paths.at(n)));
        a->setToolTip(QDir::toNativeSeparators(paths.at(n)));
    }
}

void MainWindow::purgeProgress(qint64 done, qint64 total)
{
    if (done == 0 && !m_purgeProgress) {
        m_purgeProgress =
            new QProgressDialog(tr("Removing deleted assets ..."), QString(), 0, 100, this);
        m_purgeProgress->setObjectName(QStringLiteral("PURGEPROGRESS"));
        m_purgeProgress->setMinimumDuration(500);
        m_purgeProgress->setAutoClose(false);
    }
    if (done >= total) {
        delete m_purgeProgress;
        return;
    }
    if (m_purgeProgress)
        m_purgeProgress->setValue(total > 0 ? int(done * 100 / total) : 0);
    // The window is drawn and the progress moves, but no command runs in the middle of a load.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace mainwindow
