// The main window's controls, made once by createControls(); where they stand is the layout's.
#include "mainwindow/ui/mainwindow.h"

#include "mainwindow/session.h"
#include "mainwindow/ui/editform.h"
#include "mainwindow/ui/entrylistmodel.h"
#include "platform/ui/centring.h"
#include "windows/ui/artwork.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace mainwindow {

// Gives the control its object name and files it under the same name in m_controls. Names must be
// unique, since a second insert under one name replaces the first entry. setCommandEnabled() and
// focusNew() use what they look up without a null test, so the names they use must be registered
// here.
QWidget *MainWindow::keep(QWidget *control, const QString &name)
{
    control->setObjectName(name);
    m_controls.insert(name, control);
    return control;
}

// Each part becomes a child of CLIENT, so the order of the calls sets which sibling lies on top
// and, by Qt's default, the tab order. The signal handlers reach m_session only when they run.
void MainWindow::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("CLIENT"));
    setCentralWidget(client);
    createSheet(client);
    createLetters(client);
    createTools(client);
    createPicture(client);
    createList(client);
    createPanel(client);
    createForm(client);
}

void MainWindow::createSheet(QWidget *client)
{
    m_sheet = new QTabWidget(client);
    keep(m_sheet, QStringLiteral("SHEET"));
    m_sheet->setUsesScrollButtons(true);
    auto *all = new QWidget;
    all->setObjectName(QStringLiteral("ALL"));
    // The first tab makes the index go from -1 to 0 and emits currentChanged, so it is added
    // before the connection below and the session hears nothing of it.
    m_sheet->addTab(all, tr("ALL"));
    connect(m_sheet, &QTabWidget::currentChanged, this, [this](int index) {
        // m_silent is above zero while the session itself changes the tabs; without the test its
        // own change would come back to it as a choice by the user. An index of -1 means that no
        // tab is current.
        if (!m_silent && index >= 0)
            m_session->tabChosen(index);
    });
}

void MainWindow::createLetters(QWidget *client)
{
    m_letter = new QButtonGroup(this);
    m_letter->setObjectName(QStringLiteral("LETTER"));
    for (int n = 0; n < 26; ++n) {
        auto *radio = new QToolButton(client);
        keep(radio, ScreenLayout::letterName(n));
        radio->setCheckable(true);
        radio->setAutoRaise(true);
        radio->setIcon(windows::artwork::letterIcon(n));
        radio->setIconSize(QSize(m_units.x(13) - 4, m_units.y(13) - 4));
        // A letter can be reached with the Tab key, but a click on it leaves the keyboard focus
        // where it was.
        radio->setFocusPolicy(Qt::TabFocus);
        radio->setAccessibleName(tr("Jump to %1").arg(QChar(u'A' + n)));
        // The ids start at 1, as in setLetter(): n = 0 is A with id 1, n = 25 is Z with id 26.
        m_letter->addButton(radio, n + 1);
    }
    // idClicked also comes when the letter already down is clicked again, so the same jump can be
    // repeated.
    connect(m_letter, &QButtonGroup::idClicked, this, [this](int id) {
        if (!m_silent)
            m_session->letterChosen(id);
    });
}

void MainWindow::createTools(QWidget *client)
{
    struct Tool {
        // Key in m_controls; setCommandEnabled() finds NEW, DUPLICATE, SAVE and UNDO by it.
        const char *name;
        const char *icon;
        // Source text, marked for translation here and translated by tr() when the button is made.
        const char *tip;
        void (MainWindow::*handler)();
    };
    // The rows and the captions below are matched by position alone, so a row added, removed or
    // moved here needs the same change there.
    static const Tool tools[] = {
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
    // Over the buttons, in their order.
    static const char *const captions[] = {
        QT_TR_NOOP("ADD"),  QT_TR_NOOP("COPY"), QT_TR_NOOP("DELETE"), QT_TR_NOOP("SAVE"),
        QT_TR_NOOP("UNDO"), QT_TR_NOOP("FIND"), QT_TR_NOOP("NOTES"),  QT_TR_NOOP("EXTRAS")};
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
    // The count must fit both captions and captionNames(): n = 1 pairs COPY with the second
    // caption name, as DUPLICATE is the second button.
    for (int n = 0; n < 8; ++n) {
        auto *c = new QLabel(tr(captions[n]), client);
        keep(c, ScreenLayout::captionNames().at(n));
        c->setFont(windows::arialFont(9, true));
    }
}

void MainWindow::createPicture(QWidget *client)
{
    m_image = new QLabel(client);
    keep(m_image, QStringLiteral("IMAGE"));
    m_image->setAlignment(Qt::AlignCenter);
    // Looked up in the context platform::Picture instead of the window's own, so the text must
    // stay the same as that context's entry to be translated.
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
}

void MainWindow::createList(QWidget *client)
{
    m_list = new EntryListView(client);
    keep(m_list, QStringLiteral("FILMLIST"));
    m_list->setAccessibleName(tr("Assets"));
    // The model keeps no reference to the session itself: both callbacks go through m_session at
    // each call.
    m_model = new EntryListModel([this] { return m_session->activeCount(); },
                                 [this](int line) { return m_session->activeText(line); }, this);
    m_list->setModel(m_model);
    // The view may take one item's size for all, which spares measuring a long list; it holds only
    // while every row has the same height.
    m_list->setUniformItemSizes(true);
    m_list->setLayoutMode(QListView::SinglePass);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Always shown, so the width left for the texts does not change with the number of rows.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFont(platform::windowFont(8, true));
    m_list->setItemDelegate(new IndentDelegate(m_units.x(2), m_list));
    // The list's events pass through the window's eventFilter() before the list gets them.
    m_list->installEventFilter(this);
    // Connected after setModel(), which creates the selection model; another setModel() would
    // bring a new one without this connection.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (!m_silent && current.isValid())
                    m_list->choose(current.row());
            });
    connect(m_list, &EntryListView::chosen, this,
            [this](int row) { m_session->lineSelected(row + 1); });
}

// The panel under the list: the sort box and the count of assets.
void MainWindow::createPanel(QWidget *client)
{
    // The box and the labels below are siblings of the panel, not its children. The panel is made
    // first so that they lie above it.
    auto *panel = new QFrame(client);
    keep(panel, QStringLiteral("PANELUSE"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);

    m_sortBySupplier = new QCheckBox(tr("Sort by Supplier:"), client);
    keep(m_sortBySupplier, QStringLiteral("LISTBYSTARS"));
    m_sortBySupplier->setFont(windows::arialFont(12, true));
    // clicked comes from the user's action and not from setChecked(), so setSortBySupplier() does
    // not set off another sort.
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
}

void MainWindow::createForm(QWidget *client)
{
    // The first callback registers the form's controls with keep(), so control() finds them like
    // the others. The second tells the form whether a key sequence belongs to a menu item.
    m_form = new EditForm(
        client, m_messages, [this](QWidget *w, const QString &name) { keep(w, name); },
        [this](const QKeySequence &keys) {
            // The actions are searched at each call, so menus built after the form count too.
            // Items without a shortcut are passed over, or an empty sequence would match them.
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
    // showRecord() fills the fields with m_silent raised; without this test, showing an entry
    // would count as editing it.
    connect(m_form, &EditForm::fieldEdited, this, [this] {
        if (!m_silent)
            m_session->fieldEdited();
    });
}

} // namespace mainwindow
